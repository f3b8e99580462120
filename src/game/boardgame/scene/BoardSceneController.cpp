/*
 * Stands between the board game's service and the views of the scene. Requests such as RollDice
 * and MoveBy write into the shared objects behind `_state` and then raise Dirtied or UpdateState,
 * while the events bound in OnWindowBound carry the views' reports back to the service. In a roll,
 * the far die reports its animation length, a delay of that length ends in the MovingPiece state,
 * and the token reports tiles and its stop along the path from MoveBy. Tile data exists only once
 * BOARD_LOADED has delivered the pieces, so the methods that index tiles check for an empty board
 * or a bad index first.
 */
#include "game/boardgame/scene/BoardSceneController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/system/Random.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/WindowKinds.h"

#include <ctime>

REGISTER_SERVICE(BoardSceneController);
REGISTER_WINDOW_KIND(BoardScene, {.ScreenPiece = true});

BoardSceneController::BoardSceneController() = default;

void BoardSceneController::OnWindowBound() {
    On<BoardPieces>("BOARD_LOADED", [this](const BoardPieces& pieces) { OnBoardLoaded(pieces); });
    On("RollAnimationStarted", &BoardSceneController::OnDiceStartedRolling);
    On("PLAYER_MOVED_TILE", &BoardSceneController::PlayerMovedTile);
    On("PLAYER_LANDED_ON_TILE", &BoardSceneController::PlayerLandedOnTile);
    On("PLAYER_MOVEMENT_DONE", &BoardSceneController::PlayerMovingDone);
    On("COLLECT_DONE", &BoardSceneController::OnCollectAnimDone);
    On("DISAPPEAR_DONE", &BoardSceneController::OnDisappearAnimDone);
    On("CHEST_EXPIRED", &BoardSceneController::OnChestExpired);
    On("CARD_ANIM_DONE", &BoardSceneController::OnCardAnimDone);
    // A board that cannot be built must not leave the loading cover up.
    On("BOARD_LOAD_FAILED", [this] { _signal->Fire(BoardLoadStateChanged{false}); });
    // This copy is taken once per binding. The bet factor, the chest bubbles and OnUpdate go by
    // it, while MoveBy and OnSectionScrollDone ask the config service again.
    _boardSection = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    _state.BoardSection = _boardSection;
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &BoardSceneController::OnSectionScrollDone);
}

void BoardSceneController::OnOpen() {
    // `_state` holds shared pointers, so what SetUpData changes afterwards reaches the views
    // through Dirtied and needs no second SetState.
    SetState(_state);
    SetUpData();
}

void BoardSceneController::SetUpData() {
    _boardGameEventService->CheckIfEventDataSet();
    if (_boardGameEventService->CheckIfPendingBoardUpdate())
        RefreshBoard();
}

void BoardSceneController::OnSectionScrollDone(const OnSectionScrollDoneSignal&) {
    if (!_configManifestService->InGroup(ConfigManifestService::BOARD_GAME) || _sectionsState->PositionIndex != 2)
        return;
    SetUpData();
    RefreshCoinValues(true);
}

/// In the board section, the board's objects are off while its section is out of sight. The sections' scroll shares
/// stop growing at the building, so how much of the board's own section is on screen comes from the position.
void BoardSceneController::OnUpdate() {
    if (!_boardSection)
        return;
    BoardSceneDisablerViewData& disabler = *_state.BoardSceneDisabler;
    const double shown = _sectionsState->InView(SectionIndex::MainMechanic);
    // Dirtied is raised only on a crossing. A share of 0.05 switches the objects off once, exactly
    // 0.1 changes nothing either way, and 0.3 switches them on again.
    if (shown < 0.1 && !disabler.Disabled) {
        disabler.Disabled = true;
        disabler.Dirtied.Invoke();
    } else if (shown > 0.1 && disabler.Disabled) {
        disabler.Disabled = false;
        disabler.Dirtied.Invoke();
    }
}

