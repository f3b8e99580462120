/*
 * Draws the parts of the team bingo from their view data and sends presses on as named events with
 * that data attached. OnCreated connects the buttons, and Render copies the state into the
 * children. The board view builds the cells that the card view draws, and several views fetch item
 * pictures through BingoCollectibleView::Picture. Some flags in the data are lowered once they
 * have been acted on, so that another render doesn't replay an effect. Timed effects are
 * coroutines held in members, which OnDisable cancels.
 */
#include "social/teams/bingo/BingoViews.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/di/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/teams/TeamsService.h"
#include "social/teams/bingo/BingoEventService.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(StateButtonView);
REGISTER_COMPONENT(BingoCardView);
REGISTER_COMPONENT(BingoCardGroup);
REGISTER_COMPONENT(BingoGameBoardView);
REGISTER_COMPONENT(BingoEventAnimationView);
REGISTER_COMPONENT(BingoEventAnimationGroup);
REGISTER_COMPONENT(BingoEventBoardVisualView);
REGISTER_COMPONENT(BingoCollectibleView);
REGISTER_COMPONENT(BingoCollectibleGroup);
REGISTER_COMPONENT(BingoCollectibleRender);
REGISTER_COMPONENT(BingoCollectibleTradeView);
REGISTER_COMPONENT(BingoEventCompletedMicropopupView);
REGISTER_COMPONENT(BingoEventToolboxMicropopupView);
REGISTER_COMPONENT(BingoEventMetagameView);
REGISTER_COMPONENT(BingoEventLeaderView);
REGISTER_COMPONENT(BingoEventMembersGroupItemView);
REGISTER_COMPONENT(BingoEventMembersGroupView);
REGISTER_COMPONENT(BingoEventMembersView);
REGISTER_COMPONENT(BingoSmallMemberEntry);
REGISTER_COMPONENT(BingoSmallMemberGroupView);
REGISTER_COMPONENT(BingoSmallMembersView);
REGISTER_COMPONENT(BingoEventOfflineGroupView);
REGISTER_COMPONENT(BingoEventEarnedOfflineView);

namespace {

/// A sprite of the bingo's atlas, or null while there is none.
SpritePtr BingoSprite(const std::string& name) {
    const auto loader = SpriteSheetResourceLoader::Instance;
    if (!loader)
        return nullptr;
    const auto sprite = loader->GetOrLoadSync({"teams_bingo", name});
    return sprite ? sprite->Sprite : nullptr;
}

// Without a sprite the image keeps what it showed before.
void ShowSprite(Image& image, const std::string& name) {
    if (SpritePtr sprite = BingoSprite(name))
        image.SetSprite(std::move(sprite));
}

void Trigger(SceneObject& object, std::string_view trigger) {
    if (auto* animator = object.GetComponent<Animator>())
        animator->SetTrigger(trigger);
}

} // namespace

void StateButtonView::OnCreated() {
    // State is read at the press, not when the handler is added, so the event carries the data the
    // view holds at that moment.
    _button2->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, BetClicked, State); });
}

void StateButtonView::Render() {
    _visaulsOn->SetActive(State->On);
    _visaulsOff->SetActive(!State->On);
}

void BingoCardView::Render() {
    // Of the three looks, free, hit and not hit, exactly one applies, and Free wins over Hit.
    // Optional parts are tested before use because some layouts leave them out.
    const BingoCardViewData& cell = *State;
    if (_notHit)
        _notHit->SetActive(!cell.Free && !cell.Hit);
    _hit->SetActive(!cell.Free && cell.Hit);
    if (_free)
        _free->SetActive(cell.Free);
    _number->Object().SetActive(!cell.Free);
    if (_gifter)
        _gifter->Object().SetActive(cell.Gifted && cell.Hit && !cell.Free);
    // A free cell stands for number 0, which has no place among the art names of 1 to 75, so its
    // art and label are left alone.
    if (!cell.Free) {
        const std::string filled = BingoCellAddress::GetAssetReferenceAddress(cell.AddressFilled).SubObject;
        const std::string empty = BingoCellAddress::GetAssetReferenceAddress(cell.AddressEmpty).SubObject;
        ShowSprite(*_filledArt, filled);
        if (_emptyArt)
            ShowSprite(*_emptyArt, empty);
        ShowSprite(*_hitEmptyArt, empty);
        _number->SetText(std::to_string(cell.AddressEmpty.Number));
    }
    if (!_animation)
        return;
    switch (cell.AnimationType) {
    case BingoCardAnimType::Gifted:
        _animation->SetActive(true);
        Trigger(*_animation, "Gift");
        break;
    case BingoCardAnimType::Normal:
        _animation->SetActive(true);
        Trigger(*_animation, "Normal");
        break;
    // Cells are reused from render to render, so an animation left on by an earlier call has to be
    // switched off here.
    case BingoCardAnimType::None: _animation->SetActive(false); break;
    }
}

