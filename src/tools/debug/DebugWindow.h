#pragma once

#include "tools/debug/DebugEntryViews.h"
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

struct DebugMiscViewData {
    bool Disabled = false;

    bool operator==(const DebugMiscViewData&) const = default;
};

class DebugMiscView final : public UIView<DebugMiscViewData> {
    void Render() override {}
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
