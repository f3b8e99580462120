#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Time.h"
#include "engine/base/Faults.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/input/Pointer.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/match/board/CardData.h"
#include "game/match/board/Pairtile.h"
#include "game/match/rules/PairtileState.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/controller/SlotMechanic.h"
#include "net/requests/Server.h"
#include "server/Backend.h"
#include "server/world/Peers.h"
#include "server/world/World.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tests/support/BoardPlayer.h"
#include "tests/support/LevelSolutions.h"
#include "tests/support/Scenario.h"
#include "tests/support/ServerAway.h"
#include "tests/support/Sight.h"
#include "tests/support/TestServer.h"
#include "ui/windows/IWiredController.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <deque>
#include <random>
#include <set>

namespace {

/// Beside `ServerAwayLines`, what a broken server makes the game log. The monkey tolerates these while it has broken
/// the server, and for a while after, as the game sends failed requests again.
constexpr std::string_view ServerErrors[] = {
    "Trace:",
    // A profile window whose player could not be fetched says so, and names the status.
    "Could not connect to server",
    "HTTP 400 | 400",
    "HTTP 401 | 401",
    "HTTP 404 | 404",
    "HTTP 423 | 423",
    "HTTP 429 | 429",
    "HTTP 500 | 500",
    "HTTP 502 | 502",
    "HTTP 503 | 503",
    "HTTP 504 | 504",
    "Timeout was reached | 0",
    // A picture that was on its way when the game stalled, as a request does.
    "ERROR: Type: ConnectionError Message: Timeout was reached",
    "The server did not give the friend list",
    // The teams' requests read a failed status as an answer that cannot be read.
    "The teams request was answered with",
    // A refused login opens a window of no listed kind, which the orchestrator reports each time.
    "ConnectionDropped is not a section",
    // A hub call under way when the hub's connection breaks fails with it, and one made while it is down fails so.
    "The hub connection was lost",
    "The hub connection is not open",
};
constexpr double SecondsToHeal = 240;

/// What the development build's debug panel logs as errors on purpose, as its diagnostics.
constexpr std::string_view DebugPanelLines[] = {
    "DEBUG :: OnInviteClicked",
    "The ads mediation is not initialised",
    "BoardGameEventCache CLEARED",
    "Time.timeScale=",
    "is not locked",
    "No story with key",
    "Could not create Chapter=",
    "NO chapter",
    "No task",
    "PlayerXP set to",
    "Show Answer:",
    "Debug spin set",
    // The spin entry's reading of text that names no result.
    "Incorrect spin result type",
    // A task row left on screen when the panel clears the building's chapters under it.
    "Something is wrong with subtask",
    "Invited ",
    // The panel's "Clear building" empties the building's chapters, and the task service repairs them on its next
    // look, saying so as it does for a save that lost them.
    "Something was wrong with AltPlayerData Chapter Data",
};

/// What the game logs as an error in the course of play: a new occurrence of the board game's event, which comes
/// round while the monkey moves the clock, drops the progress of the one before; and a second invite of a player
/// whom the team has invited already, which the server refuses, and the game logs and alerts as any refused invite;
/// a purchase of lives or coins for more gems than the player holds, which leads to the gems' shop; and a roll of the
/// board that stops on a tile without an item (met after the clock had moved on by more than half an hour), which the
/// board's rule logs as an error, pays nothing for and plays on.
constexpr std::string_view CourseLines[] = {"Board game data reset", "already exists | Code: 1731",
                                            "Unable to buy because cannot withdraw", "Will Land on Blank"};

// The hub's connections open at "/ws/realtime": a trouble there breaks those that are open, and new ones.
constexpr std::string_view ServerPaths[] = {"",       "/api/",    "/profiles/",   "/telemetry", "/gifts/",
                                            "/time/", "/config/", "/ws/realtime", "/teams/",    "/friends/",
                                            "/rtt/",  "/dms/",    "/identity/",   "/tournament"};

/// What the world's people say: plain, long, and in other scripts.
constexpr std::string_view Sayings[] = {
    "Hello team!",
    "Anyone need lives?",
    "gg",
    "Almost done with this chapter",
    "Ça va? Très bien, merci 😀",
    "Спасибо за жизни",
    "ありがとう！",
    "A long line about the tiles of today, which goes on and on and on about the level with the birds in it and the "
    "blinds that roll down just as one is about to win, and the magnet that always comes too late"};
constexpr int ServerStatuses[] = {400, 401, 404, 423, 429, 500, 502, 503, 504};

/// The development build's button that opens and closes its debug panel.
constexpr std::string_view DebugToggle = "ShowHideButton/Toggle";

/// What the monkey plays after every start of the game, once it has loaded, as `monkey-on-start` gives it.
struct MonkeyOnStart {
    std::vector<std::string> Lines;
};

/// One look at the screen between two frames: its many questions read one collection of the scenes.
class Look {
public:
    explicit Look(const Scenario& scenario) : _stage(scenario.Get<Stage>()) { _stage.HoldQuestions(true); }
    ~Look() { _stage.HoldQuestions(false); }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

private:
    Stage& _stage;
};

/// A player who does whatever comes to mind: taps, drags, keys, minimising, the device's clock, and the server
/// breaking under them. At each checkpoint it must find its way back to the play button, as a player would. A player
/// whose main screen plays a game of its own spends most of the time at that game, and sees it answer its button.
class Monkey : public Owner {
public:
    Monkey(Scenario& scenario, uint64_t seed) : _scenario(scenario), _seed(seed), _random(seed) {}

    void Play(int64_t frames, int64_t checkpoint) {
        // A start soon after a reminder fell due counts as its tap, and the game's reminders carry no data for one.
        _scenario.Logged().Allow("Got weird notification user data");
        for (const std::string_view text : CourseLines)
            _scenario.Logged().Allow(std::string(text));
        if (_scenario.Options.Build.IsDevelopment)
            for (const std::string_view text : DebugPanelLines)
                _scenario.Logged().Allow(std::string(text));
        try {
            LivenTheWorld();
            int64_t nextCheckpoint = checkpoint;
            while (_frames < frames) {
                Act();
                Settle();
                if (_frames >= nextCheckpoint) {
                    Checkpoint();
                    nextCheckpoint = _frames + checkpoint;
                }
            }
            Checkpoint();
        } catch (...) {
            std::string trail;
            for (const std::string& action : _trail)
                trail += "\n    " + action;
            Fail("{}\nThe monkey of seed {} was at frame {}, after:{}", Faults::Describe(std::current_exception()),
                 _seed, _frames, trail);
        }
    }

    int64_t Frames() const { return _frames; }
    /// The kinds of window that were open at some moment.
    size_t WindowsSeen() const { return _windowsSeen.size(); }

