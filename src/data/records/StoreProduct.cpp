/*
 * Maps store products and their saved list to JSON by key; `ID` is not among the mapped fields.
 */
#include "data/records/StoreProduct.h"

#include "engine/json/JsonMapper.h"

void StoreProduct::Map(JsonMapper& m) {
    m("productName", productName);
    m("ProductID", ProductID);
    m("localizedPriceString", localizedPriceString);
    m("price", price);
    m("isoCurrencyCode", isoCurrencyCode);
}

void StoreProductHistory::Map(JsonMapper& m) {
    m("Products", Products);
}
