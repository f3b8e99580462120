/*
 * Decides what an action costs, whether the player can pay, and which feature carries it out.
 * `GetCommerceTarget` maps the action to a price entry, `CanExecute` asks the shop about that
 * entry, and `TryExecute` hands the action on only after that check. `GetCurrencyOperationContext`
 * is a parallel mapping that gives the reason for the currency change, so a new kind of action has
 * to be added to both switches and to `TryExecute`. The private helpers supply the numbers that a
 * target needs from the profile and the shop.
 */
#include "commerce/actions/GameActionService.h"

#include "commerce/shop/CommerceService.h"
#include "data/AudienceType.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "data/profile/Upgrades.h"
#include "economy/IChests.h"
#include "engine/di/Service.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "shell/village/IVillage.h"

REGISTER_SERVICE(GameActionService);

// Empty stands both for an action without a price and for an unknown sub-type, and callers cannot
// tell the two apart.
std::optional<CommerceTarget> GameActionService::GetCommerceTarget(const GameAction& action) const {
    using enum GameActionType;
    switch (action.Type) {
    case Unit:
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Repair))
            return CommerceTarget::RepairUnit(action.Target);
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Upgrade))
            return CommerceTarget::UpgradeUnit(action.Target);
        break;
    // A chest's target depends on the village level as well as on its type, so it should be asked
    // for anew after the level has changed.
    case Chest:
        if (action.SubType == GameAction::Sub(GameAction::Chest::ActionType::Purchase))
            return CommerceTarget::Chest(static_cast<ChestType>(action.Target), VillageLevel());
        break;
    case MrMax:
        if (action.SubType == 0)
            return CommerceTarget::ActivateMrMax();
        break;
    case TreeOfLife:
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::CarSpeedup))
            return CommerceTarget::UseCarSpeedup();
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::TornadoRefresh))
            return CommerceTarget::TornadoRefresh();
        break;
    // Only `Spin` has a price. `Coin` falls out of the switch and gives an empty result.
    case Spinner:
        if (action.SubType == GameAction::Sub(GameAction::Spinner::ActionType::Spin))
            return CommerceTarget::Spin(SpinPrice());
        break;
    // Both golden-piece actions share one target here, whereas their currency contexts differ.
    case Puzzle:
        if (action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::GetMoreGolden) ||
            action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::UseGolden))
            return CommerceTarget::UseGoldenPiece();
        break;
    // The sub-type is not looked at: a shield used automatically and one used from the UI have the
    // same target, and only the context tells them apart.
    case Shield: return CommerceTarget::UseShield();
    case Wanted: return CommerceTarget::MarkWanted();
    default: break;
    }
    return std::nullopt;
}

std::optional<CurrencyOperationContext> GameActionService::GetCurrencyOperationContext(const GameAction& action) const {
    using enum GameActionType;
    using Context = CurrencyOperationContext;
    switch (action.Type) {
    case Unit:
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Repair))
            return Context::BuildingRepair(action.Target);
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Upgrade))
            return Context::BuildingUpgrade(action.Target);
        break;
    case Chest:
        if (action.SubType == GameAction::Sub(GameAction::Chest::ActionType::Purchase))
            return Context::PurchaseChest(static_cast<ChestType>(action.Target));
        break;
    case MrMax:
        if (action.SubType == 0)
            return Context::CompanionActivated();
        break;
    case TreeOfLife:
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::CarSpeedup))
            return Context::TolCarSpeedup();
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::TornadoRefresh))
            return Context::TolRefreshTornado();
        break;
    case Spinner:
        if (action.SubType == GameAction::Sub(GameAction::Spinner::ActionType::Spin))
            return Context::SpinCost();
        break;
    // The context carries `action.Target`, which `GameAction::Puzzles::UseGolden` leaves at 0
    // unless the caller sets it.
    case Puzzle:
        if (action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::UseGolden))
            return Context::UsedGoldenPuzzlePiece(action.Target);
        if (action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::GetMoreGolden))
            return Context::ButtonGetMoreGoldenPieces();
        break;
    case Shield:
        if (action.SubType == GameAction::Sub(GameAction::Shield::ActionType::Auto))
            return Context::Auto();
        if (action.SubType == GameAction::Sub(GameAction::Shield::ActionType::OpenUI))
            return Context::ClickedOnHeader();
        break;
    case Wanted:
        if (action.SubType == 0)
            return Context::VillageNewsMarkAsWanted();
        break;
    default: break;
    }
    return std::nullopt;
}

