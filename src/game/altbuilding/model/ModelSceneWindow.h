#pragma once

#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

struct ModelViewSelectorViewData {
    CharacterScene Active = CharacterScene::LocationMain;
    Event<> Dirtied;
};

/// Keeps only the figures that are being looked at active.
class ModelViewSelector final : public RefreshUIView<ModelViewSelectorViewData> {
    void Render() override;

    Child<SceneObject> _main{"MainModel"};
    Child<SceneObject> _actor{"ActorModel"};
    Child<SceneObject> _raid{"RaidModels"};
};

struct RaidModelsViewData {
    std::shared_ptr<AltDecorViewGroupData> LeftCharacter, MiddleCharacter, RightCharacter;
    bool Disabled = true;

    bool operator==(const RaidModelsViewData&) const = default;
};

/// The three raid characters side by side, filmed by one camera into one picture.
class RaidModelsView final : public UIView<RaidModelsViewData> {
public:
    void ClearPreviousLocation() const;
    /// Places a character as a chapter's row of raid positions says.
    static void SetRaidCharacterPosition(SceneObject& transform, float scale, Vec3 position, Vec3 rotation);

private:
    void OnCreated() override;
    void OnDisable() override;
    void Render() override;

    Inject<class ModelSceneService> _models;
    Child<AltSingleModelDecorGroupView> _left{"LeftModel"};
    Child<AltSingleModelDecorGroupView> _middle{"MiddleModel"};
    Child<AltSingleModelDecorGroupView> _right{"RightModel"};
};

struct ModelSceneViewData {
    SharedViewData<ModelViewSelectorViewData> Selector;
    std::shared_ptr<AltDecorViewGroupData> HomeCharacter;
    RaidModelsViewData RaidModels;
};

class ModelSceneController;

/// The stage on which the figures stand, out of sight: the screens show what its cameras see.
class ModelSceneWindow final : public WiredWindow<ModelSceneController, ModelSceneViewData> {
public:
    void SetState(const ViewData& state) override;
    /// Null for a scene that has no room.
    AltSingleModelDecorGroupView* Room(CharacterScene scene) const;

private:
    Child<AltSingleModelDecorGroupView> _mainRoom{"MainModel"};
    Child<AltSingleModelDecorGroupView> _actorRoom{"ActorModel"};
    Child<ModelViewSelector> _selector;
    Child<RaidModelsView> _raidModels{"RaidModels"};
};

/// Only `ModelSceneService` talks to it.
class ModelSceneController final : public WiredController<ModelSceneViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ModelScene; }
    void SetWindow(const ModelSceneViewData& state) { SetState(state); }
    AltSingleModelDecorGroupView* Room(CharacterScene scene) const {
        return Window ? WindowAs<ModelSceneWindow>().Room(scene) : nullptr;
    }
};
