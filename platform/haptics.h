#pragma once
// Haptic pulses and the global switch that mutes them. The game requests pulses by type;
// a backend (a rumble device in the app, a recorder in tests) performs them.
#include "platform/haptics/HapticRequest.h"
#include "platform/haptics/HapticType.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HapticsBackend.h"
#include "platform/haptics/RecordingHapticsBackend.h"
