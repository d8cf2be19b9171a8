/*
 * Gives scene objects their identity and lifetime. Each Object owns a Life token; RefBase keeps
 * only a weak pointer to it and asks the token, not the object's memory, whether the object can
 * still be used. The static destroy calls find out the concrete kind and hand over to its
 * DestroyInternal.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <cxxabi.h>
#include <typeinfo>

namespace Platform::Engine {

Object::Object(std::string name)
    : objectName(std::move(name))
    , life(std::make_shared<Life>())
{
    life->object = this;
}

Object::Object(const Object& other)
    : objectName(other.objectName)
    , life(std::make_shared<Life>())
{
    life->object = this;
}

Object::~Object()
{
    // A copy of the token held elsewhere can outlive this object, so it is left saying dead with a
    // null pointer.
    life->alive = false;
    life->object = nullptr;
}

void Object::Destroy(Object* object)
{
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        gameObject->DestroyInternal(false);
    else if (auto* component = dynamic_cast<Component*>(object))
        component->DestroyInternal(false);
}

void Object::DestroyImmediate(Object* object)
{
    // Unlike Destroy, an object already marked destroyed is let through, so DestroyInternal(true)
    // still runs for it.
    if (!object) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        gameObject->DestroyInternal(true);
    else if (auto* component = dynamic_cast<Component*>(object))
        component->DestroyInternal(true);
}

RefBase::RefBase(const Object* object)
{
    if (object) {
        target = const_cast<Object*>(object);
        life = object->LifeToken();
    }
}

Object* RefBase::GetObject() const
{
    auto token = life.lock();
    if (!token || !token->alive) return nullptr;
    return token->object;
}

void RefBase::Retarget(Object* object)
{
    target = object;
    life = object ? object->LifeToken() : std::weak_ptr<Object::Life> {};
}

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Template arguments go first, because they may contain "::" themselves: "A::List<B::Item>"
    // becomes "A::List", then "List". In the other order the result would be "Item>".
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace Platform::Engine
