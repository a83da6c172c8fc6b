#pragma once
// The god powers' shared pieces as the scenes hold them: the end card that names the winner of
// an outbreak or a battle round, the pool of cast rings, and the two pools of unit bodies the
// zombies and the battle's fighters wear.
#include <cstddef>

namespace thornveil {

namespace engine {
class GameObject;
}
class PanelSpawner;
struct Battle_Field;

struct GodPower_Templates {
  static constexpr const char* END_CARD_TEMPLATE = "panel_zombie_end_card";
  static constexpr const char* CAST_RING_TEMPLATE = "pool_god_cast_time";
  static constexpr const char* WORKER_BODY_TEMPLATE = "body_zombie_worker";
  static constexpr const char* HUNTER_BODY_TEMPLATE = "body_zombie_hunter";
  // The body's child that only the village uses (the carried load, the fog hole); a body that
  // turns fighter drops it.
  static constexpr int VILLAGE_ONLY_CHILD_INDEX = 1;
  static constexpr float CAST_RING_SIZE = 2.4f;

  // Registers the card and the ring; once per run, before a spawner or a pool loads one.
  static void RegisterTemplates();
  // Adds the end card's panel type to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The pool of cast rings under a parent.
  static void BuildCastRingPool(engine::GameObject& parent);
  // The two body pools of a battlefield, their bodies dressed as its file says, each warmed with
  // a body for every cell so that no fight creates one.
  static void BuildBodyPools(const Battle_Field& field);
};

}  // namespace thornveil
