/*
 * Declares the state records and views of the debug panel and of the button that toggles it. The
 * panel's state nests one record per page, and each record gives its entries the event they raise.
 * A press or a typed value travels out as that event, the controller acts on it and changes the
 * state, and the new state comes back down through the window to its pages. The event strings are
 * thus the contract between these records and the controller's subscriptions, and must be changed
 * on both sides together.
 */
#pragma once

#include "assets/core/RequestContracts.h"
#include "data/records/TaskAddress.h"
#include "game/altbuilding/config/AltTaskConfig.h"
#include "tools/debug/DebugEntryViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

#include <optional>
#include <vector>

// Only the names of these types are needed here, as template arguments. A source file that uses
// their members has to include their headers.
class DebugController;
class Image;
class ShowHideDebugController;

// The debug panel's four pages. A page hands each of its records to the entry that shows it and draws nothing
// itself; a disabled page is hidden.

struct DebugCurrencyViewData {
    // Pages start enabled, here and in the other three records, so a default window state hides
    // none of them. Showing a single page means setting this flag on the rest.
    bool Disabled = false;
    // These sixteen records stand in the same order as the sixteen single-value entries of the
    // view below, which makes a missing pair easy to spot. No event is named here, unlike on the
    // other pages.
    DebugInputViewData CoinData, TicketsData, GemData, EnergyData, GoldenPieceData, TeamTokenData, TornadoData,
        CarSpeedupData, MrMaxTokenData, BuildTokensData, GoldBarData, WheelTokenData, PlayerXpData, SuperUndoData,
        UndoData, ShuffleData;
    DebugMultipleInputViewData GoodsData, SupplyData;
    DebugInputButtonViewData VipDepositData;

    // The comparison covers every member, nested records included, so a newly added field takes
    // part without further work.
    bool operator==(const DebugCurrencyViewData&) const = default;
};

class DebugCurrencyView final : public UIView<DebugCurrencyViewData> {
    void Render() override;

    // Each entry is bound by its quoted name and not by the member's name. Renaming the member is
    // harmless, while changing the string needs the same change in the page's template.
    Child<DebugInputView> _coins{"Coins"}, _tickets{"Tickets"}, _gems{"Gems"}, _energy{"Energy"},
        _goldenPieces{"GoldenPieces"}, _teamTokens{"TeamTokens"}, _tornados{"Tornados"}, _carSpeedups{"CarSpeedups"},
        _mrMaxTokens{"MrMaxTokens"}, _buildTokens{"BuildTokens"}, _goldBars{"GoldBars"}, _wheelTickets{"WheelTickets"},
        _playerXp{"PlayerXp"}, _superUndo{"SuperUndo"}, _undo{"Undo"}, _shuffle{"Shuffle"};
    Child<DebugMultipleInputView> _goods{"Goods"}, _supplies{"Supplies"};
    Child<DebugInputButtonView> _vipDeposit{"VipDeposit"};
};

// The event sits in EventId for plain buttons and in EventName for entries that carry a value or a
// switch. The defaults already make each entry usable, so code that replaces a whole record has to
// supply the event again.
struct DebugActivateViewData {
    bool Disabled = false;
    SimpleUiButtonViewData ClearData{.EventId = "CLEAR_DATA"};
    DebugToggleViewData DebugGridData{.EventName = "DEBUG_GRID"};
    DebugEventViewData EventData{.EventName = "EVENT_START"};
    DebugInputButtonViewData VillageData{.EventName = "SET_VILLAGE"};
    DebugInputButtonViewData UnitData{.EventName = "SET_UNITS"};
    DebugMultipleInputViewData SetRollData{.EventName = "SET_TOTAL_ROLLS"};
    DebugInputButtonViewData SetBoardGameLocationData{.EventName = "SET_BG_LOCATION"};
    DebugToggleNInputViewData NextSpinData{.EventName = "SET_NEXT_SPIN"};
    DebugInputButtonViewData TotalSpinsData{.EventName = "SET_TOTAL_SPINS"};
    DebugToggleNInputViewData ShieldData{.EventName = "SET_SHIELD"};
    DebugToggleNInputViewData DailySpinData{.EventName = "SET_DAILY"};
    SimpleUiButtonViewData UnlockPuzzleData{.EventId = "SET_PUZZLES"};
    SimpleUiButtonViewData UnlockPuzzleNPiecesData{.EventId = "SET_PUZZLES_N_PIECES"};
    DebugInputButtonViewData UnlockBadgeData{.EventName = "UNLOCK_BADGE"};
    DebugMultipleInputViewData SetMatchLevel{.EventName = "SET_MATCH_LEVEL"};
    /// The board game's next roll, 2 to 12.
    DebugInputButtonViewData NextRollData{.EventName = "SET_NEXT_ROLL"};
    /// The player's A/B groups on the server, such as "default", named and parted by blanks.
    DebugInputButtonViewData GroupsData{.EventName = "SET_AB_GROUPS"};

