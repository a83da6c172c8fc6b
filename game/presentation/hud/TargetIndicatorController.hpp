#pragma once
// Creates, moves and destroys the off-screen arrows of the king's throne, the boar and bosses.
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/presentation/effects/Sorting_Group_Auto_Turn_On_Off.hpp"

namespace thornveil {

class TargetIndicator;

class TargetIndicatorController : public engine::Component {
 public:
  static engine::InstanceSlot<TargetIndicatorController> Instance;

  engine::Handle<engine::Canvas> _canvas;
  engine::TemplatePtr _boarIndicator, _kingIndicator, _bossIndicator;
  // The game camera; the holder's (or the main camera) when not set.
  engine::Handle<engine::Camera> gameCamera;

  void AddIndicator(engine::GameObject* target, Sorting_Group_Auto_Turn_On_Off::Type type);
  void RemoveIndicator(engine::GameObject* target);
  bool IsAlreadyHad(engine::GameObject* target);
  void RemoveAllIndicator();
  void RemoveAllNullTargetIndicator();

  // The live arrows, oldest first.
  std::vector<TargetIndicator*> Indicators() const;

  void Awake() override;
  void OnDestroy() override;
  ~TargetIndicatorController() override { Instance.Release(this); }
  void LateUpdate() override;

 private:
  static bool IsHeldBack();
  void DropGoneArrows();

  std::vector<engine::Handle<TargetIndicator>> _targetIndicators;
  engine::Subscription visibility_;
};

}  // namespace thornveil
