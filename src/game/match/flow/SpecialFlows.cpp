/*
 * Animates badge progress, object tiles that fly to their targets, and hidden objects. Badge steps
 * are hung behind the card's queued move or behind each other, which keeps rises and resets of one
 * badge in order. Flights to a target carry the `Steps::ToTarget` tag, by which the flow for a
 * reached target finds them and waits. Cards come from a move's output or from the latest
 * collapse.
 */
#include "game/match/flow/PairtileLevelAnimationService.h"

#include "game/match/board/Pairtile.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/flow/Steps.h"

// Badges

bool PairtileLevelAnimationService::MakeAddSpecialFlow(const SpecialProgressSignal& progress, NodeList&) {
    // `start` stays empty on success, since the new steps hang on a move that is already queued.
    // Without that move the signal is left to the later patterns.
    const NodePtr move = FindMove(progress.Input.Source);
    if (!move)
        return false;
    // The cast throws unless the output is a `CardList`, and `front` needs at least one card in
    // it. The card is looked up now, and the step keeps its own reference.
    const Ref<CardData> card = std::any_cast<const CardList&>(move->Queue.Output).front();
    move->AddChild(Steps::Make([=, this] { return _matchBoardCommands->AddSpecialVisual(card, progress.Input.Type); }))
        ->AddChild(MakeProgressNode(progress.Input, progress));
    return true;
}

bool PairtileLevelAnimationService::MakeAddAlternativeSpecialFlow(const SpecialAlternativeProgressSignal& progress,
                                                                  NodeList&) {
    const NodePtr move = FindMove(progress.Input.Source);
    if (move)
        move->AddChild(MakeProgressNode(progress.Input, progress));
    return move != nullptr;
}

// The tag is the progress signal itself, by which `ResetSpecialProgress` later finds this rise.
NodePtr PairtileLevelAnimationService::MakeProgressNode(const SpecialProgressData& progress, AnimationArgument tag) {
    const MatchSpecialType type = progress.Type;
    const int value = progress.OldValue + progress.Change;
    const NodePtr rise = Steps::Make(
        [=, this] { return _matchBoardCommands->AddToSpecial(type, value, progress.MaxValue); }, std::move(tag));
    // An old value of 2 and a change of 1 give 3: with a maximum of 3 the badge fills and the
    // power-up is added, with a maximum of 5 it just rises. The two steps are siblings, so neither
    // waits for the other.
    if (value == progress.MaxValue) {
        rise->AddChild(Steps::Make([=, this] { return _matchBoardCommands->AnimateSpecialFull(type); }));
        rise->AddChild(
            Steps::Make([=, this] { return _matchBoardCommands->AddSpecialPowerUp(type, progress.SpecialAmount); }));
    }
    // A quick tap must not raise the badge while it is still being emptied.
    if (const NodePtr reset = _animationQueueService->FindWithMatchingArgument<SpecialProgressResetSignal>(
            [&](const SpecialProgressResetSignal& signal) { return signal.Type == type; }))
        reset->AddChild(rise);
    return rise;
}

// The counterpart of the wait in `MakeProgressNode`: here the reset goes behind a rise of the same
// type, so that the badge is not emptied before it has filled. The reset carries its own signal as
// a tag, which lets a following rise find it.
bool PairtileLevelAnimationService::ResetSpecialProgress(const SpecialProgressResetSignal& reset, NodeList& start) {
    const auto isOfType = [&](const auto& progress) { return progress.Input.Type == reset.Type; };
    NodePtr rise = _animationQueueService->FindWithMatchingArgument<SpecialAlternativeProgressSignal>(isOfType);
    if (!rise)
        rise = _animationQueueService->FindWithMatchingArgument<SpecialProgressSignal>(isOfType);
    start = {Steps::Make([=, this] { return _matchBoardCommands->ResetSpecial(reset.Type, reset.MaxValue); }, reset)};
    if (rise)
        rise->AddChild(start.front());
    return true;
}

