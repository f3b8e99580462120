/*
 * Keeps the three achievement lists fit for indexing by kind: a new player starts with zeros,
 * reading pads with zeros, and writing evens out the lengths on copies, leaving the record itself
 * unchanged.
 */
#include "data/profile/AchievementsCache.h"

#include "data/kinds/AchievementType.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

namespace {

template <class T>
std::vector<T> Resized(const std::vector<T>& list, size_t count) {
    std::vector<T> out(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size())));
    out.resize(count, T{});
    return out;
}

} // namespace

AchievementsCache AchievementsCache::NewPlayer() {
    // The enum has 19 members, so each list gets 19 zeros.
    const size_t kinds = TableOf(AchievementType{}).Members().size();
    return {std::vector<int>(kinds), std::vector<int64_t>(kinds), std::vector<int>(kinds)};
}

void AchievementsCache::Map(JsonMapper& m) {
    if (!m.IsReading()) {
        // With 19 stages, 19 amounts and 5 seen marks, `Seen` is written with 14 zeros added; a
        // longer `Seen` would be cut.
        const size_t count = std::max(Stage.size(), Amount.size());
        m.WriteOnly("Stage", Resized(Stage, count));
        m.WriteOnly("Amount", Resized(Amount, count));
        m.WriteOnly("Seen", Resized(Seen, count));
        return;
    }
    Stage.clear();
    Amount.clear();
    Seen.clear();
    m("Stage", Stage);
    m("Amount", Amount);
    m("Seen", Seen);
    while (Amount.size() < TableOf(AchievementType{}).Members().size()) {
        Stage.push_back(0);
        Amount.push_back(0);
        Seen.push_back(0);
    }
}
