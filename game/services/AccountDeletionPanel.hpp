#pragma once
// Deletes the player's account data and starts the game over once they confirm.
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class AccountDeletionPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<AccountDeletionPanel> Instance;

  engine::Handle<engine::Button> _confirmButton;

  void OnConfirmButtonTap();

  void Awake() override;
  void OnDestroy() override;
  ~AccountDeletionPanel() override { Instance.Release(this); }

 private:
  engine::Subscription confirm_;
};

}  // namespace thornveil
