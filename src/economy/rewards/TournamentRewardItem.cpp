/*
 * Renders a tournament reward's icon and text from its view data.
 */
#include "economy/rewards/TournamentRewardItem.h"

#include "economy/rewards/CurrencyIconView.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TournamentRewardItem);
REGISTER_COMPONENT(TournamentRewardGroup);

void TournamentRewardItem::Render() {
    if (State.Icon.Target != CurrencyType::None)
        _icon->Show(State.Icon.ToIconAsset());
    _text->SetText(State.Value);
    // Without `UseColor` the label's colour is left untouched, so a default `Color` in the data
    // does no harm.
    if (State.UseColor)
        _text->SetColor(State.Color);
}
