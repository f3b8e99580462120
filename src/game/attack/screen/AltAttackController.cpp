/*
 * Runs one attack from fixing the victim to paying the coins. Open settles the victim, the number
 * of balls and the attack's index, then OnOpen builds the whole view state from them. The window's
 * events drive the rest: a launch counts a ball off, a landing breaks a building, and the end of
 * the loot animation, or a delay in a small attack, leads to the next ball or the payout. The
 * steps edit _viewData and send it with Push. The payout comes before the result popup, whose
 * claim brings the other screens back and dismisses this one.
 */
#include "game/attack/screen/AltAttackController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceService.h"
#include "economy/kinds/SpinnerType.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/AttackService.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/popups/AttackCongratsController.h"
#include "game/boardgame/scene/BoardSceneController.h"
#include "net/config/ConfigService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Api.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sections/SectionController.h"
#include "shell/signals/OffenseSignals.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsService.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(AltAttackController);
REGISTER_WINDOW_KIND(AlAttackWindow, {.Section = true, .SectionKeepsBackKey = true, .HidesHeader = true});

namespace {

/// When nothing else says what a shot brings, it brings this many times the bet.
constexpr int64_t FallbackLoot = 20;
constexpr float LocationScale = 1.037f;

} // namespace

std::string AltAttackController::FormatLoot(int64_t loot) {
    return NumberExtensions::PrettyString(loot, 1000);
}

void AltAttackController::Open(const std::any& parameters) {
    const auto* big = std::any_cast<bool>(&parameters);
    _bigAttack = big && *big;
    _forceDisabledSling = false;
    _disabledSling = true;
    _totalAttacks = _attacksLeft = _bigAttack ? AttacksInBigAttack : AttacksInSmallAttack;
    // The attack keeps its own AttackData. The next victim is dealt once the attack is reported,
    // while the popup and its texts still need this one.
    _cachedAttackVictim = std::make_shared<AttackData>(_victims->GetAttackVictimData());
    const auto stats = _library->Get<GameStats>();
    // Held fixed for the whole attack: the payout raises TotalAttacks, and the popup that follows
    // works out its loot again. Read live, the index would shift by one between the sum paid and
    // the sum shown.
    _currentAttackIndex = stats ? stats->TotalAttacks : 0;
    _attackData = _bigAttack ? _cachedAttackVictim->Big : _cachedAttackVictim->Small;
    // The screen's own canvas keeps its object active while it is closed, so the next attack does not enable it
    // again, and would show the last one's end.
    const bool kept = Window && Window->Object().IsActiveSelf() && !IsOpen();
    WiredController::Open(parameters);
    if (kept)
        OnOpen();
}

void AltAttackController::OnWindowBound() {
    On(AttackHolderView::EventLanded, &AltAttackController::OnCannonballLanded);
    On(AttackHolderView::EventLaunched, &AltAttackController::OnCannonballLaunched);
    On(AttackedView::EventLootAmountPlayed, &AltAttackController::OnLootAmountPlayed);
    On(AttackHeaderView::EventOpenInfo, &AltAttackController::OpenInfo);
    _signal->Subscribe<HideSlingSignal>(this, &AltAttackController::OnHideSling);
    SetState(_viewData);
}

void AltAttackController::OnOpen() {
    _mutex->Release();
    _signal->Fire(AttackingChangedSignal{true, TournamentActionType::None});
    if (_groups->InGroup(ConfigManifestService::BOARD_GAME))
        _orchestrator->Close<BoardSceneController>();
    // The state still holds the last attack's end, such as the disabled header and the filled loot
    // entries; starting from a default one clears all of it.
    _viewData = {};
    _shots = 0;
    SetAllViewData();
    if (const auto* loader = WindowAs<AltAttackWindow>().LocationLoader())
        loader->Object().SetUniformScale(LocationScale);
}

// False also when the victim has no data for this kind of attack.
bool AltAttackController::Shielded() const {
    return _attackData && _attackData->Shielded;
}

int AltAttackController::Bet() const {
    return _currencies->GetSpinBetValue(SpinnerType::Regular);
}

// Owned by _cachedAttackVictim: the pointer holds until the next Open replaces it, and is null
// before the first one.
const AttackData* AltAttackController::Victim() const {
    return _cachedAttackVictim.get();
}

int AltAttackController::Chapter() const {
    const auto state = _preloads->GetAttackLocationDecorState();
    return state ? state->Address.Chapter : 0;
}

