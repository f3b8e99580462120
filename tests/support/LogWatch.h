#pragma once

#include "engine/base/Log.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

/// Takes the log over for as long as it exists, and tells the errors that were announced from those that were not.
/// An unhandled exception is logged as an error too.
class LogWatch {
public:
    explicit LogWatch(bool echo = false);
    ~LogWatch();

    /// From now on, errors that contain `text` are accepted.
    void Allow(std::string text);
    /// Takes back every `Allow` of this text.
    void Disallow(std::string_view text);
    /// The same, and one has to come.
    void Expect(std::string text);

    /// These throw.
    void RejectOtherErrors() const;
    void RequireExpectedErrors() const;

    /// Each on a new line, indented.
    std::string LastLines() const;

private:
    struct Announcement {
        std::string Text;
        bool Awaited = false;
    };

    void Hear(LogLevel level, std::string_view line);

    mutable std::mutex _mutex;
    bool _echo;
    std::deque<std::string> _lastLines;
    std::vector<Announcement> _announced;
    std::string _firstOtherError;
    Log::Sink _formerSink;
};
