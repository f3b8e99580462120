#include "treeoflife/TolResourceProgress.h"

#include "engine/json/JsonMapper.h"

TolResourceProgress::TolResourceProgress(int index, TolResources type, int amount, float progress)
    : Index(index), Active(amount != 0), Collected(amount == 0), Amount(amount) {
    if (Active) {
        Type = type;
        Progress = progress;
    }
}

void TolResourceProgress::Map(JsonMapper& m) {
    m("Id", Index);
    m("Collected", Collected);
    m("Type", Type);
    m("Amount", Amount);
    m("Progress", Progress);
    m("HomeCollectorCount", HomeCollectors.Count);
    m("VisitorCollectorCount", VisitorCollectors.Count);
    m("VisitorUserId", VisitorCollectors.UserId);
    m("VisitorFbId", VisitorCollectors.FbId);
    m("VisitorBoosted", VisitorCollectors.Boosted);
    m("LastUpdate", LastUpdate);
    if (!m.IsReading())
        return;
    Active = !Collected && Amount > 0;
    if (HomeCollectors.Count <= 0)
        HomeCollectors = {};
    if (VisitorCollectors.Count <= 0)
        VisitorCollectors = {};
}
