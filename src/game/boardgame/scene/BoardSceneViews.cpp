/*
 * Draws the board and plays its turn: GameBoardView instantiates the level's template, makes one
 * data object per tile, hands the shared data to the dice, cards and token, and sends the tiles up
 * with BOARD_LOADED. After that, changes to the data reach the views through Dirtied or
 * UpdateState. Routines play the animations and then send named events with DispatchToWindow, and
 * the controller binds the same names, so the two sides must change together. The game's turn
 * moves on by these reports, so a routine that is cancelled before its report can leave a roll
 * waiting.
 */
#include "game/boardgame/scene/BoardSceneViews.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/time/ServerTime.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprites.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/scene/Templates.h"
#include "engine/space/PerspectiveCamera.h"
#include "engine/space/Space.h"
#include "engine/space/SpaceView.h"
#include "engine/system/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardSortingOrder.h"
#include "game/boardgame/BoardTranslators.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WiredWindow.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(BoardTileType);
REGISTER_COMPONENT(BoardPieceView);
REGISTER_COMPONENT(BoardPassingRewardView);
REGISTER_COMPONENT(PlayerTokenView);
REGISTER_COMPONENT(DiceView);
REGISTER_COMPONENT(BoardCardView);
REGISTER_COMPONENT(GameBoardView);
REGISTER_COMPONENT(BoardSceneDisabler);
REGISTER_COMPONENT(BoardChestInfoView);
REGISTER_COMPONENT(BoardChestRewardView);
REGISTER_COMPONENT(BoardSceneClickListener);
REGISTER_COMPONENT(BoardSceneWindow);

