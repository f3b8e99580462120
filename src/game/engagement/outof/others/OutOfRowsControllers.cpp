/*
 * Registers the popups that sell missing currencies as rows, and holds what some of them add to
 * their shared template. The shields popup stamps the time it was shown, and its own check reads
 * that stamp to space out the openings it starts. The golden pieces popup closes the album windows
 * when a purchase is refused.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/currency/Currencies.h"
#include "data/profile/TutorialData.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "game/collectibles/puzzle/CollectiblePuzzleController.h"
#include "game/engagement/outof/others/OutOfShieldsController.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfShieldsController);
REGISTER_WINDOW_KIND(OutOfShields, {.PopupRank = 21});
REGISTER_SERVICE(OutOfGoldenPiecesController);
REGISTER_WINDOW_KIND(OutOfGoldenPieces, {.PopupRank = 130, .SubPopup = true});
REGISTER_SERVICE(OutOfWantedTokensController);
REGISTER_WINDOW_KIND(OutOfWantedTokens, {.PopupRank = 129, .SubPopup = true});
// The out-of-tokens popup has no window yet; its kind keeps its place among the popups.
REGISTER_WINDOW_KIND(OutOfTokens, {.PopupRank = 13, .SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(OutOfShieldsWindow);
REGISTER_COMPONENT(OutOfGoldenPiecesWindow);
REGISTER_COMPONENT(OutOfWantedTokensWindow);

void OutOfShieldsController::OnShown() {
    // The template calls this before it looks for rows, so an opening that finds none still starts
    // the time-out.
    if (const auto cache = _data->Get<LocalCache>())
        cache->LastShownShields = ServerTime::Now();
}

bool OutOfShieldsController::CheckShields() {
    const auto tutorial = _data->Get<TutorialData>();
    const auto currencies = _data->Get<Currencies>();
    const auto upgrades = _data->Get<Upgrades>();
    const auto cache = _data->Get<LocalCache>();
    // Tutorial, currency or upgrade data that is not there counts as a reason not to open.
    if (!tutorial || !tutorial->Finished || !currencies || currencies->UnlimitedLivesActive() || !upgrades ||
        !upgrades->AnyDamaged())
        return false;
    // MinValue means never shown. With a time-out of 30 minutes, a popup shown at 12:00 still
    // blocks at 12:29 and no longer at 12:30. Without a cache there is no time-out.
    if (cache && cache->LastShownShields != DateTime::MinValue() &&
        ServerTime::Now() < cache->LastShownShields.AddMinutes(_settings->OutOfShieldTimeoutInMin))
        return false;
    _orchestrator->Open<OutOfShieldsController>(::GameAction::Shield::Auto());
    return true;
}

void OutOfGoldenPiecesController::OnBuyRefused() {
    // The shop has been pointed at a pack; the album would cover it.
    _orchestrator->Close<CollectiblePuzzleController>();
    _orchestrator->Close<CollectibleMapController>();
}
