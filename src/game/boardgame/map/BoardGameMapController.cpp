/*
 * Shows the boards as a map, either at rest or animating the step from a finished board to the
 * next. Open stores the animation's parameters and locks interaction, UpdateState fills one entry
 * per board plus a closing notice, and the item views play what their entry asks for. The end of
 * the unlock or notice animation comes back as "BOARD DONE", which unlocks interaction, runs the
 * caller's callback and dismisses the window. Closing early takes the same steps through OnClose,
 * and the stored parameters, cleared on first use, keep the callback from running twice.
 */
#include "game/boardgame/map/BoardGameMapController.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "core/math/Rounding.h"
#include "core/threading/AsyncProcessor.h"
#include "data/profile/BoardGameEventCache.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardTranslators.h"
#include "shell/alerts/AlertController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BoardGameMapController);
REGISTER_WINDOW_KIND(BoardGameMap, {.SubPopup = true, .BackCloses = false, .HighlightsHeader = true});
REGISTER_COMPONENT(BoardGameMapWindow);
REGISTER_COMPONENT(BoardGameMapItemView);
REGISTER_COMPONENT(BoardGameMapGroupView);

void BoardGameMapController::Open(const std::any& parameters) {
    // The pointer form of the cast gives null for any other content instead of throwing, and the
    // null then clears parameters left from an earlier opening.
    const auto* animation = std::any_cast<std::shared_ptr<BoardGameMapAnimationParameters>>(&parameters);
    _animationParameters = animation ? *animation : nullptr;
    if (_animationParameters && !_mutex->IsLocked())
        _mutex->Acquire("Board-game-map-animation", 30);
    WiredControllerBase::Open(parameters);
}

void BoardGameMapController::OnWindowBound() {
    On("CLOSE", &BoardGameMapController::Dismiss);
    On("BOARD DONE", &BoardGameMapController::OnBoardDone);
    On("BOARD_ITEM_CLICKED", &BoardGameMapController::OnBoardPressed);
}

void BoardGameMapController::UpdateState(bool animated) {
    const BoardGameEventCache* cache = _service->Cache();
    if (!cache)
        return;
    // A `FromLevel` of -1 stands for no starting level; the map then follows the cached level.
    const bool fromLevel = _animationParameters && _animationParameters->FromLevel != -1;
    const int level = fromLevel ? _animationParameters->FromLevel : cache->Level;
    const int max = _service->GetLevelMaxOrderCount();
    // The cast comes before the division, which would otherwise drop the fraction: 3 of 4 orders
    // give 0.75 and "75%". A level without orders counts as 0.
    const float progress = max > 0 ? static_cast<float>(_service->GetLevelCompletedOrderCount()) / max : 0;
    const std::string percent = Format("{}%", RoundToInt(progress * 100.0));

    const std::vector<BoardProgressData> boards = _service->GetAllLevelProgressData();
    const int count = static_cast<int>(boards.size());
    for (int index = 0; index < count; ++index) {
        const BoardProgressData& board = boards[index];
        const int from = fromLevel ? _animationParameters->FromLevel : board.Level;
        BoardGameMapItemViewData& entry = Entry(index, boards.size());
        entry.BoardName = Format("{}. {}", board.ID, Localize(Format("BoardLevel{}", board.ID)));
        // Levels count from 1 and indexes from 0. At level 3 at rest, indexes 0 to 2 are open;
        // when moving on from level 3, index 3 is open as well, being the board about to be
        // unlocked.
        entry.Locked = fromLevel ? index > level : index > level - 1;
        entry.LastBoard = index == count - 1;
        entry.PathLocked = index >= level - 1;
        entry.BoardLevel = board.Level;
        entry.CurrentBoard = !fromLevel && board.Level == level;
        // Moving on from level 3, index 2 fills its path while index 3 plays the unlock.
        entry.AnimationIndex = !animated           ? BoardMapAnimation::None
                               : index == from - 1 ? BoardMapAnimation::Path
                               : index == from     ? BoardMapAnimation::Unlock
                                                   : BoardMapAnimation::None;
        entry.ProgressDisabled = !entry.CurrentBoard;
        entry.Progress = progress;
        entry.Percent = percent;
    }
    BoardGameMapItemViewData& comingSoon = Entry(count, boards.size());
    comingSoon.BoardName = Localize("BoardMapComingSoon");
    // With 5 boards and level 5 finished there is no index 5 to unlock, so the notice standing
    // there plays instead.
    comingSoon.AnimationIndex = animated && count == level ? BoardMapAnimation::Last : BoardMapAnimation::None;
    comingSoon.ComingSoon = true;
    // The level used as an index points one entry past its own board: level 3 brings the fourth
    // entry into view, and the last level brings the notice.
    _state.FocusIndex = level;
    _state.Animating = PlayingUpgradeAnimation();
    SetState(_state);
    // The entries are changed in place behind the same pointers, so each has to be told to redraw.
    for (const auto& entry : _state.MapData)
        entry->Dirtied.Invoke();
}

