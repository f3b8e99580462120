#pragma once

/// The shop's section, as the timed events' windows reach it; the shop answers it.
class IEventShop {
public:
    virtual ~IEventShop() = default;
    /// Scrolls the shop's deals to the packs of gems.
    virtual void FocusOnGemPacks() = 0;
    /// Scrolls the shop's deals to the special offers.
    virtual void FocusOnSpecialOffers() = 0;
};
