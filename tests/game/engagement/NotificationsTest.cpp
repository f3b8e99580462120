/*
 * Covers local reminders and server pushes, from planning to a tap or a received message. Losing
 * focus makes the creators fill the notification model and the desktop scheduler, and the return
 * clears both. Kinds of reminder that the game does not bind are created one by one and read from
 * the model. The push tests talk to the test server, which hands messages to the game at its next
 * fetch and forgets nameless registrations when too many arrive. Time comes from the test clock,
 * so delays can be compared exactly.
 */
#include "commerce/trade/TradeShopService.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "core/NativeInfo.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/FreeGiftData.h"
#include "data/profile/NotificationRecords.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/json/Json.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "events/core/EventState.h"
#include "game/engagement/notifications/NotificationCreators.h"
#include "game/engagement/notifications/NotificationGeneric.h"
#include "game/engagement/notifications/NotificationHandler.h"
#include "game/engagement/notifications/NotificationModel.h"
#include "game/engagement/notifications/NotificationReceiver.h"
#include "net/telemetry/BeaconHandler.h"
#include "net/telemetry/FirebaseMessagingHandler.h"
#include "platform/backend/ISecretStore.h"
#include "platform/notifications/DesktopLocalNotifications.h"
#include "platform/notifications/LocalServerPushMessaging.h"
#include "server/Backend.h"
#include "server/Limits.h"
#include "server/Request.h"
#include "server/features/Push.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

/// Every line of the log while it lives, and the lines still reach the sink that was there before.
class LogLines {
public:
    LogLines() {
        // The sink holds a pointer to this object, which therefore has to stay where it is until
        // the destructor puts the old sink back.
        _previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            _lines.append(line).append("\n");
            // There may have been no sink before, and this one is already in place while the old
            // one is still being returned.
            if (_previous)
                _previous(level, line);
        });
    }
    // Restores what was found at the start, so nested instances have to end in reverse order, as
    // local variables do.
    ~LogLines() { Log::SetSink(_previous); }
    const std::string& All() const { return _lines; }

private:
    Log::Sink _previous;
    std::string _lines;
};

class NotificationsTest : public GameTest {
protected:
    DesktopLocalNotifications& Scheduler() { return Get<DesktopLocalNotifications>(); }

    // Pairs of id and delay in seconds, in the scheduler's order.
    std::vector<std::pair<int, int>> IdsAndDelays() {
        std::vector<std::pair<int, int>> scheduled;
        for (const DesktopLocalNotifications::Entry& entry : Scheduler().Scheduled())
            scheduled.emplace_back(entry.Notification.Id, entry.Notification.DelaySeconds);
        return scheduled;
    }

    // The next life is due after what is left of the 30-minute interval: 10 minutes since the last
    // refill leave 20 minutes, or 1200 seconds. The interval is set here so that this sum does not
    // depend on the settings.
    void OneLifeShort(int minutesSinceRefill) {
        Get<CurrenciesSettings>().EnergyUpdateIntervalMinutes = 30;
        const auto currencies = Get<Library>().Get<Currencies>();
        currencies->Energy = Get<CurrenciesSettings>().MaxEnergy - 1;
        currencies->LastUpdate = ServerTime::Now() - TimeSpan::FromMinutes(minutesSinceRefill);
    }

    // With no life missing there is no reminder of lives, and a pause schedules just the five
    // fixed ones.
    void FullLives() { Get<Library>().Get<Currencies>()->Energy = Get<CurrenciesSettings>().MaxEnergy; }

    /// Registrations that name no device, from callers elsewhere, each as many as its pace allows: twice as many as
    /// the server keeps of them.
    void FloodPushRegistrations() {
        namespace Limits = server::Limits;
        // Each caller makes as many requests as one address may in an hour, and the number of
        // callers brings the total to twice the limit. The address is built from a running number,
        // with 250 values to a part: number 251 gives the parts 1 and 1.
        for (size_t caller = 0; caller < 2 * Limits::AnonymousPushRegistrations / Limits::PushRegistrationsPerHour;
             ++caller, ++_callers)
            for (int64_t made = 0; made < Limits::PushRegistrationsPerHour; ++made)
                ASSERT_EQ(Device()
                              .Server()
                              .HandleFrom(Format("10.{}.{}.1", _callers / 250, _callers % 250),
                                          {"PUT", "/api/push/register/", {}, "{}"})
                              .Status,
                          200);
    }

