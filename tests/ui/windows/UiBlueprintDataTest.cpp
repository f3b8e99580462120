/*
 * Checks the lists that UiBlueprintData builds from the registered window kinds: popup order,
 * sub-popups, sections, what closes a window and where it is drawn. Two tests compare a
 * default-constructed object, which holds what the real windows registered, with tables written
 * out by hand here, while others pass in a few made-up kinds to pin down single rules. The last
 * test joins three sources: the registered kinds, EscapeTable and the README's paragraph on
 * Escape. A changed window registration therefore needs the same change in these tables, and a
 * changed back key behaviour needs it in EscapeTable too, whose phrases must stand in the README.
 */
#include "ui/windows/UiBlueprintData.h"
#include "tests/support/ChildProcess.h"
#include "ui/windows/WindowKinds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using enum UiBlueprintType;
using testing::AllOf;
using testing::HasSubstr;

// clang-format off
/// The order of the popups as it was first written down: Tournament stands in it twice, and its later place counts.
/// The login and the gem migration came after it.
const std::vector<UiBlueprintType> PopupOrder = {BuildDialogue, Tasks, OutOfSpins, VillageCompleted, ChapterCompleted,
    MegaReward, WantedInfo, LastLevel, OutOfCoins, RateUs, NameChange, WheelOfFortune, OutOfTokens, TolOutOfTornado,
    TolOutOfSpeedIncrease, CompanionInfo, ThanksForInvite, TokenReward, Achievements, ShieldTokenInfo, OutOfShields,
    InviteFriendsBonus, ChestInfo, ChestFound, AttackTarget, Tournament, TournamentClaim, RealtimeTournament,
    RealtimeTournamentClaim, InviteFriends, TreeOfLife, RewardedFix, Pairtile, Map, CollectibleMap, TournamentSelect,
    BuildingEventMap, BuildingEventLocation, BoardGame, BoardGameLocked, BoardGameHype, SuperAttackEvent, SuperRaidEvent,
    LargeCoinEvent, SmallCoinEvent, SuperAttackRaidEvent, SocialEvent, SocialEventInfo, RestoreUnits, NotificationReward,
    AttackEvent, RaidEvent, VillageDoneEvent, PuzzleEvent, BetBigEvent, TradingEvent, TradingEventExchange,
    SunnyDaysEvent, GemEvent, PelicanPostEvent, ChestManiaEvent, Tournament, TournamentLocked, TournamentHype,
    TournamentLockedInfo, TournamentUnlockedInfo, RealtimeTournamentLocked, SpecialOffer, TieredOffer, NewbieOffer,
    Gifts, VillageNews, SocialInfo, InvitesAcceptedBonus, ReturningReward, FacebookLoginBonus, CollectibleReward,
    PuzzleInfo, BotInvite, PurchaseEvent, CouponEvent, BuildEvent, PiggyBankHype, PiggyBankInfo, PiggyBankEvent,
    AirplanesEventPanel, AirBalloonsEventPanel, SpinBetUnlockedInfo, PyramidEventPanel, PyramidFreeCoins,
    PyramidMissionBoard, PyramidMissionReward, PyramidOffer, PyramidTutorial, PyramidOutOfCoins, PyramidOver,
    TeamChestEvent, TeamInfo, TeamsHype, TeamsReminder, MyTeamInfo, DailySpin, TokenWheel, OutOfSpinsOffer,
    TeamsSocialInfo, TeamTournamentLocked, TeamTournamentHype, TeamTournament, TeamTournamentClaim, RenameDialog,
    PlayerExperienceLevelUp, AttackManiaEvent, TournamentHistory, DailyMissions, Chapters, DecorationChooser,
    FameLeaderboard, Leaderboard, TeamChestClaim, TeamGiftClaim, SpecialGiftEvent, TieredTravelEvent, MatchLevelPopup,
    MyFriends, MenuWindow, Quit, ErrorPopup, FailedToConnect, OutOfWantedTokens, OutOfGoldenPieces, SendPuzzle,
    SendPuzzleSuccess, PuzzleClaim, MaintenanceRequired, ChapterCharacterSelector, InviteFriendsSearch,
    SurpriseBalloonEvent, BuildTokenInfo,
    LogIn, GemMigration};

