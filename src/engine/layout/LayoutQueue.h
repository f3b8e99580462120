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
    /// Those that wait, for diagnostics; a gone group is null.
    const std::vector<Ref<LayoutGroup>>& Waiting() const { return _waiting; }

private:
    std::vector<Ref<LayoutGroup>> _waiting;
};
