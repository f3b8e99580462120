#pragma once

#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "game/altbuilding/decor/IDecorAnimation.h"
#include "ui/views/RefreshUIView.h"

/// Where an effect aims to hit a slot.
struct TargetData {
    StringHash Slot;
    Vec3 Position;
};

/// A room whose template brings an `AltBuildingView` for each slot, on an object named after it.
class AltStaticDecorGroupView : public RefreshUIView<AltDecorViewGroupData>, public IDecorAnimation {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;
    void Render() override {}
    /// Null if the room has no such slot.
    virtual SceneObject* GetDecorTransform(const StringHash& slot) const;

protected:
    void ShowDecors() const;

private:
    AnimationPlayer* GetViewAnimation(const StringHash& slot) const override;
};

/// A room whose slots are its plain children, to which it adds the views itself.
class AltStaticDecorGroupViewNew final : public AltStaticDecorGroupView {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override { RefreshUIView::SetState(state); }
    void Render() override;
    SceneObject* GetDecorTransform(const StringHash& slot) const override;
    std::vector<TargetData> GetTargetPositions() const;
};
