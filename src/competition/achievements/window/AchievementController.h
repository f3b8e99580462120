#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/achievements/window/AchievementWindow.h"
#include "ui/windows/WiredController.h"

class AchievementService;
class ConfigManifestService;
class Library;
class SpriteSheetResourceLoader;
class UiOrchestrator;
class VibrationController;

/// The pictures of the achievements window's rewards. Only the energy is shown.
struct AchievementControllerSettings {
    SpriteSheetAddress CoinPath{"icons", "coin"};
    SpriteSheetAddress EnergyPath{"icons", "heart"};
};

/// The achievements: every kind at its current stage, claimable ones first and mastered ones last, with a collect
/// button once a target is reached. An open window counts every claimable stage as announced. A number given at
/// opening is the row to scroll to.
class AchievementController final : public WiredController<AchievementWindowViewData> {
public:
    using Settings = AchievementControllerSettings;

    /// Claimable kinds, then kinds in progress by how far along they are, then mastered kinds.
    struct AchievementComparer {
        static const AchievementComparer Instance;
        bool operator()(const AchievementEntryViewData& x, const AchievementEntryViewData& y) const {
            return Compare(x, y) < 0;
        }
        int Compare(const AchievementEntryViewData& x, const AchievementEntryViewData& y) const;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Achievements; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;
    const AchievementWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void UpdateList();
    void Collect(const AchievementEntryViewData& entry);

    Inject<AchievementService> _achievements;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Settings> _settings;
    Inject<Library> _library;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<VibrationController> _vibration;
    Inject<ConfigManifestService> _manifest;
    AchievementWindowViewData _state;
    /// The kinds in the order in which the window was opened, which they keep while it is open.
    std::vector<int> _order;
};
