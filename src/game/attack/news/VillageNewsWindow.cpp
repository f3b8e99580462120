/*
 * Draws the village news. The window splits one state between its tab, content size, pooled list
 * and empty views, and each row turns one entry into a frame, labels and an icon. Drawing a row
 * also writes back to its entry, leaving the point that a user info popup needs.
 */
#include "game/attack/news/VillageNewsWindow.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/records/UserData.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(VillageNewsItemView);
REGISTER_COMPONENT(VillageNewsGroupView);
REGISTER_COMPONENT(VillageNewsWindow);

namespace {

constexpr size_t ShownNameLength = 9;

std::string ShortName(const std::string& name) {
    // A name of nine characters stays whole; one of ten becomes its first nine and two dots, which
    // is longer than the limit itself.
    return Utf8::Length(name) > ShownNameLength ? std::string(Utf8::Prefix(name, ShownNameLength)) + ".." : name;
}

} // namespace

void VillageNewsItemView::Render() {
    if (State->UserFrameData)
        _frame->SetState(State->UserFrameData);
    _time->SetText(DateTimeExtensions::ToPrettyTimeString(State->Time, true) + " " + Localize("Ago"));
    // Where the user info popup points to.
    const Vec3 name = _name->Object().WorldPosition();
    State->ScreenPosition = {name.X, name.Y};
    // Tags go off before the text is set, so markup in a player's name is not interpreted.
    _name->SetTagsEnabled(false);
    _name->SetText(State->UserData ? ShortName(State->UserData->GetName()) : "");
    _event->SetText(State->EventText);
    _level->SetText(Format("{}", State->PlayerLevel));
    if (!State->Icon.empty())
        _icon->SetSpriteNamed(State->Icon);
}

void VillageNewsWindow::SetState(const ViewData& state) {
    // The news are the window's one tab.
    _newsTab->SetState({.Selected = true, .Type = VillageTabType::News});
    _content->SetSize({_content->Size().X, state.ContentSizeY});
    // Without entries the list object is hidden, but it still receives the empty vector.
    _list->Object().SetActive(!state.EventListData.empty());
    _list->SetState(state.EventListData);
    _empty->SetState(state.NewsEmptyViewData);
    _emptyText->SetState(state.NewsEmptyTextData);
}
