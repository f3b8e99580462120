/*
 * Declares the pieces that the team bingo's windows are built from, as pairs of a data struct and
 * the view that draws it. A view binds its children by their names in the layout. Data derived
 * from ObjectViewData is reached through a pointer, so the owner can change it in place and a view
 * can lower a flag in it; the two structs for lists of members are plain values compared with ==.
 * The names of the events are constants on the views, for receivers to use.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "shell/players/UserFrameView.h"
#include "social/teams/bingo/BingoRecords.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Animator;
class BingoEventService;
class ButtonDelegate;
class TeamsService;
class Image;
class Label;

// The views of the team bingo. Each shows its data and turns its presses into the window's events.

NAMED_ENUM(BingoCardAnimType, None = 0, Normal = 1, Gifted = 2);
// The kind of a flight. It is sent with the done event, so the receiver can tell which animation
// has ended.
NAMED_ENUM(BingoAnimationType, None = 0, ItemCalledSuccess = 1, ItemCalledMiss = 2, BoardComplete = 3,
           CollectibleGotten = 4);

/// The two-state bet button: "BET CLICKED" with its data.
struct StateButtonViewData : ObjectViewData {
    bool On = false;
    // The view doesn't read it; it travels with the press and tells the receiver which button it
    // was.
    int Index = 0;
};

class StateButtonView final : public ObjectUIView<StateButtonViewData> {
public:
    static constexpr const char* BetClicked = "BET CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button2{"Button"};
    Child<SceneObject> _visaulsOn{"On"};
    Child<SceneObject> _visaulsOff{"Off"};
};

/// One cell of the card.
struct BingoCardViewData : ObjectViewData {
    // Wins over Hit and Gifted: a free cell shows no number, no mark and no gifter.
    bool Free = false;
    bool Hit = false;
    bool Gifted = false;
    // Both addresses hold the same number and differ in Filled. The cell's label takes its text
    // from the empty one.
    BingoCellAddress AddressFilled;
    BingoCellAddress AddressEmpty;
    std::string GifterFbId;
    std::string GifterUserId;
    BingoCardAnimType AnimationType = BingoCardAnimType::None;
};

/// A flying number's cell has only the parts of a hit.
class BingoCardView final : public ObjectUIView<BingoCardViewData> {
    void Render() override;

    OptionalChild<SceneObject> _notHit{"NotHit"};
    Child<SceneObject> _hit{"Hit"};
    // Lies inside NotHit and so vanishes with it; _hitEmptyArt draws the same outline for a cell
    // that is hit.
    OptionalChild<Image> _emptyArt{"NotHit/Art"};
    Child<Image> _hitEmptyArt{"Hit/Line"};
    Child<Image> _filledArt{"Hit/Art"};
    Child<Label> _number{"Number"};
    OptionalChild<UserFrameView> _gifter{"Gifter"};
    OptionalChild<SceneObject> _free{"Free"};
    OptionalChild<SceneObject> _animation{"Animation"};
};

class BingoCardGroup final : public UIGroupView<std::shared_ptr<BingoCardViewData>> {};

/// The 25 cells. The numbers to animate play once.
struct BingoGameBoardViewData : ObjectViewData {
    // The card column by column, with 0 for the free cell. An empty list makes the render leave
    // the board as it is.
    std::vector<int> Numbers;
    // Matches Numbers by index; an empty string means that nobody gave the number.
    std::vector<std::string> NumberGifters;
    // Holds the numbers themselves, not their places on the card, so the order doesn't matter. The
    // same goes for NumbersToAnimate.
    std::vector<int> NumbersHit;
    // The view empties this list when it draws the card, so the owner fills it anew for each call.
    std::vector<int> NumbersToAnimate;
};

class BingoGameBoardView final : public ObjectUIView<BingoGameBoardViewData> {
    void Render() override;

    Child<BingoCardGroup> _cells{"Cells"};
    // Kept between renders, so that the cells are refilled and not made again.
    std::vector<std::shared_ptr<BingoCardViewData>> _cellData;
    Inject<BingoEventService> _bingo;
    Inject<TeamsService> _teams;
};

/// A called number flying over the card. When its flight ends it sends "BINGO_ANIMATION_DONE" with its kind.
struct BingoEventAnimationViewData : ObjectViewData {
    // Made together with the data, so the owner can fill in the number without creating a cell
    // first.
    std::shared_ptr<BingoCardViewData> ItemCard = std::make_shared<BingoCardViewData>();
    // Divides the flight time: 3 gives 0.6 / 3 = 0.2 seconds. Values below 1 act as 1.
    float AnimationSpeed = 1;
};

class BingoEventAnimationView final : public ObjectUIView<BingoEventAnimationViewData> {
public:
    static constexpr const char* AnimationDone = "BINGO_ANIMATION_DONE";
    // The done event follows this time and not the animator, so a longer or shorter clip needs a
    // change here too.
    static constexpr double FlightSeconds = 0.6;

private:
    void Configure(const Markup& markup) override;
    void Render() override;
    void OnDisable() override;
    Async<> Fly();

    Child<BingoCardView> _card{"Card"};
    BingoAnimationType _type = BingoAnimationType::None;
    Async<> _flight;
};

class BingoEventAnimationGroup final : public UIGroupView<std::shared_ptr<BingoEventAnimationViewData>> {};

struct BingoEventBoardVisualViewData : ObjectViewData {
    SpriteSheetAddress BoardAddress;
};

class BingoEventBoardVisualView final : public ObjectUIView<BingoEventBoardVisualViewData> {
    void Render() override;

    Child<Image> _board{"Board"};
};

/// A collection item: "COLLECTIBLE_PRESSED".
struct BingoCollectibleViewData : ObjectViewData {
    int ID = 0;
    // Ready text that the view shows as it is.
    std::string Count;
    // Off greys the picture and swaps the on part for the off part. The press is still sent, so
    // the receiver has to look at this flag if it matters.
    bool Enabled = false;
    // Raised by the owner and lowered by the view as it draws, so each new play needs it raised
    // again.
    bool Animate = false;
};

class BingoCollectibleView final : public ObjectUIView<BingoCollectibleViewData> {
public:
    static constexpr const char* Pressed = "COLLECTIBLE_PRESSED";
    /// The item's picture, by its id.
    static SpritePtr Picture(const BingoEventSettings& settings, int id);

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button{"Row"};
    Child<Image> _image{"Image"};
    Child<Label> _count{"Count"};
    Child<SceneObject> _on{"On"};
    Child<SceneObject> _off{"Off"};
    Child<SceneObject> _animation{"Animation"};
    Inject<BingoEventSettings> _settings;
};

class BingoCollectibleGroup final : public UIGroupView<std::shared_ptr<BingoCollectibleViewData>> {};

struct BingoCollectibleRenderViewData : ObjectViewData {
    std::vector<std::shared_ptr<BingoCollectibleViewData>> Collectibles;
};

class BingoCollectibleRender final : public ObjectUIView<BingoCollectibleRenderViewData> {
    void Render() override;

    Child<BingoCollectibleGroup> _group{"Collectibles"};
};

// Picks which of the two action buttons the trade view shows.
NAMED_ENUM(TradeType, Ask = 0, Gift = 1);

/// Asks the team for an item, or gives one away.
struct BingoCollectibleTradeViewData : ObjectViewData {
    int ID = 0;
    std::string Count;
    // The name as it should appear; the view looks up the picture by ID but not the name.
    std::string CollectibleName;
    TradeType Type = TradeType::Ask;
};

class BingoCollectibleTradeView final : public ObjectUIView<BingoCollectibleTradeViewData> {
public:
    static constexpr const char* Ask = "COLLECTIBLE_ASK";
    static constexpr const char* Gift = "COLLECTIBLE_GIFT";
    static constexpr const char* Close = "COLLECTIBLE_CLOSE";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _ask{"Ask"};
    Child<ButtonDelegate> _gift{"Gift"};
    Child<ButtonDelegate> _close{"Close"};
    Child<Image> _image{"Image"};
    Child<Label> _count{"Count"};
    Child<Label> _name{"Name"};
    Inject<BingoEventSettings> _settings;
};

/// The completed card and the item it gives: "COMPLETED_CLAIM_PRESSED".
struct BingoEventCompletedMicropopupViewData : ObjectViewData {
    // Needs no group beside it. With an unknown id the popup keeps the picture it had.
    int ItemId = 0;
};

class BingoEventCompletedMicropopupView final : public ObjectUIView<BingoEventCompletedMicropopupViewData> {
public:
    static constexpr const char* Claim = "COMPLETED_CLAIM_PRESSED";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _collect{"Collect"};
    Child<Image> _image{"Image"};
    Inject<BingoEventSettings> _settings;
};

/// The reward of a full set: "CLAIM_TOOOLBOX_PRESSED".
struct BingoEventToolboxMicropopupViewData : ObjectViewData {
    // Switches between the layout with the building event and the one without it.
    bool BuildingEventActive = false;
    std::string Subtitle;
    std::string CoinsReward;
};

class BingoEventToolboxMicropopupView final : public ObjectUIView<BingoEventToolboxMicropopupViewData> {
public:
    // An event is known by its exact text, so receivers should use this constant and not type the
    // name again.
    static constexpr const char* Claim = "CLAIM_TOOOLBOX_PRESSED";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _collect{"Collect"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _coins{"Coins"};
    Child<SceneObject> _withBuildingEvent{"WithBuildingEvent"};
    Child<SceneObject> _withoutBuildingEvent{"WithoutBuildingEvent"};
};

/// The collection, the timer and the player's place in the team.
struct BingoEventMetagameViewData : ObjectViewData {
    SimpleUiButtonViewData InfoButtonData{"B INFO CLICKED"};
    bool BuildingEventActive = false;
    std::shared_ptr<BingoCollectibleRenderViewData> CollectibleRender =
        std::make_shared<BingoCollectibleRenderViewData>();
    // Raised by the owner and lowered by the render that starts the set. The glow then shows for
    // SetSeconds, and AfterPlayAnimCallback follows.
    bool PlayAnim = false;
    // Stops a running set without calling its callback and hides the glow. It is handled before
    // PlayAnim, so both can be raised together to start afresh.
    bool ResetAnim = false;
    // Copied as the set starts, so a change made during the run counts for the next one. It may be
    // empty.
    std::function<void()> AfterPlayAnimCallback;
    std::shared_ptr<SimpleUiTimerViewData> TimerData = std::make_shared<SimpleUiTimerViewData>();
    // The player's place is drawn by the same widget as the timer, hence the timer's data type.
    std::shared_ptr<SimpleUiTimerViewData> PositionData = std::make_shared<SimpleUiTimerViewData>();
    SimpleUiButtonViewData RankButtonData{"GO_TO_TEAM_LEADERBOARD"};
    std::string RewardText;
    std::string CoinRewardText;
};

class BingoEventMetagameView final : public ObjectUIView<BingoEventMetagameViewData> {
public:
    /// How long the set takes to turn into its reward.
    static constexpr double SetSeconds = 0.8;

private:
    void Render() override;
    void OnDisable() override;
    Async<> PlaySet(std::function<void()> callback);

    Child<SimpleUiButton> _info{"Info"};
    Child<SimpleUiButton> _rank{"Rank"};
    Child<SimpleUiTimer> _timer{"Timer"};
    Child<SimpleUiTimer> _position{"Position"};
    Child<BingoCollectibleRender> _collectibles{"Collection"};
    Child<Label> _reward{"Reward"};
    Child<Label> _coins{"Coins"};
    Child<SceneObject> _setGlow{"SetGlow"};
    // The running set, held so that a reset or OnDisable can cancel it.
    Async<> _set;
};

/// Who has called the most.
struct BingoEventLeaderViewData : ObjectViewData {
    std::shared_ptr<UserFrameViewData> LeaderFrame = std::make_shared<UserFrameViewData>();
    std::string LeaderName;
    std::string LeaderProgress;
    // Shown while somebody else leads; with Me raised the view leaves the line blank.
    std::string MyProgress;
    bool Me = false;
    // Starts raised, so new data shows the loading part until the owner has a leader to show and
    // lowers it.
    bool Loading = true;
};

class BingoEventLeaderView final : public ObjectUIView<BingoEventLeaderViewData> {
public:
    static constexpr const char* Info = "LEADER_INFO_PRESSED";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _info{"Leader"};
    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _progress{"Progress"};
    Child<Label> _mine{"Mine"};
    Child<SceneObject> _loading{"Loading"};
    // Bound to the same name as the info button, so hiding the visuals during loading takes the
    // button away too.
    Child<SceneObject> _visuals{"Leader"};
};

/// A member's face in the strip, which flies up when the player misses.
struct BingoEventMembersGroupItemViewData {
    bool Disabled = false;
    // The view doesn't lower it: a render that finds it raised sets off the burst again.
    bool Play = false;
    std::string FbId;
    std::string UserId;
    // The defaulted == compares this pointer and not the user behind it, so a new object for the
    // same user counts as a change.
    std::shared_ptr<UserData> User;

    bool operator==(const BingoEventMembersGroupItemViewData&) const = default;
};

class BingoEventMembersGroupItemView final : public UIView<BingoEventMembersGroupItemViewData> {
    void Render() override;

    Child<UserFrameView> _frame;
    Child<SceneObject> _burst{"Burst"};
    // The user whose face is on show, empty until a face with its user data has been drawn. It
    // spares the frame a rebuild when just Play changes.
    std::string _lastUserId;
};

class BingoEventMembersGroupView final : public UIGroupView<BingoEventMembersGroupItemViewData> {};

struct BingoEventMembersViewData : ObjectViewData {
    std::vector<BingoEventMembersGroupItemViewData> MembersData;
    // Stays up after the play, unlike the flag of the metagame view, so the owner lowers it before
    // a render that should stay still.
    bool PlayAnim = false;
    // Marks the start of the play, not its end, and isn't called when the animations are ignored.
    // It may be empty.
    std::function<void()> AfterPlayAnimCallback;
    Event<> UpdateState;
};

class BingoEventMembersView final : public ObjectUIView<BingoEventMembersViewData> {
    void Render() override;
    void UpdateState() override;

    Child<BingoEventMembersGroupView> _faces{"Faces"};
    Inject<BingoEventService> _bingo;
};

/// A member, online or not, and the sets they turned in.
struct BingoSmallMemberEntryViewData {
    // Compared by pointer as well, so two entries made separately are unequal even with the same
    // contents; reuse the frame data to keep an entry equal.
    std::shared_ptr<UserFrameViewData> UserData = std::make_shared<UserFrameViewData>();
    bool IsOnline = false;
    // Above zero shows the badge with the count.
    int64_t NumCollections = 0;
    bool Disabled = false;

    bool operator==(const BingoSmallMemberEntryViewData&) const = default;
};

class BingoSmallMemberEntry final : public UIView<BingoSmallMemberEntryViewData> {
public:
    static constexpr const char* Clicked = "MEMBER_INFO_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<ButtonDelegate> _button{"Entry"};
    Child<UserFrameView> _frame;
    Child<SceneObject> _online{"Online"};
    Child<SceneObject> _badge{"Sets"};
    Child<Label> _sets{"Sets/Count"};
};

class BingoSmallMemberGroupView final : public UIGroupView<BingoSmallMemberEntryViewData> {};

struct BingoSmallMembersViewData : ObjectViewData {
    std::vector<BingoSmallMemberEntryViewData> Entries;
};

class BingoSmallMembersView final : public ObjectUIView<BingoSmallMembersViewData> {
    void Render() override;

    Child<BingoSmallMemberGroupView> _entries{"Entries"};
};

class BingoEventOfflineGroupView final : public UIGroupView<std::shared_ptr<UserFrameViewData>> {};

/// Numbers that the team earned for the player, with who gave them; its button collects them.
struct BingoEventEarnedOfflineViewData : ObjectViewData {
    // Unlike the info and rank buttons' data it is made without a name, so the owner fills it in.
    // It serves both the background and the collect button.
    SimpleUiButtonViewData ButtonData;
    std::string PiecesEarnedTitle;
    std::string PiecesEarnedSubtitle;
    // One frame for each giver to show; the view passes the list on in the order it has.
    std::vector<std::shared_ptr<UserFrameViewData>> Entries;
    bool NoSorting = false;
};

class BingoEventEarnedOfflineView final : public ObjectUIView<BingoEventEarnedOfflineViewData> {
    void Render() override;

    Child<SimpleUiButton> _background{"Background"};
    Child<SimpleUiButton> _collect{"Collect"};
    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<BingoEventOfflineGroupView> _givers{"Givers"};
};
