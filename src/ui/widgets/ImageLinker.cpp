/*
 * Splits each link into an asset name and an image id, finds the image under a root, and later
 * puts a sprite or a material on it. Resolve binds the images once; Clear and SetAsset then act on
 * the bound image and do nothing when there is none.
 */
#include "ui/widgets/ImageLinker.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

std::vector<ImageLinker> ImageLinker::Resolve(const std::vector<std::string>& links, SceneObject& root) {
    std::vector<ImageLinker> resolved;
    for (const std::string& link : links) {
        const size_t colon = link.find(':');
        // The first colon divides: "a:b:c" gives asset "a" and id "b:c". Without one, substr(0,
        // npos) below yields the whole link too.
        const std::string id = colon == std::string::npos ? link : link.substr(colon + 1);
        const SceneObject* target = root.Name() == id ? &root : root.FindDeep(id);
        if (!target)
            Fail("{}: there is no image \"{}\" to link", root.Source() ? root.Source()->Where : root.Path(), id);
        resolved.push_back({link.substr(0, colon), target->RequireComponent<::Image>()});
    }
    return resolved;
}

void ImageLinker::Clear() const {
    if (Image)
        Image->SetSprite(nullptr);
}

void ImageLinker::SetAsset(const BundleAsset* asset) const {
    if (!asset || !Image)
        return;
    if (asset->Type == AssetKind::Sprite) {
        Image->SetSprite(asset->Picture);
    } else if (asset->Type == AssetKind::Material) {
        Color color{1, 1, 1, 1};
        Markup::Convert(asset->Text, color);
        Image->SetSolid(color);
        if (asset->Picture)
            Image->SetSprite(asset->Picture);
    }
}
