#pragma once

#include "core/pools/PooledKilnObject.h"

/// Hands out scene objects by their template's path, and takes them back for reuse.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    /// Never null, but not ready when there is no such template.
    virtual PooledKilnObjectPtr Get(const std::string& path) = 0;
    /// Empties the caller's handle, unless no pool has its path.
    virtual void Return(PooledKilnObjectPtr& handle) = 0;
    /// Destroys the parked objects of every path that begins with `prefix`.
    virtual void Clear(std::string_view prefix) = 0;
    virtual void ClearAll() = 0;
};
