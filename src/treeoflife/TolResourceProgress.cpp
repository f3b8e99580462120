/*
 * Builds, saves and loads one field of a tree, and finds the other player involved in it. Values
 * that are not saved are worked out again after loading, so code that reads Active can rely on it
 * from then on.
 */
#include "treeoflife/TolResourceProgress.h"

#include "data/records/UserData.h"
#include "engine/json/JsonMapper.h"
#include "social/friends/social/SocialService.h"

TolResourceProgress::TolResourceProgress(int index, TolResources type, int amount, float progress)
    : Index(index), Active(amount != 0), Collected(amount == 0), Amount(amount) {
    // An empty field keeps the default type and a progress of 0, whatever was passed in.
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
    // A full field that is not yet collected loads as active. CalculateProgress switches it off on
    // its next call.
    Active = !Collected && Amount > 0;
    // Without cars the whole side is reset, so no id or boost flag of an earlier visitor remains.
    if (HomeCollectors.Count <= 0)
        HomeCollectors = {};
    if (VisitorCollectors.Count <= 0)
        VisitorCollectors = {};
}

std::shared_ptr<UserData> TolResourceProgress::GetEnemyData(const SocialService& social) const {
    const std::string& userId = HomeUserId.empty() ? VisitorCollectors.UserId : HomeUserId;
    // The stored record is used only while its id matches. A lookup that found nothing is tried
    // again on the next call.
    if (_enemyData && _enemyData->UserId() == userId)
        return _enemyData;
    _enemyData = social.GetUserData(userId, VisitorCollectors.FbId);
    return _enemyData;
}

TolResourceProgress& TolResourceProgress::MeWasCollecting(const std::string& userId) {
    // Two cars here and one below, with no home cars, let the visitor lead the field.
    VisitorCollectors = {.Count = 2, .UserId = userId, .IsMe = true};
    return *this;
}

TolResourceProgress& TolResourceProgress::SomeoneElseCollecting() {
    VisitorCollectors = {.Count = 1, .UserId = "s0m3Fak3Visitor"};
    return *this;
}

TolResourceProgress& TolResourceProgress::SetHomeUserData(const std::string& userId) {
    HomeUserId = userId;
    return *this;
}
