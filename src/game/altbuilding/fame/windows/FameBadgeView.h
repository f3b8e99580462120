#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/RefreshUIView.h"

class ButtonDelegate;
class Image;
class Label;
class SpriteSheetResourceLoader;

struct FameBadgeViewData : ObjectViewData {
    std::string Title;
    /// Already formatted.
    std::string FameAmount;
    SpriteSheetAddress Icon;
};

/// The fame title, amount and badge on the building screen; a tap opens the fame list.
class FameBadgeView final : public RefreshUIView<FameBadgeViewData> {
public:
    static constexpr const char* EventFameBadgeClicked = "BADGE_CLICKED";

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _amount{"Amount"};
    Child<Image> _icon{"Icon"};
    Child<ButtonDelegate> _button;
    Inject<SpriteSheetResourceLoader> _sprites;
};
