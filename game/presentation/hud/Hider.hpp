#pragma once
// Hides and shows the world's unit and bubble layers by changing what the game camera draws.
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil {

class Hider : public engine::Component {
 public:
  static engine::InstanceSlot<Hider> Instance;
  static constexpr std::string_view WORLD_UNIT_LAYER_MASK = "WorldUnit";
  static constexpr std::string_view WORLD_BUBBLE_LAYER_MASK = "WorldBubble";

  // The game camera; the holder's (or the main camera) when not set.
  engine::Handle<engine::Camera> gameCamera;

  void HideUnit();
  void ShowUnit(bool isShowBubble);
  void HideBubble();
  void ShowBubble();
  void Hide(std::string_view layerName);
  void Show(std::string_view layerName);
  void Toggle(std::string_view layerName);

  void Awake() override;
  void OnDestroy() override;
  ~Hider() override { Instance.Release(this); }

 private:
  enum class Op { Clear, Set, Flip };
  void Apply(std::string_view layerName, Op op);
};

}  // namespace thornveil
