// The whole game without a screen, on the real clock, over the real network and the real hub, steered line by line
// through its standard input. Two of them against one pairtile-server are two players (tests/net/hub/TwoPlayersTest).
//
//     pairtile-peer --server http://127.0.0.1:8642 --data-dir FOLDER [--timed-events] [--main-mechanic MECHANIC]
//
// --timed-events and --main-mechanic bind the switches that the shipped game keeps off, as a scenario's
// `timed-events on` and `main-mechanic` do; the server's groups are the server's to give.
// It says "ready USER_ID" once its hub connection is up, and then takes:
//     chat TEXT        sends a chat line, and says "sent OK ID"
//     plead AMOUNT     asks the team for lives, and says "pleaded OK ID"
//     create NAME      founds an open team
//     join TEAM_ID     joins a team
//     leave            leaves the team, and says "left" once the team has said so
//     team-plead       asks the team for lives as the chat does, and says "team-pleaded OK", then "plea open ID"
//     donate PLEA_ID   gives to a plea as the chat does, and says "donated OK"
//     history          loads the team's history, and says "history COUNT"
//     team-chat TEXT   writes a line in the teams screen's chat, and says "team-chatted OK"
//     chat-entries     says "chat-entries COUNT" and the ids of the chat's entries, oldest first
//     tab NAME         selects a tab of the teams screen, such as Chat or MyTeam, and says "tab NAME"
//     unread           says "unread COUNT" of the chat's lines that the player has not seen
//     balance TYPE     says "balance TYPE COUNT" of a currency
//     sees TEXT        says "sees OK": whether a label on screen holds the text
//     windows          says "windows" and the open windows' kinds
//     close-popups     closes the popups in front, as their close buttons do, and says "closed" and their kinds
//     close-over PATH  closes the popups in front of the window that shows the path, and says "closed" and their kinds
//     sync             loads the profile from the server, and says "synced"
//     send-gift ID TYPE       sends a friend a gift of that GiftType, as the gifts window does, and says "queued"
//     claim-gift ID TYPE      claims the friend's gift, as the gifts window does, and says "claimed true" or "false"
//     coins            says "coins N"
//     wallet           says "wallet" and each currency's count that is not 0, as TYPE=COUNT
//     free-chest       opens the day's free chest, and says "chest true", or "chest false" if it is not due
//     chest-due        says "chest-due true" while the day's free chest can be opened
//     buy-piggy        fills the piggy bank to its threshold, buys it, pays at the test store, and says "piggy OK"
//     tournament       says "tournament ID ENDS_AT ENTERED POINTS" of the running classic tournament, or "tournament 0"
//     tournament-play COUNT   finishes so many tasks for the running classic tournament, and says "tournament-played"
//     tournament-state ID     says "tournament-state ID CLAIMED DUE TOTAL TOP TROPHIES": whether it is claimed, and
//                      whether its claim waits, the tournaments finished and among the ten best, and the trophies;
//                      " unknown" follows where the game holds no record of it
//     tournament-reward ID    says "tournament-reward ID RANK" and what its place pays, as TYPE=COUNT
//     claim-tournament takes the tournaments' step after an action, as the game does: "claim open" follows once it
//                      opened the claim window, which pays, and it says "claim-tournament none" if no claim waits,
//                      and "claim-tournament behind KIND" while a popup in front holds it back
//     collect          taps the claim window's Collect, and says "collected true", or "collected false" if it is shut
//     give TYPE COUNT  puts so many of a currency into the wallet (or takes them, below 0), and says "given OK"
//     open KIND [N]    opens a window of that UiBlueprintType, with a number for its parameter, and says "opened KIND"
//     section INDEX    moves to the main screen's section, and says "section INDEX"
//     next-spin A B C  the slot machine's next spin stops on these symbols, such as Attack, and says "next-spin OK"
//     tap PATH         presses and releases the pointer on the middle of the nearest shown object of an open window
//                      that the path finds, and says "tapped PATH true", or "tapped PATH false" if none shows, or
//                      "tapped PATH covered BY" without a touch if BY in front would take it; a PATH in quotes
//                      is a label's whole text
//     drag PATH DX DY SECONDS  presses there, moves by so much over so long and lets go, and says "dragged PATH OK"
//     shows PATH       says "shows PATH true" while an open window shows such an object
//     bingo            says "bingo CARDS FINISHED": the team bingo's cards claimed, as the items that they gave and the
//                      full sets that these made, and whether the card in play is full and waits for its claim
//     skip-tutorial    moves the player past the first levels and the tutorial, as a scenario's `start` does, saves,
//                      and says "skipped"; the next start plays on from there
//     save             saves the profile now
//     type TEXT        types into the field that has the keyboard, and says "typed"
//     away SECONDS     minimises the game and brings it back as if so long had passed on the device's clock, and
//                      says "back"; the sync that the return asks for follows as it would
//     login NAME       logs out of the network, if logged in, and logs in to the account of that first name or id
//                      through the login's sheet ("new" makes one); says "logged-in FBID", or "login-failed NAME" if
//                      the sheet does not offer it. The game then looks for the account's player, as after any login.
//     forge-network-id ID  writes the network id into the save, as a player who edits an older save would, saves,
//                      and says "forged"
//     quit             closes the game
// Unasked it says "push METHOD ..." for each push heard, "joined TEAM_ID" when the player's team is in, "deposit
// CONTEXT TYPE COUNT" for each gain, "hub up" and "hub down", "network up" and "network down", "answered PATH STATUS"
// for each answer to the gifts' endpoints, "saved TIME" for each finished save of the profile, "purchased OK" after
// each purchase, "claim closed" when the claim window shuts, and "log LEVEL TEXT" for each warning and error.
#include "app/Game.h"
#include "app/GameScenes.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/window/TournamentPopups.h"
#include "competition/trophies/TrophyService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SyncSignals.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/profile/PairtileCache.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "engine/system/SystemClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "engine/widgets/Button.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/core/EventSwitch.h"
#include "events/core/ShopEventAddOns.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/match/PairtileService.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/tutorial/TutorialRows.h"
#include "net/hub/ConnectionService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Api.h"
#include "net/requests/CheckNetworkStateService.h"
#include "net/requests/NetworkSignals.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"
#include "platform/billing/TestStore.h"
#include "platform/login/LoopbackFacebookLogin.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "social/friends/gifts/GiftsController.h"
#include "social/friends/gifts/GiftsService.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/bingo/BingoRecords.h"
#include "social/teams/section/TeamsController.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/UiOrchestrator.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <poll.h>
#include <sstream>
#include <thread>
#include <unistd.h>

