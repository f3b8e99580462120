/*
 * Runs the waves of the three frenzies over queues and lists that the caller passes in. Spins
 * raise the event's Progress; CheckForFrenzy compares it with the condition rows and queues a
 * wave; CheckQueue moves each item into the window's list once its delay is over; UpdatePositions
 * carries it along its path until its slot is released. A tap pays the item and changes its speed.
 * For airplanes and balloons, TempProgress marks the last threshold served, and _launchInProgress
 * holds back the next wave until the queue has emptied.
 */
#include "events/frenzy/FrenzyService.h"

#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "events/core/EventService.h"
#include "events/frenzy/FrenzyControllers.h"
#include "events/frenzy/FrenzySettings.h"
#include "events/frenzy/FrenzyWindows.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(FrenzyService);

namespace {

using enum TlEventType;

bool IsFrenzy(TlEventType type) {
    return type == PelicanPost || type == Airplanes || type == AirBalloons;
}

/// The coordinate that runs along the path: across the screen, or up it for balloons.
float* PathCoordinate(FrenzyItemViewData& item, TlEventType type) {
    if (!item.ItemData || !IsFrenzy(type))
        return nullptr;
    return type == AirBalloons ? &item.ItemData->Position.Y : &item.ItemData->Position.X;
}

template <class Row>
std::vector<FrenzyConditionData> Conditions(const Library& data) {
    std::vector<FrenzyConditionData> rows;
    for (const auto& row : data.GetAll<Row>())
        rows.push_back(*row);
    return rows;
}

} // namespace

void FrenzyService::IncreaseConditionProgress(TlEventType type) {
    std::shared_ptr<EventState> state;
    if (!_eventService->IsEventActive(type, state))
        return;
    // The old progress is read here, before the addition, but the signal is fired after it. The
    // state sent along is the shared one, so listeners already find the new progress in it.
    const EventProgressedSignal signal{state->Stage, state->Progress, state};
    state->Progress += GetFrenzyIncreaseValue(type);
    _signal->Fire(signal);
}

int FrenzyService::GetFrenzyIncreaseValue(TlEventType type) const {
    if (type != Airplanes && type != AirBalloons)
        return 1;
    // The exact fraction of the bet, rounded half to even: 0.2, 0.3, 0.5 or 0.75 of it.
    const int64_t bet = _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    // Multiplying before dividing keeps the fraction exact in integers. A bet of 100 gives 20, 50
    // gives 15, 45 gives 22 (from 22.5) and 10 gives 8 (from 7.5). The share falls as the bet
    // grows, so 99 gives 30, more than 100 does.
    if (bet > 99)
        return static_cast<int>(DivideHalfEven(bet * 2, 10));
    if (bet >= 50)
        return static_cast<int>(DivideHalfEven(bet * 3, 10));
    if (bet >= 30)
        return static_cast<int>(DivideHalfEven(bet, 2));
    return static_cast<int>(DivideHalfEven(bet * 3, 4));
}

int FrenzyService::GetConditionProgress(TlEventType type) {
    std::shared_ptr<EventState> state;
    return _eventService->IsEventActive(type, state) ? state->Progress : 0;
}

std::vector<FrenzyConditionData> FrenzyService::GetAllFrenzyData(TlEventType type) const {
    switch (type) {
    case PelicanPost: return Conditions<PelicanPostConditionData>(*_data);
    case Airplanes: return Conditions<AirplanesEventConditionData>(*_data);
    case AirBalloons: return Conditions<AirBalloonsConditionData>(*_data);
    default: return {};
    }
}

std::shared_ptr<FrenzyItemData> FrenzyService::GetRepeatedData(int position, TlEventType type) const {
    switch (type) {
    case PelicanPost: return _data->GetRepeated<PelicanPostItemData>(position);
    case Airplanes: return _data->GetRepeated<AirplanesEventItemData>(position);
    case AirBalloons: return _data->GetRepeated<AirBalloonsItemData>(position);
    default: return nullptr;
    }
}

