#include "events/core/EventConfig.h"

#include "engine/json/JsonFields.h"

// A festival's add-on row pays only coins, energy, experience and a chest: whatever else the server writes into it
// is not read, so that it never reaches the reward table.
JSON_FIELDS(FestivalAddOnData, ID, Energy, Experience, Chest, Coins)

namespace {

/// A rule without a requirement applies everywhere, which is what an empty requirement object reads as.
template <class Rule>
void MapRules(JsonMapper& m, std::string_view key, std::vector<Rule>& rules) {
    if (!m.IsReading()) {
        m(key, rules);
        return;
    }
    for (const Json& entry : m.Source()[key].Items()) {
        Rule rule{};
        ReadJson(entry, rule);
        if (entry["Requirement"].IsNull())
            ReadJson(Json::Object(), rule.Requirement);
        rules.push_back(std::move(rule));
    }
}

} // namespace

void EventConfig::Map(JsonMapper& m) {
    m("Datas", Datas);
    m("AddOnDatas", AddOnDatas);
    MapRules(m, "SpinConfigsSized", SpinConfigs);
    MapRules(m, "EventPointConfigs", EventPointConfigs);
    MapRules(m, "EventSmallBatch", EventSmallBatch);
}

std::vector<PlayerCurrency> FestivalAddOnData::ToPlayerCurrency() const {
    const RewardConfigData reward{.Energy = Energy,
                                  .Experience = Experience,
                                  .Chest = Chest,
                                  .Coins = Coins,
                                  .ToolboxRegular = ToolboxRegular,
                                  .TeamToken = TeamToken,
                                  .Bucks = Bucks,
                                  .SpinToken = SpinToken,
                                  .MysteryBox = MysteryBox};
    return reward.ToPlayerCurrency();
}
