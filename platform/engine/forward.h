/*
 * Names the engine's types so headers can refer to them without their definitions.
 */
#pragma once

namespace Platform::Engine {
class Object;
class GameObject;
class Component;
class Scene;
class SceneManager;
class Engine;
class Routine;
class RoutineHandle;
class ReferenceVisitor;
template <class T>
class Ref;
} // namespace Platform::Engine