// Finds or makes the entry at `index`, where `index == boards` means the notice. Going from 5
// boards to 6, the notice at index 5 is replaced by a fresh board entry and a new notice is
// appended at 6. The reference stays good while the list grows, since the list holds pointers.
BoardGameMapItemViewData& BoardGameMapController::Entry(size_t index, size_t boards) {
    auto& entries = _state.MapData;
    const bool comingSoon = index == boards;
    if (comingSoon && entries.size() > boards + 1)
        entries.resize(boards + 1);
    // A board added to the tables since the last opening goes before the notice of more boards, and a board that
    // left them gives its place to the notice.
    if (index < entries.size() && entries[index]->ComingSoon != comingSoon)
        entries[index] = std::make_shared<BoardGameMapItemViewData>();
    while (entries.size() <= index)
        entries.push_back(std::make_shared<BoardGameMapItemViewData>());
    return *entries[index];
}

void BoardGameMapController::OnBoardPressed(const std::shared_ptr<BoardGameMapItemViewData>& entry) {
    if (!entry || !entry->Locked)
        return;
    const BoardGameMapItemViewData& board = *entry;
    const std::string name = board.BoardName.size() > 4 ? board.BoardName.substr(3) : board.BoardName;
    _alerts->ShowAlert(Localize("BoardGameCompletePrevious", name), AlertType::Error);
}

void BoardGameMapController::OnBoardDone() {
    // Interaction is released before the callback, which may want to open something itself.
    if (_mutex->IsLocked())
        _mutex->Release();
    GoOn();
    // Waiting a frame lets the item's coroutine, which is still dispatching this event, finish
    // before the window goes.
    _async->DelayToNextFrame(this, &BoardGameMapController::Dismiss);
}

void BoardGameMapController::OnClose() {
    // A map opened without animation took no lock, so it must not release one here.
    if (!_animationParameters)
        return;
    if (_mutex->IsLocked())
        _mutex->Release();
    GoOn();
}

// The member is emptied before the callback runs, so parameters stored by a reopening from within
// the callback are not lost.
void BoardGameMapController::GoOn() {
    // Once for each animated opening, whichever of its end and its closing comes first.
    if (const auto parameters = std::exchange(_animationParameters, nullptr); parameters && parameters->OnAnimationDone)
        parameters->OnAnimationDone();
}

void BoardGameMapItemView::Render() {
    _comingSoonPanel->SetActive(State->ComingSoon);
    _boardItemPanel->SetActive(!State->ComingSoon);
    // The enum's number is the index into this table, so both must keep the same order.
    static constexpr const char* Triggers[] = {"", "Path", "Level", "Last", "OverLast"};
    if (State->AnimationIndex != BoardMapAnimation::None)
        _animation = PlayAnimation(Triggers[static_cast<int>(State->AnimationIndex)]);
    // Leaves only after the animation has started, because the notice has one of its own.
    if (State->ComingSoon)
        return;
    _boardName->SetText(State->BoardName);
    _lock->SetActive(State->Locked);
    // Cancels the load of the previous render, which could otherwise finish late and put an
    // outdated picture on the item.
    _pictureLoad.Cancel();
    _pictureLoad = ShowPicture({State->BoardLevel, State->Locked});
    _path->SetActive(!State->Locked && !State->LastBoard);
    _pathFill->SetFillAmount(State->PathLocked ? 0.f : 1.f);
    _progress->SetActive(!State->ProgressDisabled);
    _progressFill->SetFillAmount(State->Progress);
    _percent->SetText(State->Percent);
}

void BoardGameMapItemView::OnDisable() {
    // An item that is switched off must not report "BOARD DONE" afterwards.
    _animation.Cancel();
}

/// Each board has its picture on the map, and a faded one until it is reached.
Async<> BoardGameMapItemView::ShowPicture(BoardMapAsset key) {
    const auto name = BoardMapTranslator::Instance().Translate(key);
    if (!name)
        co_return;
    // When no sprite arrives, the item keeps the picture it had.
    if (SpritePtr sprite = co_await CataloguedSpriteAtlasRefHolder::LoadSprite({BoardItemBundle, name->Value()}))
        _picture->SetSprite(std::move(sprite));
}

/// The path fills without a word; the unlock and the last board's notice end in "BOARD DONE".
Async<> BoardGameMapItemView::PlayAnimation(std::string trigger) {
    _animator->SetTrigger(trigger);
    // The path plays alongside the unlock or the notice; reporting its end as well would close the
    // map before the other was done.
    if (trigger == "Path")
        co_return;
    // The animator enters the triggered state on a later update; read at once, the length would be
    // that of the old state.
    co_await NextFrame();
    co_await Delay(_animator->CurrentState().Length);
    // Looked up after the wait, as the item may have left its window meanwhile.
    if (IUIWindow* window = FindWindow())
        window->EventDispatcher().Dispatch({std::any(), "", "BOARD DONE"});
}

void BoardGameMapWindow::SetState(const ViewData& state) {
    _mapList->SetState(state.MapData);
    _blocker->SetActive(state.Animating);
    _close->SetActive(!state.Animating);
    // Read after the list has taken its new data, so that an entry just added can be scrolled to.
    const auto& entries = _mapList->Object().Children();
    if (state.FocusIndex >= 0 && state.FocusIndex < static_cast<int>(entries.size()))
        _scroll->Reveal(*entries[state.FocusIndex]);
}
