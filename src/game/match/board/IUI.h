#pragma once

#include "engine/async/Async.h"

/// Holds one interface object, which is made when it is first asked for.
template <class T>
class IUI {
public:
    virtual ~IUI() = default;
    /// Throws if the template is missing.
    virtual T* Get() = 0;
    /// Null if the template is missing.
    virtual Async<T*> GetAsync() = 0;
};
