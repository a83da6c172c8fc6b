#pragma once
// What the hotspring shows while workers rest in it: a steam particle object and, per worker,
// a resting figure of its class. The figures come with the hotspring's look; for now the
// entries are counted.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class HotspringRestingVisual : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _objParticle;

  struct Figure {
    worker_group::Classes classes{};
    worker_group::SubClasses subClasses{};
  };
  // Shows one resting figure of the class.
  void Enter(worker_group::Classes classes, worker_group::SubClasses subClasses);
  // Hides every figure and the steam.
  void ResetAll();
  const std::vector<Figure>& Figures() const { return _figures; }

 private:
  std::vector<Figure> _figures;
};

}  // namespace thornveil
