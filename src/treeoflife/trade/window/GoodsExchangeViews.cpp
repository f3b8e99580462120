/*
 * Draws the goods and gold tabs from state that is handed to them; the tab views pass lists on to
 * their groups, whose items fill the icons, labels and reward boxes. A goods slot can also swap
 * its icons with an animation. The slot's own animator starts at once, while each part waits for
 * its next update, hides the old good, applies the new one and shows it. Animators are enabled
 * only while they play.
 */
#include "treeoflife/trade/window/GoodsExchangeViews.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/QuickCurrencyCollection.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(SimpleGoodsView);
REGISTER_COMPONENT(SimpleGoodsViewGroup);
REGISTER_COMPONENT(GoodsExchangeRewardItemView);
REGISTER_COMPONENT(GoodsExchangeItemPartView);
REGISTER_COMPONENT(GoodsExchangeItemView);
REGISTER_COMPONENT(GoodsExchangeItemGroup);
REGISTER_COMPONENT(GoodsExchangeView);
REGISTER_COMPONENT(GoldExchangeItemView);
REGISTER_COMPONENT(GoldExchangeItemGroup);
REGISTER_COMPONENT(GoldExchangeView);

void SimpleGoodsView::Render() {
    _icon->SetSprite(State.Icon);
    _amount->SetText(State.Amount);
}

void GoodsExchangeRewardItemView::Show(int64_t count) {
    // A hidden box keeps its old text, which is replaced before it can matter, since each later
    // count of 1 or more sets the label again.
    Object().SetActive(count >= 1);
    if (count >= 1)
        _count->SetText(NumberExtensions::PrettyString(count, 1000));
}

void GoodsExchangeItemPartView::OnCreated() {
    _animator->SetEnabled(false);
    _animator->StateExited.Add(this, &GoodsExchangeItemPartView::OnStateExited);
}

void GoodsExchangeItemPartView::SetSprite(SpritePtr icon, bool haveGoods) {
    // Storing and applying at once shares the fields with the animated path and clears `_pending`,
    // so a later `OnDisable` has nothing left to apply.
    SetSpriteAnimated(std::move(icon), haveGoods);
    Apply();
}

void GoodsExchangeItemPartView::SetSpriteAnimated(SpritePtr icon, bool haveGoods) {
    _icon = std::move(icon);
    _haveGoods = haveGoods;
    // The old picture stays up until `Apply` runs. A second call before that overwrites the stored
    // good, so the latest one is shown.
    _pending = true;
}

void GoodsExchangeItemPartView::Apply() {
    _pending = false;
    // Without an icon the old picture stays, but the grey state still follows the new good.
    if (_icon)
        _image->SetSprite(_icon);
    _image->SetGrey(!_haveGoods);
}

void GoodsExchangeItemPartView::Play() {
    _animator->SetEnabled(true);
    _animator->Rewind();
}

void GoodsExchangeItemPartView::Update() {
    // The flag is read and cleared in one step, so one request starts the swap once.
    if (std::exchange(_playNextFrame, false))
        Play();
}

void GoodsExchangeItemPartView::OnStateExited(const AnimatorStateInfo& state) {
    // The good changes between the two states, while the part is hidden. Leaving "Show" ends the
    // swap, and the animator is switched off until the next `Play`.
    if (state.IsName("Hide"))
        Apply();
    else if (state.IsName("Show"))
        _animator->SetEnabled(false);
}

void GoodsExchangeItemPartView::OnDisable() {
    // A swap cut short by the window closing shows its good at once, and does not play again when it reopens.
    _playNextFrame = false;
    _animator->SetEnabled(false);
    if (_pending)
        Apply();
}

void GoodsExchangeItemView::OnCreated() {
    _animator->SetEnabled(false);
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName("ExchangeItem"))
            _animator->SetEnabled(false);
    });
}

void GoodsExchangeItemView::Render() {
    _activeBackground->SetActive(State->Active);
    _inactiveBackground->SetActive(!State->Active);
    GoodsExchangeItemPartView* parts[Parts] = {&*_part0, &*_part1, &*_part2};
    for (size_t i = 0; i < Parts; ++i) {
        // Parts beyond the goods asked for are hidden: a slot with one good shows only the first
        // part. A fourth good would have no part to appear in.
        const bool shown = i < State->GoodsNeed.size();
        parts[i]->Object().SetActive(shown);
        if (!shown)
            continue;
        const GoodsExchangeResourceData& need = State->GoodsNeed[i];
        if (State->Animate) {
            parts[i]->SetSpriteAnimated(need.Icon, need.HaveGoods);
            parts[i]->PlayNextFrame();
        } else {
            parts[i]->SetSprite(need.Icon, need.HaveGoods);
        }
    }
    const QuickCurrencyCollection rewards{State->GoodsRewards};
    _energy->Show(rewards.GetCount(CurrencyType::Energy));
    _coins->Show(rewards.GetCount(CurrencyType::Coins));
    _gems->Show(rewards.GetCount(CurrencyType::HardCurrency));
    _dice->Show(rewards.GetCount(CurrencyType::Rolls));
    // A plain render switches the animator off, which also stops a slot animation still running.
    // An animated one rewinds it, so that it starts from the beginning.
    _animator->SetEnabled(State->Animate);
    if (State->Animate)
        _animator->Rewind();
}

void GoodsExchangeView::Render() {
    _ownGoods->SetState(State.OwnGoodsData);
    _slots->SetState(State.GoodsExchangeData);
}

void GoldExchangeItemView::Render() {
    _active->SetActive(State.CanExchange);
    _inactive->SetActive(!State.CanExchange);
    if (State.Icon)
        _image->SetSprite(State.Icon);
    _coins->SetText(NumberExtensions::PrettyString(State.CoinsAmount, 1000));
    _gold->SetText(NumberExtensions::PrettyString(State.GoldAmount, 1000));
    _available->SetText(State.AvailableAmount);
    const QuickCurrencyCollection rewards{State.GoodsRewards};
    _energy->Show(rewards.GetCount(CurrencyType::Energy));
    _coinsBox->Show(rewards.GetCount(CurrencyType::Coins));
    _gems->Show(rewards.GetCount(CurrencyType::HardCurrency));
}

void GoldExchangeView::Render() {
    _packs->SetState(State.GoldExchangeData);
    _totalGold->SetText(NumberExtensions::PrettyString(State.TotalGold, 1000));
}
