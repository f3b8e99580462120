/*
 * Shows the decoration of one slot and ties its bundle to the view's active time. Render works out
 * the picture, OnEnable requests it and starts the idle animation, and OnDisable gives it up.
 */
#include "game/altbuilding/decor/AltBuildingView.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/AltTranslators.h"

REGISTER_COMPONENT(AltBuildingView);

AltBuildingView::AltBuildingView() : _mainImage("Decoration") {}

void AltBuildingView::Render() {
    _picture = AltDecorTranslatorHq::Instance().Translate(AltDecorationAddress::FromViewSettings(State->DecorView));
    // An inactive view only remembers the picture; OnEnable requests it later.
    if (_picture && IsActiveAndEnabled())
        SetAsset(*_picture);
}

void AltBuildingView::OnEnable() {
    if (_picture)
        SetAsset(*_picture);
    auto* player = Object().GetComponent<AnimationPlayer>();
    if (const ClipPtr idle = player ? player->FindEndingWith("idle") : nullptr)
        player->Play(idle->Name);
}

void AltBuildingView::OnDisable() {
    ClearAsset();
    // Needed because Hide does nothing here, so clearing the asset alone would leave the sprite on
    // the image.
    ShowSprite(nullptr);
}

void AltBuildingView::Show(const AssetBundleStringHash& bundle) {
    ShowSprite(bundle.GetSprite());
}

void AltBuildingView::ShowSprite(SpritePtr sprite) {
    if (!_mainImage)
        return;
    // Has to come before the next line, which moves the sprite away.
    _mainImage->SetEnabled(sprite != nullptr);
    _mainImage->SetSprite(std::move(sprite));
}
