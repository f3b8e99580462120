/*
 * Declares the badge chooser as three layers: a window, a pooled group and the entries in it. The
 * data is nested to match, with the window's data holding a vector of entry data.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
class Image;

struct TeamBadgeEntryViewData {
    int ID = 0;
    SpritePtr Sprite;

    // The defaulted comparison takes in a field added later without further work.
    bool operator==(const TeamBadgeEntryViewData&) const = default;
};

/// One badge of the chooser, as a button. Its event carries its data.
class TeamBadgeEntry final : public UIView<TeamBadgeEntryViewData> {
public:
    static constexpr const char* EventChosen = "BADGE_CHOSEN";

private:
    void OnCreated() override;
    void Render() override;

    Child<Image> _image{"Badge"};
    Child<ButtonDelegate> _button;
};

class TeamBadgeEntryGroup final : public UIGroupViewPooled<TeamBadgeEntryViewData> {};

struct TeamBadgeChooserWindowViewData {
    std::vector<TeamBadgeEntryViewData> TeamBadgeEntryData;

    // Lists compare in order, so the same badges in another order count as a change.
    bool operator==(const TeamBadgeChooserWindowViewData&) const = default;
};

class TeamBadgeChooserWindow final
    : public WiredWindow<class TeamBadgeChooserController, TeamBadgeChooserWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TeamBadgeEntryGroup> _badges;
};
