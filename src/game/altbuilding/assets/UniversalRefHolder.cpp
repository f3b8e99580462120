/*
 * Works out which asset bundles a chapter, an event or a board needs, and requests and releases
 * them in the shared cache. The list builders turn chapter configs and saved tasks into bundle
 * names through the translators, and the loading methods hand such lists to the cache. Some
 * requests name this object as owner, and _boardLevel and _previous remember the ones to release
 * later. LoadUris instead borrows references just for the time it waits. Once Initialize has
 * subscribed, signals drive LoadAll and the swap of the board's bundle.
 */
#include "game/altbuilding/assets/UniversalRefHolder.h"

#include "assets/records/VictimTargets.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BoardGameEventCache.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventState.h"
#include "events/core/EventTranslator.h"
#include "game/altbuilding/AltTranslators.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/BoardTranslators.h"

#include <algorithm>

struct AltDecorationChangedSignal;
struct ChapterSetSignal;

REGISTER_SERVICE(UniversalRefHolder, IChapterAssets);

namespace {

/// A chapter has a scene to decorate, and a model to dress.
constexpr int SceneLocationNumber = 1;
constexpr int ModelLocationNumber = 2;

// For chapter 3 the key is {3, 2, Home}, which gives "alt_anim_3_2_home". The value() relies on
// the translator having a name for every key.
StringHash HomeAnimationOf(int chapter) {
    const ModelAnimations key{{chapter, ModelLocationNumber}, ModelAnimations::AnimationType::Home};
    return AltModelAnimationTranslator::Instance().Translate(key).value();
}

} // namespace

void UniversalRefHolder::Initialize() {
    // Both signals may come for the same change: LoadAll touches only the differences, so a
    // repeated call requests nothing twice.
    _signalBus->Subscribe<AltDecorationChangedSignal>(this, &UniversalRefHolder::LoadAll);
    _signalBus->Subscribe<ChapterSetSignal>(this, &UniversalRefHolder::LoadAll);
    _signalBus->Subscribe<BoardLevelSwitching>(this, &UniversalRefHolder::OnBoardLevelSwitching);
}

/// A new board's bundle comes, and the one of the board before goes.
void UniversalRefHolder::OnBoardLevelSwitching(const BoardLevelSwitching& signal) {
    // The field is emptied before anything else, so that an early return below leaves no record of
    // the old board, and the next switch cannot release it a second time.
    if (const auto before = std::exchange(_boardLevel, std::nullopt))
        _cache->Release(*before, this);
    const auto uri = _manifest->GetBoardGameLevelUri(signal.Level);
    if (!uri || !_cache->CanBeLoaded(*uri))
        return;
    _boardLevel = *uri;
    _cache->RequestAsync(*uri, QueuePriority::Medium, this);
}

// The time limit ends only the wait. The requests themselves stay in place, so a bundle reported
// as late can still arrive afterwards and is held then.
Async<std::vector<std::string>> UniversalRefHolder::LoadDependencies(float timeout) {
    Uris waiting{"dep_common", "alt_icons"};
    if (const auto chapter = FindChapter())
        GetChapterAnimUris(*chapter, waiting);
    for (const StringHash& uri : waiting)
        _cache->RequestAsync(uri, QueuePriority::High, this);

    while (true) {
        // Checked before the time runs out, so even a timeout of 0 gets one pass: bundles already
        // loaded are struck off without waiting a frame, and the rest are reported.
        std::erase_if(waiting, [this](const StringHash& uri) { return _cache->IsLoaded(uri); });
        timeout -= Time::Delta();
        if (waiting.empty() || timeout <= 0)
            break;
        co_await NextFrame();
    }

    std::vector<std::string> failedToLoad;
    for (const StringHash& uri : waiting)
        failedToLoad.push_back(uri.Value());
    co_return failedToLoad;
}

