/*
 * Runs the puzzle board for one map at a time: it shows the tiles, places and sends pieces, spends
 * golden ones and pays out a finished map. Handlers change members or _state, then call Build,
 * which remakes the tiles from the data service, or SetState, which sends _state as it stands. The
 * outcome of using a piece comes back as a signal to OnPieceUsed, which reports errors, picks the
 * animation and checks for completion. _selectedMapPuzzleId chooses the map, and _goldenInUse
 * changes what pressing a tile does.
 */
#include "game/collectibles/puzzle/CollectiblePuzzleController.h"

#include "commerce/shop/window/ShopController.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/CollectiblesCache.h"
#include "data/records/CollectibleData.h"
#include "economy/CurrencyTweens.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "engine/base/Format.h"
#include "events/core/EventRewardImages.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/collectibles/CollectibleSharedSignal.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "platform/browser/IBrowser.h"
#include "shell/alerts/AlertController.h"
#include "social/friends/album/PuzzlePieceUsedSignal.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/links/ShareHandler.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/TouchViews.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(CollectiblePuzzleController);
REGISTER_WINDOW_KIND(CollectiblePuzzle, {.SubPopup = true});
REGISTER_SERVICE(CollectiblePuzzleSettings);

namespace {

// Matches no tile, since pieces count from 0.
constexpr int NoAnimation = -100;
// Held as an int to compare with GetPieceRarity. Send gives the rarity error only for values above
// it, not for this one.
constexpr int VeryRare = static_cast<int>(CollectibleRarityType::VeryRare);

} // namespace

void CollectiblePuzzleController::Open(const std::any& parameters) {
    // Only a parameter of exactly type int picks a map; with anything else the board opens on the
    // map selected last. It is stored before the base Open, so a Build during opening already uses
    // it.
    if (const int* map = std::any_cast<int>(&parameters))
        _selectedMapPuzzleId = *map;
    WiredController::Open(parameters);
}

void CollectiblePuzzleController::OnWindowBound() {
    On("INFO", &CollectiblePuzzleController::ResetGoldenPiece);
    On("MORE", &CollectiblePuzzleController::ResetGoldenPiece);
    On("LIKE", &CollectiblePuzzleController::Like);
    On("SHARE", &CollectiblePuzzleController::Share);
    On("GET_MORE_PUZZLE", &CollectiblePuzzleController::GetMorePuzzles);
    On("CLAIM_GIFTS", &CollectiblePuzzleController::ClaimGifts);
    On("PREVIOUS_PUZZLE", [this] { Move(-1); });
    On("NEXT_PUZZLE", [this] { Move(1); });
    On(PuzzleItem::EventButtonPressed, &CollectiblePuzzleController::OnPiecePressed);
    On("CLOSE", [this] { Dismiss(); });
    On("GET_GOLDEN_PIECES", &CollectiblePuzzleController::StartGoldenMode);
    On("SEND", &CollectiblePuzzleController::Send);
    On("ASK", &CollectiblePuzzleController::Ask);
    On("USE_GOLDEN", &CollectiblePuzzleController::UseGolden);
    On("CLAIM", &CollectiblePuzzleController::Claim);
    On("CLOSE_POPUP_PRESSED", &CollectiblePuzzleController::ClosePopups);
    On("GO_TO_SHOP", &CollectiblePuzzleController::GoToShop);
    // These signals can arrive while the board is closed, so OnPieceUsed and OnSwipe check IsOpen
    // themselves, and OnShared relies on the same check in Build.
    _signal->Subscribe<PuzzlePieceUsedSignal>(this, &CollectiblePuzzleController::OnPieceUsed);
    _signal->Subscribe<CollectibleSharedSignal>(this, &CollectiblePuzzleController::OnShared);
    _signal->Subscribe<SwipeSignal>(this, &CollectiblePuzzleController::OnSwipe);
}

void CollectiblePuzzleController::OnOpen() {
    // Forgets a use from an earlier visit, so that the first Build does not play the regular
    // animation for it.
    _didUse = false;
    Build();
}

void CollectiblePuzzleController::OnUpdate() {
    SetState(_state);
}

void CollectiblePuzzleController::OnClose() {
    _goldenInUse = false;
    _state.SwipeViewData.Disabled = false;
}

void CollectiblePuzzleController::ResetGoldenPiece() {
    _goldenInUse = false;
    _state.SwipeViewData.Disabled = false;
    Build();
}

