#include "game/visitors/Wiseman_Healing_Controller.hpp"

#include "game/king/King_Spawn_From_Save.hpp"

namespace thornveil {

engine::RunValue<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup;

void Wiseman_Healing_Controller::Awake() {
  Instance.Claim(this);
  // The restore of the saved workers waits for this registry.
  King_Spawn_From_Save::healingRegistry.Claim(this);
}

void Wiseman_Healing_Controller::OnDestroy() {
  King_Spawn_From_Save::healingRegistry.Release(this);
  Instance.Release(this);
}

}  // namespace thornveil
