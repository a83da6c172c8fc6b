#include "engine/physics/TriggerContacts.hpp"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {

// Boxes that only touch still make candidates: the shapes' own distance decides.
constexpr float SLACK = 1e-4f;
// How many colliders ahead the walk asks for what it will read.
constexpr std::size_t PREFETCH_AHEAD = 16;

void Erase(std::vector<int>& ids, int id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return;
  *it = ids.back();
  ids.pop_back();
}

std::uint32_t NextPassNumber() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

}  // namespace

template <class F>
void TriggerContacts::Tell(Collider& collider, F&& call) {
  std::vector<ListenerList<TriggerListener>::Entry> listeners;
  collider.listeners_.Of(collider.gameObject(), listeners);
  for (auto& l : listeners) {
    if (!l.component || !l.component->IsActiveAndEnabled()) continue;
    try {
      call(*l.listener);
    } catch (const std::exception& e) {
      LogListenerException(e.what());
    }
  }
}

TriggerContacts::TriggerContacts() : self_(NextPassNumber()) {}

TriggerContacts::~TriggerContacts() {
  for (const Watch& w : watch_)
    if (w.live && w.collider && w.collider->contacts_ == this) w.collider->contacts_ = nullptr;
  for (Collider* c : queue_)
    if (c) {
      c->queueSlot_ = -1;
      if (c->contacts_ == this) c->contacts_ = nullptr;
    }
}

void TriggerContacts::Queue(Collider& c) {
  if (c.queueSlot_ >= 0) return;
  c.queueSlot_ = static_cast<int>(queue_.size());
  c.contacts_ = this;
  queue_.push_back(&c);
}

void TriggerContacts::Forget(Collider& c) {
  if (c.queueSlot_ >= 0) {
    queue_[static_cast<std::size_t>(c.queueSlot_)] = nullptr;
    c.queueSlot_ = -1;
  }
  const int id = ProxyOf(c);
  if (id >= 0) {
    // Dropped by the next pass, before anything reads the partners of a proxy.
    watch_[static_cast<std::size_t>(id)].collider = nullptr;
    gone_.push_back(id);
  }
  c.contacts_ = nullptr;
}

int TriggerContacts::ProxyOf(const Collider& c) const {
  if (c.proxyOwner_ != self_ || c.proxy_ < 0 || static_cast<std::size_t>(c.proxy_) >= watch_.size()) return -1;
  const Watch& w = watch_[static_cast<std::size_t>(c.proxy_)];
  return w.live && w.collider == &c ? c.proxy_ : -1;
}

int TriggerContacts::Add(Collider& c) {
  // Kept by another pass of the same engine (one that ran once, unattached): that one lets go.
  if (c.contacts_ && c.contacts_ != this) c.contacts_->Forget(c);
  int id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
    watch_.emplace_back();
    marks_.emplace_back();
  }
  Watch& w = watch_[static_cast<std::size_t>(id)];
  w.collider = &c;
  w.live = true;
  w.order = OrderOf(c);
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  p.object = c.gameObject().Id();
  marks_[static_cast<std::size_t>(id)] = {};
  p.contacts.clear();
  p.keptBy.clear();
  c.proxy_ = id;
  c.proxyOwner_ = self_;
  c.contacts_ = this;
  if (!c.watched_) {
    c.transform().AddWatcher(c);
    c.watched_ = true;
  }
  ++liveCount_;
  return id;
}

void TriggerContacts::Measure(int id, const Collider& c, const LayerMatrix& meets) {
  Watch& w = watch_[static_cast<std::size_t>(id)];
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  p.revision = c.transform().WorldRevision();
  w.center = c.center_;
  w.shape = c.Shape();
  w.layer = c.Layer();
  w.trigger = c.isTrigger_;
  w.core.has = c.Core(w.core.a, w.core.b, w.core.radius);
  c.WorldBounds(p.min, p.max);
  p.min -= glm::vec3(SLACK);
  p.max += glm::vec3(SLACK);
  // A collider outside the named layers is on every layer and meets every one.
  const bool named = w.layer >= 0 && w.layer < Layers::COUNT;
  p.layer = named ? Layers::Mask(w.layer) : Layers::EVERYTHING;
  p.meets = named ? meets[static_cast<std::size_t>(w.layer)] : Layers::EVERYTHING;
  p.trigger = c.isTrigger_;
}

void TriggerContacts::MarkDirty(Collider& c) { dirty_.push_back({OrderOf(c), &c}); }

void TriggerContacts::MarkDirty(int id) {
  const Watch& w = watch_[static_cast<std::size_t>(id)];
  dirty_.push_back({w.order, w.collider});
}

