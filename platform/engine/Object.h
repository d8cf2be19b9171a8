#pragma once

// Base of everything that lives in a scene: game objects and their components. An object has a name and a
// life token; `Ref<T>` holds an object weakly through that token, so a reference to a destroyed object reads
// as empty instead of dangling. Destroying marks the object dead at once; its memory goes at the frame end.

#include "platform/engine/forward.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform::Engine {

class Object {
public:
    virtual ~Object();

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }

    // True once Destroy (or DestroyImmediate) has been called on the object or on an owner of it.
    bool IsDestroyed() const { return !life->alive; }

    // Destroys a game object (with its children and components) or a component: its disable and destroy
    // steps run now, it is detached from its parent at once, and freed at the end of the frame.
    static void Destroy(Object* object);
    // The same, but frees the object before returning.
    static void DestroyImmediate(Object* object);

    struct Life {
        Object* object { nullptr };
        bool alive { true };
    };
    const std::shared_ptr<Life>& LifeToken() const { return life; }

protected:
    explicit Object(std::string name = {});
    // A copy has the name of its source and a life of its own.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    void MarkDestroyed() { life->alive = false; }

private:
    std::string objectName;
    std::shared_ptr<Life> life;
};

// The common, untyped part of a weak reference; the template instantiation code re-points these.
class RefBase {
public:
    Object* GetObject() const;
    void Retarget(Object* object);

protected:
    RefBase() = default;
    explicit RefBase(const Object* object);

    Object* target { nullptr };
    std::weak_ptr<Object::Life> life;
};

// A weak reference to a scene object of type T: empty when it was never set or the object is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* object)
        : RefBase(static_cast<const Object*>(object))
    {
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : Ref(other.Get())
    {
    }

    T* Get() const
    {
        Object* object = GetObject();
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object ? dynamic_cast<T*>(object) : nullptr;
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
};

// Visits the references a component holds so that instantiating a template can re-point them.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    virtual void Visit(RefBase& reference) = 0;

    void operator()(RefBase& reference) { Visit(reference); }
    template <class T>
    void operator()(std::vector<Ref<T>>& references)
    {
        for (auto& reference : references) Visit(reference);
    }
};

// The name of a type without namespaces or template arguments ("RoutineManager"), as logs show it.
std::string ShortTypeName(const std::type_info& type);
template <class T>
std::string TypeName()
{
    return ShortTypeName(typeid(T));
}

} // namespace Platform::Engine
