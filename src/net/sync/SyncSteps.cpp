/*
 * Collects the sync steps registered at startup; the first `All` after a registration sorts them
 * and rejects duplicate places.
 */
#include "net/sync/SyncSteps.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct Registry {
    std::vector<SyncStep> Steps;
    bool Sorted = false;
};

// A local static is built at first use, so registrations from other files' static initialisers
// find it ready in whatever order they run.
Registry& Steps() {
    static Registry registry;
    return registry;
}

} // namespace

void SyncSteps::Register(int place, SyncStep step) {
    step.Place = place;
    Steps().Steps.push_back(std::move(step));
    Steps().Sorted = false;
}

const std::vector<SyncStep>& SyncSteps::All() {
    Registry& registry = Steps();
    if (!registry.Sorted) {
        std::ranges::stable_sort(registry.Steps, {}, &SyncStep::Place);
        // Sorting has put equal places side by side, so comparing neighbours is enough. After a
        // throw `Sorted` stays false, and later calls throw too.
        const auto twin = std::ranges::adjacent_find(registry.Steps, {}, &SyncStep::Place);
        if (twin != registry.Steps.end())
            throw std::logic_error(Format("Two sync steps have the place {}", twin->Place));
        registry.Sorted = true;
    }
    return registry.Steps;
}

bool SyncSteps::InSmallAnswer(std::string_view key) {
    return std::ranges::any_of(All(), [key](const SyncStep& step) { return step.InSmallAnswer && step.Key == key; });
}
