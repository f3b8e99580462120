#pragma once

#include "data/PlayerData.h"
#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "net/sync/ProfileDataJson.h"

#include <cstdint>
#include <optional>
#include <string>

class AssetBundlePreloadService;
class IChapterProgress;
class DataLoader;
class FacebookDataProvider;
class IServer;
class Library;
class SignalBus;
class UiOrchestrator;
struct RequestError;
struct ServerSyncCompletedSignal;

/// An account as the select-account window shows it.
struct MinAccountInfo {
    std::string UserId;
    std::string FbId;
    int64_t Coins = 0;
    std::string UserName;
    /// The latest unlocked chapter, -1 for none.
    int32_t Village = -1;
};

/// When the player logs in to the network on a device whose profile has another network id, the server may hold a
/// profile for the login's id: the player then picks one of the two. Picking the network's replaces the device's
/// profile; picking the device's goes on as a guest. Without a profile there the device's progress becomes the
/// network account's.
class AccountSwitchService final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// False when there is nothing to switch, and the login applies its data itself; true when it has asked the server.
    bool CheckAccount(const std::string& fbId);
    void GetMyAccountInfo();
    /// The row that the player picked: the network account's when it is that row, else the device's.
    void ChoseAccount(const std::string& fbId);
    void ChoseFoundAccount();
    void ChoseContinueAsGuest();
    void ChoseCurrentProgress();
    void Clear();

    const MinAccountInfo& MyAccount() const { return _myAccount; }
    const MinAccountInfo& ServerAccount() const { return _serverAccount; }
    bool SwitchInProgress() const { return _switchInProgress; }

private:
    void OnRequestCompleted(const ProfileDataJson& answer);
    void OnRequestError(const RequestError& error);
    void OnSwitchAllowed();
    void OnSyncCompleted(const ServerSyncCompletedSignal& signal);
    Async<> RefreshAssets();

    Inject<Library> _library;
    Inject<IServer> _server;
    Inject<FacebookDataProvider> _facebook;
    Inject<DataLoader> _dataLoader;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AssetBundlePreloadService> _preload;
    Inject<IChapterProgress> _chapters;
    Inject<SignalBus> _signal;

    MinAccountInfo _myAccount;
    MinAccountInfo _serverAccount;
    std::optional<PlayerData> _otherAccount;
    std::optional<ProfileDataJson> _response;
    bool _switchInProgress = false;
};
