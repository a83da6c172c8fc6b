#pragma once
// The social log-in panel. So far its opening and its switch to the log-out view.
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class FacebookConnectPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<FacebookConnectPanel> Instance;

  engine::Handle<engine::GameObject> objLoginView;
  engine::Handle<engine::GameObject> objLogoutView;

  void ShowLogout();
  bool IsLogoutView() const { return isLogoutView_; }

  void Awake() override;
  void OnDestroy() override;
  ~FacebookConnectPanel() override { Instance.Release(this); }

 private:
  bool isLogoutView_ = false;
};

}  // namespace thornveil
