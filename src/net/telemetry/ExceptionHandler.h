#pragma once

#include "engine/async/Async.h"
#include "engine/base/Faults.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <optional>

class EventQueue;
class ICrashReporting;
class IServiceSuite;

/// Reports every uncaught exception to crash reporting and to telemetry.
class ExceptionHandler final : public Owner, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    // The first of these calls waits for the suite's dependency check. Calls are dropped while that runs, after it
    // has failed, and while there is no main scene.
    static void LogException(std::string message);
    /// Adds a line to the crash report.
    static void Log(std::string message);

private:
    using Report = void (ICrashReporting::*)(std::string_view);

    void LogCallback(std::string_view what);
    Async<> Deliver(Report report, std::string message);

    static inline Ref<ExceptionHandler> _current;

    Inject<EventQueue> _eventQueue;
    Inject<IServiceSuite> _suite;
    Inject<ICrashReporting> _crashReporting;
    std::optional<Faults::Scope> _listening;
    bool _dependenciesFetched = false;
    bool _dependenciesAvailable = false;
};
