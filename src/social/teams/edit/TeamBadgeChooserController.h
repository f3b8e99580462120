#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/di/Roles.h"
#include "social/teams/edit/TeamBadgeChooserWindow.h"
#include "ui/windows/WiredController.h"

class TeamBadgeLoader;
class UiOrchestrator;
struct TeamBadgeIcon;

/// Lists every badge that loads, in the order of their numbers; the one pressed is told as `TeamBadgeChosenSignal`.
/// It is opened with the caller's current badge number, which it does not mark.
class TeamBadgeChooserController final : public WiredController<TeamBadgeChooserWindowViewData>,
                                         public IInitializable,
                                         public ISpriteListener<TeamBadgeIcon, int> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamBadgeChooser; }
    void Initialize() override {}
    void Open(const std::any& parameters) override;
    void OnRetrieved(const TeamBadgeIcon& value, const int& key, CacheResult result) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void ClosePopup();
    void ApplyBadgeIcon(int id, const SpritePtr& sprite);
    void OnBadgeChosenClick(const TeamBadgeEntryViewData& entry);

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamBadgeLoader> _loader;
    TeamBadgeChooserWindowViewData _state;
};
