/*
 * Loads the spinner's case for a level and builds it into the scene. The loader turns a level into
 * a resource path and wraps the loaded template; the holder asks it for the player's level, falls
 * back to level 0, and replaces the case that it spawned before.
 */
#include "game/spinner/reels/SpinnerVisuals.h"

#include "data/configs/ConfigManifestService.h"

REGISTER_SERVICE(SpinnerVisualsLoader);
REGISTER_COMPONENT(SpinnerVisualHolder);

SpinnerVisualsLoader::SpinnerVisualsLoader() {
    Instance = this;
}

// Level 2 gives "Blueprints/Windows/Spinner/SpinnerVisuals_2", or
// "Blueprints/Windows/Cards/CardsVisuals_2" in the card dealer's group.
std::string SpinnerVisualsLoader::PathOf(int level) const {
    return (_configManifest->InGroup("card_dealer") ? "Blueprints/Windows/Cards/CardsVisuals_"
                                                    : "Blueprints/Windows/Spinner/SpinnerVisuals_") +
           std::to_string(level);
}

std::optional<KilnResourceAddress> SpinnerVisualsLoader::GetAddress(const int& key) {
    return KilnResourceAddress{
        .Url = PathOf(key), .Uri = "SpinnerVisuals_" + std::to_string(key), .Type = AssetKind::Template};
}

std::optional<SpinnerVisuals> SpinnerVisualsLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                     const int& key) {
    const Template* frame = response.As<Template>();
    return frame ? std::optional(SpinnerVisuals{key, *frame}) : std::nullopt;
}

void SpinnerVisualHolder::Render() {
    if (_spawned)
        _spawned->Destroy();
    _spawned = nullptr;
    std::optional<SpinnerVisuals> visuals;
    if (_configManifest->InGroup("spinner_visuals"))
        visuals = _loader->GetOrLoadSync(State.Level);
    // Reached by players outside the group, and also when the case of their own level could not be
    // had.
    if (!visuals)
        visuals = _loader->GetOrLoadSync(0);
    // The old case is gone by now, but the buttons under the anchors are still there.
    if (!visuals)
        return;
    // The earlier buttons were moved out of their case, so destroying the case did not remove
    // them. They must go before the new ones arrive, or each anchor would hold two.
    for (SceneObject* anchor : {&*_normalSpinAnchor, &*_autoSpinAnchor})
        for (SceneObject* child : anchor->Children())
            child->Destroy();
    SceneObject& frame = Templates::Instantiate(visuals->PropResource, Object());
    // The case stands behind the reels and the buttons.
    frame.SetAsFirstSibling();
    _spawned = frame;
    SceneObject* normal = frame.FindDeep("ButtonNormalSpin");
    SceneObject* automatic = frame.FindDeep("ButtonAutoSpin");
    // The buttons move only as a pair. If either is missing from the template, both stay where the
    // case has them.
    if (normal && automatic) {
        normal->SetParent(*_normalSpinAnchor, false);
        automatic->SetParent(*_autoSpinAnchor, false);
    }
}
