/*
 * Forwards a component's timing calls to its world's sequence scheduler and reports enabled
 * changes to the world. These calls reach the world through the owner, so they need a component
 * already attached to an object.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/World.h"

namespace cb {

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag changes before the world is told, so code run by that call already reads the new
    // state.
    enabled_ = on;
    world().componentEnabledChanged(*this);
}

// The owner test lets this return false, not crash, on a component not yet attached.
bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && alive(); }

uint64_t Component::startSequence(Sequence sequence, std::string name) {
    return world().sequences().start(*this, std::move(sequence), std::move(name));
}

void Component::stopSequence(uint64_t id) { world().sequences().stop(id); }
void Component::stopSequence(const std::string& name) { world().sequences().stopNamed(*this, name); }
void Component::stopAllSequences() { world().sequences().stopAll(*this); }

void Component::invoke(const std::string& name, double seconds, std::function<void()> call) {
    world().sequences().invoke(*this, name, seconds, std::move(call));
}

void Component::cancelInvoke(const std::string& name) { world().sequences().cancelInvoke(*this, name); }
void Component::cancelInvoke() { world().sequences().cancelAllInvokes(*this); }
bool Component::isInvoking(const std::string& name) const { return world().sequences().isInvoking(*this, name); }

} // namespace cb
