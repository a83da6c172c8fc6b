#pragma once
// Sits on the pooled bubble object and hands its parts to the group that takes it: the
// picture, the tap target, the pivot and its height to the group's bubble, the ad fill bar to
// its ad part and the background sprites to its skin.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Bubble_Height;
class Worker_Group_Ads;
class Worker_Group_Hover;
class WorkerGroupBubbleSkin;

class WorkerGroupBubbleSetup : public engine::Component {
 public:
  engine::Handle<engine::Image> _workImage;
  // The object the tap router reports when the bubble is tapped.
  engine::Handle<engine::GameObject> _tapListenerObject;
  // Shown and hidden by the group's bubble.
  engine::Handle<engine::GameObject> _pivotHover;
  engine::Handle<Bubble_Height> _bubbleHeight;
  engine::Handle<engine::GameObject> _adFillBarObject;
  engine::Handle<engine::Image> _adFillAmountImage;
  std::vector<engine::Handle<engine::SpriteRenderer>> _bubbleSpriteRenderers;
  std::vector<engine::Handle<engine::Image>> _bubbleImages;

  // Any of the three may be missing; each present one gets its parts.
  void Setup(Worker_Group_Hover* workerGroupHover, Worker_Group_Ads* workerGroupAd,
             WorkerGroupBubbleSkin* workerGroupBubbleSkin);
};

}  // namespace thornveil
