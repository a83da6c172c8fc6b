/*
 * Keeps one instance alive across scene loads and has it set up its services in two passes, the
 * early one in Awake and the later one in Start. A second instance marks itself and asks to be
 * destroyed, and Start and OnDestroy then do nothing for it.
 */
#include "game/scenes/OneTimeInitialize.hpp"

#include "game/services/Analytics_Hub.hpp"
#include "game/services/FacebookController.hpp"
#include "game/services/PlatformSignIn_Controller.hpp"
#include "game/shop/IAP_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<OneTimeInitialize> OneTimeInitialize::Instance;

void OneTimeInitialize::Awake() {
  if (Instance && Instance.Get() != this) {
    _isDuplicate = true;
    engine::Destroy(&gameObject());
    return;
  }
  Instance.Claim(this);
  gameObject().SetParent(nullptr, true);
  engine::DontDestroyOnLoad(&gameObject());
  if (_platformSignIn) PlatformSignIn_Controller::Instance.Claim(_platformSignIn.Get());
  if (_analytics) _analytics->AwakeSetup();
  if (_iapController) _iapController->AwakeSetup();
}

void OneTimeInitialize::Start() {
  if (_isDuplicate) return;
  if (_platformSignIn) _platformSignIn->StartSetup();
  if (_analytics) _analytics->StartSetup();
  if (_facebook) _facebook->StartSetup();
  if (_iapController) _iapController->StartSetup();
}

void OneTimeInitialize::OnDestroy() {
  // A duplicate never claimed the slot, so only the instance that did gives it back.
  if (!_isDuplicate) Instance.Release(this);
}

}  // namespace thornveil