    /// What the main screen's own game was played: the frames with its button on screen, and the spins of the slot
    /// machine, the dealer's deals and the board's rolls that the game made, and the taps on its button that were
    /// checked for an answer.
    struct Played {
        int64_t FramesAtHome = 0;
        int64_t Spins = 0;
        int64_t Deals = 0;
        int64_t Rolls = 0;
        /// Boards of the board game that were completed and moved on from.
        int64_t Boards = 0;
        int64_t Checks = 0;
    };
    const Played& AtHome() const { return _played; }

private:
    // Dice.
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    /// Spread evenly over the orders of magnitude between the two.
    double Magnitude(double low, double high) { return std::exp(Uniform(std::log(low), std::log(high))); }
    template <class Range>
    const auto& Pick(const Range& range) {
        return range[Between(0, static_cast<int>(std::size(range)) - 1)];
    }
    Vec2 AnyPoint() { return {Uniform(1, CanvasSize.X - 1), Uniform(1, CanvasSize.Y - 1)}; }

    void Note(std::string action) {
        constexpr size_t Kept = 80;
        _trail.push_back(Format("{}: {}", _frames, std::move(action)));
        if (_echoes)
            fmt::print(stderr, "monkey {}\n", _trail.back());
        if (_trail.size() > Kept)
            _trail.pop_front();
    }

    void Run(int frames) {
        _scenario.Frames(frames);
        _frames += frames;
    }

    void Act() {
        // A player of the slot machine, the dealer or the board mostly plays it.
        if (HasHome() && Chance(0.55))
            return PlayAtHome();
        const int roll = Between(0, 999);
        if (roll < 380)
            TapSomething();
        else if (roll < 500)
            TapCard();
        else if (roll < 580)
            TapAnywhere();
        else if (roll < 640)
            DragSomewhere();
        else if (roll < 650)
            Hold();
        else if (roll < 665)
            TurnWheel();
        else if (roll < 740)
            PressEscape();
        else if (roll < 760)
            UseKeyboard();
        else if (roll < 850)
            Wait(Between(1, 120));
        else if (roll < 872)
            VisitSection();
        else if (roll < 900)
            TheWorldActs();
        else if (roll < 920)
            Minimise();
        else if (roll < 940)
            JumpClock();
        else if (roll < 965)
            BreakServer();
        else if (roll < 990)
            MendServer();
        else if (roll < 996)
            Restart(false);
        else
            Restart(true);
    }

    /// Between actions a player takes a moment, and a game that asked to quit is started again.
    void Settle() {
        _scenario.Logged().RejectOtherErrors();
        if (_scenario.IsLoaded())
            for (const UiBlueprintType window : _scenario.OpenWindows())
                _windowsSeen.insert(window);
        StartAgainIfQuit();
        ComeHomeAfterStart();
        NoteWhereItIs();
        // The debug panel's outage fails every answer, as a broken server would, until the panel lifts it.
        if (IsOutage())
            TolerateServerErrors();
        if (_broken.empty() && _toleratesServer && Now() > _healthySince) {
            for (const std::string_view text : ServerAwayLines)
                _scenario.Logged().Disallow(text);
            for (const std::string_view text : ServerErrors)
                _scenario.Logged().Disallow(text);
            _toleratesServer = false;
        }
        Run(Between(0, 3) == 0 ? Between(1, 30) : 1);
    }

    /// The game loads while the monkey goes on; a server that it broke may hold the loading up.
    void Start() {
        _scenario.Launch();
        _homeOpened = false;
        _listening = false;
        _startPlayed = false;
        Run(1);
    }

    /// A game that asked to quit runs no more frames, as the window ends the run after that frame.
    void StartAgainIfQuit() {
        if (!_scenario.Get<Lifecycle>().IsQuitRequested())
            return;
        Note("the game quit, and is started again");
        _scenario.Quit();
        Start();
    }

    // What a player does.
    /// On the way back, the debug panel's own button is left alone: it opens the panel, which covers the screen.
    void TapSomething(bool onTheWayBack = false) {
        std::vector<SceneObject*> targets = Tappables();
        if (onTheWayBack)
            if (const SceneObject* toggle = TappableNamed(DebugToggle))
                std::erase(targets, toggle);
        if (targets.empty())
            return TapAnywhere();
        SceneObject& target = *Pick(targets);
        Note("tap " + target.Path());
        Tap(target.WorldRect().Center());
    }

    /// On the way back, a board that a window covers, one that the back key does not close, has that window tapped.
    void TapCard(bool onTheWayBack = false) {
        if (!IsBoardOpen())
            return TapSomething();
        BoardPlayer player(_scenario);
        const PairtileState& state = player.State();
        // Mostly the card that the level's solution would take next, so that levels are won as well as lost.
        if (const auto solution = LevelSolutions().find(state.GameId);
            solution != LevelSolutions().end() && Chance(0.7)) {
            for (const int index : solution->second) {
                if (!state.Board.IsInPlay(index))
                    continue;
                const TileAddress address = TileAddress::Board(index);
                if (!player.WhyUntappable(address).empty())
                    break;
                Note("tap the solution's card " + address.ToString());
                return Tap(player.MiddleOf(address));
            }
        }
        std::vector<TileAddress> free;
        for (const auto& card : player.Board().GetCards(TileLocation::Board))
            if (card->Look().Has(CardVisual::Interactable) && player.WhyUntappable(card->Address).empty())
                free.push_back(card->Address);
        if (free.empty()) {
            const auto cards = player.Board().GetCards(TileLocation::Board);
            if (!cards.empty())
                Note("no card takes a tap, as " + player.WhyUntappable(cards.front()->Address));
            return onTheWayBack ? TapSomething(true) : TapAnywhere();
        }
        const TileAddress address = Pick(free);
        Note("tap the card " + address.ToString());
        Tap(player.MiddleOf(address));
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Note(Format("tap at {:.0f} {:.0f}", point.X, point.Y));
        Tap(point);
    }

    void Tap(Vec2 point) {
        _scenario.Tap(point);
        _frames += 2;
    }

    void DragSomewhere() {
        const std::vector<SceneObject*> targets = Tappables();
        const Vec2 from = !targets.empty() && Chance(0.5) ? Pick(targets)->WorldRect().Center() : AnyPoint();
        const float reach = Magnitude(5, CanvasSize.X);
        const float angle = Uniform(0, 6.2832f);
        const Vec2 to = from + Vec2{std::cos(angle), std::sin(angle)} * reach;
        const float seconds = Uniform(0.02f, 0.8f);
        const float rest = Chance(0.3) ? Uniform(0.1f, 0.6f) : 0;
        Note(Format("drag from {:.0f} {:.0f} to {:.0f} {:.0f} in {:.2f} s", from.X, from.Y, to.X, to.Y, seconds));
        const int before = static_cast<int>(std::ceil(seconds * TestRig::FramesPerSecond));
        _scenario.Drag(from, to, seconds, rest);
        _frames += std::max(before, 1) + static_cast<int>(std::ceil(rest * TestRig::FramesPerSecond)) + 2;
    }