    bool operator==(const DebugActivateViewData&) const = default;
};

class DebugActivateView final : public UIView<DebugActivateViewData> {
    void Render() override;

    Child<SimpleUiButton> _clearData{"ClearData"};
    Child<DebugToggleView> _debugGrid{"DebugGrid"};
    Child<DebugEventView> _event{"EventStart"};
    // Several quoted names differ from their members: the village level is bound to "Level", and
    // the board game's location to "BoardSquare".
    Child<DebugInputButtonView> _villageLevel{"Level"}, _unitLevel{"Units"}, _setBoardGameLocation{"BoardSquare"},
        _totalSpins{"TotalSpins"}, _unlockBadge{"Badge"}, _nextRoll{"NextRoll"}, _groups{"Groups"};
    Child<DebugMultipleInputView> _setRollData{"Rolls"}, _setMatchLevel{"MatchLevel"};
    Child<DebugToggleNInputView> _nextSpin{"NextSpin"}, _shield{"Shield"}, _dailySpin{"DailySpin"};
    Child<SimpleUiButton> _unlockPuzzle{"Puzzles"}, _unlockPuzzleNPieces{"PuzzlePieces"};
};

/// A download of the asset loaders, as the tools page lists it.
struct AssetBundleLoadingElementViewData {
    std::string Uri;
    // Already formatted to two decimals by DownloadList(), so it is text to show and not a number
    // to calculate with.
    std::string Progress;
    std::string Status;
    // The stage behind the Status text, kept so that rows can be sorted by progress through the
    // stages. Sorting the text would order them alphabetically. The row's view does not draw it.
    LoadingStatus StatusRaw = LoadingStatus::None;

    bool operator==(const AssetBundleLoadingElementViewData&) const = default;
};

class AssetBundleLoadingElementView final : public UIView<AssetBundleLoadingElementViewData> {
    void Render() override;

    Child<Label> _uri{"Uri"}, _progress{"Progress"}, _status{"Status"};
};

// Adds nothing to the pooled group. It gives this instance of the template a plain name, under
// which it can be registered as a component.
class AssetBundleLoadingElementViewGroup final : public UIGroupViewPooled<AssetBundleLoadingElementViewData> {};

