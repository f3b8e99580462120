#pragma once

#include "game/match/window/PairtileWindow.h"
#include "ui/windows/WiredController.h"

class AudioController;
class Pairtile;
class PairtileHolder;
class PairtileLevelAnimationService;
class PairtileService;
class PlayerCurrencyService;
class UiOrchestrator;
enum class CurrencyType;
struct CurrencyOperation;
struct CurrencyOperationContext;
struct PairtileCache;

/// The level's window. It takes the payment for boosters, keeps the display in step with the profile, and helps out
/// of the first full hand. Nobody opens it by name: it opens with the board.
class PairtileController : public WiredController<PairtileWindowViewData> {
public:
    PairtileController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Pairtile; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLevelStart();
    void OnHandFull();
    void OnLevelClosed();

    Pairtile& Board() const;
    void RefreshBoardPanels();
    void RefreshBoosters();
    void RefreshCoins();
    void RefreshRecipe();
    int FreeSuperUndos() const;

    void UseSuperUndo();
    void UseUndo();
    void UseMagnifier();
    void OpenWildPicker();
    void UseWildCard();
    /// One from the stock or else its price in coins. Nothing if the player has neither.
    std::optional<CurrencyOperation> PriceOf(CurrencyType stock, int coins, CurrencyOperationContext context) const;
    /// The same, but without either it offers the shop.
    std::optional<CurrencyOperation> PriceOrShop(CurrencyType stock, int coins, CurrencyOperationContext context);
    bool TryPay(const std::optional<CurrencyOperation>& price, int PairtileCache::* boughtWithCoins);
    /// False if the tables lack the level.
    bool Report(std::string_view event);

    Inject<AsyncProcessor> _async;
    Inject<AudioController> _audio;
    Inject<Library> _data;
    Inject<PairtileHolder> _holder;
    Inject<PairtileLevelAnimationService> _animation;
    Inject<PairtileService> _pairtile;
    Inject<PairtileViewService> _viewService;
    Inject<PlayerCurrencyService> _currency;
    Inject<UiOrchestrator> _orchestrator;
    LevelTutorials _tutorials;
    PairtileWindowViewData _state{.Tutorials = _tutorials.Panels};
    /// Holds the subscriptions that last while the window is open.
    std::optional<Owner> _whileOpen;
    /// The saved level moves on with the win, while its board is still showing.
    int _shownLevel = 0;
    bool _isLoseViewOpen = false;
};