void UniversalRefHolder::LoadOnce() {
    Uris logos;
    if (const auto profile = _library->Get<ProfileData>(); profile && profile->BoardGameEventData) {
        const int level = profile->BoardGameEventData->Level;
        AddIfLoadable(_manifest->GetBoardGameLevelUri(level), logos);
        // The map is wanted in both its locked and its unlocked look.
        for (const bool locked : {false, true})
            AddIfLoadable(BoardMapTranslator::Instance().Translate({level, locked}), logos);
        AddIfLoadable(StringHash(BoardItemBundle), logos);
    }
    if (const auto states = _library->Get<EventStates>()) {
        for (const auto& state : states->Events) {
            // The board game is left out here because its bundles go by level and come from the
            // profile above.
            if (state->Type != TlEventType::BoardGame)
                AddIfLoadable(EventTranslator::Instance().Translate(state->Type), logos);
        }
    }
    GetChapterLogos(logos);
    LoadUris(std::move(logos));
}

// The result is sorted and free of duplicates, but may contain names that cannot be loaded.
// Without a chapter it is empty, and everything held from before is released.
UniversalRefHolder::Uris UniversalRefHolder::LoadAll() {
    Uris uris;
    if (const auto chapter = FindChapter()) {
        GetPlayerChapterDecorUris(*chapter, uris);
        GetLocationBlueprints(*chapter, uris);
        GetChoicePreviews(*chapter, uris);
    }

    const std::set<StringHash> shown(uris.begin(), uris.end());
    // Walks a copy, because erasing from _previous while iterating over it would invalidate the
    // iterator. If A and B were held and B and C are shown now, A is released, B is left alone and
    // C is requested below.
    for (const StringHash& uri : std::set(_previous))
        if (!shown.contains(uri) && _previous.erase(uri))
            _cache->Release(uri, this);
    // The order of the two tests matters: a name that cannot be loaded must not enter _previous,
    // or it would later be released without having been requested. A duplicate fails the insert
    // and so is requested once.
    for (const StringHash& uri : uris)
        if (_cache->CanBeLoaded(uri) && _previous.insert(uri).second)
            _cache->RequestAsync(uri, QueuePriority::Medium, this);
    return {shown.begin(), shown.end()};
}

// Falls back to the last unlocked chapter while none is current, and is empty if there is neither.
std::optional<int> UniversalRefHolder::FindChapter() const {
    const auto current = _chapterService->GetCurrentChapter();
    return current ? current : _chapterService->GetLastUnlockedChapter();
}

std::shared_ptr<Chapter> UniversalRefHolder::FindSavedChapter(int chapter) const {
    return _chapterService->GetChapter(chapter);
}

void UniversalRefHolder::GetChapterLogos(Uris& uris) const {
    for (const auto& chapter : _chapterService->GetAllChapterConfig())
        uris.push_back(chapter->Icon);
}

void UniversalRefHolder::GetChoicePreviews(int chapter, Uris& uris) const {
    int tasksLeft = 3;
    for (const auto& task : _taskService->GetChapterTasksUnfinished(chapter)) {
        const auto options = _chapterService->GetSubtaskDecoration(task->Address);
        // Only tasks that offer options use up the count. The first three see 3, 2 and 1 and go
        // on; the fourth sees 0 and ends the loop.
        if (!options.empty() && tasksLeft-- == 0)
            break;
        // The icons are numbered from 1, whatever the task's first option is.
        int number = 0;
        // The first setting of an option names its icon, so no option may be empty. Three options
        // based on "sofa" give "sofa_1", "sofa_2" and "sofa_3".
        for (const auto& settings : options)
            uris.push_back(
                AltShopIconTranslator::Instance().Translate({settings.front().ShopIconBase, false, ++number}).value());
    }
}

// Lists every choice the player could make, not just the saved ones. A build task with options 1
// to 3 and two bases gives 3 * 2 * 2 = 12 names, as OptionEnd is included. Nothing is checked
// against the cache here; PreloadChapterAsync filters the list.
void UniversalRefHolder::GetChapterDecorations(int chapter, Uris& uris) const {
    for (const auto& task : _chapterService->GetTaskConfigs({chapter, SceneLocationNumber})) {
        if (task->Type != TaskType::Build)
            continue;
        for (int option = task->DecorSetup.OptionStart; option <= task->DecorSetup.OptionEnd; ++option)
            for (const StringHash& base : task->DecorSetup.Assets.DecorBase)
                for (const bool damaged : {true, false})
                    uris.push_back(AltDecorTranslatorHq::Instance().Translate({base, damaged, option}).value());
    }
    GetLocationBlueprints(chapter, uris);
}

