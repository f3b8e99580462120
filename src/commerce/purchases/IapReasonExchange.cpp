#include "shell/records/IapSourceReason.h"

#include "commerce/shop/CommerceTarget.h"

IapReason IapReason::Exchange(const CommerceActionContext& context) {
    return {"exchange", context.Context.Context};
}