    void Hold() {
        const Vec2 point = AnyPoint();
        const int frames = Between(20, 150);
        Note(Format("hold at {:.0f} {:.0f} for {} frames", point.X, point.Y, frames));
        _scenario.Press(point);
        Run(frames);
        _scenario.Release();
        _frames += 2;
    }

    void TurnWheel() {
        const Vec2 point = AnyPoint();
        const float notches = Uniform(-4, 4);
        Note(Format("turn the wheel {:.1f} at {:.0f} {:.0f}", notches, point.X, point.Y));
        _scenario.Wheel(point, notches);
        ++_frames;
    }

    void PressEscape() {
        Note("escape");
        PressKey(Key::Escape);
    }

    void PressKey(Key key) {
        _scenario.PressKey(key);
        ++_frames;
    }

    void UseKeyboard() {
        if (!_scenario.Get<InputRouter>().CurrentKeyboardTarget())
            return PressEscape();
        if (Chance(0.3)) {
            const Key key =
                Pick(std::array{Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End});
            Note("key " + ToString(key));
            return PressKey(key);
        }
        constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzAEIOU 0123456789-_.!?éü€😀";
        std::string text;
        for (int count = Between(1, 30); count > 0; --count)
            text += Letters[Between(0, static_cast<int>(Letters.size()) - 1)];
        // Bytes are picked one by one, so the text may be broken UTF-8, as a pasted text can be.
        Note(Format("type {} bytes", text.size()));
        _scenario.Type(std::move(text));
        ++_frames;
    }

    void Wait(int frames) {
        Note(Format("wait {} frames", frames));
        Run(frames);
    }

    void Minimise(double longest = 4 * 86400) {
        const double seconds = Magnitude(0.5, longest);
        Note(Format("minimise for {:.0f} s", seconds));
        _scenario.TheEngine().SetFocus(false);
        if (Chance(0.2))
            _scenario.Get<Lifecycle>().LowMemory.Invoke();
        _scenario.Device().Clock().Advance(TimeSpan::FromSeconds(seconds));
        TolerateServerErrors();
        _scenario.TheEngine().SetFocus(true);
        Run(1);
    }

    void JumpClock() {
        VirtualClock& clock = _scenario.Device().Clock();
        if (Chance(0.5)) {
            // A long frame: the game was stalled, and the time went by.
            const double seconds = Magnitude(0.5, 3 * 3600);
            Note(Format("stall for {:.0f} s", seconds));
            clock.Advance(TimeSpan::FromSeconds(seconds));
            TolerateServerErrors();
        } else {
            // The player sets the device's clock, mostly forward, while no time passes.
            const double seconds = Magnitude(60, 10 * 86400) * (Chance(0.2) ? -1 : 1);
            Note(Format("set the device's clock by {:.0f} s", seconds));
            clock.SetUtcNow(clock.UtcNow() + TimeSpan::FromSeconds(seconds));
        }
        Run(1);
    }

    TimeSpan Now() const { return _scenario.Device().Clock().Monotonic(); }

    /// Requests fail while the server is broken, and those that were under way when the game was stalled or sent
    /// away time out.
    void TolerateServerErrors() {
        if (!std::exchange(_toleratesServer, true))
            for (const std::string_view text : ServerAwayLines)
                _scenario.Logged().Allow(std::string(text));
        for (const std::string_view text : ServerErrors)
            _scenario.Logged().Allow(std::string(text));
        _healthySince = std::max(_healthySince, Now() + TimeSpan::FromSeconds(SecondsToHeal));
    }

    void BreakServer() {
        TestServer& server = _scenario.Device().Server();
        const std::string path(Pick(ServerPaths));
        std::string trouble;
        switch (Between(0, 4)) {
        case 0: {
            const double seconds = Magnitude(0.2, 60);
            server.Delay(seconds, path);
            trouble = Format("answers {:.1f} s late", seconds);
            break;
        }
        case 1:
            server.DropAnswers(path);
            trouble = "drops its answers";
            break;
        case 2:
            server.Disconnect(path);
            trouble = "cannot be reached";
            break;
        case 3: {
            const int status = Pick(ServerStatuses);
            server.Force(status, path.empty() ? "/api/" : path);
            trouble = Format("answers {}", status);
            break;
        }
        default: {
            const double seconds = Magnitude(30, 7200);
            server.BeginMaintenance(TimeSpan::FromSeconds(seconds));
            trouble = Format("is in maintenance for {:.0f} s", seconds);
            break;
        }
        }
        _broken.push_back(Format("the server {} at \"{}\"", trouble, path));
        Note(_broken.back());
        TolerateServerErrors();
    }

    void MendServer() {
        if (_broken.empty())
            return Wait(Between(1, 60));
        Note("the server recovers");
        _scenario.Device().Server().Recover();
        _broken.clear();
        TolerateServerErrors();
    }

    /// The server's people act as they would for any player, only more often, so that a run meets all they do.
    void LivenTheWorld() {
        TestServer& server = _scenario.Device().Server();
        server.PeerRule("Newcomer", "Invites", 0.5);
        server.PeerRule("Gift", "Chance", 0.8);
        server.PeerRule("Gift", "Rounds", Json::Array({600, 3600}));
        server.PeerRule("Claim", "Return", 0.5);
        server.PeerRule("Chat", "Seconds", Json::Array({20, 600}));
        server.PeerRule("Plead", "Seconds", Json::Array({60, 1800}));
        server.PeerRule("Teams", "Rounds", Json::Array({600, 3600}));
    }

