/*
 * Draws a card face outside the board, and turns item ids into the view data that such faces take.
 */
#include "game/match/window/CardFaceViews.h"

#include "engine/ui/Image.h"
#include "game/match/targets/MatchIcons.h"

REGISTER_COMPONENT(MatchTileView);
REGISTER_COMPONENT(WildCardView);
REGISTER_COMPONENT(WildCardGroupView);
REGISTER_COMPONENT(WildCardSelectView);
REGISTER_COMPONENT(RecipeItemView);
REGISTER_COMPONENT(RecipeItemGroup);
REGISTER_COMPONENT(RecipeItemDisplayView);
REGISTER_COMPONENT(PairtileRecipeView);

void MatchTileView::Render() {
    MatchIcons::Show(*_image, MatchItem::Card(State.Visual));
}

// Keeps the order and any duplicates, since a recipe's steps are read in sequence. An empty list
// gives no faces.
std::vector<MatchTileViewData> CardFaces(const std::vector<int>& itemIds) {
    std::vector<MatchTileViewData> faces;
    for (const int id : itemIds)
        faces.push_back({id});
    return faces;
}
