/*
 * Sends a request for a puzzle piece as a shared link, and turns such a link, when received, into
 * an offer to give the piece. On the way out RequestPuzzle checks the login and the link service,
 * then Share builds the metadata, waits for the short link and opens the share sheet. On the way
 * in OnLinkReceived reads the same metadata and leaves a SharePuzzleTo with the info messenger. Id
 * and ExtraId carry the puzzle's id and the piece's index as text, so both directions must agree
 * on them.
 */
#include "social/friends/links/FeedShareHandler.h"

#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/records/DeepLink.h"
#include "data/records/SharePuzzleTo.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/requests/Api.h"
#include "platform/login/IFacebookLogin.h"
#include "platform/share/IShareSheet.h"
#include "shell/alerts/AlertController.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/album/IFriendsAlbum.h"
#include "social/friends/links/FirebaseDynamicLinkHandler.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(FeedShareHandler);

void FeedShareHandler::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &FeedShareHandler::OnAppPausing);
    _links->DynamicLinkReceived.Add(this, &FeedShareHandler::OnLinkReceived);
    // A link that opened the game can arrive before this subscription, so one already received is
    // handled by hand.
    if (const std::string& early = _links->LinkReceived(); !early.empty())
        OnLinkReceived(early);
}

void FeedShareHandler::RequestPuzzle(int id, int piece, const std::string& name) {
    if (!_network->IsLoggedIn()) {
        _alerts->ShowAlert(Localize("LogInToRequestPieces"), AlertType::Error);
        return;
    }
    if (_links->IsReady())
        Share(id, piece, name);
}

// The name is taken by value: a reference could dangle once the coroutine is suspended and the
// caller has returned.
Async<> FeedShareHandler::Share(int id, int piece, std::string name) {
    FirebaseSocialMetaData meta;
    meta.BundleIdentifier = "com.pairtile.game";
    meta.Identifier = _deepLink->Link;
    meta.Title = "Pairtile";
    // Readers see pieces counted from 1, the link keeps the index: piece 0 reads as 1 here, while
    // ExtraId stays "0".
    meta.Description = Format("{} {}", Localize("CanSharePuzzle", name), piece + 1);
    meta.ImageUrl = Api::Hosts().Web + "/img/game_icon.png";
    meta.Id = std::to_string(id);
    meta.ExtraId = std::to_string(piece);
    meta.UserId = _network->CurrentUserId();
    meta.FirebaseType = SocialType::RequestPiece;
    // Blocks touches while the link is being made; the close at the end is reached with or without
    // a link.
    _orchestrator->Open<TouchBlockerController>();
    const std::optional<std::string> link = co_await _links->GetShortAsync(meta);
    if (link) {
        _alerts->ShowAlert(Localize("PuzzleRequestSent"), AlertType::Normal);
        _sheet->Share(meta.Description + "\n" + *link);
    }
    _orchestrator->Close<TouchBlockerController>();
}

void FeedShareHandler::OnLinkReceived(const std::string& link) {
    const FirebaseSocialMetaData meta(link);
    // Links of other social types arrive through the same event and are not handled here.
    if (meta.FirebaseType != SocialType::RequestPiece)
        return;
    const auto me = _library->Get<MeUserData>();
    // The player's own request, a player without a login, or a link that does not name a piece: nothing to offer.
    if (!me || !me->LoggedIn() || meta.UserId == me->FbId || !ParseInt(meta.Id) || !ParseInt(meta.ExtraId))
        return;
    // Both values can be dereferenced because the check above has already parsed them.
    const int id = *ParseInt(meta.Id);
    const int piece = *ParseInt(meta.ExtraId);
    // The album decides whether the player can give this piece; if not, the request is dropped
    // silently.
    if (!_album->CanSharePuzzlePiece(id, piece))
        return;
    auto share = std::make_shared<SharePuzzleTo>();
    share->UserId = meta.UserId;
    share->FbId = meta.FbId;
    share->PuzzleData = SharePuzzleData{id, piece, 0};
    // A later link replaces an offer that is still held here.
    _infoMessenger->SharePuzzleData = std::move(share);
}

void FeedShareHandler::OnAppPausing(const ApplicationPausingSignal& signal) {
    // Acts on the return to the app, not on leaving it, and closes the blocker even if Share is
    // still waiting for its link.
    if (!signal.Pausing)
        _orchestrator->Close<TouchBlockerController>();
}