    /// Something that another player does now, whatever the game is doing: a mate writes, pleads or scores, a
    /// friend sends a gift, a stranger asks to be friends or a team invites.
    void TheWorldActs() {
        const auto me = _scenario.IsLoaded() ? _scenario.Get<Library>().Get<MeUserData>() : nullptr;
        if (!me || me->UserId().empty())
            return Wait(Between(1, 30));
        const std::string player = me->UserId();
        std::string done = "nobody acts";
        _scenario.Device().Server().Change([&](server::Backend& backend) {
            const int64_t team = server::World::TeamOf(backend, player);
            const std::vector<std::string> mates =
                team == 0 ? std::vector<std::string>{} : server::World::ScriptedMembers(backend, team, player);
            const std::string mate = mates.empty() ? "" : Pick(mates);
            switch (Between(0, 6)) {
            case 0:
                if (!mate.empty()) {
                    server::World::Say(backend, mate, std::string(Pick(Sayings)));
                    done = "a mate chats";
                }
                break;
            case 1:
                if (!mate.empty()) {
                    server::World::Plead(backend, mate, Between(1, 5));
                    done = "a mate asks for lives";
                }
                break;
            case 2:
                if (!mate.empty()) {
                    server::Peers::Make(backend, mate, "Write",
                                        Json::Object({{"For", player}, {"Text", std::string(Pick(Sayings))}}));
                    done = "a mate writes to the player";
                }
                break;
            case 3: {
                const std::vector<Json> friends =
                    backend.Store.Query(R"(SELECT from_id AS id FROM friend_links WHERE to_id = ?1 AND accepted = 1
                                           UNION SELECT to_id AS id FROM friend_links WHERE from_id = ?1 AND accepted = 1)",
                                        {player});
                if (!friends.empty()) {
                    const std::string from = Pick(friends)["id"].TryString();
                    server::Peers::Make(backend, from, "SendGift",
                                        Json::Object({{"For", player}, {"Type", Between(1, 4)}}));
                    done = "a friend sends a gift";
                }
                break;
            }
            case 4:
                server::Peers::Make(backend, "", "Newcomer",
                                    Json::Object({{"Name", "Monkey Friend"}, {"For", player}, {"Invite", true}}));
                done = "a newcomer asks to be friends";
                break;
            case 5:
                if (team == 0) {
                    server::Peers::Make(backend, "", "InviteToTeam", Json::Object({{"For", player}}));
                    done = "a team invites the player";
                } else if (const int64_t chest = server::World::RunningTeamChest(backend);
                           chest != 0 && !mate.empty()) {
                    server::World::Score(backend, team, chest, mate, Between(1, 20));
                    done = "a mate scores in the team chest";
                }
                break;
            default:
                server::Peers::Command(backend, {"Plead", Chance(0.7) ? "Donate" : "Ignore", Between(0, 60), ""});
                done = "the next plea is answered";
                break;
            }
        });
        Note(done);
        Run(1);
    }

    /// The footer's buttons lead to the sections, the teams and the playroom among them.
    void VisitSection() {
        constexpr std::string_view Buttons[] = {"ShopButton", "BuildButton", "HomeButton", "TeamsButton",
                                                "PlayroomButton"};
        const std::string_view name = Pick(Buttons);
        SceneObject* button = _scenario.IsLoaded() ? TappableNamed(name) : nullptr;
        if (!button)
            return TapSomething();
        Note("go to the section of " + std::string(name));
        Tap(button->WorldRect().Center());
    }

    void Restart(bool killed) {
        Note(killed ? "the game is killed, and started again" : "the game is closed, and started again");
        if (killed)
            _scenario.Kill();
        else
            _scenario.Quit();
        Start();
    }

    // What the monkey looks at.
    /// The objects on screen that a tap on their middle would work.
    std::vector<SceneObject*> Tappables() const {
        _scenario.Get<LayoutQueue>().Flush();
        const Look look(_scenario);
        const Sight sight(_scenario);
        std::vector<SceneObject*> found;
        for (Graphic* graphic : _scenario.Get<Stage>().VisibleGraphics()) {
            SceneObject* receiver = Pointer::FindReceiver<IPointerClickHandler>(&graphic->Object());
            if (!receiver)
                receiver = Pointer::FindReceiver<IPointerDownHandler>(&graphic->Object());
            if (receiver && std::ranges::find(found, receiver) == found.end() && sight.WhyUntappable(*receiver).empty())
                found.push_back(receiver);
        }
        return found;
    }

    bool IsBoardOpen() const {
        if (!_scenario.IsLoaded() || !_scenario.IsOpen(UiBlueprintType::Pairtile))
            return false;
        const BoardPlayer player(_scenario);
        return player.IsOpen() && !player.State().Won;
    }

    /// Home: the play button of a level, on the building or on the main screen. Where the main screen plays a game of
    /// its own, its button is home as well: the slot machine's spin, a card of the dealer, the board section's roll.
    SceneObject* PlayButton() const {
        constexpr std::string_view Homes[] = {"PlayLevel", "SpinnerSection/SpinButton", "SpinnerSection/Deal/Back",
                                              "AltFooter/Roll", "BoardGame/Footer/Roll"};
        if (!_scenario.IsLoaded())
            return nullptr;
        // Over the building, the window of the main screen's own game is home.
        if (const std::optional<Mechanic> mechanic = MainMechanic())
            if (SceneObject* own = TappableNamed(mechanic->Button))
                return own;
        const Look look(_scenario);
        const Sight sight(_scenario);
        for (const std::string_view home : Homes)
            for (SceneObject* button : sight.VisibleMatches({std::string(home)}))
                if (sight.WhyUntappable(*button).empty())
                    return button;
        return nullptr;
    }

    /// The server is mended and the game in front. Then the monkey looks for the play button, as a player would: by
    /// the back key, the buttons that close things, the tutorial's hand, and waiting. It taps the button, and something
    /// must open or say why not, or the button must give way, as a spin or a dealt card makes it, or the wallet must
    /// change, as a roll of the board, which leaves its button as it was, spends a roll.
    void Checkpoint() {
        _scenario.Device().Server().Recover();
        if (!_broken.empty() || IsOutage())
            TolerateServerErrors();
        _broken.clear();
        if (!_scenario.Get<Lifecycle>().HasFocus())
            _scenario.TheEngine().SetFocus(true);
        Note("checkpoint");

        if (IsBoardOpen() && BoardPlayer(_scenario).IsIdle())
            BoardPlayer(_scenario).CheckAgainstRules();

        constexpr int Attempts = 150;
        std::string steps;
        SceneObject* button = nullptr;
        for (int attempt = 0; !(button = PlayButton()); ++attempt) {
            if (attempt == Attempts)
                Fail("a dead end: the play button cannot be reached; the monkey tried{}", steps);
            // The main screen's game in front, showing nothing to tap, is a dead end of its own.
            if (const std::optional<Mechanic> mechanic = MainMechanic(); mechanic && IsBareInFront()) {
                WatchTheBareGame(*mechanic);
                continue;
            }
            const std::string step = StepBack(attempt);
            steps += " " + step;
            Note("on the way back: " + step);
            Run(TestRig::FramesPerSecond / 2);
            _scenario.Logged().RejectOtherErrors();
            // As the debug panel's clearing of the player does once the server has answered.
            StartAgainIfQuit();
        }

        CheckMechanic();

        // A tap on it must not be lost, unless a window is still on its way out, or the board's token: a tap on the
        // roll then does nothing, but stop the rolls that go on by themselves.
        Run(TestRig::FramesPerSecond);
        for (int frame = 0; (button = PlayButton()) && IsBoardMoving(*button) && frame < 20 * TestRig::FramesPerSecond;
             ++frame)
            Run(1);
        if (!button)
            return;
        // The main screen's own game has answered its button by its own rule.
        if (const std::optional<Mechanic> mechanic = MainMechanic();
            mechanic && button == TappableNamed(mechanic->Button))
            return TapOwnButton(*mechanic, button);
        const std::vector<UiBlueprintType> windows = _scenario.OpenWindows();
        const std::vector<std::string> readings = Readings();
        const std::vector<int64_t> wallet = Wallet();
        const std::pair<bool, BoardGameState> board = BoardRolls(*button);
        Note("tap the play button " + button->Path());
        Tap(button->WorldRect().Center());
        for (int frame = 0; _scenario.OpenWindows() == windows && Readings() == readings && PlayButton() == button &&
                            Wallet() == wallet && BoardRolls(*button) == board;
             ++frame) {
            if (frame > 3 * TestRig::FramesPerSecond)
                Fail("the tap on the play button was lost: nothing opened, nothing was spent, and no message came");
            Run(1);
        }
    }