namespace {

/// From point a to point b of the board's plane, in degrees from 0 to 360.
float Heading(Vec3 from, Vec3 to) {
    // X comes first in atan2, so 0 degrees points along +Y and 90 along +X. A step along -X gives
    // -90, which the next line turns into 270.
    const float degrees = std::atan2(to.X - from.X, to.Y - from.Y) * 180.f / std::numbers::pi_v<float>;
    return std::fmod(degrees + 360.f, 360.f);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

} // namespace

void BoardTileType::Configure(const Markup& markup) {
    markup.Read("type", Type);
}

// The reward text is one label shared by the whole board. Each tile keeps only the place where it
// hangs the label while its item is collected.
void BoardPieceView::Init(std::shared_ptr<BoardPieceViewData> data, Label* tileRewardText) {
    _tileRewardText = tileRewardText;
    const bool largePrize = data->Data.PieceType == BoardTileKind::LargePrize;
    _tileRewardTextLocation = Object().FindDeep(largePrize ? "Collect/Bubble" : "Collect/Text");
    _passingRewardView->SetState(_passingReward);
    SetState(data);
}

void BoardPieceView::Render() {
    using enum BoardTileItemType;
    _item->SetActive(State->ItemId > 0);
    const bool showsAmount =
        State->ItemId > 0 && (State->ItemType == LargePrize || (State->ItemType == ItemPack && !State->IsMystery));
    _amount->Object().SetActive(showsAmount);
    _amount->SetText(NumberExtensions::RoundShortForm(State->Amount, 1, ""));
    // Each redraw hides the countdown; ShowChestBubble brings it back once the chest's appearance
    // has played.
    _chestTimerObject->SetActive(false);
    // Without an end time the tile counts as expired from the start, which lets Update sleep. A
    // redraw with an end time arms the report again.
    _chestExpired = State->ChestEndTime == DateTime{};
    if (_chestInfo && State->ChestInfoView)
        _chestInfo->SetState(State->ChestInfoView);
    else if (_chestInfo)
        _chestInfo->Object().SetActive(false);
    // At most one of these flags is true, and they are set before the trigger below so that the
    // animator already knows the kind of item.
    _animator->SetBool("timeChest", State->ItemType == Chest);
    _animator->SetBool("mysteryBox", State->ItemType == ItemPack && State->IsMystery);
    _animator->SetBool("collectible",
                       State->ItemType == Collectible || State->ItemType == Attack || State->ItemType == Raid);
    _animator->SetBool("itemPack", State->ItemType == ItemPack && !State->IsMystery);
    switch (State->AnimationType) {
        using enum BoardPieceAnimation;
    case Appear:
        _animator->SetTrigger("appear");
        if (State->ItemType == Chest) {
            // The earlier routine would otherwise close the bubble on its own, older timing.
            _chestBubble.Cancel();
            _chestBubble = ShowChestBubble();
        }
        break;
    case Collect:
        if (showsAmount && _tileRewardText && _tileRewardTextLocation) {
            _tileRewardText->Object().SetActive(true);
            _tileRewardText->Object().SetParent(*_tileRewardTextLocation, false);
            _tileRewardText->SetText("+" + NumberExtensions::RoundShortForm(State->Amount, 1, ""));
        }
        _animator->SetTrigger("collect");
        _report = ReportCollected();
        _amount->Object().SetActive(false);
        _chestTimerObject->SetActive(false);
        break;
    case Disappear:
        _animator->SetTrigger("disappear");
        _report = ReportAfterAnimation("DISAPPEAR_DONE");
        break;
    case Landed: _animator->SetTrigger("landed"); break;
    default: break;
    }
    // The picture loads only when the item differs from the last one shown. Emptying the tile does
    // not reset `_shown`, so the same item coming back needs no new load.
    if (const BoardItem item{State->ImageId, State->ItemType}; State->ItemId > 0 && _shown != item) {
        _shown = item;
        _pictureLoad = ShowPicture(item);
    }
}

/// The board's atlas may not be open yet when the first item is placed, so the picture waits for it.
Async<> BoardPieceView::ShowPicture(BoardItem item) {
    const auto name = BoardItemTranslator::Instance().Translate(item);
    SpritePtr sprite =
        name ? co_await CataloguedSpriteAtlasRefHolder::LoadSprite({BoardItemBundle, name->Value()}) : nullptr;
    // An item with no name or no sprite hides the picture, so the previous item's picture does not
    // stay on the tile.
    _picture->Object().SetActive(sprite != nullptr);
    if (sprite)
        _picture->SetSprite(std::move(sprite));
}

// `event` is taken by value because the routine outlives the call; a view of the caller's text
// could dangle by the time it is sent.
Async<> BoardPieceView::ReportAfterAnimation(std::string event) {
    // The animator takes up the trigger with the next frame. Asked earlier, CurrentState would
    // still give the length of the previous animation.
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    DispatchToWindow(Object(), event, State);
}

/// The collected amount has faded out with the animation; it stays hidden when the next item comes to this tile.
Async<> BoardPieceView::ReportCollected() {
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    // Another tile may have taken the shared text in the meantime, so it is hidden only while it
    // still hangs here.
    if (_tileRewardText && _tileRewardText->Object().Parent() == _tileRewardTextLocation)
        _tileRewardText->Object().SetActive(false);
    DispatchToWindow(Object(), "COLLECT_DONE", State);
}

/// Once the chest has shown up: its countdown, and its bubble for a while.
Async<> BoardPieceView::ShowChestBubble() {
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    if (State->ChestEndTime != DateTime{}) {
        _chestTimerObject->SetActive(true);
        // Update may be asleep because the countdown was hidden, and it would not start counting
        // by itself.
        WakeUp();
    }
    // The local pointer makes sure that the bubble opened here is the one closed later, even if a
    // refresh puts a new one into State during the wait.
    if (const auto bubble = State->ChestInfoView) {
        bubble->Disabled = false;
        bubble->Dirtied.Invoke();
        co_await Delay(PopupTime);
        bubble->Disabled = true;
        bubble->Dirtied.Invoke();
    }
}

/// A chest's countdown turns once a second, and the chest goes once its time has run out.
void BoardPieceView::Update() {
    ObjectUIView::Update();
    if (!State || _chestExpired || !_chestTimerObject->IsActiveSelf()) {
        // With no countdown to show it sleeps until it is dirtied, its countdown shows or it comes alive.
        if (!IsDirty())
            SleepInUpdate();
        return;
    }
    const auto second = static_cast<int64_t>(Time::Now());
    if (second == _lastSecond)
        return;
    _lastSecond = second;
    const TimeSpan remaining = State->ChestEndTime - ServerTime::Now();
    if (remaining < TimeSpan{}) {
        // Raised before the event is sent, so the expiry is reported once until a redraw arms it
        // again.
        _chestExpired = true;
        DispatchToWindow(Object(), "CHEST_EXPIRED", State);
    }
    _chestTimerText->SetText(DateTimeExtensions::ToShortTimeString(remaining));
}

// Shows coins for passing without going through Render, which would replay the animation of the
// tile's item.
void BoardPieceView::UpdateState() {
    _passingReward->Reward = State->PassingReward;
    _passingReward->Disabled = false;
    _passingReward->Dirtied.Invoke();
}

void BoardPassingRewardView::Render() {
    _rewardText->SetText("+" + NumberExtensions::PrettyString(State->Reward));
    // A reward of 0 plays nothing, but the timer below still runs and sets Disabled again.
    if (State->Reward > 0)
        _animator->SetTrigger("show");
    // A timer left from an earlier pass would cut the new text short.
    _hide.Cancel();
    _hide = HideLater();
}

/// The text goes once it has risen, or after as long when there was nothing to show.
Async<> BoardPassingRewardView::HideLater() {
    co_await Delay(_animator->FindClipLength("show").value_or(1.2f));
    State->Disabled = true;
    State->Dirtied.Invoke();
}

/// Only the chest's bubble stops: the reports of a collect or a disappearance still arrive, or a roll would wait.
void BoardPieceView::OnDisable() {
    _chestBubble.Cancel();
    if (!State)
        return;
    // The cancelled routine may not have reached the point where it shows the countdown, so that
    // is settled here from the end time. The bubble is closed below for the same reason: nothing
    // else would end its display.
    _chestTimerObject->SetActive(State->ChestEndTime != DateTime{});
    WakeUp();
    if (State->ChestInfoView) {
        State->ChestInfoView->Disabled = true;
        State->ChestInfoView->Dirtied.Invoke();
    }
}

void PlayerTokenView::OnCreated() {
    const auto length = [this](std::string_view clip, float fallback) {
        // A clip that is not found counts as one second, so the waits built on these lengths still
        // end.
        return _animator->FindClipLength(clip).value_or(fallback);
    };
    _jumpAnimationLength = length("mini_brisela_jump", 1);
    _recoverAnimationLength = length("mini_brisela_jump-recover", 1);
    _preJumpAnimationLength = length("mini_brisela_pre-jump", 1);
    _turnAnimationLength = length("mini_brisela_turn-left", 1);
}

void PlayerTokenView::Send(std::string_view event, std::any data) {
    DispatchToWindow(Object(), event, std::move(data));
}

float PlayerTokenView::Facing() const {
    return _facing;
}

void PlayerTokenView::Render() {
    // One move at a time: a routine left running would go on along the path that the next move has refilled.
    _move.Cancel();
    _turn.Cancel();
    // The walk takes its path from Positions. Otherwise the token is placed at once and only the
    // idle loop starts again.
    if (State->Animate) {
        _move = MoveAlong();
        return;
    }
    _lastPosition = State->Start + MovementOffset;
    Object().SetLocalPosition(_lastPosition);
    _facing = 180;
    _idle.Cancel();
    _idle = IdleLoop();
}

Async<> PlayerTokenView::Turn(float to, float seconds) {
    const float from = Facing();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetFacing(from + (to - from) * (elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the target by part of a frame, so the exact angle is set here. With
    // 0 seconds the loop is skipped and nothing is divided by zero.
    SetFacing(to);
}

/// Starts the turn toward the next point when it is more than 15 degrees away, the shorter way round.
bool PlayerTokenView::FaceNextTile(bool& left) {
    left = false;
    if (State->Positions.empty())
        return false;
    float current = Facing();
    const float heading = Heading(_lastPosition, State->Positions.front() + MovementOffset);
    float target = heading;
    // One angle is moved by a full turn when the gap exceeds 180. From 350 to 10 the target
    // becomes 370, a left turn of 20 degrees; from 10 to 350 the current angle becomes 370, a
    // right turn of 20. The facing may therefore end above 360.
    if (current > target + 180)
        target += 360;
    else if (target > current + 180)
        current += 360;
    if (std::abs(current - heading) < 15)
        return false;
    SetFacing(current);
    left = current < target;
    // `_characterRotationSpeed` is used as the turn's duration in seconds, so a larger value turns
    // more slowly. The turn runs beside the caller, which waits for the turn animation instead.
    _turn = Turn(target, _characterRotationSpeed);
    return true;
}

/// The straight run before the next corner; the last point is left for the jump.
void PlayerTokenView::NextMoveCount(int& moves, Vec3& end) const {
    const auto& path = State->Positions;
    const int count = static_cast<int>(path.size());
    for (int k = 1;; ++k) {
        if (k - 1 >= count) {
            moves = 0;
            end = {};
            return;
        }
        // The test for the last point must come first, as it keeps path[k] within the path.
        if (k == count - 1 ||
            std::abs(Heading(path[k - 1] + MovementOffset, path[k] + MovementOffset) - Facing()) > 15) {
            moves = k;
            end = path[k - 1] + MovementOffset;
            return;
        }
    }
}

Async<> PlayerTokenView::Walk(int moves, Vec3 end) {
    const Vec3 start = _lastPosition;
    _lastPosition = end;
    auto& path = State->Positions;
    // The points of this run leave the shared path before the first step, so from here on
    // Positions holds only what comes after the run.
    path.erase(path.begin(), path.begin() + std::min<size_t>(moves, path.size()));
    // `_characterMovementSpeed` is the number of seconds per tile, not a speed: 3 moves at 0.5
    // take 1.5 seconds.
    const float duration = _characterMovementSpeed * static_cast<float>(moves);
    float elapsed = 0, lastTileTime = 0;
    int movesLeft = moves;
    // The time limit ends the walk even when rounding keeps the position from ever equalling
    // `end`.
    while (Object().LocalPosition() != end && elapsed <= duration) {
        elapsed += Time::Delta();
        Object().SetLocalPosition(Lerp(start, end, std::clamp(elapsed / duration, 0.f, 1.f)));
        if (elapsed >= lastTileTime + _characterMovementSpeed) {
            // Reports the tiles still ahead, the jump's tile included. With 5 points and a run of
            // 3, two stay in the path, and the reports are 4, 3 and 2.
            Send("PLAYER_MOVED_TILE", static_cast<int>(path.size()) + movesLeft - 1);
            --movesLeft;
            lastTileTime += _characterMovementSpeed;
        }
        co_await NextFrame();
    }
}

Async<> PlayerTokenView::Jump() {
    _animator->SetTrigger("jump");
    co_await Delay(_preJumpAnimationLength);
    const Vec3 start = _lastPosition;
    // Needs a path that is not empty; MoveAlong checks this before the jump.
    const Vec3 end = State->Positions.back() + MovementOffset;
    // The token reaches the tile after nine tenths of the clip, so a jump of 1 second lands at
    // 0.9, and the rest plays on the spot.
    const float flight = 0.9f * _jumpAnimationLength;
    for (float elapsed = 0; elapsed < _jumpAnimationLength; elapsed += Time::Delta()) {
        Object().SetLocalPosition(Lerp(start, end, std::min(elapsed / flight, 1.f)));
        co_await NextFrame();
    }
    Object().SetLocalPosition(end);
    _lastPosition = end;
    // The path is used up, and the next MoveBy fills it afresh.
    State->Positions.clear();
}

// Turns toward the path, walks straight runs with a turn at each corner, and jumps onto the last
// point. What it reports after landing depends on the item there and on autoroll.
Async<> PlayerTokenView::MoveAlong() {
    _idle.Cancel();
    bool left = false;
    if (FaceNextTile(left)) {
        _animator->SetTrigger(left ? "turnLeft" : "turnRight");
        co_await Delay(_turnAnimationLength);
    }
    _animator->SetTrigger("move");
    // Each Walk shortens the path, and NextMoveCount always leaves the last point, so the loop
    // ends with the one tile for the jump.
    while (State->Positions.size() > 1) {
        int moves = 0;
        Vec3 end;
        NextMoveCount(moves, end);
        _animator->SetTrigger("move");
        co_await Walk(moves, end);
        if (FaceNextTile(left)) {
            _animator->SetTrigger(left ? "turnLeft" : "turnRight");
            co_await Delay(_turnAnimationLength);
        }
        if (State->Positions.size() > 1)
            co_await NextFrame();
    }
    if (State->Positions.empty())
        co_return;
    co_await Jump();
    _animator->SetTrigger("landing");
    if (State->WillCollect) {
        // With an item waiting, the movement is reported right at the landing, before the token
        // recovers, and no PLAYER_LANDED_ON_TILE is sent.
        Send("PLAYER_MOVEMENT_DONE");
        co_await Delay(_recoverAnimationLength);
        _turn = Turn(180, _jumpAnimationLength);
        _idle = IdleLoop();
        co_return;
    }
    Send("PLAYER_LANDED_ON_TILE");
    if (State->IsBoardGroup && State->AutorollEnabled) {
        // The next roll may start its move from inside this report, so the turn and the idle start first for it to end.
        _turn = Turn(180, _jumpAnimationLength);
        _idle = IdleLoop();
        Send("PLAYER_MOVEMENT_DONE");
        co_return;
    }
    co_await Delay(_recoverAnimationLength);
    _turn = Turn(180, _jumpAnimationLength);
    _idle = IdleLoop();
    // Used as seconds, like the other speeds here: the turn gets this long before the report lets
    // the game go on.
    co_await Delay(_characterCameraFacingSpeed);
    Send("PLAYER_MOVEMENT_DONE");
}

Async<> PlayerTokenView::IdleLoop() {
    _animator->SetTrigger("idle");
    // Never returns by itself. Render and MoveAlong cancel it before the token is placed or moves.
    while (true) {
        co_await Delay(_randomIdleTimeout);
        _animator->SetInteger("randomIdleIndex", _random->Range(1, 3));
        _animator->SetTrigger("randomIdle");
        co_await Delay(3);
        co_await NextFrame();
    }
}

void DiceView::UpdateState() {
    _animator->SetTrigger("Ready");
    _roll = Roll();
}

Async<> DiceView::Roll() {
    co_await Delay(State->Delay);
    // Clears a Roll trigger that the animator has not used yet, so that an old one cannot start
    // the animation before the new index is set.
    _animator->ResetTrigger("Roll");
    _animator->SetInteger("RollIndex", State->RollAnimIndex);
    _animator->SetTrigger("Roll");
    // Only the die with the later start reports; a report from both would schedule the token's
    // move twice.
    if (!State->TriggerDispatch)
        co_return;
    co_await NextFrame();
    // Sends the length in seconds, which the controller waits before it changes to the moving
    // state.
    DispatchToWindow(Object(), "RollAnimationStarted", _animator->CurrentState().Length);
}

void DiceView::Render() {
    // A flat die shows its face up as a picture of the pips; its turn about the vertical is free.
    static constexpr float RandomY[] = {-90, 0, 90, 180};
    // Before the first roll the value is 0, and a random face stands in for it.
    const int face = State->DiceValue != 0 ? State->DiceValue : _random->Range(1, 7);
    if (face >= 1 && face <= 6) {
        _diceMesh->SetSpriteNamed(Format("boardgame/die_{}", face));
        _diceMesh->Object().SetRotation({0, 0, RandomY[_random->Next(4)]});
    }
    // Each redraw draws a new place within the range for X and Y, while Z keeps the die's height.
    Object().SetLocalPosition({_random->Range(State->DicePosMin, State->DicePosMax),
                               _random->Range(State->DicePosMin, State->DicePosMax), Object().LocalPosition().Z});
}

void BoardCardView::Render() {
    // OnCardAnimDone lowers the flag, so a later redraw does not play the cards or report them
    // again.
    if (!State->ShowAnim)
        return;
    _animator->SetTrigger("Animate");
    _report = Report();
}

Async<> BoardCardView::Report() {
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    DispatchToWindow(Object(), "CARD_ANIM_DONE", State);
}

void GameBoardView::Send(std::string_view event, std::any data) {
    DispatchToWindow(Object(), event, std::move(data));
}

void GameBoardView::Render() {
    if (State->Level == _currentLevel)
        return;
    // The shared text may lie on a tile of the board that goes.
    _tileRewardText->Object().SetParent(Object(), false);
    _tileRewardText->Object().SetActive(false);
    if (_board)
        _board->Destroy();
    const auto name = _configManifestService->GetBoardGameLevelUri(State->Level);
    if (!name)
        return;
    // Stored before the template is loaded, so a board that fails is not tried again at each
    // redraw of the same level.
    _currentLevel = State->Level;
    const Template board = _templates->TryLoad(Format("Blueprints/BoardGame/{}", name->Value()));
    if (!board) {
        Log::Error("The board {} is missing", name->Value());
        return Send("BOARD_LOAD_FAILED");
    }
    SceneObject& root = Templates::Instantiate(board, *_boardContainer);
    _board = Ref<SceneObject>(root);
    if (!BuildBoard(root)) {
        Log::Error("The board {} lacks a part", name->Value());
        Send("BOARD_LOAD_FAILED");
    }
}

/// Tiles in the order of the model's children, the camera, the dice, the cards and the token.
bool GameBoardView::BuildBoard(SceneObject& board) {
    SceneObject* tiles = board.Find("Tiles");
    auto* camera = board.Find("BoardCamera") ? board.Find("BoardCamera")->GetComponent<PerspectiveCamera>() : nullptr;
    auto* diceOne = board.Find("DiceHolders/DiceOneHolder/Die");
    auto* diceTwo = board.Find("DiceHolders/DiceTwoHolder/Die");
    auto* cards = board.Find("Cards") ? board.Find("Cards")->GetComponent<BoardCardView>() : nullptr;
    auto* token = board.Find("Token") ? board.Find("Token")->GetComponent<PlayerTokenView>() : nullptr;
    if (!tiles || !camera || !diceOne || !diceTwo || !cards || !token)
        return false;
    const Space* space = Space::Of(*tiles) ? Space::Of(*tiles) : board.GetComponent<Space>();
    if (!space)
        return false;
    _cameraTexture->SetCamera(camera);
    BoardPieces pieces;
    for (SceneObject* tile : tiles->Children()) {
        auto* type = tile->GetComponent<BoardTileType>();
        auto* view = tile->GetComponent<BoardPieceView>();
        if (!type || !view)
            return false;
        if (SceneObject* bubble = tile->FindDeep("ChestInfo"))
            if (auto* info = bubble->GetComponent<BoardChestInfoView>())
                info->SetCamera(camera);
        // The same object goes to the tile's view and into the list sent to the service, so a
        // later change to the list's entry shows on the tile.
        auto data = std::make_shared<BoardPieceViewData>();
        data->Data = {space->PositionOf(*tile), type->Type};
        view->Init(data, _tileRewardText.Get());
        pieces.push_back(std::move(data));
    }
    diceOne->GetComponent<DiceView>()->SetState(State->DiceOneData);
    diceTwo->GetComponent<DiceView>()->SetState(State->DiceTwoData);
    cards->SetState(State->CardData);
    token->SetState(State->PlayerTokenViewData);
    // The smaller Z counts as the nearer die. RollDice uses the answer to choose which die starts
    // first.
    _scene->SetFirstDiceCloser(space->PositionOf(*diceOne).Z < space->PositionOf(*diceTwo).Z);
    // Sent last, because the controller answers by placing the token and the items, and by now the
    // views hold the data it changes.
    Send("BOARD_LOADED", pieces);
    return true;
}

void GameBoardView::OnDisable() {
    if (_cameraTexture)
        _cameraTexture->SetCamera(_cameraTexture->Camera());
}

void BoardChestRewardView::Render() {
    _icon->Show(IconAsset::SpecialOfferMain(State.Currency.Type));
    const int64_t amount = State.Currency.Count;
    // A single chest or toolbox shows no number, while 3 of them show "3".
    if (State.Currency.IsChest() || State.Currency.IsToolbox())
        _amount->SetText(amount >= 2 ? std::to_string(amount) : "");
    else
        _amount->SetText(NumberExtensions::CalculateReward(amount, true));
}

void BoardChestInfoView::Render() {
    // Allows Update to measure the edges again for the new contents.
    _atEdge = false;
    auto entries = _rewards->Children();
    // Rewards beyond the entries in the template are not shown, and spare entries are switched
    // off.
    const int count = std::min(static_cast<int>(State->Rewards.size()), static_cast<int>(entries.size()));
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        auto* view = entries[index]->GetComponent<BoardChestRewardView>();
        if (index >= count) {
            entries[index]->SetActive(false);
            continue;
        }
        // Centres the row on 0: with three rewards the places are one step left, the middle and
        // one step right; with two they are half a step to each side.
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (ItemWidth + Spacing);
        entries[index]->SetLocalPosition({x, 0, entries[index]->LocalPosition().Z});
        view->SetState(State->Rewards[index]);
    }
    _widen.Cancel();
    _widen = Widen(count);
    _multiplier->SetText(
        State->BetValue >= 2 ? Format("{0} X{1}", StringExtensions::ToUpper(Localize("Coins")), State->BetValue) : "");
}

/// A frame later, once the rewards stand: the background as wide as they are.
Async<> BoardChestInfoView::Widen(int count) {
    co_await NextFrame();
    // Three rewards take three item widths, two gaps and the side padding. The max keeps an empty
    // list from subtracting a gap.
    const float width =
        ItemWidth * static_cast<float>(count) + Spacing * static_cast<float>(std::max(count - 1, 0)) + PaddingSides;
    _background->Object().SetSize({width, _background->Object().Size().Y});
}

// Tests the upper and lower corner of one side. With no camera or no space to measure in, the side
// counts as in view and the bubble is not shifted; a corner exactly on the frame counts as
// outside.
bool BoardChestInfoView::CornersInView(bool right) const {
    if (!_camera)
        return true;
    const Space* space = Space::Of(_background->Object());
    if (!space)
        return true;
    const Vec3 middle = space->PositionOf(_background->Object());
    const Vec2 half = _background->Object().Size() / 2;
    for (const float y : {-half.Y, half.Y}) {
        const auto point = _camera->ViewportPoint(middle + Vec3{right ? half.X : -half.X, y, 0});
        if (!point || point->X <= 0 || point->X >= 1 || point->Y <= 0 || point->Y >= 1)
            return false;
    }
    return true;
}

void BoardChestInfoView::SetCamera(PerspectiveCamera* camera) {
    _camera = camera ? Ref<PerspectiveCamera>(*camera) : Ref<PerspectiveCamera>();
}

void BoardChestInfoView::Update() {
    ObjectUIView::Update();
    // After a shift the measuring stops until the next redraw. The shifted bubble would otherwise
    // be found in view, move back, and be found outside again.
    if (!State || _atEdge)
        return;
    // The value names the side that sticks out, so Right shifts the bubble to the left. If both
    // sides stick out, the right one decides.
    const InfoOffsetType offset = !CornersInView(true)    ? InfoOffsetType::Right
                                  : !CornersInView(false) ? InfoOffsetType::Left
                                                          : InfoOffsetType::None;
    if (offset == _offset)
        return;
    _offset = offset;
    const Vec3 at = _background->Object().LocalPosition();
    const float x = offset == InfoOffsetType::Right ? -EdgeShift : offset == InfoOffsetType::Left ? EdgeShift : 0;
    _background->Object().SetLocalPosition({x, at.Y, at.Z});
    _rewards->SetLocalPosition({x, _rewards->LocalPosition().Y, _rewards->LocalPosition().Z});
    _multiplier->Object().SetLocalPosition(
        {x, _multiplier->Object().LocalPosition().Y, _multiplier->Object().LocalPosition().Z});
    _atEdge = offset != InfoOffsetType::None;
}

void BoardSceneClickListener::OnPointerClick(const PointerEvent& event) {
    if (const auto point = _view->PointOnPlane(event.Position, Plane{}))
        ClickedAt(*point);
}

void BoardSceneClickListener::ClickedAt(Vec3 point) {
    for (const auto& piece : _service->GetBoardPieces()) {
        // Only tiles with both an end time and a bubble can be tapped open.
        if (piece->ChestEndTime == DateTime{} || !piece->ChestInfoView)
            continue;
        const Vec3 at = piece->Data.Position;
        // The area reaches a different distance above the tile than below it. The loop does not
        // stop at a hit, so where two areas overlap both bubbles toggle.
        if (point.X > at.X - ToleranceX && point.X < at.X + ToleranceX && point.Y > at.Y - ToleranceBelow &&
            point.Y < at.Y + ToleranceAbove)
            Toggle(piece->ChestInfoView);
    }
}

void BoardSceneClickListener::Toggle(const std::shared_ptr<BoardChestInfoViewData>& bubble) {
    if (bubble->Disabled) {
        bubble->Disabled = false;
        bubble->Dirtied.Invoke();
        // The timer is kept under the bubble's address, which lets a tap that closes the bubble
        // early remove it again below.
        _autoClose[bubble.get()] = CloseLater(bubble);
        return;
    }
    _autoClose.erase(bubble.get());
    bubble->Disabled = true;
    bubble->Dirtied.Invoke();
}

// The pointer is taken by value, so the bubble stays alive through the wait even if its tile has
// been given another.
Async<> BoardSceneClickListener::CloseLater(std::shared_ptr<BoardChestInfoViewData> bubble) {
    co_await Delay(PopupTime);
    bubble->Disabled = true;
    bubble->Dirtied.Invoke();
}

void BoardSceneDisabler::Render() {
    Object().SetActive(!State->Disabled);
}

void BoardSceneWindow::SetState(const ViewData& state) {
    // The window's own order is read on the first call only. Later the canvas may already carry
    // the scene's order set below, and reading that would lose the original.
    if (!std::exchange(_orderKept, true))
        _windowOrder = _canvas->SortingOrder();
    _canvas->SetSortingOrder(state.BoardSection ? BoardSortingOrder::Scene : _windowOrder);
    _pictureCanvas->SetOverrideSorting(state.BoardSection);
    _pictureCanvas->SetSortingOrder(BoardSortingOrder::Picture);
    // Over the main screen the board hides the side badges, which must not take the taps that miss its picture; in
    // its section those taps go on to what shows beside the board.
    _backdrop->SetRaycastTarget(!state.BoardSection);
    _disabler->SetState(state.BoardSceneDisabler);
    _gameBoardView->SetState(state.GameBoardData);
}

/// The token is a flat figure that keeps facing the camera: its heading only turns it to the side it walks.
void PlayerTokenView::SetFacing(float degrees) {
    _facing = degrees;
    const float toward = std::sin(degrees * std::numbers::pi_v<float> / 180.f);
    // Heading 90 gives a sine of 1 and no mirroring, 270 gives -1 and mirrors the figure. At 180
    // rounding makes the sine a tiny negative number, and the margin of 0.01 keeps the figure from
    // flipping there.
    _targetRotation->SetScale({toward < -0.01f ? -1.f : 1.f, 1, 1});
}
