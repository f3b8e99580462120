/*
 * Declares the market window and the single state struct that fills it. The controller builds the
 * whole struct, and the window deals its parts out to its children, so what the player sees
 * follows from that one value.
 */
#pragma once

#include "game/village/views/VillageTabButton.h"
#include "treeoflife/trade/window/GoodsExchangeViews.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct TolGoodsExchangeWindowViewData {
    VillageTabButtonViewData GoodsExchangeButtonData;
    VillageTabButtonViewData GoldExchangeButtonData;
    GoodsExchangeViewData GoodsViewData;
    GoldExchangeViewData GoldExchangeViewData;
    SimpleUiButtonViewData GetMoreButtonData{"GET_MORE"};
    SimpleUiTextViewData RefreshTimeData;

    // Compares member by member, so a type added to this struct needs its own equality, or this
    // operator is deleted.
    bool operator==(const TolGoodsExchangeWindowViewData&) const = default;
};

/// The tree's market: the goods tab trades fruit, the gold tab sells packs for gold bars.
class TolGoodsExchangeWindow final
    : public WiredWindow<class TolGoodsExchangeController, TolGoodsExchangeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<VillageTabButton> _goodsTab{"GoodsTab"};
    Child<VillageTabButton> _goldTab{"GoldTab"};
    Child<GoodsExchangeView> _goods;
    Child<GoldExchangeView> _gold;
    Child<SimpleUiButton> _getMore{"GetMore"};
    Child<SimpleUiText> _refreshTime{"RefreshTime"};
};