bool TriggerContacts::Listed(int id) const {
  const Collider* c = watch_[static_cast<std::size_t>(id)].collider;
  return c && !c->gameObject().IsDestroyPending();
}

void TriggerContacts::Drop(int id, bool listed) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  for (int other : p.contacts) Erase(proxies_[static_cast<std::size_t>(other)].keptBy, id);
  if (listed && !p.contacts.empty()) MarkDirty(id);
  for (int keeper : p.keptBy) {
    Erase(proxies_[static_cast<std::size_t>(keeper)].contacts, id);
    if (Listed(keeper)) MarkDirty(keeper);
  }
  p.contacts.clear();
  p.keptBy.clear();
  Unfile(id);
  Watch& w = watch_[static_cast<std::size_t>(id)];
  // Told again, it is met afresh through the engine; until then this pass no longer keeps it.
  if (w.collider && w.collider->queueSlot_ < 0 && w.collider->contacts_ == this) w.collider->contacts_ = nullptr;
  w.live = false;
  w.collider = nullptr;
  free_.push_back(id);
  --liveCount_;
}

int TriggerContacts::Keeper(int a, int b) const {
  const Proxy& pa = proxies_[static_cast<std::size_t>(a)];
  const Proxy& pb = proxies_[static_cast<std::size_t>(b)];
  if (!pa.trigger && !pb.trigger) return -1;
  // Large resting triggers (the fog tiles) overlap most of the world but listen to one layer.
  if (!(pa.meets & pb.layer) || !(pb.meets & pa.layer)) return -1;
  if (pa.object == pb.object) return -1;
  // Asked as an overlap, so that a box that is not a number meets nothing.
  if (!(pb.min.x <= pa.max.x && pa.min.x <= pb.max.x && pb.min.y <= pa.max.y && pa.min.y <= pb.max.y &&
        pb.min.z <= pa.max.z && pa.min.z <= pb.max.z))
    return -1;
  // A pair of triggers is kept by the one with the lower object id.
  if (pa.trigger && pb.trigger) return pa.object < pb.object ? a : b;
  return pa.trigger ? a : b;
}

bool TriggerContacts::Touches(int keeper, int other) const {
  // Measured from the keeper's side, as the distance is not quite symmetric in floats.
  const Watch& k = watch_[static_cast<std::size_t>(keeper)];
  const Watch& o = watch_[static_cast<std::size_t>(other)];
  return k.collider->DistanceTo(k.core, *o.collider, o.core) <= 0.0f;
}

void TriggerContacts::Link(int keeper, int other) {
  proxies_[static_cast<std::size_t>(keeper)].contacts.push_back(other);
  proxies_[static_cast<std::size_t>(other)].keptBy.push_back(keeper);
  MarkDirty(keeper);
}

void TriggerContacts::Unlink(int keeper, int other) {
  Erase(proxies_[static_cast<std::size_t>(keeper)].contacts, other);
  Erase(proxies_[static_cast<std::size_t>(other)].keptBy, keeper);
  MarkDirty(keeper);
}

void TriggerContacts::Recheck(int keeper, int other) {
  if (Keeper(keeper, other) != keeper || !Touches(keeper, other)) Unlink(keeper, other);
}

void TriggerContacts::MeetNear(int id) {
  const std::uint64_t query = ++query_;
  Proxy& self = proxies_[static_cast<std::size_t>(id)];
  marks_[static_cast<std::size_t>(id)].asked = query;
  // Its pairs were just asked again and are still kept: meeting them through the grid would only
  // find them in the keeper's list, which grows long for a trigger that many colliders touch.
  for (int other : self.contacts) marks_[static_cast<std::size_t>(other)].asked = query;
  for (int keeper : self.keptBy) marks_[static_cast<std::size_t>(keeper)].asked = query;
  auto meet = [&](int other) {
    Mark& o = marks_[static_cast<std::size_t>(other)];
    // A collider met twice through two cells, or one that moved and met this one already.
    if (o.asked == query || o.met == frame_) return;
    o.asked = query;
    const int keeper = Keeper(id, other);
    if (keeper < 0) return;
    const int kept = keeper == id ? other : id;
    const auto& contacts = proxies_[static_cast<std::size_t>(keeper)].contacts;
    if (std::find(contacts.begin(), contacts.end(), kept) != contacts.end()) return;
    if (Touches(keeper, kept)) Link(keeper, kept);
  };
  const ColliderGrid::Span& span = self.span;
  if (span.wide) {
    for (std::size_t i = 0; i < watch_.size(); ++i)
      if (watch_[i].live) meet(static_cast<int>(i));
    return;
  }
  // Only the grids of layers that meet this one both ways; those outside the named layers meet
  // every layer that meets anything.
  for (std::uint64_t left = filedGrids_; left != 0; left &= left - 1) {
    const int g = __builtin_ctzll(left);
    const LayerMask theirs = g == UNNAMED_GRID ? Layers::EVERYTHING : meets_[static_cast<std::size_t>(g)];
    if ((self.meets & gridLayers_[static_cast<std::size_t>(g)]) && (theirs & self.layer))
      grids_[static_cast<std::size_t>(g)].ForEachNear(span, meet);
  }
}

