/*
 * Runs the match screen: it opens and closes it behind a transition, makes, moves and destroys the
 * card objects, and turns taps into signals. The bookkeeping comes from `CardRegistry`, and the
 * methods here keep the scene objects in step with it. Clearing happens while the transition is
 * shut and the animation queue has settled. A new card starts inactive and is shown once `Stack`
 * or `PutInHand` gives it a parent through `Carry`.
 */
#include "game/match/board/Pairtile.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/Button.h"
#include "game/match/badges/MatchSpecialButtonView.h"
#include "game/match/badges/SpecialBadges.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/board/BoardTapArea.h"
#include "game/match/board/CardRow.h"
#include "game/match/board/PairtileTransition.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/panels/PairtileBackgroundView.h"
#include "game/match/panels/PairtileExitView.h"
#include "game/match/panels/PairtileLoseView.h"
#include "game/match/panels/PairtileWin.h"
#include "game/match/signals/ViewSignals.h"
#include "game/match/targets/MatchTarget.h"

#include "ui/windows/BaseWindowSimple.h"
#include <algorithm>

REGISTER_COMPONENT(BoardTapArea);
REGISTER_COMPONENT(Pairtile);
REGISTER_COMPONENT(CardRow);

namespace {

std::string BoardTemplateOf(const CardVisualData& visual) {
    switch (visual.SpecialType) {
    case MatchSpecialType::Oscar: return Format("Blueprints/Match/Board/HiddenObject{}", visual.SpecialId);
    case MatchSpecialType::Curtain: return "Blueprints/Match/Board/Curtain";
    case MatchSpecialType::Blinds: return "Blueprints/Match/Board/Blinds";
    default: return "Blueprints/Match/Board/Tile";
    }
}

} // namespace

Pairtile::Pairtile() = default;

void Pairtile::OnCreated() {
    _gridClickBackground->Tapped.Add(this, &Pairtile::OnTapOnBackground);
    // The framing animator stands still while a finger is down. The tap area also reports a
    // release when it is disabled, at which time the animator may be gone, hence the null check.
    _gridClickBackground->Held.Add(this, [this](bool held) {
        if (Animator* framing = _framing.Get())
            framing->SetEnabled(!held);
    });
    CloseButton->Clicked.Add(this, [this] { OnCloseButtonClicked(true); });
    LoseView->GaveUp.Add(this, &Pairtile::OnGiveUp);
}

// Opening and closing

Async<> Pairtile::Open(StartMatchLevelSignal parameters) {
    Finalize();
    Object().RequireComponent<BaseWindowSimple>().SetActive(true);
    const Async<> faces = CataloguedSpriteAtlasRefHolder::PreloadAtlasAsync(CardVisual::Atlas);
    co_await CoverAndClear();
    co_await BackgroundView->LoadBackground(parameters.LoadMatchLevelSignal.Chapter);
    // The faces must be loaded before the signal below, since `CardData` looks its sprites up
    // without waiting for them.
    co_await faces;
    _signal->Fire(parameters);
    // The transition still covers the screen here, so the content appears only with `Uncover`.
    Content->SetEnabled(true);
    co_await Uncover();
}

Async<> Pairtile::Close() {
    HideEndViews();
    co_await CoverAndClear();
    Content->SetEnabled(false);
    co_await Uncover();
}

Async<> Pairtile::CoverAndClear() {
    Transition->Object().SetActive(true);
    co_await Transition->Close();
    // Animations in the queue may still be using cards, so `Finalize` must not destroy these until
    // it has settled.
    co_await WaitUntil([this] { return _queue->HasSettled(); });
    HideEndViews();
    Finalize();
}

Async<> Pairtile::Uncover() {
    co_await Transition->Open();
    Transition->Object().SetActive(false);
}

void Pairtile::HideEndViews() {
    PairtileWin->Object().SetActive(false);
    LoseView->Object().SetActive(false);
}

void Pairtile::Finalize() {
    // The registry only lets go of its cards. The loop searches the scene instead, which also
    // finds cards that had already left the registry.
    ClearCards();
    for (CardData* card : Object().GetComponentsInChildren<CardData>())
        DestroyCard(*card);
    _framing->SetBool("Occupied", false);
    _framing->Play("Full");
}

// Cards

CardData* Pairtile::SpawnCard(const BoardCardInitData& init) {
    CardData* card = CreateCard(init.VisualData);
    if (!card) {
        Log::Error("There is no hidden object {}", init.VisualData.SpecialId);
        return nullptr;
    }
    // Throws if the board or super-undo address is taken.
    AddCard(*card, init.Location);
    card->SetVisual(init.VisualData);
    card->Card().SetAnchoredPosition(BoardLayout::GetPositionOnGrid(init.PositionData));
    return card;
}