    /// The main screen's own game, where it plays one, and its button.
    struct Mechanic {
        std::string_view Name;
        std::string_view Button;
        UiBlueprintType Window;
        /// What holds the button in the game's window, where it stands on screen.
        std::string_view Place;
        /// What the game's window shows over its button while it asks for a tap of its own, as the board's card.
        std::string_view Cover = {};
        /// A window of the game's own beneath its window, as the board's scene: a tap there still reaches the game.
        UiBlueprintType Beneath = UiBlueprintType::None;
    };
    /// The board's own section, in its group, has the roll above the main screen's footer.
    Mechanic MechanicOf(MechanicType type) const {
        switch (type) {
        case MechanicType::Spinner:
            return {"slot machine", "SpinnerSection/SpinButton", UiBlueprintType::Spinner, "SpinButton"};
        case MechanicType::Cards: return {"card dealer", "SpinnerSection/Deal/Back", UiBlueprintType::Cards, "Deal"};
        case MechanicType::BoardGame:
            if (_scenario.Get<ConfigManifestService>().InGroup(ConfigManifestService::BOARD_GAME))
                return {"board game", "AltFooter/Roll", UiBlueprintType::BoardGame,
                        "AltFooter",  "Card",           UiBlueprintType::BoardScene};
            return {"board game", "Footer/Roll", UiBlueprintType::BoardGame,
                    "Footer",     "Card",        UiBlueprintType::BoardScene};
        default: return {};
        }
    }
    /// Where the player's main screen plays a game of its own: the slot machine, the dealer or the board.
    bool HasHome() const {
        return _scenario.IsLoaded() && _scenario.Get<MainMechanicService>().GetMechanic() != MechanicType::PlayScreen;
    }
    /// Once its window is open, among the sections.
    std::optional<Mechanic> MainMechanic() const {
        if (!HasHome())
            return std::nullopt;
        const Mechanic mechanic = MechanicOf(_scenario.Get<MainMechanicService>().GetMechanic());
        return _scenario.IsOpen(mechanic.Window) ? std::optional(mechanic) : std::nullopt;
    }

    /// What shows that the main screen's game has heard its button: it sets off or stops, a window opens or closes,
    /// or the wallet changes. What the rest of the screen writes does not count, as it answers by itself.
    /// A message over everything, as the game's answer to a spin that cannot be paid, counts too.
    std::tuple<bool, bool, std::vector<UiBlueprintType>, std::vector<int64_t>, std::vector<std::string>>
    MechanicAnswer() const {
        MainMechanicService& mechanic = _scenario.Get<MainMechanicService>();
        std::vector<std::string> alerts;
        {
            const Look look(_scenario);
            for (const Label* label : Sight(_scenario).VisibleLabels())
                if (label->Object().Path().find("/Alerts/") != std::string::npos)
                    alerts.push_back(Sight::Reading(*label));
        }
        return {mechanic.IsSpinning(), mechanic.IsIdleState(), _scenario.OpenWindows(), Wallet(), std::move(alerts)};
    }

    /// Where the main screen plays a game of its own, that game must answer its own button, whatever else answers on
    /// the screen. From home the monkey goes back to that button: it must come within the game's longest animation,
    /// which the game's lock outlasts by no more, while no window comes or goes. A tap on it must then set the game
    /// going, open something or spend something.
    void CheckMechanic() {
        const std::optional<Mechanic> mechanic = MainMechanic();
        if (!mechanic)
            return;
        constexpr int Attempts = 150;
        const std::string own(mechanic->Button);
        const TimeSpan longest = TimeSpan::FromSeconds(SlotMechanic::MutexSeconds);
        TimeSpan since = Now();
        std::vector<UiBlueprintType> windows = _scenario.OpenWindows();
        std::string steps;
        SceneObject* button = nullptr;
        for (int attempt = 0; !(button = TappableNamed(own)); ++attempt) {
            if (const std::vector<UiBlueprintType> now = _scenario.OpenWindows(); now != windows) {
                windows = now;
                since = Now();
            }
            if (attempt == Attempts || (Now() - since > longest && attempt >= 20))
                Fail("a dead end: the {} does not answer its own button {}: it was out of reach for {:.0f} s; the "
                     "monkey tried{}",
                     mechanic->Name, own, (Now() - since).TotalSeconds(), steps);
            if (IsBareInFront()) {
                WatchTheBareGame(*mechanic);
                continue;
            }
            // Home leads back to it, but not past a window over it that waits for its own answer, as a reward does:
            // every other step is a step back.
            SceneObject* home = attempt % 2 == 0 ? TappableNamed("HomeButton") : nullptr;
            const std::string step = home ? "tap HomeButton" : StepBack(attempt / 2);
            if (home)
                Tap(home->WorldRect().Center());
            steps += " " + step;
            Note("on the way back to the " + std::string(mechanic->Name) + ": " + step);
            Run(TestRig::FramesPerSecond / 2);
            _scenario.Logged().RejectOtherErrors();
            StartAgainIfQuit();
            if (!MainMechanic())
                return;
        }
        TapOwnButton(*mechanic, button);
    }

    /// Why the game may not be at rest, for a report.
    std::string MechanicState() {
        MainMechanicService& mechanic = _scenario.Get<MainMechanicService>();
        std::string state = Format("idle {}, playing {}, animating an event {}, playing on by itself {}, lock {}",
                                   mechanic.IsIdleState(), mechanic.IsSpinning(), mechanic.EventAnimationInProgress(),
                                   mechanic.AutoSpin(), _scenario.Get<InteractionMutex>().IsLocked());
        if (mechanic.GetMechanic() == MechanicType::BoardGame)
            state += Format(", the board's phase {}, {} rolls",
                            ToString(_scenario.Get<BoardGameEventService>().CurrentBoardState()),
                            _scenario.Balance(CurrencyType::Rolls));
        else
            state += Format(", {} spins at a bet of {}", _scenario.Balance(CurrencyType::Energy),
                            _scenario.Get<SpinBetService>().GetBetValue(SpinnerType::Regular));
        return state;
    }

