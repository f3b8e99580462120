/*
 * Shows the message of a refused login with its two button texts. The window copies the three
 * strings into labels and holds no logic; the controller fills them on opening.
 */
#pragma once

#include "engine/ui/Label.h"
#include "ui/windows/WiredWindow.h"

struct ConnectionDroppedViewData {
    std::string LabelText;
    std::string YesButtonText;
    std::string NoButtonText;
};

class ConnectionDroppedWindow final : public WiredWindow<class ConnectionDroppedController, ConnectionDroppedViewData> {
    void SetState(const ViewData& state) override {
        _label->SetText(state.LabelText);
        _yesButtonText->SetText(state.YesButtonText);
        _noButtonText->SetText(state.NoButtonText);
    }

    Child<Label> _label{"Message"};
    Child<Label> _yesButtonText{"YesButton/Text"};
    Child<Label> _noButtonText{"NoButton/Text"};
};
