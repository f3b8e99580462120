/*
 * Draws the festival theme, its point panels, the reel picture and the panel of extra rewards. A
 * theme view passes the parts of its state to child views, and its own `Render` switches between
 * the normal and the alternative icons. The two derived theme views also load artwork by event
 * type, and remember the last type so that frequent updates, such as the timer's, do not load it
 * again.
 */
#include "events/festival/FestivalViews.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "assets/game/UniversalAssetCache.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventTranslator.h"
#include "events/festival/FestivalThemes.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(FestivalPointsPanelGroup);
REGISTER_COMPONENT(SunnyDaysVisualsView);
REGISTER_COMPONENT(FestivalVisualsView);
REGISTER_COMPONENT(UniversalFestivalVisualsView);
REGISTER_COMPONENT(SunnyDaysPointsPanel);
REGISTER_COMPONENT(FestivalReelVisualizationView);
REGISTER_COMPONENT(FestivalExtraRewardPanelView);

namespace {

/// Every object of that name below `top`, in order.
void CollectNamed(const SceneObject& top, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    // The walk goes depth first and also looks inside objects that match, so nested ones are found
    // too; `top` itself is not tested.
    for (SceneObject* child : top.Children()) {
        if (child->Name() == name)
            found.emplace_back(child);
        CollectNamed(*child, name, found);
    }
}

} // namespace

// Templates may hold any number of these icons, so they are gathered by name once and kept. A
// "LocalIcon" without an image is skipped.
void SunnyDaysVisualsView::Awake() {
    std::vector<Ref<SceneObject>> icons;
    CollectNamed(Object(), "LocalIcon", icons);
    for (const Ref<SceneObject>& icon : icons)
        if (Image* image = icon->GetComponent<Image>())
            _localIcon.emplace_back(image);
    CollectNamed(Object(), "LocalIconObject", _localIconObject);
    CollectNamed(Object(), "IconObject", _iconObject);
    UIView::Awake();
}

void SunnyDaysVisualsView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _subTitle->SetState(state.SubTitleData);
    _button->SetState(state.ButtonData);
    _timer->SetState(state.TimerData);
    _progressBar->SetState(state.ProgressData);
    _festivalPoints->SetState(state.FestivalPoints);
}

void SunnyDaysVisualsView::Render() {
    if (State.IsNormalFestival) {
        // Only the normal version needs this sprite, as the other hides its local icon objects
        // below. If it does not load, the images keep what they had.
        if (const auto icon =
                SpriteSheetResourceLoader::Instance->GetOrLoadSync({FestivalIconSheet, "Symbol_Festival_Icon"}))
            for (const Ref<Image>& image : _localIcon)
                image->SetSprite(icon->Sprite);
    }
    for (const Ref<SceneObject>& object : _localIconObject)
        object->SetActive(State.IsNormalFestival);
    for (const Ref<SceneObject>& object : _iconObject)
        object->SetActive(!State.IsNormalFestival);
}

void FestivalVisualsView::SetState(const ViewData& state) {
    SunnyDaysVisualsView::SetState(state);
    // The base call above has already passed on texts, points and progress; only the artwork
    // depends on the type alone.
    if (state.Type == _previous)
        return;
    _previous = state.Type;
    _mainVisuals->Clear();
    _mainVisuals->SetState({ObjectStorageAddress::EventMain(state.Type)});
    if (_localizedVisuals) {
        _localizedVisuals->Clear();
        _localizedVisuals->SetState({ObjectStorageAddress::EventTitle(state.Type)});
    }
}

void UniversalFestivalVisualsView::SetState(const ViewData& state) {
    SunnyDaysVisualsView::SetState(state);
    if (state.Type == _previous)
        return;
    _previous = state.Type;
    // A type without a translation passes a default-made key.
    _mainVisuals->SetState(EventTranslator::Instance().Translate(state.Type).value_or(StringHash()));
    if (_localizedVisuals) {
        _localizedVisuals->Clear();
        _localizedVisuals->SetState({ObjectStorageAddress::EventTitle(state.Type)});
    }
}

