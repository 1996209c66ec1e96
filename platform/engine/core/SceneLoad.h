#pragma once
// A background scene load. Progress climbs to 0.9 while the scene loads; if activation is
// held back it waits there until allowed; the scene then replaces the active one at the end
// of that frame and progress reads 1.
#include <memory>

namespace cb {

class SceneLoad {
public:
    explicit SceneLoad(int buildIndex) : buildIndex_(buildIndex) {}
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int buildIndex() const { return buildIndex_; }

private:
    friend class World;
    int buildIndex_;
    float progress_ = 0;
    int framesLoaded_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
};

} // namespace cb
