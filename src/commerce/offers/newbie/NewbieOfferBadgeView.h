/*
 * Holds the look of the newbie offer's badge, its state and its view. `OfferBadges` writes the
 * state and listens for the view's press event to open the offer.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "commerce/offers/badges/OfferBadgeViews.h"

class SpriteSheetResourceLoader;

struct NewbieOfferSettings {
    SpriteSheetAddress BadgeIcon{"icons", "gift"};
    std::string BadgeColor = "#5CC8FF";
    /// The key of a text with places for the two colours.
    std::string Title = "NewbieOfferBadge";
    std::string Title1Color = "#FFFFFF";
    std::string Title2Color = "#FFD84D";
};

struct NewbieOfferBadgeViewData {
    NewbieOfferSettings Theme;
    DateTime TimeEnd;

    // Two states with the same end are equal even if their themes differ, so a comparison does not
    // notice a change of theme alone.
    bool operator==(const NewbieOfferBadgeViewData& other) const { return TimeEnd == other.TimeEnd; }
};

class NewbieOfferBadgeView : public UIView<NewbieOfferBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW_NEWBIE_OFFER";

private:
    void Render() override;
    void Update() override;

    Inject<SpriteSheetResourceLoader> _spriteLoader;
    Child<Image> _iconBackground{"Disc"};
    Child<Image> _icon{"Icon"};
    Child<Label> _title{"Title"};
    BadgeCountdown _countdown;
};