/// The sets as first written down; the account chooser, the invitation's confirmation and the gem migration joined
/// them later, and follow each list.
const std::set<UiBlueprintType> TheSubPopups = {ErrorPopup, FailedToConnect, Settings, EventReward, Gifts, Newsletter,
    OutOfTokens, CollectiblePuzzle, SendPuzzle, SendPuzzleSuccess, PuzzleClaim, OutOfGoldenPieces, InfoPanel,
    OutOfWantedTokens, WantedInfo, TournamentSubInfo, TolGetToWork, TolShowRewards, TolRefreshGoods, TolSpeedIncrease,
    TolGoodsExchange, TolVisitFriends, TolManage, TolSpecialDeal, TolChestRewards, PurchaseSuccess, TolDeliveryReward,
    TolGetMoreCars, Support, SupportSent, TolOutOfTornado, FAQ, BonusBarReward, TolOutOfSpeedIncrease,
    PyramidMissionPrize, TeamBadgeChooser, UserInfo, TeamMemberActionPanel, SimpleConfirmDialog, RegionSelector,
    TeamInviteConfirm, VipLevelUp, RealtimeTournamentInfo, OutOfGems, TeamTournamentInfo, BuildingEventSupplyInfo,
    BuildingEventBuildingInfo, BuildingEventShed, BuildingEventReward, ToolboxFound, BuildingEventInfo,
    BuildingEventHype, PopupShop, BuildingEventUnlocked, BingoEventInfo, DirectMessageSend, DirectMessageGift,
    DirectMessageHistory, BingoOutOfTokens, BingoLeaderboard, TeamIntro, DirectMessageSelectGift,
    DirectMessageTeamSend, BingoPayout, Story, BuildingEventBuildingAvailable, FameLevelUp, TaskBonusRewardClaim,
    TokenWheelReward, OutOfSpinTokens, TeamChestHype, MysteryBoxClaim, BoardGameReward, BoardGameMap,
    BoardGameAllBoardsComplete, BoardGameOutOfRolls, BoardChestClaim, BoardLargePrize, TeamsBonusClaim, AdWatched,
    Survey, BeatLevelsHype,
    SelectAccount, InviteConfirmPopup};

// A kind may stand in several lists: BoardGame is a section here and also a popup in PopupOrder.
// Since registering a kind twice is an error, one registration has to carry all the roles of its
// kind.
const std::set<UiBlueprintType> TheSections = {Raid, Sections, Shop, Spinner, Village, EnemyTreeOfLife, PyramidEvent,
    Teams, Cards, Playroom, AltBuilding, AlAttackWindow, AltRaid, BoardGame, PlayScreen};

// None is itself expected here. The set doesn't exclude the others: SelectAccount is also a
// sub-popup. Header shows how a kind gets in, as the last of the rank tests registers it with
// ScreenPiece alone and finds it in this set.
const std::set<UiBlueprintType> TheUndefinedBlueprints = {None, AttackCongrats, Debug, Footer, Header, LevelupBonus,
    ShowHideButton, AllScreenAnimations, Tutorial, TouchBlocker, TicketInfo, ChestClaim, Alerts, SelectAccount,
    PelicanPost, Consent, SidePanel, AirplanesEvent, AirBalloonsEvent, RaidCongrats, ToolboxClaim, AltTutorial,
    ModelScene, BoardScene, PurchaseTouchBlocker, Home};