std::optional<FrenzyConditionData> FrenzyService::CheckIfConditionMet(TlEventType type, bool doubleCheck) {
    const std::vector<FrenzyConditionData> rows = GetAllFrenzyData(type);
    if (type == PelicanPost) {
        const int progress = GetConditionProgress(type);
        // Equality is enough here because a spin adds exactly 1 for this type, so the progress
        // does not jump over a threshold.
        const auto row = std::ranges::find(rows, progress, &FrenzyConditionData::Condition);
        return row == rows.end() ? std::nullopt : std::optional(*row);
    }
    if (type != Airplanes && type != AirBalloons)
        return std::nullopt;
    std::shared_ptr<EventState> state;
    if (!_eventService->IsEventActive(type, state))
        return std::nullopt;
    // Finds the first row, in table order, that lies above the last threshold served and has been
    // reached. With thresholds 100 and 200, TempProgress 0 and Progress 250, this call takes 100
    // and a later one takes 200.
    const auto row = std::ranges::find_if(rows, [&](const FrenzyConditionData& row) {
        return state->TempProgress < row.Condition && row.Condition <= state->Progress;
    });
    // While a wave is still launching, TempProgress is left as it is, so the crossed threshold is
    // found again by a later call.
    if (row == rows.end() || _launchInProgress)
        return std::nullopt;
    // Marks the threshold as served, so the same row does not match again until TempProgress is
    // reset.
    state->TempProgress = row->Condition;
    // A wave chained from CheckQueue gets a random wait of at least 5 seconds, which LaunchDelay
    // adds for balloons only.
    if (doubleCheck)
        _extraDelay = static_cast<float>(_random->Range(5, 10));
    _launchInProgress = true;
    if (type == AirBalloons)
        _airBalloonsController->ShowInfoPopup(Localize("AirBalloonsTier", row->ID));
    return *row;
}

bool FrenzyService::CheckForFrenzy(FrenzyQueue& queue, TlEventType type, bool doubleCheck) {
    const std::optional<FrenzyConditionData> row = CheckIfConditionMet(type, doubleCheck);
    if (!row)
        return false;
    const bool boardGame = _configManifestService->InGroup("board_game");
    int queued = 0;
    for (int i = 0; i < row->Amount; ++i) {
        // The rows are taken in sequence: RewardIdStartAt 3 with Amount 4 asks for positions 3, 4,
        // 5 and 6. Positions beyond the table wrap round, so null here means that there are no
        // rows at all.
        const std::shared_ptr<FrenzyItemData> data = GetRepeatedData(row->RewardIdStartAt + i, type);
        if (!data)
            break;
        // A copy, so that every item times its own launch.
        auto own = std::make_shared<FrenzyItemData>(*data);
        own->TimePassed = 0;
        auto item = std::make_shared<FrenzyItemViewData>();
        item->ItemData = std::make_shared<FrenzyItemViewViewData>();
        item->ItemData->Position = GetPositionData(type);
        // Must come before the row is moved into ItemData, which leaves `own` null.
        item->ItemData->Currency = GetCurrencyFromItem(*own);
        item->ItemData->Data = std::move(own);
        item->ItemData->BoardGameGroup = boardGame;
        item->PopAnimationData = {FrenzyItemState::None, true};
        item->VisualData = GetVisualData(type);
        queue.push_back(std::move(item));
        ++queued;
    }
    // A wave without items has nothing to launch, and must not hold up the next.
    if (queued == 0)
        _launchInProgress = false;
    return true;
}

Vec2 FrenzyService::GetPositionData(TlEventType type) const {
    if (!IsFrenzy(type))
        return {};
    const FrenzyVisuals& visual = _settings->GetVisual(type);
    const float offset = _random->Range(visual.MinRange, visual.MaxRange);
    // Only the offset across the path is random; the path coordinate starts at 0. Balloons rise
    // along y and so are offset in x, the others the reverse.
    return type == AirBalloons ? Vec2{offset, 0} : Vec2{0, offset};
}

PlayerCurrency FrenzyService::GetCurrencyFromItem(const FrenzyItemData& row) {
    switch (row.Type) {
    case RewardType::COINS: return PlayerCurrency::Coins(row.Amount);
    case RewardType::ENERGY: return PlayerCurrency::Energy(row.Amount);
    case RewardType::SHIELD: return PlayerCurrency::ShieldMinutes(row.Amount);
    case RewardType::GOLDEN_PIECE: return PlayerCurrency::GoldenPieces(row.Amount);
    default: return {CurrencyType::None, 0};
    }
}

FrenzyVisualViewData FrenzyService::GetVisualData(TlEventType type) const {
    if (type != AirBalloons)
        return {};
    const auto parts = _settings->GetRandomAirBallonVisuals(*_random);
    return parts ? FrenzyVisualViewData{parts->first, parts->second} : FrenzyVisualViewData{};
}

float FrenzyService::LaunchDelay(const FrenzyItemData& row, TlEventType type) const {
    return row.DelayInSec + (type == AirBalloons ? _extraDelay : 0);
}