    /// What the push service hands the game after a message to every device, by its next fetch.
    std::vector<std::string> PushedToAll() {
        std::vector<std::string> messages;
        // The handler refers to a local list, so it has to be removed again before this function
        // returns.
        Get<LocalServerPushMessaging>().MessageReceived.Add(this,
                                                            [&](const PushMessage& m) { messages.push_back(m.Body); });
        Device().Server().Change([](server::Backend& backend) { server::Push::SendToAll(backend, "Pairtile", "Hi"); });
        // Waits for one full fetch interval and a second more. If nothing arrives the list comes
        // back empty, and the caller's comparison reports it.
        RunUntil([&] { return !messages.empty(); }, static_cast<float>(LocalServerPushMessaging::PollSeconds) + 1);
        Get<LocalServerPushMessaging>().MessageReceived.Remove(this);
        return messages;
    }

    using Made = std::vector<std::pair<int, std::string>>;
    /// What one kind of reminder schedules, on its own: its delays and texts.
    Made Pass(const auto& creator) {
        // Cleared first, so the list holds the reminders of this one creator and none from an
        // earlier pass.
        Get<NotificationModel>().CancelNotifications();
        creator->CreateNotifications();
        Made made;
        for (const auto& n : Get<NotificationModel>().Notifications())
            made.emplace_back(n->Seconds, n->MessageAndroid);
        return made;
    }

private:
    // It goes on counting across floods, so that a second flood in the same test comes from new
    // addresses and is not stopped by the hourly pace.
    size_t _callers = 0;
};

// Ids and delays of the reminders that come with each pause: 2, 8, 23, 36 and 48 hours.
const std::vector<std::pair<int, int>> TimeToPlay = {{1, 7200}, {2, 28800}, {3, 82800}, {4, 129600}, {5, 172800}};

TEST_F(NotificationsTest, APauseOneLifeShortSchedulesTheRemindersAndTheReturnCancelsThem) {
    OneLifeShort(10);
    TheEngine().SetFocus(false);
    std::vector<std::pair<int, int>> expected = TimeToPlay;
    // The life is due in 30 - 10 = 20 minutes, and its reminder takes the next free id after the
    // five.
    expected.emplace_back(6, 1200);
    EXPECT_EQ(IdsAndDelays(), expected);
    // The schedule outlasts the run, in the data folder, written whole once the pause has made it.
    const auto file =
        Get<IFileSystem>().TryRead(Get<PersistentFolder>().PathOf(DesktopLocalNotifications::ScheduleFile));
    // A fatal check, because the next line reads the file's contents.
    ASSERT_TRUE(file);
    EXPECT_EQ(Json::Parse(*file)["Scheduled"].Items().size(), expected.size());

    TheEngine().SetFocus(true);
    Frames();
    EXPECT_TRUE(Scheduler().Scheduled().empty());
    EXPECT_TRUE(Get<NotificationModel>().Notifications().empty());
}