#include <CLI/CLI.hpp>

namespace {

void Say(const std::string& line) {
    std::string flat = line;
    std::ranges::replace(flat, '\n', ' ');
    std::fprintf(stdout, "%s\n", flat.c_str());
    std::fflush(stdout);
}

/// What has come on the standard input, a whole line at a time, without waiting.
std::vector<std::string> NewLines() {
    static std::string pending;
    std::vector<std::string> lines;
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN)) {
        char chunk[1024];
        const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0)
            break;
        pending.append(chunk, count);
    }
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        lines.push_back(pending.substr(0, end));
    return lines;
}

/// The real clock, which a time away moves on without the wait.
class AwayClock final : public IClock {
public:
    DateTime UtcNow() const override { return _real.UtcNow() + _skipped; }
    TimeSpan UtcOffset(DateTime moment) const override { return _real.UtcOffset(moment); }
    TimeSpan Monotonic() const override { return _real.Monotonic() + _skipped; }

    void Skip(TimeSpan span) { _skipped += span; }

private:
    SystemClock _real;
    TimeSpan _skipped;
};

class Peer : public Owner {
public:
    Peer(Engine& engine, AwayClock& clock) : _engine(engine), _clock(clock) {}

    /// After each frame. False once the game is to end.
    bool Step() {
        Container* scene = MainScene();
        if (!scene)
            return true;
        auto& hub = scene->Resolve<ConnectionService>();
        if (!_heard) {
            _heard = true;
            Listen(scene->Resolve<SignalBus>(), scene->Resolve<TeamsService>(),
                   scene->Resolve<Library>().Get<MeUserData>()->UserId());
        }
        ReportClaimWindow(scene->Resolve<TournamentClaimController>());
        Report(hub.HasConnection(), _hubUp, "hub");
        Report(scene->Resolve<CheckNetworkStateService>().Available, _networkUp, "network");
        if (!_ready && hub.HasConnection()) {
            _ready = true;
            Say("ready " + scene->Resolve<Library>().Get<MeUserData>()->UserId());
        }
        StepLogin(scene->Resolve<LoopbackFacebookLogin>());
        if (!_hand.empty()) {
            // One move of the pointer a frame, as a hand would make them; commands wait behind it.
            _hand.front()();
            _hand.pop_front();
            return true;
        }
        for (const std::string& line : NewLines()) {
            if (!Run(*scene, scene->Resolve<TeamHubCalls>(), line))
                return false;
        }
        return true;
    }

private:
    Container* MainScene() const {
        const Scene* main = _engine.Get<World>().FindScene(GameScenes::Main);
        return main ? &main->Services() : nullptr;
    }

