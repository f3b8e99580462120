/*
 * Builds the list of playroom rooms from the player's progress, the running events and several
 * service counts, and routes presses on those rooms to the screens behind them. SetStates gathers
 * event rooms first and fixed rooms second into _state, picks the entry to focus, and hands the
 * result to the window if asked. While the window is focused, OnUpdate refreshes the countdown
 * texts in that same _state once a second. Presses are remembered in _lastOpenPlayroom, closing
 * screens cause a new build, and a running tutorial can override the focus.
 */
#include "game/playroom/PlayroomController.h"

#include "assets/settings/TolServiceSettings.h"
#include "commerce/shop/window/ShopController.h"
#include "commerce/trade/TradeShopService.h"
#include "competition/achievements/AchievementService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/text/CompositeFormat.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "engine/async/Wait.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/map/BuildingEventMapController.h"
#include "events/core/EventService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/popups/BoardGamePopups.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "game/engagement/dailyspin/window/DailySpinController.h"
#include "game/engagement/missions/DailyMissionsController.h"
#include "game/engagement/missions/DailyMissionsService.h"
#include "game/playroom/AltPlayroomLockedSignal.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "game/tutorial/AltTutorial.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertController.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

struct TradeShopRestockSeenSignal;
struct TradeShopRestockSignal;

class TreeOfLifeController;

REGISTER_SERVICE(PlayroomController);
REGISTER_WINDOW_KIND(Playroom, {.Section = true});

namespace {

constexpr const char* StarsTag = "<sprite name=\"Stars\">";

// The sprite sheet of the room banners in this file is always "playroom"; a room differs in the
// sprite name alone.
AssetReferenceAddress Banner(std::string name) {
    return {"playroom", std::move(name)};
}

/// A room with a window of its own.
PlayroomItemViewData Clickable(PlayroomClickableViewData part) {
    PlayroomItemViewData room;
    room.ClickableData = std::move(part);
    return room;
}

/// The clickable part of a room of another kind only names the room.
PlayroomClickableViewData NamedOnly(PlayroomRoom room) {
    // Disabled keeps the clickable part out of use, while Room stays set so that
    // GetPlayroomIndexByType can still find the entry.
    return {.Disabled = true, .Room = room};
}

// The second field disables the badge: 3 gives "3" and a visible badge, 0 gives "0" and a disabled
// one.
SimpleUiTextViewData Count(int64_t count) {
    return {std::to_string(count), count < 1};
}

/// The hint of a room that is always open.
SimpleInfoBubbleViewData NoBubble() {
    return {"", true};
}

} // namespace

void PlayroomController::Initialize() {
    // The baseline is taken before subscribing, so the first currency change is compared with the
    // real count and not with the initial 0, which would raise the market badge for items that
    // were affordable all along.
    _tradeShopPurchasableCount = PurchasableForBucks();
    _signal->Subscribe<TradeShopRestockSignal>(this, &PlayroomController::OnShopRestock);
    _signal->Subscribe<TradeShopRestockSeenSignal>(this, &PlayroomController::OnShopRestockSeen);
    _signal->Subscribe<CurrencyChanged>(this, &PlayroomController::OnCurrencyChanged);
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &PlayroomController::SectionChanged);
    _signal->Subscribe<ScreenChangedSignal>(this, &PlayroomController::OnScreenChanged);
}

void PlayroomController::OnWindowBound() {
    On(PlayroomClickableViewData::EventSelected, &PlayroomController::OnPlayroomClickablePressed);
    On(PlayroomGiftViewData::EventPressed, &PlayroomController::OnPlayroomGiftPressed);
    On(PlayroomEventViewData::EventPressed, &PlayroomController::OnPlayroomEventPressed);
    On(PlayroomMarketplaceViewData::EventPressed, &PlayroomController::OnMarketplacePressed);
}

// The tutorial call comes first, so the lock check inside SetStates works with whatever tutorial
// is in progress after it.
void PlayroomController::OnOpen() {
    _tutorial->TryHandleOpenPlayroomTutorials();
    SetStates(true);
}

