/*
 * Declares the found window's state and the named children that receive it from
 * ChestFoundController.
 */
#pragma once

#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

struct ChestFoundViewData {
    SimpleUiTextViewData TitleData;
    SimpleUiImageViewData ChestTopImageData;
    SimpleUiImageViewData ChestBotImageData;
    // The open lid is filled along with the closed one; the state holds no flag choosing between
    // them.
    SimpleUiImageViewData ChestOpenImageData;
    // The controller puts ClaimEvent in here, which ties the button to Claim.
    SimpleUiButtonViewData ClaimButtonData;
};

/// A chest that the player has come upon, and the button that opens it.
class ChestFoundWindow final : public WiredWindow<class ChestFoundController, ChestFoundViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiText> _title{"ChestTitle"};
    Child<SimpleUiImageView> _chestTopImage{"LidClosed"};
    Child<SimpleUiImageView> _chestBotImage{"Body"};
    Child<SimpleUiImageView> _chestOpenImage{"LidOpen"};
    Child<SimpleUiButton> _claimButton{"Open"};
};