// Kinds that the back key leaves open. The rows of EscapeTable marked "stays" describe the same
// kinds, so a registered kind added or removed here must change there as well.
// PurchaseTouchBlocker is the exception: it is in this set, but its row says "holds", because
// EscapeDoes asks for the holders of the back key first.
const std::set<UiBlueprintType> TheNonBackClosable = {AttackCongrats, DailySpin, FailedToConnect, InviteFriends,
    LevelupBonus, LogIn, Map, MegaReward, OutOfSpins, VillageCompleted, OutOfCoins, EventReward, RateUs,
    WheelOfFortune, Newsletter, PurchaseMultiplier, OutOfTokens, TokenReward, InviteFriendsBonus, ChestClaim,
    ChestFound, CollectibleMap, PuzzleClaim, AttackTarget, Tournament, TournamentClaim, TolShowRewards, SelectAccount,
    PelicanPost, MaintenanceRequired, TolOutOfTornado, BonusBarReward, AirplanesEvent, TolOutOfSpeedIncrease,
    RaidCongrats, PyramidFreeCoins, PyramidMissionReward, PyramidOver, RestoreUnits, OutOfSpinsOffer,
    TournamentSelect, VipLevelUp, RealtimeTournament, RealtimeTournamentClaim, OutOfGems, TeamTournamentClaim,
    PlayerExperienceLevelUp, ToolboxFound, ToolboxClaim, Chapters, Tasks, Story, ChapterCompleted,
    ChapterCharacterSelector, TeamChestClaim, TokenWheel, TokenWheelReward, SpecialGiftEvent, MysteryBoxClaim,
    BoardGame, BoardGameMap, TieredTravelEvent, BoardChestClaim, PurchaseTouchBlocker, SurpriseBalloonEvent,
    BoardLargePrize, Pairtile,
    GemMigration};

// Closing by a click on the background is registered apart from closing by the back key, so
// neither set can be derived from the other: SpecialOffer is only in this one, MegaReward only in
// the one for the back key.
const std::set<UiBlueprintType> TheNonBackgroundClosable = {AttackCongrats, DailySpin, FailedToConnect, LevelupBonus,
    LogIn, Map, OutOfSpins, SpecialOffer, VillageCompleted, OutOfCoins, EventReward, NameChange, WheelOfFortune,
    PurchaseMultiplier, OutOfTokens, TokenReward, ChestClaim, ChestFound, CollectibleMap, AttackTarget, Tournament,
    TournamentClaim, TolShowRewards, SelectAccount, PelicanPost, TieredOffer, MaintenanceRequired, BonusBarReward,
    NewbieOffer, AirplanesEventPanel, AirplanesEvent, RaidCongrats, SuperAttackEvent, SuperRaidEvent, LargeCoinEvent,
    SmallCoinEvent, SuperAttackRaidEvent, SocialEvent, SocialEventInfo, PyramidFreeCoins, PyramidMissionReward,
    PyramidOffer, PyramidOutOfCoins, PyramidOver, RestoreUnits, TeamChestEvent, OutOfSpinsOffer, TeamInviteConfirm,
    TournamentSelect, VipLevelUp, RealtimeTournament, RealtimeTournamentClaim, OutOfGems, TeamTournamentClaim,
    PlayerExperienceLevelUp, ToolboxFound, ToolboxClaim, BuildingEventHype, BuildingEventUnlocked, Chapters, Tasks,
    Story, ChapterCompleted, ChapterCharacterSelector, TeamChestClaim, TokenWheel, TokenWheelReward, SpecialGiftEvent,
    MysteryBoxClaim, TieredTravelEvent, BoardChestClaim, SurpriseBalloonEvent, Pairtile,
    GemMigration};

// A kind comes into this set by registering with Dimmed = false; one that says nothing about
// dimming stays out, as the test with four made-up kinds shows.
const std::set<UiBlueprintType> TheWithoutBackground = {FailedToConnect, InviteFriends, Quit, VillageCompleted,
    Newsletter, InviteFriendsBonus, AttackTarget, TreeOfLife, TolGetToWork, TolShowRewards, TolRefreshGoods,
    TolSpeedIncrease, TolGoodsExchange, TolVisitFriends, TolManage, TolSpecialDeal, TolChestRewards, PurchaseSuccess,
    TolDeliveryReward, TolGetMoreCars, TieredOffer, MaintenanceRequired, TolOutOfTornado, TolOutOfSpeedIncrease,
    BuildingEventMap, BuildingEventLocation, BuildingEventSupplyInfo, BuildingEventBuildingInfo, BuildingEventShed,
    ToolboxFound, BuildingEventInfo, PopupShop, BingoEventInfo, DecorationChooser, Story, ChapterCompleted,
    ChapterCharacterSelector, BoardGame, Pairtile};
