#pragma once

#include "engine/di/Service.h"
#include "game/attack/news/VillageNewsWindow.h"
#include "ui/windows/WiredController.h"

class CurrencyAdjustmentService;
class InfoMsngrService;
class Library;
class PopupChain;
class UiOrchestrator;
class UserFrames;
struct GameSettingsSettings;
struct VillageNewsData;

/// A sprite for each kind of news.
struct VillageNewsControllerSettings {
    std::string IcoAttackedPath = "currency/hammer";
    std::string IcoRaidedPath = "currency/pig";
    std::string IcoShieldedPath = "currency/unlimited";
    std::string IcoJoinedPath = "friends/network";
    std::string IcoWantedPath = "currency/wanted";
    std::string IcoRevengedPath = "currency/hammer";
};

/// The village news: what other players did to the player while they were away. Opening it marks every entry read;
/// it opens by itself once a popup cycle when something came since the last play.
class VillageNewsController final : public WiredController<VillageNewsWindowViewData>, public IInitializable {
public:
    using Settings = VillageNewsControllerSettings;

    void Initialize() override;
    /// The popup check's: opens the window when news came since the last play. True when it opened.
    bool ShowNews();
    void Reset() { HasShown = false; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override { BuildState(); }

    /// Whether the forced show has been decided in this popup cycle.
    bool HasShown = false;
    const VillageNewsWindowViewData& Shown() const { return _shown; }

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::VillageNews; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void BuildState();
    std::shared_ptr<VillageNewsItemViewData> ItemOf(const VillageNewsData& entry) const;
    std::string IconOf(int type) const;
    void OpenUserInfo(const std::shared_ptr<VillageNewsItemViewData>& item);
    void SwitchTab(const VillageTabButtonViewData& tab);

    Inject<CurrencyAdjustmentService> _coins;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<InfoMsngrService> _popups;
    Inject<Library> _library;
    Inject<PopupChain> _chain;
    Inject<Settings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<UserFrames> _frames;

    bool _specialClose = false;
    /// Kept while the game runs.
    VillageTabType _selectedTabType = VillageTabType::News;
    VillageNewsWindowViewData _shown;
};
