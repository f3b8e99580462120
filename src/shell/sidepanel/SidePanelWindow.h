#pragma once

#include "commerce/offers/badges/OfferBadgeSlots.h"
#include "commerce/piggybank/PiggyBankBadgeView.h"
#include "commerce/shop/views/ShopWidgets.h"
#include "competition/realtime/window/RealtimeTournamentBadgeView.h"
#include "competition/tournament/window/TournamentBadgeView.h"
#include "engine/scene/Child.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/sidepanel/PlayroomBadgeView.h"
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
    BadgeSlot<TournamentBadgeViewData> TournamentData;
    BadgeSlot<RealtimeTournamentBadgeViewData> RealTimeTournamentData;
    BadgeSlot<EndedTournamentBadgeViewData> EndedRealTimeTournamentData;
    BadgeSlot<PiggyBankBadgeViewData> PiggyBankData;
    // TODO(buildingevent): BuildingEventData, with a hidden pointer
    // TODO(playroom): BoardGameEventData, with a hidden pointer and locked panel
    /// The coupon event and the purchase event, while their multipliers apply.
    BadgeSlot<EventViewData> CouponData, PurchaseMultiplierEventData;
    BadgeSlot<EventBadgeViewData> SocialEventData;
    // TODO(timedevents): PyramidData
    /// The running timed events, in their order.
    BadgeSlot<EventBadgeViewData> Event1, Event2, Event3, Event4, Event5, Event6, Event7;
    BadgeSlot<PlayroomBadgeViewData> TreeOfLifeData;
    BadgeSlot<PlayroomBadgeViewData> StarWheelData;
    BadgeSlot<InviteFriendsBadgeViewData> InviteButtonData;
    BadgeSlot<SimpleUiButtonViewData> FbButtonData;
    BadgeSlot<SimpleUiButtonViewData> FbButtonDiceData;
    /// The wheel of fortune's multiplier of purchases, while it lasts.
    BadgeSlot<ShopMultiplierViewData> MultiplierData;
    OfferBadgeSlots Offers;
    /// The travel events of the building section.
    BadgeSlot<EventBadgeViewData> BuildingEvent1, BuildingEvent2, BuildingEvent3;
    BadgeSlot<EventBadgeViewData> TieredBuildingEvent1, TieredBuildingEvent2;
    bool BoardGameSection = false;

    std::array<BadgeSlot<EventBadgeViewData>, 7> EventSlots() const {
        return {Event1, Event2, Event3, Event4, Event5, Event6, Event7};
    }
    std::array<BadgeSlot<EventBadgeViewData>, 3> BuildingEventSlots() const {
        return {BuildingEvent1, BuildingEvent2, BuildingEvent3};
    }
    std::array<BadgeSlot<EventBadgeViewData>, 2> TieredBuildingEventSlots() const {
        return {TieredBuildingEvent1, TieredBuildingEvent2};
    }
};

/// An event's badge, made from the template that its data names, and made again when that changes.
class EventBadgeSpawnableView final : public BaseSpawnableRefreshableView<EventBadgeViewData> {
public:
    using BaseSpawnableRefreshableView::BaseSpawnableRefreshableView;

protected:
    Template GetResource(const EventBadgeViewData& viewData) override;
    bool NeedsViewChange(const EventBadgeViewData& viewData) const override;

private:
    std::string _path;
};

/// Four columns of badges beside the main screen. A badge is made when its slot is first shown, and those that show
/// keep the order in which they were added.
class SidePanelWindow final : public WiredWindow<SidePanelController, SidePanelViewData> {
public:
    /// The width of the classic tournament badge's small bonus bar, or 0 while it has none.
    float FillBarWidth() const;
    /// The same of the realtime tournament's badge.
    float RealtimeFillBarWidth() const;

private:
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
