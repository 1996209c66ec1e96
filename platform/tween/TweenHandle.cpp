/*
 * Forwards every call made on a handle to its tween, if that tween still exists. Settings and
 * playback calls share one helper that locks the weak pointer, while the queries lock it
 * themselves. The owning pointer sits in the TweenSystem's list, so a handle never prolongs a
 * tween beyond the call in progress.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tween.h"

namespace cb {

template <class F>
TweenHandle& TweenHandle::with(F&& change) {
    // The local shared pointer keeps the tween alive until `change` returns, even if the system
    // drops it meanwhile.
    if (const std::shared_ptr<Tween> tween = tween_.lock()) change(*tween);
    return *this;
}

TweenHandle& TweenHandle::setDelay(double seconds) {
    return with([&](Tween& t) { t.setDelay(seconds); });
}
TweenHandle& TweenHandle::setEase(Ease ease) {
    return with([&](Tween& t) { t.setEase(ease); });
}
TweenHandle& TweenHandle::setId(TweenId id) {
    return with([&](Tween& t) { t.setId(std::move(id)); });
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    return with([&](Tween& t) { t.setLoops(count, type); });
}
TweenHandle& TweenHandle::setAutoKill(bool on) {
    return with([&](Tween& t) { t.setAutoKill(on); });
}
TweenHandle& TweenHandle::setLink(const Object& link) {
    return with([&](Tween& t) { t.setLink(link); });
}
TweenHandle& TweenHandle::onComplete(std::function<void()> done) {
    return with([&](Tween& t) { t.setOnComplete(std::move(done)); });
}

void TweenHandle::play() {
    with([](Tween& t) { t.play(); });
}
void TweenHandle::pause() {
    with([](Tween& t) { t.pause(); });
}
void TweenHandle::restart() {
    with([](Tween& t) { t.restart(); });
}
void TweenHandle::kill() {
    with([](Tween& t) { t.kill(); });
}

// Locking is not enough: an ended tween stays in the list until lateUpdate erases it, so its own
// state is asked too.
bool TweenHandle::isActive() const {
    const std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->active();
}
bool TweenHandle::isPlaying() const {
    const std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->playing();
}
bool TweenHandle::isComplete() const {
    const std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->complete();
}

} // namespace cb
