/*
 * Turns uncaught exceptions into crash reports and telemetry events while the listening scope is
 * held. The static calls go through the current instance, which checks the suite's dependencies on
 * the first report.
 */
#include "net/telemetry/ExceptionHandler.h"

#include "engine/base/Utf8.h"
#include "engine/di/Service.h"
#include "net/requests/Api.h"
#include "net/telemetry/EventQueue.h"
#include "platform/analytics/ICrashReporting.h"
#include "platform/analytics/IServiceSuite.h"

REGISTER_SERVICE(ExceptionHandler);

void ExceptionHandler::Initialize() {
    _current = this;
    _listening.emplace([this](std::string_view what) { LogCallback(what); });
}

void ExceptionHandler::Dispose() {
    _listening.reset();
}

void ExceptionHandler::LogException(std::string message) {
    if (_current)
        _current->Deliver(&ICrashReporting::LogException, std::move(message));
}

void ExceptionHandler::Log(std::string message) {
    if (_current)
        _current->Deliver(&ICrashReporting::Log, std::move(message));
}

/// An exception carries no stack trace, so its message has to say where it came from.
void ExceptionHandler::LogCallback(std::string_view what) {
    constexpr size_t longestReport = 1000;
    // Redaction gets the whole text, and the cut to 1000 follows it.
    const std::string text(Utf8::Prefix(Api::Redact(what), longestReport));
    LogException("Uncaught exception: " + text);
    _eventQueue->Enqueue("exception", text);
}

// The message is taken by value because the coroutine may outlive the caller's string while it
// waits.
Async<> ExceptionHandler::Deliver(Report report, std::string message) {
    // The flag is set before the wait, so a call made meanwhile does not start a second check.
    if (!std::exchange(_dependenciesFetched, true))
        _dependenciesAvailable = co_await _suite->CheckAndFixDependencies() == DependencyStatus::Available;
    if (_dependenciesAvailable)
        (*_crashReporting.*report)(message);
}
