/*
 * Runs the level's window: button events and signals come in, boosters are paid for and used, and
 * the view data in _state is brought up to date. A level start fills the whole display, while
 * later signals refresh just the boosters and coins. A booster is priced first, from the stock or
 * in coins, and the shop may open if the player has neither. The undos pay before the board acts,
 * but the magnifier pays after it. The level on display is kept in _shownLevel, which OnLevelStart
 * must set before anything is refreshed.
 */
#include "game/match/window/PairtileController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/PairtileCache.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/badges/MatchSpecialButtonView.h"
#include "game/match/badges/SpecialBadges.h"
#include "game/match/board/Pairtile.h"
#include "game/match/flow/PairtileLevelAnimationService.h"
#include "game/match/panels/PairtileLoseView.h"
#include "game/match/records/MatchConfigs.h"
#include "game/match/signals/RuleSignals.h"
#include "game/match/signals/ViewSignals.h"
#include "game/match/targets/MatchTarget.h"
#include "game/match/window/VisualDifficulty.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/ShowAlertSignal.h"
#include "shell/records/IapSourceReason.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PairtileController);
REGISTER_WINDOW_KIND(Pairtile, {.PopupRank = 33, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});

// These ids must match the names that OnWindowBound registers, or a press finds no handler. The
// wild card button sends SHUFFLE, which opens the picker and spends nothing yet.
PairtileController::PairtileController() {
    _state.SuperUndo->ButtonData.EventId = "SUPER_UNDO";
    _state.Undo->ButtonData.EventId = "UNDO";
    _state.MagnifierData->ButtonData.EventId = "MAGNIFIER";
    _state.WildCardButton->ButtonData.EventId = "SHUFFLE";
    _state.WildCardButton->Disabled = true;
    _state.WildSelect->Disabled = true;
}

void PairtileController::OnWindowBound() {
    On("SUPER_UNDO", &PairtileController::UseSuperUndo);
    On("UNDO", &PairtileController::UseUndo);
    On("MAGNIFIER", &PairtileController::UseMagnifier);
    On("SHUFFLE", &PairtileController::OpenWildPicker);
    On("SELECT_WILD_CARD", &PairtileController::UseWildCard);
    On("CLOSE_WILD_POPUP", [this] { _state.WildSelect->SetShown(false); });
    _tutorials.BindButtons(Window->EventDispatcher());

    // These subscriptions belong to the controller itself and not to _whileOpen, so OnClose
    // doesn't end them.
    _signal->Subscribe<PairtileDebugGridStateChangedSignal>(
        this, [this](const auto& grid) { _state.DebugGridData->SetShown(grid.Active); });
    _signal->Subscribe<SuperUndoCardsAddedSignal>(this, &PairtileController::RefreshBoosters);
    _signal->Subscribe<PairtileClosedSignal>(this, &PairtileController::OnLevelClosed);
}

void PairtileController::OnOpen() {
    // A fresh owner replaces any earlier one, so opening again can't leave two sets of listeners.
    // OnClose ends them all by destroying it.
    Owner* listener = &_whileOpen.emplace();
    _signal->Subscribe<HandFullSignal>(listener, [this] { OnHandFull(); });
    _signal->Subscribe<MatchLevelStartSignal>(listener, [this] { OnLevelStart(); });
    // Continuing from the lose popup takes the same path as the button, including the validity
    // check and the payment.
    _signal->Subscribe<LoseGamePopup::Continue>(listener, [this] { UseSuperUndo(); });
    // The shop can be opened over the level, and sells boosters as well as coins.
    _signal->Subscribe<CurrencyChanged>(listener, [this] { RefreshBoosters(); });
    _signal->Subscribe<HideSpecialButtonSignal>(listener, [this](const HideSpecialButtonSignal& signal) {
        // The flag must change before the refresh, which reads it to decide whether the booster
        // buttons are shown.
        _isLoseViewOpen = signal.Hide;
        RefreshBoosters();
    });
    _tutorials.Listen(*listener);
}

