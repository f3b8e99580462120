#pragma once

#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"

#include <memory>
#include <string>

class Image;
class Label;
struct UserFrameViewData;

// The views that every tournament shows, the team's as well as the players'.

/// A tournament's countdown, or the word that it has ended.
struct TournamentTimeViewData : ObjectViewData {
    std::string Time;
};

class TournamentTimeView final : public ObjectUIView<TournamentTimeViewData> {
    void Render() override;
    Child<Label> _time{"Time"};
};

/// The place won, with a medal for the first three.
struct TournamentTopWinnerViewData {
    int Position = 0;
    /// The winner's frame; none for a team.
    std::shared_ptr<UserFrameViewData> UserFrameViewData;
    bool Disabled = false;

    bool operator==(const TournamentTopWinnerViewData&) const = default;
};

class TournamentTopWinnerView final : public UIView<TournamentTopWinnerViewData> {
    void Render() override;
    Child<Label> _position{"Position"};
    Child<Image> _medal{"Medal"};
};

/// The medal's sprite of places 1 to 3; empty for any other.
std::string TournamentMedalSprite(int position);