// Names a task's decorations in their present state: base "sofa" with option 2 gives
// "alt_dec_sofa_2", or "alt_dec_sofa_2_broken" while damaged. Tasks without a decoration setup are
// passed over.
void UniversalRefHolder::GetTaskUris(const AltTaskList& tasks, Uris& uris) const {
    for (const auto& task : tasks)
        if (const auto setup = _chapterService->GetDecorSetup(task->Address))
            for (const StringHash& base : setup->Assets.DecorBase)
                AddIfLoadable(AltDecorTranslatorHq::Instance().Translate({base, task->Damaged, task->Option}), uris);
}

// The model is listed unconditionally, its customizations only if they can be loaded. One task may
// cover several slots, which then share its option: option 4 on slot "Hair" at 3, 2 gives
// "alt_mat_3_2_Hair_4".
void UniversalRefHolder::GetModelAssetUris(LocationAddress address, const AltTaskList& tasks, Uris& uris) const {
    uris.push_back(GetMainModelAssetUri(address));
    for (const auto& task : tasks)
        for (const auto& [location, slot] : _chapterService->GetDecorAddress(task->Address))
            AddIfLoadable(AltModelCustomizationTranslator::Instance().Translate({location, slot, task->Option}), uris);
}

void UniversalRefHolder::GetChapterAnimUris(int chapter, Uris& uris) {
    uris.push_back(HomeAnimationOf(chapter));
}

// Chapter 3 gives "alt_anim_3_2_home", "alt_model_3_2", "alt_location_3_1" and "alt_location_3_2".
void UniversalRefHolder::GetLocationBlueprints(int chapter, Uris& uris) {
    uris.insert(uris.end(), {HomeAnimationOf(chapter), GetMainModelAssetUri({chapter, ModelLocationNumber}),
                             GetLocationAssetBlueprint({chapter, SceneLocationNumber}),
                             GetLocationAssetBlueprint({chapter, ModelLocationNumber})});
}

bool UniversalRefHolder::GetPlayerChapterUris(int chapter, Uris& uris) const {
    if (!_library->Get<ProfileData>())
        return false;
    // A chapter without a save is no failure: its two location blueprints are still listed and the
    // result is true.
    if (const auto saved = FindSavedChapter(chapter)) {
        GetModelAssetUris({chapter, ModelLocationNumber}, saved->Tasks, uris);
        GetTaskUris(saved->Tasks, uris);
    }
    for (const int location : {SceneLocationNumber, ModelLocationNumber})
        uris.push_back(GetLocationAssetBlueprint({chapter, location}));
    return true;
}

bool UniversalRefHolder::GetPlayerChapterDecorUris(int chapter, Uris& uris) const {
    const auto saved = FindSavedChapter(chapter);
    if (saved)
        GetTaskUris(saved->Tasks, uris);
    return saved != nullptr;
}

bool UniversalRefHolder::GetAssetUris(const LocationDecorState& state, Uris& uris) const {
    if (state.Address.Location == ModelLocationNumber) {
        GetModelAssetUris(state.Address, state.Tasks, uris);
        return true;
    }
    const StringHash scene = GetLocationAssetBlueprint(state.Address);
    // Locations other than the scene and the model are refused, and so is a scene whose blueprint
    // cannot be loaded. The list is untouched whenever the result is false.
    if (state.Address.Location != SceneLocationNumber || !_cache->CanBeLoaded(scene))
        return false;
    uris.push_back(scene);
    GetTaskUris(state.Tasks, uris);
    return true;
}

StringHash UniversalRefHolder::GetLocationAssetBlueprint(LocationAddress address) {
    return LocationAssetTranslator::Instance().Translate(address).value();
}

StringHash UniversalRefHolder::GetMainModelAssetUri(LocationAddress address) {
    return AltModelTranslator::Instance().Translate(address).value();
}

