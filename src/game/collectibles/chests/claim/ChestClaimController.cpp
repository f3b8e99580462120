/*
 * Turns the rewards of an opened chest into view data and ends the claim at a tap. Open copies and
 * shuffles the list, OnOpen sets the stage to the number of rewards, and UpdateStage builds the
 * cards, the chest and the animation trigger from that stage, so the window starts on the summary.
 * The steps share _rewardItems, _stage and _state, and the list has to be filled before OnOpen
 * runs. A press on the summary leads to AllDone, which signals completion, closes the window,
 * queues a record of the rewards and starts the puzzle animation.
 */
#include "game/collectibles/chests/claim/ChestClaimController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrencyTweens.h"
#include "engine/base/Format.h"
#include "engine/system/Random.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/chests/ChestSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ChestClaimController);
// With back and outside taps not closing it, the window is left through Pressed and AllDone, where
// the completion signal and the record are sent.
REGISTER_WINDOW_KIND(ChestClaim,
                     {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false, .ClaimsChests = true});

void ChestClaimController::OnWindowBound() {
    // The press comes from the window's screen button, the idle event from ChestClaimAnimationView
    // when its animator enters "Idle".
    On(PressedEvent, &ChestClaimController::Pressed);
    On(ChestClaimAnimationView::EventAnimationIdle, &ChestClaimController::AnimationInIdle);
}

void ChestClaimController::Open(const std::any& parameters) {
    // The cast gives null unless the parameter holds exactly this vector type; the window is then
    // closed without being opened.
    const auto* items = std::any_cast<std::vector<ChestRewardItem>>(&parameters);
    if (!items) {
        _orchestrator->Close<ChestClaimController>();
        return;
    }
    // The list is stored and shuffled before the base Open, because OnOpen takes the stage from
    // its size.
    _rewardItems = *items;
    ShufflePuzzlePieces();
    WiredController::Open(parameters);
}

void ChestClaimController::ShufflePuzzlePieces() {
    // An empty list has to leave here, as begin() + 1 would lie past its end.
    if (_rewardItems.empty())
        return;
    // The first reward keeps its place and the others change theirs. With one reward the span is
    // empty.
    std::span rest(_rewardItems.begin() + 1, _rewardItems.end());
    _listRandom->Shuffle(rest);
}

void ChestClaimController::OnOpen() {
    // Starting at the count, for example 5 for five rewards, selects the summary branch in
    // UpdateStage and lets the first press finish the claim.
    _stage = static_cast<int>(_rewardItems.size());
    _puzzlePieceCount = 0;
    _animationReady = true;
    _pressed = false;
    UpdateStage();
}

std::string ChestClaimController::CreateCardTitle(const ChestRewardItem& item) {
    if (item.RewardType == RewardType::ENERGY)
        return Format("+{}<br>{}", item.Amount, item.Text);
    // The title is also the key by which UpdateStage merges cards: two rewards titled "Coins 100"
    // share a card, while "Coins 100" and "Coins 200" stay apart.
    return item.Amount >= 1 ? Format("{} {}", item.Text, item.Amount) : item.Text;
}

const ChestAnimationSprites& ChestClaimController::GetChestAnimationSettings(ChestType type) const {
    switch (type) {
    case ChestType::BRONZE: return _settings->BronzeAnim;
    case ChestType::SILVER: return _settings->SilverAnim;
    case ChestType::GOLD: return _settings->GoldAnim;
    // Kinds without a set of their own use the common one. The result refers into the settings and
    // is not a copy.
    default: return _settings->CommonAnim;
    }
}

