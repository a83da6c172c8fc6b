#pragma once
// The village's dino eggs. So far placing a bought egg: its saved row at a free spot near the
// throne with the hatching time ahead of it, and a plain egg standing there (hatching comes with
// the pets).
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class DinoEggController : public engine::Component {
 public:
  static inline engine::InstanceSlot<DinoEggController> Instance;

  ~DinoEggController() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

  // Saves a new egg of the style and stands it at a free waiting spot of the king, else at
  // fallbackPosition. The first egg of a save carries the first-egg flag. False without a save.
  bool AddDinoEgg(worker_group::SubClasses subClasses, glm::vec3 fallbackPosition);
  const std::vector<engine::Handle<engine::GameObject>>& Eggs() const { return eggs_; }

 private:
  std::vector<engine::Handle<engine::GameObject>> eggs_;
};

}  // namespace thornveil
