/*
 * Draws building pictures that are known by name. The two bundle views translate the name into a
 * bundle hash and pass it to SetAsset; their sprites are set in Show, which receives the bundle.
 * The tag icon takes its sprite directly from a service instead.
 */
#include "game/altbuilding/decor/AltAssetImages.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/services/AltDecorTagIconService.h"

REGISTER_COMPONENT(SimpleUIAssetImage);
REGISTER_COMPONENT(AltBuildingBackgroundView);
REGISTER_COMPONENT(DecorTagIconView);

namespace {

StringHash BundleOfImage(const std::string& name) {
    return *AltStringTranslatorHq::Instance().Translate(AltStringAddress(name));
}

} // namespace

SimpleUIAssetImage::SimpleUIAssetImage() = default;

void SimpleUIAssetImage::Render() {
    SetAsset(BundleOfImage(State->ImageName));
}

void SimpleUIAssetImage::Show(const AssetBundleStringHash& bundle) {
    _image->SetSprite(bundle.GetSprite(State->NameInAsset));
    // Undoes the disabling done by Hide.
    _image->SetEnabled(true);
}

void SimpleUIAssetImage::Hide() {
    if (_image)
        _image->SetEnabled(false);
}

AltBuildingBackgroundView::AltBuildingBackgroundView() : _top("Top"), _bottom("Bottom") {}

void AltBuildingBackgroundView::Render() {
    SetAsset(BundleOfImage(State->ImageName));
}

void AltBuildingBackgroundView::Show(const AssetBundleStringHash& bundle) {
    // Both parts are needed; if one is missing, the other is left untouched too.
    if (!_top || !_bottom)
        return;
    _top->SetSprite(bundle.GetSprite("top"));
    _bottom->SetSprite(bundle.GetSprite("bot"));
}

DecorTagIconView::DecorTagIconView() : _icon("Icon") {}

void DecorTagIconView::Render() {
    const SpritePtr sprite = _tagIconService->GetDecorTagIconSprite(State.IconTag);
    // Without a sprite the whole container is hidden, so the old sprite that _icon still holds is
    // not seen.
    _container->SetActive(sprite != nullptr);
    if (sprite)
        _icon->SetSprite(sprite);
    else
        Log::Info("Couldn't find DecorTagIcon with tag {}", State.IconTag);
}