CardList Pairtile::SpawnCards(const std::vector<BoardCardInitData>& cards) {
    CardList spawned;
    // A card that could not be made leaves a null entry, so the result lines up with `cards` index
    // by index.
    for (const BoardCardInitData& init : cards)
        spawned.emplace_back(SpawnCard(init));
    return spawned;
}

CardData* Pairtile::CreateCard(const CardVisualData& visual) {
    const Template source = _templates->TryLoad(BoardTemplateOf(visual));
    if (!source)
        return nullptr;
    auto& card = Templates::Instantiate(source, *GridSpace, {.Active = false}).RequireComponent<CardData>();
    // Objects without a card picture take their special id. `CardData::SetVisual` leaves
    // `VisualId` alone for the large objects, so it has to be set here.
    if (!card.VisualImage)
        card.VisualId = visual.SpecialId;
    if (card.Canvas)
        card.Canvas->SetOverrideSorting(false);
    return &card;
}

void Pairtile::SetVisual(const CardVisualChange& change) {
    // A change for an address without a card is dropped.
    if (CardData* card = GetCard(change.Location))
        card->SetVisual(change.Visual);
}

void Pairtile::SetVisuals(const std::vector<CardVisualChange>& changes) {
    for (const CardVisualChange& change : changes)
        SetVisual(change);
}

void Pairtile::Carry(CardData& card, SceneObject& parent) {
    card.Card().SetParent(parent);
    card.Card().SetUniformScale(1);
    card.Card().SetActive(true);
    // The old holder may go only after the card has its new parent, or it would take the card with
    // it.
    if (const Ref<SceneObject> holder = std::exchange(card.Holder, nullptr))
        holder->Destroy();
}

void Pairtile::Stack(CardData& card, SceneObject& pile) {
    Carry(card, pile);
    const auto& cards = pile.Children();
    // `Carry` has just added the card as the last child, so the search leaves that one out. The
    // rest must already be in order of index: with 2, 5 and 9 in the pile, card 7 stops at 9 and
    // gets place 2. This needs `Address` to be up to date and each child to be a card.
    const auto over = std::partition_point(cards.begin(), cards.end() - 1, [&](const SceneObject* other) {
        return other->RequireComponent<CardData>().Address.Index < card.Address.Index;
    });
    card.Card().SetSiblingIndex(static_cast<int>(over - cards.begin()));
}

void Pairtile::PutInHand(CardData& card) {
    SceneObject& holder = Hand->CreateChild("Holder");
    holder.SetAnchors({0, 1}, {0, 1});
    // `SiblingIndex` is set by the registry, so the card must have been added to the hand before
    // this.
    holder.SetAnchoredPosition(BoardLayout::GetCardHolderEndPosition(card.SiblingIndex));
    Carry(card, holder);
    // Set only after `Carry`, which destroys whatever holder the card has at that time.
    card.Holder = holder;
}

bool Pairtile::RemoveCard(TileAddress address) {
    CardData* card = TryRemoveFromCollection(address);
    if (card)
        RemoveCardVisually(*card);
    // The card may be destroyed by now, so the pointer is only compared with null.
    return card != nullptr;
}

void Pairtile::RemoveCardVisually(CardData& card) {
    // `TryRemoveFromCollection` leaves a hand card in the visual hand, so it is taken out here
    // before its object goes, and the cards to its right get new slots.
    RemoveCardFromVisualHand(card);
    DestroyCard(card);
}

void Pairtile::DestroyCard(CardData& card) {
    // Hides the card at once. Destroying a holder takes the card inside along, and a card without
    // one is destroyed itself.
    card.Card().SetActive(false);
    (card.Holder ? *card.Holder : card.Card()).Destroy();
}

// Taps and panels

void Pairtile::OnTapOnBackground(Vec2 point) {
    // A tap that hits no card is ignored. The signal carries only the address and leaves the card
    // where it is.
    if (const auto address = IsClickValid(point))
        _signal->Fire(ClickOnTileSignal{*address});
}

void Pairtile::OnCloseButtonClicked(bool withClose) {
    ExitView->Open(withClose);
}

void Pairtile::OnGiveUp() {
    // Closing the lose view first also withdraws its request to hide the special buttons, before
    // the exit view opens.
    LoseViewClose();
    OnCloseButtonClicked(false);
}

void Pairtile::LoseViewOpen() {
    LoseView->Object().SetActive(true);
    // `LoseViewClose` sends the matching false, so the two should be called in pairs.
    _signal->Fire(HideSpecialButtonSignal{true});
}

void Pairtile::LoseViewClose() {
    LoseView->Object().SetActive(false);
    _signal->Fire(HideSpecialButtonSignal{false});
}
