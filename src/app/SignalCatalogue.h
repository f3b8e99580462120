#pragma once

class SignalBus;

/// Declares every signal of the game. Each is defined by the feature that fires it.
void DeclareSignals(SignalBus& bus);
