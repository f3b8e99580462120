// The attack and raid tiles of the board game's group: the roll that stops on one starts its attack or raid once the
// full-screen spin animation has ended, and the return from it ends the roll.
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/window/BoardGameController.h"

#include "competition/tournament/TournamentService.h"
#include "data/records/Victim.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/kinds/SpinResultType.h"
#include "game/attack/AttackService.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/screen/AltAttackController.h"
#include "game/attack/target/AttackTargetController.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/sections/SectionController.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// The attack tile of this item id has a shield that holds.
constexpr int ShieldedAttackItem = 2;

} // namespace

void BoardGameEventService::AfterAllScreenAnimationFinished(const SpinAnimationSignal& signal) {
    // The slot machine and the dealer play their full-screen animations in this group too: only the end of one that
    // a roll of the board played leads on to the roll's attack or raid, or its end.
    if (!signal.Started && RollInProgress())
        CheckIfAttackOrRaid();
}

void BoardGameEventService::CheckIfAttackOrRaid() {
    const BoardGameEventCache* cache = Cache();
    const auto roll = cache ? GetSpinData(cache->RollIndex - 1) : std::nullopt;
    if (roll && roll->ItemType == BoardTileItemType::Raid) {
        _audio->PlayTheme("RaidTheme");
        _raids->StartRaid(false);
    } else if (roll && roll->ItemType == BoardTileItemType::Attack) {
        if (_currency->GetCount(CurrencyType::Tickets) < _gameSettings->AttackTargetAfterTickets)
            _attacks->StartAttackWhenReady(SpinResultType::Attack);
        else
            _orchestrator->Open<AttackTargetController>();
    } else {
        AfterAllDone();
    }
}

void BoardGameEventService::AfterAttackSplashDone() {
    if (!RollInProgress())
        return;
    _audio->PlayTheme("AttackTheme");
    ForceAttackShieldResult();
    _orchestrator->OpenAndClose<AltAttackController, SectionController>(false);
}

void BoardGameEventService::ForceAttackShieldResult() const {
    const BoardGameEventCache* cache = Cache();
    const auto roll = cache ? GetSpinData(cache->RollIndex - 1) : std::nullopt;
    const bool shielded = roll && roll->ItemType == BoardTileItemType::Attack && roll->ItemId == ShieldedAttackItem;
    const AttackData& attack = _victims->GetAttackVictimData();
    for (const auto& category : {attack.Small, attack.Big})
        if (category)
            category->Shielded = shielded;
}

void BoardGameEventService::OnOffenseTypeChanged(const OffenseTypeChangedSignal& signal) {
    // An attack or a raid that the slot machine or the dealer dealt ends at their end, which rewards it.
    if (!signal.Returning || !RollInProgress())
        return;
    if (signal.Type != TournamentActionType::None)
        _tournaments->RewardAction(signal.Type, true, 0, 1);
    // Back on the board: the events take their points, and the roll that led to the attack or raid ends.
    _boardGameController->CheckIfEventCondition();
}