void TriggerContacts::SortLayers() {
  gridLayers_.fill(0);
  for (int layer = 0; layer < Layers::COUNT; ++layer) {
    int first = 0;
    while (meets_[static_cast<std::size_t>(first)] != meets_[static_cast<std::size_t>(layer)]) ++first;
    gridOfLayer_[static_cast<std::size_t>(layer)] = first;
    gridLayers_[static_cast<std::size_t>(first)] |= Layers::Mask(layer);
  }
  gridLayers_[UNNAMED_GRID] = Layers::EVERYTHING;
}

void TriggerContacts::File(int id) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  const int layer = watch_[static_cast<std::size_t>(id)].layer;
  p.filedIn = GridOf(layer);
  const auto g = static_cast<std::size_t>(p.filedIn);
  grids_[g].Insert(id, p.span);
  if (filedCount_[g]++ == 0) filedGrids_ |= std::uint64_t{1} << g;
}

void TriggerContacts::Unfile(int id) {
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  if (p.filedIn < 0) return;
  const auto g = static_cast<std::size_t>(p.filedIn);
  grids_[g].Remove(id);
  if (--filedCount_[g] == 0) filedGrids_ &= ~(std::uint64_t{1} << g);
  p.filedIn = -1;
}

void TriggerContacts::Look(Collider& c, bool relayer, const LayerMatrix& meets) {
  const bool alive = c.IsActiveAndEnabled() && !c.IsDestroyPending();
  int id = ProxyOf(c);
  // A collider that leaves ends what it touched; one met by a pass that starts afresh (a
  // re-attached engine) still ends what it no longer touches.
  if (!alive || id < 0) {
    if (!c.touching_.empty()) MarkDirty(c);
    if (!alive) {
      if (id >= 0) leaving_.push_back(id);
      return;
    }
    id = Add(c);
    ++added_;
    watch_[static_cast<std::size_t>(id)].seen = frame_;
    Measure(id, c, meets);
    Proxy& p = proxies_[static_cast<std::size_t>(id)];
    p.span = ColliderGrid::SpanOf(p.min, p.max);
    File(id);
    moved_.push_back(id);
    return;
  }
  const Watch& w = watch_[static_cast<std::size_t>(id)];
  // The matrix is asked for last (which also lets the transform tell of its next change); told of
  // a change, the collider may still come out the same.
  const bool same = !relayer && c.center_ == w.center && c.isTrigger_ == w.trigger && c.Layer() == w.layer &&
                    c.Shape() == w.shape &&
                    c.transform().WorldRevision() == proxies_[static_cast<std::size_t>(id)].revision;
  if (same) return;
  Measure(id, c, meets);
  Proxy& p = proxies_[static_cast<std::size_t>(id)];
  const ColliderGrid::Span span = ColliderGrid::SpanOf(p.min, p.max);
  const int layer = watch_[static_cast<std::size_t>(id)].layer;
  if (GridOf(layer) != p.filedIn) {
    Unfile(id);
    p.span = span;
    File(id);
  } else if (!(span == p.span)) {
    p.span = span;
    grids_[static_cast<std::size_t>(p.filedIn)].Move(id, span);
  }
  moved_.push_back(id);
}

