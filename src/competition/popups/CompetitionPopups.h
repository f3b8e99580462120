#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class PopupChain;
class RealtimeTournamentService;
class TournamentService;

/// The tournaments' popups at the pauses of play: each kind's flow, and the bonus gifts won before the game.
class CompetitionPopups final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    Inject<PopupChain> _chain;
    Inject<TournamentService> _tournaments;
    Inject<RealtimeTournamentService> _realtimeTournaments;
};
