/*
 * Declares the state of the village news window and the views that show it. The window state holds
 * shared entries, which go as a vector to a pooled group whose rows draw one entry each. Because
 * entries are held by pointer, what a row writes into its entry is seen by whoever else holds it.
 */
#pragma once

#include "engine/base/Math.h"
#include "game/village/views/VillageTabButton.h"
#include "shell/players/UserFrameView.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;
class UserData;

/// One thing that another player did to the player.
struct VillageNewsItemViewData : ObjectViewData {
    // The leading colons name the global class, as the member has the same name and would
    // otherwise clash with it inside this struct.
    std::shared_ptr<::UserData> UserData;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    std::string EventText;
    std::string Icon;
    /// How long ago.
    TimeSpan Time;
    // World position of the row's name label, written again on each render.
    Vec2 ScreenPosition;
    int PlayerLevel = 0;
};

/// Redraws the name, text and level whenever its state changes, as a pooled row takes another entry.
class VillageNewsItemView final : public ObjectUIView<VillageNewsItemViewData> {
public:
    static constexpr const char* EventOpenUserInfo = "OPEN_USER_INFO";

private:
    void Render() override;

    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _event{"EventText"};
    Child<Label> _time{"Time"};
    Child<Label> _level{"PlayerLevel"};
    Child<Image> _icon{"Icon"};
};

class VillageNewsGroupView final : public UIGroupViewPooled<std::shared_ptr<VillageNewsItemViewData>> {};

struct VillageNewsWindowViewData {
    std::vector<std::shared_ptr<VillageNewsItemViewData>> EventListData;
    EmptyViewViewData NewsEmptyViewData{true};
    SimpleUiTextViewData NewsEmptyTextData;
    // Height given to the content object; its width is kept.
    float ContentSizeY = 1054;
};

class VillageNewsWindow final : public WiredWindow<class VillageNewsController, VillageNewsWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<VillageNewsGroupView> _list;
    Child<VillageTabButton> _newsTab{"NewsTab"};
    Child<SceneObject> _content{"Content"};
    Child<EmptyView> _empty{"NewsEmpty"};
    Child<SimpleUiText> _emptyText{"NewsEmptyText"};
};