// The count that unlocks rooms. The hints show it with the stars sprite, so "tickets" in the code
// and stars in the texts are the same number. Without currency data it is 0, which keeps rooms
// with a positive threshold locked.
int64_t PlayroomController::Tickets() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies ? currencies->Tickets : 0;
}

// The localized text receives the amount as its first argument and the sprite tag as its second.
std::string PlayroomController::WithStars(std::string_view key, int64_t amount) {
    return Localize(key, amount, StarsTag);
}

// Without a profile nothing is built and the previous _state stays as it was. Passing false
// updates _state without telling the window, for callers that push it themselves later, as
// OnScreenChanged does through CheckTutorialLater.
void PlayroomController::SetStates(bool needSetState) {
    const auto profile = _profile->GetProfileData();
    if (!profile)
        return;
    std::vector<PlayroomItemViewData> rooms;
    AddEventRooms(rooms);
    AddRooms(rooms, *profile);
    // The new list has to be in place before the next two steps, since both look up indexes in
    // _state.Playrooms and the position of a room shifts when event rooms come or go.
    _state.Playrooms = std::move(rooms);
    _state.FocusOn = _lastOpenPlayroom ? GetPlayroomIndexByType(*_lastOpenPlayroom) : 0;
    // Runs after the default focus is set, because a matching tutorial replaces FocusOn with its
    // own room.
    _locked = CheckAndLockForTutorial();
    if (needSetState)
        SetState(_state);
}

// Scans the active playroom events and adds at most one room per event type, even if the same type
// is listed twice.
void PlayroomController::AddEventRooms(std::vector<PlayroomItemViewData>& rooms) {
    std::optional<PlayroomItemViewData> boardGame, building;
    bool outsideBoardGameGroup = false;
    for (const auto& state : _eventService->GetActivePlayroomEvents()) {
        if (state->Type == TlEventType::BoardGame) {
            boardGame = BoardGameRoom();
            outsideBoardGameGroup = !_manifest->InGroup("board_game");
        } else if (state->Type == TlEventType::Building) {
            building = BuildingEventRoom();
        }
    }
    // Both rooms are pushed after the loop, so the board game precedes the building event whatever
    // order the service returns them in.
    if (boardGame && outsideBoardGameGroup)
        rooms.push_back(std::move(*boardGame));
    if (building)
        rooms.push_back(std::move(*building));
}

// The "!" badge shows when the event is unlocked and the rolls have reached their maximum. The
// info text is the current count over that maximum, so 12 rolls with a maximum of 50 read "12/50".
PlayroomItemViewData PlayroomController::BoardGameRoom() const {
    const int maxRolls = _settingsService->GetRollsSettings().Max;
    const bool locked = _boardGame->IsEventLocked();
    return Clickable({
        .NotificationData{"!", locked || !_boardGame->MaxRollsReached()},
        .Room = PlayroomRoom::BoardGame,
        .Unlocked = !locked,
        .InfoBubbleData{
            Localize("BoardGameBadgeRequiredSpinsPlayroom", _boardGame->GetHowManySpinsNeedsToBeDoneToUnlock()), false},
        .BackgroundSpriteSheetAddress = Banner("BoardgameBanner"),
        .Title = Localize("BoardGame"),
        .InfoTextActive = true,
        .InfoText = CompositeFormat("{0}/{1}", _currency->GetCount(CurrencyType::Rolls), maxRolls),
    });
}

