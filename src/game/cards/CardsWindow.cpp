#include "game/cards/CardsWindow.h"

#include "engine/async/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "game/cards/CardsController.h"
#include "game/spinner/reels/UIReelItemLoader.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(CardItemView);
REGISTER_COMPONENT(CardDealView);
REGISTER_COMPONENT(CardsWindow);

void CardItemView::DoSetUp(IUIWindow& window) {
    _back->Clicked.Add(this, [this] {
        if (State.Status == CardStatus::PlacedDown)
            UIViewExtensions::Send(*this, EventCardPressed, State);
    });
}

void CardItemView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    if (oldState.Status == CardStatus::PlacedDown && newState.Status == CardStatus::PlacedUp)
        _flipping = Flip();
}

Async<> CardItemView::Flip() {
    co_await Delay(FlipSeconds / std::max(0.1f, State.Speedup));
    UIViewExtensions::Send(*this, EventAnimDone, State.Selected);
}

void CardItemView::Render() {
    const bool up = State.Status == CardStatus::PlacedUp;
    _back->Object().SetActive(!up);
    _face->SetActive(up);
    if (!up)
        return;
    _reward->SetText(State.Reward);
    _reward->SetColor(State.CardProperties.Color);
    _prize->Object().SetUniformScale(State.CardProperties.Scale);
    ShowPicture(State.ReelItem);
}

void CardItemView::ShowPicture(const ReelItem& key) {
    if (_wanted == key)
        return;
    if (_wanted)
        _loader->Release(*_wanted, this);
    _wanted = key;
    _prize->SetSprite(nullptr);
    if (const auto loaded = _loader->GetOrRequestAsync(key, this))
        _prize->SetSprite(loaded->Sprite);
}

void CardItemView::OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) {
    if (result.Success && key == _wanted)
        _prize->SetSprite(value.Sprite);
}

void CardItemView::OnDestroy() {
    if (_wanted)
        _loader->Release(*_wanted, this);
    _wanted.reset();
}

void CardDealView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    // The first state deals the table, whatever it was before.
    if (oldState.Status == newState.Status && _shown)
        return;
    _shown = true;
    if (newState.Status == CardDealerStatus::Dealing)
        _reporting = ReportAfter(DealSeconds, CardDealerStatus::Idle);
    else if (newState.Status == CardDealerStatus::Removing)
        _reporting = ReportAfter(RemoveSeconds, CardDealerStatus::DoneRemoving);
}

Async<> CardDealView::ReportAfter(float seconds, CardDealerStatus status) {
    co_await Delay(seconds / std::max(0.1f, State.Speedup));
    UIViewExtensions::Send(*this, EventStatusChanged, status);
}

void CardDealView::Render() {
    for (size_t card = 0; card < _cards.size(); ++card)
        _cards[card]->SetState(State.Cards[card]);
}

Vec2 CardsWindow::GetCoinSpawnPosition() const {
    for (size_t card = 0; card < _shown.CardDealer.Cards.size(); ++card)
        if (_shown.CardDealer.Cards[card].Selected)
            if (const SceneObject* found = _deal->Object().FindDeep("Card" + std::to_string(card)))
                return found->ScreenPosition();
    return _deal->Object().ScreenPosition();
}

void CardsWindow::Start() {
    AWiredWindow::Start();
    UIViewExtensions::TrySubscribe(&*_lower, EventBetUpdate, [this] { return std::any(_shown.DecreaseButtonData); });
    UIViewExtensions::TrySubscribe(&*_raise, EventBetUpdate, [this] { return std::any(_shown.IncreaseButtonData); });
    UIViewExtensions::TrySubscribe(&*_autoDeal, EventAutoDeal, [this] { return std::any(_shown.AutoDealData); });
}

void CardsWindow::SetState(const ViewData& state) {
    _shown = state;
    _deal->SetState(state.CardDealer);
    _energy->SetText(Localize("CardsEnergy", state.EnergyData.Spins, state.EnergyData.MaxSpins));
    _refill->Object().SetActive(!state.TimeTillNextEnergy.empty());
    _refill->SetText(state.TimeTillNextEnergy);
    _bet->SetText(state.SelectedBetTitle);
    _lower->SetInteractable(state.DecreaseButtonData.Clickable);
    _raise->SetInteractable(state.IncreaseButtonData.Clickable);
    _autoDeal->SetInteractable(!state.AutoDealData.Locked);
    _autoDealLabel->SetText(Localize(state.AutoDealData.Activated ? "CardsAutoDealStop" : "CardsAutoDeal"));
}
