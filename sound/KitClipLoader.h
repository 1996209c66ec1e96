#pragma once
// Gives the AudioSource on its object a clip of the sound kit that is made ahead on a worker
// thread (the music loop), so the scene that wants it is built without waiting for it. The
// worker starts when the component starts; the source gets the clip in the first frame the
// kit has it (the start frame if it had it already) and starts it then if it plays on awake
// and is enabled and active; a source switched off meanwhile keeps the clip for when it is
// switched on. Main thread only.
#include <string>

#include "platform/engine/core/Component.h"

class KitClipLoader : public cb::Component {
public:
    std::string clipName;

    void onStart() override;
    void onUpdate() override;

private:
    // Hands the clip over once the kit has it; true when done.
    bool handOver();
};