void PairtileController::OnClose() {
    _whileOpen.reset();
    _animation->OnPairtileEnd();
}

void PairtileController::OnLevelStart() {
    // Comes first because the panels, the boosters and the recipe below all read _shownLevel. The
    // lose flag is cleared for the same reason: if it were still set, RefreshBoosters would hide
    // the buttons.
    _shownLevel = _viewService->GetCurrentLevel();
    _isLoseViewOpen = false;
    RefreshBoardPanels();
    RefreshBoosters();
    RefreshRecipe();
    _state.WildSelect->Tiles = CardFaces(_holder->State->CardSetup.PossibleCards);
    _state.WildSelect->SetShown(false);
    _state.OutOfSpaceTutorialData->SetShown(false);
    // The window gets the state once every part has been filled for this level, so it doesn't
    // start from the previous level's values.
    SetState(_state);
    _audio->PlaySound("TileRendering");
    _tutorials.StartLevel();
}

void PairtileController::OnLevelClosed() {
    _viewService->TryAnimateCoins();
    _audio->PlayTheme("HomeTheme");
}

// Helps the player out of a first full hand by granting free super undos with a warning. It does
// so once per profile, above the levels without boosters, and unless the configuration turns it
// off.
void PairtileController::OnHandFull() {
    constexpr int HelpersGiven = 3;
    _audio->PlaySound("OutOfSpace");
    // The report goes out on every full hand. Its result also tells whether the tables know the
    // level, and without that no help is given.
    if (!Report("out_of_space"))
        return;
    const auto cache = _data->Get<PairtileCache>();
    const auto config = _data->Get<DynamicConfig>();
    if (!cache || cache->OutOfSpaceTutorialShown || _shownLevel <= PairtileService::NO_SUPERPOWERS_LEVELS ||
        (config && config->Get(DynamicConfigKeys::DisableOutOfSpaceTutorial)))
        return;
    // Helpers are counted on top of the stock: a player who owns 2 super undos now sees 5 on the
    // button.
    cache->OutOfSpaceHelpers = HelpersGiven;
    // The animation flow still has to see the flag unset: that is what keeps the lose view away this once.
    _async->Delay(TimeSpan::FromTicks(1), this, [this] {
        // The cache is looked up again because this runs later, and is skipped if it is gone by
        // then.
        if (const auto saved = _data->Get<PairtileCache>())
            saved->OutOfSpaceTutorialShown = true;
    });
    _tutorials.Panels.LimitedSpaceWarningData->Show(0);
    _state.OutOfSpaceTutorialData->SetShown(true);
    // Has to follow the grant, so that the button and the lose view count the new helpers.
    RefreshBoosters();
}

// Window and board sit on the same object, so the board is found through the window. Call this
// only when the window is bound.
Pairtile& PairtileController::Board() const {
    return Window->Object().RequireComponent<Pairtile>();
}

void PairtileController::RefreshBoardPanels() {
    Pairtile& board = Board();
    const PairtileState& level = *_holder->State;
    // Targets and difficulty need the level's table entry and are left alone without it. The
    // badges and the two amounts below are set either way.
    if (const auto data = _pairtile->GetLevelInfo(_shownLevel).Data) {
        board.MatchTarget->InitializeTargets(level.Target.Storage);
        board.MatchTarget->SetLevel(_shownLevel, VisualDifficulty(*_data, _shownLevel, *data));
    }
    std::vector<SpecialBadgesViewData> badges;
    for (const SpecialEffectEntry& special : level.Specials.Entries)
        badges.push_back({special.Goal.Type, special.Goal.Count});
    board.SpecialBadges->SpawnViews(badges);
    board.MagnetView->SetAmount(0);
    board.BombView->SetAmount(0);
}