// Looks for the amount in three places, the first non-zero one winning: the attack service, by its
// configured or its local rule, then the victim provider, then the fixed fallback. The bet is
// applied last to whichever was found, so with nothing known and a bet of 3 the result is 20 * 3 =
// 60. Shield and bet are read at each call.
int64_t AltAttackController::GetLoot(int index) const {
    int64_t loot = _config->UseAttackCoefs() ? _attacks->GetAttackLoot(Shielded(), _bigAttack, index)
                                             : _attacks->GetAttackLootLocal(_currentAttackIndex + 1, index);
    if (loot == 0)
        loot = _victims->GetAttackLoot(_attackData.get(), true, -1);
    if (loot == 0)
        loot = FallbackLoot;
    return loot * Bet();
}

// The chapter comes before the holder: SetLocationData stores the victim's location in _victims,
// and UpdateHolderView copies it from there. The other way round the holder would get whatever
// location was cached before.
void AltAttackController::SetAllViewData() {
    UpdateHeaderView();
    UpdateChapterVisuals();
    UpdateHolderView();
    _signal->Fire(ResetAltAttackLaunchSignal{});
    Push();
}

void AltAttackController::UpdateHeaderView() {
    const int bet = Bet();
    auto& header = _viewData.HeaderData;
    header = {};
    const std::shared_ptr<VictimUser> user = Victim() ? Victim()->User : nullptr;
    header.User = user;
    if (user) {
        header.UserFrameData = _frames->Of(user);
        header.PlayerNameData = {.Name = user->GetName() + "'s", .Level = _frames->PlayerLevel(*user)};
    }
    _viewData.WinData = {.Win = bet, .Disabled = bet == 1};

    // The tip is for a friend who could join the player's team and is not in it yet. An unknown
    // team or member list counts as not in it, so the tip shows then as well.
    bool tip = false;
    if (user && _teams->HasTeam() && _social->IsAFriendOfMine(user->UserId()) && _teams->TeamIsOpenOrIsAdminOrOwner()) {
        const auto team = _teams->GetMyTeamCache();
        tip = !team || !team->Members || std::ranges::none_of(*team->Members, [&](const TeamMemberData& member) {
            return member.UserData && member.UserData->UserId() == user->UserId();
        });
    }
    _viewData.InviteToTeamTip = {.Text = tip ? Localize("InviteToTeamTip", user->GetName()) : "", .Disabled = !tip};
}

void AltAttackController::UpdateChapterVisuals() {
    // An empty location goes out first, so that no earlier buildings stay in the view state if no
    // location is found for this victim.
    _viewData.LocationSection = std::make_shared<AltLocationSceneViewData>();
    _viewData.LocationSection->Location = std::make_shared<AltDecorViewGroupData>(LocationAddress{0, 0});
    Push();
    if (const auto state = _preloads->GetAttackLocationDecorState())
        SetLocationData(*state);
}

void AltAttackController::SetLocationData(const LocationDecorState& state) {
    std::vector<DecorViewSetting> settings = _chapters->GetLocationDecors(state);
    // The order decides which buildings become targets, since the loop below takes the first
    // NumTargets fit ones; unshuffled, the same list would give the same targets. With nine
    // decors, all with positive ids and two of them broken, seven are fit and five are taken.
    _random->Shuffle(settings);
    auto group = std::make_shared<AltDecorViewGroupData>(state.Address, settings);
    std::vector<StringHash> targetable;
    int budget = NumTargets;
    for (const DecorViewSetting& setting : settings) {
        if (setting.Data.DecorationID <= 0 || setting.Data.Broken)
            continue;
        if (budget > 0)
            targetable.push_back(setting.Data.Address.Slot);
        --budget;
    }
    _viewData.LocationSection->Location = group;
    Push();
    VictimLocation location{.TargetableSlotIds = std::move(targetable)};
    if (Window)
        location.AltAttackWindow = &WindowAs<AltAttackWindow>();
    _victims->CachedVictimLocation = location;
    group->Dirtied.Invoke();
}

void AltAttackController::UpdateHolderView() {
    // Only the outside request to hide the sling counts here; the attack's own block is lifted
    // right after, because a ball is ready to be shot.
    _viewData.SlingData = EmptyViewViewData(_forceDisabledSling);
    _disabledSling = false;
    _viewData.HolderData = {.Shielded = Shielded(),
                            .Location = std::make_shared<VictimLocation>(_victims->CachedVictimLocation)};
    _viewData.NetData = EmptyViewViewData(true);
    _viewData.AttackedData.Disabled = true;
    _viewData.IndexGroupData.clear();
    // In a double attack after its first ball, ShotIndex is 1: entry 0 turns inactive and shows
    // its loot, entry 1 becomes active with 0. A small attack leaves the group empty.
    if (_bigAttack)
        for (int i = 0; i < _totalAttacks; ++i)
            _viewData.IndexGroupData.push_back(
                {.Index = i, .Active = i == ShotIndex(), .Loot = i < ShotIndex() ? GetLoot(i) : 0});
}

