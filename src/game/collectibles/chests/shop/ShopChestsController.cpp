/*
 * Builds the shop's chest cards and opens the information window for the one pressed. The bought
 * chests are rebuilt when the village level changes, as their prices depend on it, while the free
 * chest is checked on each update because time alone can change it. Both write into _state, which
 * goes to the window only after a rebuild or a visible change. What the free card was last made
 * from is remembered, so that unchanged texts and pictures are not fetched again.
 */
#include "game/collectibles/chests/shop/ShopChestsController.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "commerce/shop/CommerceTarget.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "events/core/EventService.h"
#include "game/collectibles/ChestSettings.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/chests/info/ChestInfoController.h"
#include "net/Countdown.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextsRevision.h"
#include "ui/windows/UiOrchestrator.h"

#include <array>
#include <charconv>

REGISTER_SERVICE(ShopChestsController);

namespace {

/// As `Localization::GetValue`, without a copy.
std::string_view TextOf(std::string_view key) {
    // A key without a text stands for itself. The view points at text owned elsewhere, so it must
    // be used or copied before that goes; the callers here pass literals and copy the result at
    // once.
    return Localization::Instance().Find(key).value_or(key);
}

} // namespace

void ShopChestsController::OnWindowBound() {
    On(ShopChestItemView::EventButtonPressed, &ShopChestsController::ShowInfo);
    On(ShopChestItemView::EventButtonInfoPressed, &ShopChestsController::ShowInfo);
    On(ShopFreeChestView::EventButtonPressed, &ShopChestsController::OnFreeChestClicked);
}

void ShopChestsController::DoShowInfo(ChestType chestType) {
    _orchestrator->Open<ChestInfoController>(chestType);
}

void ShopChestsController::OnUpdate() {
    const auto upgrades = _library->Get<Upgrades>();
    // Without upgrades there is no level to price by. PrevVillageLevel stays as it was, so a later
    // update tries again.
    if (!upgrades)
        return;
    // An empty optional differs from every number, so the first update with upgrades builds the
    // cards whatever the level, even 0.
    if (PrevVillageLevel != upgrades->VillageLevel) {
        PrevVillageLevel = upgrades->VillageLevel;
        // SetViewDatas renews the free card and sends the state itself, so nothing is left to do
        // here.
        return SetViewDatas();
    }
    // The free card follows the clock and the claim, which the level alone would not.
    if (SetFreeChestView())
        SetState(_state);
}

std::string ShopChestsController::EventTitle() const {
    return Format("+{}%{}", _gameSettings->PuzzleEventMultiplier,
                  Localization::Instance().GetValue("PuzzlesCollection"));
}

void ShopChestsController::SetViewDatas() {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    // The result can be ignored, since the state is sent below in any case.
    SetFreeChestView();
    const bool eventActive = _events->IsEventActive(TlEventType::Puzzle);
    // Cleared first, or each new level would add three more cards to the old ones.
    _state.ChestsDatas.clear();
    for (const ChestType type : {ChestType::BRONZE, ChestType::SILVER, ChestType::GOLD}) {
        const PlayerCurrency price = _chests->ChestPriceData(CommerceTarget::Chest(type, upgrades->VillageLevel));
        _state.ChestsDatas.push_back({.ChestType = type,
                                      .Price = NumberExtensions::PrettyString(price.Count, 1000),
                                      .EventTitle = EventTitle(),
                                      .EventActive = eventActive});
    }
    SetState(_state);
}

bool ShopChestsController::SetFreeChestView() {
    // Asked every frame: what the card shows is made again only where it changed, and its texts are written over
    // those it has, so that a shop at rest allocates nothing. The texts are looked up again only when the language or
    // what they tell has changed.
    ShopFreeChestViewData& card = _state.FreeChestData;
    bool changed = false;
    // Assigns only on a difference and notes it, which is what lets the caller skip sending the
    // state. A field written past this helper would not count as a change.
    const auto update = [&](auto& field, const auto& value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    const TimeSpan left = _chests->TimeLeftOnFree();
    // No time left gives an empty text, and the view hides its countdown on that.
    update(card.TimeLeft, left == TimeSpan{} ? "" : DateTimeExtensions::ToShortTimeString(Countdown::Left(left)));
    const bool eventActive = _events->IsEventActive(TlEventType::Puzzle);
    const bool claimable = _chests->IsFreeClaimable();
    update(card.Available, claimable);
    const SpriteSheetAddress& background = GetChestBackground(claimable, eventActive);
    // A card that still has no picture tries again on each call, even when the address is the
    // same.
    if (background != _backgroundOf || !card.Background) {
        _backgroundOf = background;
        if (const auto loaded = _sprites->GetOrLoadSync(background); loaded && loaded->Sprite)
            update(card.Background, loaded->Sprite);
    }
    const uint32_t texts = TextsRevision();
    // True on the first call, when nothing has been told yet. The tests below ask it first, so
    // _toldTexts is read only when it holds a value.
    const bool retell = !_toldTexts || _toldTexts->Revision != texts;
    // card.Available is already new here, while _toldTexts still has the old one; the claim state
    // must be updated before this line.
    if (retell || _toldTexts->Available != card.Available)
        update(card.Status, TextOf(card.Available ? "CollectFreeChest" : "CollectedChest"));
    update(card.EventActive, eventActive);
    const float multiplier = _gameSettings->PuzzleEventMultiplier;
    if (retell || _toldTexts->Multiplier != multiplier) {
        // to_chars writes the shortest form and no closing zero, so the length comes from
        // written.ptr. A multiplier of 50 gives "50" and the title "+50%" followed by the
        // collection's name. The shortest form of a float fits well within 24 characters.
        std::array<char, 24> number{};
        const auto written = std::to_chars(number.data(), number.data() + number.size(), multiplier);
        // Built in a member, so that its storage is used again the next time.
        _title.assign("+").append(number.data(), written.ptr).append("%").append(TextOf("PuzzlesCollection"));
        update(card.EventTitle, _title);
    }
    // Recorded last, after the comparisons above have used the old values.
    _toldTexts = {.Revision = texts, .Available = card.Available, .Multiplier = multiplier};
    return changed;
}

// A claimable chest takes CollectPath even during the event; the event matters only while the
// chest cannot be claimed. The reference points into the settings, so nothing is copied.
const SpriteSheetAddress& ShopChestsController::GetChestBackground(bool claimable, bool eventActive) const {
    const ShopChestSpriteSettings& sprites = _settings->ShopChestSpriteSettings;
    if (claimable)
        return sprites.CollectPath;
    return eventActive ? sprites.EventPath : sprites.DefaultPath;
}
