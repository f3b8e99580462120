/*
 * Lets the player pick a puzzle piece, sends it to a friend and confirms this in a second window.
 * Open stores the recipient and the piece asked for, and SetViewData rebuilds the whole view from
 * _selectedPuzzles on opening and after each click. OnSendPuzzlePieces passes the selection to the
 * collectibles service and swaps this window for the success one, while OnClose decides what comes
 * next. Selection keys are positions in the displayed list, so its order must hold between two
 * clicks.
 */
#include "game/collectibles/send/SendPuzzleController.h"

#include "data/Library.h"
#include "data/records/CollectibleData.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "shell/alerts/AlertController.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/gifts/GiftsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

namespace {

/// The word in lower case, as it stands inside a sentence.
std::string Lowered(std::string text) {
    // Only the ASCII letters A to Z change. The bytes of other UTF-8 letters lie outside that
    // range and pass through whole, so "Pieces" becomes "pieces" but an accented capital stays as
    // it is.
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return text;
}

} // namespace

REGISTER_SERVICE(SendPuzzleController);
REGISTER_WINDOW_KIND(SendPuzzle, {.PopupRank = 131, .SubPopup = true});
REGISTER_SERVICE(SendPuzzleSuccessController);
REGISTER_WINDOW_KIND(SendPuzzleSuccess, {.PopupRank = 132, .SubPopup = true});
REGISTER_COMPONENT(SendPuzzleWindow);
REGISTER_COMPONENT(SendPuzzleSuccessWindow);

void SendPuzzleWindow::SetState(const ViewData& state) {
    _rows->SetState(state.SelectablePuzzleRowData);
    _selected->SetState(state.SelectedPuzzleData);
    _send->SetState(state.SendButtonData);
    _title->SetState(state.Title);
    _green->SetState(state.GreenButton);
    _gray->SetState(state.GrayButton);
    _background->SetState(state.BackgroundData);
}

void SendPuzzleController::Open(const std::any& parameters) {
    // State left by an earlier opening is cleared before the new parameters are read. Parameters
    // of another type still open the window, with an empty _sharePuzzle and no preselected piece.
    _initialPieceAdded = false;
    _backgroundEnabled = false;
    _tempPuzzlePiece.reset();
    _sharePuzzleSent = false;
    _sharePuzzle = {};
    if (const auto* to = std::any_cast<SharePuzzleTo>(&parameters)) {
        _sharePuzzle = *to;
        _tempPuzzlePiece = to->PuzzleData;
        _backgroundEnabled = to->PuzzleData.has_value();
    }
    WiredController::Open(parameters);
}

void SendPuzzleController::OnWindowBound() {
    On(EventSendClicked, &SendPuzzleController::OnSendPuzzlePieces);
    On("CLOSE", [this] { Dismiss(); });
    On(PuzzlePieceCardView::EventButtonPressed, &SendPuzzleController::OnSelectablePuzzleClicked);
}

void SendPuzzleController::OnOpen() {
    _selectedPuzzles.clear();
    SetViewData();
}

PuzzlePieceCardViewData SendPuzzleController::Card(int index, const SharePuzzleData& piece) const {
    PuzzlePieceCardViewData card;
    card.Index = index;
    card.Id = piece.Id;
    card.PieceId = piece.Piece;
    if (CollectiblesDataService::IsGoldenPuzzlePiece(piece.Id, piece.Piece)) {
        card.SecondState = true;
        card.Address = PuzzlePieceAddress::Empty();
        return card;
    }
    // Rarity and piece number are both shown one higher than stored: rarity 0 has one star, and
    // piece 4 is titled 5.
    card.StarCount = _data->GetPieceRarity(piece.Id, piece.Piece) + 1;
    card.CardTitle = Format("{} {}", _data->GetPuzzleTitleText(piece.Id), piece.Piece + 1);
    card.Address = {piece.Id, piece.Piece};
    return card;
}

