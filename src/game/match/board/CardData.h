#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/async/Wait.h"
#include "engine/scene/Child.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/board/CardVisual.h"

/// One thing on the board: a card, a hidden object, a curtain or blinds. Its pivot is its top left corner.
class CardData : public Component {
public:
    /// The rectangle that is moved and tapped.
    SceneObject& Card() const { return Object(); }
    /// The rectangle that is scaled or sized.
    SceneObject& Visual() const { return _scaler ? *_scaler : Object(); }

    void SetVisual(const CardVisualData& data);
    const CardVisual& Look() const { return _look; }
    /// The size of blinds once they have come to rest.
    Vec2 RestingSize() const { return _fullSize - Vec2{0, RolledUp}; }

    /// Whoever moves the card takes it over: the token of the mover before is cancelled.
    CancellationToken TakeOver();
    /// Plays a clip and waits for as long as it lasts.
    Wait Play(std::string_view clip);
    bool IsClickable(Vec2 point) const { return Interactable && Card().ContainsPoint(point); }

    /// Where it was last registered.
    TileAddress Address;
    /// It has landed, so a tap can hit it. Whether it may be taken is for the rules to say.
    bool Interactable = false;
    /// Its slot in the hand on screen.
    int SiblingIndex = 0;
    /// The item, even while it lies face down, since the magnet may turn it over. For an object, its id.
    int VisualId = 0;
    /// How much of their height blinds have lost.
    float RolledUp = 0;
    /// What carries it while it is in the hand.
    Ref<SceneObject> Holder;

    Child<AnimationPlayer> Animation;
    Child<SceneObject> VisualPanel{"Visuals"};
    /// Only hidden objects have one.
    OptionalChild<::Canvas> Canvas;
    /// Only cards have these.
    OptionalChild<Image> VisualImage{"image"};
    OptionalChild<Image> BackgroundImage{"background"};
    OptionalChild<Image> OverlayImage{"overlay"};
    OptionalChild<Image> SpecialImage{"special"};
    OptionalChild<Label> UnusedReward{"CoinAmount"};

private:
    void ShowCard();

    OptionalChild<SceneObject> _scaler{"Scaler"};
    CardVisual _look;
    Vec2 _fullSize;
    CancellationSource _mover;
};

using CardList = std::vector<Ref<CardData>>;
