/*
 * Waits for the museum's built event, then picks one dungeon, lifts the fog from its node and
 * shows the tap hint at its bubble position.
 */
#include "game/museum/DungeonTutorial.hpp"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

void DungeonTutorial::Awake() {
  subs_ += Museum::onMuseumBuilt.Subscribe([this] { OnMuseumBuilt(); });
}

void DungeonTutorial::OnMuseumBuilt() {
  std::vector<Dungeon*> dungeons = Owner().FindObjectsOfType<Dungeon>();
  if (dungeons.empty()) return;
  // Distance is measured from the world origin, not from the museum: a dungeon at (3, 4, 0) has
  // length 5 and comes before one at (6, 0, 0). Equal distances keep the order in which the
  // dungeons were found.
  std::stable_sort(dungeons.begin(), dungeons.end(), [](const Dungeon* a, const Dungeon* b) {
    return glm::length(a->transform().Position()) < glm::length(b->transform().Position());
  });
  Dungeon* nearest = dungeons.front();
  Object_Resources* node = nearest->object_Resources.Get();
  // Without a node the hint is skipped too, and no other dungeon is tried.
  if (!node) return;
  if (Fog_Of_War_Object_SetActive* fog = node->fog_Of_War_Object_SetActive.Get()) fog->SetRendererActive(true, true);
  if (HintTutorial::Instance)
    HintTutorial::Instance->ShowInWorld(nearest->CooldownBubblePosition(), hint_tutorial::HintType::DungeonTap);
}

}  // namespace thornveil
