/*
 * Shows a tournament's time text and a winner's place, taking the medal from one lookup that
 * answers with an empty name for places without one.
 */
#include "social/tournaments/TournamentPlaceViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TournamentTimeView);
REGISTER_COMPONENT(TournamentTopWinnerView);

std::string TournamentMedalSprite(int position) {
    static constexpr const char* Medals[] = {"friends/medal_gold", "friends/medal_silver", "friends/medal_bronze"};
    // The range test guards the index: place 2 reads Medals[1], the silver one, while 0 and 4 give
    // an empty name.
    return position >= 1 && position <= 3 ? Medals[position - 1] : "";
}

void TournamentTimeView::Render() {
    _time->SetText(State->Time);
}

void TournamentTopWinnerView::Render() {
    const std::string medal = TournamentMedalSprite(State.Position);
    // Switched both ways on each render, so a medal from an earlier state doesn't linger.
    _medal->Object().SetActive(!medal.empty());
    if (!medal.empty())
        _medal->SetSpriteNamed(medal);
    _position->SetText(State.Position >= 1 ? "#" + NumberExtensions::PrettyString(State.Position) : "");
}
