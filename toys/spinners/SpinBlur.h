#pragma once
// Motion blur for a fast spinner: faint copies of its mesh trail behind it about its local
// forward axis, spread over the angle it turns in a short exposure and fading in with the
// spin, in the spinner's own current colour. Below `startRate` nothing shows.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"

class SpinBlur : public cb::Component {
public:
    static constexpr int kGhosts = 8;

    cb::Ref<cb::Rigidbody> body;
    float startRate = 6.0f;       // rad/s where the trail begins
    float fullRate = 30.0f;       // rad/s where it is strongest
    float exposure = 0.02f;        // seconds of turn the trail covers
    float strongestAlpha = 0.4f;  // of the first copy

    void onCreate() override;
    void onUpdate() override;

    // How strongly the trail shows at this rate, 0 to 1.
    float Strength(float radiansPerSecond) const;

private:
    std::vector<cb::Ref<cb::MeshRenderer>> ghosts_;
};