void AltAttackController::OnCannonballLaunched() {
    // Compares the count before the decrement: a double attack goes from 2 to 1 without
    // signalling, then from 1 to 0 and calls HideTargets. The count is already 0 when the decors
    // are signalled.
    if (_attacksLeft-- == 1)
        HideTargets();
    if (Shielded()) {
        // The shield ends the attack after one ball, a double one too.
        _attacksLeft = 0;
        _viewData.NetData = EmptyViewViewData(false);
        Push();
    }
    _events->Enqueue("attack-launched-ball");
}

void AltAttackController::OnCannonballLanded(const StringHash& slot) {
    if (Shielded()) {
        _events->Enqueue("attack-bomb-landed", "shield");
        LandedLastCannonball();
        return;
    }
    LandedOnBuilding(slot);
}

void AltAttackController::LandedOnBuilding(const StringHash& slot) {
    _audio->PlaySound("BombExplosion");
    _vibration->Vibrate(VibrationController::TYPE::EXPLOSION);
    // _shots grows with each hit, so two hits with the same strength and place still give
    // differing states.
    _viewData.ShakeViewData = {.ShakeDuration = 4, .ShakeStrength = 40, .ShakeDecay = 0.1f, .Shake = ++_shots};
    Vec2 position;
    if (!slot.NoValue() && _viewData.LocationSection->Location) {
        for (const auto& decor : _viewData.LocationSection->Location->Decors)
            if (decor && decor->DecorView.Data.Address.Slot == slot) {
                decor->DecorView.Data.Broken = true;
                decor->Dirtied.Invoke();
                const DecorViewGroupLoader* loader = Window ? WindowAs<AltAttackWindow>().LocationLoader() : nullptr;
                if (const SceneObject* root = loader ? loader->GetDecorImageTransform(slot) : nullptr)
                    position = root->LocalPosition().XY();
                Log::Info("{} is destroyed! slot={} decor={} pos=({}, {})", decor->DecorView.UriBase.Value(),
                          slot.Value(), decor->DecorView.Data.DecorationID, position.X, position.Y);
                break;
            }
    }
    _viewData.AttackedData = {.Disabled = false, .Position = position, .PlayAnimationNumber = -1, .Shot = _shots};
    if (_bigAttack) {
        // ShotIndex counts launched balls, so one less is the index of the landed one: 0 after the
        // first launch, 1 after the second.
        _viewData.AttackedData.PlayAnimationNumber = ShotIndex() - 1;
        _viewData.AttackedData.LootAmount = GetLoot(ShotIndex() - 1);
    } else {
        // Starts a coroutine that waits, so the Push below shows the hit before the attack ends. A
        // double attack goes on from OnLootAmountPlayed instead.
        FinishSmallAttack();
    }
    Push();
}

Async<> AltAttackController::FinishSmallAttack() {
    co_await Delay(SmallAttackFinish);
    if (IsOpen())
        LandedLastCannonball();
}

void AltAttackController::OnLootAmountPlayed() {
    if (_attacksLeft < 1)
        LandedLastCannonball();
    else
        LandedFirstCannonball();
}

void AltAttackController::LandedFirstCannonball() {
    UpdateHolderView();
    _signal->Fire(ResetAltAttackLaunchSignal{});
    Push();
}

void AltAttackController::LandedLastCannonball() {
    // Paid before the popup opens, so the coins do not depend on the claim being tapped.
    GiveRewardToPlayer();
    if (!_attackData) {
        ShowCongrats();
        return;
    }
    // The last ball's entry is still 0 from UpdateHolderView, so its loot is filled in here. The
    // bounds check skips small attacks, whose group is empty. With a shield the index is no guide:
    // a double attack cut short after one ball already has ShotIndex 2.
    const int i = ShotIndex() - 1;
    if (i >= 0 && i < static_cast<int>(_viewData.IndexGroupData.size()) && !Shielded())
        _viewData.IndexGroupData[static_cast<size_t>(i)].Loot = GetLoot(i);
    ShowCongrats();
    Push();
}

