/*
 * Wires the match rules into a private container, with telemetry that does nothing, and keeps
 * pointers to the services a caller drives. The constructor binds the services, resolves them and
 * declares the signals, but makes no level. Start must therefore come before State or any move,
 * because State dereferences what the holder contains.
 */
#include "game/match/rules/LevelSandbox.h"

#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/match/rules/ILevelTelemetry.h"
#include "game/match/rules/MatchSpecialService.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/SpecialSignals.h"
#include "shell/alerts/ShowAlertSignal.h"

namespace {

// Stands in for real telemetry because the boosters call the interface without a null check, as
// DoMagnifier does with PlainEvent.
class SilentLevelTelemetry final : public ILevelTelemetry {
    void TileClicked(int) override {}
    void LevelDone() override {}
    void LevelEvent(std::string_view) override {}
    void PlainEvent(std::string_view) override {}
};

} // namespace

LevelSandbox::LevelSandbox(uint64_t seed) {
    // Bound as an instance so that the caller's seed reaches the generator from which the
    // magnifier draws its choice.
    _container.BindInstance(std::make_shared<Random>(seed));
    _container.BindType<SignalBus>();
    _container.BindType<SilentLevelTelemetry, ILevelTelemetry>();
    _container.BindType<PairtileHolder>();
    _container.BindType<MatchRules>();
    _container.BindType<MatchBoosters>();
    _container.BindType<MatchCardService>();
    _container.BindType<MatchSpecialService>();

    _holder = &_container.Resolve<PairtileHolder>();
    Rules = &_container.Resolve<MatchRules>();
    Boosters = &_container.Resolve<MatchBoosters>();
    Signals = &_container.Resolve<SignalBus>();
    // Alerts are on the list although nothing here shows them, because IsUndoValid fires one when
    // it refuses.
    Signals->Declare<CardMoveSignal, CardDisappearSignal, HandFullSignal, TileCollectedSignal, CardsMatchSignal,
                     GetCoinsForMatchSignal, MergeItemsCollapseAndMoveToStageTargetSignal,
                     HandItemsCollapseAndMoveToMergeSignal, CollectedItemToTargetSignal, HiddenObjectAffectedSignal,
                     HiddenObjectCollectedSignal, StageTargetsReachedSignal, StageCompleteSignal, LevelCompletedSignal,
                     HandItemUndoSignal, SuperUndoCardsAddedSignal, MagnifierUsedSignal, SpecialTypeToggledSignal,
                     SpecialTypeUsedSignal, SpecialMagnetSignal, SpecialBombSignal, SpecialProgressSignal,
                     SpecialAlternativeProgressSignal, SpecialProgressResetSignal, TargetSpecialProgressSignal,
                     TargetSpecialMatchedSignal, ShowAlertSignal>();
}

// Replaces the state in the holder, which the services share, so they need no new wiring for
// another level. A reference kept from an earlier Start must not be used after this.
PairtileState& LevelSandbox::Start(const LevelSetup& setup) {
    const auto [level, subLevel] = setup.Layout.Info;
    _holder->State = std::make_shared<PairtileState>(setup, LevelSubData{level, level, subLevel});
    return State();
}
