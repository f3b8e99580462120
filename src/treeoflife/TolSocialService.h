#pragma once

#include "engine/di/Inject.h"
#include "treeoflife/TolVisitingData.h"

#include <string>
#include <vector>

class Library;
class Random;
class SocialService;
class RequestAddress;

/// Other players' trees. They are made on the device: three sample trees of neighbours and one drawn tree for each
/// friend. Nothing is exchanged with the server, and no stolen goods ever come back.
class TolSocialService {
public:
    static constexpr const char* GetFriends = "proc/stealFriends";
    static constexpr const char* GetRandom = "proc/stealRandom";
    static constexpr const char* CheckStealing = "proc/getVictims";
    static constexpr const char* Update = "proc/updateVictim";

    std::vector<TolVisitingData> RandomVictims;
    std::vector<TolVisitingData> FriendsList;
    std::vector<TolVisitingData> StealingList;

    bool Refreshing() const { return false; }

    void RefreshRandomVictims();
    void RefreshFriends();
    /// The trees on which the player's cars are stealing; none are known.
    void GetStealing(const std::vector<std::string>& userIds);
    void UpdateVisitingData(const TolResourceProgress& field);
    void UpdateMyData(const TolResourceProgress& field);
    void OnRequestCompleted(const RequestAddress& address, const std::vector<TolVisitingData>& trees);
    void OnRequestCompleted(const RequestAddress& address, long result);

    static std::vector<TolVisitingData> FakeVictims();
    std::vector<TolVisitingData> FakeFriendsVictims();

private:
    Inject<Library> _data;
    Inject<SocialService> _socialService;
    Inject<Random> _randomizer;
};