// Remakes the whole board state from the data service and sends it. It also places pieces on the
// way, so it is more than a redraw. It does nothing while the board is closed.
void CollectiblePuzzleController::Build() {
    if (!IsOpen() || _building)
        return;
    // Placing a piece below can lead back here through a signal. The flag makes such a nested call
    // return at once, so it can't clear the tile list while the loop is filling it.
    _building = true;
    const int map = _selectedMapPuzzleId;
    const int mapCount = _data->MapCount();
    _state.PuzzleItemDatas.clear();
    _placedNow.clear();
    // The index one past the last map is a valid stop, the coming-soon page, and it leaves the
    // tile list empty.
    if (map >= mapCount || map < 0) {
        _state.ComingSoonData.Disabled = false;
    } else {
        _state.ComingSoonData.Disabled = true;
        const std::shared_ptr<CollectibleData> row = _data->Map(map);
        // With this true, each tile follows its own piece; otherwise all tiles are grey and
        // locked, and golden mode marks all of them as usable.
        if (_data->MapState(map)) {
            for (int piece = 0; piece < row->Pieces; ++piece) {
                bool placedHere = false;
                // A piece reported here is placed at once, and its tile is the one that gets the
                // New mark in this build.
                if (_data->UnusedPuzzlePiecesById(map, piece)) {
                    _placedNow.push_back(piece);
                    _collectibles->UsePuzzlePiece(map, piece, false, false);
                    placedHere = true;
                }
                // Read after the placing above, so the tile shows the state that it left behind,
                // not the one before.
                const bool placed = _data->IsPieceActivated(map, piece);
                const int held = _data->GetPieceAmount(map, piece);
                auto tile = std::make_shared<PuzzleItemViewData>();
                tile->ID = piece;
                tile->Material = placed ? PuzzleItemMaterial::Colour : PuzzleItemMaterial::Greyscale;
                tile->Locked = !placed;
                // Golden mode marks only the gaps: a piece already placed, or held as a copy, is
                // not offered.
                tile->CanUse = _goldenInUse && !placed && held == 0;
                // The index alone is not enough, because OnPieceUsed stores it for a refused piece
                // too; _didUse tells the two apart.
                tile->ShowRegularAnim = piece == _regularAnimIndex && _didUse;
                tile->ShowGoldenAnim = piece == _goldeAnimIndex;
                tile->Amount = held;
                tile->NewData = EmptyViewViewData(!placedHere);
                _state.PuzzleItemDatas.push_back(std::move(tile));
            }
        } else {
            for (int piece = 0; piece < row->Pieces; ++piece) {
                auto tile = std::make_shared<PuzzleItemViewData>();
                tile->ID = piece;
                tile->Material = PuzzleItemMaterial::Greyscale;
                tile->Locked = true;
                tile->CanUse = _goldenInUse;
                tile->NewData = EmptyViewViewData(true);
                _state.PuzzleItemDatas.push_back(std::move(tile));
            }
        }
        std::vector<PlayerCurrency> reward;
        if (const auto rows = _rewards->GetRewardItems(RewardTarget::Puzzle(map)))
            _collectibles->TryAdjustReward(*rows, reward);
        _state.AwardData = {};
        for (const PlayerCurrency& entry : reward) {
            if (entry.Type == CurrencyType::Coins)
                _state.AwardData.CoinAmount = entry.Count;
            else if (entry.Type == CurrencyType::Energy || entry.Type == CurrencyType::Rolls)
                _state.AwardData.EnergyAmount = entry.Count;
        }
        _state.AwardData.DestinationText =
            Localize("DestinationRewards", _chapterService->GetLatestUnlockedChapterId().value_or(0));
        _state.AwardData.BoardGameGroup = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
        _state.Title = Localize(row->Name);
        _state.SubInfo = Localize("PieceInfo");
        _state.PuzzleVisualData = {PuzzleVisualView::PUZZLE_PIECES, map};
        // With 9 pieces and 8 collected, missing is 1 and the text is "CompletePuzzle"; with 7
        // collected it is "UseGolden2".
        const int missing = row->Pieces - _data->GetCollectibleAmountById(map);
        _state.GetGoldenPiecesText = Localize(missing == 1 ? "CompletePuzzle" : "UseGolden2");
        _state.NumGoldenPiecesText = Format("x{}", _data->GoldenPiecesCount());
    }
    const bool finished = _data->IsPuzzleMapCompleted(map);
    _state.AwardPanelEmpty.Disabled = finished;
    _state.CompletedPanelEmpty.Disabled = !finished;
    _state.GetGoldenPieces.Disabled = finished;
    _state.PreviousButtonData.Disabled = !CanGoPrevious();
    _state.NextArrowButtonData.Disabled = !CanGoNext();
    // Cleared once the tiles have their flags, so an animation is asked for in one build and not
    // repeated by the next.
    _regularAnimIndex = _goldeAnimIndex = NoAnimation;
    SetState(_state);
    _building = false;
}

