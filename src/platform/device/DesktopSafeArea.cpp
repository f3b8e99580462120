#include "engine/di/Service.h"
#include "platform/device/ISafeArea.h"

/// A window has no notch: all of the canvas is safe.
class DesktopSafeArea : public ISafeArea {
public:
    Rect SafeArea() const override { return {{}, CanvasSize}; }
};

REGISTER_SERVICE(DesktopSafeArea, ISafeArea);
