#pragma once
// The rest offer for one unit without a worker group (the visiting commander or god) whose
// energy ran out: one house, its price and how long the walk and the rest take. Yes queues the
// unit at the house.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Object_Resources;
class Worker;
namespace engine::nav {
class NavMeshAgent;
}

class NonGroupRestPanel : public Base_Panel {
 public:
  // Last created wins.
  static engine::InstanceSlot<NonGroupRestPanel> Instance;

  engine::Handle<engine::Button> btnNo, btnYes, btnYesFree, btnYesNotEnough;
  engine::Handle<engine::Text> _titleText, _etaText, _descriptionText;
  std::vector<engine::Handle<engine::Text>> _costTexts;
  std::vector<engine::Handle<engine::Image>> imgCosts;

  // Fills the panel for one unit and the house picked for it.
  void Initialize(Worker* worker, Object_Resources* house);
  void OnSetTitle();
  void OnSetFinishIn(const engine::nav::NavMeshAgent* agent, const std::vector<engine::Handle<Worker>>& sumWorkers);
  void OnSetCost();
  void OnSetTextRequest();

  void OnYesButtonTap();
  void OnYesFreeButtonTap();
  void OnYesNotEnoughButtonTap();
  void OnNoButtonTap();
  void OnRest();
  // Takes the price; false when the storage can no longer pay it, and nothing is taken.
  bool PayCost();

  const engine::nav::NavMeshAgent* Agent() const;
  const Deck_Data::Cost& Cost() const { return _cost; }

  void Awake() override;
  void OnDestroy() override;
  ~NonGroupRestPanel() override { Instance.Release(this); }

 private:
  // The house's queue takes the unit; false when the unit, the house or its queue is gone.
  bool CanRest() const;

  Deck_Data::Cost _cost;
  std::vector<engine::Handle<Worker>> _workers;
  std::vector<engine::Handle<Object_Resources>> _houses;
  engine::Handle<Worker> _worker;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
