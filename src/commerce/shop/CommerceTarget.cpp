#include "commerce/shop/CommerceTarget.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(CommerceTarget, Type, Target, SubTarget)
