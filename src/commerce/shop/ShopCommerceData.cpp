/*
 * Names the fields of a shop row for JSON mapping.
 */
#include "commerce/shop/ShopCommerceData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(ShopCommerceData, Sku, Target, Price, Product, Title)
