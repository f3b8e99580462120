#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "social/friends/views/UserSocialView.h"

#include <map>
#include <memory>
#include <string>

class AWiredWindow;
class SocialService;
class UiOrchestrator;

/// Keeps one view record for each player that a window shows, and answers the window's add-friend taps with the
/// confirmation. Each user of it has an instance of their own.
class UserSocialViewComponent final : public Owner {
public:
    /// A record that is not kept without a user. Flipping `disabled` takes the social service's record afresh.
    std::shared_ptr<UserSocialViewData> GetOrBind(AWiredWindow& window, const std::shared_ptr<UserData>& user,
                                                  bool disabled);
    void Unbind(const std::string& userId) { ViewDatas.erase(userId); }
    void UnbindAll() { ViewDatas.clear(); }

    std::map<std::string, std::shared_ptr<UserSocialViewData>, std::less<>> ViewDatas;

private:
    void Confirm(const AddFriendClickEventData& click);

    Inject<SocialService> _social;
    Inject<UiOrchestrator> _orchestrator;
    bool _eventHandlerBound = false;
};
