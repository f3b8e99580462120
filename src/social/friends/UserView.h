#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "ui/views/ObjectUIView.h"

class UserData;

struct UserViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    /// The name is that of the owner of the place being raided.
    bool IsRaid = false;
    // TODO(friends): UserFrameData and PlayerNameData, which SetState hands to the frame and the name view
};

/// A player's picture, with their name if there is a part "Name".
class UserView final : public ObjectUIView<UserViewData> {
    void Render() override;

    OptionalChild<Label> _name{"Name"};
};
