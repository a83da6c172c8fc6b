#pragma once
// A statue for one worker class. Once built, beans thrown at it fill its saved timer; while the
// timer runs, the workers of its class carry the statue buff. The timer runs down only while
// the world is on screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/StatueInventory.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

class Object_Resources;
class Pulser;
class Take_Damage_Animation;
class GameSettingData;

class Statue : public engine::Component, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Statue; }
  static constexpr float LERP_TIMER_MAX = 2.0f;
  static constexpr float STATUE_HINT_OFFSET = 7.0f;
  static constexpr float MIN_MAX_TIMER = 60.0f;
  static constexpr float WORKER_AMOUNT_SHOW_TIME = 2.0f;

  static inline auto& onStatueBuffFired = WorkerStatueBuff::statueBuffFired;
  // workerType, amount, currentAmountOnStatue, statueUnlockedCount, mapID
  static inline engine::Event<worker_group::Classes, int, int, int, int> onStatueFillBean;

  int statueId = 0;
  worker_group::Classes classes = worker_group::Classes::Miner;
  // Sprite keys per class: 0 buff off, 1 buff on, 2 running out.
  std::vector<std::string> minerStatueSpritesAA, woodcutterStatueSpritesAA, harvesterStatueSpritesAA,
      builderStatueSpritesAA, farmerStatueSpritesAA, hunterStatueSpritesAA;

  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::Handle<Object_Resources> objectResources;
  engine::Handle<engine::GameObject> objTapCollider;
  engine::Handle<engine::GameObject> objPinkBeanBubble;
  engine::Handle<engine::GameObject> objPinkBeanTimerBubble;
  engine::Handle<engine::Image> imgPinkBeanTimer;
  engine::Handle<engine::Text> _activeDurationText;
  engine::Handle<engine::GameObject> objBuffParticle;
  engine::Handle<Take_Damage_Animation> takeDamageAnimation;
  engine::Handle<Pulser> pulser;
  engine::Handle<engine::GameObject> objPinkBeanWorkerAmountBubble;
  engine::Handle<engine::Image> imgPinkBeanWorkerClass;
  engine::Handle<engine::Text> _workerAmountText;
  engine::Handle<engine::Animator> timerAnim;
  engine::Handle<engine::Image> imgClasses;
  engine::SpritePtr sprMiner, sprWoodcutter, sprHarvester, sprBuilder, sprFarmer, sprHunter;
  engine::SpritePtr sprMinerIdle, sprWoodcutterIdle, sprHarvesterIdle, sprBuilderIdle, sprFarmerIdle, sprHunterIdle;

  worker_group::Classes Classes() const { return classes; }
  Object_Resources* ObjectResources() const { return objectResources.Get(); }
  // The statue's saved row, looked up by id on every use so a growing list never leaves a
  // stale reference; the statue's own row when the save has none.
  StatueInventory::Data& Data();
  const StatueInventory::Data& Data() const { return const_cast<Statue*>(this)->Data(); }
  bool IsReadyToTap() const;
  bool IsInitialized() const { return _isInitialize; }
  bool IsBuffActive() const { return Data().timeLeft > 0.0f; }
  // Index into the class's sprite array for the time left now.
  int SpriteIndex() const;
  const std::vector<std::string>& SpritesOf(worker_group::Classes c) const;
  float MaxTimer() const { return _maxTimer; }
  // The time text: counting up after a fill, else the time left.
  float ShownTimer() const;
  bool IsLerpTimer() const { return _isLerpTimer; }
  // Beans this statue has taken from storage since the scene began.
  int BeansTaken() const { return _beansTaken; }

  void Initialize();
  void RefreshSprite();
  void OnStatueTap(engine::GameObject* tapped);
  // A throw's beans have landed.
  void OnBeanArrived();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static const GameSettingData* Settings();
  static int BeanPerTap();
  void FireBuff();
  void ShowWorkerAmount();

  StatueInventory::Data _ownRow;
  bool _isInitialize = false;
  bool _isLerpTimer = false;
  float _lerpTimer = 0.0f;
  float _lastestTimer = 0.0f;
  float _maxTimer = MIN_MAX_TIMER;
  bool _isAlmostRunOutOfBean = false;
  int _beansTaken = 0;
  engine::Subscriptions _subs;
  engine::Subscription _spriteChange;
};

}  // namespace thornveil
