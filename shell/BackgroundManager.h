#pragma once
// Tints the background mesh with a palette entry drawn at random when the scene starts and
// whenever the soap game reaches a new level. Only this renderer's own material changes.
#include <vector>

#include "platform/engine.h"

#include "shell/CustomGradient.h"

namespace cb {
class MeshRenderer;
}

class BackgroundManager : public cb::Component {
public:
    // Test mode: colorIndex instead of a random entry. Honoured only inside the scene
    // editor; cleared anywhere else.
    bool isTest = false;
    int colorIndex = 0;
    // The palette; must not be empty.
    std::vector<CustomGradient> gradients;
    // The renderer of the same object, taken when the component starts.
    cb::Ref<cb::MeshRenderer> renderer;

    void SetRandomGradient();

    void onStart() override;

private:
    // The entry to apply, or nullptr (reported) when the palette data is unusable.
    const CustomGradient* chooseGradient();
};