struct DebugMiscViewData {
    bool Disabled = false;
    // Flipped by TOGGLE_RESOURCES. It governs both whether the list is active and whether it is
    // given new rows.
    bool ShowResources = false;
    SimpleUiButtonViewData InviteToTeamData{.EventId = "INVITE_TO_TEAM"};
    DebugInputViewData InviteToTeamInputData{.EventName = "INVITE_TO_TEAM_INPUT"};
    SimpleUiButtonViewData ToggleResourceData{.EventId = "TOGGLE_RESOURCES"};
    SimpleUiButtonViewData AddSocialEventFriendData{.EventId = "ADD_SOCIAL_EVENT_FRIEND"};
    SimpleUiButtonViewData ToggleBadgesData{.EventId = "TOGGLE_BADGES"};
    SimpleUiButtonViewData ResetVipLevelData{.EventId = "RESET_VIP_LEVEL"};
    SimpleUiButtonViewData AddExperienceData{.EventId = "ADD_VIP_EXP"};
    SimpleUiButtonViewData UnconsumeGiftsData{.EventId = "UNCONSUME_GIFTS"};
    SimpleUiButtonViewData RefreshOppData{.EventId = "REFRESH_OPP"};
    SimpleUiButtonViewData ShowOutOfSpinsData{.EventId = "SHOW_OUT_OF_SPINS"};
    SimpleUiButtonViewData InviteData{.EventId = "INVITE_FRIENDS"};
    SimpleUiButtonViewData ShowMediationData{.EventId = "SHOW_MEDIATION"};
    // This id and "CRASH GAME" contain a space where the others have underscores. The
    // subscriptions spell them the same way, so the space is part of the id.
    SimpleUiButtonViewData BrakeRequestsData{.EventId = "BRAKE REQUESTS"};
    SimpleUiButtonViewData GiveToolboxData{.EventId = "GIVE_TOOLBOX"};
    SimpleUiButtonViewData GiveSuppliesData{.EventId = "GIVE_SUPPLIES"};
    SimpleUiButtonViewData UnlockLocation{.EventId = "UNLOCK_LOCATION_BUILDING_EVENT"};
    SimpleUiButtonViewData ResetSuppliesData{.EventId = "RESET_SUPPLIES"};
    SimpleUiButtonViewData ClearAltPlayerData{.EventId = "CLEAR_ALT_PLAYERDATA"};
    SimpleUiButtonViewData ResetBoardGame{.EventId = "CLEAR_BOARDGAME_CACHE"};
    // The typed text picks the kind of crash by name, Abort or Terminate. Any other text leaves
    // the game running.
    DebugInputButtonViewData CrashGameData{.EventName = "CRASH GAME"};
    /// Filled when the list is switched on, and not refreshed while it stays on.
    std::vector<AssetBundleLoadingElementViewData> AssetBundleLoadingElements;
    // This caption lasts until the first press, after which the handler rewrites it from the bot's
    // real state.
    ButtonWithTextViewData ToggleBot{.EventId = "TOGGLE_BOT", .ButtonText = "Bot On"};
    ButtonWithTextViewData SpeedUp{.EventId = "SPEED_UP", .ButtonText = "Speed up"};
    ButtonWithTextViewData SpeedDown{.EventId = "SPEED_DOWN", .ButtonText = "Speed down"};
    ButtonWithTextViewData AutoSizeOff{.EventId = "AUTO_SIZE_OFF", .ButtonText = "Auto size Off"};
    /// The old looping sound of the slot machine's reels.
    DebugToggleViewData OldReelSoundData{.EventName = "OLD_REEL_SOUND"};
    // A placeholder until FillInformation() replaces it. The texture memory line starts empty and
    // is filled by the same call.
    std::string AudienceTypesText = "***";
    std::string TextureMemory;

    bool operator==(const DebugMiscViewData&) const = default;
};

// Draws nothing of its own: Render() passes each record to the matching entry, and the download
// list is the only one whose object is also switched on and off there.
class DebugMiscView final : public UIView<DebugMiscViewData> {
    void Render() override;

    Child<SimpleUiButton> _inviteToTeam{"InviteToTeam"}, _toggleResources{"ToggleResources"},
        _addSocialEventFriend{"AddSocialEventFriend"}, _toggleBadges{"ToggleBadges"}, _uncomsumeGifts{"UnconsumeGifts"},
        _refreshOpp{"RefreshOpp"}, _showOutOfSpins{"ShowOutOfSpins"}, _invite{"Invite"},
        _showMediationDebugger{"ShowMediation"}, _brakeRequests{"BrakeRequests"}, _resetVipLevel{"ResetVipLevel"},
        _addExperience{"AddVipExperience"}, _giveToolbox{"GiveToolbox"}, _giveSupplies{"GiveSupplies"},
        _unlockLocation{"UnlockLocation"}, _resetSupplies{"ResetSupplies"}, _clearAltPlayerDataa{"ClearAltPlayerData"},
        _resetBoardGame{"ResetBoardGame"};
    Child<DebugInputView> _inviteToTeamInput{"InviteUserId"};
    Child<DebugInputButtonView> _crashGame{"CrashGame"};
    // The one entry that holds a list of rows. It receives its state only while ShowResources is
    // on.
    Child<AssetBundleLoadingElementViewGroup> _assetBundleLoading{"Downloads"};
    Child<ButtonWithText> _toggleBot{"ToggleBot"}, _speedUp{"SpeedUp"}, _speedDown{"SpeedDown"},
        _autoSizeOff{"AutoSizeOff"};
    Child<DebugToggleView> _oldReelSound{"OldReelSound"};
    Child<Label> _audienceTypesText{"AudienceTypes"}, _textureMemory{"TextureMemory"};
};

