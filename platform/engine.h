#pragma once
// The engine, as gameplay code sees it.
//
// ---- Lifecycle of objects and components ---------------------------------------------
// * A component's onCreate runs once, when its object is first active in the hierarchy:
//   at once for addComponent on an active object, or at the end of the scene load or
//   template build that made it (so every object of that build exists and has its fields
//   set). onEnable follows onCreate, and runs again on every later activation while the
//   component is enabled.
// * onStart runs once, before the component's first onUpdate or onPhysicsStep, after every
//   object made in the same load has had onCreate.
// * Deactivating an object (or a parent) runs onDisable and ends the timed sequences of its
//   components; destroying runs onDisable (if enabled), then onDestroy (if onCreate ran),
//   children included. destroy() takes effect at the end of the frame, destroy(obj, t)
//   after t seconds of game time, destroyImmediate() at once. Refs read empty from then on.
//   destroy(component) also acts at the end of the frame. A component being destroyed
//   starts no timed sequence (from onDisable or onDestroy, say): it would outlive it.
// * Update passes iterate a snapshot: objects made during a pass are first updated in the
//   next frame; objects destroyed during it are skipped.
//
// ---- One frame (World::stepFrame), the same in the app and in tests -------------------
// 1. Input is sampled (touch list, primary pointer, keys).
// 2. Fixed steps of 0.02 s, as many as the accumulated game time allows (at most 8; the
//    rest is dropped): every onPhysicsStep, then each system's fixedStep (physics worlds
//    step and deliver contact and trigger enter events).
// 3. Pointer press/release events on colliders (systems' pointerEvents).
// 4. Pending onStart calls, then onUpdate of every active and enabled component, in
//    creation order.
// 5. Timed sequences whose wait is over resume; delayed calls run; systems' lateUpdate
//    (tweens, particles, animators).
// 6. Systems' render; then end-of-frame and timed destruction, a requested scene switch,
//    background loads, and the preference store's coalesced write.
//
// Threads: everything above runs on the main thread. The audio device, the ad simulation,
// the preference writer and the screenshot writer have threads of their own and never call
// gameplay code.
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Math.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/core/AppServices.h"
#include "platform/engine/core/BuildSettings.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/ProcessValues.h"
#include "platform/engine/core/Sequence.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/RaycastHit2D.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/prefs/PrefsStore.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/resources/AudioClip.h"
#include "platform/engine/resources/Image.h"
#include "platform/engine/resources/Mesh.h"
#include "platform/haptics.h"