TEST_F(NotificationsTest, AnAdCardOverTheGameIsAPauseAndAMinimisedWindowOverItNoSecond) {
    FullLives();
    std::vector<bool> pauses;
    Get<SignalBus>().Subscribe<ApplicationPausingSignal>(
        this, [&](const ApplicationPausingSignal& signal) { pauses.push_back(signal.Pausing); });
    // The card covers the game while frames still run.
    Get<Lifecycle>().FocusChanged.Invoke(false);
    Frames(30);
    EXPECT_EQ(IdsAndDelays(), TimeToPlay);
    TheEngine().SetFocus(false);
    TheEngine().SetFocus(true);
    Frames();
    // The window's return already ends the pause and clears the schedule, though the card has not
    // yet reported its own end. That report then adds no further signal, which leaves one pause
    // and one return.
    EXPECT_TRUE(Scheduler().Scheduled().empty());
    Get<Lifecycle>().FocusChanged.Invoke(true);
    Frames();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(NotificationsTest, EveryPassStartsAfreshAndTheToggleStopsIt) {
    // With 5 lives nothing is missing. With 4 the next is due in 20 minutes. With 3 the first
    // refill is due at once and the second 30 minutes later, so the reminder of full lives comes
    // after 1800 seconds.
    const struct {
        int Energy;
        int MinutesSinceRefill;
        std::vector<std::pair<int, int>> LivesReminder;
    } cases[] = {
        {5, 0, {}},
        {4, 10, {{6, 1200}}},
        // Two refills to go, the first due now: one whole interval after it.
        {3, 30, {{6, 1800}}},
    };
    Get<CurrenciesSettings>().EnergyUpdateIntervalMinutes = 30;
    for (const auto& [energy, minutes, lives] : cases) {
        const auto currencies = Get<Library>().Get<Currencies>();
        currencies->Energy = energy;
        currencies->LastUpdate = ServerTime::Now() - TimeSpan::FromMinutes(minutes);
        // Two passes without a return in between: the second replaces the first, and its ids begin at 1 again.
        Get<NotificationHandler>().SetUpAllLocalNotifications();
        Get<NotificationHandler>().SetUpAllLocalNotifications();
        std::vector<std::pair<int, int>> expected = TimeToPlay;
        expected.insert(expected.end(), lives.begin(), lives.end());
        EXPECT_EQ(IdsAndDelays(), expected) << energy;
    }

    Get<Library>().Get<GameStats>()->GeneralNotificationsEnabled = false;
    // Clears what may still be planned, so anything found afterwards was scheduled in spite of the
    // toggle.
    Get<NotificationHandler>().CancelAll();
    TheEngine().SetFocus(false);
    EXPECT_TRUE(Scheduler().Scheduled().empty());
    TheEngine().SetFocus(true);
    EXPECT_TRUE(Scheduler().Scheduled().empty());
}

TEST_F(NotificationsTest, RemindersKeepToTheDayAndOldPhonesLoseTheirSymbols) {
    const auto creator = Services().Create<NotificationGeneric>();
    const DateTime utc = Device().Clock().UtcNow();
    // The clock is set to a whole second. With a fraction left over, the delay would be cut down
    // and 8:30:00 could turn into 8:29:59, which still belongs to the night.
    Device().Clock().SetUtcNow(utc - TimeSpan::FromTicks(utc.Ticks() % TimeSpan::TicksPerSecond));
    const TimeSpan now = Device().Clock().LocalNow().TimeOfDay();
    // Seconds to the next time the clock shows this hour. Adding a day before the second remainder
    // keeps the result positive: at 12:00, 8:30 lies 3.5 hours back and becomes 20.5 hours ahead.
    const auto secondsUntil = [&](int hour, int minute) {
        const int64_t ticks = (TimeSpan::FromMinutes(hour * 60 + minute) - now).Ticks();
        const int64_t day = TimeSpan::FromDays(1).Ticks();
        return static_cast<int>(((ticks % day + day) % day) / TimeSpan::TicksPerSecond);
    };
    const struct {
        int Hour, Minute;
        int AddedSeconds;
    } cases[] = {
        {8, 30, 0}, {22, 30, 0}, {12, 0, 0}, {22, 31, (10 * 60 - 1) * 60}, {3, 0, (5 * 60 + 30) * 60},
    };
    for (const auto& [hour, minute, added] : cases) {
        const int seconds = secondsUntil(hour, minute);
        EXPECT_EQ(creator->GetTimeOffset(seconds), seconds + added) << hour << ":" << minute;
        EXPECT_EQ(creator->IsInNightTime(seconds), added > 0) << hour << ":" << minute;
    }

    const std::string text = "Full \u00A9 again \U0001F600 \u2764!";
    // 22 is the last level that loses the symbols and 23 the first that keeps them. The value is
    // global, so the plain Load afterwards puts the device's own back for the tests that follow.
    NativeInfo::Load(22);
    auto old = creator->CreateNotification(60, text, text, "Title \u00AE");
    NativeInfo::Load(23);
    auto recent = creator->CreateNotification(60, text, text, "Title \u00AE");
    NativeInfo::Load();
    // The symbols go but the spaces around them stay, hence the double spaces. The title is not
    // filtered.
    EXPECT_EQ(old->MessageAndroid, "Full  again  !");
    EXPECT_EQ(old->MessageIOS, "Full  again  !");
    EXPECT_EQ(old->Title, "Title \u00AE");
    EXPECT_EQ(recent->MessageAndroid, text);
}

// The kinds that the game does not bind, bound here.
TEST_F(NotificationsTest, UnboundKindsRemindOfLivesUnlimitedLivesTheGiftAndEvents) {
    Get<CurrenciesSettings>().EnergyUpdateIntervalMinutes = 30;
    const auto currencies = Get<Library>().Get<Currencies>();
    currencies->Energy = 1;
    currencies->LastUpdate = ServerTime::Now() - TimeSpan::FromMinutes(10);
    currencies->UnlimitedLivesExpire = ServerTime::Now() + TimeSpan::FromMinutes(45);
    Get<Library>().Get<FreeGiftData>()->DailyCollectTime = ServerTime::Now() - TimeSpan::FromHours(2);
    // Five lives at most: half is two, one away; all five, four away.
    EXPECT_EQ(Pass(Services().Create<NotificationEnergy>()),
              (Made{{1200, "25 lives are back. Time to play!"},
                    {(4 * 30 - 30) * 60 + 1200, "50 lives are back. Time to play!"}}));
    // The warning comes 30 minutes before the end: 45 - 30 = 15 minutes from now. With 20 minutes
    // left its moment has passed, and the end alone is recalled.
    EXPECT_EQ(Pass(Services().Create<NotificationShield>()),
              (Made{{900, "Your unlimited lives end soon!"}, {2700, "Your unlimited lives have ended."}}));
    // The gift returns 12 hours after it was collected, and two of them are over.
    EXPECT_EQ(Pass(Services().Create<NotificationFreeGift>()),
              (Made{{10 * 3600, "Your free gift is ready in the playroom!"}}));
    currencies->UnlimitedLivesExpire = ServerTime::Now() + TimeSpan::FromMinutes(20);
    EXPECT_EQ(Pass(Services().Create<NotificationShield>()), (Made{{1200, "Your unlimited lives have ended."}}));

    // Events that end beyond twelve hours are recalled twelve hours before, up to the first that ends sooner.
    auto states = Get<Library>().Get<EventStates>();
    states->Events.clear();
    const auto state = [&](TlEventType type, double hours) {
        auto made = std::make_shared<EventState>();
        made->Type = type;
        made->EndsIn = ServerTime::Now() + TimeSpan::FromHours(hours);
        states->Events.push_back(made);
    };
    // 13 and 20 hours give reminders after 1 and 8 hours. The entry of type None is skipped
    // without ending the pass, although it ends soon. Bingo with 5 hours ends it, so the last
    // event gets no reminder even though 30 hours would be enough.
    state(TlEventType::SocialEvent, 13);
    state(TlEventType::None, 1);
    state(TlEventType::Pyramid, 20);
    state(TlEventType::Bingo, 5);
    state(TlEventType::SocialEvent, 30);
    EXPECT_EQ(Pass(Services().Create<NotificationEvent>()),
              (Made{{3600, "Your event ends soon. Don't miss its prizes!"},
                    {8 * 3600, "Your event ends soon. Don't miss its prizes!"}}));
}

TEST_F(NotificationsTest, UnboundKindsRemindOfTheDailySpinTheFreeChestAndTheRestock) {
    const auto spin = Get<Library>().Get<DailySpinInfo>();
    spin->NextSpin = ServerTime::Now() + TimeSpan::FromHours(2);
    EXPECT_EQ(Pass(Services().Create<NotificationDailySpin>()), (Made{{7200, "Your daily spin is ready. Spin now!"}}));
    spin->NextSpin = ServerTime::Now() - TimeSpan::FromMinutes(1);
    // A spin that is already waiting is recalled after ten seconds, provided the player has the
    // tickets that unlock the wheel. One ticket fewer means no reminder.
    Get<Library>().Get<Currencies>()->Tickets = Get<GameSettingsSettings>().DailySpinsUnlockAtTickets;
    EXPECT_EQ(Pass(Services().Create<NotificationDailySpin>()), (Made{{10, "Don't forget your daily spin!"}}));
    Get<Library>().Get<Currencies>()->Tickets = Get<GameSettingsSettings>().DailySpinsUnlockAtTickets - 1;
    EXPECT_EQ(Pass(Services().Create<NotificationDailySpin>()), Made{});

    // The free chest counts to the UTC reset, and says nothing while it is open.
    const auto stats = Get<Library>().Get<GameStats>();
    // A claim two days back means that the chest is open now, so there is nothing to wait for.
    stats->LastClaimedFreeChest = ServerTime::Now() - TimeSpan::FromDays(2);
    EXPECT_EQ(Pass(Services().Create<NotificationFreeChest>()), Made{});
    stats->LastClaimedFreeChest = ServerTime::Now();
    const DateTime now = ServerTime::Now();
    // The delay runs to the next midnight of the server's date, whatever the time of the claim.
    const int untilReset = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
    EXPECT_EQ(Pass(Services().Create<NotificationFreeChest>()), (Made{{untilReset, "Your free chest is ready!"}}));

    // The restock is recalled only after a trade, and only while it lies ahead.
    stats->TradeShopPurchasedStock.clear();
    EXPECT_EQ(Pass(Services().Create<NotificationTradeShopRestock>()), Made{});
    stats->TradeShopPurchasedStock = {1};
    stats->LastTradeShopPurchaseTime = ServerTime::Now();
    const int restock = static_cast<int>(Get<TradeShopService>().RestockTime().TotalSeconds());
    // How much time is left depends on the shop and the clock, so both outcomes are allowed for,
    // and zero or less means no reminder.
    EXPECT_EQ(Pass(Services().Create<NotificationTradeShopRestock>()),
              (restock > 0 ? Made{{restock, "The trade shop has new stock!"}} : Made{}));
}

TEST_F(NotificationsTest, UnboundKindsRemindOfTheClassicTournamentsEnd) {
    TournamentService& tournaments = Get<TournamentService>();
    TournamentProgress* tournament = tournaments.GetActiveTournament();
    ASSERT_TRUE(tournament);
    // The clock is between two seconds, and the end on a whole one: each delay is a second short of the round figure.
    tournament->TournamentEndsIn = ServerTime::Now().ToUnixTimestamp() + 3 * 3600;
    EXPECT_EQ(
        Pass(Services().Create<NotificationTournament>()),
        (Made{{150 * 60 - 1, "The tournament is almost over!"}, {60 * 60 - 1, "The tournament ends in two hours!"}}));
    // Its end is recalled only once the player has the entry items that unlock it.
    const int unlock = tournaments.GetTournamentUnlockAmount(tournament->RewardModuleId);
    // One item short of the unlock amount and then exactly at it, so the limit itself counts as
    // unlocked.
    tournament->MagicItems = unlock - 1;
    EXPECT_EQ(Pass(Services().Create<NotificationEndTournament>()), Made{});
    tournament->MagicItems = unlock;
    EXPECT_EQ(Pass(Services().Create<NotificationEndTournament>()),
              (Made{{3 * 3600 - 1, "The tournament has ended. See how you did!"}}));
}

TEST_F(NotificationsTest, AStartWithinAShownReminderCountsAsItsTap) {
    FullLives();
    Quit();
    // The second reminder is 20 minutes late, the first half an hour and more: only the later counts as tapped.
    Device().Clock().Advance(TimeSpan::FromHours(8) + TimeSpan::FromMinutes(20));
    Launch();
    std::vector<int> tapped, shown;
    // A new launch brings new services, so listeners are added after it, and before loading
    // finishes, as the reminders are reported during that time.
    Get<DesktopLocalNotifications>().Tapped.Add(this,
                                                [&](const LocalNotificationRequest& n) { tapped.push_back(n.Id); });
    Get<DesktopLocalNotifications>().Received.Add(this, [&](const std::vector<LocalNotificationRequest>& all) {
        for (const auto& n : all)
            shown.push_back(n.Id);
    });
    LogLines log;
    FinishLoading();
    Frames(2);
    EXPECT_EQ(tapped, std::vector<int>{2});
    // Both reminders that came due are reported as shown, though just one of them counts as
    // tapped.
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    // No reminder of the game carries a tap's data.
    EXPECT_THAT(log.All(), HasSubstr("clicked"));
    EXPECT_THAT(log.All(), HasSubstr("Got weird notification user data"));
    EXPECT_TRUE(Scheduler().Scheduled().empty());

    // A later start, long after the next reminders, taps nothing.
    tapped.clear();
    Quit();
    // Of the five fixed reminders, the latest to come due in 40 hours is the one at 36. It is four
    // hours old by then, too late to count as a tap.
    Device().Clock().Advance(TimeSpan::FromHours(40));
    Launch();
    Get<DesktopLocalNotifications>().Tapped.Add(this,
                                                [&](const LocalNotificationRequest& n) { tapped.push_back(n.Id); });
    FinishLoading();
    EXPECT_TRUE(tapped.empty());
}

TEST_F(NotificationsTest, ATapFindsItsListenerByEventType) {
    const auto created = Services().Create<NotificationReceiver>();
    NotificationReceiver& receiver = *created;
    // An empty Error stands for a tap that finds its listener. Data that is absent and data
    // without an event type are reported alike, and an unknown event type is named in the log.
    const struct {
        std::optional<std::map<std::string, std::string>> UserData;
        const char* Error;
    } cases[] = {
        {std::map<std::string, std::string>{{"event_type", "NOTIFICATION_SPECIAL_OFFER_SOON"}}, nullptr},
        {std::nullopt, "Got weird notification user data"},
        {std::map<std::string, std::string>{{"other", "x"}}, "Got weird notification user data"},
        {std::map<std::string, std::string>{{"event_type", "NOTIFICATION_COINS"}},
         "No listener found for key: NOTIFICATION_COINS"},
    };
    for (const auto& [data, error] : cases) {
        // A fresh log for each case, so that one case's message cannot satisfy the next one's
        // check.
        LogLines log;
        receiver.OnNotificationTapped({.Id = 1, .Text = "Hello", .UserData = data});
        EXPECT_THAT(log.All(), HasSubstr("NOTIFICATION :: Hello clicked"));
        if (error)
            EXPECT_THAT(log.All(), HasSubstr(error));
        else
            EXPECT_THAT(log.All(), Not(HasSubstr("found")));
    }
    // The lookup ignores case: the key is in small letters here and in capitals on the next line.
    EXPECT_EQ(receiver.FindListener("notification_raid")->SectionIndex, 1);
    EXPECT_EQ(receiver.FindListener("NOTIFICATION_SHIELD_ENDING")->Category, NotificationCategory::General);
}

TEST_F(NotificationsTest, TheRegistrationIdAndThePushTokenAreKeptAndNeverLogged) {
    const auto registration = Get<Library>().Get<NotificationRegistrationData>();
    ASSERT_TRUE(registration->Registered);
    const std::string id = registration->Token;
    EXPECT_FALSE(id.empty());

    auto& beacon = Get<BeaconHandler>();
    const auto messaging = std::dynamic_pointer_cast<FirebaseMessagingHandler>(beacon.MessagingHandler);
    ASSERT_TRUE(messaging);
    // The token comes from the server some time after the start, so the test has to wait for it.
    ASSERT_TRUE(RunUntil([&] { return !messaging->Token().empty(); }, 70));
    const std::string token = messaging->Token();
    // The first fetch follows the registration at once, and finds nothing.
    Seconds(1);

    std::vector<std::string> messages;
    Get<LocalServerPushMessaging>().MessageReceived.Add(this,
                                                        [&](const PushMessage& m) { messages.push_back(m.Body); });
    LogLines log;
    Device().Server().Change([](server::Backend& backend) { server::Push::SendToAll(backend, "Pairtile", "Hello"); });
    // The message is sent before the player leaves and has been delivered by the time the 30
    // seconds away are over.
    Away(30);
    EXPECT_EQ(messages, std::vector<std::string>{"Hello"});
    EXPECT_THAT(log.All(), HasSubstr("Received a new message"));
    // Fetched once: the next fetch finds nothing more.
    Seconds(static_cast<float>(LocalServerPushMessaging::PollSeconds) + 1);
    EXPECT_EQ(messages.size(), 1u);

    Restart();
    // Looked up again, because the objects fetched before the restart belong to the run that has
    // ended. The same id and token show that both were read back and not requested anew.
    EXPECT_EQ(Get<Library>().Get<NotificationRegistrationData>()->Token, id);
    const auto again = std::dynamic_pointer_cast<FirebaseMessagingHandler>(Get<BeaconHandler>().MessagingHandler);
    ASSERT_TRUE(RunUntil([&] { return !again->Token().empty(); }));
    EXPECT_EQ(again->Token(), token);
    EXPECT_THAT(log.All(), HasSubstr("Notifications :: already registered desktop"));
    // The log has been open since before the restart, so it includes the lines written when the
    // saved id and token were read again.
    EXPECT_THAT(log.All(), Not(HasSubstr(id)));
    EXPECT_THAT(log.All(), Not(HasSubstr(token)));
}

TEST_F(NotificationsTest, TheGamesPushRegistrationIsItsDevicesAndOutlastsAFloodOfOthers) {
    // A fetch request on the server shows that the game is registered. Flooding before that would
    // not test whether its registration survives.
    ASSERT_TRUE(RunUntil([&] { return !Device().Server().Requests("PUT", "/api/push/receive/").empty(); }, 70));
    FloodPushRegistrations();
    EXPECT_EQ(PushedToAll(), std::vector<std::string>{"Hi"});
}

TEST_F(NotificationsTest, ATokenFromBeforeKeepsWorkingAndOnceForgottenTheGameRegistersAgainInItsOwnName) {
    // As the game registered before its registrations named the device.
    const server::Answer before = Device().Server().HandleFrom("", {"PUT", "/api/push/register/", {}, "{}"});
    const std::string token = Json::Parse(before.Body)["Token"].TryString();
    Get<ISecretStore>().Write(LocalServerPushMessaging::TokenFile, token);
    // The game reads the token from the secret store at its start, so the one written above takes
    // effect now.
    Restart();
    EXPECT_EQ(PushedToAll(), std::vector<std::string>{"Hi"});

    FloodPushRegistrations();
    // Gives the game time for a fetch with the token that the server has just forgotten, which is
    // what makes it register again.
    Seconds(static_cast<float>(LocalServerPushMessaging::PollSeconds) + 1);
    // The store may hold nothing for a while, so both a missing token and the old one mean that
    // the game has not registered again.
    const auto registeredAgain = [&] {
        const std::optional<std::string> saved = Get<ISecretStore>().Read(LocalServerPushMessaging::TokenFile);
        return saved && *saved != token;
    };
    ASSERT_TRUE(RunUntil(registeredAgain, 70));
    // The second flood is the real test: the new registration names its device, so it is not among
    // those that the flood pushes out.
    FloodPushRegistrations();
    EXPECT_EQ(PushedToAll(), std::vector<std::string>{"Hi"});
}

} // namespace
