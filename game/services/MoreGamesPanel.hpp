#pragma once
// The panel of the maker's other games. So far its opening and its closing, which hands over to
// the offline income when the what's-new panel opened it.
#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class MoreGamesPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<MoreGamesPanel> Instance;
  // Set by the what's-new panel when it opened this one.
  static inline engine::RunValue<bool> isFromWhatNewPanel = false;
  // Closed after the what's-new panel opened it: the king's tap opens the offline income.
  static engine::Event<>& onAutoOpenPassiveIncomePanel();

  // Null: the first of btnsClose.
  engine::Handle<engine::Button> btnClose;

  void OnCloseButtonTap();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~MoreGamesPanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
