/*
 * Plays a story step by step in one window. `Open` keeps an optional callback, and `Begin` loads
 * the dialog or scene that the saved `LastDialog` names. `ShowStep` turns the step at `_index`
 * into `_state`, which the window draws. A press on continue moves `_index` on, waits for
 * characters that have to leave, and then shows the next step or ends in `CloseView`. That reports
 * the end and either dismisses the window or starts the next queued story in it.
 */
#include "game/altbuilding/story/StoryController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Log.h"
#include "engine/text/RichText.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/altbuilding/story/StoryCharacterVisuals.h"
#include "game/altbuilding/story/StoryService.h"
#include "net/profile/DataLoader.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/IPopupQueue.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(StoryController);
REGISTER_WINDOW_KIND(
    Story, {.HighPriority = true, .SubPopup = true, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});

namespace {

ObjectPosition PlaceInScene(const StoryData::Position& place) {
    return {.Position = {place.X, place.Y},
            .Size = {place.Width, place.Height},
            .AnchorMin = {place.AnchorMinX, place.AnchorMinY},
            .AnchorMax = {place.AnchorMaxX, place.AnchorMaxY},
            .Pivot = {0, 0},
            .Rotation = {0, 0, place.Rotation}};
}

} // namespace

void StoryController::Initialize() {
    _signal->Subscribe<ScreenChangedSignal>(this, &StoryController::ScreenChanged);
}

void StoryController::ScreenChanged() {
    // The popup queue keeps the story in the sub-popups' place while it is in front, and gives that place to a
    // sub-popup over it; a popup opens over it only after that one has gone, while the place is still empty.
    const bool covered = IsOpen() && _popups->CurrentSubPopup() != UiBlueprintType::Story;
    // Other windows come and go without changing whether the story is covered, and then there is
    // nothing to redraw.
    if (covered == _state.Covered)
        return;
    _state.Covered = covered;
    SetState(_state);
}

void StoryController::OnWindowBound() {
    On(EventContinueButton, &StoryController::ContinuePressed);
    // Skipping goes straight to the way out, without waiting for running animations as the
    // continue button does.
    On(EventSkipButton, &StoryController::CloseView);
    On(CharacterView::EventAnimationStarted, &StoryController::AnimationStarted);
}

void StoryController::Open(const std::any& parameters) {
    // This has to come before the callback is stored, because it clears the callback too.
    Reset();
    // The popup queue opens it in front.
    _state.Covered = false;
    // The pointer form of the cast gives null for an empty parameter or one of another type, so a
    // story without a callback needs no special case.
    if (const auto* callback = std::any_cast<StoryService::Callback>(&parameters))
        _afterStoryShownCallback = *callback;
    // Opened even for a story that ends at once, so that it takes the one way out, and the popup queue moves on.
    WiredController::Open(parameters);
    Begin();
}

// Forgets the story but leaves `_state` alone; `ShowStep` refills the parts of it that belong to a
// step. Emptying `_animationsInProgress` also disarms the timers still running for the old story,
// see `AnimationEnded`.
void StoryController::Reset() {
    _afterStoryShownCallback = nullptr;
    _storyState = DialogType::Task;
    _dialog = nullptr;
    _scene = nullptr;
    _index = 0;
    _leaveAnimationQueue.clear();
    _animationsInProgress.clear();
    _waitForLeave = false;
}

bool StoryController::SetStory() {
    const auto player = _chapterService->GetPlayerData();
    if (!player)
        return false;
    const LastDialog& saved = player->LastDialog;
    // The saved index is taken over, so a story that was interrupted goes on at the step it had
    // reached.
    _index = saved.Index;
    _storyState = saved.Type;
    if (saved.Type == DialogType::Scene)
        _scene = _storyService->GetScene(saved.Key);
    else if (saved.Type == DialogType::Custom)
        _dialog = _storyService->GetCustomDialog(saved.Key);
    else
        _dialog = _storyService->GetDialog(saved.Address);
    return HasStep();
}

// A missing dialog or scene counts as zero steps, so this also guards against null. With three
// steps, indexes 0 to 2 pass, and 3 means that the story is over.
bool StoryController::HasStep() const {
    const auto steps = _scene ? std::ssize(_scene->SceneSequence) : _dialog ? std::ssize(_dialog->StorySequence) : 0;
    return _index >= 0 && _index < steps;
}

void StoryController::Begin() {
    if (!SetStory()) {
        Log::Error("Tried to open StoryController, didn't have dialog");
        return CloseView();
    }
    // Checked after the story is loaded, so that `CloseView` reports the end of the right dialog
    // or scene even though none of it was shown.
    if (const auto config = _library->Get<DynamicConfig>(); config && config->Get(DynamicConfigKeys::DisableStory))
        return CloseView();
    _signal->Fire(HideUiSignal{.Hide = true, .Everything = true});
    ShowStep();
}

