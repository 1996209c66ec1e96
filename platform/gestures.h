#pragma once
// The touch-gesture library: finger records, swipe detectors, selectable objects, finger
// filters, screen-depth conversion and dampening. Gameplay code binds the components'
// events in scene data; the Gestures system (platform/gestures/Gestures.h) drives them at
// the frame's pointer-event step, before any component's update.
#include "platform/gestures/Dampening.h"
#include "platform/gestures/Finger.h"
#include "platform/gestures/FingerFilter.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/ScreenDepth.h"
#include "platform/gestures/SwipeDetector.h"
#include "platform/gestures/TouchSelectable.h"