void BingoGameBoardView::Render() {
    BingoGameBoardViewData& board = *State;
    // Leaves before the queue is cleared, so numbers to animate wait for the render that has a
    // card.
    if (board.Numbers.empty())
        return;
    // Emptied before the loop, so each cell gets the type None.
    if (_bingo->IgnoreAnim())
        board.NumbersToAnimate.clear();
    // The card's groups stand in columns, and the grid fills its rows first.
    const size_t count = board.Numbers.size();
    _cellData.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Turns columns into rows on a 5 by 5 card: i = 1 goes to slot 1 * 5 + 0 = 5, the start of
        // the second row, and i = 7 to 2 * 5 + 1 = 11. With another count the order stays as it
        // is.
        auto& cell = _cellData[count == 25 ? i % 5 * 5 + i / 5 : i];
        if (!cell)
            cell = std::make_shared<BingoCardViewData>();
        const int n = board.Numbers[i];
        // The list of gifters may be shorter than the card; cells past its end count as not
        // gifted.
        const std::string gifter = i < board.NumberGifters.size() ? board.NumberGifters[i] : "";
        cell->Free = n == 0;
        cell->Gifted = !gifter.empty();
        cell->AddressEmpty = {n, false};
        cell->AddressFilled = {n, true};
        cell->GifterUserId = gifter;
        cell->GifterFbId = gifter.empty() ? "" : _teams->GetUserFbIdById(gifter).value_or("");
        cell->Hit = std::ranges::find(board.NumbersHit, n) != board.NumbersHit.end();
        const bool animate = std::ranges::find(board.NumbersToAnimate, n) != board.NumbersToAnimate.end();
        cell->AnimationType = !animate         ? BingoCardAnimType::None
                              : gifter.empty() ? BingoCardAnimType::Normal
                                               : BingoCardAnimType::Gifted;
        // The cells are refilled in place, so their pointers don't show that anything changed;
        // this announces it.
        cell->Dirtied.Invoke();
    }
    _cells->SetState(_cellData);
    // The queue lives in the state itself, so without this a later render of the same data would
    // play the numbers again.
    board.NumbersToAnimate.clear();
}

void BingoEventAnimationView::Configure(const Markup& markup) {
    ObjectUIView::Configure(markup);
    // The kind belongs to the layout, not to the data: it is read from the markup once the base
    // class has read its own part.
    markup.Read("animation", _type);
}

void BingoEventAnimationView::Render() {
    _card->SetState(State->ItemCard);
    // A faster flight when the calls come automatically; never slower than the clip.
    Trigger(Object(), "Animate");
    _flight = Fly();
}

Async<> BingoEventAnimationView::Fly() {
    // A speed of 2 waits 0.6 / 2 = 0.3 seconds. A speed below 1 counts as 1, which also keeps zero
    // out of the division.
    co_await Delay(FlightSeconds / std::max(State->AnimationSpeed, 1.0f));
    UIViewExtensions::Send(*this, AnimationDone, _type, "");
}

void BingoEventAnimationView::OnDisable() {
    // A view disabled in mid-flight sends no done event, so a receiver that waits for one must
    // allow for that.
    _flight.Cancel();
    ObjectUIView::OnDisable();
}

void BingoEventBoardVisualView::Render() {
    // Only the sprite's name is taken from the address; the atlas is the bingo's own in any case.
    if (SpritePtr sprite = BingoSprite(State->BoardAddress.SpriteName))
        _board->SetSprite(std::move(sprite));
}

// Item 102 is found as Donut and gives the sprite ItemDonut. An unknown id gives null, and the
// callers here then keep the image they have.
SpritePtr BingoCollectibleView::Picture(const BingoEventSettings& settings, int id) {
    BingoItem item;
    return settings.GetItemWithoutGroupId(id, item) ? BingoSprite("Item" + item.Name) : nullptr;
}

void BingoCollectibleView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Pressed, State); });
}

void BingoCollectibleView::Render() {
    if (SpritePtr picture = Picture(*_settings, State->ID))
        _image->SetSprite(std::move(picture));
    _image->SetGrey(!State->Enabled);
    _count->SetText(State->Count);
    _on->SetActive(State->Enabled);
    _off->SetActive(!State->Enabled);
    _animation->SetActive(State->Animate);
    if (State->Animate)
        Trigger(*_animation, "Animate");
    // Lowered so the effect starts once. The next render finds it down and switches the animation
    // object off.
    State->Animate = false;
}

void BingoCollectibleRender::Render() {
    _group->SetState(State->Collectibles);
}

void BingoCollectibleTradeView::OnCreated() {
    // The three events carry the same data, so a receiver reads the item's id from it whichever
    // button was pressed.
    _ask->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Ask, State); });
    _gift->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Gift, State); });
    _close->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Close, State); });
}

void BingoCollectibleTradeView::Render() {
    // The type shows one of the two buttons and hides the other; the close button isn't touched.
    _ask->Object().SetActive(State->Type == TradeType::Ask);
    _gift->Object().SetActive(State->Type == TradeType::Gift);
    if (SpritePtr picture = BingoCollectibleView::Picture(*_settings, State->ID))
        _image->SetSprite(std::move(picture));
    _count->SetText(State->Count);
    _name->SetText(State->CollectibleName);
}

