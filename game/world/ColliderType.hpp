#pragma once
// Tags a collider with the kind of building or node it belongs to, so map-wide overlap tests
// (the boss placement) can tell a house from a bush without knowing either class.
#include "engine/core/Object.hpp"

namespace thornveil {

class ColliderType : public engine::Component {
 public:
  enum class Type : int {
    None = 0,
    Farm = 1,
    House = 2,
    Decoration = 3,
    Statue = 4,
    Museum = 5,
    Hotspring = 6,
    Portal = 7,
    PinkBean = 8,
    Bush = 9,
    Tree = 10,
    Rock = 11,
    Marble = 12,
    Dungeon = 13,
    HiringBoard = 14,
  };

  ColliderType() = default;
  explicit ColliderType(Type t) : type(t) {}

  Type type = Type::None;
  Type GetColliderType() const { return type; }

  // Buildings and places a boss may not land on; decorations, nodes and hiring boards do not
  // keep it off.
  static bool IsBlockingBoss(Type type);
};

}  // namespace thornveil