// clang-format on

/// Each kind once, at its last place: the order in which the popup queue ranks them.
std::vector<UiBlueprintType> Ranked(std::vector<UiBlueprintType> order) {
    // Holds the result in its final order throughout, because the loop below adds at the front
    // while it reads from the back.
    std::vector<UiBlueprintType> ranked;
    // Reading backwards meets the last place of a repeated kind first, and the earlier places are
    // then skipped. For {A, B, A, C} the result grows as {C}, {A, C}, {B, A, C}, and the first A
    // is dropped. In PopupOrder this leaves Tournament after ChestManiaEvent and takes it away
    // from its place after AttackTarget.
    for (auto kind = order.rbegin(); kind != order.rend(); ++kind)
        if (std::ranges::find(ranked, *kind) == ranked.end())
            ranked.insert(ranked.begin(), *kind);
    // An empty order gives an empty result, and an order without repeats comes back unchanged.
    return ranked;
}

// Built without arguments, the object takes the kinds that the windows registered. Popups is a
// vector, so its comparison also fixes the order; the sets compare by content alone, so the order
// in which their tables are written here doesn't matter.
TEST(UiBlueprintDataTest, TheWindowsRegisteredThemselvesIntoTheListsAsTheyStand) {
    const UiBlueprintData data;
    EXPECT_EQ(data.Popups, Ranked(PopupOrder));
    EXPECT_EQ(data.SubPopups, TheSubPopups);
    EXPECT_EQ(data.Sections, TheSections);
    EXPECT_EQ(data.UndefinedBlueprints, TheUndefinedBlueprints);
    EXPECT_EQ(data.NonBackClosable, TheNonBackClosable);
    EXPECT_EQ(data.NonBackgroundClosable, TheNonBackgroundClosable);
    EXPECT_EQ(data.WithoutBackground, TheWithoutBackground);
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping:
    // without them the commas in the list would split it into further macro arguments. The lists
    // of one element below do without.
    EXPECT_EQ(data.HighPriorityPopups,
              (std::set<UiBlueprintType>{BuildingEventMap, BuildingEventLocation, PopupShop, Story}));
    EXPECT_EQ(data.AccountSwitchUnclosable, std::set<UiBlueprintType>{AttackTarget});
    // No section is active until something sets one, so a new object must start at None.
    EXPECT_EQ(data.CurrentActiveSection, None);
}