// The visible content lives in EventData. It is a shared object, and so is its timer, which lets
// the per-second refresh change the countdown text in place.
PlayroomItemViewData PlayroomController::BuildingEventRoom() const {
    PlayroomItemViewData room;
    // The name is what the tutorial lock uses to find this entry.
    room.ClickableData = NamedOnly(PlayroomRoom::BuildingEvent);
    auto event = std::make_shared<PlayroomEventViewData>();
    event->EventType = PlayroomEvent::Building;
    event->Timer = std::make_shared<SimpleUiTimerViewData>(BuildingEventTimeLeft(), false);
    event->Title = Localize("PlayroomBuilding");
    event->KilnStoreViewData = ObjectStorageAddress::EventMain(TlEventType::Building);
    // The theme selects the variant within the building event's main address, so it is set on top
    // of the address made above.
    event->KilnStoreViewData.Subtarget = _buildingEvent->Theme();
    event->Unlocked = _buildingEvent->IsBuildEventUnlocked();
    ToolboxRewardRequirements special;
    // TryGetNextSpecialReward fills `special`, so it must stay to the left of the check that reads
    // GoalAmount. A locked event shows no gift mark, even when a free reward is claimable.
    event->ShowGiftNotification =
        event->Unlocked && ((_buildingEvent->TryGetNextSpecialReward(special) &&
                             _buildingEvent->CheckIfSpecialRewardRequirementCompleted(special.GoalAmount)) ||
                            _buildingEvent->IsFreeRewardClaimable());
    room.EventData = std::move(event);
    return room;
}

std::string PlayroomController::BuildingEventTimeLeft() const {
    return DateTimeExtensions::ToPrettyTimeString(Countdown::Left(_eventService->GetEventEnd(TlEventType::Building)));
}

// Appends the fixed rooms in display order, after any event rooms. The ticket count is read once
// and passed along, so all rooms are judged against the same number.
void PlayroomController::AddRooms(std::vector<PlayroomItemViewData>& rooms, const ProfileData& profile) {
    const int64_t tickets = Tickets();
    const bool canSpin = _dailySpin->CanSpin();
    const bool spinLocked = _dailySpin->LevelLocked();
    const SimpleUiTextViewData tolNotification = TreeOfLifeNotification(tickets, profile);
    // The service is not asked while the puzzle room is locked; the resulting 0 also hides that
    // room's badge through Count.
    const int64_t unseenPieces =
        tickets >= _gameSettings->UnlockPuzzleTickets ? _collectibles->UnseenPuzzlePieces() : 0;
    const int64_t unclaimedAchievements = _achievements->UnclaimedAchievements();
    const int64_t missions = _missions->GetNotificationNum();
    const auto stats = _library->Get<GameStats>();
    const int64_t spinTokens = _currency->GetCount(CurrencyType::SpinToken);

    using enum PlayroomRoom;
    rooms.push_back(TokenWheelRoom(tickets, spinTokens));
    // The checkbox needs at least one mission notification and at least 60 total spins. Missing
    // stats count as not enough spins.
    rooms.push_back(DailyMissionsRoom(missions >= 1 && stats && stats->TotalSpins > 59));
    // The gift and marketplace rooms carry their content in a part of their own, so their
    // clickable part is a disabled placeholder with the room's name.
    rooms.push_back({.ClickableData = NamedOnly(DailyGift), .GiftData = DailyGiftPart(tickets)});
    rooms.push_back(PuzzleRoom(tickets, unseenPieces));
    rooms.push_back(TreeOfLifeRoom(tickets, tolNotification));
    rooms.push_back(DailySpinRoom(canSpin, spinLocked));
    rooms.push_back({.ClickableData = NamedOnly(MarketPlace), .MarketplaceData = MarketplacePart(profile)});
    rooms.push_back(AchievementsRoom(unclaimedAchievements));
    rooms.push_back(TournamentHistoryRoom());
}

// The second field disables the hint once the threshold is met. With 20 required, 19 tickets show
// it and 20 tickets hide it.
SimpleInfoBubbleViewData PlayroomController::LockedUntil(std::string_view key, int64_t required, int64_t tickets) {
    return {WithStars(key, required), tickets >= required};
}

// Below the unlock threshold the badge is disabled with an empty text. Once the tree has been
// seen, 4 claimable resources give "4", and 0 gives an empty, disabled badge.
SimpleUiTextViewData PlayroomController::TreeOfLifeNotification(int64_t tickets, const ProfileData& profile) {
    const bool tolUnlocked = tickets >= _tolSettings->TreeOfLifeUnlockTickets;
    // The locked case is replaced by 0 here, so resources are not counted for a tree the player
    // cannot open.
    const int tolClaimable = tolUnlocked ? _tol->ClaimableResourcesCount() : 0;
    const bool tolSeen = _tol->WasSeen();
    // A new tree says so until it is first opened; then it counts its full fields.
    if (tolUnlocked && !tolSeen)
        return {"!", false};
    return {tolClaimable >= 1 ? std::to_string(tolClaimable) : "", !tolUnlocked || tolClaimable < 1};
}

