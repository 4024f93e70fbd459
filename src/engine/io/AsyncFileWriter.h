#pragma once
// Whole-file atomic writes (AtomicFile::Write, with its fsyncs) on a thread of their own, so that the
// caller never waits for the disk. Only the newest data handed over and not yet begun is written:
// a write that a later one replaced before it began is skipped. The thread starts with the first
// write and ends, after writing what is pending, when the writer is destroyed.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class AsyncFileWriter {
public:
    AsyncFileWriter() = default;
    ~AsyncFileWriter();
    AsyncFileWriter(const AsyncFileWriter&) = delete;
    AsyncFileWriter& operator=(const AsyncFileWriter&) = delete;

    // Hands the file's next contents over and returns at once.
    void Write(std::string path, std::string data, unsigned mode);
    // Waits until nothing is pending or being written.
    void Wait();
    // Something is pending or being written.
    bool Busy();
    // Why the newest finished write failed, once; nullopt when it succeeded or was already told.
    std::optional<std::string> TakeFailure();

private:
    struct Job {
        std::string path;
        std::string data;
        unsigned mode = 0;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::optional<std::string> m_failure;
    std::thread m_thread;
};

}  // namespace engine