void FrenzyService::CheckQueue(FrenzyWindowData& viewData, FrenzyQueue& queue, TlEventType type,
                               FrenzyItemState preferredState, bool& elementUpdate) {
    elementUpdate = false;
    int launched = 0;
    // Goes from the back so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i) {
        const std::shared_ptr<FrenzyItemViewData> item = queue[i];
        FrenzyItemData& row = *item->ItemData->Data;
        // The timer runs only in this call, while the item is queued. With a delay of 2 seconds
        // and frames of 0.5, the item launches on the fourth call.
        row.TimePassed += Time::Delta();
        if (row.TimePassed < LaunchDelay(row, type))
            continue;
        ResetPosition(*item, type);
        // Set before the search for a slot: with a state other than None, an item placed here is
        // not taken for a free slot by the next item launched in the same call.
        item->AnimationData = FrenzyAnimationViewData(preferredState);
        item->PopAnimationData = {preferredState, true};
        const auto free = std::ranges::find_if(viewData.FrenzyData, [](const auto& slot) {
            return slot->Disabled && slot->State() == FrenzyItemState::None;
        });
        // Reusing a free slot keeps the list from growing with every wave and leaves the indices
        // of the other items unchanged, which the airplane warnings rely on.
        if (free != viewData.FrenzyData.end())
            *free = item;
        else
            viewData.FrenzyData.push_back(item);
        queue.erase(queue.begin() + i);
        elementUpdate = true;
        ++launched;
    }
    // The wave counts as launched once its last item has left the queue, even though items are
    // still flying. The flag must be cleared before the next check, which would otherwise find no
    // row. Items queued by that check start their timers on the next call.
    if ((type == Airplanes || type == AirBalloons) && launched > 0 && queue.empty()) {
        _launchInProgress = false;
        if (!CheckForFrenzy(queue, type, true))
            _extraDelay = 0;
    }
}

// A result of 0 means that no duration is known; callers then add a whole path in one step, so the
// item is finished at once.
float FrenzyService::SecondsForPath(const FrenzyItemViewData& item, TlEventType type) const {
    if (item.State() == FrenzyItemState::Pressed)
        return _settings->GetVisual(type).SpeedUp;
    return item.ItemData && item.ItemData->Data ? item.ItemData->Data->SpeedInSec : 0;
}

bool FrenzyService::Advance(FrenzyItemViewData& item, TlEventType type, float share) {
    float* path = PathCoordinate(item, type);
    if (!path)
        return false;
    *path += share;
    return true;
}

void FrenzyService::UpdatePositions(FrenzyWindowData& viewData, TlEventType type) {
    for (const auto& item : viewData.FrenzyData) {
        switch (item->State()) {
        case FrenzyItemState::WaitingForWarning: break;
        case FrenzyItemState::None:
            if (!item->Disabled)
                SetAsUnused(*item);
            break;
        case FrenzyItemState::Flying:
        case FrenzyItemState::Pressed: {
            // Tested before the move, so an item that reaches the end in this frame is released on
            // the next call. It also holds for an item without ItemData, so ItemData is set in the
            // lines that follow.
            if (CheckIfPathFlown(*item, type)) {
                SetAsUnused(*item);
                break;
            }
            const float seconds = SecondsForPath(*item, type);
            // The step is the frame's share of the whole path: 0.02 seconds of a 4 second path
            // adds 0.005. A tap changes only the duration, so the item goes on from where it is.
            Advance(*item, type, seconds > 0 ? Time::Delta() / seconds : 1);
            if (item->Disabled)
                SetAsUnused(*item);
            else
                item->ItemData->Dirtied.Invoke();
            break;
        }
        }
    }
}

void FrenzyService::OnFrenzyPressed(const std::shared_ptr<FrenzyItemViewData>& item, TlEventType type) {
    // An item already pressed is turned away, so a second tap does not pay again.
    if (!item || !item->ItemData || item->State() == FrenzyItemState::Pressed)
        return;
    item->ItemData->UpdatePopPosition = false;
    item->ItemData->Bet = 1;
    // Comes after the burst position and Bet are set, because it notifies listeners, and before
    // the payment, so that a tap arriving during the payment already finds the item pressed.
    UpdateState(*item, FrenzyItemState::Pressed);
    item->ItemData->Dirtied.Invoke();
    RewardItem(item->ItemData->Currency, type);
}

void FrenzyService::RewardItem(PlayerCurrency currency, TlEventType type) {
    // The currency is a copy, so the item keeps showing energy while the deposit and the telemetry
    // both use rolls. The count stays the same.
    if (type == PelicanPost && currency.Type == CurrencyType::Energy && _configManifestService->InGroup("board_game"))
        currency.Type = CurrencyType::Rolls;
    _playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::EventReward(type));
    if (currency.Type == CurrencyType::Coins)
        _currencyTweens->FreezeCoins(false);
    _eventQueue->Enqueue(GetKeyBasedOnType(false, type),
                         EventQueueEvents::Text(EventQueueEvents::FrenzyEventCollect{currency.Count, currency.Type}));
    Log::Info("Reward this with  {} {} bet = 1", ToString(type), currency.Count);
}

