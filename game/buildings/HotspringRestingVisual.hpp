#pragma once
// What the hotspring shows while workers rest in it: a steam particle object and, per worker,
// a resting figure of its class. There are only so many figures: a worker beyond them rests
// unseen.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class HotspringRestingVisual : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _objParticle;
  // The figures, hidden until a worker takes one.
  std::vector<engine::Handle<engine::GameObject>> objWorkers;
  // Each figure's animator and picture, in the order of objWorkers (either may be missing). An
  // animator takes the worker class's own controller; a picture takes the class's bather look.
  std::vector<engine::Handle<engine::Animator>> animWorkers;
  std::vector<engine::Handle<engine::SpriteRenderer>> lookWorkers;
  // The bather look of each worker class, indexed by the class; a class without one keeps the
  // figure's own picture.
  std::vector<engine::SpritePtr> classLooks;

  struct Figure {
    worker_group::Classes classes{};
    worker_group::SubClasses subClasses{};
  };
  engine::GameObject* ParticleObject() const { return _objParticle.Get(); }
  // Shows the first hidden figure for the class; nothing when every figure is shown.
  void Enter(worker_group::Classes classes, worker_group::SubClasses subClasses);
  // Hides every figure and the steam.
  void ResetAll();
  // The classes of the figures shown, in the order they were taken.
  const std::vector<Figure>& Figures() const { return _figures; }

  void Awake() override { ResetAll(); }

 private:
  void Dress(std::size_t index, worker_group::Classes classes, worker_group::SubClasses subClasses);
  std::vector<Figure> _figures;
};

}  // namespace thornveil
