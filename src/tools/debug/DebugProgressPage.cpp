// The debug panel's progress cheats: the level to play, the units, the board game's rolls and square, the slot
// machine's next result, the spin counters, shields and unlimited lives, the daily spin, the album and the badges.
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/PairtileCache.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/di/SignalBus.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/collectibles/CollectiblesService.h"
#include "game/collectibles/map/CollectibleMapController.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "game/match/PairtileService.h"
#include "game/match/signals/LevelFlowSignals.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinData.h"
#include "shell/mechanic/MainMechanicService.h"
#include "tools/debug/DebugController.h"
#include "tools/debug/DebugSpinReading.h"
#include "tools/debug/DebugWidgets.h"

// Each handler reads its entry at the moment of the press. An entry that gives no integer changes
// no stored value, and the handlers that need a profile record also do nothing while the library
// has none.
void DebugController::SubscribeProgressPage() {
    On<bool>("DEBUG_GRID", [this](const bool& on) {
        DebugGrid = on;
        _signal->Fire(PairtileDebugGridStateChangedSignal{.Active = on});
    });
    // Writes the level in PairtileCache. Zero and negative numbers are ignored.
    On<DebugInputButtonViewData>("SET_VILLAGE", [this](const DebugInputButtonViewData& data) {
        if (const std::optional<int> level = DebugEntryInteger(data.Count); level && *level > 0)
            if (const auto cache = _library->Get<PairtileCache>())
                cache->Level = *level;
    });
    On<DebugInputButtonViewData>("SET_UNITS", [this](const DebugInputButtonViewData& data) {
        if (const std::optional<int> level = DebugEntryInteger(data.Count))
            DebugVillage::SetUnitLevels(*_library, *_village, *level);
    });
    // Both numbers and the stats record must be there before anything is written, because the
    // total lives in two places, the board game service and GameStats, and the two have to stay
    // equal.
    On<DebugMultipleInputViewData>("SET_TOTAL_ROLLS", [this](const DebugMultipleInputViewData& data) {
        const std::optional<int> total = DebugEntryInteger(data.FirstCount),
                                 index = DebugEntryInteger(data.SecondCount);
        const auto stats = _library->Get<GameStats>();
        if (!total || !index || !stats)
            return;
        _boardGame->SetTotalRolls(*total, *index);
        stats->TotalBoardGameRolls = *total;
    });
    On<DebugMultipleInputViewData>("SET_MATCH_LEVEL", [this](const DebugMultipleInputViewData& data) {
        const std::optional<int> level = DebugEntryInteger(data.FirstCount),
                                 subLevel = DebugEntryInteger(data.SecondCount);
        // The cache is only tested for here, not changed: the level and sub-level go to the
        // service, and only as a pair.
        if (level && subLevel && _library->Get<PairtileCache>())
            _pairtile->SetDebugDefinedLevel(*level, *subLevel);
    });
    On<DebugInputButtonViewData>("SET_NEXT_ROLL", [this](const DebugInputButtonViewData& data) {
        // Both bounds are included: 2 and 12 are taken, while 1 and 13 leave the earlier FakeRoll
        // as it was.
        if (const std::optional<int> roll = DebugEntryInteger(data.Count); roll && *roll >= 2 && *roll <= 12)
            _boardGame->FakeRoll = *roll;
    });
    On<DebugInputButtonViewData>("SET_BG_LOCATION", [this](const DebugInputButtonViewData& data) {
        // Only a board that exists: past the last there are no orders and no rolls to play.
        if (const std::optional<int> location = DebugEntryInteger(data.Count);
            location && _boardGame->GetLevelProgressConfig(*location))
            _boardGame->SetLocation(*location);
    });
    On<DebugToggleNInputViewData>("SET_NEXT_SPIN", [this](const DebugToggleNInputViewData& data) {
        // Text that cannot be read as a spin leaves the dealer's earlier test result in place.
        if (const std::optional<SpinData> spin = DebugSpinReading::Read(data.Count))
            _dealer->SetTest(*spin, data.ToggleOn);
    });
    On<DebugInputButtonViewData>("SET_TOTAL_SPINS", [this](const DebugInputButtonViewData& data) {
        const std::optional<int> spins = DebugEntryInteger(data.Count);
        const auto stats = _library->Get<GameStats>();
        if (!spins || !stats)
            return;
        // The two counters are set to the same number before the mechanic is told to check, so
        // that its popups and auto spin go by the new count.
        stats->TotalSpins = *spins;
        stats->RegularSpinIndex = *spins;
        _mechanic->CheckPopupsAndTryAutoSpin();
    });
    // The toggle picks what the minutes apply to: on for the super shield, off for unlimited
    // lives. An entry of 30 sets the expiry to half an hour from the server's present time,
    // replacing any time that was left, and a negative entry puts it in the past. The shield's
    // expiry is kept as a Unix timestamp, the lives' as a DateTime.
    On<DebugToggleNInputViewData>("SET_SHIELD", [this](const DebugToggleNInputViewData& data) {
        const auto wallet = _library->Get<Currencies>();
        if (const std::optional<int> minutes = DebugEntryInteger(data.Count); minutes && wallet) {
            const DateTime until = ServerTime::Now().AddMinutes(*minutes);
            if (data.ToggleOn)
                wallet->SuperShieldExpire = until.ToUnixTimestamp();
            else
                wallet->UnlimitedLivesExpire = until;
        }
        // Fired for the shield as well as for the lives, and also when nothing was written.
        _signal->Fire(UnlimitedLifeUpdateSignal{});
    });
    // The index is checked against the wheel that the toggle picks, premium when on and regular
    // when off, before any state changes. Only the regular spin has its next time brought forward
    // to now.
    On<DebugToggleNInputViewData>("SET_DAILY", [this](const DebugToggleNInputViewData& data) {
        const std::optional<int> index = DebugEntryInteger(data.Count);
        if (!index || !_dailySpin->IsDebugIndexInRange(*index, data.ToggleOn))
            return;
        _dailySpin->SetCanSpin(true);
        if (!data.ToggleOn)
            if (const auto info = _library->Get<DailySpinInfo>())
                info->NextSpin = ServerTime::Now();
        // The index of the wheel not picked is zero: an entry of 3 with the toggle on gives
        // RegularIndex 0 and PremiumIndex 3.
        _dailySpin->DebugOverride = {
            .Override = true, .RegularIndex = data.ToggleOn ? 0 : *index, .PremiumIndex = data.ToggleOn ? *index : 0};
    });
    On("SET_PUZZLES", [this] { _collectibleMap->OverrideLock(); });
    // The lock is overridden here too, so this button works without SET_PUZZLES being pressed
    // first.
    On("SET_PUZZLES_N_PIECES", [this] {
        _collectibleMap->OverrideLock();
        _collectibles->UnlockAllPuzzlePieces();
    });
    On<DebugInputButtonViewData>("UNLOCK_BADGE", [this](const DebugInputButtonViewData& data) {
        const std::optional<int> badge = DebugEntryInteger(data.Count);
        if (const auto stats = _library->Get<GameStats>(); badge && stats)
            stats->OwnedAvatars.push_back(*badge);
    });
}
