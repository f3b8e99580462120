#pragma once

#include "engine/base/Event.h"
#include "game/boardgame/BoardGameTypes.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

#include <memory>
#include <string>
#include <vector>

class AlertController;
class Animator;
class AsyncProcessor;
class BoardGameEventService;
class Image;
class InteractionMutex;
class Label;
class ProfileDataService;
class SceneObject;
class ScrollView;
class UiOrchestrator;

NAMED_ENUM(BoardMapAnimation, None = 0, Path = 1, Unlock = 2, Last = 3, OverLast = 4);

/// One board on the map, or the notice of more boards at its end. Made once, with the map's first opening, and
/// updated in place on each later one.
struct BoardGameMapItemViewData {
    std::string BoardName;
    bool Locked = false;
    bool LastBoard = false;
    BoardMapAnimation AnimationIndex = BoardMapAnimation::None;
    bool PathLocked = false;
    int BoardLevel = 0;
    bool ComingSoon = false;
    bool CurrentBoard = false;
    /// The current board's orders, from 0 to 1, and as a percentage.
    float Progress = 0;
    std::string Percent;
    bool ProgressDisabled = true;
    bool Disabled = false;
    Event<> Dirtied;

    /// The same board.
    bool operator==(const BoardGameMapItemViewData& other) const { return BoardLevel == other.BoardLevel; }
};

struct BoardGameMapWindowViewData {
    std::vector<std::shared_ptr<BoardGameMapItemViewData>> MapData;
    int FocusIndex = 0;
    /// While the map plays a board's unlock, it takes no taps and cannot be closed.
    bool Animating = false;

    bool operator==(const BoardGameMapWindowViewData&) const = default;
};

/// The chain of boards: those behind the player, the current one with its orders, the locked ones and what is to
/// come. After a completed board it plays the path to the next one, unlocks it, and closes by itself.
class BoardGameMapController final : public WiredController<BoardGameMapWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGameMap; }
    void Open(const std::any& parameters) override;
    bool PlayingUpgradeAnimation() const { return _animationParameters != nullptr; }
    const BoardGameMapWindowViewData& State() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override { UpdateState(PlayingUpgradeAnimation()); }
    /// Closed before its animation ended, as by a tap on the dimmer, the map still moves the board on.
    void OnClose() override;
    void UpdateState(bool animated);
    void OnBoardDone();
    void GoOn();
    void OnBoardPressed(const std::shared_ptr<BoardGameMapItemViewData>& board);
    /// The entry at an index, made when the map has none there yet; the notice of more boards stays last.
    BoardGameMapItemViewData& Entry(size_t index, size_t boards);

    Inject<BoardGameEventService> _service;
    Inject<InteractionMutex> _mutex;
    Inject<AlertController> _alerts;
    Inject<AsyncProcessor> _async;
    Inject<UiOrchestrator> _orchestrator;
    std::shared_ptr<BoardGameMapAnimationParameters> _animationParameters;
    BoardGameMapWindowViewData _state;
};

/// A board's entry: its picture, name, lock, path to the next and progress; its animations end in "BOARD DONE".
class BoardGameMapItemView final : public ObjectUIView<BoardGameMapItemViewData> {
    void Render() override;
    void OnDisable() override;
    Async<> PlayAnimation(std::string trigger);
    Async<> ShowPicture(BoardMapAsset key);

    Child<SceneObject> _boardItemPanel{"Board"};
    Child<SceneObject> _comingSoonPanel{"ComingSoon"};
    Child<Label> _boardName{"Board/Name"};
    Child<SceneObject> _lock{"Board/Lock"};
    Child<Image> _picture{"Board/Picture"};
    Child<SceneObject> _path{"Board/Path"};
    Child<Image> _pathFill{"Board/Path/Fill"};
    Child<SceneObject> _progress{"Board/Progress"};
    Child<Image> _progressFill{"Board/Progress/Bar/Track/Fill"};
    Child<Label> _percent{"Board/Progress/Bar/Track/Value"};
    Child<Animator> _animator{""};
    Async<> _animation;
    Async<> _pictureLoad;
};

class BoardGameMapGroupView final : public UIGroupView<std::shared_ptr<BoardGameMapItemViewData>> {};

class BoardGameMapWindow final : public WiredWindow<BoardGameMapController, BoardGameMapWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<BoardGameMapGroupView> _mapList{"Boards"};
    Child<ScrollView> _scroll{"Scroll"};
    Child<SceneObject> _blocker{"Blocker"};
    Child<SceneObject> _close{"Close"};
};
