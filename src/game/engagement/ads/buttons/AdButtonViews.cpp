/*
 * Draws the ad button in its two forms, a plain one and one with a pie, and reports a press as a
 * "SHOW_AD" event that carries the ad type. AdButtonView chooses the form from its state, makes
 * that child on first use and passes the data down. The child's Render then fills its texts and
 * icons, both forms through the shared ShowRewards. A child is kept once it is made, and a change
 * of form only disables the other one.
 */
#include "game/engagement/ads/buttons/AdButtonViews.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/base/Markup.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/views/WindowElements.h"

REGISTER_COMPONENT(AdSliceView);
REGISTER_COMPONENT(AdSliceGroup);
REGISTER_COMPONENT(AdRegularButtonView);
REGISTER_COMPONENT(AdSliceButtonView);
REGISTER_COMPONENT(AdButtonView);

namespace {

constexpr const char* ResourceFolder = "Blueprints/Ui/Ads/";

/// The texts and icons that the regular and the sliced buttons share.
struct RewardLabels {
    // These are references, so a view must own all eight parts to call ShowRewards. The dice icon
    // is not among them because the sliced button has none; the regular button sets it from the
    // returned value.
    Label& Coins;
    Label& CoinsSingle;
    Label& Energy;
    Label& EnergySingle;
    SceneObject& CoinIcon;
    SceneObject& EnergyIcon;
    SceneObject& Single;
    SceneObject& Multi;
};

/// Which icon shows in the line of lives or rolls: true for the dice.
std::optional<bool> ShowRewards(const std::vector<PlayerCurrency>& rewards, RewardLabels labels, bool withRolls) {
    labels.Single.SetActive(rewards.size() == 1);
    labels.Multi.SetActive(rewards.size() > 1);
    std::optional<bool> dice;
    for (const PlayerCurrency& reward : rewards) {
        // Each pass overwrites both icons, so the last reward decides them. A single reward in
        // rolls turns both off.
        labels.CoinIcon.SetActive(reward.Type == CurrencyType::Coins);
        labels.EnergyIcon.SetActive(reward.Type == CurrencyType::Energy);
        const std::string amount = NumberExtensions::PrettyString(reward.Count, 1000);
        if (reward.Type == CurrencyType::Coins) {
            // The amount goes into the single and the double layout alike, as only one of them was
            // made active above.
            labels.Coins.SetText("+" + amount);
            labels.CoinsSingle.SetText("+" + amount);
        } else if (reward.Type == CurrencyType::Energy || (withRolls && reward.Type == CurrencyType::Rolls)) {
            const bool rolls = reward.Type == CurrencyType::Rolls;
            const std::string text =
                "+" + amount + " " +
                Localization::Instance().NameAfter(reward.Count, rolls ? "Roll" : "Spin", rolls ? "Rolls" : "Spins");
            labels.Energy.SetText(text);
            labels.EnergySingle.SetText(text);
            dice = rolls;
        }
    }
    return dice;
}

void SendShowAd(Component& view, const std::string& type) {
    UIViewExtensions::Send(view, AdButtonView::EventButtonPressed, type, "");
}

} // namespace

void AdSliceView::Render() {
    Vec3 rotation = _target->Rotation();
    // The share becomes a turn around Z, with X and Y kept: 0.25 gives -90 degrees and 0.5 gives
    // -180.
    rotation.Z = -360 * State.Percentage;
    _target->SetRotation(rotation);
}

void AdSliceGroup::SetState(const std::vector<AdSliceViewData>& viewDatas) {
    // Makes only the marks that are lacking: with one present and three wanted, two are added.
    // Surplus marks are left to the base class.
    while (Elements().size() < viewDatas.size()) {
        const size_t before = Elements().size();
        SceneObject& made = _templates->Instantiate(std::string(ResourceFolder) + "Slice", Object());
        if (Window)
            SetUpElements(made, *Window);
        // The new mark is counted only after the remembered list is dropped. If the count still
        // has not grown, the template brought no element, and without the break the loop would
        // never end.
        ForgetElements();
        if (Elements().size() == before)
            break;
    }
    UIGroupView::SetState(viewDatas);
}

