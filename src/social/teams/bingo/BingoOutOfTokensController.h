#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class UiOrchestrator;

struct BingoOutOfTokensWindowViewData {
    bool operator==(const BingoOutOfTokensWindowViewData&) const = default;
};

class BingoOutOfTokensWindow final
    : public WiredWindow<class BingoOutOfTokensController, BingoOutOfTokensWindowViewData> {};

/// Opens when a call finds no team token: it leads to the shop, where team tokens are sold.
class BingoOutOfTokensController final : public WiredController<BingoOutOfTokensWindowViewData> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BingoOutOfTokens; }
    void OnWindowBound() override;
    void GoToShop();

    Inject<UiOrchestrator> _orchestrator;
};
