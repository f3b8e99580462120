#pragma once

#include "game/altbuilding/model/ModelSceneWindow.h"

class Texture;
struct RaidCharacterPositions;

NAMED_ENUM(ModelSceneState, Building = 0, Raid);

/// The way to the figures, for the rest of the game. A `tab` is one of the building screen's.
class ModelSceneService final {
public:
    /// A figure's picture is this much wider and higher than the figure, which leaves it room to hop and wave.
    static constexpr float PictureMargin = 1.2f;

    /// Tints the pictures of figures that are placed from now on.
    Color AmbientLight{1, 1, 1, 1};

    /// What the camera of a scene sees; null for one that has none.
    std::shared_ptr<Texture> CharacterTexture(CharacterScene scene);
    /// Puts up the picture of a scene's figure. Her camera films only while one of its pictures is on the screen.
    void AddPicture(CharacterScene scene, SceneObject& picture);
    /// Whether one of its pictures is on the screen, and not under a shade.
    bool IsPictureSeen(CharacterScene scene);
    /// Null if the scene has no figure of its own.
    AltSingleModelDecorGroupView* Room(CharacterScene scene) const { return _modelSceneController->Room(scene); }

    void SetCharacters(const std::string& tab, const std::shared_ptr<AltDecorViewGroupData>& character);
    void ResetIdle(const std::string& tab, CharacterIdleType idleType) const;
    // These three go to the figure on show.
    void PlayAnimation(const std::string& trigger) const;
    void ResetTrigger(const std::string& trigger) const;
    void UpdateParameters() const;

    /// Takes exactly three: left, middle and right.
    void SetRaidCharacters(const std::vector<std::shared_ptr<AltDecorViewGroupData>>& characters);
    void OnRaidFinished();
    void SwitchModelsScene(ModelSceneState state);
    /// The chapter's places of the raid characters; none for a chapter without a row.
    std::shared_ptr<RaidCharacterPositions> GetRaidCharacterPositions(int chapter) const;

private:
    void Select(CharacterScene scene);

    Inject<class Library> _library;
    Inject<ModelSceneController> _modelSceneController;
    Inject<SignalBus> _signals;
    Inject<class AmbientMotion> _ambient;
    ModelSceneViewData _state;
    std::shared_ptr<Texture> _mainTexture, _actorTexture, _raidTexture;
    std::vector<std::pair<CharacterScene, Ref<SceneObject>>> _pictures;
};