void AltAttackController::GiveRewardToPlayer() {
    // Set before the deposit and released in OnClaimTapped. It precedes the early return because
    // the popup, and with it the release, follows in that case too.
    _tweens->FreezeCoins(true);
    if (!_attackData)
        return;
    // Taken once, so that the wallet, the stats, the piggy bank and the report to the server carry
    // the same sum.
    const int64_t loot = GetLoot(-1);
    // The coins reach the device, with the attack's end, before the server hears of the attack and deals the next
    // victim: a kill after this loses neither, and a start after it pays nothing again.
    _dataLoader->SaveInOneWrite([&] {
        _wallet->TryDeposit(PlayerCurrency::Coins(loot), CurrencyOperationContext::Attack(Chapter()));
        if (const auto stats = _library->Get<GameStats>()) {
            stats->AttackStarted = false;
            ++stats->TotalAttacks;
            stats->TotalAttackCoins += loot;
        }
    });
    _piggyBank->SetAdditionalAmount(loot);

    const AttackData* victim = Victim();
    const VictimUser* user = victim && victim->User ? victim->User.get() : nullptr;
    AttackResultData result{.Unit = _random->Range(0, 5),
                            .Loot = loot,
                            .Target = user ? std::to_string(user->TargetId) : "0",
                            .Shielded = Shielded(),
                            .FbName = user ? user->GetName() : "",
                            .FbId = user ? user->FbId : "",
                            .AttackType = victim ? victim->AttackType : AttackType::Default,
                            .UserId = user ? user->UserId() : "",
                            .TargetId = user ? user->UserId() : "",
                            .MarkerId = victim ? victim->MarkerId : "-1"};
    _server->Send(Api::Attack,
                  UploadObjectRequest(result).OnRequestCompleted(this, &AltAttackController::OnRequestCompleted));

    _events->Enqueue("attack", Json::Object({{"userId", result.UserId},
                                             {"uid", user ? user->TargetId : 0},
                                             {"loot", GetLootString()},
                                             {"totalloot", loot},
                                             {"sh", result.Shielded},
                                             {"type", _bigAttack ? "double" : "single"},
                                             {"bet", Bet()}}));
    _signal->Fire(
        IncrementAchievementSignal{_bigAttack ? AchievementType::DoubleAttacks : AchievementType::Attacks, 1});
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, loot});
    _facebook->LogLifeTimeAttackEvent();
}

// The status is ignored: the profile is synced however the request ended. The small sync is the
// fallback for when the full one returns false.
void AltAttackController::OnRequestCompleted(int64_t) {
    if (!DataLoader::TryForceFullSync())
        _dataLoader->Sync(SyncType::Small, true);
}

void AltAttackController::ShowCongrats() {
    HideTargets();
    const AttackData* victim = Victim();
    const std::string name = victim && victim->User ? victim->User->GetName() : "";
    const char* key = Shielded()   ? "YouAttackedAndWonShielded"
                      : _bigAttack ? "YouAttackedAndWonBig"
                                   : "YouAttackedAndWonSmall";
    const std::string text = Localize(key, name, GetLootString());
    // Stays set until the next UpdateHolderView, so a HideSlingSignal with Hide false cannot bring
    // the sling back behind the popup.
    _disabledSling = true;
    _viewData.AttackedData.Disabled = true;
    _viewData.NetData = EmptyViewViewData(true);
    _viewData.SlingData = EmptyViewViewData(true);
    _viewData.HeaderData.Disabled = true;
    _audio->PlaySound("AttackPostgame");
    _congrats->OpenWithCallback(Shielded(), text, GetLoot(-1), [this] { OnClaimTapped(); });
    Push();
}

void AltAttackController::OnClaimTapped() {
    _audio->PlayTheme("HomeTheme");
    _audio->PlaySound("CollectReward");
    // The splash's end put the attack screen in the place of the sections, which come back with the main mechanic:
    // the board's scene where the board is that mechanic, or the slot machine, the dealer or the play screen.
    _orchestrator->Open<SectionController>();
    if (_groups->InGroup(ConfigManifestService::BOARD_GAME) && _mainMechanic->GetMechanic() == MechanicType::BoardGame)
        _orchestrator->Open<BoardSceneController>();
    _signal->Fire(
        AttackingChangedSignal{false, _bigAttack ? TournamentActionType::DoubleAttack : TournamentActionType::Attack});
    _experience->OnOffenseFinished(_bigAttack ? FinishedOffense::DoubleAttack : FinishedOffense::Attack);
    CloseNextFrame();
    _tweens->FreezeCoins(false);
}

Async<> AltAttackController::CloseNextFrame() {
    // The wait lets OnClaimTapped run to its end, the release of the coins included, before the
    // screen is dismissed.
    co_await NextFrame();
    Dismiss();
}

void AltAttackController::OnHideSling(const HideSlingSignal& signal) {
    // Two reasons can disable the sling, and either is enough. The request is kept in its own
    // flag, so that UpdateHolderView still honours it when the next ball is made ready.
    _forceDisabledSling = signal.Hide;
    _viewData.SlingData = EmptyViewViewData(signal.Hide || _disabledSling);
    Push();
}

void AltAttackController::OpenInfo(const AttackHeaderViewData& header) {
    if (header.User)
        _orchestrator->Open<UserInfoController>(std::static_pointer_cast<UserData>(header.User));
}

// Changes no data itself: it signals each decor as dirty, and what is then drawn is up to the
// listeners.
void AltAttackController::HideTargets() const {
    if (_viewData.LocationSection && _viewData.LocationSection->Location)
        for (const auto& decor : _viewData.LocationSection->Location->Decors)
            if (decor)
                decor->Dirtied.Invoke();
}
