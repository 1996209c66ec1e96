/*
 * Prints the stored preferences as one text line, comparing a kept copy with the live store to
 * decide when another is due.
 */
#include "app/PrefsLedger.h"

#include "platform/engine/core/World.h"
#include "platform/engine/prefs/PrefsStore.h"

namespace cb {

// Only the addresses of `out` and `frame` are kept, so both must outlive the last render(); each
// line reads the frame number afresh.
void PrefsLedger::attach(std::ostream& out, const uint64_t& frame, uint64_t launch) {
    out_ = &out;
    frame_ = &frame;
    launch_ = launch;
    write();
}

void PrefsLedger::render() {
    // Before attach() there is no stream, so nothing is compared or written.
    if (out_ && world().prefs().values() != last_) write();
}

void PrefsLedger::write() {
    last_ = world().prefs().values();
    *out_ << "prefs," << *frame_ << ',' << launch_ << ',';
    for (const auto& [key, value] : last_.ints) *out_ << key << '=' << value << ';';
    for (const auto& [key, value] : last_.floats) *out_ << key << '=' << value << ';';
    *out_ << std::endl; // a killed run keeps every line it wrote
}

} // namespace cb
