#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <map>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {

std::map<Engine*, std::size_t>& Hooks() {
  static std::map<Engine*, std::size_t> hooks;
  return hooks;
}

std::vector<Collider*> Candidates(LayerMask mask, bool hitTriggers) {
  std::vector<Collider*> out;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return out;
  for (auto* c : e->FindObjectsOfType<Collider>()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
    if (!(mask & Layers::Mask(c->Layer()))) continue;
    if (c->isTrigger && !hitTriggers) continue;
    out.push_back(c);
  }
  return out;
}

std::vector<Collider*> SortedOverlaps(std::vector<OverlapHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->gameObject().Id() < b.collider->gameObject().Id();
  });
  std::vector<Collider*> out;
  for (auto& h : hits) out.push_back(h.collider);
  return out;
}

template <class F>
void Tell(GameObject& object, F&& call) {
  std::vector<Handle<Component>> listeners;
  for (auto& c : object.Components())
    if (dynamic_cast<TriggerListener*>(c.get())) listeners.emplace_back(c.get());
  for (auto& l : listeners) {
    if (!l || !l->IsActiveAndEnabled()) continue;
    try {
      call(*dynamic_cast<TriggerListener*>(l.Get()));
    } catch (const std::exception& e) {
      LogListenerException(e.what());
    }
  }
}

}  // namespace

void Physics::Attach(Engine& engine) {
  auto& h = Hooks();
  if (h.count(&engine)) return;
  Engine* e = &engine;
  h[&engine] = engine.AddPhaseHook(FramePhase::Triggers, [e] { TriggerPass(*e); });
}

void Physics::Detach(Engine& engine) {
  auto& h = Hooks();
  auto it = h.find(&engine);
  if (it == h.end()) return;
  engine.RemovePhaseHook(it->second);
  h.erase(it);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& rayIn, float maxDistance, LayerMask mask, bool hitTriggers) {
  Ray ray = rayIn;
  float len = glm::length(ray.direction);
  std::vector<RaycastHit> hits;
  if (!(len > 0.0f)) return hits;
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

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, glm::vec2 screenPoint, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
  return RaycastAll(camera.ScreenPointToRay(screenPoint), maxDistance, mask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers) {
  return OverlapCapsule(center, center, radius, mask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius, LayerMask mask,
                                               bool hitTriggers) {
  std::vector<OverlapHit> hits;
  for (auto* c : Candidates(mask, hitTriggers)) {
    float d = c->SegmentDistance(p0, p1);
    if (d <= radius) hits.push_back(OverlapHit{c, d});
  }
  return SortedOverlaps(hits);
}

void Physics::TriggerPass(Engine& engine) {
  std::vector<Collider*> all;
  for (auto* c : engine.FindObjectsOfType<Collider>(true)) all.push_back(c);
  auto live = [](const Collider* c) { return c->IsActiveAndEnabled() && !c->IsDestroyPending(); };
  struct Change {
    Handle<Collider> a, b;
    bool enter;
  };
  std::vector<Change> changes;
  // Boxes around every shape, once per pass: a pair whose boxes miss cannot touch, which keeps
  // a map of a thousand detect colliders cheap.
  std::vector<glm::vec3> lo(all.size()), hi(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->WorldBounds(lo[i], hi[i]);
  auto apart = [&](std::size_t i, std::size_t j) {
    return glm::any(glm::lessThan(hi[i], lo[j])) || glm::any(glm::lessThan(hi[j], lo[i]));
  };
  for (std::size_t ti = 0; ti < all.size(); ++ti) {
    Collider* t = all[ti];
    std::vector<Handle<Collider>> now;
    if (t->isTrigger && live(t)) {
      for (std::size_t oi = 0; oi < all.size(); ++oi) {
        Collider* o = all[oi];
        if (o == t || apart(ti, oi) || !live(o) || &o->gameObject() == &t->gameObject()) continue;
        // A pair of triggers is kept by the one with the lower object id.
        if (o->isTrigger && o->gameObject().Id() < t->gameObject().Id()) continue;
        if (t->DistanceTo(*o) <= 0.0f) now.emplace_back(o);
      }
    }
    for (auto& h : now)
      if (std::find(t->touching_.begin(), t->touching_.end(), h) == t->touching_.end())
        changes.push_back({Handle<Collider>(t), h, true});
    for (auto& h : t->touching_)
      if (h && std::find(now.begin(), now.end(), h) == now.end()) changes.push_back({Handle<Collider>(t), h, false});
    t->touching_ = std::move(now);
  }
  // Listeners run after the pass, so they may move or destroy objects freely.
  for (auto& ch : changes) {
    if (!ch.a || !ch.b) continue;
    Collider& a = *ch.a;
    Collider& b = *ch.b;
    if (ch.enter) {
      Tell(a.gameObject(), [&](TriggerListener& l) { l.OnTriggerEnter(b); });
      if (ch.a && ch.b) Tell(b.gameObject(), [&](TriggerListener& l) { l.OnTriggerEnter(a); });
    } else {
      Tell(a.gameObject(), [&](TriggerListener& l) { l.OnTriggerExit(b); });
      if (ch.a && ch.b) Tell(b.gameObject(), [&](TriggerListener& l) { l.OnTriggerExit(a); });
    }
  }
}

}  // namespace thornveil::engine
