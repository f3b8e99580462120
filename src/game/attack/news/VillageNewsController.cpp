/*
 * Shows the player what others did to their village, either by itself from the popup chain or when
 * opened from elsewhere. ShowNews decides whether the chain opens the window, and passes true so
 * that OnClose goes on with the popups and not to the menu. Opening marks the news as shown and
 * builds the whole view state from the library's entries, each turned into an item with its text,
 * icon and age.
 */
#include "game/attack/news/VillageNewsController.h"

#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/records/VillageNewsData.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/settings/GameSettings.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "shell/menu/MenuController.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/popups/PopupChain.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/views/UserFrames.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(VillageNewsController);
REGISTER_SERVICE(VillageNewsControllerSettings);
REGISTER_WINDOW_KIND(VillageNews, {.PopupRank = 72});

// Both lambdas hold this object, so it has to live as long as the chain may call them.
void VillageNewsController::Initialize() {
    // Right after the piggy bank.
    _chain->Add({"village news", PopupStage::News, 15, [this] { return ShowNews(); }});
    _chain->AddReset({50, UiBlueprintType::VillageNews, [this] { Reset(); }});
}

// Returns true only when the window was opened. HasShown is then set by OnOpen.
bool VillageNewsController::ShowNews() {
    if (HasShown)
        return false;
    const auto stats = _library->Get<GameStats>();
    const auto news = _library->GetAll<VillageNewsData>();
    // News is fresh when it is newer than the last play time; without stats nothing counts as
    // fresh.
    const bool fresh = stats && std::ranges::any_of(news, [&](const auto& entry) {
                           return entry && entry->Time > stats->LastPlayTime;
                       });
    if (stats && stats->TotalSpins >= _gameSettings->AllowForceNewsAfterSpins && fresh) {
        _orchestrator->Open<VillageNewsController>(true);
        return true;
    }
    // Nothing to show also counts as shown, so the check is not repeated until HasShown is
    // cleared.
    HasShown = true;
    return false;
}

void VillageNewsController::Open(const std::any& parameters) {
    // The pointer form gives null when the parameters are empty or hold something other than a
    // bool, so such an opening counts as not forced and does not throw.
    const bool* forced = std::any_cast<bool>(&parameters);
    _specialClose = forced && *forced;
    WiredController::Open(parameters);
}

void VillageNewsController::OnWindowBound() {
    On("OPEN_USER_INFO", &VillageNewsController::OpenUserInfo);
    On(VillageTabButton::EventButtonPressed, &VillageNewsController::SwitchTab);
    On("CLOSE", [this] { Dismiss(); });
}

void VillageNewsController::OnOpen() {
    Log::Info("OnOpen on VillageNewsController {}", Time::FrameCount());
    HasShown = true;
    // Stamped on every opening, whether the chain forced it or not.
    if (const auto cache = _library->Get<LocalCache>())
        cache->ForcedNewsTime = ServerTime::Now();
    BuildState();
}

void VillageNewsController::OnClose() {
    // The flag is cleared after use, so a forced opening affects only its own close.
    if (_specialClose) {
        _popups->CheckAdditionalPopups();
        _specialClose = false;
    } else {
        _orchestrator->Open<MenuController>();
    }
}

void VillageNewsController::SwitchTab(const VillageTabButtonViewData& tab) {
    // A press on the selected tab or on a locked one changes nothing.
    if (!tab.Selected && !tab.Locked)
        _selectedTabType = tab.Type;
}

void VillageNewsController::BuildState() {
    constexpr float ContentHeight = 1054;
    // The empty view gets true when there is something to show. It starts as true so that the
    // other tabs do not show the note about missing news.
    VillageNewsWindowViewData state{.NewsEmptyViewData = EmptyViewViewData(true), .ContentSizeY = ContentHeight};
    // Only the news tab has a list.
    if (_selectedTabType == VillageTabType::News) {
        for (const auto& entry : _library->GetAll<VillageNewsData>())
            if (entry)
                state.EventListData.push_back(ItemOf(*entry));
        state.NewsEmptyTextData.Text = Localize("NoNewsYet");
        state.NewsEmptyViewData = EmptyViewViewData(!state.EventListData.empty());
    }
    _shown = state;
    SetState(state);
}

std::shared_ptr<VillageNewsItemViewData> VillageNewsController::ItemOf(const VillageNewsData& entry) const {
    using enum VillageNewsData::EventType;
    auto item = std::make_shared<VillageNewsItemViewData>();
    item->UserData = entry.User;
    // News without a user still makes an item, only without a frame and a level.
    if (entry.User) {
        item->UserFrameData = _frames->Of(entry.User);
        item->PlayerLevel = _frames->PlayerLevel(*entry.User);
    }
    // The item holds the age of the event, not its time: an event at 1000 seen at 1600 gives 600.
    item->Time = ServerTime::Now() - entry.Time;
    item->Icon = IconOf(static_cast<int>(entry.Type));
    // Passed through the same reducer as the raid's own loot, though only the Raided text shows
    // it.
    const int64_t loot = _coins->ReduceCoinAmount(entry.Loot);
    switch (entry.Type) {
    case Attacked: item->EventText = Localize("DamagedYou"); break;
    case Shielded: item->EventText = Localize("AttackShielded"); break;
    case Raided:
        item->EventText =
            Localize("RaidedCoinsFromYou", NumberExtensions::PrettyString(loot, 1000), "<#FF7800>", "<#024E95>");
        break;
    case Joined: item->EventText = Localize("JoinedTralvo"); break;
    // Has an icon but no text, so the item's text stays empty.
    case Wanted: break;
    case Revenged: item->EventText = Localize("RevengedYou"); break;
    }
    return item;
}

std::string VillageNewsController::IconOf(int type) const {
    switch (static_cast<VillageNewsData::EventType>(type)) {
    case VillageNewsData::EventType::Attacked: return _settings->IcoAttackedPath;
    case VillageNewsData::EventType::Shielded: return _settings->IcoShieldedPath;
    case VillageNewsData::EventType::Raided: return _settings->IcoRaidedPath;
    case VillageNewsData::EventType::Joined: return _settings->IcoJoinedPath;
    case VillageNewsData::EventType::Wanted: return _settings->IcoWantedPath;
    case VillageNewsData::EventType::Revenged: return _settings->IcoRevengedPath;
    }
    // Reached only by a value outside the enum, for example from newer server data; the item then
    // has an empty icon path.
    Log::Error("No news icon for eventType {}", type);
    return {};
}

void VillageNewsController::OpenUserInfo(const std::shared_ptr<VillageNewsItemViewData>& item) {
    // Items without a user do not open a profile.
    if (item && item->UserData)
        _orchestrator->Open<UserInfoController>(item->UserData);
}