bool PairtileLevelAnimationService::MakeToggleSpecialFlow(const SpecialTypeToggledSignal& toggled, NodeList& start) {
    start = {Steps::Make([=, this] { _matchBoardCommands->ToggleSpecialButtonViewState(toggled.Type); })};
    return true;
}

// Object tiles

/// The card that a tap, the magnet or the magnifier has just taken from there.
Ref<CardData> PairtileLevelAnimationService::FindCardOnItsWay(TileAddress source) const {
    if (const NodePtr move = FindMove(source))
        return std::any_cast<const CardList&>(move->Queue.Output).front();
    // Cards that were pulled together have no move to find, so the latest collapse is searched by
    // address. It may hold null entries, which are skipped. The result is null when neither place
    // knows the card.
    const auto pulled =
        std::ranges::find_if(_collapsed, [&](const auto& card) { return card && card->Address == source; });
    return pulled != _collapsed.end() ? *pulled : nullptr;
}

bool PairtileLevelAnimationService::MakeSpecialTargetFlow(const TargetSpecialProgressSignal& progress,
                                                          NodeList& start) {
    const ItemStorageEntry entry = progress.Input.ModifiedState;
    const Ref<CardData> card = FindCardOnItsWay(progress.Input.Source);
    if (!card)
        return false;
    start = {Steps::Make([=, this] { return _matchBoardCommands->TargetSpecialGoToTarget(entry, card); },
                         Steps::ToTarget(entry.Index))};
    return true;
}

bool PairtileLevelAnimationService::MakeSpecialMatchFlow(const TargetSpecialMatchedSignal& matched, NodeList& start) {
    const ItemStorageEntry entry = matched.Input.ModifiedState;
    // The cards are copied while the graph is built, because `_collapsed` holds just the latest
    // match and may have changed by the time the step runs.
    start = {BehindGathering(Steps::Make(
        [this, entry, cards = _collapsed] { return _matchBoardCommands->TargetsSpecialGoToTarget(entry, cards); },
        Steps::ToTarget(entry.Index)))};
    return true;
}

// Hidden objects

bool PairtileLevelAnimationService::MakeHiddenObjectAffectedFlow(const HiddenObjectAffectedSignal& affected,
                                                                 NodeList& start) {
    // Other types get no animation here, but the signal still counts as handled and is removed.
    if (affected.VisualChange.Visual.SpecialType == MatchSpecialType::Blinds)
        start = {Steps::Make(
            [=, this] { return _matchBoardCommands->OnScrollBlinds(affected.VisualChange, affected.ReduceData); })};
    return true;
}

bool PairtileLevelAnimationService::MakeHiddenObjectCollectFlow(const HiddenObjectCollectedSignal& collected,
                                                                NodeList& start) {
    // The cards under it are free already.
    if (CardData* object = Board().GetCard(collected.VisualChange.Location))
        object->Interactable = false;
    // The object is made untouchable above, while the graph is built, and not in this step, which
    // may run later.
    start = {MakeHiddenObjectAnimationNode(collected)};
    return true;
}

NodePtr PairtileLevelAnimationService::MakeHiddenObjectAnimationNode(const HiddenObjectCollectedSignal& collected) {
    // The names bind by position, so they depend on the order of the signal's members. The lambda
    // below copies both, as the signal is gone when it runs.
    const auto& [change, entry] = collected;
    // The return type is deduced, so all three calls must return the same type.
    const auto collect = [=, this] {
        if (change.Visual.SpecialType == MatchSpecialType::Blinds)
            return _matchBoardCommands->OnRevealBlinds(entry, change);
        if (change.Visual.SpecialType == MatchSpecialType::Curtain)
            return _matchBoardCommands->OnCurtainsOpen(entry, change);
        return _matchBoardCommands->HiddenObjectGoToTarget(entry, change);
    };
    return Steps::Make(collect, Steps::ToTarget(entry.Index));
}
