/*
 * Declares views for pictures that are looked up by name or tag. SimpleUIAssetImage and
 * AltBuildingBackgroundView share the bundle handling of UniversalBundleUser: Render asks for a
 * bundle, Show and Hide change the images, and OnDestroy lets the bundle go. DecorTagIconView
 * holds no bundle itself and asks AltDecorTagIconService for a sprite.
 */
#pragma once

#include "ui/assetviews/UniversalViews.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/RefreshUIView.h"

class AltDecorTagIconService;

// Pictures that go by a plain name.

struct SimpleUIAssetImageViewData {
    /// A universal bundle, and a sprite in it.
    std::string ImageName;
    // Read only when the bundle is shown, not when it is requested.
    std::string NameInAsset;
    Event<> Dirtied;
};

// One image fed from one bundle. Hide disables the image rather than taking its sprite away.
class SimpleUIAssetImage final : public ObjectUIView<SimpleUIAssetImageViewData>, public UniversalBundleUser {
public:
    SimpleUIAssetImage();

private:
    void Render() override;
    void OnDestroy() override { ClearAsset(); }
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;

    Child<Image> _image;
};

struct AltBuildingBackgroundViewData {
    std::string ImageName;
    Event<> Dirtied;
};

/// Shows a bundle's sprites "top" and "bot" on its parts "Top" and "Bottom".
class AltBuildingBackgroundView final : public RefreshUIView<AltBuildingBackgroundViewData>,
                                        public UniversalBundleUser {
public:
    AltBuildingBackgroundView();

    void Render() override;

private:
    void OnDestroy() override { ClearAsset(); }
    void Show(const AssetBundleStringHash& bundle) override;
    // Goes through Show with an empty bundle, so both parts are given new sprites instead of being
    // disabled.
    void Hide() override { Show({}); }

    Child<Image> _top;
    Child<Image> _bottom;
};

struct DecorTagIconViewData {
    std::string IconTag;

    bool operator==(const DecorTagIconViewData&) const = default;
};

// Works without a bundle callback: the sprite is fetched and set within Render.
class DecorTagIconView final : public UIView<DecorTagIconViewData> {
public:
    DecorTagIconView();

private:
    void Render() override;

    Inject<AltDecorTagIconService> _tagIconService;
    Child<SceneObject> _container{"Container"};
    Child<Image> _icon;
};
