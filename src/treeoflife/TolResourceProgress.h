#pragma once

#include "data/records/TolResources.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <string>

class JsonMapper;
class SocialService;
class UserData;

/// One player's cars on one field.
struct TolCollectorsOn {
    int Count = 0;
    bool Boosted = false;
    std::string UserId;
    std::string FbId;
    bool IsMe = false;
};

/// A field of the player's tree, or of another player's.
struct TolResourceProgress {
    static constexpr float Full = 100;

    int Index = -1;
    /// Growing. Not saved.
    bool Active = false;
    bool Collected = false;
    TolResources Type = TolResources::GoldBar;
    int Amount = 0;
    /// In percent.
    float Progress = 0;
    /// Up to when `Progress` has been counted; no date while no car works here.
    DateTime LastUpdate;
    /// Empty on the player's own tree. Not saved.
    std::string HomeUserId;
    TolCollectorsOn HomeCollectors;
    TolCollectorsOn VisitorCollectors;

    TolResourceProgress() = default;
    /// An amount of 0 makes an empty field.
    TolResourceProgress(int index, TolResources type, int amount, float progress);

    bool HasCollector() const { return HomeCollectors.Count > 0 || VisitorCollectors.Count > 0; }
    bool VisitorCollecting() const { return VisitorCollectors.Count > std::max(HomeCollectors.Count, 0); }
    /// Cars leave a field that is full.
    int HomeCollectorCount() const { return Progress < Full ? HomeCollectors.Count : 0; }
    int VisitorCollectorCount() const { return Progress < Full ? VisitorCollectors.Count : 0; }
    int HadHomeCollectorCount() const { return HomeCollectors.Count; }
    int CollectorsOnIt() const { return std::max(HomeCollectorCount(), VisitorCollectorCount()); }
    const std::string& VisitorUserId() const { return VisitorCollectors.UserId; }
    /// The other player's record: the owner of a visited field, else the visitor. Kept until the id changes.
    std::shared_ptr<UserData> GetEnemyData(const SocialService& social) const;

    /// Made-up visits, for trying the screens out.
    TolResourceProgress& MeWasCollecting(const std::string& userId);
    TolResourceProgress& SomeoneElseCollecting();
    TolResourceProgress& SetHomeUserData(const std::string& userId);

    void Map(JsonMapper& m);

private:
    mutable std::shared_ptr<UserData> _enemyData;
};
