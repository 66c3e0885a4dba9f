#pragma once

#include <concepts>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// Base of everything that is shared by counting references. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int referenceCount() const { return references; }

protected:
    Object() = default;

private:
    template <class>
    friend class Ref;

    mutable int references = 0;
};

/// Holds one reference to an Object, and reads like a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* held) : object(held) {
        if (object)
            ++object->references;
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (object && --object->references == 0)
            delete object;
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Keeps the object alive until the current frame ends, whoever lets go of it meanwhile.
void holdUntilFrameEnd(const Object* object);

/// Drops what holdUntilFrameEnd took. The director calls it after every frame.
void releaseFrameHolds();

/// The name of a class as it is written in the source.
std::string className(const std::type_info& type);

} // namespace engine
