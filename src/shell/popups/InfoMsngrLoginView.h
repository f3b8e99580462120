#pragma once

#include "engine/ui/Label.h"
#include "ui/views/UIView.h"

struct InfoMsngrLoginViewData {
    std::string InfoText;
    bool Disabled = false;

    bool operator==(const InfoMsngrLoginViewData&) const = default;
};

/// The text and the button of the login bonus: the piece `LoginRewardInfo`.
class InfoMsngrLoginView final : public UIView<InfoMsngrLoginViewData> {
    void Render() override { _infoText->SetText(State.InfoText); }

    Child<Label> _infoText{"Info"};
};
