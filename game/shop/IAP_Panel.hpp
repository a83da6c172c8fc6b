#pragma once
// The shop window. So far what the request panel asks of it (opening on its resource offer after
// a request the storage could not pay) and the offline income's (opening at the gems).
#include <glm/vec3.hpp>

#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class IAP_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<IAP_Panel> Instance;
  // Where the next grant's icons start: an offer panel's buy button; zero when no panel set it.
  static inline engine::RunValue<glm::vec3> flyEffectPosition = glm::vec3(0.0f);

  // Times the shop was asked to open on its resource offer; the offer itself comes with the shop.
  int resourceNotEnoughRequests = 0;
  void Request_Panel_onResourceNotEnough();
  // Times the shop was asked to open at its gem section; the section comes with the shop.
  int gemSectionRequests = 0;
  void OnGoToGemSection();

  void Awake() override;
  void OnDestroy() override;
  ~IAP_Panel() override { Instance.Release(this); }
};

}  // namespace thornveil