    /// An attack or a raid holds the main screen's game, which its window may leave in sight, until it is played.
    bool IsOffenseUnderWay() const {
        return _scenario.IsOpen(UiBlueprintType::AltRaid) || _scenario.IsOpen(UiBlueprintType::AlAttackWindow) ||
               _scenario.IsOpen(UiBlueprintType::AttackTarget);
    }

    /// The game is at rest, neither playing nor holding the taps back nor playing on by itself, and the player can
    /// pay for a spin or a deal: its button must answer a tap by setting it going.
    bool IsAtRest() {
        MainMechanicService& mechanic = _scenario.Get<MainMechanicService>();
        if (_scenario.Get<InteractionMutex>().IsLocked() || !mechanic.IsIdleState() || mechanic.IsSpinning() ||
            mechanic.EventAnimationInProgress() || mechanic.AutoSpin())
            return false;
        if (mechanic.GetMechanic() == MechanicType::BoardGame)
            return _scenario.Balance(CurrencyType::Rolls) > 0;
        return _scenario.Balance(CurrencyType::Energy) >=
               _scenario.Get<SpinBetService>().GetBetValue(SpinnerType::Regular);
    }

    /// A tap on the game's own button must set the game going, open something or spend something. A tap while the
    /// game's lock still holds the taps back, as the end of a roll or a spin left behind does, is tried again once
    /// the lock lets go, for as long as the game's longest animation; a game at rest, its lock free, must answer one
    /// of its first taps.
    void TapOwnButton(const Mechanic& mechanic, SceneObject* button) {
        // While the game plays on by itself its button is not heard, as the dealer's cards are not: that play's own
        // button stops it.
        if (IsOffenseUnderWay() || _scenario.Get<MainMechanicService>().AutoSpin())
            return;
        constexpr int AnswerFrames = 3 * TestRig::FramesPerSecond;
        constexpr int TapsAtRest = 3;
        const std::string own(mechanic.Button);
        const TimeSpan longest = TimeSpan::FromSeconds(SlotMechanic::MutexSeconds);
        const TimeSpan tapped = Now();
        ++_played.Checks;
        for (int unanswered = 0;;) {
            const auto before = MechanicAnswer();
            const bool atRest = IsAtRest();
            Note("tap the " + std::string(mechanic.Name) + "'s own button " + button->Path());
            Tap(button->WorldRect().Center());
            int frame = 0;
            for (; MechanicAnswer() == before && TappableNamed(own) == button && frame <= AnswerFrames; ++frame)
                Run(1);
            if (frame <= AnswerFrames)
                return;
            if (atRest && IsAtRest() && ++unanswered == TapsAtRest)
                Fail("a dead end: the {} does not answer its own button {}: {} taps set nothing going, opened nothing "
                     "and spent nothing, while it was at rest and its lock free",
                     mechanic.Name, own, TapsAtRest);
            const InteractionMutex& lock = _scenario.Get<InteractionMutex>();
            while (lock.IsLocked() && Now() - tapped <= longest)
                Run(1);
            if (TappableNamed(own) != button || IsOffenseUnderWay() || _scenario.Get<MainMechanicService>().AutoSpin())
                return;
            if (Now() - tapped > longest)
                Fail("a dead end: the {} does not answer its own button {}: a tap set nothing going, opened nothing "
                     "and spent nothing, for {:.0f} s ({})",
                     mechanic.Name, own, (Now() - tapped).TotalSeconds(), MechanicState());
        }
    }

    /// The player's own game: its button, once the game has finished what it plays, and the way back to it from
    /// elsewhere, by the footer's home or a step back.
    void PlayAtHome() {
        const Mechanic home = MechanicOf(_scenario.Get<MainMechanicService>().GetMechanic());
        if (!_homeOpened)
            return ComeHomeAfterStart();
        if (!_scenario.IsOpen(home.Window))
            return OpenHomeAgain(home);
        _homeClosedSince.reset();
        if (IsOffenseUnderWay()) {
            Note("play the attack or the raid: " + StepBack(2));
            return;
        }
        if (SceneObject* button = TappableNamed(home.Button)) {
            if (!IsAtRest() || IsBoardMoving(*button)) {
                if (Chance(0.2))
                    return LeaveWhileItPlays(home);
                Note("watch the " + std::string(home.Name) + " play: " + MechanicState());
                return Run(Between(10, 60));
            }
            return TapOwnButton(home, button);
        }
        if (IsBareInFront())
            return WatchTheBareGame(home);
        if (SceneObject* footer = TappableNamed("HomeButton")) {
            Note("go home to the " + std::string(home.Name));
            return Tap(footer->WorldRect().Center());
        }
        Note("on the way home to the " + std::string(home.Name) + ": " + StepBack(Between(0, 5)));
    }

    /// The game's window is in front of the player, in its section, with no window over it and its lock free, yet its
    /// own button is not there to tap: no card on the dealer's table, no roll on the board.
    bool IsBareInFront() {
        const std::optional<Mechanic> mechanic = MainMechanic();
        if (!mechanic || IsOffenseUnderWay())
            return false;
        // Its lock free and nothing animating, the button must show, even out of spins or rolls, where it answers by
        // saying so, and even while a roll waits for it to go on.
        MainMechanicService& game = _scenario.Get<MainMechanicService>();
        if (_scenario.Get<InteractionMutex>().IsLocked() || game.EventAnimationInProgress() || game.AutoSpin() ||
            TappableNamed(mechanic->Button))
            return false;
        // Where the button belongs, on screen, a tap reaches the game's own window or the sections beneath it:
        // nothing lies over it, neither a window nor an advert, and the section is the one in front.
        const IWiredController* controller = _scenario.Get<UiOrchestrator>().FindController(mechanic->Window);
        const SceneObject* window = controller ? controller->TryGetTransform() : nullptr;
        const SceneObject* place = window ? window->FindDeep(mechanic->Place) : nullptr;
        if (!place)
            return false;
        const Vec2 spot = place->WorldRect().Center();
        if (spot.X <= 0 || spot.Y <= 0 || spot.X >= CanvasSize.X || spot.Y >= CanvasSize.Y)
            return false;
        const SceneObject* hit = _scenario.Get<InputRouter>().ObjectAt(spot);
        if (const SceneObject* cover = mechanic->Cover.empty() ? nullptr : window->FindDeep(mechanic->Cover);
            hit && cover && hit->IsInside(*cover))
            return false;
        const IWiredController* beneath = mechanic->Beneath == UiBlueprintType::None
                                              ? nullptr
                                              : _scenario.Get<UiOrchestrator>().FindController(mechanic->Beneath);
        const SceneObject* scene = beneath ? beneath->TryGetTransform() : nullptr;
        return hit && (hit->IsInside(*window) || (scene && hit->IsInside(*scene)) ||
                       hit->Path().starts_with("Canvas/Sections/Content/"));
    }

