#pragma once

#include "game/attack/raid/AltRaidWindow.h"
#include "ui/windows/WiredController.h"

class AltTutorial;
class AssetBundlePreloadService;
class AudioController;
class ChapterService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class CurrencyTweens;
class DataLoader;
class FacebookDataProvider;
class IServer;
class InteractionMutex;
class Library;
class ModelSceneService;
class PiggyBankService;
class PlayerExperienceService;
class PlayerCurrencyService;
class RaidCongratsController;
class Random;
class UiOrchestrator;
class UserFrames;
class VictimProvider;
class VictimUser;
struct RaidData;

/// The raid: three characters with a case each. The coins are paid as the screen opens; the pick opens the cases,
/// reports the raid, and 2.9 s later the result popup opens, whose claim finishes the raid.
class AltRaidController final : public WiredController<AltRaidWindowViewData> {
public:
    static constexpr float TIME_UNTIL_CONGRATS = 2.9f;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AltRaid; }
    /// The raid start's: picks the players whose cases are shown, before the characters load.
    void EarlyOpen();
    void Open(const std::any& parameters) override;
    void OnRequestCompleted(int64_t status);
    const AltRaidWindowViewData& Shown() const { return _viewData; }
    int64_t Reward() const { return _reward; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void PayLoot();
    void SetViewData();
    RaidUserViewData GetRaidUserData(int index) const;
    void OnRaidCaseSelected(const RaidCharacterViewData& data);
    void SendRaid(int id);
    Async<> ShowCongratsLater();
    void FinalizeRaid();
    /// The raid's end, once however the screen went: the screen's own canvas keeps its object active when it closes,
    /// so no disable hook announces that close.
    void EndRaid();
    void ResetView();
    bool Large() const;

    Inject<AltTutorial> _tutorial;
    Inject<AssetBundlePreloadService> _preloads;
    Inject<AudioController> _audio;
    Inject<ChapterService> _chapters;
    Inject<CurrenciesEvents> _currencies;
    Inject<CurrencyAdjustmentService> _coins;
    Inject<CurrencyTweens> _tweens;
    Inject<DataLoader> _dataLoader;
    Inject<FacebookDataProvider> _facebook;
    Inject<IServer> _server;
    Inject<InteractionMutex> _mutex;
    Inject<Library> _library;
    Inject<ModelSceneService> _models;
    Inject<PiggyBankService> _piggyBank;
    Inject<PlayerExperienceService> _experience;
    Inject<PlayerCurrencyService> _wallet;
    Inject<RaidCongratsController> _congrats;
    Inject<RaidService> _raids;
    Inject<Random> _random;
    Inject<UiOrchestrator> _orchestrator;
    Inject<UserFrames> _frames;
    Inject<VictimProvider> _victims;

    AltRaidWindowViewData _viewData;
    std::shared_ptr<RaidData> _currentRaidVictimData;
    bool _caseSelected = false;
    /// The coins are paid and the raid has not ended yet.
    bool _raiding = false;
    std::shared_ptr<UserData> _selectedUser;
    std::vector<std::shared_ptr<VictimUser>> _raidUsers;
    std::vector<RaidSizeData> _raidResults;
    int64_t _reward = 0;
};