void BingoEventCompletedMicropopupView::OnCreated() {
    _collect->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Claim, State); });
}

void BingoEventCompletedMicropopupView::Render() {
    // The id is enough to find the picture, as the lookup goes through all groups.
    if (SpritePtr picture = BingoCollectibleView::Picture(*_settings, State->ItemId))
        _image->SetSprite(std::move(picture));
}

void BingoEventToolboxMicropopupView::OnCreated() {
    _collect->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Claim, State); });
}

void BingoEventToolboxMicropopupView::Render() {
    _subtitle->SetText(State->Subtitle);
    _coins->SetText(State->CoinsReward);
    // One of the two layouts is on at a time.
    _withBuildingEvent->SetActive(State->BuildingEventActive);
    _withoutBuildingEvent->SetActive(!State->BuildingEventActive);
}

void BingoEventMetagameView::Render() {
    BingoEventMetagameViewData& data = *State;
    _info->SetState(data.InfoButtonData);
    _rank->SetState(data.RankButtonData);
    _timer->SetState(data.TimerData);
    _position->SetState(data.PositionData);
    _collectibles->SetState(data.CollectibleRender);
    _reward->SetText(data.RewardText);
    _coins->SetText(data.CoinRewardText);
    // Reset comes before play: with both flags up, the old run is stopped and its glow hidden
    // before the new one starts.
    if (data.ResetAnim) {
        _set.Cancel();
        _setGlow->SetActive(false);
        data.ResetAnim = false;
    }
    if (data.PlayAnim) {
        // Lowered before the run begins, so a render that comes while it plays doesn't start a
        // second one.
        data.PlayAnim = false;
        _set = PlaySet(data.AfterPlayAnimCallback);
    }
}

// Takes the callback by value because the coroutine outlives the Render call that starts it, and
// the state may hold another callback by the time the delay ends.
Async<> BingoEventMetagameView::PlaySet(std::function<void()> callback) {
    _setGlow->SetActive(true);
    Trigger(*_setGlow, "TransformToToolbox");
    co_await Delay(SetSeconds);
    // The glow is off before the callback runs, so the callback is free to change the view's
    // state.
    _setGlow->SetActive(false);
    if (callback)
        callback();
}

void BingoEventMetagameView::OnDisable() {
    // A cancelled set doesn't reach its callback, so work that must happen can't depend on the
    // callback alone.
    _set.Cancel();
    ObjectUIView::OnDisable();
}

void BingoEventLeaderView::OnCreated() {
    _info->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Info, State); });
}

void BingoEventLeaderView::Render() {
    _frame->SetState(State->LeaderFrame);
    _name->SetText(State->LeaderName);
    _progress->SetText(State->LeaderProgress);
    // Blank when the player leads, since the leader's line then already shows their progress.
    _mine->SetText(State->Me ? "" : State->MyProgress);
    _loading->SetActive(State->Loading);
    _visuals->SetActive(!State->Loading);
}

void BingoEventMembersGroupItemView::Render() {
    // The frame is rebuilt when the user changes, not at each render, so a burst leaves the face
    // alone. While User is null the id isn't remembered, so the face is tried again at the next
    // render.
    if (State.UserId != _lastUserId && State.User) {
        _lastUserId = State.UserId;
        auto frame = std::make_shared<UserFrameViewData>();
        frame->User = State.User;
        frame->DontClearOnDisable = true;
        _frame->SetState(frame);
    }
    _burst->SetActive(State.Play);
    if (State.Play)
        Trigger(*_burst, "Play");
}

void BingoEventMembersView::Render() {
    UpdateState();
}

void BingoEventMembersView::UpdateState() {
    _faces->SetState(State->MembersData);
    // The faces are set before this check, so they are current even when the animation is skipped.
    // The callback is skipped with it.
    if (_bingo->IgnoreAnim() || !State->PlayAnim)
        return;
    if (auto* animator = Object().GetComponent<Animator>())
        animator->SetTrigger("Play");
    // Runs right after the trigger is set, not at the end of the clip, and also when there is no
    // Animator.
    if (State->AfterPlayAnimCallback)
        State->AfterPlayAnimCallback();
}

void BingoSmallMemberEntry::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, Clicked, State); });
}

void BingoSmallMemberEntry::Render() {
    _frame->SetState(State.UserData);
    _online->SetActive(State.IsOnline);
    // The count sits inside the badge, so a member without sets shows neither.
    _badge->SetActive(State.NumCollections > 0);
    _sets->SetText(std::to_string(State.NumCollections));
}

void BingoSmallMembersView::Render() {
    _entries->SetState(State->Entries);
}

void BingoEventEarnedOfflineView::Render() {
    // Background and button get the same data, so a press beside the button acts like a press on
    // it.
    _background->SetState(State->ButtonData);
    _collect->SetState(State->ButtonData);
    _title->SetText(State->PiecesEarnedTitle);
    _subtitle->SetText(State->PiecesEarnedSubtitle);
    _givers->SetState(State->Entries);
}
