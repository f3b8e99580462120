#pragma once

#include "engine/scene/Component.h"

/// Marks the object under which the orchestrator makes windows.
class PopupsRoot final : public Component {};
