/*
 * Declares two views that put navigation buttons around a decorated scene, and the data each is
 * drawn from. Most of that data is held by shared pointers, so whoever fills it can go on changing
 * the same objects the views were given. Each view's Render passes the parts on to its children.
 */
#pragma once

#include "game/altbuilding/decor/AltAssetImages.h"
#include "game/altbuilding/decor/DecorViewGroupLoader.h"
#include "game/altbuilding/screen/AltBuildingZoomView.h"
#include "ui/widgets/ButtonViews.h"

// A location with buttons of its own, for a layout without tabs. No window has one at present.

struct AltRoomViewData {
    std::shared_ptr<ButtonWithNotificationViewData> TasksButton, ChaptersButton, ModelCustomizeButton;
    std::string ChapterTitle;
    std::shared_ptr<AltBuildingBackgroundViewData> Background;
    std::shared_ptr<AltDecorViewGroupData> SceneData;
    std::shared_ptr<AltBuildingZoomViewData> ZoomData;
    bool Disabled = false;
};

class AltRoomView final : public UIView<AltRoomViewData> {
    void Render() override;

    Child<ButtonWithNotificationView> _tasksButton{"Tasks"};
    Child<ButtonWithNotificationView> _chaptersButton{"Chapters"};
    Child<ButtonWithNotificationView> _modelCustomizeButton{"Customize"};
    Child<Label> _chapterTitle{"Title"};
    Child<AltBuildingBackgroundView> _background;
    Child<DecorViewGroupLoader> _loader;
    Child<AltBuildingZoomView> _zoom;
};

// Gets Disabled from its base, where AltRoomViewData declares one itself.
struct AltModelCustomizationViewData : ObjectViewData {
    std::shared_ptr<ButtonWithNotificationViewData> TasksButton, ChaptersButton, RoomButton;
    std::shared_ptr<AltDecorViewGroupData> CharacterCustomizationData;
};

// The figure's counterpart to AltRoomView: a button back to the room replaces the one to
// customize, and there is no title, background or zoom.
class AltModelCustomizationView final : public RefreshUIView<AltModelCustomizationViewData> {
    void Render() override;

    Child<ButtonWithNotificationView> _tasksButton{"Tasks"};
    Child<ButtonWithNotificationView> _chaptersButton{"Chapters"};
    Child<ButtonWithNotificationView> _roomButton{"Room"};
    Child<DecorViewGroupLoader> _loader;
};
