#pragma once
// A list of channel counters and, optionally, a label that shows count A of the first one.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/painting/ChannelCounter.h"

namespace cb {

class ChannelCounterText : public Component {
public:
    std::vector<Ref<ChannelCounter>> counters;
    Ref<ui::Text> label;

    // Count A of the first counter; -1 without one.
    int firstCountA() const;

    void onUpdate() override;

private:
    int shown_ = -1;
};

} // namespace cb
