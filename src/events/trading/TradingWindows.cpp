/*
 * Runs the two windows of the trading event: one lists the chests, the other lets the player pick
 * pieces to pay for one. The controllers build plain view data from TradingEventHelper and pass it
 * down, and button presses come back with the view data of the chest or piece concerned. The
 * helper carries the chosen chest and the selection between the windows, so the type must be set
 * before the exchange window opens. Returning to the chest list clears the selection. The exchange
 * window builds its rows once per opening and afterwards refreshes them in place.
 */
#include "events/trading/TradingWindows.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "economy/ISpareCards.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "events/trading/TradingEventChestSettings.h"
#include "events/trading/TradingEventHelper.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TradingEventController);
REGISTER_SERVICE(TradingEventExchangeController);
REGISTER_WINDOW_KIND(TradingEvent, {.PopupRank = 56});
REGISTER_WINDOW_KIND(TradingEventExchange, {.PopupRank = 57});
REGISTER_COMPONENT(TradingEventView);
REGISTER_COMPONENT(TradingEventChestView);
REGISTER_COMPONENT(TradingEventChestGroup);
REGISTER_COMPONENT(TradingEventWindow);
REGISTER_COMPONENT(TradingEventPuzzleView);
REGISTER_COMPONENT(TradingEventPuzzleVisualView);
REGISTER_COMPONENT(TradingEventPuzzleIndividualGroup);
REGISTER_COMPONENT(TradingEventPuzzleIndividualVisualGroup);
REGISTER_COMPONENT(TradingEventPuzzleJoinedView);
REGISTER_COMPONENT(TradingEventPuzzleGroup);
REGISTER_COMPONENT(TradingEventProgressView);
REGISTER_COMPONENT(TradingEventTradeView);
REGISTER_COMPONENT(TradingEventExchangeWindow);

namespace {

// Markup placed straight into label text, so a price of 25 becomes the number followed by this
// tag.
constexpr const char* StarLine = "<sprite name=StarLine>";
constexpr int RatingMarks = 3;

/// The picture at the address when it is loaded; an address without an atlas only dims a disabled button.
void ShowSprite(SpriteSheetResourceLoader& sprites, Image& image, const SpriteSheetAddress& address) {
    // The settings' default disabled address has a sprite name but no atlas, which dims the
    // template's picture to 0.4. A wholly empty address sets the alpha back to 1, which is needed
    // because the same button changes between the two as pieces are selected. When a named atlas
    // sprite can't be loaded, the present picture stays.
    if (address.Path.empty()) {
        image.SetAlpha(address.SpriteName.empty() ? 1.0f : 0.4f);
        return;
    }
    if (const auto loaded = sprites.GetOrLoadSync(address))
        image.SetSprite(loaded->Sprite);
}

} // namespace

// Views

void TradingEventView::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.Subtitle);
    _remainingDust->SetText(State.RemainingDust);
    _timer->SetText(State.EndsIn);
}

void TradingEventChestView::Render() {
    _purchaseAmount->SetText(State.Price);
    _title->SetText(State.Title);
    _exchangedPanel->SetActive(State.Exchanged);
    _infoBubble->Object().SetActive(!State.InfoBubble.Disabled);
    _infoBubble->SetText(State.InfoBubble.InfoText);
    // The controller enables the bubble only for a chest the balance can't pay for, so its flag
    // doubles as the price test. Exactly one of the exchanged, exchange and short panels is
    // active.
    const bool tooDear = !State.Exchanged && !State.InfoBubble.Disabled;
    _exchange->SetActive(!State.Exchanged && !tooDear);
    _short->SetActive(tooDear);
}

void TradingEventWindow::SetState(const ViewData& state) {
    _chestGroup->SetState(state.ChestData);
    _tradingView->SetState(state.TradingViewData);
}

void TradingEventPuzzleView::Render() {
    // The amount is what is left after the selection, not the total owned.
    _pieceAmount->SetText(Format("+{}", State.PieceAmount));
    _usedCards->SetText(std::to_string(State.UsedCards));
    ShowSprite(*_sprites, *_increaseImage, State.IncreaseSprite);
    ShowSprite(*_sprites, *_decreaseImage, State.DecreaseSprite);
}

