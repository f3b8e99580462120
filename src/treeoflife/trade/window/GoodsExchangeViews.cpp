#include "treeoflife/trade/window/GoodsExchangeViews.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/QuickCurrencyCollection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(SimpleGoodsView);
REGISTER_COMPONENT(SimpleGoodsViewGroup);
REGISTER_COMPONENT(GoodsExchangeRewardItemView);
REGISTER_COMPONENT(GoodsExchangeItemView);
REGISTER_COMPONENT(GoodsExchangeItemGroup);
REGISTER_COMPONENT(GoodsExchangeView);
REGISTER_COMPONENT(GoldExchangeItemView);
REGISTER_COMPONENT(GoldExchangeItemGroup);
REGISTER_COMPONENT(GoldExchangeView);

void SimpleGoodsView::Render() {
    _icon->SetSprite(State.Icon);
    _amount->SetText(State.Amount);
}

void GoodsExchangeRewardItemView::Show(int64_t count) {
    Object().SetActive(count >= 1);
    if (count >= 1)
        _count->SetText(NumberExtensions::PrettyString(count, 1000));
}

void GoodsExchangeItemView::Render() {
    _activeBackground->SetActive(State.Active);
    _inactiveBackground->SetActive(!State.Active);
    Image* parts[Parts] = {&*_part0, &*_part1, &*_part2};
    for (size_t i = 0; i < Parts; ++i) {
        const bool shown = i < State.GoodsNeed.size();
        parts[i]->Object().SetActive(shown);
        if (!shown)
            continue;
        if (State.GoodsNeed[i].Icon)
            parts[i]->SetSprite(State.GoodsNeed[i].Icon);
        parts[i]->SetGrey(!State.GoodsNeed[i].HaveGoods);
    }
    const QuickCurrencyCollection rewards{State.GoodsRewards};
    _energy->Show(rewards.GetCount(CurrencyType::Energy));
    _coins->Show(rewards.GetCount(CurrencyType::Coins));
    _gems->Show(rewards.GetCount(CurrencyType::HardCurrency));
    _dice->Show(rewards.GetCount(CurrencyType::Rolls));
}

void GoodsExchangeView::Render() {
    _ownGoods->SetState(State.OwnGoodsData);
    _slots->SetState(State.GoodsExchangeData);
}

void GoldExchangeItemView::Render() {
    _active->SetActive(State.CanExchange);
    _inactive->SetActive(!State.CanExchange);
    if (State.Icon)
        _image->SetSprite(State.Icon);
    _coins->SetText(NumberExtensions::PrettyString(State.CoinsAmount, 1000));
    _gold->SetText(NumberExtensions::PrettyString(State.GoldAmount, 1000));
    _available->SetText(State.AvailableAmount);
    const QuickCurrencyCollection rewards{State.GoodsRewards};
    _energy->Show(rewards.GetCount(CurrencyType::Energy));
    _coinsBox->Show(rewards.GetCount(CurrencyType::Coins));
    _gems->Show(rewards.GetCount(CurrencyType::HardCurrency));
}

void GoldExchangeView::Render() {
    _packs->SetState(State.GoldExchangeData);
    _totalGold->SetText(NumberExtensions::PrettyString(State.TotalGold, 1000));
}
