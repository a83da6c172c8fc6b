#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

#include "engine/core/Engine.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil::engine {

namespace {

std::map<Engine*, std::size_t>& Hooks() {
  static std::map<Engine*, std::size_t> hooks;
  return hooks;
}

// Row n: the layers that layer n meets in the trigger pass.
using LayerMatrix = std::array<LayerMask, Layers::COUNT>;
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

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, glm::vec2 screenPoint, float maxDistance,
                                            LayerMask mask, bool hitTriggers) {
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

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= Layers::COUNT || layer2 < 0 || layer2 >= Layers::COUNT) return;
  LayerMatrix& m = meets.Get();
  if (ignore) {
    m[static_cast<std::size_t>(layer1)] &= ~Layers::Mask(layer2);
    m[static_cast<std::size_t>(layer2)] &= ~Layers::Mask(layer1);
  } else {
    m[static_cast<std::size_t>(layer1)] |= Layers::Mask(layer2);
    m[static_cast<std::size_t>(layer2)] |= Layers::Mask(layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= Layers::COUNT || layer2 < 0 || layer2 >= Layers::COUNT) return false;
  return (meets.Get()[static_cast<std::size_t>(layer1)] & Layers::Mask(layer2)) == 0;
}

void Physics::TriggerPass(Engine& engine) {
  // The pass runs every frame over every collider: its lists are kept between frames, so a frame
  // in which nothing starts or stops touching allocates nothing.
  struct Entry {
    std::size_t index;
    glm::vec3 min, max;
    const GameObject* object;
    LayerMask layer, meets;
    bool trigger;
  };
  struct Contact {
    std::size_t trigger, other;  // indices into all
  };
  struct Change {
    Handle<Collider> a, b;
    bool enter;
  };
  thread_local std::vector<Collider*> all;
  thread_local std::vector<char> alive;
  thread_local std::vector<Entry> entries;
  thread_local std::vector<Contact> contacts;
  thread_local std::vector<Handle<Collider>> now;
  engine.FindObjectsOfType<Collider>(all, true);
  // Asked once: every step below reads it, and each read is a visit to the collider's object.
  alive.resize(all.size());
  std::size_t liveCount = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    alive[i] = all[i]->IsActiveAndEnabled() && !all[i]->IsDestroyPending();
    liveCount += alive[i] ? 1 : 0;
  }
  // A world holds hundreds of resting triggers (markers, nodes, sites): comparing every pair
  // each frame grows with the square of their number, so candidates come from a sweep along x
  // over the colliders' world boxes and only boxes that meet are measured.
  constexpr float SLACK = 1e-4f;
  auto before = [](const Entry& a, const Entry& b) {
    if (a.min.x != b.min.x) return a.min.x < b.min.x;
    return a.index < b.index;
  };
  const LayerMatrix& matrix = meets.Get();
  auto bound = [&](Entry& e) {
    const Collider* c = all[e.index];
    c->WorldBounds(e.min, e.max);
    e.min -= glm::vec3(SLACK);
    e.max += glm::vec3(SLACK);
    e.object = &c->gameObject();
    const int layer = c->Layer();
    e.layer = layer >= 0 && layer < Layers::COUNT ? Layers::Mask(layer) : Layers::EVERYTHING;
    e.meets = layer >= 0 && layer < Layers::COUNT ? matrix[static_cast<std::size_t>(layer)] : Layers::EVERYTHING;
    e.trigger = c->isTrigger;
  };
  // Most colliders rest, so last frame's order is nearly this frame's: when the same colliders
  // are live, their boxes are refreshed in that order and an insertion sort mends the few moves.
  bool reuse = liveCount == entries.size();
  for (std::size_t k = 0; reuse && k < entries.size(); ++k)
    reuse = entries[k].index < all.size() && alive[entries[k].index];
  std::size_t moves = 0;
  if (reuse) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
      bound(entries[k]);
      for (std::size_t j = k; j > 0 && before(entries[j], entries[j - 1]) && moves <= 4 * entries.size(); --j, ++moves)
        std::swap(entries[j], entries[j - 1]);
    }
  }
  if (!reuse || moves > 4 * entries.size()) {
    entries.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!alive[i]) continue;
      Entry e{i, {}, {}, nullptr, 0, 0, false};
      bound(e);
      entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(), before);
  }
  contacts.clear();
  auto consider = [&](std::size_t ti, std::size_t oi) {
    Collider* t = all[ti];
    Collider* o = all[oi];
    if (!t->isTrigger) return;
    // A pair of triggers is kept by the one with the lower object id.
    if (o->isTrigger && o->gameObject().Id() < t->gameObject().Id()) return;
    if (t->DistanceTo(*o) <= 0.0f) contacts.push_back({ti, oi});
  };
  auto meet = [&](const Entry& ea, const Entry& eb) {
    // Large resting triggers (the fog tiles) overlap most of the world but listen to one layer.
    if (!(ea.meets & eb.layer)) return;
    if (eb.min.y > ea.max.y || ea.min.y > eb.max.y || eb.min.z > ea.max.z || ea.min.z > eb.max.z) return;
    if (ea.object == eb.object) return;
    consider(ea.index, eb.index);
    consider(eb.index, ea.index);
  };
  // Two plain colliders never make a contact, and most of a world is plain resting nodes: a
  // trigger sweeps over the boxes after it, a plain one only over the triggers after it. Each
  // sweep walks only the layers its collider meets: the fog tiles span the whole map but listen to
  // one layer, and walking every box after them was most of the pass. A collider outside the
  // named layers is on every layer, so every sweep walks those too.
  constexpr int WILD = Layers::COUNT;
  thread_local std::array<std::vector<std::size_t>, Layers::COUNT + 1> onLayer, triggersOnLayer;
  std::array<std::size_t, Layers::COUNT + 1> startAt{}, startAtTrigger{};
  for (auto& l : onLayer) l.clear();
  for (auto& l : triggersOnLayer) l.clear();
  LayerMask filled = 0, filledTriggers = 0;
  bool wild = false, wildTriggers = false;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const LayerMask layer = entries[k].layer;
    const int slot = layer == Layers::EVERYTHING ? WILD : std::countr_zero(layer);
    onLayer[static_cast<std::size_t>(slot)].push_back(k);
    if (entries[k].trigger) triggersOnLayer[static_cast<std::size_t>(slot)].push_back(k);
    if (slot == WILD) {
      wild = true;
      wildTriggers = wildTriggers || entries[k].trigger;
    } else {
      filled |= layer;
      if (entries[k].trigger) filledTriggers |= layer;
    }
  }
  // Walks one layer's boxes that come after `a` and start before it ends; the start of each list
  // only moves forward, as `a` does.
  auto sweep = [&](std::size_t a, const std::vector<std::size_t>& list, std::size_t& from) {
    const Entry& ea = entries[a];
    while (from < list.size() && list[from] <= a) ++from;
    for (std::size_t i = from; i < list.size() && entries[list[i]].min.x <= ea.max.x; ++i) meet(ea, entries[list[i]]);
  };
  for (std::size_t a = 0; a < entries.size(); ++a) {
    const Entry& ea = entries[a];
    auto& lists = ea.trigger ? onLayer : triggersOnLayer;
    auto& starts = ea.trigger ? startAt : startAtTrigger;
    for (LayerMask layers = ea.meets & (ea.trigger ? filled : filledTriggers); layers != 0; layers &= layers - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(layers));
      sweep(a, lists[slot], starts[slot]);
    }
    if (ea.meets != 0 && (ea.trigger ? wild : wildTriggers))
      sweep(a, lists[static_cast<std::size_t>(WILD)], starts[static_cast<std::size_t>(WILD)]);
  }
  // Contacts keep the order of the collider list, as a full scan would give them.
  std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) {
    return a.trigger != b.trigger ? a.trigger < b.trigger : a.other < b.other;
  });
  std::vector<Change> changes;
  std::size_t next = 0;
  for (std::size_t ti = 0; ti < all.size(); ++ti) {
    Collider* t = all[ti];
    std::size_t first = next;
    while (next < contacts.size() && contacts[next].trigger == ti) ++next;
    // Only triggers keep contacts (found holds none for others), and a dead one keeps none.
    if (!(t->isTrigger && alive[ti])) first = next;
    if (first == next && t->touching_.empty()) continue;
    now.clear();
    for (std::size_t k = first; k < next; ++k) now.emplace_back(all[contacts[k].other]);
    if (now == t->touching_) continue;
    for (auto& h : now)
      if (std::find(t->touching_.begin(), t->touching_.end(), h) == t->touching_.end())
        changes.push_back({Handle<Collider>(t), h, true});
    for (auto& h : t->touching_)
      if (h && std::find(now.begin(), now.end(), h) == now.end()) changes.push_back({Handle<Collider>(t), h, false});
    t->touching_.assign(now.begin(), now.end());
  }
  all.clear();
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
