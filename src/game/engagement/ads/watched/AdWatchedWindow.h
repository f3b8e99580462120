/*
 * Declares the view data and views of the popup for a video's rewards, a list with one item view
 * for each reward.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredWindow.h"

class CurrencyIconView;
class Label;

struct AdWatchedItemViewData {
    // AdWatchedController fills this struct by position, flag first and currency second, so the
    // order of the fields matters.
    bool Disabled = false;
    PlayerCurrency Currency;

    bool operator==(const AdWatchedItemViewData&) const = default;
};

struct AdWatchedViewData {
    std::vector<AdWatchedItemViewData> Rewards;

    // Compares the rewards in order, so the same rewards in another sequence count as different.
    bool operator==(const AdWatchedViewData&) const = default;
};

/// One thing that a video paid: its picture and its amount.
class AdWatchedItemView final : public UIView<AdWatchedItemViewData> {
    void Render() override;

    Child<CurrencyIconView> _image;
    Child<Label> _amount{"Amount"};
};

class AdWatchedItemGroup final : public UIGroupView<AdWatchedItemViewData> {};

/// What the video just watched has paid.
class AdWatchedWindow final : public WiredWindow<class AdWatchedController, AdWatchedViewData> {
    void SetState(const ViewData& state) override;

    Child<AdWatchedItemGroup> _rewardGroup{"Rewards"};
};
