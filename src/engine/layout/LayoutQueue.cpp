#include "engine/layout/LayoutQueue.h"

#include "engine/base/Faults.h"
#include "engine/layout/LayoutGroup.h"

void LayoutQueue::Add(LayoutGroup& group) {
    _waiting.emplace_back(group);
}

void LayoutQueue::Flush() {
    // A layout can resize groups further down. Any that keep unsettling each other carry on in the next frame.
    constexpr int MostRounds = 16;
    for (int round = 0; round < MostRounds && !_waiting.empty(); ++round) {
        for (const Ref<LayoutGroup>& group : std::exchange(_waiting, {})) {
            if (!group || !group->_invalid)
                continue;
            if (group->IsActiveAndEnabled())
                Faults::Guard([&] { group->Rebuild(); });
            group->_invalid = false;
        }
    }
}