    static void Report(bool now, std::optional<bool>& before, const char* what) {
        if (before != now)
            Say(Format("{} {}", what, now ? "up" : "down"));
        before = now;
    }

    void ReportClaimWindow(const TournamentClaimController& claim) {
        const bool open = claim.IsOpen();
        if (open == _claimOpen)
            return;
        _claimOpen = open;
        Say(open ? "claim open" : "claim closed");
    }

    void Listen(SignalBus& signals, TeamsService& teams, const std::string& me) {
        signals.Subscribe<OnJoinedTeam>(
            this, [&teams](const OnJoinedTeam&) { Say(Format("joined {}", teams.GetMyTeamId())); });
        signals.Subscribe<IHaveBeenKickedFromTeamSignal>(this, [&teams] {
            teams.ClearMyTeamCache();
            Say("left");
        });
        signals.Subscribe<DepositedCurrency>(this, [](const DepositedCurrency& deposit) {
            Say(Format("deposit {} {} {}", deposit.Operation.Context.Context, ToString(deposit.Operation.Currency.Type),
                       deposit.Operation.Currency.Count));
        });
        signals.Subscribe<ChatEntriesUpdatedSignals>(
            this, [&teams] { Say(Format("history {}", teams.GetMyTeamCache()->ChatMessages->size())); });
        signals.Subscribe<OnChatMessageUpdateSignal>(this, [](const OnChatMessageUpdateSignal& chat) {
            Say(Format("push ChatUpdated {} {}", chat.ChatData.UserId, chat.ChatData.Message));
        });
        signals.Subscribe<OnPleadUpdateSignal>(this, [](const OnPleadUpdateSignal& plea) {
            Say(Format("push PleadUpdated {} {} {}", plea.PleadData.RequesterUserId, plea.PleadData.Progress,
                       plea.PleadData.Target));
        });
        signals.Subscribe<UserStatusChangedReceivedSignal>(this, [](const UserStatusChangedReceivedSignal& status) {
            Say(Format("push UserStatusChanged {} {}", status.UserStatus.UserId, ToString(status.UserStatus.Event)));
        });
        signals.Subscribe<PurchaseExecutedSignal>(
            this, [](const PurchaseExecutedSignal& purchase) { Say(Format("purchased {}", purchase.IsSuccess())); });
        signals.Subscribe<ServerSyncCompletedSignal>(this, [](const ServerSyncCompletedSignal& sync) {
            if (sync.Type == SyncType::Full)
                Say("synced");
        });
        signals.Subscribe<ServerResponseSignal>(this, [](const ServerResponseSignal& answer) {
            if (answer.Address == Api::SendGift || answer.Address == Api::ClaimGift) {
                const auto* status = std::any_cast<int64_t>(&answer.Response);
                Say(Format("answered {} {}", answer.Address == Api::SendGift ? "gifts/send" : "gifts/claim",
                           status ? *status : answer.ErrorCode));
            }
        });
    }

