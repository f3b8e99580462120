/*
 * Declares a small popup that shows a title and closes on "CLOSE". The controller builds the
 * state, and the window wraps its text for the title view.
 */
#pragma once

#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

struct TeamChestHypeViewData {
    std::string Title;

    bool operator==(const TeamChestHypeViewData&) const = default;
};

/// Announces a running team chest, once for each chest.
class TeamChestHypeWindow final : public WiredWindow<class TeamChestHypeController, TeamChestHypeViewData> {
    void SetState(const ViewData& state) override { _title->SetState({.Text = state.Title}); }

    Child<SimpleUiText> _title{"Title"};
};

// Keeps no state between openings: the title is built anew in OnOpen, and closing does nothing but
// dismiss.
class TeamChestHypeController final : public WiredController<TeamChestHypeViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamChestHype; }
    void OnWindowBound() override { On("CLOSE", &TeamChestHypeController::ClosePopup); }
    void OnOpen() override;
    void ClosePopup() { Dismiss(); }
};
