#pragma once

#include "data/profile/FriendRecords.h"
#include "data/records/SharePuzzleData.h"
#include "engine/di/Roles.h"
#include "shell/menu/MenuSources.h"
#include "social/friends/gifts/GiftsWindow.h"
#include "ui/windows/WiredController.h"

class IFriendsAlbum;
class AlertController;
class ConfigManifestService;
class CurrenciesEvents;
class DataLoader;
class FacebookDataProvider;
class GiftsService;
class IClock;
class IMessengerShare;
class InfoMsngrService;
class Library;
class PopupOrchestrator;
class ShareHandler;
class SocialService;
class UiOrchestrator;
class UserFrames;
struct GameSettingsSettings;
struct GiftsServiceSettings;
struct LoadCompletedSignal;
struct ServerSyncCompletedSignal;

/// The daily gifts between friends: a tab for each kind, and a row for each friend to claim what they sent or send
/// them one. It also counts the waiting gifts for the badges, and opens by itself when gifts came while the player
/// was away.
class GiftsController final : public WiredController<GiftsWindowViewData>, public IInitializable, public IGiftInbox {
public:
    using SectionType = GiftsSectionType;
    /// At most one request of the network a friend is asked to accept, in so many hours of the device's clock.
    static constexpr int RequestDelayHours = 4;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Gifts; }
    void Initialize() override;
    /// Null, a `SectionType`, or `true` from the popup check.
    void Open(const std::any& parameters) override;
    void OnUpdate() override;

    /// Opens the window when gifts came between the last session and this one.
    bool ShowGifts();
    /// The waiting gifts that count, for the badges.
    int GiftCount() override;
    void Reset() { HasShown = false; }
    void GoToSection(SectionType section);
    /// Claims the friend's waiting gift of the kind as the row's button does; false when none waits.
    bool ClaimGiftFrom(const std::string& userId, GiftType type);
    int GiftCountByType(GiftType type);

    static GiftType GiftTypeOf(SectionType section);
    static Color TabColors(GiftType type);

    /// The window was opened since the last reset.
    bool HasShown = false;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    void SetViewData();
    std::vector<std::shared_ptr<GiftsItemViewData>> CreateViewDataList(const UserList& friends, GiftType type,
                                                                       bool limitReached);
    std::shared_ptr<GiftsItemViewData> CreateViewDataItem(const std::shared_ptr<UserData>& user, GiftType type,
                                                          bool limitReached);
    std::vector<std::shared_ptr<GiftsItemViewData>>& ListOf(GiftType type);
    /// The first gift of the kind from the friend that is not yet taken.
    std::shared_ptr<ReceivedGiftData> WaitingGift(const std::string& userId, GiftType type);
    /// Claimed in this run, consumed since the last answer, or claimed and not yet acknowledged.
    bool IsTaken(const ReceivedGiftData& gift) const;
    std::vector<std::shared_ptr<ReceivedGiftData>> Gifts();
    bool HasFriendGift(const ReceivedGiftData& gift, const UserList& friends) const;
    std::string SectionHint(SectionType section) const;
    std::string SectionTimeHint(SectionType section) const;
    void SelectTab(const GiftTabButtonViewData& tab);
    void OnSend(const std::shared_ptr<GiftsItemViewData>& row);
    void OnClaim(const std::shared_ptr<GiftsItemViewData>& row);
    void OnCantSend(const std::shared_ptr<GiftsItemViewData>& row);
    void CloseGifts();
    void OnServerSyncCompleted(const ServerSyncCompletedSignal& signal);
    void OnLoadCompleted(const LoadCompletedSignal& signal);

    Inject<Library> _library;
    Inject<SocialService> _social;
    Inject<GiftsService> _gifts;
    Inject<GiftsServiceSettings> _settings;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<ConfigManifestService> _configManifest;
    Inject<AlertController> _alerts;
    Inject<InfoMsngrService> _infoMessenger;
    Inject<PopupOrchestrator> _popups;
    Inject<UiOrchestrator> _orchestrator;
    Inject<UserFrames> _frames;
    Inject<DataLoader> _dataLoader;
    Inject<IClock> _clock;
    Inject<FacebookDataProvider> _facebook;
    Inject<ShareHandler> _share;
    Inject<IMessengerShare> _messenger;

    DateTime _lastRequestSent;
    std::vector<GiftCollectedData> _claimedDatas;
    GiftsWindowViewData _state;
    bool _empty = false;
    SectionType _section = SectionType::Spins;
    std::vector<std::shared_ptr<GiftsItemViewData>> _emptyDatas;
    std::vector<std::shared_ptr<GiftsItemViewData>> _coinDatas;
    std::vector<std::shared_ptr<GiftsItemViewData>> _spinDatas;
    std::vector<std::shared_ptr<GiftsItemViewData>> _puzzleDatas;
    std::vector<std::shared_ptr<GiftsItemViewData>> _superGiftDatas;
    bool _checkPopupsOnClose = false;
    /// The rows keep the order in which the window was opened.
    bool _holdOrder = false;
    /// A piece to share, which the window was opened for.
    std::optional<SharePuzzleData> _sharePuzzle;
    Inject<IFriendsAlbum> _album;
};
