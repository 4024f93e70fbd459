#pragma once
// Holds a stand-in server's answer back until the test opens it (or 30 s pass). The server records
// a request only once its answer is made, so the test learns of its arrival here.
#include <chrono>
#include <condition_variable>
#include <mutex>

class AnswerGate {
public:
    // On the server's thread: marks the arrival and waits for Open.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        m_wake.notify_all();
        m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
    }
    bool Arrived() {
        std::lock_guard lock(m_mutex);
        return m_arrived;
    }
    void Open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_arrived = false;
    bool m_open = false;
};