void TradingEventPuzzleVisualView::Render() {
    _pieceName->SetText(State.PieceName);
    // Marks are named from 1: a rating of 2 turns on Rating1 and Rating2 and turns off Rating3.
    // Higher ratings than three light all the marks, and a mark absent from the template is
    // skipped.
    for (int mark = 0; mark < RatingMarks; ++mark)
        if (SceneObject* rating = Object().FindDeep(Format("Rating{}", mark + 1)))
            rating->SetActive(mark < State.PieceRating);
    // Every change of the selection renders the pictures again, so an unchanged address stops here
    // and neither reloads the picture nor flashes the loader.
    if (_assetKey == State.Address)
        return;
    _imageObject->SetActive(false);
    _held.reset();
    _assetKey = State.Address;
    // The loader goes on before the request, so that a picture delivered during the call can still
    // switch it off.
    _loader->SetActive(true);
    const PuzzlePieceAddress address = State.Address;
    _held = _album->RequestPicture(address, [this, address](const SpritePtr& sprite) { Apply(sprite, address); });
}

// The address from the time of the request is compared with the current one, because the view may
// have moved on to another piece before its picture arrived. Such a late picture is dropped, and
// for a null one the loader keeps showing.
void TradingEventPuzzleVisualView::Apply(const SpritePtr& sprite, const PuzzlePieceAddress& address) {
    if (!(address == State.Address) || !sprite)
        return;
    _pieceImage->SetSprite(sprite);
    _loader->SetActive(false);
    _imageObject->SetActive(true);
}

// The key is cleared together with the held picture. If the key stayed, the next render of the
// same piece would return early and never request the picture again.
void TradingEventPuzzleVisualView::OnDisable() {
    UIView::OnDisable();
    _held.reset();
    _assetKey.reset();
}

void TradingEventPuzzleJoinedView::Render() {
    _regularGroup->SetState(State.RegularViews);
    _visualGroup->SetState(State.VisualViews);
}

// A selection of 10 for a price of 25 fills 0.4 of the bar. The casts matter, since integer
// division would give 0 until the price was reached.
void TradingEventProgressView::Render() {
    _progressText->SetText(State.Progress);
    _goalText->SetText(State.Goal);
    _goalTypeText->SetText(State.GoalType);
    // A chest without a price shows an empty bar.
    _fillImage->SetFillAmount(
        State.MaxProgress > 0 ? static_cast<float>(State.CurrentProgress) / static_cast<float>(State.MaxProgress) : 0);
    ShowSprite(*_sprites, *_buttonImage, State.ProgressSprite);
    ShowSprite(*_sprites, *_chestTop, State.ChestTop);
    ShowSprite(*_sprites, *_chestBottom, State.ChestBottom);
}

void TradingEventTradeView::Render() {
    _puzzleGroup->SetState(State.PuzzleGroupData);
    _progressView->SetState(State.ProgressData);
    // The offset is applied after the rows are set, and only when a refresh is asked for. Doing it
    // on every state would throw the player's scrolling back after each press.
    if (State.RefreshUi)
        _puzzleGroup->SetOffset(State.Position);
}

void TradingEventExchangeWindow::SetState(const ViewData& state) {
    _tradeView->SetState(state.TradeData);
}

// The trading window

void TradingEventController::OnWindowBound() {
    On("EXCHANGE CHEST", &TradingEventController::OpenExchange);
    On("CLOSE", &TradingEventController::ClosePopup);
}

void TradingEventController::OnOpen() {
    // The selection lives in the shared helper and outlasts the exchange window, so it is emptied
    // here before a chest is chosen again.
    _trading->ClearUsedCards();
    if (_eventService->CheckIfShouldClose(TlEventType::Trading))
        Dismiss();
    BuildViews();
}

void TradingEventController::BuildViews() {
    TradingEventViewData& header = _state.TradingViewData;
    header.Title = Format("<#FFFFD1>{} <#FFFE09>{}", Localize("TradingTitle"), Localize("Rush"));
    header.Subtitle = Localize("TradingRushExchange");
    header.RemainingDust = Localize("TradingRushAmount", StarLine, _trading->GetShareableAmount());
    header.EndsIn = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(
                                           Countdown::Left(_eventService->GetEventEnd(TlEventType::Trading))));
    // The state is kept between openings, so without this the three default chests would become
    // six the second time.
    _state.ChestData.clear();
    for (const TradingEventChestData& chest : _settings->ChestDatas) {
        const auto status = _trading->GetChestStatus(chest);
        using Status = TradingEventHelper::ChestStatus;
        // With a balance of 30 and the default prices, the chests at 10 and 25 can be traded,
        // while the one at 50 gets the information bubble.
        _state.ChestData.push_back(
            {.Price = Format("{}{}", chest.Price, StarLine),
             .Title = Localize(ToString(chest.ChestType)),
             .Type = chest.ChestType,
             .Exchanged = status == Status::Traded,
             .InfoBubble = {.InfoText = status == Status::InsufficientFunds ? Localize("TradingRushCantTradeInfo") : "",
                            .Disabled = status != Status::InsufficientFunds}});
    }
    SetState(_state);
}