    /// A player in front of a game that shows nothing to tap waits for its button a while, as long as no window comes
    /// or goes: a game that stays so is a dead end, whatever the rest of the screen answers.
    void WatchTheBareGame(const Mechanic& home) {
        constexpr int BareFrames = 5 * TestRig::FramesPerSecond;
        Note("wait for the " + std::string(home.Name) + "'s own button " + std::string(home.Button));
        const std::vector<UiBlueprintType> windows = _scenario.OpenWindows();
        for (int frame = 0; frame < BareFrames; ++frame) {
            Run(1);
            if (!IsBareInFront() || _scenario.OpenWindows() != windows)
                return;
        }
        Fail("a dead end: the {} does not answer its own button {}: it was not there to tap for {} s, while the game "
             "was in front with its lock free and no window over it ({})",
             home.Name, home.Button, BareFrames / TestRig::FramesPerSecond, MechanicState());
    }

    /// While a spin, a deal, a roll, the token's walk or an order's animation is under way, the player goes to another
    /// section, puts the game in the background, or closes or kills it.
    void LeaveWhileItPlays(const Mechanic& home) {
        constexpr std::string_view Others[] = {"ShopButton", "BuildButton", "TeamsButton", "PlayroomButton"};
        const int way = Between(0, 9);
        if (way < 5) {
            const std::string_view name = Pick(Others);
            if (SceneObject* button = TappableNamed(name)) {
                Note("leave the " + std::string(home.Name) + " while it plays, for the section of " +
                     std::string(name));
                return Tap(button->WorldRect().Center());
            }
        }
        if (way < 8)
            return Minimise(300);
        Restart(way == 9);
    }

    /// The player's own game is where its window opens after every start, as the group's main screen has it, and
    /// its spins, deals and rolls are counted.
    void ComeHomeAfterStart() {
        if (!_scenario.IsLoaded())
            return;
        if (!std::exchange(_startPlayed, true))
            for (const std::string& line : _scenario.State<MonkeyOnStart>().Lines) {
                Note("after the start: " + line);
                _scenario.Run(line);
            }
        if (!HasHome())
            return;
        if (!std::exchange(_listening, true)) {
            const bool deals = _scenario.Get<MainMechanicService>().GetMechanic() == MechanicType::Cards;
            SignalBus& signals = _scenario.Get<SignalBus>();
            signals.Subscribe<SpinSignal>(this, [this, deals](const SpinSignal& signal) {
                if (signal.Type == SpinnerType::Regular)
                    ++(deals ? _played.Deals : _played.Spins);
            });
            signals.Subscribe<RollSignal>(this, [this] { ++_played.Rolls; });
            signals.Subscribe<BoardLevelSwitching>(this, [this] { ++_played.Boards; });
        }
        if (!_homeOpened)
            OpenHome("the game has started");
    }

    /// A window that the game closed, as it does for an attack, it opens again itself: the player opens it again
    /// a while later, and only from the main screen, with no level open and the game calm.
    void OpenHomeAgain(const Mechanic& home) {
        constexpr double WaitSeconds = 2;
        if (!_homeClosedSince)
            _homeClosedSince = Now();
        const bool calm = !IsOffenseUnderWay() && !_scenario.Get<InteractionMutex>().IsLocked() &&
                          !_scenario.IsOpen(UiBlueprintType::Pairtile) && TappableNamed("PlayLevel");
        if (calm && Now() - *_homeClosedSince >= TimeSpan::FromSeconds(WaitSeconds))
            return OpenHome("its window was closed");
        Note("wait for the " + std::string(home.Name) + "'s window");
        Run(Between(10, 60));
    }

    void OpenHome(std::string_view why) {
        _homeClosedSince.reset();
        _homeOpened = true;
        const MechanicType type = _scenario.Get<MainMechanicService>().GetMechanic();
        const Mechanic home = MechanicOf(type);
        UiOrchestrator& orchestrator = _scenario.Get<UiOrchestrator>();
        if (!_scenario.IsOpen(home.Window)) {
            orchestrator.Open(home.Window);
            if (type == MechanicType::BoardGame)
                orchestrator.Open(UiBlueprintType::BoardScene);
        }
        orchestrator.GoToSection(SectionIndex::MainMechanic);
        Note(Format("the {} opens, as {}", home.Name, why));
    }

    /// The frames since the last look are counted at home if the game's button was on screen then.
    /// The frames since the last look are counted at home if the game's button was on screen then.
    void NoteWhereItIs() {
        if (_homeInSight)
            _played.FramesAtHome += _frames - _lookedAt;
        _lookedAt = _frames;
        const std::optional<Mechanic> home = MainMechanic();
        if (!home) {
            _homeInSight = false;
            return;
        }
        const Look look(_scenario);
        _homeInSight = !Sight(_scenario).VisibleMatches({std::string(home->Button)}).empty();
    }

    /// One thing that a player would try to get out of where they are.
    std::string StepBack(int attempt) {
        // Every window's own close comes first: a code popup over an attack, which keeps the back key, has its own.
        constexpr std::string_view Ways[] = {"Cancel", "Close", "CloseButton", "CloseCodeInvite", "ClosePanel",
                                             "CloseEditButton", "Leave", "Skip", "Continue", "Collect", "Claim", "Stay",
                                             "Ok", "Accept", "Retry", "Refuse", "Agree",
                                             // The footer: the back key does nothing while some tutorial steps are due.
                                             "HomeButton", "YesButton"};
        if (attempt % 3 != 2) {
            PressKey(Key::Escape);
            return "escape";
        }
        // The debug panel's outage holds the game in maintenance until the panel's button lifts it again.
        if (IsOutage())
            return UseTool("Debug/BrakeRequests", "as the outage is on");
        // A game that the panel slowed down opens and closes its windows so slowly that the monkey's steps back meet
        // them on their way, and the panel's buttons bring the speed back.
        if (IsSpeedChanged())
            return UseTool(Time::Scale() < 1 ? "Debug/SpeedUp" : "Debug/SpeedDown", "as the game's speed is changed");
        // The development build's debug panel covers the screen until its own button closes it.
        if (_scenario.IsOpen(UiBlueprintType::Debug))
            if (SceneObject* toggle = TappableNamed(DebugToggle)) {
                Tap(toggle->WorldRect().Center());
                return "close the debug panel";
            }
        // The tutorial's hand shows the way.
        if (const auto pointers = Sight(_scenario).VisibleMatches({"AltTutorial/Plain/Pointer"}); !pointers.empty()) {
            Tap(pointers.front()->WorldRect().Center());
            return "tap where the tutorial points";
        }
        if (SceneObject* field = TappableNamed("NameSelect/Name")) {
            Tap(field->WorldRect().Center());
            PressKey(Key::End);
            for (int letter = 0; letter < 40; ++letter)
                PressKey(Key::Backspace);
            _scenario.Type("Robin");
            ++_frames;
            if (SceneObject* confirm = TappableNamed("NameSelect/Confirm"))
                Tap(confirm->WorldRect().Center());
            return "give the name Robin";
        }
        // An attack is shot by the slingshot, and a raid's case is picked.
        if (SceneObject* pouch = TappableNamed("AlAttackWindow/Pouch")) {
            const Vec2 from = pouch->WorldRect().Center();
            _scenario.Drag(from, from + Vec2{0, -260}, 0.4f, 0.3f);
            _frames += static_cast<int>(0.7f * TestRig::FramesPerSecond) + 2;
            return "shoot the slingshot";
        }
        if (SceneObject* pick = TappableNamed("AltRaid/Select")) {
            const std::string path = pick->Path();
            Tap(pick->WorldRect().Center());
            return "pick the case " + path;
        }
        for (const std::string_view way : Ways) {
            if (SceneObject* button = TappableNamed(way)) {
                // The tap runs frames, which may end the button.
                const std::string path = button->Path();
                Tap(button->WorldRect().Center());
                return "tap " + path;
            }
        }
        if (IsBoardOpen()) {
            TapCard(true);
            return "tap a card";
        }
        if (attempt % 2 == 0) {
            TapSomething(true);
            return "tap something";
        }
        Run(TestRig::FramesPerSecond);
        return "wait";
    }

