/*
 * Builds telemetry events from the level state in PairtileHolder and queues them as JSON under an
 * event name. Nothing is stored here: the level events read the state at the moment of the call,
 * so they have to be sent while it still describes the level in question.
 */
#include "game/match/LevelTelemetry.h"

#include "core/time/ServerTime.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/Service.h"
#include "engine/json/JsonMapper.h"
#include "game/match/rules/PairtileState.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(LevelTelemetry, ILevelTelemetry);

// Needs a State, so StartPairtile calls this after setting the new one.
void LevelTelemetry::LevelStarted() {
    const LevelSubData& level = _holder->State->LevelSubData;
    const EventQueueEvents::LevelStartedEvent event{level.LevelId, level.DefinedLevel, level.LayoutKey().ToString(),
                                                    level.PlayerDifficulity, level.LevelDifficulity};
    _eventQueue->Enqueue("level_started", ToJson(event));
}

// One index addresses four parallel arrays of the board, so it must be a valid card position.
void LevelTelemetry::TileClicked(int index) {
    const PairtileBoard& board = _holder->State->Board;
    const EventQueueEvents::TileClicked event{board.Visuals[index], board.X[index], board.Y[index], board.Z[index]};
    _eventQueue->Enqueue("tile-clicked", ToJson(event));
}

void LevelTelemetry::LevelDone() {
    const LevelSubData& level = _holder->State->LevelSubData;
    const PairtileAdditionalInfo& info = _holder->State->InfoData;
    // StartPairtile took LevelStartedTime from the same clock: a start at 1000 and an end at 1090
    // give 90 seconds.
    const EventQueueEvents::LevelDoneEvent event{
        .Num = level.LevelId,
        .Id = level.DefinedLevel,
        .LvLId = level.LayoutKey().ToString(),
        .PlayerDifficulityLevel = level.PlayerDifficulity,
        .LevelDifficulityLevel = level.LevelDifficulity,
        .GamePlaySeconds = ServerTime::Now().ToUnixTimestamp() - info.LevelStartedTime,
        .PowerUps = info.PowerUpsUsed,
        .Specials = info.SpecialsUsed,
    };
    _eventQueue->Enqueue("level_done", ToJson(event));
}

// Without a level the event is dropped.
void LevelTelemetry::LevelEvent(std::string_view name) {
    if (!_holder->State)
        return;
    const LevelSubData& level = _holder->State->LevelSubData;
    const EventQueueEvents::GeneralLevelEvent event{level.LevelId, level.DefinedLevel, level.LayoutKey().ToString()};
    _eventQueue->Enqueue(name, ToJson(event));
}

// Reads no level, so it works before the first one has started.
void LevelTelemetry::PlainEvent(std::string_view name) {
    _eventQueue->Enqueue(name);
}