void FrenzyService::UpdateState(FrenzyItemViewData& item, FrenzyItemState state) {
    item.AnimationData = FrenzyAnimationViewData(state);
    // The burst is enabled only in the Pressed state.
    item.PopAnimationData = {state, state != FrenzyItemState::Pressed};
    item.Dirtied.Invoke();
}

void FrenzyService::SetAsUnused(FrenzyItemViewData& item) {
    item.AnimationData = FrenzyAnimationViewData(FrenzyItemState::None);
    item.PopAnimationData = {FrenzyItemState::None, true};
    // CheckQueue needs both the None state and a disabled slot before it reuses the entry.
    // ItemData stays until another item replaces the entry.
    item.SetShown(false);
}

std::optional<bool> FrenzyService::EventChanged(const EventChangedSignal& signal, FrenzyWindowData& viewData,
                                                bool windowActive, TlEventType type) {
    if (signal.Type != type)
        return std::nullopt;
    if (signal.EventOn)
        return windowActive ? std::nullopt : std::optional(true);
    // An open window stays while its items fly out; a closed one is emptied.
    if (windowActive)
        return std::nullopt;
    EmptyData(viewData.FrenzyData);
    return false;
}

std::optional<bool> FrenzyService::HandleBirdsPaused(FrenzyWindowData& viewData, bool isAttacking, TlEventType type) {
    if (!_eventService->IsEventActive(type))
        return std::nullopt;
    if (isAttacking) {
        _pauseTimestamp = ServerTime::Now();
        _hasPaused = true;
        return true;
    }
    // An end without a recorded start is ignored, since there is no time to catch up from.
    if (!_hasPaused)
        return std::nullopt;
    const auto away = static_cast<float>(ServerTime::Now().ToUnixTimestamp() - _pauseTimestamp.ToUnixTimestamp());
    for (const auto& item : viewData.FrenzyData) {
        if (item->Disabled)
            continue;
        const float seconds = SecondsForPath(*item, type);
        // Adds the whole absence in one step: 3 seconds away on a 6 second path adds 0.5, so an
        // item at 0.7 passes the end and is released.
        Advance(*item, type, seconds > 0 ? away / seconds : 1);
        if (CheckIfPathFlown(*item, type))
            SetAsUnused(*item);
    }
    _hasPaused = false;
    return false;
}

void FrenzyService::InitWarnings(AirplanesEventWindowViewData& viewData) {
    viewData.WarningData.assign(viewData.FrenzyData.size(), AirplanesEventWarningViewData{});
}

void FrenzyService::UpdateWarnings(AirplanesEventWindowViewData& viewData) {
    // Keeps one warning for each list entry at the same index, so ListIndex leads back to the
    // airplane.
    viewData.WarningData.resize(viewData.FrenzyData.size());
    for (size_t i = 0; i < viewData.FrenzyData.size(); ++i) {
        const FrenzyItemViewData& airplane = *viewData.FrenzyData[i];
        viewData.WarningData[i] = {.Disabled =
                                       airplane.Disabled || airplane.State() != FrenzyItemState::WaitingForWarning,
                                   .YPosition = airplane.ItemData ? airplane.ItemData->Position.Y : 0,
                                   .ListIndex = static_cast<int>(i)};
    }
}

void FrenzyService::UpdateEnergyUsed(TlEventType type) {
    if (const auto state = _eventService->GetEventState(type))
        state->TempProgress = state->Progress;
}

void FrenzyService::ResetEnergyUsed(TlEventType type) {
    if (const auto state = _eventService->GetEventState(type))
        state->TempProgress = 0;
}

std::string FrenzyService::GetKeyBasedOnType(bool launched, TlEventType type) {
    if (launched)
        return {};
    switch (type) {
    case PelicanPost: return "pelican-collected";
    case Airplanes: return "airplane-collected";
    case AirBalloons: return "airballoon-collected";
    default: return {};
    }
}

void FrenzyService::ResetPosition(FrenzyItemViewData& item, TlEventType type) {
    if (float* path = PathCoordinate(item, type))
        *path = 0;
}

bool FrenzyService::CheckIfPathFlown(const FrenzyItemViewData& item, TlEventType type) {
    // The cast only lets PathCoordinate be shared; nothing is written through the pointer.
    const float* path = PathCoordinate(const_cast<FrenzyItemViewData&>(item), type);
    return !path || *path >= 1;
}

void FrenzyService::EmptyData(std::vector<std::shared_ptr<FrenzyItemViewData>>& list) {
    // Every entry gets an object of its own, and the list keeps its length. Items still held
    // elsewhere are not changed.
    for (auto& entry : list)
        entry = std::make_shared<FrenzyItemViewData>();
}
