/*
 * Builds the reason "exchange" with the exchange's own context as target.
 */
#include "commerce/purchases/IapReasonExchange.h"

#include "commerce/shop/CommerceTarget.h"

IapReason ExchangeIapReason(const CommerceActionContext& context) {
    return {"exchange", context.Context.Context};
}
