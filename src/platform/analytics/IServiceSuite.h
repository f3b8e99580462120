#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"

NAMED_ENUM(DependencyStatus, Available = 0, Unavailable);

/// What analytics, crash reporting, push messages and deep links need before they can be used.
class IServiceSuite {
public:
    virtual ~IServiceSuite() = default;

    /// Ends on the main thread, in a later frame.
    virtual Async<DependencyStatus> CheckAndFixDependencies() = 0;
};