// Needs `HasStep()` to hold, as the index is not checked again here. Both stories are replaced by
// fresh values first, because the setters below append to their lists, and the last step's
// characters would otherwise stay.
void StoryController::ShowStep() {
    _state.RegularStory = {.Disabled = !_dialog};
    _state.SceneStory = {.Disabled = !_scene};
    _state.BarSorting = 1;
    _state.NoBlackBars = _state.MainCharacterSpeaking = false;
    if (_scene)
        SetSceneViewData(_scene->SceneSequence[_index]);
    else
        SetViewData(_dialog->StorySequence[_index]);
    SetState(_state);
    Window->UpdateElements();
}

void StoryController::SetViewData(const StoryData::Sequence& step) {
    // Runs after `ShowStep` has reset `NoBlackBars`, so the command holds for this step only.
    RunCommands(step);
    RegularStoryViewData& story = _state.RegularStory;
    story.Story = TextOf(step.Story);
    // Speakers appear one after another. Three who speak and appear get delays of 0, 0.1 and 0.2
    // seconds. A speaker with another animation starts at 0 but still uses up an interval, and
    // those who are silent neither wait nor add to the delay.
    for (float delay = 0; const StoryData::Character& person : step.Characters) {
        const bool takesTurn = person.Speaking && person.Animation == StoryCharAnim::Appear;
        (person.Position == CharacterPosition::Left ? story.LeftCharacters : story.RightCharacters)
            .push_back({person.Id, person.PoseId, person.Speaking, person.Animation, takesTurn ? delay : 0,
                        person.Animation == StoryCharAnim::NoTalk ? 2 : 3});
        delay += person.Speaking ? CharacterAnimationAppearInterval : 0;
    }
    ShowSpeaker(step);
}

// "Leave" only notes the character's id; the animation starts when the player continues. Keys not
// listed here are ignored.
void StoryController::RunCommands(const StoryData::Sequence& step) {
    for (const StoryData::StoryCommand& command : step.Commands) {
        if (command.Key == "BuildingTab")
            _building->SwitchTab(command.Target, false);
        else if (command.Key == "Leave")
            _leaveAnimationQueue.push_back(command.Target);
        else if (command.Key == "NoBlackBars")
            _state.NoBlackBars = true;
    }
}

void StoryController::ShowSpeaker(const StoryData::Sequence& step) {
    constexpr Color ChorusColor{0xFA / 255.f, 1, 0x04 / 255.f, 1};
    const auto heroine =
        _chapterService->GetCharacterConfigForChapter(_chapterService->GetLatestUnlockedChapterId().value_or(0), 1);
    // The plate starts out with the heroine's name, which stays if nobody speaks or if the speaker
    // has no row.
    StoryNameViewData plate{heroine ? Localize(heroine->Name) : "", {1, 1, 1, 1}, false};

    const StoryData::Character* last = nullptr;
    int speakers = 0;
    for (const StoryData::Character& person : step.Characters) {
        if (!person.Speaking)
            continue;
        last = &person;
        ++speakers;
        plate.CharacterName = _visuals->GetCharacterName(person.Id).value_or(plate.CharacterName);
        plate.NameColor = _visuals->GetCharacterNameColor(person.Id).value_or(plate.NameColor);
    }
    // Several speakers share one plate, under the tag of the last of them. Without a row for that
    // one, the name found in the loop stays.
    if (const auto tag = speakers > 1 ? _visuals->GetCharacterTag(last->Id) : std::nullopt)
        plate = {*tag, ChorusColor, false};
    // The side follows the last speaker, and a step without speakers uses the left.
    const bool onTheLeft = !last || last->Position == CharacterPosition::Left;
    (onTheLeft ? _state.RegularStory.LeftName : _state.RegularStory.RightName) = plate;

    _state.MainCharacterSpeaking = !last;
    if (!last && !step.MainAnimation.empty())
        _storyService->PlayMainCharacterTalkingAnim(step.MainAnimation);
}

void StoryController::SetSceneViewData(const StoryData::SceneSequence& step) {
    SceneStoryViewData& scene = _state.SceneStory;
    scene.Story = TextOf(step.Story);
    scene.Background = step.Background.Sprite;
    for (const StoryData::SceneCharacter& person : step.Characters) {
        scene.Characters.push_back({person.Id, person.PoseId, person.SortingOrder, PlaceInScene(person.Position)});
        // The bars take the highest order among the characters, and at least 1: orders 2, 5 and 3
        // give 5. Objects do not count.
        _state.BarSorting = std::max(_state.BarSorting, person.SortingOrder);
    }
    for (const StoryData::SceneObject& object : step.Objects) {
        ObjectPosition place = PlaceInScene(object.Position);
        // Objects are always anchored to the centre, whatever anchors their data holds; characters
        // keep theirs.
        place.AnchorMin = place.AnchorMax = {.5f, .5f};
        scene.Objects.push_back({object.Sprite, object.SortingOrder, place});
    }
}

