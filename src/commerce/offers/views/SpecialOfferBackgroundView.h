/*
 * Declares a background that is loaded by theme. Rendering only asks the loader for the picture,
 * and the view, as the loader's listener, puts it in place once it is retrieved.
 */
#pragma once

#include "commerce/offers/art/SpecialOfferBgLoader.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class Image;

struct SpecialOfferBackgroundViewData {
    std::string Theme;
    bool operator==(const SpecialOfferBackgroundViewData&) const = default;
};

/// Keeps its picture until that of the theme has come.
class SpecialOfferBackgroundView : public UIView<SpecialOfferBackgroundViewData>,
                                   public SpecialOfferBgLoader::Listener {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;
    // The key tells which theme the answer belongs to, as several requests can be under way.
    void OnRetrieved(const SpecialOfferBgAsset& value, const SpecialOfferBgAddress& key, CacheResult result) override;

    Inject<SpecialOfferBgLoader> _specialOfferBgLoader;
    Child<Image> _themeImage;
};
