#pragma once

#include "engine/base/Owner.h"

#include <vector>

class LayoutGroup;

/// The groups whose layout is out of date. The engine flushes it in every frame, after the late updates.
class LayoutQueue {
public:
    void Add(LayoutGroup& group);
    /// Brings every layout up to date now.
    void Flush();

private:
    std::vector<Ref<LayoutGroup>> _waiting;
};
