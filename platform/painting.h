#pragma once
// The painting library: canvases (a mesh's texture held as pixels), painters that stamp on
// them from a tool's contact point or the pointer's ray, a clear-all component and channel
// counters kept up to date stamp by stamp.
#include "platform/painting/ChannelCounter.h"
#include "platform/painting/ChannelCounterText.h"
#include "platform/painting/ClearAllButton.h"
#include "platform/painting/PaintBrush.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/SpherePainter.h"
