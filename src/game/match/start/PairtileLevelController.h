#pragma once

#include "game/match/start/PairtileLevelWindow.h"
#include "ui/windows/WiredController.h"

class Library;
class PairtileService;
class PairtileViewService;

/// The popup before a level: what it asks for, and the button that starts it. Its boosters are always locked.
class PairtileLevelController : public WiredController<PairtileLevelViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MatchLevelPopup; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void DescribeLevel(PairtileLevelViewData& state) const;
    void StartLevel();
    void OnBoosterPressed(const std::shared_ptr<BoosterButtonViewData>& booster);

    Inject<Library> _data;
    Inject<PairtileService> _pairtile;
    Inject<PairtileViewService> _viewService;
    bool _showUIOnClose = true;
};