void PairtileController::RefreshBoosters() {
    // The comparison is strict: the level equal to NO_SUPERPOWERS_LEVELS still has no boosters,
    // and the next one does.
    const bool areShown = _shownLevel > PairtileService::NO_SUPERPOWERS_LEVELS && !_isLoseViewOpen;
    const auto refresh = [&](PairtileButtonViewData& button, int64_t owned, int cost) {
        button.Powerups = static_cast<int>(owned);
        button.Cost = cost;
        button.SetShown(areShown);
    };
    refresh(*_state.SuperUndo, FreeSuperUndos(), _viewService->GetSuperUndoCost());
    refresh(*_state.Undo, _currency->GetCount(CurrencyType::Undo), _viewService->GetUndoCost());
    refresh(*_state.MagnifierData, _currency->GetCount(CurrencyType::Magnifier), _viewService->GetMagnifierCost());
    // The lose view gets the same count and price as the button, helpers included, so the two
    // offers agree.
    Board().LoseView->SetData({FreeSuperUndos(), _viewService->GetSuperUndoCost()});
    RefreshCoins();
}

// Called at the end of RefreshBoosters, so a currency change updates the coin counter as well.
void PairtileController::RefreshCoins() {
    _state.CoinCounter->CoinCount = _currency->GetCount(CurrencyType::Coins);
    _state.CoinCounter->SetShown(!_viewService->IsCoinsDisabled());
}

void PairtileController::RefreshRecipe() {
    const auto recipe = _viewService->GetLevelRecipes(_shownLevel);
    std::vector<int> chain = recipe.value_or(std::vector<int>());
    // Drops the steps before the first one that the level can deal. With the chain 4, 7, 9 and
    // possible cards 9 and 7, the strip shows 7, 9. If no step matches, the search returns the end
    // and the whole chain goes.
    chain.erase(chain.begin(), std::ranges::find_first_of(chain, _holder->State->CardSetup.PossibleCards));
    // A level without a recipe gets an empty list and a disabled display.
    _state.RecipeData->Recipe = {CardFaces(chain), !recipe};
    // The recipe was changed inside the shared object, so its listeners have to be told by hand.
    _state.RecipeData->Dirtied.Invoke();
}

// Adds the helpers from the first full hand to the stock. Without a cache the stock alone counts.
int PairtileController::FreeSuperUndos() const {
    const auto cache = _data->Get<PairtileCache>();
    return static_cast<int>(_currency->GetCount(CurrencyType::SuperUndo)) + (cache ? cache->OutOfSpaceHelpers : 0);
}

void PairtileController::UseSuperUndo() {
    // Checked before any payment, so an undo that can't be done costs nothing and doesn't open the
    // shop.
    if (!_pairtile->IsSuperUndoValid())
        return;
    // Helpers go first and cost no currency. With 1 helper and 2 in stock, the first use takes the
    // helper and the next one takes from the stock.
    if (const auto cache = _data->Get<PairtileCache>(); cache && cache->OutOfSpaceHelpers > 0) {
        --cache->OutOfSpaceHelpers;
        _state.OutOfSpaceTutorialData->SetShown(false);
    } else if (!TryPay(PriceOrShop(CurrencyType::SuperUndo, _viewService->GetSuperUndoCost(),
                                   CurrencyOperationContext::SuperUndoPowerup()),
                       &PairtileCache::SuperUndoesUsed)) {
        return;
    }
    _pairtile->DoSuperUndo();
    Board().LoseViewClose();
    Report("superundo_use");
}

// The order of the conditions matters: if there is nothing to undo, the price is never asked for,
// so neither the shop nor a payment can follow.
void PairtileController::UseUndo() {
    if (!_pairtile->IsUndoValid() ||
        !TryPay(PriceOrShop(CurrencyType::Undo, _viewService->GetUndoCost(), CurrencyOperationContext::UndoPowerup()),
                &PairtileCache::UndoesUsed))
        return;
    _pairtile->DoUndo();
    _state.OutOfSpaceTutorialData->SetShown(false);
    Report("undo_use");
}

