/*
 * Declares the ad repair popup: its state, its controller and its window. The controller holds the
 * state and reacts to the button's event, while the window only passes each part of the state to
 * the matching widget.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class AdService;
class Library;
class UiOrchestrator;

struct RewardedFixViewData {
    SimpleUiButtonViewData WatchAdsState;
    SimpleUiTextViewData SubtitleState;

    bool operator==(const RewardedFixViewData&) const = default;
};

/// Offers a damaged village unit's repair for a video. Its parameter is the unit's index. However it closes, the
/// unit's ad repair is used up.
class RewardedFixController final : public WiredController<RewardedFixViewData> {
public:
    static constexpr const char* EventWatchRepairAd = "WATCH_FIX_AD";

    // The button gets the same event name that OnWindowBound listens for, so the two must change
    // together.
    RewardedFixController() { _state.WatchAdsState = {EventWatchRepairAd, false}; }

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RewardedFix; }
    void Open(const std::any& parameters) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnWatchFixAds();
    void CloseRewardedFix();
    void SetAdsRepairs();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<AdService> _adService;
    Inject<class UnitUpgradeService> _units;
    // Set at each Open and used until the window closes, both for the video and for the record of
    // the spent repair.
    int _unitId = 0;
    bool _closedWithoutAd = false;
    RewardedFixViewData _state;
};

class RewardedFixWindow final : public WiredWindow<RewardedFixController, RewardedFixViewData> {
    void SetState(const ViewData& state) override {
        _watchAds->SetState(state.WatchAdsState);
        _subtitle->SetState(state.SubtitleState);
    }

    Child<SimpleUiButton> _watchAds{"WatchAds"};
    Child<SimpleUiText> _subtitle{"Subtitle"};
};
