/*
 * Shows the open goods orders and the player's fields that have cars on them, and collects an
 * order's reward. SetViewState rebuilds both lists and the car counts from the services and the
 * cached tree, then pushes them to the window. It runs on opening, on every update and after a
 * successful collect, so the window needs no separate change notices. An order is known everywhere
 * by its index in the service's list, which is what a row sends back when pressed.
 */
#include "treeoflife/windows/manage/TolManageController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolCollectorService.h"
#include "treeoflife/TolService.h"
#include "treeoflife/orders/TolGoodsOrdersData.h"
#include "treeoflife/orders/TolGoodsOrdersService.h"
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TolManageController);
REGISTER_WINDOW_KIND(TolManage, {.SubPopup = true, .Dimmed = false});

void TolManageController::OnWindowBound() {
    // Starts from the default data, which also restores the event name of the button.
    _state = {};
    On(TolAchievementEntry::EventCollect, &TolManageController::Collect);
    On("CLOSE", [this] { _orchestrator->Close<TolManageController>(); });
    On(EventGetNowPressed, [] {});
}

void TolManageController::OnUpdate() {
    // Comes before the rebuild, so that a refreshed list of orders shows in the same update.
    _orders->TryRefreshGoodsOrders();
    SetViewState();
}

// Takes the order's index from the pressed row. If the service refuses, the lists are left as they
// are.
void TolManageController::Collect(int type) {
    if (_orders->CollectReward(type))
        SetViewState();
}

void TolManageController::SetViewState() {
    // _state outlives each call, so without clearing, the rows would pile up with every update.
    _state.OrderEntryData.clear();
    const auto orders = _orders->GetGoodsOrderList();
    for (size_t index = 0; index < orders.size(); ++index) {
        const TolGoodsOrdersData& order = orders[index];
        // Claimed orders drop out, but the rest keep their index. With order 1 of three claimed,
        // the rows carry 0 and 2, and a press on the second row collects order 2.
        if (_orders->IsClaimed(static_cast<int>(index)))
            continue;
        // CurrentAmount is one counter for all orders. At 12 collected, an order for 10 is full
        // while one for 20 stands at 12 of 20.
        _state.OrderEntryData.push_back({.Type = static_cast<int>(index),
                                         .Title = Localize("CompleteOrders", order.Amount),
                                         .Collected = _orders->CurrentAmount(),
                                         .NeedToCollect = order.Amount,
                                         .RewardOneAmount = order.RubyReward,
                                         .RewardIcon = _tolService->RubiesImage()});
    }
    _state.JeepEntryData.clear();
    const auto me = _library->Get<MeUserData>();
    // Without a cached tree the list of fields stays empty and the rest is still filled.
    if (const auto tree = _library->Get<TolCache>()) {
        for (const TolResourceProgress& field : tree->Progress.Resources) {
            if (!field.Active || !field.HasCollector())
                continue;
            // The other player is looked up only when visitor cars are on the field; otherwise the
            // row gets a null enemy.
            _state.JeepEntryData.push_back(
                {.User = me,
                 .Enemy = field.VisitorCollectors.Count > 0 ? field.GetEnemyData(*_social) : nullptr,
                 .Title = TolService::ResourceName(field.Type),
                 .ItemIcon = _tolService->ResourceImage(field.Type, field.Amount),
                 .TimeLeft = DateTimeExtensions::ToPrettySimpleTime(_tolService->TimeLeft(field, -1)),
                 .EnemyJeepsCount = field.VisitorCollectorCount(),
                 .UserJeepsCount = field.HomeCollectorCount()});
        }
    }
    // Read once, so that the busy text and the flag for the empty view below rest on the same
    // number.
    const int used = _collectors->UsedCollectors();
    _state.BusyJeepsData.Text = Localize("TolManageBusyCars", used);
    _state.FreeJeepsData.Text = Localize("TolManageFreeCars", _collectors->FreeCollectors());
    // The flag is false only when no car is in use, and true from the first busy car on.
    _state.EmptyCarViewData = EmptyViewViewData(used != 0);
    // The flag is the reverse of the deal's state: true while no special deal is active.
    _state.GetNowButtonView = EmptyViewViewData(!_specialDeal->IsSpecialDealActive());
    SetState(_state);
}
