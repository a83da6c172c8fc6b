#pragma once
// The pooled objects that draw the request bubbles of worker groups, and the ready-made bubble
// object they are copied from.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class WorkerGroupBubblePooling : public Pooling_Kind<WorkerGroupBubblePooling, PoolRegistration::LastCreatedWins> {
 public:
  static constexpr const char* BUBBLE_TEMPLATE = "pool_worker_group_bubble";
  // The bubble's height over its group's object and its size, in world units.
  static constexpr float BUBBLE_SIZE = 5.0f;
  static constexpr float TAP_RADIUS = 1.6f;

  // The bubble object: a pivot (shown by the group's bubble) holding the background sprite, a
  // world canvas with the background and request pictures and the ad fill bar, and the tapped
  // collider; the pivot's height is set by its Bubble_Height.
  static void RegisterTemplate();
  // A pool of bubble objects under the parent, registered as the Instance.
  static WorkerGroupBubblePooling* Create(engine::GameObject& parent);
};

}  // namespace thornveil