void AdRegularButtonView::DoSetUp(IUIWindow&) {
    // The type is read from State at the moment of the press, so the handler need not be added
    // again when the state changes.
    _buyButton->Clicked.Add(this, [this] { SendShowAd(*this, State.Type); });
}

void AdRegularButtonView::Render() {
    // With no rewards the texts and icons keep what they last showed.
    if (State.Rewards.empty())
        return;
    const auto dice = ShowRewards(State.Rewards,
                                  {*_coinAmountTextField, *_coinAmountTextFieldSingle, *_energyAmountTextField,
                                   *_energyAmountTextFieldSingle, *_coinSingle, *_energySingle, *_single, *_multi},
                                  true);
    // A coins-only button has no energy line, so both of its icons stay as they are.
    if (dice) {
        _diceIco->SetActive(*dice);
        _energyIco->SetActive(!*dice);
    }
}

void AdSliceButtonView::DoSetUp(IUIWindow&) {
    _buyButton->Clicked.Add(this, [this] { SendShowAd(*this, State.Type); });
}

void AdSliceButtonView::Render() {
    // The pie, the panel and the timer come before the check for rewards, so they follow the state
    // even when there are none to list.
    _sliceGroup->SetState(State.SliceData);
    _pizza->SetFillAmount(State.SlicePercentage);
    _panelObject->SetActive(!State.Hidden);
    _timerContainer->SetActive(State.SlicePercentage <= 0);
    if (State.Rewards.empty())
        return;
    // This tests whether an energy reward was found, not the bool inside, which is always false
    // here because rolls are excluded.
    if (ShowRewards(State.Rewards,
                    {*_coinAmountTextField, *_coinAmountTextFieldSingle, *_energyAmountTextField,
                     *_energyAmountTextFieldSingle, *_coinSingle, *_energySingle, *_single, *_multi},
                    false))
        _energyIco->SetActive(true);
}

void AdSliceButtonView::Update() {
    // The text is worked out only while Render has the timer showing, that is, when the share is
    // zero or less.
    if (_timerContainer->IsActiveSelf()) {
        _timer->SetText(
            DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(State.RefreshTime - ServerTime::LocalNow())));
    }
    UIView::Update();
}

void AdButtonView::Configure(const Markup& markup) {
    markup.Read("button", _regularButtonResourceName);
}

// Asked only when a child is made. The child then stays in that container, whatever the group says
// later.
SceneObject& AdButtonView::Parent() const {
    return State.InBoardGroup ? *_boardContainer : *_regularContainer;
}

template <class Shown, class Other>
void AdButtonView::Show(Ref<Shown>& shown, const typename Shown::ViewData& data, const std::string& resource,
                        Ref<Other>& other) {
    if (other) {
        // The other child's state is copied, changed and handed back through SetState, so that its
        // view handles being disabled like any other change.
        typename Other::ViewData hidden = other->State;
        hidden.Disabled = true;
        other->SetState(hidden);
    }
    if (!shown) {
        SceneObject& made = _templates->Instantiate(ResourceFolder + resource, Parent());
        if (_window)
            SetUpElements(made, *_window);
        shown = made.RequireComponent<Shown>();
    }
    shown->SetState(data);
}

void AdButtonView::Render() {
    // If both are active the sliced button wins, because its turn comes second and disables the
    // regular one. If neither is, the children are left untouched.
    if (State.RegularData.Active)
        Show(_regularButtonView, State.RegularData, _regularButtonResourceName, _sliceButtonView);
    if (State.SliceData.Active)
        Show(_sliceButtonView, State.SliceData, "AdSlice", _regularButtonView);
}
