#pragma once

#include "assets/core/ResourceCacheBase.h"
#include "engine/scene/Templates.h"
#include "ui/views/UIView.h"

class ConfigManifestService;

/// The decorated case around the reels, with its two spin buttons, for one visual level.
struct SpinnerVisuals {
    int Location = 0;
    Template PropResource;
};

/// The cases, by level, from the resources; the card dealer's in its group. They stay for the run.
class SpinnerVisualsLoader : public ResourceCacheBase<SpinnerVisuals, int> {
public:
    static inline Ref<SpinnerVisualsLoader> Instance;

    SpinnerVisualsLoader();
    std::string PathOf(int level) const;

private:
    std::optional<KilnResourceAddress> GetAddress(const int& key) override;
    std::optional<SpinnerVisuals> FillFromResponse(const IAsyncResourceResponse& response, const int& key) override;

    Inject<ConfigManifestService> _configManifest;
};

struct SpinnerVisualHolderViewData {
    bool IsSet = false;
    int Level = 0;

    SpinnerVisualHolderViewData() = default;
    explicit SpinnerVisualHolderViewData(int level) : IsSet(true), Level(level) {}

    bool operator==(const SpinnerVisualHolderViewData&) const = default;
};

/// Puts the case of the visual level around the reels, and moves its two spin buttons to their places. Only players
/// of the group "spinner_visuals" see other levels than 0.
class SpinnerVisualHolder : public UIView<SpinnerVisualHolderViewData> {
public:
    SceneObject* Spawned() const { return _spawned.Get(); }

private:
    void Render() override;

    Child<SceneObject> _normalSpinAnchor{"NormalSpinAnchor"};
    Child<SceneObject> _autoSpinAnchor{"AutoSpinAnchor"};
    Inject<SpinnerVisualsLoader> _loader;
    Inject<ConfigManifestService> _configManifest;
    Ref<SceneObject> _spawned;
};