// An action without a target counts as affordable, so true does not promise that `TryExecute`
// knows the action. `Spinner::Coin` passes here and is still refused there.
bool GameActionService::CanExecute(const GameAction& action) const {
    const auto target = GetCommerceTarget(action);
    return !target || _commerce->CanPurchase(*target);
}

bool GameActionService::TryExecute(const GameAction& action) {
    // Comes before the switch so that no feature is called for an action the player cannot pay
    // for.
    if (!CanExecute(action))
        return false;
    using enum GameActionType;
    switch (action.Type) {
    case Unit:
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Repair)) {
            // Nothing is read back from the village, so true means that the repair was asked for.
            // The tree's cases differ: they return the feature's own answer.
            _village->FixSingleUnit(action.Target);
            return true;
        }
        if (action.SubType == GameAction::Sub(GameAction::Unit::ActionType::Upgrade)) {
            _village->UpgradeSingleUnit(action.Target);
            return true;
        }
        return false;
    case Chest:
        if (action.SubType != GameAction::Sub(GameAction::Chest::ActionType::Purchase))
            return false;
        _chests->BuyChest(static_cast<ChestType>(action.Target));
        return true;
    case TreeOfLife:
        // A bought speed-up is priced as for a field half grown.
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::CarSpeedup))
            return _tol->TryActivateBooster(50);
        if (action.SubType == GameAction::Sub(GameAction::Tol::ActionType::TornadoRefresh))
            return _tol->DoRefreshResources(false);
        return false;
    // From here to the shield and the wanted mark no feature is called. True only tells the caller
    // that the action is known and affordable, and carrying it out is left to the caller.
    case Spinner: return action.SubType == GameAction::Sub(GameAction::Spinner::ActionType::Spin);
    case Puzzle:
        return action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::GetMoreGolden) ||
               action.SubType == GameAction::Sub(GameAction::Puzzles::ActionType::UseGolden);
    case Shield:
    case Wanted: return true;
    default: return false;
    }
}

// The first audience in the range from `Fish` to `Zeus` decides, and its pack is its value less
// 100000, so a value of 100003 within the range gives pack 3. Without a profile or such an
// audience the pack is 2.
int GameActionService::GetAudienceSpinPack() const {
    if (const auto me = _library->Get<MeUserData>())
        for (const AudienceType audience : me->AudienceTypes)
            if (audience >= AudienceType::Fish && audience <= AudienceType::Zeus)
                return static_cast<int>(audience) - 100000;
    return 2;
}

int GameActionService::SpinPrice() const {
    int price = DEFAULT_SPIN_PRICE;
    const int pack = GetAudienceSpinPack();
    // The loop does not stop at a match, so the last row of the pack that has goods sets the
    // price: counts of 50 and then 80 give 80. Rows without goods are passed over, and if none is
    // left the default price stands.
    for (const CommerceTarget& row : _commerce->GetShopTargets(ProductType::SpinPack))
        if (row.Target == pack)
            if (const auto goods = _commerce->GetPurchaseItems(row); goods && !goods->empty())
                price = static_cast<int>(goods->front().Count);
    return price;
}

// Level 0 stands for a profile without upgrades, so chests can be priced before that record
// exists.
int GameActionService::VillageLevel() const {
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades ? upgrades->VillageLevel : 0;
}
