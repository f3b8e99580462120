#pragma once

#include "ui/windows/WiredController.h"

/// Says what tickets are, under their counter. It closes by itself after a while, or when the screen changes.
class TicketInfoController final : public WiredController<> {
public:
    static constexpr float SecondsShown = 5;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TicketInfo; }
    void OnOpen() override;
    void OnClose() override;
    Async<> CloseLater();

    Async<> _closing;
};

class TicketInfoWindow final : public WiredWindow<TicketInfoController> {};