    bool Run(Container& scene, TeamHubCalls& hub, const std::string& line) {
        const std::string_view command = std::string_view(line).substr(0, line.find(' '));
        const std::string argument = line.size() > command.size() ? line.substr(command.size() + 1) : "";
        if (command == "chat") {
            hub.SendChat({.Message = argument}, WeakCallback<bool, int64_t>(this, [](bool ok, int64_t id) {
                             Say(Format("sent {} {}", ok, id));
                         }));
        } else if (command == "plead") {
            hub.RequestEnergy(
                {.TargetAmount = std::stoll(argument)},
                WeakCallback<bool, int64_t>(this, [](bool ok, int64_t id) { Say(Format("pleaded {} {}", ok, id)); }));
        } else if (command == "create") {
            hub.CreateTeam({{.Name = argument, .Badge = "1", .JoinType = TeamJoinType::Open}},
                           [](auto reply, int64_t id) { Say(Format("created {} {}", reply && reply->Success, id)); });
        } else if (command == "join") {
            hub.JoinTeam({.TeamId = std::stoll(argument)}, {});
        } else if (command == "leave") {
            hub.LeaveTeam({});
        } else if (command == "team-plead") {
            auto& teams = scene.Resolve<TeamsService>();
            const bool sent = teams.RequestEnergy(WeakCallback<>(this, [&scene] {
                Say(Format("plea open {}", scene.Resolve<Library>().Get<TeamCacheData>()->CurrentPlead.Id));
            }));
            Say(Format("team-pleaded {}", sent));
        } else if (command == "donate") {
            const bool sent = scene.Resolve<TeamsService>().DonateEnergy(
                std::stoll(argument), WeakCallback<bool>(this, [](bool ok) { Say(Format("donated {}", ok)); }));
            if (!sent)
                Say("donated false");
        } else if (command == "history") {
            auto& teams = scene.Resolve<TeamsService>();
            teams.GetTeamHistoryLog(teams.GetMyTeamId());
        } else if (command == "team-chat") {
            scene.Resolve<TeamsController>().SendChatMessage(
                argument, WeakCallback<bool>(this, [](bool ok) { Say(Format("team-chatted {}", ok)); }));
        } else if (command == "chat-entries") {
            const auto& entries = scene.Resolve<TeamsController>().State().TeamChatData->ChatEntryData->Items;
            std::string said = Format("chat-entries {}", entries.size());
            for (const auto& entry : entries)
                said += Format(" {}", entry->Id);
            Say(said);
        } else if (command == "tab") {
            scene.Resolve<TeamsController>().SwitchTab(ParseEnum<TeamsTabType>(argument).value_or(TeamsTabType::None));
            Say("tab " + argument);
        } else if (command == "unread") {
            Say(Format("unread {}", scene.Resolve<Library>().Get<TeamCacheData>()->NumUnreadMessages));
        } else if (command == "balance") {
            const auto type = ParseEnum<CurrencyType>(argument).value_or(CurrencyType::None);
            Say(Format("balance {} {}", argument, scene.Resolve<PlayerCurrencyService>().GetCount(type)));
        } else if (command == "sees") {
            bool seen = false;
            for (Graphic* graphic : _engine.Get<Stage>().VisibleGraphics())
                if (const auto* label = dynamic_cast<Label*>(graphic))
                    seen |= label->Text().find(argument) != std::string::npos;
            Say(Format("sees {}", seen));
        } else if (command == "windows") {
            std::string open = "windows";
            for (const auto& controller : scene.ResolveAll<IWiredController>())
                if (controller->IsOpen())
                    open += " " + ToString(controller->BlueprintType());
            Say(open);
        } else if (command == "close-popups") {
            std::string closed = "closed";
            auto& popups = scene.Resolve<PopupOrchestrator>();
            for (int left = 10; left > 0 && popups.TopController(); --left) {
                closed += " " + ToString(popups.TopController()->BlueprintType());
                scene.Resolve<UiOrchestrator>().CloseController(popups.TopController());
            }
            Say(closed);
        } else if (command == "close-over") {
            // The popups in front of the window that shows the path, as their close buttons close them.
            std::string closed = "closed";
            auto& popups = scene.Resolve<PopupOrchestrator>();
            for (int left = 10; left > 0 && popups.TopController(); --left) {
                IWiredController* top = popups.TopController();
                const SceneObject* window = top->IsOpen() ? top->TryGetTransform() : nullptr;
                const SceneObject* found = Shown(scene, argument);
                if (window && found && found->IsInside(*window))
                    break;
                closed += " " + ToString(top->BlueprintType());
                scene.Resolve<UiOrchestrator>().CloseController(top);
            }
            Say(closed);
        } else if (command == "sync") {
            scene.Resolve<DataLoader>().Sync(SyncType::Full, true);
        } else if (command == "send-gift" || command == "claim-gift") {
            const std::string friendId = argument.substr(0, argument.find(' '));
            const auto type = ParseEnum<GiftType>(argument.substr(argument.find(' ') + 1));
            if (!type) {
                Say("unknown " + line);
            } else if (command == "send-gift") {
                scene.Resolve<DataLoader>().SaveInOneWrite(
                    [&] { scene.Resolve<GiftsService>().SendGift(*type, friendId, ""); });
                Say("queued");
            } else {
                Say(Format("claimed {}", scene.Resolve<GiftsController>().ClaimGiftFrom(friendId, *type)));
            }
        } else if (command == "coins") {
            Say(Format("coins {}", scene.Resolve<PlayerCurrencyService>().GetCount(CurrencyType::Coins)));
        } else if (command == "wallet") {
            std::string wallet = "wallet";
            auto& currencies = scene.Resolve<PlayerCurrencyService>();
            for (const CurrencyType type : EnumValues<CurrencyType>())
                if (const int64_t count = currencies.GetCount(type); count != 0)
                    wallet += Format(" {}={}", ToString(type), count);
            Say(wallet);
        } else if (command == "free-chest") {
            auto& chests = scene.Resolve<ChestService>();
            const bool due = chests.IsFreeClaimable();
            if (due)
                chests.ClaimFreeChest();
            Say(Format("chest {}", due));
        } else if (command == "chest-due") {
            Say(Format("chest-due {}", scene.Resolve<ChestService>().IsFreeClaimable()));
        } else if (command == "buy-piggy") {
            BuyPiggyBank(scene);
        } else if (command.starts_with("tournament") || command == "claim-tournament" || command == "collect") {
            Tournament(scene, command, argument);
        } else if (command == "give") {
            const auto type = ParseEnum<CurrencyType>(argument.substr(0, argument.find(' ')));
            const int64_t amount = ParseLong(argument.substr(argument.find(' ') + 1)).value_or(0);
            auto& currencies = scene.Resolve<PlayerCurrencyService>();
            const CurrencyOperation operation{{"test"}, {type.value_or(CurrencyType::None), std::abs(amount)}};
            const bool given =
                type && (amount < 0 ? currencies.TryWithdraw(operation) : currencies.TryDeposit(operation));
            scene.Resolve<DataLoader>().Save(false);
            Say(Format("given {}", given));
        } else if (command == "open") {
            const std::string kind = argument.substr(0, argument.find(' '));
            std::any parameters;
            if (argument.find(' ') != std::string::npos)
                parameters = static_cast<int>(ParseLong(argument.substr(argument.find(' ') + 1)).value_or(0));
            if (const auto type = ParseEnum<UiBlueprintType>(kind)) {
                scene.Resolve<UiOrchestrator>().Open(*type, std::move(parameters));
                Say("opened " + kind);
            } else {
                Say("unknown " + line);
            }
        } else if (command == "next-spin") {
            SpinData spin;
            std::istringstream names(argument);
            for (std::string name; names >> name;)
                if (const auto symbol = ParseEnum<SpinResultType>(name))
                    spin.Reels.push_back(*symbol);
            const bool whole = spin.Reels.size() == 3;
            if (whole)
                scene.Resolve<SlotSpinResultDealer>().SetTest(spin, false);
            Say(Format("next-spin {}", whole));
        } else if (command == "section") {
            scene.Resolve<UiOrchestrator>().GoToSection(static_cast<int>(ParseLong(argument).value_or(0)));
            Say("section " + argument);
        } else if (command == "tap" || command == "shows") {
            const SceneObject* found = Shown(scene, argument);
            if (command == "shows") {
                Say(Format("shows {} {}", argument, found != nullptr));
            } else if (!found) {
                Say(Format("tapped {} false", argument));
            } else if (const SceneObject* obstacle = Obstacle(*found, found->WorldRect().Center())) {
                // Something in front, such as a popup that has just opened, would take the touch.
                Say(Format("tapped {} covered {}", argument, obstacle->Path()));
            } else {
                const Vec2 at = found->WorldRect().Center();
                auto& input = _engine.Get<Input>();
                input.Press(at);
                _hand.push_back([&input, at] { input.Release(at); });
                Say(Format("tapped {} true", argument));
            }
        } else if (command == "drag") {
            Drag(scene, argument);
        } else if (command == "bingo") {
            // Each claimed card gives an item, and each full set takes one item of every kind of its collection.
            const auto cache = scene.Resolve<Library>().Get<BingoEventCache>();
            const auto& settings = scene.Resolve<BingoEventSettings>();
            std::vector<BingoItem> group;
            int64_t cards = -1;
            if (cache && settings.GetItemGroupById(cache->ItemGroupId, group)) {
                cards = static_cast<int64_t>(group.size()) * cache->CompletedCollections;
                for (const SimpleBingoItem& item : cache->Items)
                    if (settings.GetItemGroupId(item.Id) == cache->ItemGroupId)
                        cards += item.Amount;
            }
            Say(Format("bingo {} {}", cards, scene.Resolve<BingoEventService>().IsGameFinished()));
        } else if (command == "skip-tutorial") {
            const Library& library = scene.Resolve<Library>();
            if (const auto progress = library.Get<PairtileCache>(); progress && progress->Level == 1)
                progress->Level = scene.Resolve<PairtileService>().INTRO_LEVELS + 1;
            if (const auto profile = library.Get<ProfileData>(); profile && profile->AltBuildingData) {
                AltTutorialCache& tutorial = profile->AltBuildingData->Tutorial;
                tutorial = {.Completed = true};
                for (const auto& conditional : library.GetAll<TutorialConditional, std::string>())
                    tutorial.ConditionalTutorialsDone.push_back(conditional->Name);
            }
            scene.Resolve<DataLoader>().Save(false);
            Say("skipped");
        } else if (command == "save") {
            scene.Resolve<DataLoader>().Save(false);
        } else if (command == "type") {
            _engine.Get<Input>().Type(argument);
            Say("typed");
        } else if (command == "away") {
            _engine.SetFocus(false);
            _clock.Skip(TimeSpan::FromSeconds(ParseDouble(argument).value_or(0)));
            _engine.SetFocus(true);
            Say("back");
        } else if (command == "login") {
            auto& provider = scene.Resolve<FacebookDataProvider>();
            if (scene.Resolve<LoopbackFacebookLogin>().IsLoggedIn())
                provider.FbLogout();
            _login = argument;
            _loginPicked = false;
            provider.FbConnect(UiBlueprintType::None);
        } else if (command == "forge-network-id") {
            scene.Resolve<Library>().Get<MeUserData>()->FbId = argument;
            scene.Resolve<DataLoader>().Save(false);
            Say("forged");
        } else if (command == "quit") {
            return false;
        } else {
            Say("unknown " + line);
        }
        return true;
    }

