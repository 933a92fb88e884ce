#pragma once

#include <new>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. `RefPtr` does the counting.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

private:
    template <typename T>
    friend class RefPtr;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
};

template <typename T>
class RefPtr {  // NOLINT(cppcoreguidelines-special-member-functions): one assignment both copies and moves
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }

    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

/// Keeps `object` alive to the end of the frame: time enough to give it a parent.
void autorelease(RefPtr<Ref> object);
void drainAutoreleasePool();

/// A new autoreleased object.
template <typename T, typename... Args>
[[nodiscard]] T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

/// A new autoreleased object whose `init(args...)` has succeeded; otherwise null.
template <typename T, typename... Args>
[[nodiscard]] T* makeInitialised(Args&&... args) {
    const RefPtr<T> object = new (std::nothrow) T();
    if (!object || !object->init(std::forward<Args>(args)...)) return nullptr;
    autorelease(object.get());
    return object.get();
}

}  // namespace engine
