#pragma once

#include "commerce/shop/ShopCommerceData.h"
#include "core/serialization/ColumnPattern.h"
#include "core/serialization/ISerializer.h"

/// The goods are pairs of the columns "ProductCurrency_N" and "ProductCount_N". The first row read fixes which
/// columns they are, and their order is that of its header.
class ShopCommerceData::Serializer final : public ISerializer<ShopCommerceData> {
public:
    /// The flat form is only ever read.
    void Serialize(const ShopCommerceData& value, Json& json) const override;
    ShopCommerceData Deserialize(const Json& json) const override;

private:
    std::vector<PlayerCurrency> ReadGoods(const Json& row) const;

    ColumnPattern _currencyColumns{"ProductCurrency_(\\d+)$"};
    ColumnPattern _countColumns{"ProductCount_(\\d+)$"};
    mutable std::optional<std::vector<std::string>> _currencyNames;
    mutable std::vector<std::string> _countNames;
};