std::string StoryController::TextOf(const std::string& key) const {
    const auto me = _library->Get<MeUserData>();
    // The player's name goes into rich text, so it is escaped, or markup typed into it would be
    // read as tags.
    return Localize(key, me ? RichText::Escape(me->GetName()) : "");
}

void StoryController::ContinuePressed() {
    if (!_animationsInProgress.empty() || _waitForLeave)
        return;
    // Moved on before the leaving animations, so that `PlayNextStoryOrClose` finds the new index
    // whether it is called here or later from `AnimationEnded`.
    ++_index;
    DequeueLeaveAnimations();
    if (!_waitForLeave)
        PlayNextStoryOrClose();
}

// Turns the noted characters to `Disappear` and starts a wait if at least one of them is on
// screen. An id that is not there causes no wait. After this, the flag is lowered only by
// `AnimationEnded` or `Reset`.
void StoryController::DequeueLeaveAnimations() {
    for (auto* side : {&_state.RegularStory.LeftCharacters, &_state.RegularStory.RightCharacters})
        for (CharacterViewData& person : *side)
            if (person.AnimType != StoryCharAnim::Disappear &&
                std::ranges::count(_leaveAnimationQueue, person.CharacterId) > 0) {
                person.AnimType = StoryCharAnim::Disappear;
                _waitForLeave = true;
            }
    _leaveAnimationQueue.clear();
    if (_waitForLeave)
        SetState(_state);
}

void StoryController::PlayNextStoryOrClose() {
    if (!HasStep())
        return CloseView();
    // The saved index moves only when there is a step to show, so it does not run past the end of
    // the story.
    _storyService->IncrementLastDialog();
    ShowStep();
}

void StoryController::AnimationStarted(const CharacterAnimData& animation) {
    // An animation equal to one in progress is not counted again, so each entry has one timer to
    // remove it.
    if (std::ranges::count(_animationsInProgress, animation) > 0)
        return;
    _animationsInProgress.push_back(animation);
    _async->Delay(TimeSpan::FromSeconds(animation.EndsIn), this, [this, animation] { AnimationEnded(animation); });
}

void StoryController::AnimationEnded(const CharacterAnimData& animation) {
    // Nothing is erased if `Reset` has emptied the list since the timer was set; such a late timer
    // must not move the new story on.
    if (std::erase(_animationsInProgress, animation) == 0 || !_waitForLeave)
        return;
    // With two characters leaving, the end of the first leaves the other in front and the wait
    // goes on; the end of the second empties the list and the next step comes.
    if (!_animationsInProgress.empty() && _animationsInProgress.front().AnimType == StoryCharAnim::Disappear)
        return;
    _waitForLeave = false;
    PlayNextStoryOrClose();
}

// The end is reported before `Reset`, which drops the entries that the address and key are read
// from. A task whose dialog was not found reports an empty address.
void StoryController::CloseView() {
    if (_storyState == DialogType::Task)
        _storyService->StoryEndedSignal(_dialog ? _dialog->Address : DialogAddress(), _storyState);
    else
        _storyService->StoryEndedSignal(_scene ? _scene->Key : _dialog ? _dialog->Key : "", _storyState);

    // With a callback the queue is left untouched: the window has to close first, as the callback
    // runs from `OnClose`.
    if (_afterStoryShownCallback || !_storyService->TryDequeueNext()) {
        Dismiss();
    } else {
        // `TryDequeueNext` has just written the new `LastDialog`, which `Begin` reads. If that
        // story ends at once, `Begin` comes back to `CloseView`, but each round takes an entry off
        // the queue.
        Reset();
        Begin();
    }
    // What the end of a story settles (a tutorial's step, a chapter's turn) is kept at once, so that a crash or a kill
    // never tells it again.
    _dataLoader->SaveLocal();
}

void StoryController::OnClose() {
    _signal->Fire(HideUiSignal{.Hide = false, .Everything = true});
    if (!_altRewardService->BonusBarAnimating())
        _mutex->Release();
    // Cleared before the callback gets its turn, since that may open another story and record a
    // `LastDialog` of its own.
    _storyService->ClearLastDialog();
    // Waits a frame, so that the callback runs after this window has finished closing. It must be
    // handed over before `Reset` clears it.
    if (_afterStoryShownCallback)
        _async->DelayToNextFrame(this, _afterStoryShownCallback);
    Reset();
    _infoMsngr->CheckAdditionalPopups();
}

std::unique_ptr<IAutomationAction> StoryController::Automate(IAutomationStrategy& strategy) {
    return std::make_unique<PressOnProp>(*Window->Object().FindDeep("Continue"));
}