// Whether the magnifier finds anything is known only once it has run. The price is therefore
// settled first, but withdrawn after DoMagnifier succeeds, and a failed try leads to an alert
// instead of a charge.
void PairtileController::UseMagnifier() {
    const auto price = PriceOrShop(CurrencyType::Magnifier, _viewService->GetMagnifierCost(),
                                   CurrencyOperationContext::MagnifierPowerup());
    if (!price)
        return;
    if (!_pairtile->DoMagnifier())
        return _signal->Fire(ShowAlertSignal{"Magnifier failed, no pieces in hand or board!", AlertType::Error});
    _currency->TryWithdraw(*price);
    _state.OutOfSpaceTutorialData->SetShown(false);
}

void PairtileController::OpenWildPicker() {
    // The price serves only as a check here and is not withdrawn; UseWildCard works it out anew
    // when a card is picked. A full hand ends the condition early, so it can't open the shop.
    if (!_holder->State->Hand.IsFull() && PriceOrShop(CurrencyType::WildCard, _viewService->GetWildCardCost(),
                                                      CurrencyOperationContext::WildCardPowerup()))
        _state.WildSelect->SetShown(true);
}

void PairtileController::UseWildCard() {
    _state.WildSelect->SetShown(false);
    // Uses PriceOf, so if the means are gone by now the picker just closes, without an offer of
    // the shop.
    if (!TryPay(PriceOf(CurrencyType::WildCard, _viewService->GetWildCardCost(),
                        CurrencyOperationContext::WildCardPowerup()),
                &PairtileCache::WildCardsUsed))
        return;
    _pairtile->ClearHistory();
    _pairtile->SetDifficulty(DifficultyType::Easy);
}

std::optional<CurrencyOperation> PairtileController::PriceOf(CurrencyType stock, int coins,
                                                             CurrencyOperationContext context) const {
    // The stock is tried before the coins, and an exact balance is enough. With none in stock, a
    // price of 500 and 500 coins, the result is 500 coins. The context is moved only on the way
    // out, so the second round still has it.
    for (const PlayerCurrency& price : {PlayerCurrency{stock, 1}, PlayerCurrency{CurrencyType::Coins, coins}})
        if (_currency->GetCount(price.Type) >= price.Count)
            return CurrencyOperation{std::move(context), price};
    return std::nullopt;
}

// Returns nothing even when the shop opens, so the caller stops and a purchase there doesn't use
// the booster by itself.
std::optional<CurrencyOperation> PairtileController::PriceOrShop(CurrencyType stock, int coins,
                                                                 CurrencyOperationContext context) {
    const auto price = PriceOf(stock, coins, std::move(context));
    if (!price)
        _orchestrator->Open(UiBlueprintType::PopupShop, IapSourceReason::InLevel());
    return price;
}

// An absent price counts as a failed payment, so callers can pass the result of a price lookup
// straight in.
bool PairtileController::TryPay(const std::optional<CurrencyOperation>& price, int PairtileCache::* boughtWithCoins) {
    if (!price || !_currency->TryWithdraw(*price))
        return false;
    // Only boosters bought with coins are counted, and only after the withdrawal. An undo from the
    // stock leaves UndoesUsed as it was; one paid in coins adds 1 to it.
    if (const auto cache = _data->Get<PairtileCache>(); cache && price->Currency.Type == CurrencyType::Coins)
        ++((*cache).*boughtWithCoins);
    return true;
}

bool PairtileController::Report(std::string_view event) {
    const int level = _viewService->GetCurrentLevel();
    const auto data = _pairtile->GetLevelInfo(level).Data;
    if (data) {
        const PairtileId layout{data->LevelId.Level, data->LevelId.Variant};
        // The event carries both the player's level number and the layout behind it, which the
        // tables number separately.
        _events->Enqueue(
            event, EventQueueEvents::Text(EventQueueEvents::GeneralLevelEvent{level, layout.Level, layout.ToString()}));
    }
    return data != nullptr;
}
