/*
 * Declares the window for choosing and sending a puzzle piece and the one that confirms it. Each
 * controller fills its own view data and hands it to its window, which only passes the parts on to
 * its widgets. The two are linked by PuzzleSentData, which the sending controller gives to the
 * success controller when it opens it.
 */
#pragma once

#include "data/records/SharePuzzleTo.h"
#include "game/collectibles/popups/PuzzlePieceViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

#include <map>
#include <optional>

class AlertController;
class CollectiblesDataService;
class CollectiblesService;
class InfoMsngrService;
class Library;
class UiOrchestrator;

struct SendPuzzleWindowViewData {
    std::vector<SelectablePuzzlePieceRowItemViewData> SelectablePuzzleRowData;
    std::vector<PuzzlePieceCardViewData> SelectedPuzzleData;
    // The event name must equal EventSendClicked, under which the controller registers its send
    // handler.
    SimpleUiButtonViewData SendButtonData{"SEND_PUZZLE_PIECES", false};
    SimpleUiTextViewData Title;
    // The starting values fit an empty selection. SetViewData keeps the green and the gray button
    // opposite to each other after that.
    EmptyViewViewData GreenButton{true};
    EmptyViewViewData GrayButton{false};
    EmptyViewViewData BackgroundData{true};
};

class SendPuzzleWindow final : public WiredWindow<class SendPuzzleController, SendPuzzleWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SelectablePuzzleRowPieceGroup> _rows;
    Child<SelectedPuzzleViewGroup> _selected{"Selected"};
    Child<SimpleUiButton> _send{"Send"};
    Child<SimpleUiText> _title{"Title"};
    Child<EmptyView> _green{"GreenButton"};
    Child<EmptyView> _gray{"GrayButton"};
    Child<EmptyView> _background{"Background"};
};

/// The spare pieces, three to a row, of which the player picks one to send to a friend as a puzzle gift.
class SendPuzzleController final : public WiredController<SendPuzzleWindowViewData> {
public:
    // A click replaces the choice instead of adding to it, so raising this number alone would add
    // blank places but not allow a second piece.
    static constexpr int MAX_PUZZLE_SELECTION = 1;
    static constexpr int PIECES_COUNT_IN_ROW = 3;
    static constexpr const char* EventSendClicked = "SEND_PUZZLE_PIECES";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SendPuzzle; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void SetViewData();
    PuzzlePieceCardViewData Card(int index, const SharePuzzleData& piece) const;
    void OnSelectablePuzzleClicked(const PuzzlePieceCardViewData& card);
    void OnSendPuzzlePieces();

    Inject<Library> _library;
    Inject<CollectiblesDataService> _data;
    Inject<CollectiblesService> _collectibles;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertController> _alerts;
    Inject<InfoMsngrService> _infoMessenger;

    // Position of the wanted piece in the shareable list before it is moved to the front; -1 when
    // the search did not find it.
    int _firstPieceIndex = -1;
    // Keyed by the position in the displayed list, after the wanted piece has been moved to the
    // front.
    std::map<int, SharePuzzleData> _selectedPuzzles;
    SharePuzzleTo _sharePuzzle;
    // True once the preselection has been tried in this opening, so that later rebuilds do not
    // repeat it.
    bool _initialPieceAdded = false;
    bool _backgroundEnabled = false;
    // The piece given to Open. Unlike _sharePuzzle.PuzzleData it survives a click, because OnClose
    // may have to hand it back to the gifts.
    std::optional<SharePuzzleData> _tempPuzzlePiece;
    bool _sharePuzzleSent = false;
    SendPuzzleWindowViewData _state;
};

struct SendPuzzleSuccessWindowViewData {
    SimpleUiTextViewData SubInfo;
};

class SendPuzzleSuccessWindow final
    : public WiredWindow<class SendPuzzleSuccessController, SendPuzzleSuccessWindowViewData> {
    void SetState(const ViewData& state) override { _subInfo->SetState(state.SubInfo); }

    Child<SimpleUiText> _subInfo{"SubInfo"};
};

/// Tells whom the pieces went to.
class SendPuzzleSuccessController final : public WiredController<SendPuzzleSuccessWindowViewData> {
public:
    struct PuzzleSentData {
        std::string SentTo;
        int TotalCount = 0;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SendPuzzleSuccess; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<InfoMsngrService> _infoMessenger;
    PuzzleSentData _sent;
    SendPuzzleSuccessWindowViewData _state;
};
