#pragma once

#include "engine/scene/Child.h"
#include "game/match/records/MatchItem.h"

class AnimationCurve;
class CardData;
class MatchTargetSlot;
class Label;
class Pairtile;

struct CardVisualChange;

/// The panel above the board (Blueprints/Match/Targets): the level's number, what is left to collect, and whatever
/// flies into it. An operation for an item that has no slot ends at once, and a new level cancels all that still run.
class MatchTarget : public Component {
public:
    using TargetInfo = MatchTargetSlot;

    MatchTarget();

    void InitializeTargets(const std::vector<ItemStorageEntry>& targets);
    /// `difficulty` picks the frame: 1 regular, 2 hard, 3 superhard.
    void SetLevel(int level, int difficulty);

    /// The item's picture flies in from a point of the screen. `curve` runs over seconds.
    Async<> GoToTarget(ItemStorageEntry entry, Vec2 startPosition, const AnimationCurve& curve);
    /// The object itself flies in, and is then removed from the board. `curve` runs over seconds, and sets the length.
    Async<> HiddenObjectGoToTarget(Pairtile& pairtile, const CardVisualChange& visualChange, ItemStorageEntry entry,
                                   const AnimationCurve& curve);
    /// Gold, carpet and bird tiles lose their mark, and a copy of it flies in. `curve` runs from 0 to 1.
    Async<> TargetSpecialGoToTarget(Ref<CardData> card, ItemStorageEntry entry, const AnimationCurve& curve);
    Async<> TargetsSpecialGoToTarget(const std::vector<Ref<CardData>>& cards, ItemStorageEntry entry,
                                     const AnimationCurve& curve);

    Async<> AddAnimateTarget(MatchItem item, ItemStorageEntry entry);
    Async<> UpdateCountLeft(MatchItem item, int newCountLeft);
    Async<> CompleteTarget(ItemStorageEntry entry);

private:
    void OnCreated() override;
    MatchTargetSlot* FindSlot(MatchItem item) const;
    Async<> Credit(MatchItem item, ItemStorageEntry entry);
    Async<> ClaimHiddenObject(Ref<Pairtile> pairtile, CardVisualChange change, ItemStorageEntry entry,
                              AnimationCurve curve);
    Async<> FlyHiddenObject(Ref<Pairtile> pairtile, CardVisualChange change, Ref<MatchTargetSlot> slot,
                            AnimationCurve curve);
    Async<> ClaimObjectTiles(std::vector<Vec2> starts, ItemStorageEntry entry, AnimationCurve curve);
    Async<> SpecialObjectsGoToTarget(std::vector<Vec2> starts, Ref<MatchTargetSlot> slot, AnimationCurve curve);
    const SceneObject* ObjectTileModel(int id) const;

    Child<Label> _level{"LevelNumber"};
    Child<SceneObject> _regularTargets{"RegularFrame"};
    Child<SceneObject> _hardTargets{"HardFrame"};
    Child<SceneObject> _superhardTargets{"SuperhardFrame"};
    Child<SceneObject> _regularLevelHolder{"RegularHolder"};
    Child<SceneObject> _hardLevelHolder{"HardHolder"};
    Child<SceneObject> _superhardLevelHolder{"SuperhardHolder"};
    Child<SceneObject> _specialGoldTile{"GoldTile"};
    Child<SceneObject> _specialCarpetTile{"CarpetTile"};
    Child<SceneObject> _specialBirdTile{"BirdTile"};
    Child<SceneObject> _flights{"Flights"};
    Child<SceneObject> _slots{"Slots"};
    std::vector<Ref<MatchTargetSlot>> _targetInfos;
};