bool CollectiblePuzzleController::CanGoNext() const {
    const int count = _data->MapCount();
    // The last map can always be left forwards, to the coming-soon page. With 10 maps, index 9 may
    // move to 10; from there 11 is not below 10, so the way on ends.
    if (_selectedMapPuzzleId == count - 1)
        return true;
    return _selectedMapPuzzleId + 1 < count && _data->IsPuzzleMapUnlocked(_selectedMapPuzzleId + 1);
}

bool CollectiblePuzzleController::CanGoPrevious() const {
    return _selectedMapPuzzleId >= 1 && _data->IsPuzzleMapUnlocked(_selectedMapPuzzleId - 1);
}

// Buttons and swipes both come through here, so neither can pass a locked map. Changing map also
// ends golden mode.
void CollectiblePuzzleController::Move(int step) {
    if (step > 0 ? !CanGoNext() : !CanGoPrevious())
        return;
    _goldenInUse = false;
    _state.SwipeViewData.Disabled = false;
    _selectedMapPuzzleId += step;
    Build();
}

void CollectiblePuzzleController::OnSwipe(const SwipeSignal& signal) {
    if (!IsOpen())
        return;
    // A left swipe goes to the previous map and a right swipe to the next; other directions are
    // ignored.
    if (signal.Direction == SwipeDirection::Left)
        Move(-1);
    else if (signal.Direction == SwipeDirection::Right)
        Move(1);
}

void CollectiblePuzzleController::OnPiecePressed(const std::shared_ptr<PuzzleItemViewData>& tile) {
    const int map = _selectedMapPuzzleId;
    const int piece = tile->ID;
    const int held = _data->GetPieceAmount(map, piece);
    const bool placed = _data->IsPieceActivated(map, piece);
    // In golden mode a press spends a golden piece on an unplaced tile, and a placed tile ignores
    // it. The return keeps the normal popups from opening as well.
    if (_goldenInUse) {
        if (!placed) {
            _collectibles->UseGoldenPiece(map, piece, true);
            _collectibles->UsePuzzlePiece(map, piece, true, false);
        }
        return;
    }
    // Copies at hand come first, placed or not: they are offered for sending or refused with an
    // error. With none held, an unplaced tile offers a golden piece and a placed one does nothing.
    if (held > 0) {
        if (_data->CanSharePuzzlePiece(map, piece))
            OpenSendPopup(piece, held);
        else
            ShowError("InfoPanelCantShare");
    } else if (!placed) {
        OpenGoldenPopup(piece);
    }
}

PuzzlePieceItemViewData CollectiblePuzzleController::PieceData(int piece, int amount, bool active) const {
    const int map = _selectedMapPuzzleId;
    PuzzlePieceItemViewData data;
    data.ID = piece;
    data.LocationID = map;
    data.Amount = amount;
    // Players see numbers from 1, so piece 0 is titled 1. In the same way a rarity of 0 shows one
    // star.
    data.Title = Format("{} {}", _data->GetPuzzleTitleText(map), piece + 1);
    data.Rarity = _data->GetPieceRarityText(map, piece);
    data.Stars = {_data->GetPieceRarity(map, piece) + 1, active};
    return data;
}

void CollectiblePuzzleController::OpenSendPopup(int piece, int held) {
    // Remembered because Send gets no tile from its button and reads the piece from here.
    _selectedPuzzlePieceId = piece;
    _state.SendPiecePopupData->PuzzlePieceItemData = PieceData(piece, held, held != 0);
    _state.SendPiecePopupData->Disabled = false;
    _state.SendPiecePopupData->Dirtied.Invoke();
    SetState(_state);
}

void CollectiblePuzzleController::OpenGoldenPopup(int piece) {
    _selectedPuzzlePieceId = piece;
    _state.GoldenAskPopupData->PuzzlePieceItemData = PieceData(piece, 0, false);
    _state.GoldenAskPopupData->Disabled = false;
    _state.GoldenAskPopupData->Dirtied.Invoke();
    SetState(_state);
}

