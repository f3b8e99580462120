#pragma once

#include "engine/base/Enum.h"

#include <memory>

/// A record whose type only the repository's typed skin knows.
using AnyRecord = std::shared_ptr<void>;

/// What the `Library` files. The kinds do their work on untyped records, so that a new record type costs the
/// compiler no more than a few casts.
class Repository {
public:
    NESTED_ENUM(Shape, Box, List, KeyedList, Values);

    explicit Repository(Shape kind) : Kind(kind) {}
    virtual ~Repository() = default;
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    const Shape Kind;
};
