/*
 * Adds four steps to the popup chain, a flow and a pregame bonus for each of the two tournament
 * services, and resets the forced-closed realtime tournaments after a long absence. Each step
 * returns what its service's TryShow method reports.
 */
#include "competition/popups/CompetitionPopups.h"

#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "engine/di/Service.h"
#include "shell/popups/PopupChain.h"

REGISTER_SERVICE(CompetitionPopups);

void CompetitionPopups::Initialize() {
    _chain->Add({"tournament", PopupStage::News, 40, [this] {
                     // The flow needs a condition to work with, but the step passes on only the
                     // bool, so this local ends with the call.
                     AutospinCondition condition{};
                     return _tournaments->TryShowTournamentFlow(condition);
                 }});
    _chain->Add({"realtime tournament", PopupStage::News, 60, [this] {
                     AutospinCondition condition{};
                     return _realtimeTournaments->TryShowRealTimeTournamentFlow(condition);
                 }});
    _chain->Add({"pregame tournament bonus", PopupStage::Bonuses, 40,
                 [this] { return _tournaments->TryShowPregameTournamentBonusRewards(); }});
    _chain->Add({"pregame realtime bonus", PopupStage::Bonuses, 50,
                 [this] { return _realtimeTournaments->TryShowPregameTournamentBonusRewards(); }});
    _chain->OnLongAbsence([this] { _realtimeTournaments->ResetForcedCloseTournaments(); });
}