    /// The first object of an open window, the topmost window first, that the path finds and that is shown.
    /// A path in quotes is the whole text of a label.
    /// The nearest shown descendant of that name: a list's rows repeat their parts, and the first row may hide them.
    static const SceneObject* FirstShown(const SceneObject& root, std::string_view name) {
        std::vector<const SceneObject*> nearestFirst{&root};
        for (size_t i = 0; i < nearestFirst.size(); ++i) {
            for (const SceneObject* child : nearestFirst[i]->Children()) {
                if (!child->IsActiveInHierarchy())
                    continue;
                if (child->Name() == name)
                    return child;
                nearestFirst.push_back(child);
            }
        }
        return nullptr;
    }

    static const SceneObject* Shown(Container& scene, const std::string& path) {
        const bool text = path.size() > 1 && path.starts_with('"') && path.ends_with('"');
        const SceneObject* found = nullptr;
        for (const auto& controller : scene.ResolveAll<IWiredController>()) {
            const SceneObject* window = controller->IsOpen() ? controller->TryGetTransform() : nullptr;
            const SceneObject* object = !window || text                       ? nullptr
                                        : path.find('/') == std::string::npos ? FirstShown(*window, path)
                                                                              : window->FindDeep(path);
            if (window && text)
                for (const Label* label : window->GetComponentsInChildren<Label>())
                    if (label->Text() == path.substr(1, path.size() - 2) && label->Object().IsActiveInHierarchy())
                        object = &label->Object();
            if (object && object->IsActiveInHierarchy())
                found = object;
        }
        return found;
    }

