#pragma once
// A built decoration that makes a little of one currency on its own: a saved timer counts down
// (also while the game is closed), the look changes in equal stages, and when it is done a
// bubble shows the currency; a tap collects a random drop into storage.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/BonusDecoration_Data.hpp"
#include "game/buildings/DecorationBonusInventory.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Object_Resources;

class Decoration_Bonus : public engine::Component {
 public:
  // placement, amount, mapID
  static inline engine::Event<const std::string&, int, int> onPinkBeanDecorationTap;

  BonusDecoration_Data decoration_Data;
  engine::Handle<engine::SpriteRenderer> decorRenderer;
  engine::Handle<engine::GameObject> fireObject;
  engine::Handle<Object_Resources> object_Resources;
  CurrencyType currency_Type = CurrencyType::Wood;
  engine::Handle<engine::GameObject> objBubble;
  engine::Handle<engine::SpriteRenderer> _rewardSpriteRenderer;
  glm::vec3 addedPoofPositon{0.0f};

  // The saved row, looked up by the node's uid on each use so rows added by other
  // decorations never leave a moved one behind; null until the row is made.
  DecorationBonusInventory::Data* SaveDatabase();
  bool IsTapable();
  bool IsPinkBeanBonusReady() const;
  bool IsReadyToCollect() const { return _isReadyToCollect; }
  int CurrentState() const { return _currentState; }
  float TimerToPop() const { return _timerToPop; }
  int MinimumDrop() const { return _minimumDrop; }
  int MaximumDrop() const { return _maximumDrop; }
  // Collected over this decoration's life in this scene.
  int CollectedTotal() const { return _collectedTotal; }
  // Threshold i: the timer at or below which stage i + 1 shows.
  float Threshold(int i) const;

  void RefreshSaveData();
  void StartIdle();
  void Collect();
  void ChangeStage(int stage);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Idle();
  void ReadSettings();
  void OnDecorationTap(engine::GameObject* tapped);

  std::string _uid;  // key of the saved row once made
  float _timerToPop = 0.0f;
  int _minimumDrop = 0;
  int _maximumDrop = 0;
  int _currentState = 0;
  int _previousState = -1;
  int _stateCount = 0;
  bool _isReadyToCollect = false;
  int _collectedTotal = 0;
  engine::RoutineHandle _idle;
  engine::Subscriptions _subs;
  engine::Subscription _spriteChange;
};

}  // namespace thornveil
