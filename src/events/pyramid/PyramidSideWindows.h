/*
 * Pairs a window with a controller for the coin gift and for the end of the quest. The controller
 * reacts to opening and to the button and pushes view data; the window only displays it. The
 * gift's amount lives in its controller from opening until it is claimed.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "ui/windows/WiredController.h"

#include <string>

class CurrencyAdjustmentService;
class Label;
class Library;
class PlayerCurrencyService;

struct PyramidFreeCoinsViewData {
    std::string TitleData;
};

///     a label "Amount"
class PyramidFreeCoinsWindow final : public WiredWindow<class PyramidFreeCoinsController, PyramidFreeCoinsViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _title{"Amount"};
};

/// The quest's one-time gift of coins to play with; it can be left only by taking them.
class PyramidFreeCoinsController final : public WiredController<PyramidFreeCoinsViewData> {
public:
    // The amount before CurrencyAdjustmentService reduces it; Reward gives what is really paid.
    static constexpr int64_t FreeCoins = 2'000'000;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidFreeCoins; }
    const PlayerCurrency& Reward() const { return _reward; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Claim();

    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<PlayerCurrencyService> _currency;
    Inject<Library> _library;
    // Set by OnOpen and deposited by Claim, so it means nothing before the window has opened.
    PlayerCurrency _reward;
};

class PyramidOverWindow final : public WiredWindow<class PyramidOverController, EmptyViewData> {
    // Empty because the view data carries nothing to show.
    void SetState(const ViewData&) override {}
};

/// Every mission of the quest is claimed.
class PyramidOverController final : public WiredController<> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidOver; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<class PyramidTransition> _transition;
    Inject<class UiOrchestrator> _orchestrator;
};