// Only the countdown is worked out again. Balance and chest states remain as BuildViews left them
// when the window opened.
void TradingEventController::OnUpdate() {
    _state.TradingViewData.EndsIn = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(
                                                           _eventService->GetEventEnd(TlEventType::Trading))));
    SetState(_state);
}

void TradingEventController::OpenExchange(const TradingEventChestViewData& chest) {
    // The chest is checked again on the press, because the view data only describes the moment
    // when the list was built.
    if (_trading->CheckIfChestClaimed(chest.Type) || !_trading->CheckIfEnoughPiecesForChest(chest.Type))
        return;
    // The exchange window is given no chest of its own: it reads the type from the helper, so this
    // must come before the opening.
    _trading->UpdateType(chest.Type);
    _orchestrator->OpenAndClose<TradingEventExchangeController, TradingEventController>();
}

void TradingEventController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// The exchange window

void TradingEventExchangeController::OnWindowBound() {
    On("INCREASE", &TradingEventExchangeController::OnAmountIncreased);
    On("DECREASE", &TradingEventExchangeController::OnAmountDecreased);
    On("CLAIM CHEST", &TradingEventExchangeController::OnChestClaim);
    On("CLOSE", &TradingEventExchangeController::OnCloseClicked);
}

// Opening only sets the flags. The rows are built by the first OnUpdate that follows, and the
// refresh flag makes that first drawing set the scroll position.
void TradingEventExchangeController::OnOpen() {
    _state.TradeData.RefreshUi = true;
    _createOnce = true;
}

void TradingEventExchangeController::OnUpdate() {
    // The exchange reads and clears the flag at once, so later updates do nothing until the window
    // is opened again.
    if (!std::exchange(_createOnce, false))
        return;
    CreateView();
    UpdateView();
}

void TradingEventExchangeController::OnClose() {
    _state.TradeData.Position = 0;
}

TradingEventPuzzleViewData TradingEventExchangeController::CounterOf(const SharePuzzleData& piece) const {
    const PieceInfo info{piece.Id, piece.Piece};
    const int used = _trading->GetConsumedPieceAmount(info);
    const int value = _trading->GetRarity(info);
    const auto& sprites = _settings->PuzzleExchangeSprites;
    // Adding needs both room in the price and an unused copy. With a price of 10, 2 selected and
    // one of four copies used, a piece worth 2 can be added. With 9 selected it can't, although
    // three copies are left.
    const bool canAdd = _trading->CanPieceBeExchanged(value) && piece.Total - used >= 1;
    return {.MapId = piece.Id,
            .PieceId = piece.Piece,
            .PieceAmount = piece.Total - used,
            .PieceRating = value,
            .UsedCards = used,
            .IncreaseSprite = canAdd ? sprites.AddPath : sprites.DisabledPath,
            .DecreaseSprite = used >= 1 ? sprites.DecreasePath : sprites.DisabledPath};
}

TradingEventPuzzleVisualViewData TradingEventExchangeController::PictureOf(const SharePuzzleData& piece) const {
    // The piece index starts at 0 and the player sees it from 1, so index 0 is shown as the map's
    // name followed by 1.
    return {.PieceName = Format("{} {}", _album->GetMapName(piece.Id), piece.Piece + 1),
            .PieceRating = _trading->GetRarity({piece.Id, piece.Piece}),
            .Address = {piece.Id, piece.Piece}};
}

TradingEventProgressViewData TradingEventExchangeController::ProgressOf() const {
    const auto& chests = _settings->ChestDatas;
    const auto chest = std::ranges::find(chests, _trading->GetCurrentChestType(), &TradingEventChestData::ChestType);
    // When no configured chest has the current type, the last progress is kept instead of an empty
    // bar.
    if (chest == chests.end())
        return _state.TradeData.ProgressData;
    const int selected = _trading->GetExchangedAmount();
    return {.Progress = Format("{}/{}", selected, chest->Price),
            .Goal = Localize("TradingRushGet"),
            .GoalType = Localize(ToString(chest->ChestType)),
            .CurrentProgress = selected,
            .MaxProgress = chest->Price,
            .ChestTop = _trading->GetChestImage(true).value_or(SpriteSheetAddress{}),
            .ChestBottom = _trading->GetChestImage(false).value_or(SpriteSheetAddress{}),
            .ProgressSprite = _trading->GetProgressImage().value_or(SpriteSheetAddress{})};
}

