/*
 * Runs the board's special-item animations by handing them to the badge, button, magnet and bomb
 * views of the current Pairtile, with times and curves from `_animationParameters`. Most methods
 * return the view's own Async, so the caller decides whether to wait for it. A badge or button
 * that does not exist gives an empty Async or no action. Only the magnet pull and the bomb's throw
 * work on the cards themselves: they set new visuals first and then move the cards together.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "game/match/badges/MatchSpecialBadgeView.h"
#include "game/match/badges/MatchSpecialButtonView.h"
#include "game/match/badges/SpecialBadges.h"
#include "game/match/board/Pairtile.h"
#include "game/match/commands/CardClips.h"
#include "game/match/flow/PairtileAnimationParameters.h"
#include "ui/audio/AudioController.h"

// Badges

Async<> MatchBoardCommands::AddToSpecial(MatchSpecialType type, int newValue, int maxValue) {
    return GetPairtile().SpecialBadges->IncreaseSpecialProgress(type, newValue, maxValue,
                                                                _animationParameters->GoToSpecialBadgeTime);
}

Async<> MatchBoardCommands::AnimateSpecialFull(MatchSpecialType type) {
    return GetPairtile().SpecialBadges->AnimateFull(type);
}

Async<> MatchBoardCommands::ResetSpecial(MatchSpecialType type, int newMaxValue) {
    return GetPairtile().SpecialBadges->ResetSpecialProgress(type, newMaxValue,
                                                             _animationParameters->ResetSpecialBadgeTime);
}

// The image seems to leave the card and join the badge: the card's own image is hidden, and the
// badge adds one that starts from the same place on screen.
Async<> MatchBoardCommands::AddSpecialVisual(Ref<CardData> card, MatchSpecialType type) {
    MatchSpecialBadgeView* badge = GetPairtile().SpecialBadges->GetBadgeView(type);
    // Either may be null, and then nothing is hidden and there is nothing to wait for.
    if (!card || !badge)
        return {};
    card->SpecialImage->SetEnabled(false);
    // The start point is converted from screen space into the badge's local space, because the
    // image flies as part of the badge.
    return badge->AddVisual(badge->Object().ToLocal(card->SpecialImage->Object().ScreenPosition()),
                            _animationParameters->GoToSpecialBadgeCurve);
}

// Buttons

MatchSpecialButtonView* MatchBoardCommands::ButtonOf(MatchSpecialType type) const {
    // Only the magnet and the bomb have buttons. Other types give null, which each caller tests
    // before use.
    if (type == MatchSpecialType::Magnet)
        return GetPairtile().MagnetView.Get();
    return type == MatchSpecialType::Bomb ? GetPairtile().BombView.Get() : nullptr;
}

Async<> MatchBoardCommands::AddSpecialPowerUp(MatchSpecialType type, int newValue) {
    MatchSpecialButtonView* button = ButtonOf(type);
    return button ? button->AddPowerUp(GetPairtile(), newValue, _animationParameters->GoToSpecialButtonCurve)
                  : Async<>();
}

void MatchBoardCommands::ToggleSpecialButtonViewState(MatchSpecialType type) {
    if (MatchSpecialButtonView* button = ButtonOf(type))
        button->ToggleActiveState();
}

void MatchBoardCommands::SwitchSpecialButtonViewState(MatchSpecialType type, int newValue) {
    if (MatchSpecialButtonView* button = ButtonOf(type))
        button->SetAmount(newValue);
}

// The magnet

Async<> MatchBoardCommands::MagnetUse() {
    return GetPairtile().MagnetView->MagnetUse();
}

// Both lists are taken by value, because the coroutine still reads `cards` after its first
// co_await, when a caller's list could be gone.
Async<> MatchBoardCommands::GoToMagnetHand(CardList cards, std::vector<CardVisualChange> changes) {
    Pairtile& board = GetPairtile();
    Movements pull;
    for (int i = 0; i < std::ssize(cards); ++i) {
        // The cards leave the visual hand before `AlignOnHand` runs below, so the remaining cards
        // can close the gaps while these are pulled away.
        board.RemoveCardFromVisualHand(*cards[i]);
        board.Carry(*cards[i], *board.MagnetHand);
        // The face is kept, while fields not named here fall back to their defaults.
        cards[i]->SetVisual({.VisualId = cards[i]->VisualId, .Interactable = true, .Type = BoardEntityType::Card});
        // Slots are counted from -1, so three cards get -1, 0 and 1. The moves are only collected
        // here, and start together after the magnetized clip.
        pull.emplace_back(*cards[i], GetMagnetMergeEndPosition(i - 1));
    }
    board.SetVisuals(changes);
    AlignOnHand();
    _audio->PlaySound("Whoosh");
    co_await PlayOnAll(cards, CardClips::AnimTileMagnetized);

    const AnimationCurve& curve = _animationParameters->GoToMagnetHandCurve;
    const auto grow = [cards, size = _animationParameters->MagnetSizeIncrease](float progress) {
        for (const auto& card : cards)
            card->Card().SetUniformScale(Lerp(1.f, size, progress));
    };
    // The growth runs on a straight line from 0 to 1 that ends at the move curve's own end time,
    // so the cards reach full size just as they arrive, whatever the shape of that curve.
    co_await WhenAll(Move(std::move(pull), curve),
                     EvaluateCurve(AnimationCurve::Linear(0, 0, curve.EndTime(), 1), grow));
    co_await PlayOnAll(cards, CardClips::AnimPreMagnetMerge);
}

// The bomb

Async<> MatchBoardCommands::MoveBombToCard(TileAddress target) {
    const Ref<CardData> card = GetPairtile().GetCard(target);
    // The clip is started but not awaited, so it plays while the bomb is on its way.
    card->Animation->Play(CardClips::AnimTileClickSpecial);
    return GetPairtile().BombView->BombTravel(card, _animationParameters->BombTravelCurve);
}

Async<> MatchBoardCommands::ExplodeBomb() {
    return GetPairtile().BombView->BombExplode();
}

Async<> MatchBoardCommands::BombMoveCards(const SpecialBombSignal& bomb) {
    Pairtile& board = GetPairtile();
    // These are the changes to cards that stay where they are in this method; thrown cards get
    // theirs in the loop, along with their flight.
    board.SetVisuals(bomb.VisualChanges);
    std::vector<Async<>> flights;
    for (const TileMovement& movement : bomb.MovedTiles) {
        // A movement whose location holds no card is skipped, and the others still fly.
        if (CardData* card = board.GetCard(movement.VisualChange.Location)) {
            card->SetVisual(movement.VisualChange.Visual);
            flights.push_back(MoveToGrid(card, movement.EndPosition, _animationParameters->BombMoveCurve));
            card->Animation->Play(CardClips::AnimTileThrown);
        }
    }
    // The flights overlap, and the result ends when the last of them has landed.
    return WhenAll(std::move(flights));
}