void ChestClaimController::UpdateStage() {
    const int count = static_cast<int>(_rewardItems.size());
    // A stage beyond the summary ends the claim before anything is drawn.
    if (count < _stage)
        return AllDone();
    if (_stage >= 0 && _stage < count)
        _vibration->Vibrate(VibrationController::TYPE::SHORT);

    // With 5 rewards, stage -1 leaves 5 cards, stage 0 leaves 4 and stage 4 leaves 0. At stage 5
    // the sum is -1, which the clamp raises to 0.
    const int left = std::clamp(count - _stage - 1, 0, count);
    _state.ChestData.CardsLeft = std::to_string(left);
    _state.ChestData.CardsLeftActive = left > 0;
    const ChestAnimationSprites& sprites = GetChestAnimationSettings(_chests->ClaimingChestType);
    // A sprite is replaced only if its load succeeds; otherwise the one already in _state stays.
    for (auto [path, sprite] : {std::pair{&sprites.BotPath, &_state.ChestData.ChestBotSprite},
                                std::pair{&sprites.TopClosedPath, &_state.ChestData.ChestTopClosedSprite},
                                std::pair{&sprites.TopOpenPath, &_state.ChestData.ChestTopOpenSprite}})
        if (const auto loaded = _sprites->GetOrLoadSync(*path); loaded && loaded->Sprite)
            *sprite = loaded->Sprite;
    _state.ChestRewardsData.RewardCount = count;

    if (_stage == -1) {
        _state.ChestRewardsData.Disabled = true;
        _state.ChestCardRevealData.Disabled = true;
    } else if (_stage == count) {
        _state.ChestRewardsData.Disabled = false;
        _state.ChestCardRevealData.Disabled = true;
        std::vector<ChestRewardsCardViewData> cards;
        for (const ChestRewardItem& item : _rewardItems) {
            const std::string title = CreateCardTitle(item);
            // Pieces are counted before merging, so duplicates count too. OnOpen resets the count
            // and AllDone passes it to the puzzle animation.
            if (item.IsCollectible)
                ++_puzzlePieceCount;
            // Rewards with the same title become one card, which keeps the picture and New flag of
            // the first. Three equal titles give one card with Amount 3.
            if (const auto same = std::ranges::find(cards, title, &ChestRewardsCardViewData::CardTitle);
                same != cards.end()) {
                ++same->Amount;
                continue;
            }
            cards.push_back({.CardImage = item.IsCollectible ? nullptr : item.Image,
                             .Address = item.IsCollectible ? item.Address : PuzzlePieceAddress::Empty(),
                             .CardTitle = title,
                             .BackgroundActive = item.IsCollectible,
                             .StarCount = item.IsCollectible ? static_cast<int>(item.RarityType) + 1 : 0,
                             .Amount = 1,
                             .New = item.IsNew && item.IsCollectible});
        }
        _state.RewardsData = std::move(cards);
        _state.ChestCardRevealData.Address = PuzzlePieceAddress::Empty();
    } else {
        const ChestRewardItem& item = _rewardItems[_stage];
        const bool particles = item.IsCollectible && item.RarityType >= CollectibleRarityType::Rare &&
                               item.RarityType <= CollectibleRarityType::Legendary;
        _state.ChestRewardsData.Disabled = true;
        // The whole struct is replaced, so Disabled, which is not named here, returns to its
        // default of false and the reveal is shown.
        _state.ChestCardRevealData = {.CardImage = item.Image,
                                      .Address = item.IsCollectible ? item.Address : PuzzlePieceAddress::Empty(),
                                      .CardTitle = CreateCardTitle(item),
                                      .Rarity = item.RarityText,
                                      .IsNew = item.IsNew,
                                      .StarCount = item.IsCollectible ? static_cast<int>(item.RarityType) + 1 : 0,
                                      .BackgroundActive = item.IsCollectible,
                                      .WithoutParticles = !particles,
                                      .RarityTextColor = _chests->GetRarityColor(item.RarityType)};
    }
    // The state goes out twice: first with Ready false, so cards and chest are in place without a
    // trigger, then from SetAnimationData with Ready true. The animation data thus changes even
    // when two stages in a row use the same trigger.
    _state.ChestAnimationData.Ready = false;
    SetState(_state);
    SetAnimationData(count);
}

void ChestClaimController::SetAnimationData(int itemCount) {
    ChestClaimAnimationViewData& animation = _state.ChestAnimationData;
    // Stage 0 is tested first, so an empty list, whose count is 0 too, takes this branch and not
    // the End one.
    if (_stage == 0) {
        animation.Animation = ChestClaimAnimationView::Claim;
        _audio->PlaySound("ChestOpen");
    } else if (_stage == -1) {
        animation.Animation = ChestClaimAnimationView::Enter;
        _audio->PlaySound("ChestDrop");
    } else if (_stage == itemCount) {
        animation.Animation = ChestClaimAnimationView::End;
        // This counts merged cards: five rewards on three cards give 3.
        animation.Amount = static_cast<int>(_state.RewardsData.size());
    } else {
        animation.Animation = ChestClaimAnimationView::ClaimCard;
        _audio->PlaySound("PieceComeIn");
    }
    animation.Ready = true;
    SetState(_state);
    _animationReady = false;
}

void ChestClaimController::Pressed() {
    // Presses before the summary are ignored.
    if (_stage >= static_cast<int>(_rewardItems.size()))
        AllDone();
}

void ChestClaimController::AnimationInIdle() {
    _animationReady = true;
    if (_pressed && _stage < static_cast<int>(_rewardItems.size()))
        Play();
}

void ChestClaimController::Play() {
    if (_stage == static_cast<int>(_rewardItems.size()) && !_animationReady)
        return;
    ++_stage;
    UpdateStage();
}

void ChestClaimController::AllDone() {
    // The rewards and the piece count are still read after the close below, so closing must leave
    // both untouched.
    _signal->Fire<ChestClaimCompletedSignal>();
    _orchestrator->CloseController(this, false);
    Json items = Json::Array();
    // The record lists the text of each reward before merging, so duplicates appear repeatedly.
    for (const ChestRewardItem& item : _rewardItems)
        items.Add(item.Text);
    Json record = Json::Object();
    record.Set("Items", std::move(items));
    _events->Enqueue("chest-claimed-pieces", record.ToText());
    _screenAnimations->PlayPuzzleAnimation(_puzzlePieceCount, true);
}

void ChestClaimController::OnClose() {
    // Coins are unfrozen before the main mechanic checks its popups and may spin again.
    _tweens->FreezeCoins(false);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
    if (!_manifest->InGroup("board_game"))
        _signal->Fire(ClaimControllerClosedSignal{UiBlueprintType::ChestClaim});
}

std::unique_ptr<IAutomationAction> ChestClaimController::Automate(IAutomationStrategy& strategy) {
    // Without a window there is no action to offer.
    return Window ? Window->GetAction("") : nullptr;
}
