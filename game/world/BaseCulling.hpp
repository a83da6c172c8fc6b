#pragma once
// Switches off the animators and sprites of a unit or node while its detector sprite is out of
// the camera's view, and puts each back as it was when it comes into view. Sprites on the
// culling's own object stay on: the detector among them must keep being tested.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class BaseCulling : public engine::Component {
 public:
  // The enabled state of each part when it was switched off.
  struct Data {
    bool isAnimatorReactive = false;
    std::vector<bool> isAdditionalAnimatorReactive;
    std::vector<bool> isSpriteRendererReactives;
  };

  engine::Handle<engine::SpriteRenderer> _visibleDetecter;
  engine::Handle<engine::Animator> _animator;
  std::vector<engine::Handle<engine::Animator>> _additionalAnimators;
  std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;

  bool IsInvisible() const { return _isInvisible; }
  bool IsInvisibleFromMainCamera() const { return _isInvisibleFromMainCamera; }
  const Data& GetData() const { return _data; }

  void Start() override;
  void OnDestroy() override;

  // Listens to the detector and switches off at once when it is out of view and may be.
  void Initialize();
  void InvisibleNow();
  void VisibleNow();
  virtual bool IsAbleToInvisible() const;

 protected:
  void OnDetectorVisible();
  void OnDetectorInvisible();

 private:
  void Listen();
  bool IsOnOwnObject(const engine::SpriteRenderer& renderer) const;

  bool _isInvisible = false;
  bool _isInvisibleFromMainCamera = false;
  bool _isInit = false;
  Data _data;
  engine::Handle<engine::SpriteRenderer> _listened;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
