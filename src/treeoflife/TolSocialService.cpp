/*
 * Fills the three lists of other players' trees with data made on the device. Each refresh builds
 * its trees at once and hands them to the list overload of OnRequestCompleted, where the address
 * decides which list is replaced. The lists are therefore already new when a refresh call returns.
 */
#include "treeoflife/TolSocialService.h"

#include "core/Logging.h"
#include "core/time/ServerTime.h"
#include "data/records/UserData.h"
#include "engine/di/Service.h"
#include "engine/system/Random.h"
#include "net/requests/RequestAddress.h"
#include "social/friends/social/SocialService.h"

REGISTER_SERVICE(TolSocialService);

namespace {

struct SampleField {
    TolResources Good;
    int Amount;
    float Progress;
};

// The fixed array size matches the loop's bound of five, and a sample's place in the array becomes
// its field's index. emplace_back returns the stored element, so the owner is set on the field
// inside the tree, not on a copy.
TolVisitingData SampleTree(const std::string& owner, const std::array<SampleField, 5>& fields) {
    TolVisitingData tree{.Created = ServerTime::Now(), .UserId = owner};
    for (int index = 0; index < 5; ++index) {
        const SampleField& field = fields[index];
        tree.Resources.emplace_back(index, field.Good, field.Amount, field.Progress).SetHomeUserData(owner);
    }
    return tree;
}

constexpr SampleField Empty{TolResources::Pear, 0, 0};
constexpr SampleField Bananas{TolResources::Banana, 5, 4};
constexpr SampleField Apples{TolResources::Apple, 2, 49};

} // namespace

void TolSocialService::RefreshRandomVictims() {
    OnRequestCompleted(RequestAddress::Put(GetRandom), FakeVictims());
}

void TolSocialService::RefreshFriends() {
    OnRequestCompleted(RequestAddress::Put(GetFriends), FakeFriendsVictims());
}

// Ignores the ids and passes an empty list, so each call clears StealingList.
void TolSocialService::GetStealing(const std::vector<std::string>& userIds) {
    OnRequestCompleted(RequestAddress::Put(CheckStealing), std::vector<TolVisitingData>());
}

void TolSocialService::UpdateVisitingData(const TolResourceProgress& field) {
    Logging::LogMethod("Would send to server to update visiting TOL");
}

void TolSocialService::UpdateMyData(const TolResourceProgress& field) {
    Logging::LogMethod("Would send to server to update my TOL");
}

// Replaces the whole list and never merges. An address that matches none of the three leaves them
// all unchanged.
void TolSocialService::OnRequestCompleted(const RequestAddress& address, const std::vector<TolVisitingData>& trees) {
    if (address.Url() == GetFriends)
        FriendsList = trees;
    else if (address.Url() == GetRandom)
        RandomVictims = trees;
    else if (address.Url() == CheckStealing)
        StealingList = trees;
}

void TolSocialService::OnRequestCompleted(const RequestAddress& address, long result) {}

std::vector<TolVisitingData> TolSocialService::FakeVictims() {
    return {SampleTree("s0m3Fak3", {Empty, Bananas, Empty, Apples, Empty}),
            SampleTree("s0m3Fak3222", {Bananas, Apples, Apples, Empty, Empty}),
            SampleTree("s0m3Fak3333", {Empty, Empty, Empty, Bananas, Apples})};
}

// Draws anew on every call, so a friend's goods, amounts and progress do not carry over from one
// refresh to the next. Without friends the result is empty.
std::vector<TolVisitingData> TolSocialService::FakeFriendsVictims() {
    std::vector<TolVisitingData> trees;
    for (const auto& friendData : _socialService->Friends()) {
        TolVisitingData tree{.Created = ServerTime::Now(), .UserId = friendData->UserId()};
        for (int index = 0; index < 5; ++index) {
            const auto good = static_cast<TolResources>(_randomizer->Range(0, 5));
            const int amount = _randomizer->Range(0, 5);
            const auto progress = static_cast<float>(_randomizer->Range(0, 100));
            tree.Resources.emplace_back(index, good, amount, progress).SetHomeUserData(tree.UserId);
        }
        // The move comes last because the loop above still reads the tree's UserId.
        trees.push_back(std::move(tree));
    }
    return trees;
}
