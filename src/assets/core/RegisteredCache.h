#pragma once

#include "engine/base/TypeId.h"

class Container;

void* FindRegisteredCache(Container& container, TypeId cache, TypeId role);

/// A cache that is known only by a forward declaration, in one of its `ServiceInterfaces`.
/// Null until its feature registers and binds it.
template <class Role>
Role* FindRegisteredCache(Container& container, TypeId cache) {
    return static_cast<Role*>(FindRegisteredCache(container, cache, TypeId::Of<Role>()));
}
