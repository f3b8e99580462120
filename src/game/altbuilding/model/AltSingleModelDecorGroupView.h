#pragma once

#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/views/RefreshUIView.h"

class Animator;
class BundleTemplates;
class ModelSceneService;
class PopupOrchestrator;
class Random;
class SignalBus;
class UniversalRefHolder;

enum class CharacterIdleType { IdleOnly, RandomIdleOnly, IdleOrRandom };

/// Loads a chapter's figure into its part "Holder", dresses and animates it, and draws it through the camera on its own
/// object into the picture of its `scene`.
class AltSingleModelDecorGroupView final : public RefreshUIView<AltDecorViewGroupData>, public UniversalBundleUser {
public:
    void Render() override;
    /// The next render loads the figure anew.
    void ClearPreviousLocation() { _previousLocation = {}; }

    /// Shows the face in that pose of the story, or in the first, which the rooms show, when she has no such pose.
    void ShowFace(int pose);
    /// The figure is there, and dressed.
    bool IsShown() const { return _modelRoot != nullptr; }

    void PlayAnimation(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void ResetIdle(CharacterIdleType type);
    void UpdateParameters();
    /// The figure's own camera mark, which it turns away from as that is turned about y. Null until it is loaded.
    SceneObject* GetCameraTransform() const;

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void LateUpdate() override;
    void OnDestroy() override { ClearAsset(); }
    void Show(const AssetBundleStringHash& bundle) override;
    void Hide() override;
    void SetUpAnimator();

    void Dress();
    void ApplyFace() const;
    void ChangeDecor(const DecorViewSetting& setting);
    void ChangeMaterial(const DecorViewSetting& setting, const std::string& slot, int index) const;
    Async<> ChangePart(DecorData data);
    std::vector<SceneObject*> GetCorrespondingTransform(const std::string& slot) const;

    Inject<BundleTemplates> _bundleTemplates;
    Inject<UniversalRefHolder> _refHolder;
    Inject<ModelSceneService> _modelSceneService;
    Inject<PopupOrchestrator> _popups;
    Inject<SignalBus> _signal;
    Inject<Random> _random;
    Child<SceneObject> _holder{"Holder"};
    CharacterScene _scene = CharacterScene::None;

    LocationAddress _previousLocation;
    AssetBundleStringHash _bundle;
    Ref<SceneObject> _modelRoot;
    /// The last camera that `GetCameraTransform` found.
    mutable Ref<SceneObject> _camera;
    Ref<Animator> _animator;
    bool _wasLastIdleRandom = true;
    int _face = 0;
};
