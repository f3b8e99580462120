/*
 * Splits the special offer popup into a window, a group of pages and the page itself. State flows
 * down from `SpecialOfferWindowViewData` through the group to the pages, and a change of focus
 * goes back up as an event.
 */
#pragma once

#include "commerce/offers/views/NumberedLayouts.h"
#include "commerce/offers/views/SpecialOfferView.h"
#include "ui/lists/UIDynamicGroupViewBase.h"
#include "ui/windows/WiredWindow.h"

class SpecialOfferController;

struct SpecialOfferMainViewData {
    SpecialOfferViewData SpecialOfferData;
    bool Disabled = false;
};

/// A page, which takes the layout that its offer asks for.
class SpecialOfferMainView : public UIView<SpecialOfferMainViewData> {
    void Render() override;

    // The offer's `BlueprintId` picks among the layouts under this path.
    NumberedLayouts<SpecialOfferView> _offerViews{"Blueprints/SpecialOffers/SpecialOffer"};
};

class SpecialOfferGroupView : public UISimpleDynamicGroup<SpecialOfferMainViewData> {};

struct SpecialOfferWindowViewData {
    std::vector<SpecialOfferMainViewData> EntryData;
    // An index into `EntryData`, counted from zero.
    int FocusAt = 0;
};

class SpecialOfferWindow final : public WiredWindow<SpecialOfferController, SpecialOfferWindowViewData> {
public:
    // Sent with the index of the page that now has the focus.
    static constexpr const char* EventFocusChanged = "FOCUS CHANGED";

    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void OnCreated() override;
    void SetState(const ViewData& state) override;

    Child<SpecialOfferGroupView> _groupView;
};
