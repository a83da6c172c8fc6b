#pragma once
// Starts the platform services once per run: sign-in, analytics, social log-in and the shop.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class PlatformSignIn_Controller;
class Analytics_Hub;
class FacebookController;
class IAP_Controller;

class OneTimeInitialize : public engine::Component {
 public:
  static engine::InstanceSlot<OneTimeInitialize> Instance;

  engine::Handle<PlatformSignIn_Controller> _platformSignIn;
  engine::Handle<Analytics_Hub> _analytics;
  engine::Handle<FacebookController> _facebook;
  engine::Handle<IAP_Controller> _iapController;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool _isDuplicate = false;
};

}  // namespace thornveil
