/*
 * Loads art from a shared bundle cache and puts it on images. A view's SetState passes its key to
 * SetAsset, which releases the old bundle and requests the new one; the cache answers through
 * OnRetrieved, which calls the view's own Show. A view holds one key at a time, and ClearAsset
 * gives it back.
 */
#include "ui/assetviews/UniversalViews.h"

#include "engine/base/Markup.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UniversalImageView);
REGISTER_COMPONENT(UniversalSpriteRendererView);
REGISTER_COMPONENT(UniversalBundleView);

void UniversalBundleUser::SetAsset(const StringHash& key) {
    if (_previousAsset == key)
        return;
    ClearAsset();
    // The key is stored before the request, so that an answer arriving during the RequestAsync
    // call already matches in OnRetrieved.
    _previousAsset = key;
    if (!_loader->RequestAsync(key, QueuePriority::High, this))
        OnUnavailable();
}

void UniversalBundleUser::ClearAsset() {
    if (!_previousAsset)
        return;
    Hide();
    // The exchange empties the held key first, so a late answer for it is ignored.
    _loader->Release(*std::exchange(_previousAsset, {}), this);
}

void UniversalBundleUser::OnRetrieved(const AssetBundleStringHash& bundle, const StringHash& key, CacheResult result) {
    if (key == _previousAsset)
        result.Success ? Show(bundle) : OnUnavailable();
}

UniversalImageView::UniversalImageView() : _image("") {}

void UniversalImageView::SetState(const ViewData& state) {
    UIView::SetState(state);
    SetAsset(state.Uri);
    SetDirty(false);
}

void UniversalImageView::Show(const AssetBundleStringHash& bundle) {
    if (SpritePtr sprite = bundle.GetSprite()) {
        _image->SetEnabled(true);
        _image->SetSprite(std::move(sprite));
    }
}

void UniversalImageView::Hide() {
    if (_image) {
        _image->SetEnabled(false);
        _image->SetSprite(nullptr);
    }
}

void UniversalBundleView::Configure(const Markup& markup) {
    markup.Read("links", _linkNames);
}

void UniversalBundleView::OnCreated() {
    Links = ImageLinker::Resolve(_linkNames, Object());
}

void UniversalBundleView::SetState(const StringHash& state) {
    UIView::SetState(state);
    SetAsset(state);
    SetDirty(false);
}

void UniversalBundleView::Show(const AssetBundleStringHash& bundle) {
    for (const ImageLinker& link : Links) {
        // A sprite wins over a material of the same name. The local asset only has to last for the
        // SetAsset call.
        const BundleAsset sprite{.Picture = bundle.GetSprite(link.AssetName)};
        link.SetAsset(sprite.Picture ? &sprite : bundle.GetAsset(AssetKind::Material, link.AssetName));
    }
}

void UniversalBundleView::Hide() {
    for (const ImageLinker& link : Links)
        link.Clear();
}
