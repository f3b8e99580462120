#pragma once

#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"
#include "ui/views/SharedViewData.h"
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