// Rebuilds the rows from the album's current pieces, while UpdateView only refreshes those already
// there. The counters and pictures of a row are parallel lists: the same slot must hold the same
// piece in both, as UpdateView writes both by one index.
void TradingEventExchangeController::CreateView() {
    const std::vector<SharePuzzleData> pieces = _trading->GetShareablePieces();
    auto& rows = _state.TradeData.PuzzleGroupData;
    rows.clear();
    for (size_t index = 0; index < pieces.size(); ++index) {
        // A new row starts at every third piece, so seven pieces make rows of three, three and
        // one. Index 0 also starts one, so back() always has a row to return.
        if (index % 3 == 0)
            rows.emplace_back();
        rows.back().RegularViews.push_back(CounterOf(pieces[index]));
        rows.back().VisualViews.push_back(PictureOf(pieces[index]));
    }
    _state.TradeData.ProgressData = ProgressOf();
    SetState(_state);
    // Cleared only after the state has been sent, so that this drawing sets the scroll position
    // and later ones leave it alone.
    _state.TradeData.RefreshUi = false;
}

void TradingEventExchangeController::UpdateView() {
    const std::vector<SharePuzzleData> pieces = _trading->GetShareablePieces();
    for (auto& row : _state.TradeData.PuzzleGroupData) {
        for (size_t slot = 0; slot < row.RegularViews.size(); ++slot) {
            const auto& counter = row.RegularViews[slot];
            // The search ends before the slot is overwritten, because `counter` refers to that
            // same slot.
            const auto piece = std::ranges::find_if(pieces, [&counter](const SharePuzzleData& shareable) {
                return shareable.Id == counter.MapId && shareable.Piece == counter.PieceId;
            });
            // A piece that is no longer shareable keeps its last values and its place until
            // CreateView makes the rows anew.
            if (piece == pieces.end())
                continue;
            row.RegularViews[slot] = CounterOf(*piece);
            row.VisualViews[slot] = PictureOf(*piece);
        }
    }
    _state.TradeData.ProgressData = ProgressOf();
    SetState(_state);
}

// Returns a copy, since the list searched is a temporary and a reference into it would not outlive
// the call.
std::optional<SharePuzzleData>
TradingEventExchangeController::FindPiece(const TradingEventPuzzleViewData& counter) const {
    for (const SharePuzzleData& piece : _trading->GetShareablePieces())
        if (piece.Id == counter.MapId && piece.Piece == counter.PieceId)
            return piece;
    Log::Error("COULDN'T FIND PIECE : {} | {}", counter.MapId, counter.PieceId);
    return std::nullopt;
}

void TradingEventExchangeController::OnAmountIncreased(const TradingEventPuzzleViewData& counter) {
    const auto piece = FindPiece(counter);
    if (!piece)
        return;
    const PieceInfo info{piece->Id, piece->Piece};
    // The helper itself refuses only a copy that would pass the price. The count of unused copies
    // is checked here, against the current total and not the one on screen.
    if (!_trading->CanPieceBeExchanged(counter.PieceRating) ||
        piece->Total - _trading->GetConsumedPieceAmount(info) < 1)
        return;
    _trading->OnAmountIncreased(info, counter.PieceRating);
    UpdateView();
}

void TradingEventExchangeController::OnAmountDecreased(const TradingEventPuzzleViewData& counter) {
    const auto piece = FindPiece(counter);
    if (!piece)
        return;
    const PieceInfo info{piece->Id, piece->Piece};
    // Without this check a press at zero would make the count negative and lower the selected
    // worth.
    if (_trading->GetConsumedPieceAmount(info) < 1)
        return;
    _trading->OnAmountDecreased(info, counter.PieceRating);
    UpdateView();
}

void TradingEventExchangeController::OnChestClaim() {
    // The helper refuses unless the worth matches the price exactly, and then the window stays
    // open with the selection intact.
    if (!_trading->OnChestClaim())
        return;
    BackToTrading();
}

void TradingEventExchangeController::OnCloseClicked() {
    BackToTrading();
}

// Claiming and closing both end here. The rows are built again first because a claim has emptied
// the selection they showed. After a plain close the selection is dropped when the trading window
// opens.
void TradingEventExchangeController::BackToTrading() {
    CreateView();
    UpdateView();
    _orchestrator->OpenAndClose<TradingEventController, TradingEventExchangeController>();
}
