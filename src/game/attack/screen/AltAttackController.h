/*
 * Keeps the state of a running attack and offers parts of it through const getters. Two counters,
 * _totalAttacks and _attacksLeft, tell how far the attack has come; _cachedAttackVictim and the
 * _attackData taken from it tell who is attacked and whether a shield is up. Open sets them all
 * before it opens the window, so the launch and landing handlers can rely on them.
 */
#pragma once

#include "game/attack/screen/AltAttackWindow.h"
#include "ui/windows/WiredController.h"

class AssetBundlePreloadService;
class AttackCongratsController;
class AttackService;
class AudioController;
class ChapterService;
class ConfigManifestService;
class ConfigService;
class CurrenciesEvents;
class CurrencyTweens;
class DataLoader;
class FacebookDataProvider;
class IServer;
class InteractionMutex;
class Library;
class MainMechanicService;
class PiggyBankService;
class PlayerExperienceService;
class PlayerCurrencyService;
class Random;
class SocialService;
class TeamsService;
class UiOrchestrator;
class UserFrames;
class VibrationController;
class VictimProvider;
struct AttackCategory;
struct AttackData;
struct HideSlingSignal;

/// The attack itself: the victim's location, shot at with one ball, or two in a double attack. After the last ball
/// the coins are paid and reported, and the result popup opens; its claim closes the screen.
class AltAttackController final : public WiredController<AltAttackWindowViewData> {
public:
    static constexpr int AttacksInSmallAttack = 1;
    static constexpr int AttacksInBigAttack = 2;
    // At most this many buildings become targets; a location with fewer intact ones offers fewer.
    static constexpr int NumTargets = 5;
    /// A small attack ends this long after its ball has landed.
    static constexpr float SmallAttackFinish = 1.8f;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AlAttackWindow; }
    /// `true` makes a double attack; anything else a small one.
    void Open(const std::any& parameters) override;

    /// Coins of shot 0 or 1, or with -1 of the whole attack, times the bet.
    int64_t GetLoot(int index) const;
    std::string GetLootString() const { return FormatLoot(GetLoot(-1)); }
    /// The balls already launched.
    int ShotIndex() const { return _totalAttacks - _attacksLeft; }
    bool BigAttack() const { return _bigAttack; }
    const AltAttackWindowViewData& Shown() const { return _viewData; }
    void OnRequestCompleted(int64_t status);

private:
    static std::string FormatLoot(int64_t loot);
    void OnWindowBound() override;
    void OnOpen() override;
    void SetAllViewData();
    void UpdateHeaderView();
    void UpdateChapterVisuals();
    void SetLocationData(const struct LocationDecorState& state);
    void UpdateHolderView();
    void OnCannonballLaunched();
    void OnCannonballLanded(const StringHash& slot);
    void LandedOnBuilding(const StringHash& slot);
    Async<> FinishSmallAttack();
    void OnLootAmountPlayed();
    void LandedFirstCannonball();
    void LandedLastCannonball();
    void GiveRewardToPlayer();
    void ShowCongrats();
    void OnClaimTapped();
    Async<> CloseNextFrame();
    void OnHideSling(const HideSlingSignal& signal);
    void OpenInfo(const AttackHeaderViewData& header);
    void HideTargets() const;
    // Sends the whole state, not a difference. An edit to _viewData stays unseen until the next
    // push, so a method that changes it has to end in one or be called by one that does.
    void Push() { SetState(_viewData); }
    bool Shielded() const;
    int Bet() const;
    int Chapter() const;
    const AttackData* Victim() const;

    Inject<AssetBundlePreloadService> _preloads;
    Inject<AttackCongratsController> _congrats;
    Inject<AttackService> _attacks;
    Inject<AudioController> _audio;
    Inject<ChapterService> _chapters;
    Inject<ConfigManifestService> _groups;
    Inject<ConfigService> _config;
    Inject<CurrenciesEvents> _currencies;
    Inject<CurrencyTweens> _tweens;
    Inject<DataLoader> _dataLoader;
    Inject<FacebookDataProvider> _facebook;
    Inject<IServer> _server;
    Inject<InteractionMutex> _mutex;
    Inject<Library> _library;
    Inject<MainMechanicService> _mainMechanic;
    Inject<PiggyBankService> _piggyBank;
    Inject<PlayerExperienceService> _experience;
    Inject<PlayerCurrencyService> _wallet;
    Inject<Random> _random;
    Inject<SocialService> _social;
    Inject<TeamsService> _teams;
    Inject<UiOrchestrator> _orchestrator;
    Inject<UserFrames> _frames;
    Inject<VibrationController> _vibration;
    Inject<VictimProvider> _victims;

    AltAttackWindowViewData _viewData;
    // Counts down at launch, not at landing, so it is already 0 while the last ball flies. With a
    // shield the first launch sets it to 0.
    int _attacksLeft = 0;
    int _totalAttacks = 0;
    bool _bigAttack = false;
    std::shared_ptr<AttackData> _cachedAttackVictim;
    // The Big or Small part of _cachedAttackVictim, chosen by _bigAttack. It may be null: then no
    // shield counts and no coins are paid, but the popup still opens.
    std::shared_ptr<AttackCategory> _attackData;
    // Set by HideSlingSignal and kept apart from _disabledSling, so that the end of one reason
    // does not cancel the other.
    bool _forceDisabledSling = false;
    bool _disabledSling = true;
    // The attack total from the stats when this attack was opened, or 0 without stats; the local
    // loot rule takes it plus one, so 7 past attacks make this number 8.
    int _currentAttackIndex = 0;
    // Hits on buildings since the screen opened; tells one shake or hit from the next.
    int _shots = 0;
};
