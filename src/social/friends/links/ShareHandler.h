#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "social/friends/links/FirebaseSocialMetaData.h"

#include <string>

class DeepLink;
class EventService;
class FirebaseDynamicLinkHandler;
class IMessengerShare;
class IServer;
class IShareSheet;
class RuntimeData;
class UiOrchestrator;
struct ApplicationPausingSignal;
struct RequestError;

/// Shares the player's invite and share links with a text, through the system's sheet or the messenger, and reports
/// every invite link that opened the game to the server, so that the one who invited is rewarded.
class ShareHandler final : public Owner, public IInitializable {
public:
    struct ShareContentDescription {
        SocialType Type = SocialType::InviteFriend;
        /// Put before the link.
        std::string Text;
    };

    void Initialize() override;

    void InviteTroughFirebase();
    void ShareContent(ShareContentDescription content);
    void ShareFbMessenger(const ShareContentDescription& content);

private:
    Async<> Share(ShareContentDescription content);
    void OnLinkReceived(const std::string& link);
    void OnAcceptError(const RequestError& error);
    void OnAppPausing(const ApplicationPausingSignal& signal);

    Inject<FirebaseDynamicLinkHandler> _links;
    Inject<IShareSheet> _sheet;
    Inject<IMessengerShare> _messenger;
    Inject<IServer> _server;
    Inject<RuntimeData> _runtime;
    Inject<DeepLink> _deepLink;
    Inject<EventService> _eventService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class EventQueue> _events;
    Inject<class SignalBus> _signal;
};
