#pragma once

#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "game/altbuilding/decor/IDecorAnimation.h"
#include "ui/widgets/TabViews.h"

class DecorViewGroupLoader;

// The pages of the building screen. Each has a `DecorViewGroupLoader` on or below it.

struct AltLocationSceneViewData : ITabState {
    std::shared_ptr<AltDecorViewGroupData> Location;
};

/// The room, as it is decorated. The play screen shows one too.
class AltLocationSceneView : public RefreshUIView<AltLocationSceneViewData> {
public:
    AltLocationSceneView();

    /// Call it again, or announce the change, when `Location` has been replaced.
    void SetState(const std::shared_ptr<ViewData>& state) override;
    void Render() override;
    ClipPtr CanPlayAnimation(const DecorAnimationAddress& address) const;
    void PlayAnimation(const DecorAnimationAddress& address, const AnimationClip& clip) const;
    DecorViewGroupLoader* Loader() const { return _locationLoader.Get(); }

private:
    Child<DecorViewGroupLoader> _locationLoader;
};

/// The same room, to be looked at.
class AltMainSceneView final : public AltLocationSceneView {};

struct AltCharacterSceneViewData : ITabState {
    std::shared_ptr<AltDecorViewGroupData> Character;
};

class AltCharacterSceneView final : public RefreshUIView<AltCharacterSceneViewData> {
public:
    AltCharacterSceneView();

    void SetState(const std::shared_ptr<ViewData>& state) override;
    void Render() override {}

private:
    Child<DecorViewGroupLoader> _charaLoader;
};
