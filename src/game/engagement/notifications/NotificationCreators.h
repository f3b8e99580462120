/*
 * Declares reminder creators that share one contract: `CreateNotifications` looks at the injected
 * services and puts its results into the model held by the base class. Binding a class here adds
 * it to the list that `NotificationLocal` walks on each pause, so its position in the binding
 * order decides which reminders are added before its own. An exception from one creator ends that
 * pass, and the creators after it get no turn. The window constants carry their unit in their
 * names, and the units differ between classes, whereas the base class takes delays in seconds.
 */
#pragma once

#include "game/engagement/notifications/NotificationLocalCreator.h"

#include <random>
#include <vector>

class ChestService;
class ConfigManifestService;
class DailySpinHelper;
class EventService;
class Library;
// Declared with `struct` to match its kind; some compilers warn when the two keywords are mixed
// for one type.
struct NotificationSettings;
class PiggyBankService;
class ProfileDataService;
class SettingsService;
class SpecialOfferService;
class TeamTournamentService;
class TournamentService;
class TeamsService;
class TradeShopService;

// The reminder kinds beyond those the game binds (`NotificationGeneric`, `NotificationLives`). Each is complete but
// bound nowhere, so none of them is scheduled. Delays are in whole seconds from the pause.

class NotificationBingoEventEnding final : public NotificationLocalCreator {
public:
    // In hours, so 8 here equals the 480 minutes used by `NotificationPyramid` and
    // `NotificationSpecialOffer`. As a delay for the base class it is 8 * 3600 = 28800 seconds.
    static constexpr int _hoursBeforeExpiring = 8;
    void CreateNotifications() override;

private:
    Inject<EventService> _events;
    Inject<TeamsService> _teams;
};

class NotificationBuildingEvent final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<EventService> _events;
    // The inline `class` keyword also declares the service in the enclosing namespace, which is
    // why it has no forward declaration at the top. `NotificationRealtimeTournament` does the
    // same.
    Inject<class BuildingEventService> _buildingEvent;
};

class NotificationDailySpin final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
    Inject<DailySpinHelper> _dailySpin;
    Inject<NotificationSettings> _settings;
};

class NotificationEndTournament final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TournamentService> _tournaments;
};

/// Half the lives, then all of them, are back.
class NotificationEnergy final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    // Six neighbouring `int` parameters mean that the compiler accepts swapped arguments without
    // complaint, so check the order at each call: `target`, `energy`, `interval`, `amount`,
    // `untilNext`, `percent`.
    void Notify(int target, int energy, int interval, int amount, int untilNext, int percent, const char* which);

    Inject<Library> _library;
    Inject<SettingsService> _settings;
};

class NotificationEnergyRequest final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TeamsService> _teams;
    Inject<ConfigManifestService> _manifest;
};

/// An event ends within twelve hours.
class NotificationEvent final : public NotificationLocalCreator {
public:
    // Twelve hours in minutes; multiply by 60 before using it as a delay, which gives 43200
    // seconds.
    static constexpr int _minutesBeforeExpiring = 720;
    void CreateNotifications() override;

private:
    Inject<Library> _library;
};

// The empty override makes the class concrete, since the base method is pure virtual. Binding it
// would be harmless to a pass but would add no reminder.
class NotificationFirstBotFriend final : public NotificationLocalCreator {
public:
    void CreateNotifications() override {}
};

class NotificationFreeChest final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<ChestService> _chests;
};

class NotificationFreeGift final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
};

class NotificationPiggyBank final : public NotificationLocalCreator {
public:
    // Three hours, or 10800 seconds once converted to the unit of the base class.
    static constexpr int _minutesBeforeExpiring = 180;
    void CreateNotifications() override;

private:
    Inject<PiggyBankService> _piggyBank;
};

class NotificationPyramid final : public NotificationLocalCreator {
public:
    static constexpr int _minutesBeforeExpiring = 480;
    void CreateNotifications() override;

private:
    Inject<EventService> _events;
};

class NotificationRealtimeTournament final : public NotificationLocalCreator {
public:
    // These two are already in seconds, unlike the tournament windows further down: 7200 is two
    // hours and 1800 is half an hour. Here the first window is the longer one.
    static constexpr int _secondsBeforeFirstExpiring = 7200;
    static constexpr int _secondsBeforeSecondExpiring = 1800;
    void CreateNotifications() override;

private:
    Inject<class RealtimeTournamentService> _tournaments;
};

class NotificationRolls final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
    Inject<ProfileDataService> _profile;
    Inject<SettingsService> _settings;
    Inject<EventService> _events;
};

class NotificationShield final : public NotificationLocalCreator {
public:
    // In minutes, so 1800 seconds as a delay.
    static constexpr int MinutesBeforeExpiring = 30;
    void CreateNotifications() override;

private:
    Inject<Library> _library;
};

class NotificationSocialEvent final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
};

class NotificationSocialEventEnd final : public NotificationLocalCreator {
public:
    static constexpr int _minutesBeforeExpiring = 180;
    void CreateNotifications() override;

private:
    Inject<Library> _library;
    Inject<EventService> _events;
};

class NotificationSpecialOffer final : public NotificationLocalCreator {
public:
    static constexpr int _minutesBeforeExpiring = 480;
    void CreateNotifications() override;

private:
    Inject<SpecialOfferService> _offers;
};

class NotificationTeamGift final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<TeamsService> _teams;
};

class NotificationTeamTournament final : public NotificationLocalCreator {
public:
    // In minutes, and the first window is the shorter: one hour, then three. Don't carry over the
    // order or the unit from `NotificationRealtimeTournament`.
    static constexpr int _minutesBeforeFirstExpiring = 60;
    static constexpr int _minutesBeforeSecondExpiring = 180;
    void CreateNotifications() override;

private:
    Inject<TeamTournamentService> _tournaments;
};

class NotificationTournament final : public NotificationLocalCreator {
public:
    // Same unit and order as the team tournament, with half an hour and two hours.
    static constexpr int _minutesBeforeFirstExpiring = 30;
    static constexpr int _minutesBeforeSecondExpiring = 120;
    void CreateNotifications() override;

private:
    Inject<TournamentService> _tournaments;
};

class NotificationTradeShopRestock final : public NotificationLocalCreator {
public:
    void CreateNotifications() override;

private:
    Inject<Library> _library;
    Inject<TradeShopService> _tradeShop;
};

/// Come back: texts to pick from, which nothing asks for.
class NotificationWeMissedYou final : public NotificationLocalCreator, public IInitializable {
public:
    // One message with a separate wording for each platform, matching the `message` and
    // `messageIOS` parameters of `CreateNotification`. An unset `UserData` is distinct from an
    // empty map, and unset is also the default there.
    struct NotificationContent {
        std::string Title;
        std::string AndroidText;
        std::string IosText;
        std::optional<std::map<std::string, std::string>> UserData;
    };

    void Initialize() override;
    // Adds nothing during a pass, so even when bound this class takes part only through its other
    // methods.
    void CreateNotifications() override {}
    void GetGenericNotifications(int id, int time, std::optional<std::map<std::string, std::string>> userData);
    // Not `const`, because drawing from the generator changes its state.
    int GetRandomNumber(const std::vector<int>& allowedValues);

private:
    // A default-constructed `mt19937` starts from the same fixed seed in every run, so picks
    // differ between runs only if it is seeded.
    std::mt19937 _rand;
    std::vector<NotificationContent> _notificationContents;
};
