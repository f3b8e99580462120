/*
 * Declares the tiered offer's window and the nested data that it is drawn from. The window picks
 * one layout by the theme's number and gives it the main data, which holds a header and a column
 * of tickets. The loader lies beside the layouts, not in them, so it is shared by all themes.
 */
#pragma once

#include "commerce/offers/tiered/TieredOfferItem.h"
#include "commerce/offers/tiered/TieredOffersSettings.h"
#include "commerce/offers/views/NumberedLayouts.h"
#include "commerce/offers/views/SpecialOfferBuyView.h"
#include "ui/views/SharedViewData.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

// Only declared, since the controller's own header includes this one.
class TieredOfferController;

struct TieredOfferHeaderViewData {
    std::string Title;
    std::string Info;
    SharedViewData<SpecialOfferTimerViewData> TimeViewData;
    bool Disabled = false;
};

class TieredOfferHeaderView : public UIView<TieredOfferHeaderViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _info{"Info"};
    Child<SpecialOfferTimerView> _timerView;
};

class TieredOfferItemGroup : public UIGroupView<std::shared_ptr<TieredOfferEntry>> {};

struct TieredOfferMainViewData {
    TieredOfferHeaderViewData HeaderData;
    /// From top to bottom.
    std::vector<std::shared_ptr<TieredOfferEntry>> EntryData;
};

/// One layout of the window.
class TieredOfferViewMain : public Component {
public:
    void SetState(const TieredOfferMainViewData& state);

private:
    Child<TieredOfferItemGroup> _groupView;
    Child<TieredOfferHeaderView> _headerView;
};

struct TieredOfferViewData {
    // The window itself reads only the layout's number from it; the tickets look up their theme by
    // the name in their entry.
    TieredOffersTheme Theme;
    TieredOfferMainViewData Main;
    /// Covers the tickets during a sync.
    SharedViewData<ObjectViewData> Loader{true};
};

class TieredOfferWindow final : public WiredWindow<TieredOfferController, TieredOfferViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    Child<SceneObject> _layouts{"Panel"};
    Child<EmptyObjectView> _loader{"Busy"};
    // The number is appended to this path, so PopupBlueprint 2 loads the one ending in
    // TieredOfferTheme2. The prefix is kept as a view, so it must outlive the member, as a literal
    // does.
    NumberedLayouts<TieredOfferViewMain> _offerViews{"Blueprints/Windows/Offers/TieredOfferTheme"};
};