    /// What would take a touch there instead of the object, as the scenarios' taps judge it: the object or what is
    /// inside it takes it, or the receiver of its taps, or a backdrop of its own where it receives none. Null if the
    /// touch reaches it.
    const SceneObject* Obstacle(const SceneObject& object, Vec2 at) const {
        const auto receiver = [](SceneObject* start) {
            SceneObject* clicked = Pointer::FindReceiver<IPointerClickHandler>(start);
            return clicked ? clicked : Pointer::FindReceiver<IPointerDownHandler>(start);
        };
        const auto isBackdrop = [&object](const SceneObject& backdrop) {
            for (const SceneObject* branch = &object; branch; branch = branch->Parent())
                if (branch->Parent() && branch->Parent() == backdrop.Parent())
                    return backdrop.SiblingIndex() <= branch->SiblingIndex();
            return false;
        };
        SceneObject* hit = _engine.Get<InputRouter>().ObjectAt(at);
        if (!hit)
            return &object;
        SceneObject* meant = receiver(const_cast<SceneObject*>(&object));
        const bool reaches = hit->IsInside(object) || (meant ? receiver(hit) == meant : isBackdrop(*hit));
        return reaches ? nullptr : hit;
    }

    void Drag(Container& scene, const std::string& argument) {
        std::istringstream words(argument);
        std::string path;
        float dx = 0, dy = 0, seconds = 0.3f;
        words >> path >> dx >> dy >> seconds;
        const SceneObject* found = Shown(scene, path);
        if (!found)
            return Say(Format("dragged {} false", path));
        const Vec2 from = found->WorldRect().Center();
        auto& input = _engine.Get<Input>();
        input.Press(from);
        const int steps = std::max(static_cast<int>(seconds * 60), 1);
        for (int step = 1; step <= steps; ++step) {
            const float part = static_cast<float>(step) / static_cast<float>(steps);
            _hand.push_back([&input, at = Vec2{from.X + dx * part, from.Y + dy * part}] { input.Move(at); });
        }
        for (int rest = 0; rest < 24; ++rest)
            _hand.push_back([] {});
        _hand.push_back([&input, at = Vec2{from.X + dx, from.Y + dy}, path] {
            input.Release(at);
            Say(Format("dragged {} true", path));
        });
    }

