/*
 * Draws the team rows, the browse and search tabs and the join button, and wires their buttons.
 * The Render methods copy State into child views, while the DoSetUp methods attach the handlers.
 * TeamEntry can get its badge in two ways: at once from the loader in Render, or later through
 * OnRetrieved.
 */
#include "social/teams/section/TeamsBrowseViews.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/TextInput.h"
#include "social/teams/edit/TeamBadgeLoader.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>

REGISTER_COMPONENT(TeamEntry);
REGISTER_COMPONENT(TeamEntryGroup);
REGISTER_COMPONENT(TeamsTab);
REGISTER_COMPONENT(TeamsSearchView);
REGISTER_COMPONENT(TeamsFilterButton);
REGISTER_COMPONENT(JoinOpenTeamButton);

TeamsFilterButton::TeamsFilterButton() : RecordTabButton(EventFilterButtonPressed) {}

void TeamEntry::DoSetUp(IUIWindow& window) {
    // The lambda reads State when it is called, not at set-up, so a row that has been given
    // another team sends that one.
    UIViewExtensions::TrySubscribe(
        _joinButton.Get(), EventJoinPressed, [this] { return std::any(State); }, UIEventType::Click);
}

void TeamEntry::Render() {
    // A team's name and description are its members' words: never read as markup.
    _name->SetText(State->Name);
    _description->SetText(State->Description);
    // The count is held between 0 and 50: 57 shows as "50/50" and -1 as "0/50".
    _membersCount->SetText(Format("{}/50", std::clamp(State->MembersCount, 0, 50)));
    if (SpritePtr badge; _teamBadgeLoader->GetSpriteFromID(State->BadgeId, badge))
        _badgeImage->SetSprite(badge);
    _buttonTextJoin->SetActive(!State->ShowOpenButton);
    _buttonTextOpen->SetActive(State->ShowOpenButton);
}

void TeamEntry::OnRetrieved(const TeamBadgeIcon& value, const int&, CacheResult) {
    // An empty icon leaves the picture already shown in place.
    if (value.Icon)
        _badgeImage->SetSprite(value.Icon);
}

void TeamsTab::Render() {
    // Both lists and the reward block go off first, then the branch at the end turns on what
    // applies. Both lists get the same rows, so either is ready to show.
    _teamEntryGroup->SetActive(false);
    _teamEntryGroupWithBonus->SetActive(false);
    _whatYouWillGet->SetActive(false);
    _teamEntryGroup->SetState(State->TeamEntryData);
    _teamEntryGroupWithBonus->SetState(State->TeamEntryData);
    _coinsText->SetState(State->CoinRewardText);
    _energyText->SetState(State->EnergyRewardText);
    _teamTokenText->SetState(State->TeamTokenRewardText);
    _rollsText->SetState(State->RollRewardText);
    if (State->BonusAvalible) {
        _teamEntryGroupWithBonus->SetActive(true);
        _whatYouWillGet->SetActive(true);
    } else {
        _teamEntryGroup->SetActive(true);
    }
}

void TeamsSearchView::DoSetUp(IUIWindow& window) {
    // Emptied before adding, so that a repeated DoSetUp does not leave two handlers on the button.
    _clearButton->Clicked.Clear();
    _clearButton->Clicked.Add(this, [this] { _searchInput->SetText(""); });
    _searchButton->Clicked.Clear();
    _searchButton->Clicked.Add(
        this, [this] { UIViewExtensions::Send(*this, EventSearchPressed, std::string(_searchInput->Text()), ""); });
}

void TeamsSearchView::Render() {
    _teamEntryGroup->SetState(State->SearchedTeamsData);
}

void JoinOpenTeamButton::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void JoinOpenTeamButton::Render() {
    _mainProp->SetActive(!State.Disabled);
}
