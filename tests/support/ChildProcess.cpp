/*
 * Starts a program with its input and output joined to pipes and lets a test talk to it line by
 * line under time limits. The constructor spawns the child, ReadLine splits its output into lines,
 * and WaitFor builds on ReadLine. Stop and Wait both collect the exit status and store it, so the
 * child is reaped once and later calls return the stored value.
 */
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A normal exit gives its own code, and death by a signal gives 128 plus its number, as shells do:
// SIGKILL, which is 9, becomes 137.
int StatusOf(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // A child that has ended must not end the test with it as it is written to.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        throw std::runtime_error("No pipe for a child process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added, so the pipe ends are copied to the
    // standard streams before the originals are closed. Output and errors share one pipe.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        posix_spawn_file_actions_addclose(&actions, end);
    // The pointers lead into the strings of command, which live until the constructor ends. The
    // list must finish with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    const int failed = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. While it held the writing end itself, reading would
    // never report the end of the output.
    close(toChild[0]);
    close(fromChild[1]);
    _input = toChild[1];
    _reading = fromChild[0];
    if (failed != 0)
        throw std::runtime_error("Cannot start " + command[0]);
    _process = process;
}

ChildProcess::~ChildProcess() {
    if (!_status)
        Stop();
    close(_input);
    close(_reading);
}

std::filesystem::path ChildProcess::Programs() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// Two levels above the programs: for programs in /a/build/tests this gives /a.
std::filesystem::path ChildProcess::Sources() {
    return Programs().parent_path().parent_path();
}

// Lines already buffered are returned first, even with no time left. A chunk "one\ntw" yields
// "one" and keeps "tw" until its newline arrives; text without a newline at the end of the output
// is not returned.
std::optional<std::string> ChildProcess::ReadLine(double seconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (true) {
        if (const size_t end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{_reading, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t count = read(_reading, chunk, sizeof chunk);
        if (count <= 0)
            return std::nullopt;
        _pending.append(chunk, count);
        // _pending shrinks as lines are taken, while _output keeps everything that was read.
        _output.append(chunk, count);
    }
}

// One deadline covers all the lines together. Each line read is passed to the callback, the
// matching one included, and those that do not match are used up.
std::optional<std::string> ChildProcess::WaitFor(std::string_view start, double seconds,
                                                 const std::function<void(const std::string&)>& each) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < deadline) {
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        std::optional<std::string> line = ReadLine(left);
        if (!line)
            return std::nullopt;
        if (each)
            each(*line);
        if (line->starts_with(start))
            return line;
    }
    return std::nullopt;
}

void ChildProcess::WriteLine(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    [[maybe_unused]] const ssize_t written = write(_input, text.data(), text.size());
}

// Sends the signal and then waits without a time limit. With a stored status it sends nothing,
// because the system may give a reaped process id to another process.
int ChildProcess::Stop(int signal) {
    if (!_status) {
        kill(_process, signal);
        int raw = 0;
        waitpid(_process, &raw, 0);
        _status = StatusOf(raw);
    }
    return *_status;
}

// Reading between the checks serves as a short pause and also empties the pipe, as a child that
// fills it would block and never end. Lines taken here are gone for ReadLine but remain in
// _output.
std::optional<int> ChildProcess::Wait(double seconds) {
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!_status) {
        int raw = 0;
        if (waitpid(_process, &raw, WNOHANG) == _process)
            _status = StatusOf(raw);
        else if (Clock::now() > deadline)
            return std::nullopt;
        else
            ReadLine(0.02);
    }
    return _status;
}
