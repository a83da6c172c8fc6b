#pragma once
// One content slot of an older pack tile: a resource icon with its amount, or an animated worker.
// Its empty look is a set of scene objects shown only while nothing fills it.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "game/presentation/panels/Base_Item.hpp"

namespace thornveil {

class IAP_Starter_Pack_Item : public Base_Item {
 public:
  std::vector<engine::Handle<engine::GameObject>> objsInActive;
  std::vector<engine::Handle<engine::GameObject>> objsHideWhenInActive;
  engine::Handle<engine::Animator> animator;

  engine::Animator* m_Animator() const { return animator.Get(); }
  // true: the slot looks empty.
  void SetActiveInActiveObjects(bool isActive);
};

}  // namespace thornveil
