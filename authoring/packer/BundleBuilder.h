#pragma once

#include "authoring/packer/Picture.h"
#include "engine/assets/BundleFile.h"

namespace packer {

/// Collects a bundle's assets in order, then lays their pictures out on pages.
class BundleBuilder {
public:
    void AddSprite(std::string name, Picture picture);
    /// Returns the asset's index, for `EndMembers`.
    size_t Add(AssetKind type, std::string name, std::string text = {});
    /// Makes all that was added since `owner` its members.
    void EndMembers(size_t owner);

    std::string Finish();

private:
    struct Pending {
        size_t Asset = 0;
        Picture Image;
    };

    /// Gives every picture its place, and returns blank pages of the sizes needed.
    std::vector<Picture> LayOut();

    BundleFile _file;
    std::vector<Pending> _pictures;
};

} // namespace packer
