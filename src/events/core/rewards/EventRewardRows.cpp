/*
 * Draws the reward rows of the event windows and registers the groups that list them. Markup
 * settings are read in `Configure`, and `Render` then turns the current state into an icon and a
 * text. Icons come by three routes: the currency icon loader, named sprites listed in the
 * template, and addresses in the sprite sheets.
 */
#include "events/core/rewards/EventRewardRows.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/currency/PlayerCurrency.h"
#include "economy/rewards/CurrencyIconView.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Format.h"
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
    _reward->Show(IconAsset::SpecialOfferMain(State.Type));
    _amount->Object().SetActive(!State.Amount.empty());
    _amount->SetText(State.Amount);
    if (!_hasDifferentColors)
        return;
    // The amount of 1 is only there to build a currency that can be asked about its kind.
    const bool chest = PlayerCurrency(State.Type, 1).IsChest();
    // Energy is tested first, then chests; every other currency, not just coins, takes the coin
    // colour.
    _amount->SetColor(State.Type == CurrencyType::Energy ? _energyColor : chest ? _chestColor : _coinColor);
}

void EventPanelCustomRewardView::Configure(const Markup& markup) {
    std::vector<std::string> icons;
    markup.Read("icons", icons);
    // An entry is split at its first colon: Coins:coin gives the currency Coins and the sprite
    // coin. Checking the sprite here reports a wrong name when the template is read, not when the
    // reward is first shown.
    for (const std::string& icon : icons) {
        const size_t colon = icon.find(':');
        const auto type = ParseEnum<CurrencyType>(icon.substr(0, colon));
        if (colon == std::string::npos || !type)
            markup.Fail(Format("icons=\"{}\" needs a currency and its sprite, as Coins:coin", icon));
        if (!_sprites->Find(icon.substr(colon + 1)))
            markup.Fail(Format("there is no sprite \"{}\"", icon.substr(colon + 1)));
        _icons.emplace_back(*type, icon.substr(colon + 1));
    }
    if (_icons.empty())
        markup.Fail("icons lists no currency");
}

void EventPanelCustomRewardView::Render() {
    // The list is searched in template order, so if a currency is listed twice the first sprite
    // wins.
    const auto match = std::ranges::find(_icons, State.Type, &std::pair<CurrencyType, std::string>::first);
    _reward->SetActive(match != _icons.end());
    if (match == _icons.end())
        return;
    _icon->SetSpriteNamed(match->second);
    // The amount label is optional, so a template may show the icon alone.
    if (_amount) {
        _amount->Object().SetActive(!State.Amount.empty());
        _amount->SetText(State.Amount);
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
