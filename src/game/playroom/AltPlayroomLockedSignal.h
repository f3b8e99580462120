#pragma once

/// The playroom holds its list on the room that a conditional tutorial points at.
struct AltPlayroomLockedSignal {};