// Covers the sets with few members, written out in place. Equality is exact, so a further window
// that registers one of these options fails here until it is added.
TEST(UiBlueprintDataTest, TheBackKeyAndTheWindowsPlacesAreWhatTheKindsRegistered) {
    using Kinds = std::set<UiBlueprintType>;
    const UiBlueprintData data;
    EXPECT_EQ(data.BackKeyHolders, Kinds{PurchaseTouchBlocker});
    EXPECT_EQ(data.BackClosesBeforePopups, Kinds{Consent});
    EXPECT_EQ(data.SectionsKeepingBackKey, (Kinds{AltRaid, AlAttackWindow}));
    EXPECT_EQ(data.HeaderHiding, (Kinds{AltRaid, AlAttackWindow}));
    EXPECT_EQ(data.ChestClaims, (Kinds{ToolboxClaim, ChestClaim}));
    EXPECT_EQ(data.EventSpinners, Kinds{PyramidEvent});
    EXPECT_EQ(data.InMainMechanicSection, (Kinds{PyramidEvent, Spinner, PlayScreen, Cards}));
    EXPECT_EQ(data.OnCanvas, Kinds{BoardGame});
    // A map and not a set, because a kind registers the name of its group along with the option.
    EXPECT_EQ(data.FullScreenInGroup, (std::map<UiBlueprintType, std::string>{{BoardGame, "board_game"}}));
    EXPECT_EQ(data.HeaderHighlighting,
              (Kinds{DailySpin, BuildDialogue, OutOfCoins, ChestInfo, Tasks, BoardGame, BoardGameReward, BoardGameMap,
                     BoardGameAllBoardsComplete, BoardGameOutOfRolls}));

    // Spinner is registered here with fewer roles than the real one, which is also in
    // InMainMechanicSection. That this set stays empty below shows that membership comes from the
    // options passed in and isn't tied to the kind itself.
    const RegisteredWindowKind kinds[] = {
        {Spinner, {.Section = true, .HoldsBackKey = true, .Place = WindowPlace::Canvas, .FullScreenInGroup = "g"}}};
    const UiBlueprintData one(kinds);
    EXPECT_EQ(one.BackKeyHolders, Kinds{Spinner});
    EXPECT_EQ(one.OnCanvas, Kinds{Spinner});
    EXPECT_TRUE(one.InMainMechanicSection.empty() && one.EventSpinners.empty() && one.ChestClaims.empty());
    // A missing entry makes at() throw std::out_of_range, which fails the test, whereas operator[]
    // would add an empty one and can't be called on a const map.
    EXPECT_EQ(one.FullScreenInGroup.at(Spinner), "g");
}

// The constructor has to refuse bad registrations with a std::logic_error whose text lets the
// reader find them: the kinds by name, the rank where the rank is at fault, and the file and line
// of each registration involved.
TEST(UiBlueprintDataTest, AKindRegisteredTwiceOrARankTakenTwiceStopsTheStart) {
    // The valid half of the clashing pairs. The two trailing values are the place of registration,
    // expected in the message as "shell/quit/QuitController.cpp:9".
    const RegisteredWindowKind quit{Quit, {.PopupRank = 126}, "shell/quit/QuitController.cpp", 9};
    const struct {
        // Each case breaks one rule. The first repeats Quit but as a sub-popup without a rank, so
        // only the kind clashes; the second is another kind with the same rank 126; the third has
        // a rank of its own, but a negative one.
        RegisteredWindowKind Second;
        // Parts that the message must contain, in whatever order and wording it joins them.
        std::vector<std::string> Named;
    } cases[] = {
        {{Quit, {.SubPopup = true}, "shell/quit/QuitWindow.cpp", 4},
         {"Quit", "twice", "shell/quit/QuitController.cpp:9", "shell/quit/QuitWindow.cpp:4"}},
        {{MenuWindow, {.PopupRank = 126}, "shell/menu/MenuController.cpp", 12},
         {"Quit", "MenuWindow", "126", "shell/quit/QuitController.cpp:9", "shell/menu/MenuController.cpp:12"}},
        {{MenuWindow, {.PopupRank = -1}, "shell/menu/MenuController.cpp", 12},
         {"MenuWindow", "-1", "shell/menu/MenuController.cpp:12"}},
    };
    for (const auto& [second, named] : cases) {
        // Quit always goes in first, so the case under test is the one that arrives second.
        const std::vector kinds{quit, second};
        try {
            // The braces matter: UiBlueprintData(kinds); would declare a new variable called
            // kinds, built without arguments, and so would test the registered windows and not
            // this list.
            UiBlueprintData{kinds};
            // Reached only when the constructor accepted the list. The failure isn't fatal, so the
            // remaining cases still run. An exception of another type than std::logic_error isn't
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted " << ToString(second.Type) << " at " << second.File;
        } catch (const std::logic_error& error) {
            for (const std::string& name : named)
                EXPECT_THAT(error.what(), HasSubstr(name));
        }
    }
}

