#pragma once

#include "ui/views/UIView.h"

class Label;

struct InfoPopupViewData {
    bool Disabled = false;
    std::string InfoText;

    bool operator==(const InfoPopupViewData&) const = default;
};

/// A box with one line of information, such as the air balloons' messages: the piece `InfoPopup`. It hides while
/// its data is disabled.
class InfoPopupView final : public UIView<InfoPopupViewData> {
public:
    void Render() override;

private:
    Child<Label> _infoText{"InfoText"};
};
