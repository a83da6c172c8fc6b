#pragma once
// One row of the battle report: a currency, a chest or a worker with its "x" amount. A currency
// row marked as the advert's shows what watching it would add.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"

namespace thornveil {

class Resources_Drop_Data;

class InvaderDisplayItem : public engine::Component {
 public:
  std::vector<engine::Handle<ShopContentDisplay>> _displays;
  engine::Handle<engine::Text> _amountText;
  bool _isSmallSizeRewards = false;
  engine::Handle<engine::GameObject> _adHintObject;
  // Several workers of one kind stand as one picture.
  bool IS_SHOW_ONE_WORKER_IF_SAME_CLASS = false;

  // A currency without a display record shows its amount only.
  void ShowResource(CurrencyType currencyType, int amount, bool isAd);
  // A missing drop record shows the amount only.
  void ShowChest(const Resources_Drop_Data* resourceDropData, int amount);
  void ShowWorker(engine::AnimatorControllerPtr controller, int amount);

  // What the row shows now (the report and tests read it back).
  bool IsAdHint() const;
  int ShownIcons() const;

 private:
  void HideIcons();
  void ShowAmount(int amount);
};

}  // namespace thornveil
