/*
 * Fills the tuning of a pooled list from the attributes of its markup.
 */
#include "ui/lists/PooledScrollSettings.h"

#include "engine/base/Markup.h"

void PooledScrollSettings::Read(const Markup& markup) {
    markup.Read("spacing", Padding);
    markup.Read("speed-clamp", SpeedClampFactor);
    // Stored as given: MoveSmoothly raises it to at least 0.0001 before dividing by it.
    markup.Read("deceleration-time", DecelerationTime);
    markup.Read("speed", Speed);
    markup.Read("swipe-velocity", SwipeVelocity);
    // Goes to Magnitude, which the snapping list compares with its speed and with the distance
    // left. The RestSpeed of the base list is a constant and is not set from here.
    markup.Read("rest-speed", Magnitude);
    markup.Read("snap-speed", AnimatingSpeed);
    markup.Read("visible", VisibleViewCountOnViewport);
    markup.Read("edge-to-center", ViewsFromEdgeToCenter);
    markup.Read("focus", FocusType);
    markup.Read("direction", Direction);
    markup.Read("inverse", Inverse);
    markup.Read("block-scroll", BlockScroll);
    markup.Read("ignore-drags", InActiveBlockScroll);
    markup.Read("seek-speed", MoveToElementStartSpeed);
    markup.Read("seek-acceleration", MoveToElementStartMaxSpeed);
    markup.Read("seek-finish", MoveToElementFinishDuration);
    markup.Read("overlay", EnableScrollOverlay);
    markup.Read("overlay-ratio", ScrollOverlayMinValue);
    markup.Read("resort", ForceResorting);
    markup.Read("validate", ValidateViewsOnEndScrolling);
}
