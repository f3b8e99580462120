#pragma once

#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "game/altbuilding/decor/IDecorAnimation.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/views/RefreshUIView.h"

class AltDecorButtonGroupNew;
class AltStaticDecorGroupViewNew;
class BundleTemplates;
class LocationButtonHolderView;
class ModelSceneService;

/// Loads the template of its state's location, and hands the state to the views on it.
///
/// `character="LocationMain"` or `"LocationCustomize"` shows that picture of the figure in it, and `button-holder` is
/// the id of a `LocationButtonHolderView` that takes its buttons.
class DecorViewGroupLoader final : public RefreshUIView<AltDecorViewGroupData>, public UniversalBundleUser {
public:
    /// Also renders.
    void SetState(const std::shared_ptr<ViewData>& state) override;
    void Render() override;

    ClipPtr CanPlayAnimation(const DecorAnimationAddress& address) const;
    void PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const;
    SceneObject* GetDecorImageTransform(const StringHash& slot) const;
    /// Null until the location's template has loaded.
    AltStaticDecorGroupViewNew* DecorGroupView() const { return _sceneView.Get(); }

private:
    void Configure(const Markup& markup) override;
    void OnDestroy() override { ClearAsset(); }
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;
    void RenderViews() const;
    void ShowCharacter() const;
    void HandOverButtons(SceneObject& buttons) const;

    Inject<BundleTemplates> _bundleTemplates;
    Inject<ModelSceneService> _modelSceneService;
    CharacterScene _character = CharacterScene::None;
    std::string _buttonHolder;

    LocationAddress _previousLocation;
    Ref<SceneObject> _loaded;
    Ref<AltStaticDecorGroupViewNew> _sceneView;
    Ref<AltDecorButtonGroupNew> _buttons;
};
