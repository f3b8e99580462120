#pragma once

#include "engine/di/Inject.h"
#include "game/match/rules/ILevelTelemetry.h"

class EventQueue;
class PairtileHolder;

/// Puts the events of the level in play into the telemetry queue.
class LevelTelemetry final : public ILevelTelemetry {
public:
    void LevelStarted();
    void TileClicked(int index) override;
    void LevelDone() override;
    void LevelEvent(std::string_view name) override;
    void PlainEvent(std::string_view name) override;

private:
    Inject<PairtileHolder> _holder;
    Inject<EventQueue> _eventQueue;
};
