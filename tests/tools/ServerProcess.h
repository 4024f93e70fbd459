#pragma once
// The duskhollow-server program, started for a test.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// The program on a free port with its output on a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), DH_BUILD_DIR "/duskhollow-server");
        int out[2];
        if (::pipe(out) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::setenv("DUSKHOLLOW_CONFIG", "/nonexistent/none.conf", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = ::fdopen(out[0], "r");
    }
    ~ServerProcess() {
        if (m_pid > 0 && !m_waited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out) std::fclose(m_out);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The base address of the banner line "duskhollow-server: serving http://127.0.0.1:PORT ...";
    // empty when the program ended without one.
    std::string BaseUrl() {
        const std::string banner = ReadLine();
        const auto at = banner.find("http://127.0.0.1:");
        return at == std::string::npos ? std::string() : banner.substr(at, banner.find(' ', at) - at);
    }
    std::string ReadLine() {
        char line[512];
        return m_out && std::fgets(line, sizeof line, m_out) ? std::string(line) : std::string();
    }
    // The exit code after the signal, -1 when it did not exit normally.
    int Signal(int signal) {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    bool m_waited = false;
    FILE* m_out = nullptr;
};
