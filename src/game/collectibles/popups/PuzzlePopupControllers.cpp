/*
 * Drives three popups: the pieces from a friend's gift, the puzzle event's information and the
 * album's explanation pages. A controller fills its _state and passes it on with SetState, and
 * button events bound in OnWindowBound come back to its handlers. The gift popup stores its
 * payload in Open, turns it into cards in OnOpen and reuses their count when it closes. The event
 * popup renews its countdown on each update, while the pages popup sends new data when the page
 * changes.
 */
#include "game/collectibles/popups/PuzzlePopupControllers.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/records/CollectibleData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "events/core/EventService.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "net/Countdown.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PuzzleClaimController);
REGISTER_WINDOW_KIND(PuzzleClaim, {.PopupRank = 133, .SubPopup = true, .BackCloses = false});
REGISTER_SERVICE(PuzzleEventController);
REGISTER_WINDOW_KIND(PuzzleEvent, {.PopupRank = 54});
REGISTER_SERVICE(PuzzleInfoController);
REGISTER_WINDOW_KIND(PuzzleInfo, {.PopupRank = 78});

void PuzzleClaimController::Open(const std::any& parameters) {
    const auto* received = std::any_cast<PuzzleReceiveData>(&parameters);
    // The pointer form of any_cast gives null for an empty parameter or another type. The popup
    // then asks to close and skips the base Open.
    if (!received) {
        _orchestrator->Close<PuzzleClaimController>();
        return;
    }
    // Copied before the base Open, because OnOpen takes no parameters and reads the gift from this
    // member.
    _viewInfoData = *received;
    WiredController::Open(parameters);
}

void PuzzleClaimController::OnOpen() {
    _state.GiftFrom.Text = _viewInfoData.GiftFromName;
    // _state can outlast one opening, so without this the cards of an earlier gift would be shown
    // again.
    _state.ReceivedPiecesData.clear();
    const int maps = _library->Count<CollectibleData>();
    for (const GiftPuzzleData& piece : _viewInfoData.Pieces) {
        PuzzlePieceCardViewData card;
        // Tested before the range checks, so a golden piece needs no album row. It gets the other
        // face, an empty address, no title and no stars.
        if (CollectiblesDataService::IsGoldenPuzzlePiece(piece.Id, piece.Piece)) {
            card.SecondState = true;
            card.Address = PuzzlePieceAddress::Empty();
        } else if (const auto map =
                       piece.Id >= 0 && piece.Id < maps ? _library->Get<CollectibleData>(piece.Id, false) : nullptr;
                   map && piece.Piece >= 0 && piece.Piece < map->Pieces) {
            // A friend's numbers are checked before they index the album.
            card.CardTitle = Format("{} {}", Localization::Instance().GetValue(map->Name), piece.Piece + 1);
            card.StarCount = _collectiblesData->GetPieceRarity(piece.Id, piece.Piece) + 1;
            card.Address = {piece.Id, piece.Piece};
        } else {
            // A piece that is neither golden nor within the album is left out, not shown as a
            // blank card.
            continue;
        }
        // The place among the kept cards: if the second of three pieces is skipped, the third gets
        // 1, not 2.
        card.Index = static_cast<int>(_state.ReceivedPiecesData.size());
        _state.ReceivedPiecesData.push_back(std::move(card));
    }
    // Counted from the cards, not the payload, so skipped pieces are not part of the animation's
    // number.
    _state.AnimationData.ClaimAmount = static_cast<int>(_state.ReceivedPiecesData.size());
    SetState(_state);
}

void PuzzleClaimController::CloseView() {
    _orchestrator->Close<PuzzleClaimController>();
}

void PuzzleClaimController::OnClose() {
    const int count = _state.AnimationData.ClaimAmount;
    // The callback holds its own copy of the count, so a later change to _state can't alter the
    // number it plays.
    _orchestrator->GoToSection(SectionIndex::MainMechanic, SectionChangeType::Click, UiBlueprintType::PuzzleClaim,
                               [this, count] { _screenAnimations->PlayPuzzleAnimation(count, true); });
    _infoMessenger->CheckAdditionalPopups();
}

void PuzzleEventController::OnWindowBound() {
    On(PuzzleEventView::EventGotItPressed, &PuzzleEventController::ClosePopup);
    On("CLOSE", &PuzzleEventController::ClosePopup);
}

void PuzzleEventController::ClosePopup() {
    _orchestrator->Close<PuzzleEventController>();
}

void PuzzleEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::Puzzle))
        ClosePopup();
    SetViews();
}

std::string PuzzleEventController::EndsIn() const {
    const TimeSpan left = Countdown::Left(_eventService->GetEventEnd(TlEventType::Puzzle));
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(left));
}

void PuzzleEventController::SetViews() {
    const Localization& texts = Localization::Instance();
    PuzzleEventViewData& view = _state.EventData;
    view.Title = Format("<#FFFFD1>{} <#FFFE09>{}", texts.GetValue("Puzzle"), texts.GetValue("Blast"));
    view.Prize = Format("+{}%", _gameSettings->PuzzleEventMultiplier);
    // Needs view.Prize to be set first, as the sentence contains it: a multiplier of 50 gives
    // "+50%" in both texts.
    view.Subtitle = Localize("AllChestsGive", view.Prize);
    view.EndsIn = EndsIn();
    SetState(_state);
}

void PuzzleEventController::OnUpdate() {
    _state.EventData.EndsIn = EndsIn();
    SetState(_state);
}

void PuzzleEventController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void PuzzleInfoController::OnWindowBound() {
    On(EventPreviousSectionClicked, &PuzzleInfoController::OnPreviousSection);
    On(EventNextSectionClicked, &PuzzleInfoController::OnNextSection);
    On("CLOSE", &PuzzleInfoController::ClosePopup);
}

void PuzzleInfoController::SetViewData() {
    _state.InfoData->Index = _sectionIndex;
    // Pages run from 0 to 2: page 0 disables Previous, page 2 disables Next and page 1 leaves both
    // enabled.
    _state.NextButtonData.Disabled = _sectionIndex > 1;
    _state.PreviousButtonData.Disabled = _sectionIndex < 1;
    // InfoData is a shared object changed in place, so its pointer stays the same from page to
    // page; Dirtied announces the new Index.
    _state.InfoData->Dirtied.Invoke();
    SetState(_state);
}

void PuzzleInfoController::OnPreviousSection() {
    if (_sectionIndex > 0) {
        --_sectionIndex;
        SetViewData();
    }
}

void PuzzleInfoController::OnNextSection() {
    if (_sectionIndex < 2) {
        ++_sectionIndex;
        SetViewData();
    }
}

void PuzzleInfoController::ClosePopup() {
    _orchestrator->CloseController(this, false);
}
