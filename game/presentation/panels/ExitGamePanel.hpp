#pragma once
// Asks whether to leave the game; leaving saves first and then opens the exit scene.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class ExitGamePanel : public Base_Panel {
 public:
  static engine::InstanceSlot<ExitGamePanel> Instance;

  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnExit;

  void OnCloseButtonTap();
  void OnExitButtonTap();

  void Awake() override;
  void OnDestroy() override;
  ~ExitGamePanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
