#pragma once

#include <string_view>

/// Hears what the rules have to report about the level in play.
class ILevelTelemetry {
public:
    virtual ~ILevelTelemetry() = default;

    virtual void TileClicked(int index) = 0;
    virtual void LevelDone() = 0;
    /// An event that names the level.
    virtual void LevelEvent(std::string_view name) = 0;
    /// An event without a payload.
    virtual void PlainEvent(std::string_view name) = 0;
};