void BoardSceneController::SetUpBoard(int level) {
    GameBoardViewData& board = *_state.GameBoardData;
    // GameBoardView::Render returns early for the level it already shows, so no BOARD_LOADED would
    // follow to end a loading state raised for the same level. The comparison has to come before
    // the new level is stored.
    if (level != board.Level)
        _signal->Fire(BoardLoadStateChanged{true});
    board.Level = level;
    board.Dirtied.Invoke();
}

void BoardSceneController::OnBoardLoaded(const BoardPieces& pieces) {
    // The service must hold the pieces first, because SetPlayerPosition reads them back from it.
    // The items are calculated before SetInitialBoardItems asks for the placements.
    const int currentIndex = _boardGameEventService->SetBoardPieces(pieces);
    _boardGameEventService->CalculateBoardItems();
    SetPlayerPosition(currentIndex);
    SetInitialBoardItems(pieces);
    _signal->Fire(BoardLoadStateChanged{false});
    _events->Enqueue("board-game-loaded", Json::Object({{"MapLoaded", _state.GameBoardData->Level},
                                                        {"PiecesCount", static_cast<int>(pieces.size())}}));
}

void BoardSceneController::SetPlayerPosition(int index) {
    const BoardPieces& pieces = _boardGameEventService->GetBoardPieces();
    // With no board or an index outside it the token stays where it is.
    if (pieces.empty() || index < 0 || index >= static_cast<int>(pieces.size()))
        return;
    PlayerTokenViewData& token = *_state.GameBoardData->PlayerTokenViewData;
    token.Start = pieces[index]->Data.Position;
    // Without Animate the token's Render cancels a running walk and puts the token straight on
    // Start.
    token.Animate = false;
    token.Dirtied.Invoke();
}

int BoardSceneController::MoveBy(int from, int moves) {
    const BoardPieces& pieces = _boardGameEventService->GetBoardPieces();
    PlayerTokenViewData& token = *_state.GameBoardData->PlayerTokenViewData;
    // Besides having nowhere to go, an empty board would make the remainders below divide by zero.
    if (pieces.empty())
        return from;
    const int count = static_cast<int>(pieces.size());
    // The remainder keeps the sign in C++, hence the second step: with 20 tiles, -1 becomes 19.
    token.Start = pieces[((from % count) + count) % count]->Data.Position;
    // The token's view erases points only as it walks, so what an interrupted walk left would come
    // before the new path.
    token.Positions.clear();
    int current = from;
    for (int step = 0; step < moves; ++step) {
        // The walk wraps round the board: on 20 tiles, 4 moves from 18 visit 19, 0, 1 and 2, and 2
        // is returned.
        current = (from + step + 1) % count;
        token.Positions.push_back(pieces[current]->Data.Position);
    }
    token.IsBoardGroup = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    token.AutorollEnabled = _boardGameEventService->IsAutoSpinning();
    // Decides the token's reports at the end of the walk: with an item it sends only
    // PLAYER_MOVEMENT_DONE, without one PLAYER_LANDED_ON_TILE goes first.
    token.WillCollect = pieces[current]->ItemId > 0;
    token.Animate = true;
    token.Dirtied.Invoke();
    return current;
}

