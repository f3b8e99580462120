#pragma once

#include "data/kinds/ChestType.h"
#include "game/collectibles/chests/ChestRewardItem.h"
#include "game/collectibles/chests/claim/ChestClaimWindow.h"
#include "ui/windows/WiredController.h"

class AllScreenAnimationsController;
class AudioController;
class ChestService;
class ConfigManifestService;
class CurrencyTweens;
class ListRandom;
class MainMechanicService;
class SpriteSheetResourceLoader;
class UiOrchestrator;
class VibrationController;
struct ChestAnimationSprites;
struct ChestSettings;

/// Shows what an opened chest gave, merged into cards, and goes at one tap anywhere.
class ChestClaimController final : public WiredController<ChestClaimViewData> {
public:
    static constexpr const char* PressedEvent = "PRESSED_BIG";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::ChestClaim; }
    void Open(const std::any& parameters) override;
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    /// "+5<br>Lives" for lives; otherwise the text, and the amount after it when there is one.
    static std::string CreateCardTitle(const ChestRewardItem& item);
    const ChestAnimationSprites& GetChestAnimationSettings(ChestType type) const;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void ShufflePuzzlePieces();
    void UpdateStage();
    void SetAnimationData(int itemCount);
    void Pressed();
    void AnimationInIdle();
    void Play();
    void AllDone();

    Inject<UiOrchestrator> _orchestrator;
    Inject<ChestService> _chests;
    Inject<ChestSettings> _settings;
    Inject<AllScreenAnimationsController> _screenAnimations;
    Inject<AudioController> _audio;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<VibrationController> _vibration;
    Inject<MainMechanicService> _mainMechanic;
    Inject<ConfigManifestService> _manifest;
    Inject<ListRandom> _listRandom;
    Inject<CurrencyTweens> _tweens;

    ChestClaimViewData _state;
    std::vector<ChestRewardItem> _rewardItems;
    /// -1 the chest drops in, 0 it opens on the first card, up to n - 1 one card each, n (the count) the summary.
    int _stage = 0;
    int _puzzlePieceCount = 0;
    bool _animationReady = false;
    bool _pressed = false;
};
