#pragma once
// Marks a bubble of a bubble-wrap sheet in scene data; it has no data and no behaviour.
#include "platform/engine.h"

class BubbleWrape : public cb::Component {};
