#include "core/extensions/CollectionExtensions.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/GiftRecords.h"
#include "data/records/UserData.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"
#include "social/friends/social/SocialService.h"

/// After a server load, the players that stored records name, such as the senders of gifts, take the relationship
/// and the kind of invitation that the friend lists now give them.
class VerifyUserData final : public IVerifyData {
public:
    void DataLoaded(ProfileData&, LoadingType type, DateTime) override {
        // A container of the data alone, without the social layer, has no friend lists to read.
        if ((type != LoadingType::ServerFirstLoad && type != LoadingType::ServerRefresh) || !_socialService)
            return;
        const auto relationships = CollectionExtensions::Deduplicate(
            _socialService->AllRelationships(), [](const std::shared_ptr<UserData>& user) { return user->UserId(); });
        // TODO(attack): the victim's Attack, Raid and BonusRaid records first, then every VillageNewsData
        UpdateRelationData(relationships, _data->GetAll<ReceivedGiftData>());
    }

private:
    template <class Map, class Items>
    static void UpdateRelationData(const Map& relationships, const Items& items) {
        for (const auto& item : items) {
            if (!item || !item->User)
                continue;
            const auto found = relationships.find(item->User->UserId());
            if (found == relationships.end() || !found->second)
                continue;
            item->User->Relationship = found->second->Relationship;
            item->User->InviteType = found->second->InviteType;
        }
    }

    InjectOptional<SocialService> _socialService;
    Inject<Library> _data;
};

REGISTER_SERVICE(VerifyUserData, IVerifyData);
