#pragma once

#include "assets/core/RequestContracts.h"
#include "tools/debug/DebugEntryViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

#include <optional>
#include <vector>

class DebugController;
class ShowHideDebugController;

// The debug panel's four pages. A page hands each of its records to the entry that shows it and draws nothing
// itself; a disabled page is hidden.

struct DebugCurrencyViewData {
    bool Disabled = false;
    DebugInputViewData CoinData, TicketsData, GemData, EnergyData, GoldenPieceData, TeamTokenData, TornadoData,
        CarSpeedupData, MrMaxTokenData, BuildTokensData, GoldBarData, WheelTokenData, PlayerXpData, SuperUndoData,
        UndoData, ShuffleData;
    DebugMultipleInputViewData GoodsData, SupplyData;
    DebugInputButtonViewData VipDepositData;

    bool operator==(const DebugCurrencyViewData&) const = default;
};

class DebugCurrencyView final : public UIView<DebugCurrencyViewData> {
    void Render() override;

    Child<DebugInputView> _coins{"Coins"}, _tickets{"Tickets"}, _gems{"Gems"}, _energy{"Energy"},
        _goldenPieces{"GoldenPieces"}, _teamTokens{"TeamTokens"}, _tornados{"Tornados"}, _carSpeedups{"CarSpeedups"},
        _mrMaxTokens{"MrMaxTokens"}, _buildTokens{"BuildTokens"}, _goldBars{"GoldBars"}, _wheelTickets{"WheelTickets"},
        _playerXp{"PlayerXp"}, _superUndo{"SuperUndo"}, _undo{"Undo"}, _shuffle{"Shuffle"};
    Child<DebugMultipleInputView> _goods{"Goods"}, _supplies{"Supplies"};
    Child<DebugInputButtonView> _vipDeposit{"VipDeposit"};
};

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

    bool operator==(const DebugActivateViewData&) const = default;
};

class DebugActivateView final : public UIView<DebugActivateViewData> {
    void Render() override;

    Child<SimpleUiButton> _clearData{"ClearData"};
    Child<DebugToggleView> _debugGrid{"DebugGrid"};
    Child<DebugEventView> _event{"EventStart"};
    Child<DebugInputButtonView> _villageLevel{"Level"}, _unitLevel{"Units"}, _setBoardGameLocation{"BoardSquare"},
        _totalSpins{"TotalSpins"}, _unlockBadge{"Badge"};
    Child<DebugMultipleInputView> _setRollData{"Rolls"}, _setMatchLevel{"MatchLevel"};
    Child<DebugToggleNInputView> _nextSpin{"NextSpin"}, _shield{"Shield"}, _dailySpin{"DailySpin"};
    Child<SimpleUiButton> _unlockPuzzle{"Puzzles"}, _unlockPuzzleNPieces{"PuzzlePieces"};
};

/// A download of the asset loaders, as the tools page lists it.
struct AssetBundleLoadingElementViewData {
    std::string Uri;
    std::string Progress;
    std::string Status;
    LoadingStatus StatusRaw = LoadingStatus::None;

    bool operator==(const AssetBundleLoadingElementViewData&) const = default;
};

class AssetBundleLoadingElementView final : public UIView<AssetBundleLoadingElementViewData> {
    void Render() override;

    Child<Label> _uri{"Uri"}, _progress{"Progress"}, _status{"Status"};
};

class AssetBundleLoadingElementViewGroup final : public UIGroupViewPooled<AssetBundleLoadingElementViewData> {};

struct DebugMiscViewData {
    bool Disabled = false;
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
    SimpleUiButtonViewData BrakeRequestsData{.EventId = "BRAKE REQUESTS"};
    SimpleUiButtonViewData GiveToolboxData{.EventId = "GIVE_TOOLBOX"};
    SimpleUiButtonViewData GiveSuppliesData{.EventId = "GIVE_SUPPLIES"};
    SimpleUiButtonViewData UnlockLocation{.EventId = "UNLOCK_LOCATION_BUILDING_EVENT"};
    SimpleUiButtonViewData ResetSuppliesData{.EventId = "RESET_SUPPLIES"};
    SimpleUiButtonViewData ClearAltPlayerData{.EventId = "CLEAR_ALT_PLAYERDATA"};
    SimpleUiButtonViewData ResetBoardGame{.EventId = "CLEAR_BOARDGAME_CACHE"};
    DebugInputButtonViewData CrashGameData{.EventName = "CRASH GAME"};
    /// Filled when the list is switched on, and not refreshed while it stays on.
    std::vector<AssetBundleLoadingElementViewData> AssetBundleLoadingElements;
    ButtonWithTextViewData ToggleBot{.EventId = "TOGGLE_BOT", .ButtonText = "Bot On"};
    ButtonWithTextViewData SpeedUp{.EventId = "SPEED_UP", .ButtonText = "Speed up"};
    ButtonWithTextViewData SpeedDown{.EventId = "SPEED_DOWN", .ButtonText = "Speed down"};
    ButtonWithTextViewData AutoSizeOff{.EventId = "AUTO_SIZE_OFF", .ButtonText = "Auto size Off"};
    /// The old looping sound of the slot machine's reels.
    DebugToggleViewData OldReelSoundData{.EventName = "OLD_REEL_SOUND"};
    std::string AudienceTypesText = "***";
    std::string TextureMemory;

    bool operator==(const DebugMiscViewData&) const = default;
};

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
    Child<AssetBundleLoadingElementViewGroup> _assetBundleLoading{"Downloads"};
    Child<ButtonWithText> _toggleBot{"ToggleBot"}, _speedUp{"SpeedUp"}, _speedDown{"SpeedDown"},
        _autoSizeOff{"AutoSizeOff"};
    Child<DebugToggleView> _oldReelSound{"OldReelSound"};
    Child<Label> _audienceTypesText{"AudienceTypes"}, _textureMemory{"TextureMemory"};
};

/// One row of the task list on the last page.
struct DebugTaskGroupViewData {
    std::string Name;

    bool operator==(const DebugTaskGroupViewData&) const = default;
};

struct DebugScenovaViewData {
    bool Disabled = false;
    /// Rebuilt whenever the page shows, and null on every other page.
    std::optional<std::vector<DebugTaskGroupViewData>> ItemGroupData;

    bool operator==(const DebugScenovaViewData&) const = default;
};

class DebugScenovaView final : public UIView<DebugScenovaViewData> {
    void Render() override {}
};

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
    Child<DebugScenovaView> _extraView{"ScenovaPage"};
    Child<SimpleUiButton> _prevPage{"PrevPage"};
    Child<SimpleUiButton> _nextPage{"NextPage"};
};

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
