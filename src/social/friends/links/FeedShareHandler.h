#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <string>

class AlertController;
class DeepLink;
class FirebaseDynamicLinkHandler;
class IFacebookLogin;
class IShareSheet;
class Library;
class UiOrchestrator;
struct ApplicationPausingSignal;

/// Asks friends for a piece of the album through a shared link, and offers a friend's request that opened the game.
class FeedShareHandler final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// The puzzle's id, the piece's index and the puzzle's name.
    void RequestPuzzle(int id, int piece, const std::string& name);

private:
    Async<> Share(int id, int piece, std::string name);
    void OnLinkReceived(const std::string& link);
    void OnAppPausing(const ApplicationPausingSignal& signal);

    Inject<FirebaseDynamicLinkHandler> _links;
    Inject<IFacebookLogin> _network;
    Inject<IShareSheet> _sheet;
    Inject<DeepLink> _deepLink;
    Inject<Library> _library;
    Inject<AlertController> _alerts;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class SignalBus> _signal;
    Inject<class IFriendsAlbum> _album;
    Inject<class InfoMsngrService> _infoMessenger;
};
