/*
 * Connects King to hunting through two static hooks, so King can ask for a fighting body or a
 * respawn without calling this class by name. One path puts a Hunter on a worker and readies it
 * with a style record. The other walks the king's beasts and brings dead ones of one level back,
 * each at a freshly chosen place. No state is kept here, and until Register has run neither hook
 * leads to this code.
 */
#include "game/hunting/King_Hunt.hpp"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/world/CalculateDistance.hpp"

namespace thornveil {

void King_Hunt::Register() {
  King::checkToRespawnBeast = [](King& king, int lv) { CheckToRespawnBeast(king, lv); };
  King::giveFightingBody = [](Worker& worker, const Beast_Data* style, bool isColliderBody) {
    GiveFightingBody(worker, style, isColliderBody);
  };
}

void King_Hunt::GiveFightingBody(Worker& worker, const Beast_Data* style, bool isColliderBody) {
  Hunter* body = &Hunter::GiveTo(worker);
  // The worker's collider stands for its body, so beasts' area blows find the hunter.
  if (isColliderBody)
    if (WorkerCollider* collider = worker.gameObject().GetComponentInChildren<WorkerCollider>(true))
      collider->beast = engine::Handle<Beast>(body);
  body->PreInitialize(style);
}

void King_Hunt::CheckToRespawnBeast(King& king, int lv) {
  if (king.GetAvailableBeastCount(lv) > King::RESPAWN_AVAILABLE_LIMIT) return;
  int count = 0;
  // A copy: a beast brought back may be registered again by its spawn.
  const std::vector<engine::Handle<Fight_Target>> list = king.Beasts();
  for (const auto& h : list) {
    // The count grows only on a respawn, so skipped entries do not use up the allowance.
    if (count >= King::RESPAWN_PER_CALL) break;
    auto* b = dynamic_cast<Beast*>(h.Get());
    // A handle that is empty or holds something other than a Beast gives null here. IsReusable has
    // to come first, because the reads after it rely on it having refused null.
    if (!Beast_Respawn::IsReusable(b) || !b->beast_Data || b->beast_Data->level != lv) continue;
    Beast_Respawn* respawn = b->beast_Respawn.Get();
    std::optional<glm::vec3> at;
    if (const auto& spawn = King::getBeastSpawnPoint.Get()) at = spawn(lv);
    if (!at) {
      Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
      const float farthest = holder ? holder->FarestDistance() : 0.0f;
      at = CalculateDistance::GetRandomPosition(12.0f, farthest, 3);
    }
    // The place comes from the king's spawn hook, then from a random position, and at the last
    // from the world origin.
    respawn->RespawnNoTimer(at.value_or(glm::vec3(0.0f)), false);
    ++count;
  }
}

}  // namespace thornveil