    /// The classic tournament's commands.
    void Tournament(Container& scene, std::string_view command, const std::string& argument) {
        auto& tournaments = scene.Resolve<TournamentService>();
        const auto record = [&]() -> TournamentProgress* {
            for (TournamentProgress* found : tournaments.GetAllTournaments())
                if (std::to_string(found->Identifier) == argument)
                    return found;
            return nullptr;
        };
        if (command == "tournament") {
            const TournamentProgress* active = tournaments.GetActiveTournament();
            Say(active ? Format("tournament {} {} {} {}", active->Identifier, active->TournamentEndsIn,
                                active->Unlocked, active->Points)
                       : "tournament 0");
        } else if (command == "tournament-play") {
            for (int64_t task = ParseLong(argument).value_or(0); task > 0; --task)
                tournaments.SubtaskCompleted();
            scene.Resolve<DataLoader>().Save(false);
            Say("tournament-played");
        } else if (command == "tournament-state") {
            const TournamentProgress* found = record();
            const auto stats = scene.Resolve<Library>().Get<GameStats>();
            const bool due = found && tournaments.TournamentFinished(found) && !found->Claimed;
            Say(Format("tournament-state {} {} {} {} {} {}{}", argument, found && found->Claimed, due,
                       stats ? stats->TotalTournaments : -1, stats ? stats->TournamentTopFinishCount : -1,
                       scene.Resolve<TrophyService>().UnlockedTrophyCount(), found ? "" : " unknown"));
        } else if (command == "tournament-reward") {
            const TournamentProgress* found = record();
            const int rank = found ? tournaments.GetTournamentRank(found) : 0;
            const TournamentReward reward =
                (found ? tournaments.CurrentReward(*found, rank) : std::nullopt).value_or(TournamentReward::Empty());
            std::string said = Format("tournament-reward {} {}", argument, rank);
            using enum CurrencyType;
            const CurrencyType chest = reward.Chest == ChestType::GOLD     ? ChestGold
                                       : reward.Chest == ChestType::SILVER ? ChestSilver
                                       : reward.Chest == ChestType::BRONZE ? ChestBronze
                                                                           : None;
            for (const auto& [type, count] :
                 {std::pair{Coins, reward.Coins}, std::pair{Energy, int64_t{reward.Energy}},
                  std::pair{VipExperience, reward.Experience}, std::pair{TeamToken, reward.TeamToken},
                  std::pair{Rolls, reward.Rolls}, std::pair{ToolBoxRegular, reward.Toolbox},
                  std::pair{chest, int64_t{chest != None}}})
                if (type != None && count > 0)
                    said += Format(" {}={}", ToString(type), count);
            Say(said);
        } else if (command == "claim-tournament") {
            AutospinCondition condition{};
            TournamentProgress* due = nullptr;
            if (tournaments.NextTournamentStep(condition, due) == TournamentFlowStep::Claim && due)
                scene.Resolve<UiOrchestrator>().Open<TournamentClaimController>(*due);
            else
                Say("claim-tournament none");
            if (const IWiredController* front = scene.Resolve<PopupOrchestrator>().TopController();
                front && front->BlueprintType() != UiBlueprintType::TournamentClaim)
                Say("claim-tournament behind " + ToString(front->BlueprintType()));
        } else if (command == "collect") {
            auto& claim = scene.Resolve<TournamentClaimController>();
            SceneObject* window = claim.IsOpen() ? claim.TryGetTransform() : nullptr;
            SceneObject* collect = window ? window->FindDeep("Collect") : nullptr;
            Button* button = collect ? collect->GetComponent<Button>() : nullptr;
            if (button)
                button->OnPointerClick({});
            Say(Format("collected {}", button != nullptr));
        }
    }