/// Replays a task's story: its chapter, location, task key and trigger, as typed.
struct DebugStoryViewData {
    // The event to raise when the button is tapped. The page's record sets it to
    // "PLAY_TASK_STORY"; the four strings after it have no default text.
    std::string ListenerString;
    std::string Chapter;
    std::string Location;
    std::string Task;
    std::string Type;
    bool Disabled = false;

    bool operator==(const DebugStoryViewData&) const = default;
};

class DebugStoryView final : public UIView<DebugStoryViewData> {
    void OnCreated() override;
    // Empty, so a new state never overwrites what has been typed into the four fields.
    void Render() override {}

    Child<ButtonDelegate> _button{"Button"};
    Child<TextInput> _chapter{"Chapter"}, _location{"Location"}, _task{"Task"}, _type{"Type"};
};

/// Replays a custom dialog, or a scene, by its key.
struct DebugCustomStoryViewData {
    std::string ListenerString;
    std::string Key;
    // Tells which of the two the key names: false, the default, stands for a custom dialog and
    // true for a scene.
    bool SceneStory = false;
    bool Disabled = false;

    bool operator==(const DebugCustomStoryViewData&) const = default;
};

class DebugCustomStoryView final : public UIView<DebugCustomStoryViewData> {
    void OnCreated() override;
    // Left empty for the same reason as in the task story entry: the typed key and the toggle stay
    // as the user left them.
    void Render() override {}

    Child<ButtonDelegate> _button{"Button"};
    Child<TextInput> _storyKey{"Key"};
    Child<Toggle> _sceneStory{"Scene"};
};

/// One decoration a task can be set to. Index 0 takes the task back.
struct DebugTaskItemViewOption {
    ::TaskAddress TaskAddress;
    int Option = 0;
    std::string Label;
    TaskType Type = TaskType::None;
    int Index = 0;
};

/// A row of the task editor: a task, or the heading of its chapter.
struct DebugTaskItemViewData : ObjectViewData {
    std::string Title;
    ::TaskAddress TaskAddress;
    std::vector<DebugTaskItemViewOption> Options;
    bool IsDone = false;
    int SelectedOption = 0;
    bool Damaged = false;
    // Defaults to a task row, so whoever builds a chapter heading has to clear it. The chapter
    // flags below describe a heading, and the options above describe a task.
    bool IsTask = true;
    bool IsChapterLocked = false;
    bool IsChapterAllDone = false;
    bool IsChapterAllNone = false;
    int SortingIndex = 0;
};

// One view serves both kinds of row and so holds two containers, one for a task and one for a
// chapter heading. Presses leave the row as one of the event names below together with a payload.
class DebugTaskItemView final : public ObjectUIView<DebugTaskItemViewData> {
public:
    // Public so that sender and receiver share one spelling. They are plain C strings, so compare
    // their text: == between two such pointers compares addresses.
    static constexpr const char* EventDebugItemOptionPressed = "EventDebugItemOptionPressed";
    static constexpr const char* EventDebugItemProgressPressed = "EventDebugItemProgressPressed";
    static constexpr const char* EventDebugItemDamagedPressed = "EventDebugItemDamagedPressed";
    static constexpr const char* EventDebugItemLockedPressed = "EventDebugItemLockedPressed";
    static constexpr const char* EventDebugItemAllDonePressed = "EventDebugItemAllDonePressed";
    static constexpr const char* EventDebugItemAllNonePressed = "EventDebugItemAllNonePressed";

