/*
 * Polls the first counter on each update and writes the label only when the number changed, so an
 * initial -1 leaves it untouched.
 */
#include "platform/painting/ChannelCounterText.h"

#include <string>

namespace cb {

int ChannelCounterText::firstCountA() const {
    const ChannelCounter* first = counters.empty() ? nullptr : counters.front().get();
    return first ? first->countA() : -1;
}

void ChannelCounterText::onUpdate() {
    const int count = firstCountA();
    if (!label || count == shown_) return;
    shown_ = count;
    label->text = std::to_string(count);
}

} // namespace cb
