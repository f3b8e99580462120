#pragma once

/// The player is back after less than five minutes.
struct UpdateActiveTournamentPointsSignal {};
