/*
 * Copies one state object into the form's widgets on each render. Paired objects get opposite
 * values, so one of each pair is active: editing or creating, ready or refused.
 */
#include "social/teams/edit/TeamEditView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(TeamEditView);

void TeamEditView::Render() {
    _editingOnly->SetActive(State->Editing);
    _creatingOnly->SetActive(!State->Editing);
    // The name label repeats the input's text.
    _teamName->SetText(State->NameInputData.Text);
    _badge->SetState(State->TeamBadgeViewData);
    _nameInput->SetState(State->NameInputData);
    _descriptionInput->SetState(State->DescriptionInputData);
    _type->SetState(State->TypeSelectionData);
    _tickets->SetState(State->RequiredTicketsSelectionData);
    // Both buttons share one state, so disabling it disables saving and creating alike.
    _save->SetState(State->SaveButtonData);
    _create->SetState(State->SaveButtonData);
    _badgeButton->SetState(State->BadgeButtonData);
    _priceRow->SetState(State->PriceRowData);
    _saveMode->SetState(State->ButtonSaveModeData);
    _createMode->SetState(State->ButtonCreateModeData);
    _bigLoader->SetState(State->BigLoaderViewData);
    _regionButton->SetState(State->RegionButtonData);
    _regionText->SetState(State->RegionTextNoButtonViewData);
    // The region's text goes to two labels, one on the button and one for the form without it.
    _regionButtonText->SetText(State->ChosenRegionText);
    _regionPlaceholder->SetActive(State->ChosenRegionText.empty());
    _regionLabel->SetText(State->ChosenRegionText);
    _createOk->SetActive(State->CreateButtonBackgroundOk);
    _createError->SetActive(!State->CreateButtonBackgroundOk);
    _price->SetText(State->CreatePrice);
}
