#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A program that a test starts and talks to, line by line, through its standard input and its output (standard
/// error included). It is killed when the test lets go of it.
///
///     ChildProcess server({ChildProcess::Programs() / "pairtile-server", "--port", "0"});
///     const std::string url = server.WaitFor("Listening on ", 10).value_or("").substr(13);
class ChildProcess {
public:
    /// Throws if it cannot start. The first word may also be a program on the PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Where the test programs were built, and the checkout that they were built from.
    static std::filesystem::path Programs();
    static std::filesystem::path Sources();

    /// The next line, or nothing if none comes within that many seconds of real time.
    std::optional<std::string> ReadLine(double seconds);
    /// Reads until a line begins with `start`, and gives that line; `each` hears every line read on the way, that one
    /// too.
    std::optional<std::string> WaitFor(std::string_view start, double seconds,
                                       const std::function<void(const std::string&)>& each = {});
    void WriteLine(std::string_view line);
    /// Sends the signal, and waits for the end. The exit status, or 128 and the signal.
    int Stop(int signal = SIGKILL);
    /// Waits for the end; nothing if it does not come in time.
    std::optional<int> Wait(double seconds);
    /// Everything it has written so far, for a failure's report.
    const std::string& Output() const { return _output; }

private:
    int _process = -1;
    int _input = -1;
    int _reading = -1;
    std::string _pending;
    std::string _output;
    std::optional<int> _status;
};
