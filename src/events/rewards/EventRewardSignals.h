#pragma once

/// An event's reward has been paid: the spinner's tiered event bar shows the stage again.
struct TryUpdateSpinnerTieredBarSignal {};