    /// Picks the account of the login that was asked for once the sheet offers it, and says when it is in.
    void StepLogin(LoopbackFacebookLogin& network) {
        if (!_login)
            return;
        if (!_loginPicked) {
            const auto& prompt = network.OpenPrompt();
            if (!prompt)
                return;
            _loginPicked = true;
            if (*_login == "new")
                return network.PickNewAccount();
            for (const auto& account : prompt->Accounts)
                if (account.FbId == *_login || account.Name.starts_with(*_login))
                    return network.PickAccount(account.FbId);
            network.Cancel();
            Say("login-failed " + *std::exchange(_login, std::nullopt));
            return;
        }
        if (network.IsLoggedIn()) {
            Say("logged-in " + network.CurrentUserId());
            _login.reset();
        }
    }

    /// As a player who has filled it would, through the bank's own purchase and the test store's dialog.
    void BuyPiggyBank(Container& scene) {
        auto& piggy = scene.Resolve<PiggyBankService>();
        std::shared_ptr<EventState> state;
        const PiggyBankAddOnData* addOn = piggy.AddOn();
        if (!piggy.IsPiggyBankActive(state) || !state || !addOn)
            return Say("piggy false");
        state->Progress = std::max(state->Progress, addOn->Threshold);
        piggy.BuyingPiggyBank = true;
        auto& commerce = scene.Resolve<CommerceService>();
        const auto target = commerce.GetCommerceTarget(addOn->ProductId);
        if (!target || !commerce.TryPurchase({*target, CurrencyOperationContext::PiggyBankUI()})) {
            piggy.BuyingPiggyBank = false;
            return Say("piggy false");
        }
        auto& store = scene.Resolve<TestStore>();
        if (!store.OpenCheckout()) {
            piggy.BuyingPiggyBank = false;
            return Say("piggy false");
        }
        store.Pay();
        Say("piggy true");
    }

    Engine& _engine;
    AwayClock& _clock;
    bool _heard = false;
    bool _ready = false;
    bool _claimOpen = false;
    /// The pointer's moves still to make, one a frame.
    std::deque<std::function<void()>> _hand;
    std::optional<bool> _hubUp;
    std::optional<bool> _networkUp;
    /// The first name of the account that `login` asked for, until it is in.
    std::optional<std::string> _login;
    bool _loginPicked = false;
};

} // namespace

int main(int argc, char** argv) {
    std::string server;
    std::string folder;
    CLI::App program("The game without a screen, steered through its standard input.");
    program.add_option("--server", server, "The pairtile-server to play on")->required();
    program.add_option("--data-dir", folder, "Where the game keeps the player")->required();
    bool timedEvents = false;
    std::string mechanic;
    program.add_flag("--timed-events", timedEvents, "Runs the timed events that the server hands out");
    program.add_option("--main-mechanic", mechanic, "Plays this main mechanic, such as Spinner or BoardGame");
    CLI11_PARSE(program, argc, argv);

    Log::SetSink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            Say(Format("log {} {}", level == LogLevel::Error ? "error" : "warning", line));
        else if (constexpr std::string_view Saved = "The stable copy of "; line.starts_with(Saved))
            Say(Format("saved {}", line.substr(Saved.size(), line.find(' ', Saved.size()) - Saved.size())));
    });
    std::optional<MechanicType> chosen;
    if (!mechanic.empty() && !(chosen = ParseEnum<MechanicType>(mechanic))) {
        Say("log error there is no main mechanic " + mechanic);
        return 2;
    }
    try {
        const auto clock = std::make_shared<AwayClock>();
        Engine engine({.DataFolder = folder, .KeyFolder = folder + "/../keys", .Clock = clock});
        GameOptions options{.ServerUrl = server};
        options.Overrides = [timedEvents, chosen](Container& project) {
            if (timedEvents)
                project.BindInstance(std::make_shared<EventSwitch>(true));
            if (chosen)
                project.BindInstance(std::make_shared<MainMechanicSettings>(*chosen));
        };
        engine.Start(std::make_unique<Game>(std::move(options)));
        Peer peer(engine, *clock);
        constexpr auto FrameLength = std::chrono::microseconds(1'000'000 / 60);
        for (auto next = std::chrono::steady_clock::now(); peer.Step(); next += FrameLength) {
            engine.Step(1.0f / 60);
            std::this_thread::sleep_until(next);
        }
        engine.Close();
        return 0;
    } catch (const std::exception& error) {
        Say(Format("log error {}", error.what()));
        return 1;
    }
}
