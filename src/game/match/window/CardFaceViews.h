/*
 * Passes card faces down through nested views until each tile shows one icon. The wild card choice
 * hands its list to a group, while a recipe goes from the strip to a display and from there to its
 * group. The data at the top is held by pointer, and the parts handed down from it are plain
 * values that compare by content.
 */
#pragma once

#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"

class Image;

// Cards outside the board: the steps of a recipe, and the choices for a wild card.

struct MatchTileViewData {
    /// An item id.
    int Visual = 0;
    bool Disabled = false;

    bool operator==(const MatchTileViewData&) const = default;
};

class MatchTileView : public UIView<MatchTileViewData> {
    void Render() override;

    Child<Image> _image{"Picture"};
};

// Adds no behaviour. A type of its own lets it be registered as a separate component, and lets a
// Child name it.
class WildCardView : public MatchTileView {};
class WildCardGroupView : public UIGroupView<MatchTileViewData> {};

struct WildCardSelectViewData : ObjectViewData {
    std::vector<MatchTileViewData> Tiles;
};

class WildCardSelectView : public ObjectUIView<WildCardSelectViewData> {
    void Render() override { _tiles->SetState(State->Tiles); }

    Child<WildCardGroupView> _tiles;
};

class RecipeItemView : public MatchTileView {};
class RecipeItemGroup : public UIGroupView<MatchTileViewData> {};

struct RecipeItemDisplayViewData {
    /// Base item first.
    std::vector<MatchTileViewData> Recipe;
    bool Disabled = false;

    bool operator==(const RecipeItemDisplayViewData&) const = default;
};

class RecipeItemDisplayView : public UIView<RecipeItemDisplayViewData> {
    void Render() override { _items->SetState(State.Recipe); }

    Child<RecipeItemGroup> _items;
};

struct PairtileRecipeViewData : ObjectViewData {
    // This flag is the nested display's, not the one inherited from ObjectViewData. It stays set
    // until RefreshRecipe finds a recipe for the level.
    RecipeItemDisplayViewData Recipe{.Disabled = true};
};

/// The strip under the targets panel.
class PairtileRecipeView : public ObjectUIView<PairtileRecipeViewData> {
    void Render() override { _display->SetState(State->Recipe); }

    Child<RecipeItemDisplayView> _display;
};

std::vector<MatchTileViewData> CardFaces(const std::vector<int>& itemIds);