TEST(UiBlueprintDataTest, KindsRankAsTheyRegisteredWhateverTheOrderOfRegistration) {
    // The ranks are given out of order as 2, 37, 1, and must come out as 1, 2, 37. The gap between
    // 2 and 37 is allowed, since ranks only sort. Header has no rank and so must not turn up among
    // the popups.
    const std::vector<RegisteredWindowKind> kinds{
        {Tasks, {.PopupRank = 2}},
        {BuildingEventMap, {.PopupRank = 37, .HighPriority = true, .Dimmed = false}},
        {BuildDialogue, {.PopupRank = 1}},
        {Header, {.ScreenPiece = true}},
    };
    // Takes only the four kinds above, so the results don't depend on which windows are
    // registered.
    const UiBlueprintData data{kinds};
    EXPECT_EQ(data.Popups, (std::vector{BuildDialogue, Tasks, BuildingEventMap}));
    EXPECT_EQ(data.HighPriorityPopups, std::set{BuildingEventMap});
    EXPECT_EQ(data.WithoutBackground, std::set{BuildingEventMap});
    EXPECT_EQ(data.UndefinedBlueprints, std::set{Header});
    // None of the four says anything about the back key, so this fixes the default: a kind can be
    // closed with it unless its registration says otherwise.
    EXPECT_TRUE(data.NonBackClosable.empty());
}

} // namespace

