/*
 * Shows the shop's chest cards from their view data. The window gives the list of bought chests to
 * a group and the free chest to its own view. A bought card looks up its title and background
 * itself, while the free card gets finished texts and a loaded sprite from the controller.
 */
#include "game/collectibles/chests/shop/ShopChestsWindow.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collectibles/ChestSettings.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(ShopChestItemView);
REGISTER_COMPONENT(ShopChestItemViewGroup);
REGISTER_COMPONENT(ShopFreeChestView);
REGISTER_COMPONENT(ShopChestsWindow);

void ShopChestItemView::Render() {
    _price->SetText(State.Price);
    // The kind's name serves as the localization key.
    _title->SetText(Localization::Instance().GetValue(ToString(State.ChestType)));
    const SpriteSheetAddress& path = State.EventActive ? _settings->ShopChestSpriteSettings.EventPath
                                                       : _settings->ShopChestSpriteSettings.DefaultPath;
    // If the sprite cannot be had, the background keeps the picture it has.
    if (const auto loaded = _spriteLoader->GetOrLoadSync(path); loaded && loaded->Sprite)
        _background->SetSprite(loaded->Sprite);
    _eventTitle->SetText(State.EventTitle);
    _eventTitle->Object().SetActive(State.EventActive);
}

void ShopFreeChestView::Render() {
    _status->SetText(State.Status);
    _timeLeft->SetText(State.TimeLeft);
    if (_timer)
        _timer->SetActive(!State.TimeLeft.empty());
    if (State.Background)
        _background->SetSprite(State.Background);
    // Color takes channels from 0 to 1, hence the division: 152 becomes about 0.6. An available
    // chest is tinted green, and otherwise the default color undoes that tint.
    _background->SetColor(State.Available ? Color{4 / 255.0f, 1, 152 / 255.0f, 1} : Color{});
    _eventTitle->SetText(State.EventTitle);
    _eventTitle->Object().SetActive(State.EventActive);
}

void ShopChestsWindow::SetState(const ViewData& state) {
    _chestsGroup->SetState(state.ChestsDatas);
    _freeChest->SetState(state.FreeChestData);
}
