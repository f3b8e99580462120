/*
 * Sends out share links and reports the invite links that come in. Outgoing shares pass through
 * Share, which fills in the description, waits for the short link behind a touch blocker and opens
 * the share sheet; the messenger path sends the web address instead. Incoming links reach
 * OnLinkReceived from the handler's event or, for one that came earlier, from Initialize. The
 * server's answer and a failed request end in the same telemetry event.
 */
#include "social/friends/links/ShareHandler.h"

#include "data/lifecycle/LifecycleSignals.h"
#include "data/records/DeepLink.h"
#include "data/records/RuntimeData.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonFields.h"
#include "events/core/EventService.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "platform/share/IShareSheet.h"
#include "social/friends/links/FirebaseDynamicLinkHandler.h"
#include "ui/dialogs/TouchBlockerController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(ShareHandler);

namespace {

/// The report of an invite link that opened the game.
struct FirebaseClientData {
    std::string Link;
    bool NewUser = false;
    int InvReason = 0;

    void Map(JsonMapper& m);
};
JSON_FIELDS(FirebaseClientData, Link, NewUser, InvReason)

struct FireBaseResponse {
    bool Success = false;
    std::string Message;
    int Code = 0;

    void Map(JsonMapper& m);
};
JSON_FIELDS(FireBaseResponse, Success, Message, Code)

} // namespace

namespace ShareTexts {

const char* const Title = "Pairtile";
const char* const Description =
    "Join other players worldwide to build your destinations and to compete against your friends to get ahead!";
const char* const ImagePath = "/img/game_icon.png";

} // namespace ShareTexts

void ShareHandler::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &ShareHandler::OnAppPausing);
    _links->DynamicLinkReceived.Add(this, &ShareHandler::OnLinkReceived);
    // A link that came before this subscription raised no event here, so it is handled now.
    if (const std::string& early = _links->LinkReceived(); !early.empty())
        OnLinkReceived(early);
}

void ShareHandler::InviteTroughFirebase() {
    if (!_links->IsReady())
        return;
    // The event and the signal go out when the player asks to invite, before a link exists; a
    // short link that fails does not take them back.
    _events->Enqueue("shared-firebase-invite");
    _signal->Fire<InviteFriendsSuccessSignal>();
    ShareContent({SocialType::InviteFriend, Localize("FbInviteMessage")});
}

void ShareHandler::ShareContent(ShareContentDescription content) {
    // Starts the coroutine and returns without waiting for the link or the sheet.
    Share(std::move(content));
}

Async<> ShareHandler::Share(ShareContentDescription content) {
    FirebaseSocialMetaData meta;
    meta.BundleIdentifier = "com.pairtile.game";
    meta.Identifier = _deepLink->Link;
    meta.Title = ShareTexts::Title;
    meta.Description = ShareTexts::Description;
    meta.ImageUrl = Api::Hosts().Web + ShareTexts::ImagePath;
    meta.FirebaseType = content.Type;
    meta.InviteReason =
        content.Type == SocialType::InviteFriend && _eventService->IsEventActive(TlEventType::SocialEvent)
            ? UserInviteReason::SocialEventInvite
            : UserInviteReason::NoReason;
    // Checked before the blocker opens, so that this way out cannot leave the screen blocked.
    if (!_links->IsReady())
        co_return;
    _orchestrator->Open<TouchBlockerController>();
    const std::optional<std::string> link = co_await _links->GetShortAsync(meta);
    if (link)
        _sheet->Share(content.Text + "\n" + *link);
    // Closed with or without a link, since the wait is over either way.
    _orchestrator->Close<TouchBlockerController>();
}

void ShareHandler::ShareFbMessenger(const ShareContentDescription&) {
    if (!_messenger->CanShow())
        return;
    _events->Enqueue("shared-facebook-messenger");
    _messenger->Share(Api::Hosts().Web);
}

void ShareHandler::OnLinkReceived(const std::string& link) {
    const FirebaseSocialMetaData meta(link);
    // A link without a type reads as InviteFriend and is reported; the other kinds stop here.
    if (meta.FirebaseType != SocialType::InviteFriend)
        return;
    // The flag is copied into the body before it is cleared below, and clearing does not wait for
    // the answer. If it is true and two links come in a row, the first sends NewUser true and the
    // second false, even when the first request fails.
    const FirebaseClientData body{link, _runtime->EntitledToFirebaseReward, static_cast<int>(meta.InviteReason)};
    _events->Enqueue("RewardDoneFirebase");
    _server->Send(Api::FirebaseAcceptAddress, UploadRequest<FireBaseResponse>(ToJson(body).ToText())
                                                  .OnRequestCompleted(this,
                                                                      [this](const FireBaseResponse& answer) {
                                                                          _events->Enqueue("firebase-accept-result",
                                                                                           ToJson(answer).ToText());
                                                                      })
                                                  .OnRequestError(this, &ShareHandler::OnAcceptError));
    // Only the first link after the player was made counts as bringing a new player.
    _runtime->EntitledToFirebaseReward = false;
}

// Gives the error the shape of a server answer, so that one event covers both results, here with
// Success false.
void ShareHandler::OnAcceptError(const RequestError& error) {
    _events->Enqueue("firebase-accept-result",
                     ToJson(FireBaseResponse{false, error.Message, static_cast<int>(error.Code)}).ToText());
}

void ShareHandler::OnAppPausing(const ApplicationPausingSignal& signal) {
    // A blocker that a share sheet left never outlives the return.
    if (!signal.Pausing)
        _orchestrator->Close<TouchBlockerController>();
}
