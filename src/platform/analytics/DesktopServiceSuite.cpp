/*
 * Stands in for the service suite, analytics and crash reporting with one object: the dependency
 * check succeeds, and the logging calls drop their arguments.
 */
#include "engine/async/Wait.h"
#include "engine/di/Service.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/ICrashReporting.h"
#include "platform/analytics/IServiceSuite.h"

/// Always available, and sends nothing anywhere.
class DesktopServiceSuite final : public Owner, public IServiceSuite, public IAnalytics, public ICrashReporting {
public:
    Async<DependencyStatus> CheckAndFixDependencies() override {
        // Keeps the interface's promise to end in a later frame, never inside the caller's own
        // call.
        co_await NextFrame();
        co_return DependencyStatus::Available;
    }

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {}
    void SetUserId(std::string_view userId) override {}
    void LogException(std::string_view message) override {}
    void Log(std::string_view message) override {}
};

REGISTER_SERVICE(DesktopServiceSuite, IServiceSuite, IAnalytics, ICrashReporting);
