#pragma once

#include "game/match/board/CardRegistry.h"
#include "game/match/board/IBasicWindow.h"

class AnimationQueueService;
class Animator;
class BoardTapArea;
class Button;
class MatchSpecialButtonView;
class MatchTarget;
class PairtileBackgroundView;
class PairtileExitView;
class PairtileLoseView;
class PairtileTransition;
class PairtileWin;
class RectMask;
class SignalBus;
class SpecialBadges;
class Templates;

/// The board's root object. It shows cards and turns taps into their addresses; it knows no rules.
class Pairtile : public Component, public CardRegistry, public IBasicWindow {
public:
    using CardData = ::CardData;

    Pairtile();

    /// Shows the board behind the cover, and fires the signal when it is ready for the deal.
    Async<> Open(StartMatchLevelSignal parameters) override;
    Async<> Close() override;
    /// Brings the cover down, lets the level's last animations run out behind it, and clears the board.
    Async<> CoverAndClear();
    Async<> Uncover();
    /// Destroys every card, wherever it is.
    void Finalize();

    /// Makes, registers and dresses a card, which is inactive until it is carried somewhere.
    /// Null for an unknown hidden object.
    CardData* SpawnCard(const BoardCardInitData& init);
    CardList SpawnCards(const std::vector<BoardCardInitData>& cards);
    /// These two skip an address without a card.
    void SetVisual(const CardVisualChange& change);
    void SetVisuals(const std::vector<CardVisualChange>& changes);

    /// Moves a card to another parent, leaving it where it is on screen but giving it that parent's scale.
    void Carry(CardData& card, SceneObject& parent);
    /// Carries it into the grid or the super-undo row, over the cards of a lower index and under the others.
    void Stack(CardData& card, SceneObject& pile);
    /// Carries it into a new holder, which stands at its slot of the hand.
    void PutInHand(CardData& card);

    bool RemoveCard(TileAddress address);
    void RemoveCardVisually(CardData& card);
    void DestroyCard(CardData& card);

    void OnCloseButtonClicked(bool withClose);
    void LoseViewOpen();
    void LoseViewClose();

    Child<::MatchTarget> MatchTarget;
    Child<::PairtileWin> PairtileWin;
    Child<::SpecialBadges> SpecialBadges;
    Child<MatchSpecialButtonView> MagnetView{"MagnetView"};
    Child<MatchSpecialButtonView> BombView{"BombView"};
    Child<PairtileTransition> Transition;
    Child<PairtileExitView> ExitView;
    Child<PairtileLoseView> LoseView;
    Child<PairtileBackgroundView> BackgroundView;
    Child<Button> CloseButton{"CloseButton"};
    Child<Canvas> Content{"Content"};
    Child<RectMask> GridMask{"GridMask"};
    /// Lies over `Grid` and shares its coordinates: for cards that are on their way there.
    Child<SceneObject> GridSpace{"GridSpace"};
    Child<SceneObject> Grid{"Grid"};
    Child<SceneObject> Hand{"HandRow"};
    Child<SceneObject> ExtraHand{"ExtraHand"};
    Child<SceneObject> MagnetHand{"MagnetHand"};
    Child<SceneObject> StartingPoint{"StartingPoint"};

private:
    void OnCreated() override;
    void OnTapOnBackground(Vec2 point);
    void OnGiveUp();
    void HideEndViews();
    CardData* CreateCard(const CardVisualData& visual);

    Child<BoardTapArea> _gridClickBackground;
    /// Makes room for the super undo's row. It holds still while a finger is down, so no card moves under a press.
    Child<Animator> _framing{"Table"};
    Inject<SignalBus> _signal;
    Inject<Templates> _templates;
    Inject<AnimationQueueService> _queue;
};
