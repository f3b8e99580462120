#pragma once

#include "engine/base/Enum.h"
#include "engine/input/PointerHandlers.h"
#include "game/boardgame/BoardGameTypes.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"

#include <map>

class Animator;
class Canvas;
class CurrencyIconView;
class PerspectiveCamera;
class BoardGameEventService;
class Image;
class Label;
class SpaceView;
class Templates;

/// What a tile of the board's model is: `<Object with="BoardTileType" type="Card"/>`.
class BoardTileType final : public Component {
public:
    BoardTileKind Type = BoardTileKind::Common;

private:
    void Configure(const Markup& markup) override;
};

/// One reward in a chest's bubble: its icon, and its amount in short.
class BoardChestRewardView final : public UIView<BoardChestRewardViewData> {
    void Render() override;

    Child<CurrencyIconView> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

/// Which way a chest's bubble leans to stay on screen.
NAMED_ENUM(InfoOffsetType, None = 0, Left, Right);

/// The bubble over a chest, with what the chest pays and the bet that multiplies its coins. It leans inward once it
/// would reach past an edge of the board's picture.
class BoardChestInfoView final : public ObjectUIView<BoardChestInfoViewData> {
public:
    static constexpr float ItemWidth = 0.46f;
    static constexpr float Spacing = 0.06f;
    static constexpr float PaddingSides = 0.3f;
    static constexpr float EdgeShift = 0.9f;

    void SetCamera(PerspectiveCamera* camera);

private:
    void Render() override;
    void Update() override;
    Async<> Widen(int count);
    bool CornersInView(bool right) const;

    Child<Image> _background{"Background"};
    Child<SceneObject> _rewards{"Rewards"};
    Child<Label> _multiplier{"Multiplier"};
    Ref<PerspectiveCamera> _camera;
    InfoOffsetType _offset = InfoOffsetType::None;
    /// Set once it leans, until the next draw.
    bool _atEdge = false;
    Async<> _widen;
};

/// The coins that passing a tile gave: "+1,500", rising when there are any.
class BoardPassingRewardView final : public ObjectUIView<BoardPassingRewardViewData> {
    void Render() override;
    Async<> HideLater();

    Child<Label> _rewardText{"Text"};
    Child<Animator> _animator{""};
    Async<> _hide;
};

/// One tile: what lies on it with its amount, its animations, whose ends it reports, a chest's countdown and bubble,
/// and the coins of passing it.
class BoardPieceView final : public ObjectUIView<BoardPieceViewData> {
public:
    /// Seconds that a chest's bubble stays open once the chest has shown up.
    static constexpr float PopupTime = 7;

    /// The board's one text for collected amounts, which each tile borrows as it is collected.
    void Init(std::shared_ptr<BoardPieceViewData> data, Label* tileRewardText);

private:
    void Render() override;
    void UpdateState() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { _chestBubble.Cancel(); }
    Async<> ShowPicture(BoardItem item);
    Async<> ReportAfterAnimation(std::string event);
    Async<> ReportCollected();
    Async<> ShowChestBubble();

    Child<SceneObject> _item{"Content"};
    Child<Image> _picture{"Content/Sprite"};
    Child<Label> _amount{"Content/Amount"};
    Child<SceneObject> _chestTimerObject{"ChestTimer"};
    Child<Label> _chestTimerText{"ChestTimer/Text"};
    Child<BoardPassingRewardView> _passingRewardView{"Passing"};
    OptionalChild<BoardChestInfoView> _chestInfo{"ChestInfo"};
    Child<Animator> _animator{""};
    Label* _tileRewardText = nullptr;
    SceneObject* _tileRewardTextLocation = nullptr;
    std::shared_ptr<BoardPassingRewardViewData> _passingReward = std::make_shared<BoardPassingRewardViewData>();
    std::optional<BoardItem> _shown;
    bool _chestExpired = true;
    int64_t _lastSecond = -1;
    /// Shows the chest's bubble for a while; cancelled alone when the tile is switched off.
    Async<> _chestBubble;
    Async<> _report;
    Async<> _pictureLoad;
};

/// The player's token: it walks straight runs of tiles, turns at corners, jumps onto the last tile and faces the
/// camera, and says so tile by tile.
class PlayerTokenView final : public ObjectUIView<PlayerTokenViewData> {
public:
    /// Where the token stands above a tile.
    static constexpr Vec3 MovementOffset{0, 0, -0.35f};

private:
    void OnCreated() override;
    void Render() override;
    void OnDisable() override { _idle.Cancel(); }
    Async<> MoveAlong();
    Async<> Walk(int moves, Vec3 end);
    Async<> Jump();
    Async<> IdleLoop();
    bool FaceNextTile(bool& left);
    void NextMoveCount(int& moves, Vec3& end) const;
    float Facing() const;
    void SetFacing(float degrees);
    Async<> Turn(float to, float seconds);
    void Send(std::string_view event, std::any data = {});

