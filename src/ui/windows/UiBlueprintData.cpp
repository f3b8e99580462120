#include "ui/windows/UiBlueprintData.h"

#include "engine/di/Container.h"

REGISTER_SERVICE(UiBlueprintData);

UiBlueprintData::UiBlueprintData() {
    using enum UiBlueprintType;
    // clang-format off
    // Tournament is listed twice; its later place counts.
    Popups = {BuildDialogue, Tasks, OutOfSpins, VillageCompleted, ChapterCompleted, MegaReward, WantedInfo, LastLevel,
        OutOfCoins, RateUs, NameChange, WheelOfFortune, OutOfTokens, TolOutOfTornado, TolOutOfSpeedIncrease,
        CompanionInfo, ThanksForInvite, TokenReward, Achievements, ShieldTokenInfo, OutOfShields, InviteFriendsBonus,
        ChestInfo, ChestFound, AttackTarget, Tournament, TournamentClaim, RealtimeTournament, RealtimeTournamentClaim,
        InviteFriends, TreeOfLife, RewardedFix, Pairtile, Map, CollectibleMap, TournamentSelect, BuildingEventMap,
        BuildingEventLocation, BoardGame, BoardGameLocked, BoardGameHype, SuperAttackEvent, SuperRaidEvent,
        LargeCoinEvent, SmallCoinEvent, SuperAttackRaidEvent, SocialEvent, SocialEventInfo, RestoreUnits,
        NotificationReward, AttackEvent, RaidEvent, VillageDoneEvent, PuzzleEvent, BetBigEvent, TradingEvent,
        TradingEventExchange, SunnyDaysEvent, GemEvent, PelicanPostEvent, ChestManiaEvent, Tournament, TournamentLocked,
        TournamentHype, TournamentLockedInfo, TournamentUnlockedInfo, RealtimeTournamentLocked, SpecialOffer,
        TieredOffer, NewbieOffer, Gifts, VillageNews, SocialInfo, InvitesAcceptedBonus, ReturningReward,
        FacebookLoginBonus, CollectibleReward, PuzzleInfo, BotInvite, PurchaseEvent, CouponEvent, BuildEvent,
        PiggyBankHype, PiggyBankInfo, PiggyBankEvent, AirplanesEventPanel, AirBalloonsEventPanel, SpinBetUnlockedInfo,
        PyramidEventPanel, PyramidFreeCoins, PyramidMissionBoard, PyramidMissionReward, PyramidOffer, PyramidTutorial,
        PyramidOutOfCoins, PyramidOver, TeamChestEvent, TeamInfo, TeamsHype, TeamsReminder, MyTeamInfo, DailySpin,
        TokenWheel, OutOfSpinsOffer, TeamsSocialInfo, TeamTournamentLocked, TeamTournamentHype, TeamTournament,
        TeamTournamentClaim, RenameDialog, PlayerExperienceLevelUp, AttackManiaEvent, TournamentHistory, DailyMissions,
        Chapters, DecorationChooser, FameLeaderboard, Leaderboard, TeamChestClaim, TeamGiftClaim, SpecialGiftEvent,
        TieredTravelEvent, MatchLevelPopup, MyFriends, MenuWindow, Quit, ErrorPopup, FailedToConnect, OutOfWantedTokens,
        OutOfGoldenPieces, SendPuzzle, SendPuzzleSuccess, PuzzleClaim, MaintenanceRequired, ChapterCharacterSelector,
        InviteFriendsSearch, SurpriseBalloonEvent, BuildTokenInfo, LogIn, GemMigration};

    SubPopups = {ErrorPopup, FailedToConnect, Settings, SelectAccount, EventReward, Gifts, Newsletter, OutOfTokens, CollectiblePuzzle,
        SendPuzzle, SendPuzzleSuccess, PuzzleClaim, OutOfGoldenPieces, InfoPanel, OutOfWantedTokens, WantedInfo,
        TournamentSubInfo, TolGetToWork, TolShowRewards, TolRefreshGoods, TolSpeedIncrease, TolGoodsExchange,
        TolVisitFriends, TolManage, TolSpecialDeal, TolChestRewards, PurchaseSuccess, TolDeliveryReward, TolGetMoreCars,
        Support, SupportSent, TolOutOfTornado, FAQ, BonusBarReward, TolOutOfSpeedIncrease, PyramidMissionPrize,
        TeamBadgeChooser, UserInfo, TeamMemberActionPanel, SimpleConfirmDialog, RegionSelector, TeamInviteConfirm,
        VipLevelUp, RealtimeTournamentInfo, OutOfGems, TeamTournamentInfo, BuildingEventSupplyInfo,
        BuildingEventBuildingInfo, BuildingEventShed, BuildingEventReward, ToolboxFound, BuildingEventInfo,
        BuildingEventHype, PopupShop, BuildingEventUnlocked, BingoEventInfo, DirectMessageSend, DirectMessageGift,
        DirectMessageHistory, BingoOutOfTokens, BingoLeaderboard, TeamIntro, DirectMessageSelectGift,
        DirectMessageTeamSend, BingoPayout, Story, BuildingEventBuildingAvailable, FameLevelUp, TaskBonusRewardClaim,
        TokenWheelReward, OutOfSpinTokens, TeamChestHype, MysteryBoxClaim, BoardGameReward, BoardGameMap,
        BoardGameAllBoardsComplete, BoardGameOutOfRolls, BoardChestClaim, BoardLargePrize, TeamsBonusClaim, AdWatched,
        Survey, BeatLevelsHype, InviteConfirmPopup};

    this->Sections = {Raid, Sections, Shop, Spinner, Village, EnemyTreeOfLife, PyramidEvent, Teams, Cards, Playroom,
        AltBuilding, AlAttackWindow, AltRaid, BoardGame, PlayScreen};

    UndefinedBlueprints = {None, AttackCongrats, Debug, Footer, Header, LevelupBonus, ShowHideButton,
        AllScreenAnimations, Tutorial, TouchBlocker, TicketInfo, ChestClaim, Alerts, SelectAccount, PelicanPost,
        Consent, SidePanel, AirplanesEvent, AirBalloonsEvent, RaidCongrats, ToolboxClaim, AltTutorial, ModelScene,
        BoardScene, PurchaseTouchBlocker, Home};

    NonBackClosable = {AttackCongrats, DailySpin, FailedToConnect, InviteFriends, LevelupBonus, LogIn, Map, MegaReward,
        OutOfSpins, VillageCompleted, OutOfCoins, EventReward, RateUs, WheelOfFortune, Newsletter, PurchaseMultiplier,
        OutOfTokens, TokenReward, InviteFriendsBonus, ChestClaim, ChestFound, CollectibleMap, PuzzleClaim, AttackTarget,
        Tournament, TournamentClaim, TolShowRewards, SelectAccount, PelicanPost, MaintenanceRequired, TolOutOfTornado,
        BonusBarReward, AirplanesEvent, TolOutOfSpeedIncrease, RaidCongrats, PyramidFreeCoins, PyramidMissionReward,
        PyramidOver, RestoreUnits, OutOfSpinsOffer, TournamentSelect, VipLevelUp, RealtimeTournament,
        RealtimeTournamentClaim, OutOfGems, TeamTournamentClaim, PlayerExperienceLevelUp, ToolboxFound, ToolboxClaim,
        Chapters, Tasks, Story, ChapterCompleted, ChapterCharacterSelector, TeamChestClaim, TokenWheel,
        TokenWheelReward, SpecialGiftEvent, MysteryBoxClaim, BoardGame, BoardGameMap, TieredTravelEvent,
        BoardChestClaim, PurchaseTouchBlocker, SurpriseBalloonEvent, BoardLargePrize, Pairtile, GemMigration};

    NonBackgroundClosable = {AttackCongrats, DailySpin, FailedToConnect, LevelupBonus, LogIn, Map, OutOfSpins,
        SpecialOffer, VillageCompleted, OutOfCoins, EventReward, NameChange, WheelOfFortune, PurchaseMultiplier,
        OutOfTokens, TokenReward, ChestClaim, ChestFound, CollectibleMap, AttackTarget, Tournament, TournamentClaim,
        TolShowRewards, SelectAccount, PelicanPost, TieredOffer, MaintenanceRequired, BonusBarReward, NewbieOffer,
        AirplanesEventPanel, AirplanesEvent, RaidCongrats, SuperAttackEvent, SuperRaidEvent, LargeCoinEvent,
        SmallCoinEvent, SuperAttackRaidEvent, SocialEvent, SocialEventInfo, PyramidFreeCoins, PyramidMissionReward,
        PyramidOffer, PyramidOutOfCoins, PyramidOver, RestoreUnits, TeamChestEvent, OutOfSpinsOffer, TeamInviteConfirm,
        TournamentSelect, VipLevelUp, RealtimeTournament, RealtimeTournamentClaim, OutOfGems, TeamTournamentClaim,
        PlayerExperienceLevelUp, ToolboxFound, ToolboxClaim, BuildingEventHype, BuildingEventUnlocked, Chapters, Tasks,
        Story, ChapterCompleted, ChapterCharacterSelector, TeamChestClaim, TokenWheel, TokenWheelReward,
        SpecialGiftEvent, MysteryBoxClaim, TieredTravelEvent, BoardChestClaim, SurpriseBalloonEvent, Pairtile,
        GemMigration};

    WithoutBackground = {FailedToConnect, InviteFriends, Quit, VillageCompleted, Newsletter, InviteFriendsBonus,
        AttackTarget, TreeOfLife, TolGetToWork, TolShowRewards, TolRefreshGoods, TolSpeedIncrease, TolGoodsExchange,
        TolVisitFriends, TolManage, TolSpecialDeal, TolChestRewards, PurchaseSuccess, TolDeliveryReward, TolGetMoreCars,
        TieredOffer, MaintenanceRequired, TolOutOfTornado, TolOutOfSpeedIncrease, BuildingEventMap,
        BuildingEventLocation, BuildingEventSupplyInfo, BuildingEventBuildingInfo, BuildingEventShed, ToolboxFound,
        BuildingEventInfo, PopupShop, BingoEventInfo, DecorationChooser, Story, ChapterCompleted,
        ChapterCharacterSelector, BoardGame, Pairtile};

    HighPriorityPopups = {BuildingEventMap, BuildingEventLocation, PopupShop, Story};

    AccountSwitchUnclosable = {AttackTarget};
    // clang-format on
}
