#pragma once
// The VIP invitation: Join opens the community page and pays the join reward, Close snoozes the
// king's bubble. Setting it up marks the invitation seen, so it comes once per game.
#include <glm/vec3.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class VIP;

class VIPPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<VIPPanel> Instance;

  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnJoin;
  engine::Handle<engine::GameObject> objBubbleReward;
  engine::Handle<engine::Text> _rewardText;
  engine::Handle<engine::Image> imgRewardType;
  glm::vec3 _fireParticlePosition{0.0f};
  engine::Handle<VIP> _vip;

  void Setup(VIP* vip);
  void OnShowPanel() override;
  void OnJoinButtonTap();
  void OnFollow();
  void OnCloseButtonTap();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~VIPPanel() override { Instance.Release(this); }

 private:
  // Join pays once per opening, however many taps reach the button before the panel is gone.
  bool isRewardPaid_ = false;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
