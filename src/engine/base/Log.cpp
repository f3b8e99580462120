/*
 * Hands a line to the sink if one is set, else to standard error unless silenced, with one lock
 * over all of that state.
 */
#include "engine/base/Log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

struct LogState {
    // Recursive, so that a sink which logs can re-enter `Write` on its own thread without
    // deadlock.
    std::recursive_mutex Mutex;
    // This console sink has no lock of its own and relies on `Mutex`.
    spdlog::logger Console{"pairtile", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Sink Sink;
    bool Enabled = true;
};

LogState& TheLog() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so both must keep the same order.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    LogState& log = TheLog();
    std::scoped_lock lock(log.Mutex);
    if (log.Sink)
        log.Sink(level, line);
    else if (log.Enabled)
        log.Console.log(Levels[static_cast<int>(level)], line);
}

void Log::SetEnabled(bool enabled) {
    std::scoped_lock lock(TheLog().Mutex);
    TheLog().Enabled = enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    std::scoped_lock lock(TheLog().Mutex);
    return std::exchange(TheLog().Sink, std::move(sink));
}