// The badge carries the token count but is disabled below the ticket threshold or without tokens.
// With a threshold of 10, a player with 9 tickets and 3 tokens sees no badge; at 10 tickets it
// shows "3".
PlayroomItemViewData PlayroomController::TokenWheelRoom(int64_t tickets, int64_t spinTokens) const {
    const int unlockAt = _gameSettings->StarTokenUnlock;
    return Clickable({
        .NotificationData{std::to_string(spinTokens), tickets < unlockAt || spinTokens < 1},
        .Room = PlayroomRoom::TokenWheel,
        .Unlocked = tickets >= unlockAt,
        .InfoBubbleData{Localize("UnlockTokenSpinAtCard") + CompositeFormat(" {0}{1}", unlockAt, StarsTag), false},
        .BackgroundSpriteSheetAddress = Banner("FestivalBanner"),
        .Title = Localize("TokenSpin"),
    });
}

PlayroomItemViewData PlayroomController::DailyMissionsRoom(bool showCheckbox) {
    return Clickable({
        .CheckboxNotificationEnabled = showCheckbox,
        .Room = PlayroomRoom::DailyMissions,
        .Unlocked = true,
        .InfoBubbleData = NoBubble(),
        .BackgroundSpriteSheetAddress = Banner("DailyMissionBanner"),
        .Title = Localize("DailyMissions"),
    });
}

PlayroomItemViewData PlayroomController::PuzzleRoom(int64_t tickets, int64_t unseenPieces) const {
    const int unlockAt = _gameSettings->UnlockPuzzleTickets;
    return Clickable({
        .NotificationData = Count(unseenPieces),
        .Room = PlayroomRoom::Puzzle,
        .Unlocked = tickets >= unlockAt,
        .InfoBubbleData = LockedUntil("UnlockPuzzlePieces", unlockAt, tickets),
        .BackgroundSpriteSheetAddress = Banner("PuzzlesBanner"),
        .Title = Localize("PuzzlesCollection"),
    });
}

PlayroomItemViewData PlayroomController::TreeOfLifeRoom(int64_t tickets, SimpleUiTextViewData notification) const {
    const int unlockAt = _tolSettings->TreeOfLifeUnlockTickets;
    return Clickable({
        .NotificationData = std::move(notification),
        .Room = PlayroomRoom::TreeOfLife,
        .Unlocked = tickets >= unlockAt,
        .InfoBubbleData = LockedUntil("UnlockTreeOfLife", unlockAt, tickets),
        .BackgroundSpriteSheetAddress = Banner("TreeOfLifeBanner"),
        .Title = Localize("Minigame"),
    });
}

// The badge follows canSpin and the lock follows spinLocked, two separate answers from the daily
// spin helper. The threshold from the game settings appears in the hint text and does not decide
// the lock here.
PlayroomItemViewData PlayroomController::DailySpinRoom(bool canSpin, bool spinLocked) const {
    return Clickable({
        .NotificationData{"!", !canSpin},
        .Room = PlayroomRoom::DailySpin,
        .Unlocked = !spinLocked,
        .InfoBubbleData{WithStars("UnlockDailySpinAtCard", _gameSettings->DailySpinsUnlockAtTickets), !spinLocked},
        .BackgroundSpriteSheetAddress = Banner("DailySpinBanner"),
        .Title = Localize("DailyBonus"),
    });
}

PlayroomItemViewData PlayroomController::AchievementsRoom(int64_t unclaimed) {
    return Clickable({
        .NotificationData = Count(unclaimed),
        .Room = PlayroomRoom::Achievements,
        .Unlocked = true,
        .InfoBubbleData = NoBubble(),
        .BackgroundSpriteSheetAddress = Banner("AchievementBanner"),
        .Title = Localize("VillageAchievements"),
    });
}

