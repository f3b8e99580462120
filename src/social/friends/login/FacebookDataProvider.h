#pragma once

#include "data/currency/CurrencyType.h"
#include "data/records/FbUserData.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/header/HeaderSources.h"
#include "ui/windows/UiBlueprintType.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CurrencyAdjustmentService;
class DataLoader;
class EventQueue;
class EventService;
class IFacebookLogin;
class IMessengerShare;
class IServer;
class Library;
class PopupOrchestrator;
class ShareHandler;
class SignalBus;
class SonderService;
class TlFriendProvider;
class AccountSwitchService;
class MeUserData;
struct ApplicationPausingSignal;
struct FacebookAppRequestResult;
struct FacebookGraphResult;
struct FacebookLoginResult;
struct FacebookShareResult;
struct LoadCompletedSignal;

struct FacebookDataProviderSettings {
    /// Lives of the login bonus.
    int EnergyReward = 100;
    /// Coins of the login bonus, before the coin reduction.
    int64_t CoinsReward = 2'500'000;
    /// The caption of a feed share.
    std::string FeedCaption = "pairtile.example";
    /// The app's identity at the network, for pictures that are fetched without a login: the app token is the prefix,
    /// the app id, "|" and the client token.
    static constexpr const char* AppTokenPrefix = "app";
    std::string AppId = "861530427715204";
    std::string ClientToken = "3f9c2a7e41b0d65c8e17a94f02bd3c6e";
};

/// The one road between the game and the social network: the login, which it hands to the account switch, the
/// player's names and friends there, their upload to the server, the invite and gift dialogs, feed shares, app
/// events, and the size of the login bonus.
class FacebookDataProvider final : public Owner, public IInitializable, public INetworkLogin {
public:
    static constexpr const char* UserFields = "/me?fields=first_name,last_name,email";
    static constexpr const char* FriendFields = "/me/friends?fields=first_name,id,name";

    void Initialize() override;

    /// The own record exists.
    bool IsInitialized() const;
    /// Someone is logged in to the network.
    bool HasFb() const override;
    /// From `None`, the popup on screen is taken.
    void FbConnect(UiBlueprintType from) override;
    /// Stores the login's id and ends the login; the account switch calls it once the player has chosen.
    void SetFbUserData();
    void FbLogout();

    std::shared_ptr<MeUserData> GetPlayerInfo() const;
    std::shared_ptr<UserData> GetUserData(const std::string& id) const;
    std::vector<std::shared_ptr<UserData>> AllFriends(bool includeMe) const;
    /// The network's friends as last read; nothing before the first answer.
    const std::optional<std::map<std::string, std::shared_ptr<FbUserData>>>& FriendList() const { return _friendList; }

    /// True to the callback once invites went out; the messenger's share and a login call it never.
    void InviteFriends(std::function<void(bool)> callback);
    void SendGiftRequest(const std::vector<std::string>& fbIds);
    void ShareFeed(const std::string& link, const std::string& description, const std::string& picture,
                   std::function<void(const FacebookShareResult&)> callback);
    int64_t GetLoginBonusRewards(CurrencyType type) const;
    void LogLifeTimeRaidEvent();
    void LogLifeTimeAttackEvent();
    void LogAddFriendEvent();

    /// Windows add themselves for the login's end.
    Event<> FbLoginDone;
    Event<> FbLoginFailed;

private:
    void OnAppPausing(const ApplicationPausingSignal& signal);
    void TrySetMissedFbData();
    void FbInitCallback();
    void FbLoginCallback(const FacebookLoginResult& result);
    void FbLoginAllDone();
    void TriggerLoginDone();
    void ChangeUserInfo();
    void UserCallback(const FacebookGraphResult& result);
    void FriendCallback(const FacebookGraphResult& result);
    void TryUpload();
    void UploadFriendList(const MeUserData& me);
    void OnFriendsUploaded();
    void OnInvitesSent(const FacebookAppRequestResult& result);
    void LogAppEvent(const char* name, const char* parameter, const std::string& value);
    void MarkBonus(MeUserData& me) const;

    Inject<IFacebookLogin> _facebook;
    Inject<IMessengerShare> _messenger;
    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _events;
    Inject<IServer> _server;
    Inject<DataLoader> _dataLoader;
    Inject<PopupOrchestrator> _popups;
    Inject<AccountSwitchService> _accounts;
    Inject<TlFriendProvider> _friends;
    Inject<SonderService> _attribution;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<EventService> _eventService;
    Inject<ShareHandler> _share;
    Inject<FacebookDataProviderSettings> _settings;

    std::optional<std::map<std::string, std::shared_ptr<FbUserData>>> _friendList;
    UiBlueprintType _connectingFrom = UiBlueprintType::None;
    bool _needToSetFb = false;
    bool _userDataUpdated = false;
    bool _friendsListUpdated = false;
    std::function<void(bool)> _inviteCallback;
};