    /// The development build's outage: every answer fails while the debug panel's "Outage" is on.
    bool IsOutage() const { return _scenario.IsLoaded() && _scenario.Get<Server>().Brake; }

    /// The development build's speed, which the debug panel doubles and halves.
    bool IsSpeedChanged() const {
        return _scenario.IsLoaded() && _scenario.Options.Build.IsDevelopment && Time::Scale() != 1;
    }

    /// A button of the panel's tools page: open the panel, turn to that page, and tap it. The pages do not wrap round,
    /// and the story's comes after the tools'.
    std::string UseTool(std::string_view tool, std::string_view reason) {
        SceneObject* button = nullptr;
        if (!_scenario.IsOpen(UiBlueprintType::Debug))
            button = TappableNamed(DebugToggle);
        else if (!(button = TappableNamed(tool))) {
            const bool pastIt = [&] {
                const Look look(_scenario);
                return Sight(_scenario).Sees({std::string("Debug/ScenovaPage")});
            }();
            button = TappableNamed(pastIt ? "Debug/PrevPage" : "Debug/NextPage");
        }
        if (!button) {
            Run(TestRig::FramesPerSecond);
            return "wait for the debug panel";
        }
        const std::string path = button->Path();
        Tap(button->WorldRect().Center());
        return Format("tap {}, {}", path, reason);
    }

    SceneObject* TappableNamed(std::string_view path) const {
        const Look look(_scenario);
        const Sight sight(_scenario);
        for (SceneObject* match : sight.VisibleMatches({std::string(path)}))
            if (sight.WhyUntappable(*match).empty())
                return match;
        return nullptr;
    }

    /// Whether the board's roll button is home, and rolls by itself, and its state.
    std::pair<bool, BoardGameState> BoardRolls(const SceneObject& button) const {
        if (button.Name() != "Roll")
            return {false, BoardGameState::None};
        const BoardGameEventService& board = _scenario.Get<BoardGameEventService>();
        return {board.IsAutoSpinning(), board.CurrentBoardState()};
    }

    /// A roll under way that goes on from no hold.
    bool IsBoardMoving(const SceneObject& button) const {
        const auto [automatic, state] = BoardRolls(button);
        return !automatic && state != BoardGameState::None;
    }

    /// What the player holds, but for the minutes of unlimited lives, which the clock changes by itself.
    std::vector<int64_t> Wallet() const {
        std::vector<int64_t> counts;
        if (!_scenario.IsLoaded())
            return counts;
        const PlayerCurrencyService& currencies = _scenario.Get<PlayerCurrencyService>();
        for (const CurrencyType type : CurrencyTypes::Values)
            if (type != CurrencyType::ShieldMinutes)
                counts.push_back(currencies.GetCount(type));
        return counts;
    }

    /// What the player sees written on the screen, without the figures, which clocks change by themselves.
    std::vector<std::string> Readings() const {
        std::vector<std::string> readings;
        const Look look(_scenario);
        for (const Label* label : Sight(_scenario).VisibleLabels()) {
            std::string reading = Sight::Reading(*label);
            std::erase_if(reading, [](char c) { return c >= '0' && c <= '9'; });
            readings.push_back(std::move(reading));
        }
        std::ranges::sort(readings);
        return readings;
    }

    Scenario& _scenario;
    uint64_t _seed;
    std::mt19937_64 _random;
    int64_t _frames = 0;
    std::deque<std::string> _trail;
    /// Each action is printed as it happens.
    bool _echoes = std::getenv("PAIRTILE_MONKEY_TRACE") != nullptr;
    std::set<UiBlueprintType> _windowsSeen;
    Played _played;
    /// Since the last start: the player's own game was opened, and its spins are heard.
    bool _homeOpened = false;
    /// Since when the window of the player's own game has been closed.
    std::optional<TimeSpan> _homeClosedSince;
    bool _listening = false;
    bool _startPlayed = false;
    bool _homeInSight = false;
    int64_t _lookedAt = 0;
    std::vector<std::string> _broken;
    bool _toleratesServer = false;
    TimeSpan _healthySince;
};

} // namespace

SCENARIO_COMMAND("monkey SEED FRAMES [CHECKPOINT]") {
    Monkey monkey(scenario, static_cast<uint64_t>(line.Integer(0)));
    monkey.Play(line.Integer(1), line.Count() > 2 ? line.Integer(2) : 30 * TestRig::FramesPerSecond);
    if (std::getenv("PAIRTILE_MONKEY_REPORT")) {
        const auto& played = monkey.AtHome();
        fmt::print("monkey {}: {} frames, {} kinds of window, {} frames at the main screen's own game, {} spins, {} "
                   "deals, {} rolls, {} boards completed, {} taps on its button checked\n",
                   line.Integer(0), monkey.Frames(), monkey.WindowsSeen(), played.FramesAtHome, played.Spins,
                   played.Deals, played.Rolls, played.Boards, played.Checks);
    }
}

SCENARIO_COMMAND("monkey-on-start LINE") {
    scenario.State<MonkeyOnStart>().Lines.push_back(line.Text(0));
}

/// As a player can, while no time passes.
SCENARIO_COMMAND("set-clock AMOUNT UNIT") {
    VirtualClock& clock = scenario.Device().Clock();
    clock.SetUtcNow(clock.UtcNow() + line.Duration(0));
}
