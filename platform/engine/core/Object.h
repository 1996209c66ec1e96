#pragma once
// Base of everything that lives in a scene (objects, transforms, components), and the
// non-owning handle `Ref<T>` that gameplay code keeps across frames.
//
// A Ref reads as empty from the moment its target is destroyed (destroyImmediate, or the
// end-of-frame destruction that destroy() queues); it never dangles. Copying a Ref is cheap.
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace cb {

// Shared between an object and every Ref to it; `alive` drops to false when it is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) { liveCount_.fetch_add(1, std::memory_order_relaxed); }
    virtual ~Object() {
        token_->alive = false;
        liveCount_.fetch_sub(1, std::memory_order_relaxed);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects, transforms and components whose memory is held, in every world of the process:
    // set against what the scenes hold, it shows objects that nothing destroys (diagnostics).
    static size_t liveCount() { return liveCount_.load(std::memory_order_relaxed); }

    // False from the moment the object is destroyed (its memory may be freed later).
    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    friend class World;
    // Marks the object dead for every Ref before its memory goes away.
    void markDestroyed() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
    static inline std::atomic<size_t> liveCount_{0};
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.get() ? other.token() : nullptr) {}

    // The target, or nullptr once it is destroyed.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { ptr_ = nullptr; token_.reset(); }

    const std::shared_ptr<LifeToken>& token() const { return token_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace cb
