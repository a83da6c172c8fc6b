/*
 * Passes the parts held by a pooled bubble to the components of the group that takes it. Each
 * receiver is served independently of the others. The hover and ad parts get plain pointers, null
 * where a handle is empty, while the skin gets its own copies of the handle lists.
 */
#include "game/units/WorkerGroupBubbleSetup.hpp"

#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void WorkerGroupBubbleSetup::Setup(Worker_Group_Hover* workerGroupHover, Worker_Group_Ads* workerGroupAd,
                                   WorkerGroupBubbleSkin* workerGroupBubbleSkin) {
  if (workerGroupHover)
    workerGroupHover->SetupFromPooling(_workImage.Get(), _tapListenerObject.Get(), _pivotHover.Get(),
                                       _bubbleHeight.Get());
  if (workerGroupAd) workerGroupAd->SetupFromPooling(_adFillBarObject.Get(), _adFillAmountImage.Get());
  if (workerGroupBubbleSkin) workerGroupBubbleSkin->SetupFromPooling(_bubbleSpriteRenderers, _bubbleImages);
}

}  // namespace thornveil
