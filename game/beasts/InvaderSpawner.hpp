#pragma once
// The invader spawner. So far whether the camera may focus a spawned invader, and the least of
// sending the fought group off and bringing a new one.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class InvaderSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<InvaderSpawner> Instance;
  static inline auto& isReadyToFocus = Scene_Modes::isInvaderReadyToFocus;

  void Awake() override { Instance.Claim(this); }
  ~InvaderSpawner() override { Instance.Release(this); }

  // After the fought group's report: the village no longer focuses it; a won fight sends it off.
  void Scare(bool isPlayerWin);
  // Brings a group: inputId -1 for a new one, else the saved group of that id at its place.
  void Spawn(int inputId, std::optional<glm::vec3> respawnPosition, bool isForce, int saveSetListId);
};

}  // namespace thornveil
