#pragma once
// The trigger contacts of one engine, kept from frame to frame. A world holds thousands of resting
// colliders (nodes, markers, sites, fog tiles) and a few hundred moving ones: each frame only the
// colliders that told the pass they moved, turned, changed shape, layer or trigger flag, or came
// and went are looked at, measured again and met against the others through the grid of their
// boxes, and only the triggers whose contacts changed are told. What they hear, and in which order, is what a full
// scan of every pair would tell: triggers in the order of the collider list, each one's entries
// in that order, then its exits in the order it met them.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ColliderGrid.hpp"
#include "engine/render/Layers.hpp"

namespace thornveil::engine {

class TriggerContacts {
 public:
  // Row n: the layers that layer n meets.
  using LayerMatrix = std::array<LayerMask, Layers::COUNT>;

  TriggerContacts();
  ~TriggerContacts();
  TriggerContacts(const TriggerContacts&) = delete;
  TriggerContacts& operator=(const TriggerContacts&) = delete;

  // One frame's pass: updates the contacts, then tells the listeners of those that began or ended.
  void Pass(Engine& engine, const LayerMatrix& meets);

  // A collider that may have changed (moved, reshaped, enabled, disabled, re-layered, or about to
  // be destroyed): the next pass looks at it again. Only the first pass walks every collider;
  // the later ones walk those they were told of.
  void Queue(Collider& c);
  // A collider being freed: the pass lets go of it.
  void Forget(Collider& c);

 private:
  // A collider's place in the engine's collider list: object id, then attach order.
  struct Order {
    ObjectId object = 0;
    std::uint64_t attach = 0;
    auto operator<=>(const Order&) const = default;
  };
  static Order OrderOf(const Collider& c) { return {c.gameObject().Id(), c.AttachOrder()}; }
  // What the pass compares of a collider it was told of, to learn whether it changed.
  struct alignas(64) Watch {
    Collider* collider = nullptr;  // cleared when the collider is freed
    std::uint64_t seen = 0;        // the last frame that listed it
    glm::vec3 center{0.0f};
    glm::vec4 shape{0.0f};
    int layer = 0;
    Order order;
    bool trigger = false;
    bool live = false;
    Collider::CoreShape core;  // measured with the box
  };
  // What the pairs are found and kept by; a query reads the first line of each one it meets.
  struct alignas(64) Proxy {
    std::uint64_t revision = 0;        // the transform's, when the box was measured
    glm::vec3 min{0.0f}, max{0.0f};    // the world box, with a little slack
    ObjectId object = 0;
    LayerMask layer = 0, meets = 0;
    bool trigger = false;
    ColliderGrid::Span span;
    int filedIn = -1;           // the grid of its layer, while filed
    std::vector<int> contacts;  // the others this trigger touches; the pair is kept here
    std::vector<int> keptBy;    // the triggers that keep a pair with this one
  };

  int ProxyOf(const Collider& c) const;
  int Add(Collider& c);
  void Measure(int id, const Collider& c, const LayerMatrix& meets);
  // Takes a proxy out with all its pairs. Its partners are told; the proxy itself only while its
  // collider is still in the list (one being destroyed keeps what it touched and tells nothing).
  void Drop(int id, bool listed);
  // The proxy that would keep a pair of the two, or -1 when they cannot touch.
  int Keeper(int a, int b) const;
  bool Touches(int keeper, int other) const;
  void Link(int keeper, int other);
  void Unlink(int keeper, int other);
  void Recheck(int keeper, int other);
  void MeetNear(int id);
  // Files a proxy in the grid of its layer, or takes it out of the one it is in.
  void File(int id);
  void Unfile(int id);
  void MarkDirty(int id);
  void MarkDirty(Collider& c);
  // Whether the engine's collider list holds it: freed colliders and those of objects being
  // destroyed are left out.
  bool Listed(int id) const;
  // One collider of the list, looked at again.
  void Look(Collider& c, bool relayer, const LayerMatrix& meets);
  // Calls the collider's active trigger listeners, in attach order.
  template <class F>
  static void Tell(Collider& collider, F&& call);

  std::uint32_t self_;  // which pass a collider's proxy number belongs to
  std::uint64_t frame_ = 0, query_ = 0;
  LayerMatrix meets_{};
  bool meetsKnown_ = false;
  std::vector<Watch> watch_;  // by proxy
  std::vector<Proxy> proxies_;
  // By proxy, apart from the proxies: a query meets most ids several times over (once per cell they
  // share) and this is all it reads of an id it met already.
  struct Mark {
    std::uint64_t asked = 0, met = 0;  // the query that met it last, the frame it met the others
  };
  std::vector<Mark> marks_;
  std::vector<int> free_;
  std::size_t liveCount_ = 0;
  // One grid per set of layers that meet the same layers, and one for colliders outside the named
  // layers: where workers crowd, most colliders under a cell are on layers the one asking ignores
  // (fog holes beside fog holes, fog tiles over units), and a query walks only the grids it meets.
  // A grid is numbered after the first layer of its set.
  static constexpr int UNNAMED_GRID = Layers::COUNT;
  int GridOf(int layer) const {
    return layer >= 0 && layer < Layers::COUNT ? gridOfLayer_[static_cast<std::size_t>(layer)] : UNNAMED_GRID;
  }
  void SortLayers();
  std::array<int, Layers::COUNT> gridOfLayer_{};
  std::array<LayerMask, Layers::COUNT + 1> gridLayers_{};  // the layers filed in each grid
  std::array<int, Layers::COUNT + 1> filedCount_{};
  std::uint64_t filedGrids_ = 0;  // the grids holding any proxy
  // Scratch kept between frames, so a frame in which nothing starts or stops touching allocates
  // nothing.
  std::vector<Collider*> all_;
  std::vector<Collider*> queue_, told_;
  bool walked_ = false;  // once every collider was walked
  std::vector<int> moved_, leaving_, gone_, partners_;
  std::size_t added_ = 0;
  struct Dirty {
    Order order;
    Collider* collider;
  };
  std::vector<Dirty> dirty_;
  std::vector<std::pair<Order, Collider*>> nowSorted_, toldSorted_;
  std::vector<Handle<Collider>> now_;
  // Last, so that the fields every pass reads stay together ahead of the grids.
  std::array<ColliderGrid, Layers::COUNT + 1> grids_;
};

}  // namespace thornveil::engine
