/*
 * Declares the controller that turns profile, event and service data into the playroom's view data
 * and reacts to presses on it. The private room builders each return one finished entry,
 * AddEventRooms and AddRooms collect the entries, and SetStates stores them in _state, which the
 * window and the per-second refresh share as their source. Press handlers and signal handlers
 * change the small flags at the end of the class, and the next build reads them. Work that must
 * wait a frame runs in coroutines whose handles are kept as members.
 */
#pragma once

#include "game/playroom/PlayroomWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class AchievementService;
class AltTutorial;
class CollectiblesDataService;
class ConfigManifestService;
class CurrencyAdjustmentService;
class EventService;
class Library;
class PlayerCurrencyService;
class ProfileDataService;
class SettingsService;
class SpriteSheetResourceLoader;
class ShopController;
class UiOrchestrator;
struct CurrencyChanged;
struct EventSettings;
struct FreeGiftSettings;
struct GameSettingsSettings;
struct ProfileData;
struct ScreenChangedSignal;
struct SectionsState;
struct TolServiceSettings;
struct CurrentScreenType;

namespace ConfigWrapper {
struct SimpleReward;
}

/// The playroom: it lists the rooms, keeps their texts fresh while the section is in front, opens what a room leads
/// to, and pays the daily gift.
class PlayroomController final : public WiredController<PlayroomWindowViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Playroom; }
    void OnUpdate() override;
    void Initialize() override;

    /// Rebuilds the list, and hands it to the window when asked to.
    void SetStates(bool needSetState);
    /// The first entry of that room, or 0.
    int GetPlayroomIndexByType(PlayroomRoom room) const;
    /// Holds the list on the room that a running conditional tutorial points at.
    bool CheckAndLockForTutorial();
    // Returns a reference to the live state, whose list is replaced by the next SetStates, so
    // references to its rooms should not be kept across a rebuild.
    const PlayroomWindowViewData& State() const { return _state; }

    // The daily gift.
    bool CanCollectDailyGift() const;
    /// "Free gift in 03:12:09", or nothing while the gift can be collected.
    std::string GetDailyTimeLeft() const;
    // Refills and returns the shared _giftViews buffer, so the next call overwrites the earlier
    // result. Copy it to keep it, as DailyGiftPart does.
    const std::vector<PlayroomGiftItemViewData>& GetDailyGifts();

private:
    Inject<class TradeShopService> _tradeShop;
    void OnWindowBound() override;
    void OnOpen() override;

    void AddEventRooms(std::vector<PlayroomItemViewData>& rooms);
    void AddRooms(std::vector<PlayroomItemViewData>& rooms, const ProfileData& profile);
    /// The hint of a room that opens at `required` stars.
    static SimpleInfoBubbleViewData LockedUntil(std::string_view key, int64_t required, int64_t tickets);
    // Takes the ticket count from the caller so that the badge and the room's lock are decided on
    // the same number.
    SimpleUiTextViewData TreeOfLifeNotification(int64_t tickets, const ProfileData& profile);
    PlayroomItemViewData TokenWheelRoom(int64_t tickets, int64_t spinTokens) const;
    static PlayroomItemViewData DailyMissionsRoom(bool showCheckbox);
    PlayroomItemViewData PuzzleRoom(int64_t tickets, int64_t unseenPieces) const;
    PlayroomItemViewData TreeOfLifeRoom(int64_t tickets, SimpleUiTextViewData notification) const;
    PlayroomItemViewData DailySpinRoom(bool canSpin, bool spinLocked) const;
    static PlayroomItemViewData AchievementsRoom(int64_t unclaimed);
    static PlayroomItemViewData TournamentHistoryRoom();
    PlayroomItemViewData BoardGameRoom() const;
    PlayroomItemViewData BuildingEventRoom() const;
    std::string BuildingEventTimeLeft() const;
    std::shared_ptr<PlayroomGiftViewData> DailyGiftPart(int64_t tickets);
    PlayroomMarketplaceViewData MarketplacePart(const ProfileData& profile) const;
    std::string RestockText() const;
    // Updates the entries already in _state; it does not add, remove or reorder rooms.
    void RefreshEverySecond(int64_t tickets);

    void OnPlayroomClickablePressed(const PlayroomClickableViewData& room);
    void OnPlayroomGiftPressed(const std::shared_ptr<PlayroomGiftViewData>& gift);
    void OnPlayroomEventPressed(const std::shared_ptr<PlayroomEventViewData>& room);
    void OnMarketplacePressed();
    Async<> FocusShopNextFrame(bool bucksUnlocked);

    // Both restock handlers set just the flag. The badge itself changes at the next build, when
    // MarketplacePart reads it.
    void OnShopRestock() { _showTradeItemNotification = true; }
    void OnShopRestockSeen() { _showTradeItemNotification = false; }
    void OnCurrencyChanged(const CurrencyChanged& change);
    void SectionChanged();
    void OnScreenChanged(const ScreenChangedSignal& screen);
    Async<> CheckTutorialLater();

    // Returned by value, so a caller can walk the list while paying rewards without depending on
    // the configuration staying unchanged.
    std::vector<ConfigWrapper::SimpleReward> DailyRewards() const;
    int PurchasableForBucks() const;
    int64_t Tickets() const;
    static std::string WithStars(std::string_view key, int64_t amount);

    Inject<Library> _library;
    Inject<ProfileDataService> _profile;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<SettingsService> _settingsService;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<FreeGiftSettings> _giftSettings;
    Inject<TolServiceSettings> _tolSettings;
    Inject<class ITreeOfLife> _tol;
    Inject<AltTutorial> _tutorial;
    Inject<CollectiblesDataService> _collectibles;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrentScreenType> _currentScreen;
    Inject<ShopController> _shop;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<EventService> _eventService;
    Inject<ConfigManifestService> _manifest;
    Inject<EventSettings> _eventSettings;
    Inject<AchievementService> _achievements;
    Inject<class DailySpinHelper> _dailySpin;
    Inject<class DailyMissionsService> _missions;
    Inject<class BoardGameEventService> _boardGame;
    Inject<class BuildingEventService> _buildingEvent;
    Inject<class AlertController> _alerts;

    // Scratch storage behind GetDailyGifts, refilled on every call.
    std::vector<PlayroomGiftItemViewData> _giftViews;
    // Empty until a clickable room is pressed, and the list then opens at entry 0. After that it
    // holds the room to focus on the next build, unless a tutorial lock overrides it.
    std::optional<PlayroomRoom> _lastOpenPlayroom;
    bool _locked = false;
    bool _showTradeItemNotification = false;
    // The number of items affordable with bucks at the last check. OnCurrencyChanged compares
    // against it to detect a rise.
    int _tradeShopPurchasableCount = 0;
    // The section seen at the last handled scroll; it lets SectionChanged notice that the playroom
    // has just been left.
    UiBlueprintType _lastScreenType = UiBlueprintType::None;
    // The single copy of what the playroom shows. SetStates rebuilds it, and OnUpdate and the
    // tutorial lock edit it in place.
    PlayroomWindowViewData _state;
    // The second in which the texts were last refreshed. It starts at -1 so that the first focused
    // frame is not mistaken for a repeat.
    int64_t _lastSecond = -1;
    Async<> _tutorialCheck;
    Async<> _marketFocus;
};