void CollectiblePuzzleController::Send() {
    const int map = _selectedMapPuzzleId;
    const int piece = _selectedPuzzlePieceId;
    ClosePopups();
    // Only a placed piece goes on to the gifts window. For the rest the order of the tests picks
    // the message: none held, then too rare, then the duplicate message.
    if (_data->IsPieceActivated(map, piece)) {
        _orchestrator->Open<GiftsController>(SharePuzzleData{map, piece, 0});
        return;
    }
    if (_data->GetPieceAmount(map, piece) == 0)
        ShowError("CantShareOwn");
    else if (_data->GetPieceRarity(map, piece) > VeryRare)
        ShowError("CantShareRarity");
    else
        ShowError("CantShareDuplicate");
}

void CollectiblePuzzleController::Ask() {
    _collectibles->RequestPuzzlePiece(_selectedMapPuzzleId, _selectedPuzzlePieceId);
    ShowPopup(*_state.GoldenAskPopupData, false);
    SetState(_state);
}

void CollectiblePuzzleController::UseGolden() {
    // The stock is tested when the button is pressed, not when the popup opened. With none left,
    // the question gives way to the out-of-golden popup.
    if (!_data->GetGoldenPiecesAvailable()) {
        ShowPopup(*_state.GoldenAskPopupData, false);
        OpenOutOfGolden();
        return;
    }
    ShowPopup(*_state.GoldenAskPopupData, false);
    _collectibles->UseGoldenPiece(_selectedMapPuzzleId, _selectedPuzzlePieceId, true);
    _collectibles->UsePuzzlePiece(_selectedMapPuzzleId, _selectedPuzzlePieceId, true, false);
    SetState(_state);
}

void CollectiblePuzzleController::StartGoldenMode() {
    if (!_data->GetGoldenPiecesAvailable()) {
        ClosePopups();
        OpenOutOfGolden();
        return;
    }
    // A finished map has no gap to fill, so golden mode is not entered.
    if (_data->IsPuzzleMapCompleted(_selectedMapPuzzleId))
        return;
    _goldenInUse = true;
    // Rebuilt at once, because the tiles take CanUse from _goldenInUse only in Build.
    Build();
}

void CollectiblePuzzleController::OpenOutOfGolden() {
    ShowPopup(*_state.OutOfGoldenPiecesPopupData, true);
    SetState(_state);
}

void CollectiblePuzzleController::ClosePopups() {
    ShowPopup(*_state.SendPiecePopupData, false);
    ShowPopup(*_state.GoldenAskPopupData, false);
    ShowPopup(*_state.OutOfGoldenPiecesPopupData, false);
    SetState(_state);
}

// Handles the result of a use, whether it worked or was refused. A finished map, or a golden piece
// with no gap to fill, ends in an error and leaves the board as it is.
void CollectiblePuzzleController::OnPieceUsed(const PuzzlePieceUsedSignal& signal) {
    if (!IsOpen())
        return;
    _didUse = signal.DidUse;
    if (signal.DidUse) {
        _vibration->Vibrate(VibrationController::TYPE::SHORT);
    } else {
        const int map = signal.PuzzleID.MapID;
        if (_data->IsPuzzleMapCompleted(map))
            return ShowError(signal.IsGolden ? "PuzzleCompletedGolden" : "PuzzleCompletedRegular");
        if (signal.IsGolden) {
            const std::vector<int> placed = _data->UnusedMapPuzzlePiecesById(_selectedMapPuzzleId);
            bool missing = false;
            // Looks for a piece neither placed nor held. With placed {1, 0, 1} and a copy of piece
            // 1 held, nothing is missing, so the golden piece is refused.
            for (int piece = 0; piece < static_cast<int>(placed.size()); ++piece)
                missing |= placed[piece] == 0 && _data->GetPieceAmount(_selectedMapPuzzleId, piece) == 0;
            if (placed.empty() || !missing)
                return ShowError("AllPiecesOwnedGoldenUse");
        } else {
            ShowError(_data->IsPieceActivated(map, signal.PuzzleID.PieceID) ? "AlreadyUsedPiece" : "DontOwnPiece");
        }
    }
    if (signal.PuzzleID.IsGolden) {
        // Set before Build, which reads the index for the tile's flag and then resets it.
        _goldeAnimIndex = signal.PuzzleID.PieceID;
        _goldenInUse = false;
        Build();
    } else {
        // Only stored here; the regular animation is flagged by the next Build.
        _regularAnimIndex = signal.PuzzleID.PieceID;
    }
    CheckCompletion();
}