PlayroomItemViewData PlayroomController::TournamentHistoryRoom() {
    return Clickable({
        .Room = PlayroomRoom::TournamentHistory,
        .Unlocked = true,
        .InfoBubbleData = NoBubble(),
        .BackgroundSpriteSheetAddress = Banner("HistoryBanner"),
        .Title = Localize("PlayroomTournaments"),
    });
}

// The badge is driven by _showTradeItemNotification: a restock or a rise in affordable items turns
// it on, and the signal that the restock was seen turns it off. The bucks counter is offered when
// the profile has currency data with bucks unlocked.
PlayroomMarketplaceViewData PlayroomController::MarketplacePart(const ProfileData& profile) const {
    return {
        .TimeLeft = RestockText(),
        .BucksAvailable = profile.Currencies && profile.Currencies->BucksUnlocked,
        .Bucks = _currency->GetCount(CurrencyType::Bucks),
        .NotificationData{"!", !_showTradeItemNotification},
        .BackgroundSpriteSheetAddress = Banner("MarketBanner"),
    };
}

// More than 24 hours left uses the longer pretty format. Exactly 24 hours or less uses the simple
// time format.
std::string PlayroomController::RestockText() const {
    const TimeSpan left = Countdown::Left(_tradeShop->RestockTime());
    return Localize("ShopRestocksIn", left > TimeSpan::FromHours(24) ? DateTimeExtensions::ToPrettyTimeString(left)
                                                                     : DateTimeExtensions::ToPrettySimpleTime(left));
}

// Because a missing room also yields 0, a caller cannot tell it from the first entry. That is
// harmless for focusing, where the start of the list is the fallback.
int PlayroomController::GetPlayroomIndexByType(PlayroomRoom room) const {
    const auto& rooms = _state.Playrooms;
    const auto found = std::ranges::find(rooms, room, [](const auto& entry) { return entry.ClickableData.Room; });
    return found == rooms.end() ? 0 : static_cast<int>(found - rooms.begin());
}

// Returns true when the list was locked. It needs both the "FreezePlayroom" input on a conditional
// tutorial and a tutorial name from the table below; otherwise FocusOn is left as the caller set
// it.
bool PlayroomController::CheckAndLockForTutorial() {
    // Cleared first, so a lock from an earlier tutorial does not outlive it when one of the early
    // returns is taken.
    _state.LockGroup = false;
    if (!_tutorial->HasCustomInput("FreezePlayroom", AltTutorialType::Conditional))
        return false;
    static const std::pair<std::string_view, PlayroomRoom> TutorialRooms[] = {
        {"PuzzleTutorial", PlayroomRoom::Puzzle},
        {"DailySpinTutorial", PlayroomRoom::DailySpin},
        {"GoToTolTutorial", PlayroomRoom::TreeOfLife},
        {"BoardGameBuildingEvent", PlayroomRoom::BuildingEvent},
    };
    const auto found = std::ranges::find(TutorialRooms, std::string_view(_tutorial->ConditionalTutorialInProgress),
                                         &std::pair<std::string_view, PlayroomRoom>::first);
    if (found == std::end(TutorialRooms))
        return false;
    _state.LockGroup = true;
    // If the tutorial's room is not in the list, such as the building event while it is inactive,
    // the focus falls back to entry 0 with the lock still on.
    _state.FocusOn = GetPlayroomIndexByType(found->second);
    return true;
}

// Runs every frame but does its work once per second, and not while another window has the focus.
void PlayroomController::OnUpdate() {
    if (!Window || !WindowAs<PlayroomWindow>().IsFocused)
        return;
    const int64_t second = Countdown::Second();
    // The exchange records the second before the profile is checked, so without a profile the next
    // attempt waits for the next second and not the next frame.
    if (std::exchange(_lastSecond, second) == second || !_profile->GetProfileData())
        return;
    RefreshEverySecond(Tickets());
}

