#pragma once
// The soak report's record of the stored preferences: a "prefs" line with every key and value
// whenever the store changed during a frame, written (and flushed) at the render step, after
// everything of the frame that may change a value and before the frame hands its snapshot to
// the file. So whatever a killed run leaves on disk is one of the states written here, and
// a kill test can check that nothing stored was ever torn, lost beyond the last moments or
// counted twice.
#include <cstdint>
#include <ostream>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/prefs/PrefsValues.h"

namespace cb {

class PrefsLedger : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // Writes the state at once, then a line after each frame that changed it.
    void attach(std::ostream& out, const uint64_t& frame, uint64_t launch);
    void render() override;

private:
    void write();

    std::ostream* out_ = nullptr;
    const uint64_t* frame_ = nullptr;
    uint64_t launch_ = 0;
    PrefsValues last_;
};

} // namespace cb
