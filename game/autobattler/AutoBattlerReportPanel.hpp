#pragma once
// The report of the last fight, shown in the village on the return. So far its kind and the
// confirmation, which settles what the fight decided: chests become ready to unlock, a beaten
// invader group leaves and a beaten boss is removed.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class AutoBattlerReportPanel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<AutoBattlerReportPanel> Instance;
  static inline auto& isShowing = AutoBattler_Launch::isReportShowing;
  // The report was confirmed; true when the player won. Visitors that follow a fight listen.
  static inline engine::Event<bool> onSettled;

  // Set on the panel; may be missing.
  engine::Handle<engine::Button> _okayButton;

  // The kind of the battle reported, read when the king's speech ends.
  bool _isDungeon = false;
  bool _isBoss = false;

  void Awake() override;
  void OnDestroy() override;

  // Takes the kind of the battle from the launch flags and shows the report.
  void Setup();
  void OnOkayButtonTap();

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
