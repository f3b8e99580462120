/*
 * Replaces the log's sink for the object's lifetime and sorts the errors it hears by the announced
 * texts. Hear only records; the two checks throw later, when the owner asks. The mutex guards the
 * announcements and the recorded lines.
 */
#include "tests/support/LogWatch.h"

#include <cstdio>

// `_formerSink` is the last member, so the mutex and the lists already exist when the new sink can
// first call Hear.
LogWatch::LogWatch(bool echo)
    : _echo(echo), _formerSink(Log::SetSink([this](LogLevel level, std::string_view line) { Hear(level, line); })) {}

LogWatch::~LogWatch() {
    Log::SetSink(std::move(_formerSink));
}

void LogWatch::Allow(std::string text) {
    const std::scoped_lock lock(_mutex);
    _announced.push_back({std::move(text), false});
}

void LogWatch::Disallow(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    // An Expect of the same text survives this while it is still awaited; once met, it counts as
    // an Allow and goes too.
    std::erase_if(_announced,
                  [&](const Announcement& announcement) { return !announcement.Awaited && announcement.Text == text; });
}

void LogWatch::Expect(std::string text) {
    const std::scoped_lock lock(_mutex);
    _announced.push_back({std::move(text), true});
}

void LogWatch::RejectOtherErrors() const {
    const std::scoped_lock lock(_mutex);
    if (!_firstOtherError.empty())
        Fail("the game logged {}", _firstOtherError);
}

void LogWatch::RequireExpectedErrors() const {
    const std::scoped_lock lock(_mutex);
    for (const Announcement& announcement : _announced)
        if (announcement.Awaited)
            Fail("the expected error \"{}\" never came", announcement.Text);
}

std::string LogWatch::LastLines() const {
    // A batch of telemetry is one line of many kilobytes, which would bury the report of a failure.
    constexpr size_t LengthKept = 500;
    const std::scoped_lock lock(_mutex);
    std::string text;
    for (const std::string& line : _lastLines)
        text += "\n    " + line.substr(0, LengthKept);
    return text.empty() ? "none" : text;
}

void LogWatch::Hear(LogLevel level, std::string_view line) {
    constexpr size_t LinesKept = 15;
    constexpr std::string_view Levels[] = {"info", "warning", "error"};
    const std::scoped_lock lock(_mutex);
    // The level is used as an index, so `Levels` must keep the order of the LogLevel values.
    _lastLines.push_back(Format("[{}] {}", Levels[static_cast<int>(level)], line));
    if (_lastLines.size() > LinesKept)
        _lastLines.pop_front();
    if (_echo)
        fmt::print(stderr, "{}\n", _lastLines.back());
    if (level != LogLevel::Error)
        return;

    bool announced = false;
    // The loop does not stop at a match, as one line may meet several announcements. A met one
    // stays in the list, so later errors with its text pass too.
    for (Announcement& announcement : _announced) {
        if (line.find(announcement.Text) != line.npos) {
            announcement.Awaited = false;
            announced = true;
        }
    }
    if (!announced && _firstOtherError.empty())
        _firstOtherError = _lastLines.back();
}
