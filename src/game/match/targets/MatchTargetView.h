#pragma once

#include "game/match/targets/MatchTargetSlot.h"
#include "ui/views/ObjectUIView.h"

struct MatchTargetViewData : ObjectViewData {
    int Level = 0;
};

/// A plainer targets panel for a window, whose slots each have an `Animator` with the triggers "Add" and "Finish".
/// The board itself uses `MatchTarget`.
class MatchTargetView : public ObjectUIView<MatchTargetViewData> {
public:
    void InitializeTargets(const std::vector<ItemStorageEntry>& targets);
    Async<> AddToTarget(ItemStorageEntry entry);
    Async<> CompleteTarget(ItemStorageEntry entry);
    /// `positionIndex` is the hand slot in which the merge ended.
    Async<> GoToTarget(ItemStorageEntry entry, int positionIndex);

private:
    void Render() override;
    Async<> Animate(Ref<MatchTargetSlot> slot, std::string trigger);

    Child<Label> _level{"LevelNumber"};
    Child<SceneObject> _hand{"../HandRow"};
    std::vector<Ref<MatchTargetSlot>> _targetInfos;
};