void BoardSceneController::RollDice(int value) {
    GameBoardViewData& board = *_state.GameBoardData;
    DiceViewData& one = *board.DiceOneData;
    DiceViewData& two = *board.DiceTwoData;
    const DiceValues faces = DiceValues::Generate(value, *_randomizer);
    one.DiceValue = faces.DiceOne;
    two.DiceValue = faces.DiceTwo;

    // The two dice never play the same roll.
    std::vector<int> variants;
    for (int index = 0; index <= MaxRollAnimIndex; ++index)
        variants.push_back(index);
    for (DiceViewData* die : {&one, &two}) {
        // The range shrinks with the list. If the first die picks 1 from 0, 1, 2, 3, the list
        // becomes 0, 2, 3, and a pick of 1 gives the second die variant 2.
        const int pick = _randomizer->Next(static_cast<int>(variants.size()));
        die->RollAnimIndex = variants[pick];
        variants.erase(variants.begin() + pick);
    }

    // Without a cache or a level config both limits stay 0, and the dice land in the middle of
    // their holders.
    float minPos = 0, maxPos = 0;
    if (const BoardGameEventCache* cache = _boardGameEventService->Cache())
        if (const BoardProgressData* level = _boardGameEventService->GetLevelProgressConfig(cache->Level)) {
            minPos = level->MinDicePos;
            maxPos = level->MaxDicePos;
        }
    // Die one gets the mirrored range, and negating swaps the ends so that the minimum stays the
    // lower one: limits of 1 and 3 give it -3 to -1, and die two 1 to 3.
    one.DicePosMin = -maxPos;
    one.DicePosMax = -minPos;
    two.DicePosMin = minPos;
    two.DicePosMax = maxPos;

    // The far die rolls later, and says when its roll ends.
    DiceViewData& near = _isFirstDiceCloser ? one : two;
    DiceViewData& far = _isFirstDiceCloser ? two : one;
    near.Delay = 0;
    near.TriggerDispatch = false;
    far.Delay = DiceRollOffset;
    far.TriggerDispatch = true;

    // UpdateState starts the roll, which reads the delay, the variant and the dispatch flag, so
    // all of them are set by now. Dirtied then redraws the face and the place.
    one.UpdateState.Invoke();
    two.UpdateState.Invoke();
    one.Dirtied.Invoke();
    two.Dirtied.Invoke();
}

void BoardSceneController::OnDiceStartedRolling(float seconds) {
    // `seconds` is the length of the far die's animation, so the state changes as that roll ends.
    _async->Delay(TimeSpan::FromSeconds(seconds), this, &BoardSceneController::MovingToBoard);
}

void BoardSceneController::MovingToBoard() {
    _boardGameEventService->SetCurrentBoardState(BoardGameState::MovingPiece);
}

void BoardSceneController::PlayCardAnimation() {
    BoardCardViewData& card = *_state.GameBoardData->CardData;
    card.ShowAnim = true;
    card.Dirtied.Invoke();
}

void BoardSceneController::PlayerMovedTile(int remainingTiles) {
    _boardGameEventService->PlayerMovedTile(remainingTiles);
}

void BoardSceneController::PlayerLandedOnTile() {
    _boardGameEventService->PlayerLandedOnTile();
}

void BoardSceneController::PlayerMovingDone() {
    _boardGameEventService->PlayerMovementDone();
}

void BoardSceneController::OnCollectAnimDone(const std::shared_ptr<BoardPieceViewData>& piece) {
    // A false answer puts the board back to None here; after true the state is left to the
    // service.
    if (!_boardGameEventService->ItemCollectAnimDone(piece->AnimationType))
        _boardGameEventService->SetCurrentBoardState(BoardGameState::None);
}

void BoardSceneController::OnDisappearAnimDone(const std::shared_ptr<BoardPieceViewData>& piece) {
    using enum BoardTileItemType;
    // Outside the "board_game" group nothing starts an attack or a raid, so their tiles end the roll here too.
    const bool offensive = piece->ItemType == Attack || piece->ItemType == Raid;
    // The type is tested before it is cleared below. A chest never ends the roll from here.
    if (piece->ItemType != Chest && (!offensive || !_boardGameEventService->InBoardGameGroup()))
        _boardGameEventService->AfterAllDone();
    piece->ItemId = 0;
    piece->AnimationType = BoardPieceAnimation::Idle;
    // Type None frees the tile: SetBoardItems passes over a tile that still has a type.
    piece->ItemType = None;
    piece->ChestEndTime = {};
    piece->Dirtied.Invoke();
}

void BoardSceneController::OnChestExpired(const std::shared_ptr<BoardPieceViewData>& piece) {
    _boardGameEventService->ChestExpired(*piece);
}

void BoardSceneController::OnCardAnimDone() {
    // Lowered before the service is told, so that a new PlayCardAnimation started from that call
    // would not be undone. Nothing needs redrawing, so Dirtied is not raised.
    _state.GameBoardData->CardData->ShowAnim = false;
    _boardGameEventService->SetLandedOnCard();
}

void BoardSceneController::HideChestInfo(BoardPieceViewData& tile) {
    if (!tile.ChestInfoView)
        return;
    tile.ChestInfoView->Disabled = true;
    tile.ChestInfoView->Dirtied.Invoke();
}
