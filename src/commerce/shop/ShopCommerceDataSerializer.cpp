/*
 * Turns one flat table row into a shop row, cell by cell. A number or enum cell that is missing or
 * does not parse becomes zero or `None`, and a missing text stays empty, so a bad cell does not
 * fail the row. The goods are spread over numbered columns, whose names are remembered from the
 * first row, so one instance has to stay with one table.
 */
#include "commerce/shop/ShopCommerceDataSerializer.h"

#include "core/serialization/EnumParser.h"
#include "engine/base/Parse.h"

#include <stdexcept>

namespace {

std::string_view TextOf(const Json& row, std::string_view key) {
    return row.Has(key) ? std::string_view(row[key].TryString()) : std::string_view();
}

template <NamedEnum E>
std::optional<E> MemberNamed(std::string_view name) {
    return EnumParser::IsEnumElementDefined<E>(name) ? EnumParser::TryParse<E>(name) : std::nullopt;
}

} // namespace

void ShopCommerceData::Serializer::Serialize(const ShopCommerceData&, Json&) const {
    throw std::logic_error("Not implemented: shop rows are not written in their flat form");
}

ShopCommerceData ShopCommerceData::Serializer::Deserialize(const Json& row) const {
    ShopCommerceData data;
    data.Target = {MemberNamed<ProductType>(TextOf(row, "ProductType")).value_or(ProductType::None),
                   ParseInt(TextOf(row, "Target")).value_or(0), ParseLong(TextOf(row, "SubTarget")).value_or(0)};
    data.Sku = TextOf(row, "Sku");
    data.Price = {MemberNamed<CurrencyType>(TextOf(row, "PriceCurrency")).value_or(CurrencyType::None),
                  ParseLong(TextOf(row, "PriceCount")).value_or(0)};
    data.Product = ReadGoods(row);
    data.Title = TextOf(row, "Title");
    return data;
}

std::vector<PlayerCurrency> ShopCommerceData::Serializer::ReadGoods(const Json& row) const {
    // The optional itself marks the header as read, so a table without such columns is not
    // searched again for each row.
    if (!_currencyNames) {
        _currencyNames.emplace();
        for (const auto& [name, cell] : row.Members()) {
            if (_currencyColumns.Get(name))
                _currencyNames->push_back(name);
            else if (_countColumns.Get(name))
                _countNames.push_back(name);
        }
    }
    // Cells that do not parse are dropped from either list, so what remains is paired by position
    // and not by the number in the column's name.
    std::vector<CurrencyType> types;
    for (const std::string& name : *_currencyNames)
        if (const auto type = MemberNamed<CurrencyType>(TextOf(row, name)))
            types.push_back(*type);
    std::vector<int64_t> counts;
    for (const std::string& name : _countNames)
        if (const auto count = ParseLong(TextOf(row, name)))
            counts.push_back(*count);

    // Two currencies with two counts give two goods; two currencies with one count give none, as
    // the pairs would be uncertain.
    std::vector<PlayerCurrency> goods;
    if (types.size() == counts.size())
        for (size_t i = 0; i < types.size(); ++i)
            goods.emplace_back(types[i], counts[i]);
    return goods;
}
