#pragma once
// The social log-in controller: its start-up step, run once by the one-time initialiser, and the
// log-in state kept in the saved social record. No social network is configured, so a log-in
// request is only counted.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class FacebookController : public engine::Component {
 public:
  static engine::InstanceSlot<FacebookController> Instance;

  void StartSetup() { ++startSetupCount; }

  // From the saved record; false without a save.
  static bool IsLogin();
  // No effect when logged out.
  void Logout();
  // No effect when logged in.
  void RequestLogin();

  int startSetupCount = 0;
  int loginRequestCount = 0;
  void Awake() override { Instance.ClaimFirst(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
