/*
 * Fills the tournament standings screen from view data prepared elsewhere. The window hands each
 * part of its state to a child view, and a combined row routes its entry to either the larger or
 * the regular layout while the other one is hidden. An entry passes rewards, frame and trophy on
 * in SetState, and fills its own labels and images in Render. Between full updates the pinned row
 * can be replaced alone.
 */
#include "competition/tournament/window/TournamentWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/players/UserFrameView.h"

REGISTER_COMPONENT(TournamentEntry);
REGISTER_COMPONENT(TournamentCombinedEntry);
REGISTER_COMPONENT(TournamentCombinedEntryViewGroup);
REGISTER_COMPONENT(TournamentFooterView);
REGISTER_COMPONENT(TournamentWindow);

// A name of 8 characters stays whole, while one of 9 becomes its first 8 and "..", so the result
// can reach 10 characters.
std::string TournamentEntry::ShortName(const std::string& name) {
    // Characters, not bytes: a cut inside a letter would leave broken text.
    return Utf8::Length(name) > 8 ? std::string(Utf8::Prefix(name, 8)) + ".." : name;
}

void TournamentEntry::SetState(const std::shared_ptr<TournamentEntryViewData>& state) {
    // A hidden layout receives a disabled state with empty fields, so its children are left as
    // they were.
    if (state && !state->Disabled) {
        _rewards->SetState(state->Rewards);
        if (state->UserFrameData)
            _frame->SetState(state->UserFrameData);
        if (_trophy)
            _trophy->SetState(state->Trophy);
    }
    // Runs for null and disabled states too, so that the base view learns of them.
    ObjectUIView::SetState(state);
}

void TournamentEntry::Render() {
    static constexpr const char* Plates[] = {"kit/plate_gold", "kit/plate_white", "kit/plate"};
    // Position 0 stands for no place and leaves the label empty.
    _position->SetText(State->Position == 0 ? "" : NumberExtensions::PrettyString(State->Position));
    _points->SetText(State->Points);
    _highlight->SetActive(State->Me);
    const std::string medal = TournamentMedalSprite(State->Position);
    // Medal and number exclude each other: a place with a medal sprite hides its number.
    _medal->Object().SetActive(!medal.empty());
    _position->Object().SetActive(medal.empty());
    if (!medal.empty())
        _medal->SetSpriteNamed(medal);
    // The range check keeps the index inside Plates: place 2 takes Plates[1], while 0 and 4 take
    // the lilac plate.
    _background->SetSpriteNamed(State->Position >= 1 && State->Position <= 3 ? Plates[State->Position - 1]
                                                                             : "kit/plate_lilac");
    // Tags go off before the text is set, so that markup in a player's name shows as plain
    // characters.
    _name->SetTagsEnabled(false);
    _name->SetText(ShortName(State->User ? State->User->Name() : ""));
    if (_level)
        _level->SetText(std::to_string(State->PlayerLevel));
}

void TournamentEntry::CleanPicture() {
    _frame->Clean();
}

void TournamentCombinedEntry::SetState(const std::shared_ptr<TournamentCombinedEntryViewData>& state) {
    if (state) {
        // Both layouts are set every time, so a row that changes between top and regular also
        // hides the layout it used before.
        _topEntry->SetState(state->TopUser ? state->Entry : _disabledView);
        _regularEntry->SetState(state->TopUser ? _disabledView : state->Entry);
    }
    ObjectUIView::SetState(state);
}

void TournamentCombinedEntry::Render() {}

void TournamentCombinedEntry::OnDisable() {
    // The pinned row shares the player's frame, which keeps its picture.
    if (State && State->Entry && !State->Entry->Me)
        if (UserFrameView* frame = Object().GetComponentInChildren<UserFrameView>())
            frame->Clean();
}

void TournamentFooterView::Render() {
    _time->SetState(State->TimeViewData);
    _info->SetState(State->InfoButtonData);
}

void TournamentWindow::SetState(const ViewData& state) {
    _combinedEntryList->SetState(state.DataEntries);
    _footerView->SetState(state.FooterData);
    _stickyUserEntry->SetState(state.StickyUserData);
    _stickRect->SetState(state.StickyRectData);
    _typeVisuals->SetState(state.TypeVisualData);
    _themeSetter->SetState({.Type = state.ThemeType, .IsSet = true});
    _bonusRewardInfoView->SetState(state.BonusRewardInfoData);
}

void TournamentWindow::SetSticky(const TournamentStickyEntryViewData& state) {
    _stickyUserEntry->SetState(state);
}

bool TournamentWindow::IsUserVisible(const std::shared_ptr<TournamentCombinedEntryViewData>& row) const {
    return _combinedEntryList->IsStateVisible(row);
}

std::shared_ptr<TournamentCombinedEntryViewData> TournamentWindow::FirstVisible(bool fromBottom) const {
    return _combinedEntryList->FirstVisibleItem(fromBottom);
}

float TournamentWindow::BonusBarWidth() const {
    return _bonusEventContainer->Size().X;
}
