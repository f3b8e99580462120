#pragma once

#include <any>

/// The tab of the shop popup for a player who is short of toolboxes, by what the trade shop still sells. The trade
/// shop answers it.
class IToolboxShopTab {
public:
    virtual ~IToolboxShopTab() = default;
    /// The shop's own tab while the trade shop's first regular toolbox row has stock left, its deals tab otherwise;
    /// boxed as the shop popup's open parameter.
    virtual std::any RegularToolboxTab() const = 0;
};