std::vector<PlayerCurrency> CollectiblePuzzleController::Reward(int mapId) const {
    std::vector<PlayerCurrency> reward;
    if (const auto rows = _rewards->GetRewardItems(RewardTarget::Puzzle(mapId)))
        _collectibles->TryAdjustReward(*rows, reward);
    // In the board game group lives are paid as dice, so the type is changed here for
    // CheckCompletion to pick the matching picture and word.
    if (_manifest->InGroup(ConfigManifestService::BOARD_GAME))
        for (PlayerCurrency& entry : reward)
            if (entry.Type == CurrencyType::Energy)
                entry.Type = CurrencyType::Rolls;
    return reward;
}

void CollectiblePuzzleController::CheckCompletion() {
    const int map = _selectedMapPuzzleId;
    // Called after each use that gets this far, so the service decides whether there is a finished
    // map to show.
    if (!_collectibles->ShowFinishedCollectible(map))
        return;
    const std::shared_ptr<CollectibleData> row = _collectibles->CollectRewardInfo(map);
    if (!row)
        return;
    const EventRewardImages images = EventRewardImages::Default();
    std::vector<EventRewardItemViewData> items;
    for (const PlayerCurrency& entry : Reward(row->AlbumKey())) {
        const bool energy = entry.Type == CurrencyType::Energy;
        const bool rolls = entry.Type == CurrencyType::Rolls;
        // Anything that is neither energy nor rolls is shown as coins.
        const SpriteSheetAddress prize = energy ? images.EnergyPath : rolls ? images.RollsPath : images.CoinsPath;
        const std::string word = Localize(energy ? "ENERGY" : rolls ? "Dices" : "Coins");
        items.push_back({prize, Format("{} {}", NumberExtensions::PrettyString(entry.Count, 1000), word)});
    }
    PuzzleRewardPopupViewData& popup = *_state.RewardPopupData;
    popup.EventRewardItemGroupData = std::move(items);
    popup.SubtitleText = Format("{} {}", Localize(row->Name), Localize("Completed"));
    ShowPopup(popup, true);
    // Sets by hand the same three flags that Build derives from a finished map, so the panels
    // change without remaking the tiles.
    _state.AwardPanelEmpty.Disabled = true;
    _state.CompletedPanelEmpty.Disabled = false;
    _state.GetGoldenPieces.Disabled = true;
    SetState(_state);
}

void CollectiblePuzzleController::Claim() {
    // The reward is collected before the coins are unfrozen and their animation is started.
    _collectibles->CollectedReward(_selectedMapPuzzleId);
    _tweens->FreezeCoins(false);
    _signal->Fire(StartCoinAnimationSignal{-1, 1500, CoinAnimationDestinationTypes::Default});
    ShowPopup(*_state.RewardPopupData, false);
    SetState(_state);
}

void CollectiblePuzzleController::GoToShop() {
    ClosePopups();
    Dismiss();
    _orchestrator->Close<CollectibleMapController>();
    _orchestrator->GoToSection(0, SectionChangeType::Other);
}

void CollectiblePuzzleController::GetMorePuzzles() {
    _goldenInUse = false;
    // Must come before Dismiss, since Build returns early once the board is closed.
    Build();
    Dismiss();
    _orchestrator->Close<CollectibleMapController>();
    _orchestrator->GoToSection(0, SectionChangeType::Click, BlueprintType());
    _shop->FocusOn(ShopGroupItem::Chests, ShopFocusType::instantFocus, ShopTabType::Deals, 0);
}

void CollectiblePuzzleController::ClaimGifts() {
    _orchestrator->Close<CollectibleMapController>();
    _orchestrator->Open<GiftsController>(GiftsController::SectionType::Puzzle);
    Dismiss();
}

void CollectiblePuzzleController::Like() {
    // Leaves golden mode before the browser opens, so the player does not come back to a board
    // that spends a golden piece on a press.
    ResetGoldenPiece();
    _browser->OpenURL(_settings->SocialPageUrl);
}

void CollectiblePuzzleController::Share() {
    ResetGoldenPiece();
    _shareHandler->ShareContent({SocialType::ShareLove, Localize("ILoveTralvo")});
}

void CollectiblePuzzleController::OnShared(const CollectibleSharedSignal&) {
    Build();
}

void CollectiblePuzzleController::ShowPopup(ObjectViewData& popup, bool shown) {
    popup.Disabled = !shown;
    // The popup data is shared and changed in place, so Dirtied has to announce the new flag. Some
    // callers also call SetState afterwards.
    popup.Dirtied.Invoke();
}

void CollectiblePuzzleController::ShowError(std::string_view key) {
    _alerts->ShowAlert(Localize(key), AlertType::Error);
}
