/*
 * Pairs the data of each tutorial dialog with the view that shows it. The views draw from their
 * state and expose their button, and the name dialog also exposes its text field, so that the
 * window can reach the controls. Text typed into the name field is reported under an event name
 * that travels in the data.
 */
#pragma once

// The tutorial's own dialogs. Each `ButtonId` is the key of the step that its button completes.

#include "engine/widgets/TextInput.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/DisplayViews.h"

struct AltTutorialAutoSpinViewData {
    bool Disabled = true;
    std::string ButtonId;

    bool operator==(const AltTutorialAutoSpinViewData&) const = default;
};

class AltTutorialAutoSpinView final : public UIView<AltTutorialAutoSpinViewData> {
public:
    Child<ButtonDelegate> Button{"GotIt"};

private:
    // The state holds no text or picture, so there is nothing to fill in.
    void Render() override {}
};

struct AltTutorialNameSelectViewData : ObjectViewData {
    static constexpr const char* EventInputChanged = "NAMECHANGE_INPUT_CHANGED";

    // Disabled belongs to the base, so it takes a constructor body to start this dialog hidden.
    AltTutorialNameSelectViewData() { Disabled = true; }

    SimpleUiInputViewData InputFieldData{.EventName = EventInputChanged};
    bool ValidName = false;
    std::string ButtonId;
};

class AltTutorialNameSelectView final : public ObjectUIView<AltTutorialNameSelectViewData> {
public:
    Child<ButtonDelegate> Button{"Confirm"};
    Child<TextInput> Field;

private:
    void OnCreated() override;
    void Render() override;

    Child<SimpleUiInput> _input;
    Child<Image> _buttonFace{"Confirm/Face"};
};

struct AltTutorialRewardViewData {
    bool Disabled = true;
    std::string TutorialGiftText;
    // Already formatted as text; the view shows it as it comes.
    std::string RewardAmount;
    std::string ButtonId;

    bool operator==(const AltTutorialRewardViewData&) const = default;
};

class AltTutorialRewardView final : public UIView<AltTutorialRewardViewData> {
public:
    Child<ButtonDelegate> Button{"Claim"};

private:
    void Render() override;

    Child<Label> _giftText{"GiftText"};
    Child<Label> _amount{"Amount"};
};