    Child<Animator> _animator{""};
    Child<SceneObject> _targetRotation{"Figure"};
    float _characterMovementSpeed = 0.8f;
    float _characterRotationSpeed = 0.3f;
    float _characterCameraFacingSpeed = 0.5f;
    float _jumpAnimationLength = 1, _recoverAnimationLength = 1, _preJumpAnimationLength = 1, _turnAnimationLength = 1;
    float _randomIdleTimeout = 5;
    Vec3 _lastPosition;
    /// The heading in degrees, 180 toward the camera.
    float _facing = 180;
    Async<> _move;
    Async<> _idle;
    Async<> _turn;
    Inject<class Random> _random;
};

/// A die: it shows the face of the last roll, and the one that rolls later says how long its roll plays.
class DiceView final : public ObjectUIView<DiceViewData> {
    void Render() override;
    void UpdateState() override;
    Async<> Roll();

    Child<Animator> _animator{""};
    /// The die's face up, a picture of its pips.
    Child<Image> _diceMesh{"Mesh"};
    Inject<class Random> _random;
    Async<> _roll;
};

/// The stack of cards on the board, which plays when the token lands on a card tile.
class BoardCardView final : public ObjectUIView<BoardCardViewData> {
    void Render() override;
    Async<> Report();

    Child<Animator> _animator{""};
    Async<> _report;
};

/// Loads the board of its level and hands its tiles to the scene: "BOARD_LOADED", or "BOARD_LOAD_FAILED" when the
/// board lacks a part.
class GameBoardView final : public ObjectUIView<GameBoardViewData> {
    void Render() override;
    void OnDisable() override;
    bool BuildBoard(SceneObject& board);
    void Send(std::string_view event, std::any data = {});

    Child<SceneObject> _boardContainer{"BoardContainer"};
    Child<SpaceView> _cameraTexture{"Picture"};
    /// One text for every tile's collected amount.
    Child<Label> _tileRewardText{"TileRewardText"};
    Inject<Templates> _templates;
    Inject<ConfigManifestService> _configManifestService;
    Inject<BoardSceneController> _scene;
    Ref<SceneObject> _board;
    int _currentLevel = 0;
};

/// Taps on the board's picture open the bubbles of the chests under them, or close them; an opened bubble closes by
/// itself after a while.
class BoardSceneClickListener final : public Component, public IPointerClickHandler {
public:
    static constexpr float PopupTime = 3.5f;
    /// Around a chest's tile, in the board's units, where tiles stand one apart: a tile to either side, a quarter
    /// below it, and almost two above, where its bubble rises. A tap between two chests opens both.
    static constexpr float ToleranceX = 1.0f;
    static constexpr float ToleranceBelow = 0.25f;
    static constexpr float ToleranceAbove = 1.9f;

    void OnPointerClick(const PointerEvent& event) override;
    /// The tap at this point of the board's plane.
    void ClickedAt(Vec3 point);

private:
    void Toggle(const std::shared_ptr<BoardChestInfoViewData>& bubble);
    Async<> CloseLater(std::shared_ptr<BoardChestInfoViewData> bubble);

    Child<SpaceView> _view{""};
    Inject<BoardGameEventService> _service;
    /// Each bubble closes on its own time.
    std::map<const BoardChestInfoViewData*, Async<>> _autoClose;
};

/// Switches the board's objects off while its section is out of sight.
class BoardSceneDisabler final : public ObjectUIView<BoardSceneDisablerViewData> {
    void Render() override;
};

class BoardSceneWindow final : public WiredWindow<BoardSceneController, BoardSceneWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<GameBoardView> _gameBoardView{"Board"};
    Child<BoardSceneDisabler> _disabler{"Content"};
    Child<Canvas> _canvas{""};
    Child<Canvas> _pictureCanvas{"Board/Picture"};
    Child<Image> _backdrop{"Content/Backdrop"};
    int _windowOrder = 0;
    bool _orderKept = false;
};
