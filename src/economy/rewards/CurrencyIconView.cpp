/*
 * Requests an icon and shows it on arrival, using the last wanted key to tell current answers from
 * stale ones.
 */
#include "economy/rewards/CurrencyIconView.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(CurrencyIconView);

void CurrencyIconView::Show(const IconAsset& icon) {
    // The new key is stored before the comparison, so repeating an icon neither blanks the image
    // nor requests it again.
    if (std::exchange(_wanted, icon) == icon)
        return;
    _image->SetSprite(nullptr);
    _icons->RequestAsync(icon, QueuePriority::High, this);
}

void CurrencyIconView::Show(SpritePtr sprite) {
    // Forgetting the key keeps a late answer for an earlier icon from replacing this picture.
    _wanted = {};
    _image->SetSprite(std::move(sprite));
}

void CurrencyIconView::OnRetrieved(const IconAssetResource& value, const IconAsset& key, CacheResult result) {
    if (result.Success && key == _wanted)
        _image->SetSprite(value.Sprite);
}
