#pragma once
// A merchant visitor: walks in to a stand point beside what he sells, waits there with his offer
// bubble and walks off the map when his business is done. He is not saved.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ShopManBubble;

class ShopMan : public engine::Component {
 public:
  static constexpr float HINT_OFFSET = 6.25f;
  static constexpr float HINT_LERP_OFFSET = 5.0f;
  static constexpr float HINT_TUTORIAL_WAIT_TO_HINT = 5.0f;

  engine::Handle<ShopManBubble> _shopManBubble;
  std::string _shopUID;

  ShopManBubble* GetShopManBubble() const { return _shopManBubble.Get(); }
  const std::string& ShopUID() const { return _shopUID; }
  bool IsLeaving() const { return isLeaving_; }
  bool IsBubbleShown() const;

  // Walks to the point; on arrival the callback runs with this merchant.
  void WalkTo(glm::vec3 position, std::function<void(ShopMan*)> onArrived);
  void ShowBubble(int type);
  void HideBubble();
  // Walks off to a far point of the map, or the given one, and is gone on arrival.
  void LeaveVillage();
  void OnLeaved();
  void HideHint() {}

 private:
  bool isLeaving_ = false;
};

}  // namespace thornveil
