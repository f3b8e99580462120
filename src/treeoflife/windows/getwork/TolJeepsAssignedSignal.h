#pragma once

/// Cars were set to work on a field.
struct TolJeepsAssignedSignal {};
