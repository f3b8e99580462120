#pragma once

#include <cstdint>

/// The frame loop's time, in seconds since the engine started. Dates come from `IClock`.
namespace Time {

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
int64_t FrameCount();
float Scale();
void SetScale(float scale);

} // namespace Time
