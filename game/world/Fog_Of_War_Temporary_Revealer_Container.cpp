#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"

#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

namespace thornveil {

void Fog_Of_War_Temporary_Revealer_Container::ReturnToPool() {
  engine::GameObject* revealer = TemporaryFogRevealer.Get();
  TemporaryFogRevealer = nullptr;
  if (!revealer) return;
  if (auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Instance.Get()) {
    pool->Return(revealer);
  } else {
    revealer->SetActive(false);
  }
}

}  // namespace thornveil