void SunnyDaysPointsPanel::Render() {
    const FestivalTheme& theme = FestivalThemeOf(State.Type);
    const std::string symbol(theme.SymbolKey);
    std::string title;
    switch (State.PointType) {
    case FestivalPointType::Attack:
    case FestivalPointType::DoubleAttack:
    case FestivalPointType::Raid: title = Localize(ToString(State.PointType)); break;
    case FestivalPointType::NormalSpin: title = "Get 3 " + Localize(symbol) + " symbols"; break;
    case FestivalPointType::OneSymbol: title = "Get 1 " + Localize(symbol); break;
    // The plural has its own text key, made by adding an M: SunnyDays looks up SunIco for one
    // symbol and SunIcoM for two or three.
    case FestivalPointType::TwoSymbol: title = "Get 2 " + Localize(symbol + "M"); break;
    case FestivalPointType::ThreeSymbol: title = "Get 3 " + Localize(symbol + "M"); break;
    }
    _defaultIconObject->SetActive(State.IsNormalFestival);
    _titleObject->SetActive(State.IsNormalFestival);
    // The last value fills `Disabled`, so the reels are disabled in a normal festival, where the
    // plain icon and title show instead.
    _festivalReelVisuals->SetState({State.PointType, State.Type, title, State.IsNormalFestival});
    _title->SetText(title);
    // The sprite tag begins with a space, so it can follow the number directly.
    _points->SetText(std::to_string(State.Points) + (State.IsNormalFestival ? "" : std::string(theme.SpriteTag)));
}

void FestivalReelVisualizationView::Awake() {
    for (const char* name : {"Icon1", "Icon2", "Icon3"})
        if (SceneObject* icon = Object().FindDeep(name))
            _icons.emplace_back(icon);
    UIView::Awake();
}

void FestivalReelVisualizationView::Render() {
    const auto key = EventTranslator::Instance().Translate(State.Type);
    // The bundle is used only if the type has a key and the cache can load it; otherwise the store
    // view, where the template has one, takes over.
    const bool usable = key && _universalAssetCache->CanBeLoaded(*key);
    _title->SetText(State.Title);
    _bundleView->SetEnabled(usable);
    if (_storeView)
        _storeView->SetEnabled(!usable);
    // Two symbols light two icons and three light three; every other point type lights one.
    const size_t shown = State.PointType == FestivalPointType::TwoSymbol     ? 2
                         : State.PointType == FestivalPointType::ThreeSymbol ? 3
                                                                             : 1;
    for (size_t i = 0; i < _icons.size(); ++i)
        _icons[i]->SetActive(i < shown);
    if (usable) {
        _bundleView->SetState(*key);
        // Forgetting the type makes the store view load again if the bundle later becomes
        // unusable, even for the same festival.
        _previous = TlEventType::None;
    } else if (_storeView && State.Type != _previous) {
        _previous = State.Type;
        _storeView->Clear();
        _storeView->SetState({ObjectStorageAddress::EventMain(State.Type)});
    }
}

void FestivalExtraRewardPanelView::SetState(const ViewData& state) {
    UIView::SetState(state);
    // Equal states may differ in whether they show.
    Object().SetActive(!state.Disabled);
    // One layout shows for a count of 1, 2 or 3, and none for any other count. The count comes
    // from the state and is not taken from the list's length.
    _singleRewardObject->SetActive(state.RewardCount == 1);
    _duoRewardObject->SetActive(state.RewardCount == 2);
    _threeRewardObject->SetActive(state.RewardCount == 3);
    _duoReward->SetState(state.Rewards);
    _threeReward->SetState(state.Rewards);
    // Taking the front of an empty list is undefined, so the single reward then keeps its earlier
    // state.
    if (!state.Rewards.empty())
        _singleReward->SetState(state.Rewards.front());
}

void FestivalExtraRewardPanelView::Render() {
    const std::string time = DateTimeExtensions::ToPrettySimpleTime(State.TimeLeft);
    // Each layout has its own timer label, so only the one in the visible layout is written.
    switch (State.RewardCount) {
    case 1: _timerText1->SetText(time); break;
    case 2: _timerText2->SetText(time); break;
    case 3: _timerText3->SetText(time); break;
    default: break;
    }
}