    // The channels run from 0 to 1 and the last one is the opacity, so 0.2 in all three is an
    // opaque dark grey. Selected is a teal, damaged an amber, and the two backgrounds are greys of
    // different brightness.
    static constexpr Color ColorSelected{0, 0.4859971f, 0.490566f, 1};
    static constexpr Color ColorUnselected{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color ColorDamaged{0.8396226f, 0.7153908f, 0.1386169f, 1};
    static constexpr Color ColorBgA{0.5450981f, 0.5411765f, 0.5411765f, 1};
    static constexpr Color ColorBgB{0.754717f, 0.754717f, 0.754717f, 1};
    // Must equal the number of option children declared below, _option0 to _option4. Adding a
    // button means changing both, along with OptionButton().
    static constexpr int ButtonCount = 5;

    /// The colour of each option button, and whether the damage button is lit, as a task row shows them.
    static std::vector<Color> OptionColours(const DebugTaskItemViewData& row, int buttons);

private:
    void OnCreated() override;
    void Render() override;
    // The payload is type-erased, so the receiver has to ask for exactly the type that was put in:
    // a std::any holding an int cannot be read as a long.
    void Send(const char* subtype, std::any data);

    Child<SceneObject> _taskContainer{"TaskPart"}, _chapterContainer{"ChapterPart"};
    Child<Label> _title{"Title"}, _chapter{"Chapter"}, _location{"Location"}, _task{"Task"},
        _chapterTitle{"ChapterTitle"};
    // Returns a reference and so has no way to report a missing button. Keep the index from 0 to
    // ButtonCount - 1.
    ButtonDelegate& OptionButton(int index) const;

    Child<ButtonDelegate> _option0{"Option0"}, _option1{"Option1"}, _option2{"Option2"}, _option3{"Option3"},
        _option4{"Option4"};
    Child<ButtonDelegate> _buttonProgress{"Progress"}, _buttonDamage{"Damage"}, _buttonLocked{"Locked"},
        _buttonAllDone{"AllDone"}, _buttonAllNone{"AllNone"};
    Child<Image> _background{"Background"};
};

// The group is given shared pointers, so the rows are shared with the controller's list and not
// copied.
class DebugTaskItemGroup final : public UIGroupViewPooled<std::shared_ptr<DebugTaskItemViewData>> {};

struct DebugScenovaViewData {
    DebugStoryViewData TaskStory{.ListenerString = "PLAY_TASK_STORY"};
    DebugCustomStoryViewData CustomStory{.ListenerString = "PLAY_CUSTOM_STORY"};
    /// Rebuilt whenever the page shows, and null on every other page.
    std::optional<std::vector<std::shared_ptr<DebugTaskItemViewData>>> ItemGroupData;
    DebugInputButtonViewData SetChapterData{.EventName = "SET_CHAPTER"};
    bool Disabled = false;

    // The task rows are compared as pointers, not by content. A rebuilt list of new objects is
    // unequal even when every row reads the same, and a row edited in place still compares equal.
    // An empty list also differs from none at all.
    bool operator==(const DebugScenovaViewData&) const = default;
};

class DebugScenovaView final : public UIView<DebugScenovaViewData> {
    void Render() override;

    Child<DebugStoryView> _taskStory{"TaskStory"};
    Child<DebugCustomStoryView> _customStory{"CustomStory"};
    Child<DebugTaskItemGroup> _itemGroup{"Tasks"};
    Child<DebugInputButtonView> _setChapter{"SetChapter"};
};

// The whole panel in one value: the four page records and the two paging buttons. Those buttons
// belong to the window and not to a page, so they do not depend on which page is enabled.
struct DebugWindowViewData {
    DebugCurrencyViewData CurrencyData;
    DebugActivateViewData ActivateData;
    DebugMiscViewData MiscData;
    DebugScenovaViewData ScenovaData;
    SimpleUiButtonViewData PrevPageData{.EventId = "PREV_PAGE"};
    SimpleUiButtonViewData NextPageData{.EventId = "NEXT_PAGE"};

    bool operator==(const DebugWindowViewData&) const = default;
};

class DebugWindow final : public WiredWindow<DebugController, DebugWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<DebugCurrencyView> _currencyView{"CurrencyPage"};
    Child<DebugActivateView> _activateView{"ActivatePage"};
    Child<DebugMiscView> _miscView{"MiscPage"};
    // The member is called extra, but it is the view for ScenovaData.
    Child<DebugScenovaView> _extraView{"ScenovaPage"};
    Child<SimpleUiButton> _prevPage{"PrevPage"};
    Child<SimpleUiButton> _nextPage{"NextPage"};
};

// Separate from the panel's own state, with its own window and controller, so the button does not
// depend on the panel being open.
struct ShowHideDebugWindowViewData {
    SimpleUiButtonViewData ButtonState{.EventId = "TOGGLE"};
    DebugStatsViewData TextState;

    bool operator==(const ShowHideDebugWindowViewData&) const = default;
};

/// The always-present button that opens and closes the panel, and the pointer's position beside it.
class ShowHideDebugWindow final : public WiredWindow<ShowHideDebugController, ShowHideDebugWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _button{"Toggle"};
    Child<DebugStatsView> _stats{"Stats"};
};
