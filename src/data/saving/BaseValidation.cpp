/*
 * Reports a count that fell: 5 to 4 adds "WAS_5_NOW_4", while an equal count passes.
 */
#include "data/saving/BaseValidation.h"

#include "engine/base/Format.h"

void BaseValidation::RequireNoDecrease(int old, int now, std::vector<ValidationError>& errors) const {
    if (now < old)
        errors.push_back({GetValidationName(), Format("WAS_{}_NOW_{}", old, now)});
}
