#pragma once
// Gives the AudioSource on its object a clip of the sound kit that is made ahead on a worker
// thread (the music loop), so the scene that wants it is built without waiting for it. The
// worker starts when the component starts; the source gets the clip in the first frame the
// kit has it (the start frame if it had it already) and starts it then if it plays on awake
// and is enabled and active; a source switched off meanwhile keeps the clip for when it is
// switched on. A headless run is stepped faster than real time, so the frame the worker is
// done by would change with the machine's load: there the source gets the clip a fixed number
// of frames after the start, waiting for the worker then if it must, in the same frame every run.
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

class KitClipLoader : public cb::Component {
public:
    static constexpr uint64_t kHeadlessHandOverFrames = 30; // half a second at 60 frames a second

    std::string clipName;

    void onStart() override;
    void onUpdate() override;

private:
    // Hands the clip over once the kit has it; true when done.
    bool handOver();
    // Headless: waits for the clip once its hand-over time has come; false before then.
    bool handOverTimeCame();

    uint64_t startFrame_ = 0;
};
