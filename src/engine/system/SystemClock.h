/*
 * An `IClock` on the system's clocks; each object counts its monotonic time from its own
 * construction.
 */
#pragma once

#include "engine/system/IClock.h"

#include <chrono>

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime moment) const override;
    TimeSpan Monotonic() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
