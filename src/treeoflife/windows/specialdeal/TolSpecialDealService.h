#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"
#include "treeoflife/TolSpecialDealType.h"

#include <memory>
#include <vector>

class Library;
class SignalBus;
struct TolCache;
struct TolSpecialOfferData;

struct TolSpecialDealItem {
    TolSpecialDealType Type = TolSpecialDealType::GoldBar;
    int Amount = 0;
};

/// The tuning of the special deal.
struct TolSpecialDealData {
    /// What the store product "toldeal01" grants; the wallet has no rubies and no speed-ups to give.
    std::vector<TolSpecialDealItem> SpecialDealRewards{{TolSpecialDealType::GoldBar, 30},
                                                       {TolSpecialDealType::Tornado, 3}};
    /// Fields collected before the special offer may run.
    int ActivateAfterGoods = 10;
    int ActiveTimeHours = 24;
    int ShowTimeoutSeconds = 3600;
};

/// Whether the tree's special deal or special offer runs, and for how long. As shipped neither ever does: nothing
/// sets the deal's expiry, and no table holds an offer.
class TolSpecialDealService final : public Owner, public IInitializable {
public:
    std::shared_ptr<const TolSpecialOfferData> Offer;

    void Initialize() override;
    void UpdateOffer();

    bool IsSpecialDealActive() const;
    TimeSpan TimeLeft() const;
    void IncreaseGoods();
    std::shared_ptr<const TolSpecialOfferData> GetActiveSpecialOffer() const;
    bool IsSpecialOfferActive() const;
    TimeSpan GetActiveSpecialTimeLeft() const;
    const std::vector<TolSpecialDealItem>& GetSpecialDealRewards() const { return _dealData->SpecialDealRewards; }
    void TryToShowSpecialOffers();
    void OpenSpecialOffer() {}
    void TryActivateSpecialDeal() {}
    void ClaimSpecialDeal() {}

private:
    std::shared_ptr<TolCache> Cache() const;

    Inject<TolSpecialDealData> _dealData;
    Inject<Library> _data;
    Inject<SignalBus> _signalBus;
};
