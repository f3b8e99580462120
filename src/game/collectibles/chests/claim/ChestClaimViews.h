#pragma once

#include "data/records/PuzzleIds.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "game/collectibles/popups/PieceImageBinding.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

class Animator;
class Image;
class Label;

struct ChestRewardsCardViewData {
    SpritePtr CardImage;
    PuzzlePieceAddress Address = PuzzlePieceAddress::Empty();
    std::string CardTitle;
    bool BackgroundActive = false;
    int StarCount = 0;
    /// Identical rewards share one card.
    int Amount = 0;
    bool New = false;
    bool Disabled = false;

    bool operator==(const ChestRewardsCardViewData&) const = default;
};

/// One card of the summary: a currency's picture, or a piece's image from the album's sheets.
class ChestRewardsCardView : public UIView<ChestRewardsCardViewData> {
    void Render() override;
    void DoUnload(IUIWindow& window) override;
    void ApplyPiece(const PuzzlePieceResource& piece);

    PieceImageBinding _binding{[this](const PuzzlePieceResource& piece) { ApplyPiece(piece); }};
    Child<Image> _picture{"Picture"};
    Child<SceneObject> _loader{"Loader"};
    Child<SceneObject> _newPanel{"New"};
    Child<SceneObject> _infoBubblePanel{"Count"};
    Child<Label> _amount{"Count/Count"};
    Child<Label> _cardTitle{"Title"};
    Child<SceneObject> _background{"Background"};
    Child<SceneObject> _stars{"Stars"};
};

class ChestRewardsGroup : public UIGroupView<ChestRewardsCardViewData> {};

struct ChestRewardsViewData {
    /// The summary is hidden.
    bool Disabled = false;
    /// Before identical rewards were merged.
    int RewardCount = 0;

    bool operator==(const ChestRewardsViewData&) const = default;
};

/// The summary's scroll area. Beyond `MaxVisibleRewards` the cards slide in, and the list can scroll a moment later.
class ChestRewardsView : public UIView<ChestRewardsViewData> {
public:
    int MaxVisibleRewards = 12;
    float UnlockScrollAfter = 2;

private:
    void Configure(const Markup& markup) override;
    void Render() override;
    void OnDisable() override;
    Async<> UnlockScroll(int attempt);

    Child<Animator> _animator;
    Child<class ScrollView> _scroll{"Scroll"};
    int _attempt = 0;
};

struct ChestRewardsChestViewData {
    SpritePtr ChestTopClosedSprite;
    SpritePtr ChestTopOpenSprite;
    SpritePtr ChestBotSprite;
    std::string CardsLeft;
    bool CardsLeftActive = false;
    bool Disabled = false;

    bool operator==(const ChestRewardsChestViewData&) const = default;
};

/// The chest itself, and how many cards are still inside it.
class ChestRewardsChestView : public UIView<ChestRewardsChestViewData> {
    void Render() override;

    Child<Label> _cardsLeft{"CardsLeft/Value"};
    Child<SceneObject> _cardsLeftGroup{"CardsLeft"};
    Child<Image> _chestTopClosed{"LidClosed"};
    Child<Image> _chestTopOpen{"LidOpen"};
    Child<Image> _chestBot{"Body"};
};

struct ChestClaimAnimationViewData {
    /// The trigger to fire; empty for none.
    std::string Animation;
    /// Summary cards; the view does not read it.
    int Amount = 0;
    /// Fire the trigger now.
    bool Ready = false;

    bool operator==(const ChestClaimAnimationViewData&) const = default;
};

/// Fires the chest's triggers, and reports "EventIdle" to its window each time the chest comes back to rest.
class ChestClaimAnimationView : public UIView<ChestClaimAnimationViewData> {
public:
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Claim = "Claim";
    static constexpr const char* ClaimCard = "ClaimCard";
    static constexpr const char* End = "End";
    static constexpr const char* EventAnimationIdle = "EventIdle";

private:
    void OnCreated() override;
    void Render() override;

    Child<Animator> _animator;
};

struct ChestCardRevealViewData {
    SpritePtr CardImage;
    PuzzlePieceAddress Address = PuzzlePieceAddress::Empty();
    std::string CardTitle;
    std::string Rarity;
    bool IsNew = false;
    int StarCount = 0;
    bool BackgroundActive = false;
    bool WithoutParticles = false;
    bool Disabled = false;
    Color RarityTextColor;

    bool operator==(const ChestCardRevealViewData&) const = default;
};

/// One card at a time, as it comes out of the chest. The claim opens on its summary, so this stays hidden there.
class ChestCardRevealView : public UIView<ChestCardRevealViewData> {
    void Render() override;
    void OnDisable() override;
    void ApplyPiece(const PuzzlePieceResource& piece);

    PieceImageBinding _binding{[this](const PuzzlePieceResource& piece) { ApplyPiece(piece); }, true};
    Child<Image> _picture{"Picture"};
    Child<SceneObject> _loader{"Loader"};
    Child<Label> _cardTitle{"Title"};
    Child<Label> _cardRarity{"Rarity"};
    Child<SceneObject> _itemEffect{"Effect"};
    Child<SceneObject> _new{"New"};
    Child<SceneObject> _background{"Background"};
    Child<SceneObject> _stars{"Stars"};
};