void SendPuzzleController::SetViewData() {
    _state.Title.Text = Localize("SelectUpToPuzzlePieces", MAX_PUZZLE_SELECTION);
    _state.SelectablePuzzleRowData.clear();
    _state.SelectedPuzzleData.clear();
    if (_data->CanSharePuzzles()) {
        std::vector<SharePuzzleData> list = _data->GetShareableCardList();
        // Once a click has dropped PuzzleData this search is skipped and _firstPieceIndex keeps
        // its value. The rotation below then repeats, and the positions in _selectedPuzzles go on
        // naming the same pieces.
        if (const auto& wanted = _sharePuzzle.PuzzleData) {
            const auto found = std::ranges::find_if(list, [&](const SharePuzzleData& entry) {
                return entry.Id == wanted->Id && entry.Piece == wanted->Piece;
            });
            _firstPieceIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
        }
        // Moves the wanted piece to the front and shifts those before it one place back: with
        // index 2, A B C D becomes C A B D. The range check also covers -1, which stands for not
        // found.
        if (_firstPieceIndex >= 0 && _firstPieceIndex < static_cast<int>(list.size()))
            std::rotate(list.begin(), list.begin() + _firstPieceIndex, list.begin() + _firstPieceIndex + 1);
        // Seven pieces make rows of 3, 3 and 1; the inner bound stops at the end of the list.
        for (size_t first = 0; first < list.size(); first += PIECES_COUNT_IN_ROW) {
            SelectablePuzzlePieceRowItemViewData row;
            for (size_t i = first; i < std::min(first + PIECES_COUNT_IN_ROW, list.size()); ++i) {
                const int index = static_cast<int>(i);
                if (!_initialPieceAdded && _tempPuzzlePiece) {
                    // The flag is set at the first card whether or not it matches, so only
                    // position 0 is tested. That is enough because the wanted piece was moved
                    // there, and a later deselection is not undone by the next rebuild.
                    _initialPieceAdded = true;
                    if (list[i].Id == _tempPuzzlePiece->Id && list[i].Piece == _tempPuzzlePiece->Piece &&
                        !_selectedPuzzles.contains(index))
                        _selectedPuzzles[index] = {list[i].Id, list[i].Piece, 0};
                }
                PuzzlePieceCardViewData card = Card(index, list[i]);
                card.Amount = list[i].Total;
                card.Selected = _selectedPuzzles.contains(index);
                row.PieceEntries.push_back(std::move(card));
            }
            _state.SelectablePuzzleRowData.push_back(std::move(row));
        }
    }
    for (const auto& [index, piece] : _selectedPuzzles) {
        PuzzlePieceCardViewData card = Card(index, piece);
        card.ShadowState = true;
        _state.SelectedPuzzleData.push_back(std::move(card));
    }
    // Blank cards fill the places that the selection leaves free, up to MAX_PUZZLE_SELECTION.
    while (static_cast<int>(_state.SelectedPuzzleData.size()) < MAX_PUZZLE_SELECTION) {
        PuzzlePieceCardViewData empty;
        empty.ShadowState = true;
        empty.Address = PuzzlePieceAddress::Empty();
        _state.SelectedPuzzleData.push_back(empty);
    }
    _state.GreenButton.Disabled = _selectedPuzzles.empty();
    _state.GrayButton.Disabled = !_selectedPuzzles.empty();
    _state.BackgroundData.Disabled = !_backgroundEnabled;
    SetState(_state);
}

void SendPuzzleController::OnSelectablePuzzleClicked(const PuzzlePieceCardViewData& card) {
    // A second click on the chosen card takes it back. A click on another card replaces the
    // choice, so the map never holds more than one entry.
    if (_selectedPuzzles.contains(card.Index)) {
        _selectedPuzzles.erase(card.Index);
    } else {
        _selectedPuzzles.clear();
        _selectedPuzzles[card.Index] = {card.Id, card.PieceId, 0};
    }
    _sharePuzzle.PuzzleData.reset();
    SetViewData();
}

void SendPuzzleController::OnSendPuzzlePieces() {
    Log::Info("OnSendPuzzlePieces");
    if (_selectedPuzzles.empty()) {
        _alerts->ShowAlert(Localize("SendPiecesFailed"), AlertType::Error);
        return;
    }
    // Set before the window is closed, since OnClose reads it to tell a sent piece from an
    // abandoned one.
    _sharePuzzleSent = _tempPuzzlePiece.has_value();
    std::vector<SharePuzzleData> pieces;
    for (const auto& [index, piece] : _selectedPuzzles)
        pieces.push_back(piece);
    _collectibles->SharePuzzles(_sharePuzzle.UserId, _sharePuzzle.FbId, pieces);
    const std::string name = _sharePuzzle.Name.empty() ? _sharePuzzle.LocalizedName : _sharePuzzle.Name;
    _orchestrator->OpenAndClose<SendPuzzleSuccessController, SendPuzzleController>(
        SendPuzzleSuccessController::PuzzleSentData{name, static_cast<int>(pieces.size())});
}

void SendPuzzleController::OnClose() {
    // When the window was opened from anywhere but the gifts, closing it lets further popups be
    // checked. From the gifts, a given piece that was not sent goes back there; after it was sent,
    // neither happens.
    if (_sharePuzzle.Source != SharePuzzleSource::Gifts)
        _infoMessenger->CheckAdditionalPopups();
    else if (!_sharePuzzleSent && _tempPuzzlePiece)
        _orchestrator->Open<GiftsController>(*_tempPuzzlePiece);
    _selectedPuzzles.clear();
}

void SendPuzzleSuccessController::Open(const std::any& parameters) {
    // Without the sent data there is nothing to tell, so the window closes instead of opening.
    const auto* sent = std::any_cast<PuzzleSentData>(&parameters);
    if (!sent) {
        Close();
        return;
    }
    _sent = *sent;
    WiredController::Open(parameters);
}

void SendPuzzleSuccessController::OnWindowBound() {
    On("CLOSE", [this] {
        _infoMessenger->CheckAdditionalPopups();
        Dismiss();
    });
}

void SendPuzzleSuccessController::OnOpen() {
    const std::string word = Lowered(Localize(_sent.TotalCount == 1 ? "Piece" : "Pieces"));
    _state.SubInfo.Text = Localize("PuzzleSuccessSent", word, _sent.SentTo);
    SetState(_state);
}
