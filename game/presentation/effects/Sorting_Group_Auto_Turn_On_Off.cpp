/*
 * Raises one static event with the type, whether it is out of view, and the object to point at.
 * Camera callbacks feed it for any type but none; a boss also reports on spawn and death.
 */
#include "game/presentation/effects/Sorting_Group_Auto_Turn_On_Off.hpp"

#include <glm/glm.hpp>

#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

using namespace engine;

void Sorting_Group_Auto_Turn_On_Off::Awake() {
  if (type != Type::boss) return;
  bossEvents_ += Scene_Events::onBossSpawned.Subscribe([this] {
    // Measured from the world origin: a boss at (9, 0, 9) is about 12.7 away and is announced as
    // out of view.
    if (glm::length(transform().Position()) > MIN_DIST_TO_SPAWN_BOSS_INDICATOR) onVisibilityChanged.Raise(type, true, Target());
  });
  bossEvents_ += Fight_Target::onTargetDead.Subscribe([this](Fight_Target* beast) {
    // A dead boss is reported as visible.
    if (beast && beast->SpriteObject() == &gameObject()) Report(false);
  });
}

// The handlers capture this, so they must go with it.
void Sorting_Group_Auto_Turn_On_Off::OnDestroy() { bossEvents_.Clear(); }

void Sorting_Group_Auto_Turn_On_Off::Report(bool isInvisible) {
  if (type == Type::none || !gameObject().ActiveInHierarchy()) return;
  onVisibilityChanged.Raise(type, isInvisible, Target());
}

}  // namespace thornveil
