/*
 * Answers ray and overlap queries with a walk over the current engine's colliders, and joins the
 * trigger contacts to an engine's frames. A query filters the colliders by state, layer mask and
 * trigger flag, tests each one's shape, then sorts what it hit. Trigger contacts go another way:
 * Attach hooks a pass into the frame, Enabled queues colliders for it, and TriggerPass runs one by
 * hand. Both kinds of pass read one shared layer matrix, which the queries leave alone.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/physics/TriggerContacts.hpp"

namespace thornveil::engine {

namespace {

// The engine's hook, and the contacts it keeps: they live in the hook, so they end with the
// engine even when nobody detaches.
struct Attached {
  std::size_t hook;
  // Weak because the hook's closure owns the contacts: once this has expired, the hook is gone and
  // its number is stale.
  std::weak_ptr<TriggerContacts> contacts;
};
std::map<Engine*, Attached>& Hooks() {
  static std::map<Engine*, Attached> hooks;
  return hooks;
}

// Row n: the layers that layer n meets in the trigger pass.
using LayerMatrix = TriggerContacts::LayerMatrix;
constexpr LayerMatrix AllMeet() {
  LayerMatrix m{};
  for (auto& row : m) row = Layers::EVERYTHING;
  return m;
}
RunValue<LayerMatrix> meets{AllMeet()};

std::vector<Collider*> Candidates(LayerMask mask, bool hitTriggers) {
  std::vector<Collider*> out;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return out;
  for (auto* c : e->FindObjectsOfType<Collider>()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
    if (!(mask & Layers::Mask(c->Layer()))) continue;
    if (c->IsTrigger() && !hitTriggers) continue;
    out.push_back(c);
  }
  return out;
}

// The sort is stable, so colliders of one object at equal distance keep the order in which the
// engine listed them.
std::vector<Collider*> SortedOverlaps(std::vector<OverlapHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->gameObject().Id() < b.collider->gameObject().Id();
  });
  std::vector<Collider*> out;
  for (auto& h : hits) out.push_back(h.collider);
  return out;
}

}  // namespace

void Physics::Attach(Engine& engine) {
  auto& h = Hooks();
  auto it = h.find(&engine);
  if (it != h.end()) {
    if (!it->second.contacts.expired()) return;
    h.erase(it);  // an engine that ended attached; this one only has its address
  }
  Engine* e = &engine;
  auto contacts = std::make_shared<TriggerContacts>();
  // The closure holds the last shared owner once this returns. It reads the matrix at each pass,
  // so a later layer change needs no new hook.
  h[&engine] = {engine.AddPhaseHook(FramePhase::Triggers, [e, contacts] { contacts->Pass(*e, meets.Get()); }),
                contacts};
}

// Looks up the engine that owns the collider, which need not be the current one. Without an
// attached pass there is nothing to queue: a pass's first run walks every collider anyway.
void Physics::Enabled(Collider& collider) {
  auto& h = Hooks();
  auto it = h.find(&collider.gameObject().Owner());
  if (it == h.end()) return;
  if (auto contacts = it->second.contacts.lock()) contacts->Queue(collider);
}

void Physics::Detach(Engine& engine) {
  auto& h = Hooks();
  auto it = h.find(&engine);
  if (it == h.end()) return;
  // An expired entry belongs to an ended engine at the same address, so its hook number must not
  // be used on this one.
  if (!it->second.contacts.expired()) engine.RemovePhaseHook(it->second.hook);
  h.erase(it);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& rayIn, float maxDistance, LayerMask mask, bool hitTriggers) {
  Ray ray = rayIn;
  float len = glm::length(ray.direction);
  std::vector<RaycastHit> hits;
  // Written as a negation so that a NaN length is turned away along with zero, before the
  // division.
  if (!(len > 0.0f)) return hits;
  // With unit length, distances are world units: a direction of (0, 0, 2) and a maxDistance of 5
  // reach 5 units, not 10.
  ray.direction /= len;
  for (auto* c : Candidates(mask, hitTriggers)) {
    float d = 0.0f;
    if (!c->Raycast(ray, d) || d > maxDistance) continue;
    hits.push_back(RaycastHit{c, &c->gameObject(), d, ray.GetPoint(d)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.gameObject->Id() < b.gameObject->Id();
  });
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, glm::vec2 screenPoint, float maxDistance,
                                            LayerMask mask, bool hitTriggers) {
  return RaycastAll(camera.ScreenPointToRay(screenPoint), maxDistance, mask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers) {
  // A sphere is a capsule whose ends coincide; it counts as one overlap query.
  return OverlapCapsule(center, center, radius, mask, hitTriggers);
}

namespace {
std::atomic<long long> overlapQueries{0};
}  // namespace

long long Physics::OverlapQueryCount() { return overlapQueries.load(std::memory_order_relaxed); }

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius, LayerMask mask,
                                               bool hitTriggers) {
  overlapQueries.fetch_add(1, std::memory_order_relaxed);
  std::vector<OverlapHit> hits;
  for (auto* c : Candidates(mask, hitTriggers)) {
    float d = c->SegmentDistance(p0, p1);
    // The radius itself counts as a hit, and a NaN distance fails the comparison.
    if (d <= radius) hits.push_back(OverlapHit{c, d});
  }
  return SortedOverlaps(hits);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= Layers::COUNT || layer2 < 0 || layer2 >= Layers::COUNT) return;
  LayerMatrix& m = meets.Get();
  if (ignore) {
    // Both rows change together, as the pass wants each layer to meet the other. Ignoring 3 and 5
    // takes layer 5 out of row 3 and layer 3 out of row 5.
    m[static_cast<std::size_t>(layer1)] &= ~Layers::Mask(layer2);
    m[static_cast<std::size_t>(layer2)] &= ~Layers::Mask(layer1);
  } else {
    m[static_cast<std::size_t>(layer1)] |= Layers::Mask(layer2);
    m[static_cast<std::size_t>(layer2)] |= Layers::Mask(layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= Layers::COUNT || layer2 < 0 || layer2 >= Layers::COUNT) return false;
  // One row is enough because the matrix is kept symmetric.
  return (meets.Get()[static_cast<std::size_t>(layer1)] & Layers::Mask(layer2)) == 0;
}

void Physics::TriggerPass(Engine& engine) {
  auto it = Hooks().find(&engine);
  // The locked pointer keeps the contacts alive through the pass, even if a listener detaches the
  // engine.
  if (auto contacts = it == Hooks().end() ? nullptr : it->second.contacts.lock()) {
    contacts->Pass(engine, meets.Get());
    return;
  }
  // Not attached: a pass of its own, which finds every contact afresh.
  TriggerContacts once;
  // What a trigger touched is remembered in the collider, so a second such pass does not tell the
  // same enter again.
  once.Pass(engine, meets.Get());
}

}  // namespace thornveil::engine
