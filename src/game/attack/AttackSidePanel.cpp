/*
 * Turns the start and end signals of raids and attacks into one shared step that moves the side
 * badges and announces the change.
 */
#include "game/attack/AttackSidePanel.h"

#include "engine/di/SignalBus.h"
#include "shell/sidepanel/SideBadges.h"
#include "shell/signals/OffenseSignals.h"

REGISTER_SERVICE(AttackSidePanel);

void AttackSidePanel::Initialize() {
    const auto handOver = [this](OffenseType offense, TournamentActionType type, bool begins) {
        // The badges move before the signal fires, so its listeners run after that call. The
        // signal's last value is true when the offense ends.
        _badges->StepAside(begins);
        _signal->Fire(OffenseTypeChangedSignal{offense, type, !begins});
    };
    _signal->Subscribe<RaidingSignal>(
        this, [handOver](const RaidingSignal& raid) { handOver(OffenseType::Raid, raid.Type, raid.Raiding); });
    _signal->Subscribe<AttackingChangedSignal>(this, [handOver](const AttackingChangedSignal& attack) {
        handOver(OffenseType::Attack, attack.Type, attack.Attacking);
    });
}
