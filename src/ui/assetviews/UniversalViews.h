#pragma once

#include "assets/game/UniversalAssetCache.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ImageLinker.h"

/// The part of a view that holds one universal bundle at a time, and hears only of that one.
class UniversalBundleUser : public IUniversalListener {
public:
    void OnRetrieved(const AssetBundleStringHash& bundle, const StringHash& key, CacheResult result) final;

protected:
    void SetAsset(const StringHash& key);
    void ClearAsset();

private:
    virtual void Show(const AssetBundleStringHash& bundle) = 0;
    virtual void Hide() = 0;
    /// There is no such bundle, or it failed to load.
    virtual void OnUnavailable() {}

    Inject<UniversalAssetCache> _loader;
    std::optional<StringHash> _previousAsset;
};

struct UniversalImageViewData {
    StringHash Uri;

    bool operator==(const UniversalImageViewData&) const = default;
};

/// Shows the first sprite of a bundle on the nearest image.
class UniversalImageView : public UIView<UniversalImageViewData>, public UniversalBundleUser {
public:
    UniversalImageView();

    void SetState(const ViewData& state) override;
    void Render() override {}

private:
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;

    Child<Image> _image;
};

/// The same for a picture that comes and goes with a scene: it gives its bundle back when it is destroyed.
class UniversalSpriteRendererView : public UniversalImageView {
    void OnDestroy() override { ClearAsset(); }
};

/// Fills its `links` from the bundle that its state names.
class UniversalBundleView : public UIView<StringHash>, public UniversalBundleUser {
public:
    std::vector<ImageLinker> Links;

    void SetState(const StringHash& state) override;
    void Render() override {}

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;

    std::vector<std::string> _linkNames;
};
