#pragma once

#include "commerce/offers/popup/SpecialOfferWindow.h"

class OutOfSpinsOfferController;

struct OutOfSpinsOfferWindowViewData {
    std::vector<SpecialOfferMainViewData> OfferDatas;
};

/// The offers for a player out of spins, a page for each.
class OutOfSpinsOfferWindow final : public WiredWindow<OutOfSpinsOfferController, OutOfSpinsOfferWindowViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    Child<SpecialOfferGroupView> _offers;
};
