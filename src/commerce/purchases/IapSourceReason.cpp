/*
 * Maps purchase sources and reasons to JSON, and builds the reason for an exchange.
 */
#include "commerce/purchases/IapSourceReason.h"

#include "commerce/shop/CommerceTarget.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(IapReason, Reason, Target)
JSON_FIELDS(IapSourceReason, Source, Reason)

IapReason IapReason::Exchange(const CommerceActionContext& context) {
    return {"exchange", context.Context.Context};
}
