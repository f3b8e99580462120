/*
 * Draws the mediation's current card and hands clicks on the close button back to the mediation.
 * It keeps no copy of the card: each change redraws the sheet from `ShownCard`.
 */
#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "platform/ads/DesktopAdsMediation.h"

#include <string>

/// The desktop mediation's ad on screen. It stands for another app's screen, so it is none of the game's windows.
class DesktopAdCard final : public Component {
    void Awake() override {
        _close->Clicked.Add(this, [this] { _mediation->CloseCard(); });
        _mediation->CardChanged.Add(this, &DesktopAdCard::ShowCard);
        // A card may already be up when this component wakes, and `CardChanged` tells only of
        // later changes.
        ShowCard();
    }

    void ShowCard() {
        const auto& card = _mediation->ShownCard();
        _sheet->SetActive(card.has_value());
        if (!card)
            return;
        // A rewarded card with 3 seconds left shows `_counting`, `_rewardIn` and the text 3. At 0
        // `_counting` goes, and `_rewardEarned` and the close button appear.
        const bool rewarded = card->Kind == AdKind::Rewarded;
        const bool counting = card->SecondsLeft > 0;
        _close->Object().SetActive(_mediation->CanClose());
        _counting->SetActive(counting);
        _rewardIn->SetActive(rewarded);
        _closeIn->SetActive(!rewarded);
        _seconds->SetText(std::to_string(card->SecondsLeft));
        _rewardEarned->SetActive(!counting && rewarded);
        _thanks->SetActive(!counting && !rewarded);
    }

    Inject<DesktopAdsMediation> _mediation;
    Child<SceneObject> _sheet{"Sheet"};
    Child<SceneObject> _counting{"Counting"};
    Child<SceneObject> _rewardIn{"RewardIn"};
    Child<SceneObject> _closeIn{"CloseIn"};
    Child<Label> _seconds{"Seconds"};
    Child<SceneObject> _rewardEarned{"RewardEarned"};
    Child<SceneObject> _thanks{"Thanks"};
    Child<Button> _close{"Close"};
};

REGISTER_COMPONENT(DesktopAdCard);
