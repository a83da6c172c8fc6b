#include "game/shop/AdsController.hpp"

#include "game/presentation/Load_Scene_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<AdsController> AdsController::Instance;

void AdsController::Awake() { Instance.Claim(this); }
void AdsController::OnDestroy() { Instance.Release(this); }
void AdsController::Start() { StartRoutine(ConsentStep()); }

engine::Routine AdsController::ConsentStep() {
  while (!Load_Scene_Controller::isReadyToCheckConsent) co_await engine::WaitFrame{};
  if (Load_Scene_Controller::Instance) Load_Scene_Controller::Instance->OnIOSConsentRespond();
}

}  // namespace thornveil