void PlayroomController::RefreshEverySecond(int64_t tickets) {
    // The gift and event parts are shared objects that announce their own changes through Dirtied.
    // The marketplace part is held by value inside the room, so a change there has to be collected
    // and passed to the window after the loop.
    bool marketChanged = false;
    for (PlayroomItemViewData& room : _state.Playrooms) {
        if (PlayroomGiftViewData& gift = *room.GiftData; gift.GiftType == FreeGiftType::Daily) {
            const bool ready = CanCollectDailyGift();
            gift.NotificationData.Disabled = !(ready && tickets >= _gameSettings->UnlockDailyGift);
            gift.Available = ready;
            gift.TimeLeft = GetDailyTimeLeft();
            gift.Dirtied.Invoke();
        }
        if (room.EventData->EventType == PlayroomEvent::Building) {
            room.EventData->Timer->Text = BuildingEventTimeLeft();
            room.EventData->Timer->Dirtied.Invoke();
        }
        if (!room.MarketplaceData.Disabled)
            marketChanged |= std::exchange(room.MarketplaceData.TimeLeft, RestockText()) != RestockText();
    }
    // Only the texts change: the whole state would focus the list again, on the room that was last opened.
    if (marketChanged && Window)
        WindowAs<PlayroomWindow>().RefreshRooms(_state.Playrooms);
}

// Locks are checked again here against current values, because the Unlocked flag in the view data
// dates from the last build. A press on a locked room ends without opening anything.
void PlayroomController::OnPlayroomClickablePressed(const PlayroomClickableViewData& room) {
    const auto profile = _profile->GetProfileData();
    if (!profile)
        return;
    // Stored before the lock checks, so a press on a locked room also makes it the focus of the
    // next build.
    _lastOpenPlayroom = room.Room;
    switch (room.Room) {
        using enum PlayroomRoom;
    case BoardGame:
        if (_boardGame->IsEventLocked())
            return;
        // With all boards completed, a window about that replaces the board, and neither the scene
        // nor its controller is opened.
        if (_boardGame->CheckIfAllBoardsCompleted())
            return _orchestrator->Open<BoardGameAllBoardsCompleteController>();
        _orchestrator->Open<BoardSceneController>();
        _orchestrator->Open<BoardGameController>();
        return;
    case TokenWheel:
        if (Tickets() >= _gameSettings->StarTokenUnlock)
            _orchestrator->Open<TokenWheelController>();
        return;
    case DailyMissions: _orchestrator->Open<DailyMissionsController>(); return;
    case Puzzle:
        if (Tickets() < _gameSettings->UnlockPuzzleTickets)
            return;
        _orchestrator->Open<CollectibleMapController>();
        // The general tutorial step is completed only if the conditional one was not, so one press
        // does not advance both. The tree and the building event follow the same pattern.
        if (!_tutorial->TryCompleteConditionalTutorial("PuzzleTutorialPlayroom", true))
            _tutorial->TryCompleteTutorial("PuzzleTutorial", true);
        return;
    case TreeOfLife:
        if (Tickets() < _tolSettings->TreeOfLifeUnlockTickets)
            return;
        _orchestrator->Open<TreeOfLifeController>();
        if (!_tutorial->TryCompleteConditionalTutorial("TOLPlayroomPointer", true))
            _tutorial->TryCompleteTutorial("GoToTolTutorial", true);
        // From the next build on, the badge counts claimable resources and no longer shows "!".
        // That build comes when the tree's screen closes.
        _tol->MarkSeen();
        return;
    case DailySpin:
        if (_dailySpin->LevelLocked())
            return;
        _orchestrator->Open<DailySpinController>();
        _tutorial->TryCompleteConditionalTutorial("DailySpinPlayroomPointer", true);
        return;
    case Achievements: _orchestrator->Open(UiBlueprintType::Achievements); return;
    case TournamentHistory: _orchestrator->Open(UiBlueprintType::TournamentHistory); return;
    // The gift, marketplace and building event rooms land here; they are handled by their own
    // press events.
    default: return;
    }
}

