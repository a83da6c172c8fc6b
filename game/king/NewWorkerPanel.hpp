#pragma once
// The panel where the player trades with a visiting recruit: one or two illustrated choices,
// their price in food, gems or free, and the trade that pays and brings the new worker, explorer
// or dino egg at the recruit.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/NewWorkerClasses.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

struct Worker_Data;

class NewWorkerPanel : public Base_Panel {
 public:
  using TradeType = new_worker_panel::TradeType;
  enum class SelectSide : int { None = 0, Left = 1, Right = 2 };
  static constexpr float TRADE_TAP_BLOCK_SECONDS = 1.5f;
  static constexpr float NEED_MORE_HINT_SECONDS = 2.0f;
  static constexpr const char* UNSELECTED_GREY = "9A8B8B";

  static inline engine::InstanceSlot<NewWorkerPanel> Instance;
  static inline engine::Event<TradeType>& onSuccessTrade = Scene_Events::onSuccessTrade;
  static inline engine::Event<> onPanelClosed;
  // The egg keeper places a dino egg of the sub-class at the point; it installs itself here.
  // False when no egg could be placed.
  static inline engine::RunValue<std::function<bool(worker_group::SubClasses, glm::vec3)>> addDinoEgg;
  // Opens the shop at its resource offer; the shop installs it.
  static inline engine::RunValue<std::function<void()>> openShopOnResourceNotEnough;

  NewWorkerPanel() { Instance.Claim(this); }
  ~NewWorkerPanel() override { Instance.Release(this); }

  engine::Handle<engine::Text> _titleText, _descriptionText, _costText;
  engine::Handle<engine::GameObject> _oneChoiceObject, _twoChoiceObject;
  engine::Handle<engine::Image> _rewardImage, _leftSideRewardImage, _rightSideRewardImage, _leftSideRewardOutlineImage,
      _rightSideRewardOutlineImage, _costImage;
  engine::Handle<engine::GameObject> _leftSideSelectedObject, _rightSideSelectedObject;
  engine::Handle<engine::Button> _leftSideButton, _rightSideButton, _closeButton, _tradeButton;
  engine::Handle<engine::GameObject> _notEnoughCostObject, _freeCostObject;

  void Awake() override;
  void OnHidePanelCompleteAnimation() override;

  void Setup(worker_group::Classes leftSideClass, worker_group::SubClasses leftSideSubClass,
             worker_group::Classes rightSideClass, worker_group::SubClasses rightSideSubClass, glm::vec3 spawnPosition,
             TradeType tradeType);
  void Select(SelectSide selectSide);
  void OnLeftSideButtonTap() { Select(SelectSide::Left); }
  void OnRightSideButtonTap() { Select(SelectSide::Right); }
  void SetupChoice(bool isTwoChoice);
  void SetupTitle(const std::string& text);
  void SetupDescription(const std::string& text);
  void SetupRewards();
  void SetupCost();
  void OnTradeButtonTap();
  void OnCloseButtonTap();
  void ClearTutorial();

  NewWorkerClasses::Type GetLeftClass() const;
  NewWorkerClasses::Type GetRightClass() const;
  SelectSide GetSelectSide() const { return _selectSide; }
  TradeType GetTradeType() const { return _tradeType; }
  CurrencyType CostType() const { return _costType; }
  int CostAmount() const { return _costAmount; }
  bool IsTwoChoice() const { return _rightSideClass != worker_group::Classes::Null; }

 private:
  // Whether the chosen side can be created now; a trade that cannot create stops before paying.
  bool CanCreate(worker_group::SubClasses chosenSub) const;
  void ShowNeedMore();

  CurrencyType _costType = CurrencyType::Food;
  int _costAmount = 0;
  SelectSide _selectSide = SelectSide::None;
  worker_group::Classes _leftSideClass = worker_group::Classes::Null, _rightSideClass = worker_group::Classes::Null;
  worker_group::SubClasses _leftSideSubClass = worker_group::SubClasses::None,
                           _rightSideSubClass = worker_group::SubClasses::None;
  const Worker_Data* _leftSideWorkerData = nullptr;
  const Worker_Data* _rightSideWorkerData = nullptr;
  glm::vec3 _spawnPosition{0.0f};
  TradeType _tradeType = TradeType::None;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
