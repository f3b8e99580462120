#include "events/core/rewards/EventRewardRows.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "economy/PlayerCurrency.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(EventPanelRewardView);
REGISTER_COMPONENT(EventPanelCustomRewardView);
REGISTER_COMPONENT(EventSimpleRewardEntry);
REGISTER_COMPONENT(EventRewardItem);
REGISTER_COMPONENT(EventPanelRewardGroup);
REGISTER_COMPONENT(EventPanelRewardPooledGroup);
REGISTER_COMPONENT(EventPanelCustomRewardGroup);
REGISTER_COMPONENT(EventSimpleRewardGroup);
REGISTER_COMPONENT(EventRewardItemGroup);

namespace {

/// Shows the sprite when it loads, and otherwise leaves the picture that there was.
void ShowSprite(Image& image, SpriteSheetResourceLoader& loader, const SpriteSheetAddress& address) {
    if (const auto loaded = loader.GetOrLoadSync(address))
        image.SetSprite(loaded->Sprite);
}

} // namespace

void EventPanelRewardView::Configure(const Markup& markup) {
    markup.Read("different-colors", _hasDifferentColors);
    markup.Read("coin-color", _coinColor);
    markup.Read("energy-color", _energyColor);
    markup.Read("chest-color", _chestColor);
}

void EventPanelRewardView::Render() {
    _reward->Show(IconAsset::SpecialOfferMain({State.Type, 0}));
    _amount->Object().SetActive(!State.Amount.empty());
    _amount->SetText(State.Amount);
    if (!_hasDifferentColors)
        return;
    const bool chest = PlayerCurrency(State.Type, 1).IsChest();
    _amount->SetColor(State.Type == CurrencyType::Energy ? _energyColor : chest ? _chestColor : _coinColor);
}

void EventPanelCustomRewardView::Awake() {
    for (SceneObject* child : Object().Children()) {
        if (const auto type = ParseEnum<CurrencyType>(child->Name()))
            _customRewardItems.push_back({child, child->GetComponentInChildren<Label>(), *type});
    }
}

void EventPanelCustomRewardView::Render() {
    for (const CustomRewardItem& item : _customRewardItems)
        item.Parent->SetActive(false);
    const auto match = std::ranges::find(_customRewardItems, State.Type, &CustomRewardItem::Type);
    if (match == _customRewardItems.end())
        return;
    match->Parent->SetActive(true);
    if (match->RewardAmount) {
        match->RewardAmount->Object().SetActive(!State.Amount.empty());
        match->RewardAmount->SetText(State.Amount);
    }
}

void EventSimpleRewardEntry::Render() {
    ShowSprite(*_image, *_spriteLoader, State.Icon);
    _value->SetText(State.Value);
}

void EventRewardItem::Render() {
    ShowSprite(*_prize, *_spriteLoader, State.Prize);
    _amount->SetText(State.Amount);
}
