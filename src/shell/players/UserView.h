#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "shell/players/UserFrameView.h"
#include "ui/views/ObjectUIView.h"

class UserData;

struct UserViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    /// The name is that of the owner of the place being raided.
    bool IsRaid = false;
    PlayerNameViewData PlayerNameData;
};

/// A player's picture, with their name if there is a part "Name".
class UserView final : public ObjectUIView<UserViewData> {
public:
    void SetState(const std::shared_ptr<UserViewData>& state) override;

private:
    void Render() override;

    OptionalChild<UserFrameView> _frame;
    OptionalChild<PlayerNameView> _playerName;
    OptionalChild<Label> _name{"Name"};
};