// Unlike the clickable rooms, this press does not set _lastOpenPlayroom, so a later build does not
// return the focus to the event room because of it.
void PlayroomController::OnPlayroomEventPressed(const std::shared_ptr<PlayroomEventViewData>& room) {
    if (room->EventType != PlayroomEvent::Building)
        return;
    // A locked event answers with an alert naming the ticket requirement, where locked clickable
    // rooms stay silent.
    if (!_buildingEvent->IsBuildEventUnlocked()) {
        _alerts->ShowAlert(Localize("EventLockedTickets", _buildingEvent->GetBuildingEventTicketRequirement(),
                                    "<sprite name=\"Stars\">"),
                           AlertType::Error);
        return;
    }
    if (!_tutorial->TryCompleteConditionalTutorial("BuildingEventOpen", true))
        _tutorial->TryCompleteTutorial("BoardGameBuildingEvent", true);
    _orchestrator->Open<BuildingEventMapController>(true);
}

// Moves to the shop section at once and leaves the choice of shelf to the next frame.
void PlayroomController::OnMarketplacePressed() {
    const auto currencies = _library->Get<Currencies>();
    const bool bucksUnlocked = currencies && currencies->BucksUnlocked;
    _orchestrator->GoToSection(SectionIndex::Shop, SectionChangeType::Click, BlueprintType());
    _marketFocus = FocusShopNextFrame(bucksUnlocked);
}

// The bucks flag is passed by value and was read before the section change. The wait puts the
// focus request in the frame after GoToSection was called. Players without bucks are taken to the
// trade items.
Async<> PlayroomController::FocusShopNextFrame(bool bucksUnlocked) {
    co_await NextFrame();
    _shop->FocusOnShop(bucksUnlocked ? ShopGroupItem::BucksShop : ShopGroupItem::TradeItems, ShopFocusType::autoFocus);
}

// Raises the market badge when bucks make more items affordable than before. Going from 2 to 3
// items sets it, and dropping from 3 to 1 leaves it alone.
void PlayroomController::OnCurrencyChanged(const CurrencyChanged& change) {
    if (change.Operation.Currency.Type != CurrencyType::Bucks)
        return;
    const int count = PurchasableForBucks();
    // The baseline is replaced on a drop as well, so after falling from 3 to 1, reaching 2 again
    // counts as a rise.
    if (count > std::exchange(_tradeShopPurchasableCount, count))
        _showTradeItemNotification = true;
}

int PlayroomController::PurchasableForBucks() const {
    return _tradeShop->GetPurchasableItemCount(TradeShopType::Bucks);
}

// Acts when a scroll either arrives at the playroom or leaves it. Shop to playroom and playroom to
// shop both rebuild the list; a scroll between two other sections does nothing.
void PlayroomController::SectionChanged() {
    const UiBlueprintType current = _currentScreen->Type;
    if (_lastScreenType != UiBlueprintType::Playroom && current != UiBlueprintType::Playroom)
        return;
    OnOpen();
    // Not updated on the early return above, which does no harm: the stored type is then already
    // something other than the playroom, and that is all the check asks.
    _lastScreenType = current;
}

// Closing one of the listed screens may have changed badges, locks or counts, so the list is
// rebuilt. Opening a screen, or closing one that is not listed, such as the tournament history,
// changes nothing here.
void PlayroomController::OnScreenChanged(const ScreenChangedSignal& screen) {
    if (!screen.OnClose)
        return;
    switch (screen.Type) {
        using enum UiBlueprintType;
    case DailySpin:
    case Achievements:
    case CollectibleMap:
    case PuzzleClaim:
    case TreeOfLife:
    case BuildEvent:
    case DailyMissions:
    case BuildingEventMap:
    case TokenWheel:
    case BoardGame: break;
    default: return;
    }
    // The window is not told yet. CheckTutorialLater pushes the state once the tutorial lock has
    // been settled, so the list is set once and not twice.
    SetStates(false);
    _tutorialCheck = CheckTutorialLater();
}

// Waits two frames after a screen closes before handling tutorials. The lock is worked out again
// because the tutorial call may have changed which tutorial is in progress, and the state goes to
// the window last so that it carries the final focus and lock.
Async<> PlayroomController::CheckTutorialLater() {
    co_await NextFrame();
    co_await NextFrame();
    _tutorial->TryHandleOpenPlayroomTutorials();
    if (CheckAndLockForTutorial())
        _signal->Fire(AltPlayroomLockedSignal{});
    SetState(_state);
}
