#pragma once

#include "engine/base/Owner.h"

#include <string>
#include <vector>

class Image;
class SceneObject;
struct BundleAsset;

/// Says which asset of a bundle an image shows.
struct ImageLinker {
    std::string AssetName;
    Ref<::Image> Image;

    /// From a `links` attribute: "Title Art:Backdrop" shows the asset "Title" on the image of that id, and "Art" on
    /// "Backdrop". Throws if `root` has no such image.
    static std::vector<ImageLinker> Resolve(const std::vector<std::string>& links, SceneObject& root);

    void Clear() const;
    /// Takes a sprite or a material, which is a colour and perhaps a picture. Anything else changes nothing.
    void SetAsset(const BundleAsset* asset) const;
};
