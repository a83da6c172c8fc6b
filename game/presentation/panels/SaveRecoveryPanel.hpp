#pragma once
// Explains how a lost save can be recovered; the e-mail-us panel opens it. Its text is part of
// the panel asset.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class SaveRecoveryPanel : public Base_Panel {
 public:
  static constexpr float HIDE_TIMER = 0.5f;
  static engine::InstanceSlot<SaveRecoveryPanel> Instance;

  engine::Handle<engine::Button> _okayButton;
  engine::Handle<Auto_Scroll> _autoScroll;

  void ShowPanel(int sfxType = 0, bool isForceShow = false, bool isSkipUnfollow = false) override;
  void OnOkayButtonTap();

  void Awake() override;
  void OnDestroy() override;
  ~SaveRecoveryPanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