// Drops a missing translation as quietly as a bundle the cache cannot load, so callers can pass a
// translator's result straight in.
void UniversalRefHolder::AddIfLoadable(const std::optional<StringHash>& uri, Uris& uris) const {
    if (uri && _cache->CanBeLoaded(*uri))
        uris.push_back(*uri);
}

void UniversalRefHolder::LoadAndBorrow(const Uris& uris, QueuePriority priority) {
    for (const StringHash& uri : uris)
        if (_cache->Load(uri, priority))
            _cache->BorrowReference(uri);
}

void UniversalRefHolder::UnloadUris(const Uris& uris) {
    for (const StringHash& uri : uris)
        _cache->ReturnReference(uri);
}

// Takes the list by value, so that it lives in the coroutine while the wait below refers to it,
// even after the caller's own list is gone. Names that cannot be loaded do not hold up the wait.
Async<> UniversalRefHolder::LoadUris(Uris uris) {
    LoadAndBorrow(uris, QueuePriority::High);
    co_await WaitUntil([&] { return AreUrisLoaded(uris); });
    UnloadUris(uris);
}

Async<> UniversalRefHolder::LoadChapter(int chapter) {
    Uris animations, owned;
    GetChapterAnimUris(chapter, animations);
    co_await LoadUris(animations);
    // Listed only after the animation has come, so it reflects the tasks saved at that moment.
    // Without a profile the list stays empty and the second wait has nothing to wait for.
    GetPlayerChapterUris(chapter, owned);
    co_await LoadUris(owned);
}

bool UniversalRefHolder::AreUrisLoaded(const Uris& uris) const {
    return std::ranges::all_of(uris,
                               [this](const auto& uri) { return !_cache->CanBeLoaded(uri) || _cache->IsLoaded(uri); });
}

// Stricter than AreUrisLoaded: a bundle that failed keeps this false, so it does not suit a wait
// that has to end.
bool UniversalRefHolder::IsUriLoadedOrUnable(const Uris& uris) const {
    return std::ranges::all_of(
        uris, [this](const auto& uri) { return !_cache->CanBeLoaded(uri) || _cache->IsLoadedAndSuccess(uri); });
}

bool UniversalRefHolder::AreUrisLocalOrCached(const Uris& uris) const {
    return std::ranges::none_of(uris, [this](const auto& uri) { return NeedsDownload(uri); });
}

// Fetches the home animation first and alone, at a higher priority, and queues the rest of the
// chapter only after that attempt is over.
Async<> UniversalRefHolder::PreloadChapterAsync(int chapter) {
    if (const StringHash animation = HomeAnimationOf(chapter); NeedsDownload(animation)) {
        _cache->Load(animation, QueuePriority::Medium);
        // Nobody holds it, so it may be swept in the very frame in which it arrives.
        co_await WaitUntil([&] { return !_cache->IsBeingLoaded(animation); });
    }
    Uris uris;
    GetChapterDecorations(chapter, uris);
    // The list names the home animation again, but NeedsDownload drops it if it has reached the
    // device by now.
    for (const StringHash& uri : uris)
        if (NeedsDownload(uri))
            _cache->Load(uri, QueuePriority::Low);
}

// Asks about the scene's blueprint alone. The decorations and the model may still need a download
// when this is true.
bool UniversalRefHolder::IsChapterSceneLocalOrCached(int chapter) const {
    return IsLocalOrCached(GetLocationAssetBlueprint({chapter, SceneLocationNumber}));
}

// A name counts if either translator can turn it back into an address, as with "alt_location_3_1"
// or "alt_model_3_2".
bool UniversalRefHolder::IsSetupUri(const StringHash& uri) const {
    return LocationAssetTranslator::Instance().ReverseTranslate(uri) ||
           AltModelTranslator::Instance().ReverseTranslate(uri);
}

std::optional<int> UniversalRefHolder::GetLastUnlockedChapter() const {
    return _chapterService->GetLastUnlockedChapter();
}

std::optional<int> UniversalRefHolder::GetLatestUnlockedChapterId() const {
    return _chapterService->GetLatestUnlockedChapterId();
}

int UniversalRefHolder::GetAvailableChapterCount() const {
    return _chapterService->GetAvailableChapterCount();
}
