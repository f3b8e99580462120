#pragma once

#include "commerce/offers/badges/OfferBadgeSlots.h"
#include "commerce/shop/views/ShopWidgets.h"
#include "engine/scene/Child.h"
#include "social/friends/invites/InviteFriendsBadgeView.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/SpawnableView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

class SidePanelController;

template <class TViewData>
using BadgeSlot = SharedViewData<ViewDataWrapper<TViewData>>;

/// A slot for each badge.
struct SidePanelViewData {
    // TODO(competition): TournamentData, RealTimeTournamentData (each with a NewProgressBar),
    // EndedRealTimeTournamentData
    // TODO(shop): PiggyBankData
    // TODO(buildingevent): BuildingEventData, with a hidden pointer
    // TODO(playroom): BoardGameEventData, with a hidden pointer and locked panel; TreeOfLifeData, StarWheelData
    // TODO(shop): CouponData, PurchaseMultiplierEventData
    // TODO(events): SocialEventData, PyramidData, Event1 to 7, BuildingEvent1 to 3, TieredBuildingEvent1 and 2
    BadgeSlot<InviteFriendsBadgeViewData> InviteButtonData;
    BadgeSlot<SimpleUiButtonViewData> FbButtonData;
    BadgeSlot<SimpleUiButtonViewData> FbButtonDiceData;
    /// The wheel of fortune's multiplier of purchases, while it lasts.
    BadgeSlot<ShopMultiplierViewData> MultiplierData;
    OfferBadgeSlots Offers;
    bool BoardGameSection = false;
};

/// Four columns of badges beside the main screen. A badge is made when its slot is first shown, and those that show
/// keep the order in which they were added.
class SidePanelWindow final : public WiredWindow<SidePanelController, SidePanelViewData> {
    // TODO(competition): FillBarRecTransform and RealtimeFillBarRecTransform, of the two tournament badges or null
    // TODO(debug): GetAction presses the badge of a newbie, tiered or simple offer, or that of the board game

    struct Column {
        Child<SceneObject> Parent;
        std::vector<std::shared_ptr<IOrderView>> Views;
    };

    void SetState(const ViewData& state) override;
    void Update() override;

    void FillLeftColumns(const ViewData& state);
    void FillRightColumns(const ViewData& state);
    /// `name` is a template of Blueprints/Windows/SidePanels.
    template <class TViewData>
    void AddBadge(Column& column, std::string_view name, const BadgeSlot<TViewData>& slot);
    template <class TSpawnableView>
    void AddBadges(Column& column, const auto& slots);
    static void ReorderGroup(const Column& column);

    Column _leftTop{Child<SceneObject>("PanelLeftTop")};
    Column _leftBot{Child<SceneObject>("PanelLeftBot")};
    Column _right{Child<SceneObject>("PanelRightTop")};
    Column _buildingEvents{Child<SceneObject>("PanelBuildSection")};
};
