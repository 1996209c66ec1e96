/*
 * Picks a palette entry and writes it to the renderer's material, once at start and again on each
 * call to SetRandomGradient. Unusable data is logged and leaves the material as it was.
 */
#include "shell/BackgroundManager.h"

#include <string>

#include "platform/engine/render/MeshRenderer.h"

#include "shell/RunningPlatform.h"

void BackgroundManager::onStart() {
    renderer = getComponent<cb::MeshRenderer>();
    SetRandomGradient();
}

void BackgroundManager::SetRandomGradient() {
    const CustomGradient* gradient = chooseGradient();
    if (!gradient) return;
    if (!renderer) {
        cb::logLine("BackgroundManager on \"" + gameObject().name() + "\" has no MeshRenderer");
        return;
    }
    gradient->SetColors(renderer->material());
}

const CustomGradient* BackgroundManager::chooseGradient() {
    if (gradients.empty()) {
        cb::logLine("BackgroundManager on \"" + gameObject().name() + "\" has an empty palette");
        return nullptr;
    }
    // Must run before the choice below, so that a test flag saved with the scene cannot fix the
    // colour outside the editor.
    if (!runsInEditor(world().app())) isTest = false;
    if (!isTest) return &gradients[size_t(world().random().range(0, int(gradients.size())))];
    // The sign is checked first because a negative index would turn huge when cast to size_t.
    if (colorIndex < 0 || size_t(colorIndex) >= gradients.size()) {
        cb::logLine("BackgroundManager: colorIndex " + std::to_string(colorIndex) + " is outside the palette of " +
                    std::to_string(gradients.size()));
        return nullptr;
    }
    return &gradients[size_t(colorIndex)];
}
