/*
 * Requests the theme's picture as soon as a state is set and shows it when the loader answers.
 */
#include "commerce/offers/views/SpecialOfferBackgroundView.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(SpecialOfferBackgroundView);

void SpecialOfferBackgroundView::SetState(const ViewData& state) {
    UIView::SetState(state);
    TryRender();
    // The request has just been made, so the view need not render again for this state.
    SetDirty(false);
}

void SpecialOfferBackgroundView::Render() {
    _specialOfferBgLoader->RequestAsync({State.Theme}, QueuePriority::Medium, this);
}

void SpecialOfferBackgroundView::OnRetrieved(const SpecialOfferBgAsset& value, const SpecialOfferBgAddress& key,
                                             CacheResult result) {
    // The theme may have changed while the picture loaded; a late answer for the earlier one is
    // dropped.
    if (result.Success && key.Theme.Value() == State.Theme)
        _themeImage->SetSprite(value.Sprite);
}
