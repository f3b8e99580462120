#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"
#include "game/engagement/DailyMissionsData.h"
#include "shell/footer/FooterSources.h"

#include <memory>
#include <vector>

class CurrenciesEvents;
class CurrencyAdjustmentService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
struct DailyMissionProgress;
struct DailyMissionsCache;
struct AchievementsUpdateSignal;

struct DailyMissionRewardSettings {
    DailyMissionDifficultyType Type = DailyMissionDifficultyType::Easy;
    std::vector<PlayerCurrency> Reward;
};

struct DailyMissionsSettings {
    std::vector<DailyMissionRewardSettings> RewardSettings;
};

/// The day's missions: a new set each server day, counted from the achievements' progress, each paying its prize once
/// claimed. A finished mission that is not yet claimed carries over into the next set, and the new mission of its
/// spot waits behind it.
class DailyMissionsService final : public Owner, public IInitializable, public ITickable, public IDailyMissionNews {
public:
    static constexpr TimeSpan MissionTTL = TimeSpan::FromDays(1);
    /// From this many spins on, the footer shows the missions' check mark.
    static constexpr int NumTotalSpinsToShowCheckbox = 60;

    void Initialize() override;
    void Tick() override { TryCreateMissions(); }

    /// Makes a new set when there is none yet or the last is a day old. True when it did.
    bool TryCreateMissions();
    DateTime GetEndTime() const;
    /// Finished and not claimed.
    int GetNotificationNum() const;
    bool HasCheckToShow(int totalSpins) const override {
        return totalSpins >= NumTotalSpinsToShowCheckbox && GetNotificationNum() > 0;
    }
    /// The first mission of that type that is not claimed, and with `unseen` whose banner has not been shown.
    std::shared_ptr<DailyMissionProgress> GetDailyMissionProgressCache(AchievementType type, bool unseen) const;
    /// The type of the first finished, unclaimed mission whose banner has not been shown.
    bool GetValidUnseenDailyMissionNotif(AchievementType& type) const;
    /// Pays a finished mission's prize.
    void Claim(const std::shared_ptr<DailyMissionProgress>& mission);

    /// The definitions of a set: the server's static missions, then the table's rows that they do not replace.
    bool GetMissionData(std::vector<DailyMissionsData>& list) const;
    bool CreateNewMissions();

private:
    void OnAchievementsUpdated(const AchievementsUpdateSignal& signal);
    void Count(AchievementType type, int64_t amount);
    std::shared_ptr<DailyMissionsCache> Cache() const;

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<PlayerCurrencyService> _currencies;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<EventQueue> _eventQueue;
};
