/*
 * Connects Beast_Command's line hook to this pool: Awake installs a function that spawns a line
 * and fires it, and OnDestroy clears it.
 */
#include "game/autobattler/LineAttackPooling.hpp"

#include "game/autobattler/LineAttack.hpp"
#include "game/beasts/Beast_Command.hpp"

namespace thornveil {

void LineAttackPooling::Awake() {
  Pooling_Kind::Awake();
  Beast_Command::fireLineAttack = [](Base_Object* attacker, glm::vec3 takenAt, glm::vec3 from, glm::vec3 to,
                                     float power, bool isSpIncrease, std::optional<float> angle) {
    // Looked up at each shot rather than captured, so the hook follows whichever pool is
    // registered then.
    LineAttackPooling* pool = Instance.Get();
    engine::GameObject* o = pool ? pool->SpawnAndReturnObject(takenAt, 1.0f) : nullptr;
    if (LineAttack* line = o ? o->GetComponent<LineAttack>() : nullptr)
      line->Fire(attacker, from, to, power, isSpIncrease, angle);
  };
}

void LineAttackPooling::OnDestroy() {
  Pooling_Kind::OnDestroy();
  // Checked after the base has run: an Instance still set means another pool stands and needs the
  // hook.
  if (!Instance) Beast_Command::fireLineAttack = Beast_Command::LineAttackFire();
}

}  // namespace thornveil
