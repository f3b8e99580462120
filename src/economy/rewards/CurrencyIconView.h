#pragma once

#include "assets/game/IconLoader.h"
#include "engine/scene/Child.h"

class Image;

/// Shows an icon of the icon loader on the nearest image, as soon as it is there.
class CurrencyIconView : public Component, public IconLoader::Listener {
public:
    void Show(const IconAsset& icon);
    /// A picture that the caller has already.
    void Show(SpritePtr sprite);

private:
    void OnRetrieved(const IconAssetResource& value, const IconAsset& key, CacheResult result) override;

    Inject<IconLoader> _icons;
    Child<Image> _image;
    IconAsset _wanted;
};