void TriggerContacts::Pass(Engine& engine, const LayerMatrix& meets) {
  ++frame_;
  // The layer matrix changes at set-up and on a run reset: every pair is asked again then.
  const bool relayer = !meetsKnown_ || meets != meets_;
  meets_ = meets;
  meetsKnown_ = true;
  // Every collider is looked at again below and moves to the grid of its layer's new set.
  if (relayer) SortLayers();
  moved_.clear();
  dirty_.clear();
  leaving_.clear();
  added_ = 0;
  told_.swap(queue_);
  queue_.clear();
  for (Collider* c : told_)
    if (c) c->queueSlot_ = -1;
  if (!walked_ || relayer) {
    // Every collider of the engine, in the order of its list.
    walked_ = true;
    engine.FindObjectsOfType<Collider>(all_, true);
    std::size_t seen = 0;
    const std::size_t count = all_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + PREFETCH_AHEAD < count) __builtin_prefetch(all_[i + PREFETCH_AHEAD]);
      Collider* c = all_[i];
      const int id = ProxyOf(*c);
      if (id >= 0) {
        watch_[static_cast<std::size_t>(id)].seen = frame_;
        ++seen;
      }
      Look(*c, relayer, meets);
    }
    all_.clear();
    // Proxies whose collider is no longer listed: freed, or on an object being destroyed.
    if (seen + added_ < liveCount_)
      for (std::size_t id = 0; id < watch_.size(); ++id)
        if (watch_[id].live && watch_[id].seen != frame_) Drop(static_cast<int>(id), false);
    gone_.clear();
  } else {
    // Only the colliders that told of a change, in the order of the engine's list.
    toldSorted_.clear();
    for (Collider* c : told_)
      if (c) toldSorted_.emplace_back(OrderOf(*c), c);
    std::sort(toldSorted_.begin(), toldSorted_.end());
    for (auto& [order, c] : toldSorted_) {
      if (!c->gameObject().IsDestroyPending()) {
        Look(*c, false, meets);
        continue;
      }
      // Left out of the list from now on: its partners end their contacts, it hears nothing.
      const int id = ProxyOf(*c);
      if (id >= 0) gone_.push_back(id);
    }
    std::sort(gone_.begin(), gone_.end());
    for (int id : gone_) Drop(id, false);
    gone_.clear();
  }
  for (int id : leaving_) {
    Collider* c = watch_[static_cast<std::size_t>(id)].collider;
    Drop(id, true);
    c->proxy_ = -1;
  }
  // A collider told of but not kept hears of the engine again when it is enabled.
  for (Collider* c : told_)
    if (c && c->contacts_ == this && c->queueSlot_ < 0 && ProxyOf(*c) < 0) c->contacts_ = nullptr;
  told_.clear();
  for (int id : moved_) {
    Proxy& m = proxies_[static_cast<std::size_t>(id)];
    // Its pairs are asked again (a recheck may drop them from the lists walked, hence the copies);
    // a partner that moved and was met already asked them.
    partners_.assign(m.keptBy.begin(), m.keptBy.end());
    for (int keeper : partners_)
      if (marks_[static_cast<std::size_t>(keeper)].met != frame_) Recheck(keeper, id);
    partners_.assign(m.contacts.begin(), m.contacts.end());
    for (int other : partners_)
      if (marks_[static_cast<std::size_t>(other)].met != frame_) Recheck(id, other);
    MeetNear(id);
    marks_[static_cast<std::size_t>(id)].met = frame_;
  }
  // Triggers in the order of the collider list, each one's entries in that order, then its exits
  // in the order it met them: the order a full scan gives.
  std::sort(dirty_.begin(), dirty_.end(), [](const Dirty& a, const Dirty& b) { return a.order < b.order; });
  dirty_.erase(
      std::unique(dirty_.begin(), dirty_.end(), [](const Dirty& a, const Dirty& b) { return a.order == b.order; }),
      dirty_.end());
  struct Change {
    Handle<Collider> a, b;
    bool enter;
  };
  std::vector<Change> changes;
  for (const Dirty& d : dirty_) {
    Collider* t = d.collider;
    const int id = ProxyOf(*t);
    nowSorted_.clear();
    if (id >= 0)
      for (int other : proxies_[static_cast<std::size_t>(id)].contacts) {
        const Watch& o = watch_[static_cast<std::size_t>(other)];
        nowSorted_.emplace_back(o.order, o.collider);
      }
    if (nowSorted_.empty() && t->touching_.empty()) continue;
    std::sort(nowSorted_.begin(), nowSorted_.end());
    now_.clear();
    for (auto& [order, c] : nowSorted_) now_.emplace_back(c);
    if (now_ == t->touching_) continue;
    for (auto& h : now_)
      if (std::find(t->touching_.begin(), t->touching_.end(), h) == t->touching_.end())
        changes.push_back({Handle<Collider>(t), h, true});
    for (auto& h : t->touching_)
      if (h && std::find(now_.begin(), now_.end(), h) == now_.end()) changes.push_back({Handle<Collider>(t), h, false});
    t->touching_.assign(now_.begin(), now_.end());
  }
  // Listeners run after the pass, so they may move or destroy objects freely.
  for (auto& ch : changes) {
    if (!ch.a || !ch.b) continue;
    Collider& a = *ch.a;
    Collider& b = *ch.b;
    if (ch.enter) {
      Tell(a, [&](TriggerListener& l) { l.OnTriggerEnter(b); });
      if (ch.a && ch.b) Tell(b, [&](TriggerListener& l) { l.OnTriggerEnter(a); });
    } else {
      Tell(a, [&](TriggerListener& l) { l.OnTriggerExit(b); });
      if (ch.a && ch.b) Tell(b, [&](TriggerListener& l) { l.OnTriggerExit(a); });
    }
  }
}

}  // namespace thornveil::engine
