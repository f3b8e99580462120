/*
 * Draws the chapter list and the preview of one chapter from a single ViewData.
 * ChaptersWindow::SetState gives the records to the list, focuses it, and then passes the rest on
 * to the preview, the loading view and the objects it switches on or off. A press on a list item
 * goes the other way, as an event that carries the item's whole State.
 */
#include "game/altbuilding/chapters/ChaptersWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/chapters/ChaptersController.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(ChapterItemView);
REGISTER_COMPONENT(ChapterItemGroup);
REGISTER_COMPONENT(ChapterPreviewView);
REGISTER_COMPONENT(ChaptersWindow);

ChapterItemView::ChapterItemView() = default;

void ChapterItemView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventSelected, State); });
}

void ChapterItemView::Render() {
    _regular->SetActive(!State.ComingSoonMode);
    _comingSoon->SetActive(State.ComingSoonMode);
    // A coming-soon item has its ImageUri ignored, and _image keeps the state it had before.
    if (!State.ComingSoonMode)
        _image->SetState({State.ImageUri});
    _title->SetText(State.Title);
    _title->Object().SetActive(!State.Locked);
    _lock->SetActive(State.Locked);
}

ChapterPreviewView::ChapterPreviewView() = default;

void ChapterPreviewView::Render() {
    _picture->SetState({State.AssetImageData});
    _image->SetGrey(State.Locked);
    _title->SetText(State.Title);
    _text->SetText(State.Text);
    _textBackground->SetActive(!State.Text.empty());
    // Both buttons carry the same event id, so a press means the same on either. The second value
    // is true for the one to keep out of sight: with ToBeUnlocked set that is _stillButton, and
    // _movingButton shows.
    _stillButton->SetState({State.ActionButtonData.EventId, State.ToBeUnlocked});
    _movingButton->SetState({State.ActionButtonData.EventId, !State.ToBeUnlocked});
    _currentLook->SetActive(State.UnLocked && State.IsActiveChapter);
    // While Locked is false, either this look or _currentLook shows. A chapter with UnLocked false
    // but IsActiveChapter true still gets this one.
    _unlockedLook->SetActive(!State.Locked && !(State.UnLocked && State.IsActiveChapter));
    _lockedLook->SetActive(State.Locked);
    _lock->SetActive(State.Locked);
    _newBadge->SetActive(State.ToBeUnlocked);
}

void ChaptersWindow::SetState(const ViewData& state) {
    if (state.SetGroupView)
        _items->SetState(state.Items);
    // This has to follow SetState, which only stores the records. On a pure Refocus the index
    // applies to the records of an earlier update.
    if (state.SetGroupView || state.Refocus)
        _items->Focus(state.FocusIndex);
    // The other fields of a refocus update are not read, so its sender may leave them at their
    // defaults without blanking the preview.
    if (state.Refocus)
        return;
    _preview->SetState(state.ChapterPreview);
    _preview->SetActive(!state.FocusOnComingSoon);
    _loading->SetState(state.LoadingViewData);
    _comingSoon->SetActive(state.FocusOnComingSoon);
    _close->SetActive(!state.CloseButtonDisabled);
}

std::unique_ptr<IAutomationAction> ChaptersWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_preview->ActionButton());
}
