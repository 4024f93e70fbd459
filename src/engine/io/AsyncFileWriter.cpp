/*
 * Passes file writes to one worker thread through a single slot under a mutex. Write fills the
 * slot and wakes Run, which empties it, writes without the lock and records the outcome. Wait and
 * Busy look at both the slot and m_writing.
 */
#include "engine/io/AsyncFileWriter.h"

#include <utility>

#include "engine/io/AtomicFile.h"

namespace engine {

AsyncFileWriter::~AsyncFileWriter() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that Run cannot test it, miss the wake-up and sleep on.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void AsyncFileWriter::Write(std::string path, std::string data, unsigned mode) {
    {
        std::lock_guard lock(m_mutex);
        m_pending = Job{std::move(path), std::move(data), mode};
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void AsyncFileWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

bool AsyncFileWriter::Busy() {
    std::lock_guard lock(m_mutex);
    return m_pending || m_writing;
}

std::optional<std::string> AsyncFileWriter::TakeFailure() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_failure, std::nullopt);
}

void AsyncFileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_pending; });
        if (!m_pending) return;  // stopping with nothing left
        Job job = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        // The disk is slow, so the lock is let go here; m_writing, set before, keeps Wait from
        // returning meanwhile.
        lock.unlock();
        std::string why;
        const bool ok = AtomicFile::Write(job.path, job.data, job.mode, &why);
        lock.lock();
        m_writing = false;
        if (ok) {
            m_failure.reset();
        } else {
            m_failure = why.empty() ? "the write failed" : why;
        }
        if (!m_pending) m_idle.notify_all();
    }
}

}  // namespace engine