namespace {

/// What Escape does to a window of a kind, in the words of the README's paragraph on it.
struct EscapeRow {
    // A phrase that must stand word for word in the README's paragraph, with single spaces where
    // the paragraph breaks its lines. It ties the row to the text, so rewording the README means
    // changing it here.
    const char* Words;
    // One of the answers that EscapeDoes returns, compared as text, so the spelling must agree.
    // The view points at a string literal, which outlives the table.
    std::string_view Does;
    // A kind may stand in one row only; the test reports a second.
    std::set<UiBlueprintType> Kinds;
};

// clang-format off
const std::vector<EscapeRow> EscapeTable = {
    {"in a level", "stays", {Pairtile}},
    {"while a purchase is under way", "holds", {PurchaseTouchBlocker}},
    {"rewards waiting to be taken", "stays", {AttackCongrats, RaidCongrats, LevelupBonus, MegaReward, EventReward,
        TokenReward, ChestClaim, ChestFound, PuzzleClaim, TolShowRewards, BonusBarReward, PyramidFreeCoins,
        PyramidMissionReward, PyramidOver, TournamentClaim, RealtimeTournamentClaim, TeamTournamentClaim, VipLevelUp,
        PlayerExperienceLevelUp, ToolboxFound, ToolboxClaim, TeamChestClaim, TokenWheelReward, MysteryBoxClaim,
        BoardChestClaim, BoardLargePrize, ChapterCompleted, VillageCompleted}},
    {"the wheels", "stays", {DailySpin, WheelOfFortune, TokenWheel, PurchaseMultiplier}},
    {"the player's own tournaments", "stays", {Tournament, TournamentSelect, RealtimeTournament}},
    {"the album", "stays", {CollectibleMap}},
    {"the village's map and repairs", "stays", {Map, RestoreUnits}},
    {"an attack's choice of target", "stays", {AttackTarget}},
    {"chapters", "stays", {Chapters}},
    {"the character choice", "stays", {ChapterCharacterSelector}},
    {"the To do list", "stays", {Tasks}},
    {"a story", "stays", {Story}},
    {"the offers for the lives, coins, gems, tornadoes and speed-ups that ran out", "stays", {OutOfCoins, OutOfSpins,
        OutOfTokens, OutOfGems, OutOfSpinsOffer, TolOutOfTornado, TolOutOfSpeedIncrease}},
    {"the event windows", "stays", {AirplanesEvent, PelicanPost, SpecialGiftEvent, SurpriseBalloonEvent,
        TieredTravelEvent, BoardGame, BoardGameMap}},
    {"log-in", "stays", {LogIn}},
    {"account choice", "stays", {SelectAccount}},
    {"invitations", "stays", {InviteFriends, InviteFriendsBonus}},
    {"rate us", "stays", {RateUs}},
    {"the newsletter", "stays", {Newsletter}},
    {"the gem exchange", "stays", {GemMigration}},
    {"a lost connection", "stays", {FailedToConnect}},
    {"the maintenance notice stays", "stays", {MaintenanceRequired}},
    {"The team's chest and tournament close like any other window", "closes", {TeamChestEvent, TeamTournament}},
    {"so do the offers for the rest that runs out: team tokens, rolls, wheel tokens, shields, golden pieces, wanted "
        "tokens and the pyramid's coins", "closes", {BingoOutOfTokens, BoardGameOutOfRolls, OutOfSpinTokens,
        OutOfShields, OutOfGoldenPieces, OutOfWantedTokens, PyramidOutOfCoins}},
};
// clang-format on

std::string EscapeParagraph() {
    // If the file can't be opened, no text is read, the opening sentence isn't found and the
    // paragraph is empty. Each row of EscapeTable then fails on its phrase, so a wrong path can't
    // pass unnoticed.
    std::ifstream file(ChildProcess::Sources() / "README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    // The paragraph is found by its first sentence, which therefore has to keep this wording in
    // the README.
    const size_t start = readme.find("Escape goes back.");
    // The paragraph ends at the next blank line: with a start of 100 and the blank line at 400,
    // 300 characters are taken. If none follows, find returns npos, the difference is still far
    // larger than the text, and substr stops at its end.
    std::string paragraph = start == std::string::npos ? "" : readme.substr(start, readme.find("\n\n", start) - start);
    // Joins the wrapped lines, so that a phrase is found even where the README breaks it across
    // two.
    std::ranges::replace(paragraph, '\n', ' ');
    return paragraph;
}

/// What the back key does to a window of this kind, as the orchestrator reads the kinds.
std::string_view EscapeDoes(const UiBlueprintData& data, UiBlueprintType kind) {
    // Must be asked before NonBackClosable: PurchaseTouchBlocker is in both sets and would
    // otherwise be reported as "stays".
    if (data.BackKeyHolders.contains(kind))
        return "holds";
    if (data.BackClosesBeforePopups.contains(kind))
        return "closes first";
    if (data.SectionsKeepingBackKey.contains(kind))
        return "keeps it as a section";
    if (data.NonBackClosable.contains(kind))
        return "stays";
    // The answer for any kind that no set above claims, including kinds that are not popups, such
    // as Header.
    return "closes";
}

TEST(UiBlueprintDataTest, EscapeDoesToEveryWindowWhatTheReadmeSays) {
    const UiBlueprintData data;
    const std::string paragraph = EscapeParagraph();
    // These three have answers that no row of EscapeTable gives, so they are entered by hand and
    // have no phrase to look for in the README.
    std::map<UiBlueprintType, std::string_view> expected = {
        {Consent, "closes first"}, {AltRaid, "keeps it as a section"}, {AlAttackWindow, "keeps it as a section"}};
    for (const EscapeRow& row : EscapeTable) {
        EXPECT_THAT(paragraph, HasSubstr(row.Words));
        // emplace keeps the first entry and returns false for a kind already present, which
        // exposes one listed in two rows or repeated from the three above.
        for (const UiBlueprintType kind : row.Kinds)
            EXPECT_TRUE(expected.emplace(kind, row.Does).second) << ToString(kind) << " stands in two rows";
    }
    // Goes through the registered kinds and not the table, so a new window is covered at once:
    // without a row it is expected to close, and one that stays open fails until it gets a row and
    // a phrase.
    for (const RegisteredWindowKind& kind : WindowKinds::All()) {
        const auto row = expected.find(kind.Type);
        EXPECT_EQ(EscapeDoes(data, kind.Type), row == expected.end() ? "closes" : row->second) << ToString(kind.Type);
    }
}

} // namespace
