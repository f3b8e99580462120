/*
 * Declares the rating window and its controller, which holds no state of its own: the window's
 * data is built afresh at each opening.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredController.h"

class RateUsService;

struct RateUsWindowViewData {
    SimpleUiButtonViewData RateUsData;
    SimpleUiButtonViewData LaterData;
};

class RateUsController final : public WiredController<RateUsWindowViewData> {
public:
    /* The two event names travel in the buttons' data and come back when pressed, so they must
       differ from each other. */
    static constexpr const char* EventPressedLater = "PRESSED LATER";
    static constexpr const char* EventPressedRateUs = "PRESSED RATE US";

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RateUs; }
    void OnWindowBound() override;
    void OnOpen() override;

    Inject<RateUsService> _rateUs;
};

class RateUsWindow final : public WiredWindow<RateUsController, RateUsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _rate{"Rate"};
    Child<SimpleUiButton> _later{"Later"};
};
