#pragma once
// The e-mail-us panel. So far its opening and the button that explains how a lost save can be
// recovered; the mail buttons come with the online services.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class EmailUsPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<EmailUsPanel> Instance;

  engine::Handle<engine::Button> _saveRecoveryButton;

  // Tap sound, then the save-recovery panel once its template and the pending loads are in.
  void OnSaveRecoveryButtonTap();

  void Awake() override;
  void OnDestroy() override;
  ~EmailUsPanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
