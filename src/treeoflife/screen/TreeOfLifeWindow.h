/*
 * Defines the state of the whole screen and the window that shows it. The controller keeps one
 * such state, changes it in OnUpdate and when a storm starts or ends, and the window spreads it
 * over its children.
 */
#pragma once

#include "treeoflife/screen/TolScreenViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

#include <vector>

class TreeOfLifeController;

struct TreeOfLifeWindowViewData {
    // One entry for each field, in the order of the tree's resources; a locked tree gives an empty
    // list.
    std::vector<TolProgressViewData> ProgressData;
    TolSpecialDealButtonViewData SpecialDealButtonData{.Disabled = true};
    SimpleUiTextViewData CarsLeftTextData;
    SimpleUiTextViewData GoodsTimeLeftData;
    SimpleUiTextViewData GeneralInfoTextData;
    SimpleUiButtonViewData VisitFriendsButtonData{"VISIT_FRIENDS"};
    TolTradeGoodsButtonViewData TradeGoodsButtonData;
    // True means disabled, so the storm, the hint and the inactive button start hidden.
    EmptyViewViewData SandStormData{true};
    TolClosedViewData ClosedData{.Disabled = true};
    EmptyViewViewData CollectGoodsTextData{true};
    // Enabled when no field is free for a refresh, as worked out in OnUpdate.
    EmptyViewViewData InactiveRefreshButton{true};
};

/// The tree of life: five fields around the tree, the free cars and the time left for the goods, and the buttons of
/// its windows.
class TreeOfLifeWindow final : public WiredWindow<TreeOfLifeController, TreeOfLifeWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    Child<TolProgressGroupView> _fields{"Fields"};
    Child<TolSpecialDealButtonView> _specialDeal{"SpecialDeal"};
    Child<SimpleUiText> _carsLeft{"CarsLeft"};
    Child<SimpleUiText> _goodsTimeLeft{"GoodsTimeLeft"};
    Child<SimpleUiText> _generalInfo{"GeneralInfo"};
    Child<SimpleUiButton> _visitFriends{"VisitFriends"};
    Child<TolTradeGoodsButton> _tradeGoods{"TradeGoods"};
    Child<EmptyView> _sandStorm{"SandStorm"};
    Child<TolClosedView> _closed{"Closed"};
    Child<EmptyView> _collectGoodsText{"CollectGoodsHint"};
    Child<EmptyView> _inactiveRefresh{"InactiveRefresh"};
};
