#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "ui/views/RefreshUIView.h"

class ButtonDelegate;
class Image;
class Label;
class SpriteSheetResourceLoader;

struct LeaderboardBadgeViewData : ObjectViewData {
    std::string Title;
    std::string Position;
    SpriteSheetAddress Icon;
};

/// The player's place on the leaderboard, as a badge on the building screen; a tap opens the leaderboard. The screen
/// keeps it hidden.
class LeaderboardBadgeView final : public RefreshUIView<LeaderboardBadgeViewData> {
public:
    static constexpr const char* EventClicked = "LEADERBOARD_BADGE_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _position{"Position"};
    Child<Image> _icon{"Icon"};
    Child<ButtonDelegate> _button;
    Inject<SpriteSheetResourceLoader> _sprites;
};
