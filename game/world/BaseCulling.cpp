/*
 * Turns the detector's visibility events into one switch-off and one switch-on of the listed
 * animators and sprites. Start subscribes and applies the current view state; from then on the
 * detector's events drive it. `_isInvisibleFromMainCamera` follows the view, while `_isInvisible`
 * tells whether the parts are switched off, and the two differ when IsAbleToInvisible refuses.
 * InvisibleNow saves the enabled states in `_data` and VisibleNow puts them back, so they work as
 * a pair.
 */
#include "game/world/BaseCulling.hpp"

namespace thornveil {

using namespace engine;

void BaseCulling::Start() { Initialize(); }

void BaseCulling::OnDestroy() { _subscriptions.Clear(); }

void BaseCulling::Listen() {
  // Initialize may run again: the same live detector keeps its subscriptions, while a replaced or
  // vanished one has the old ones dropped first, so no event is handled twice.
  if (_listened == _visibleDetecter.Get() && _listened) return;
  _subscriptions.Clear();
  _listened = _visibleDetecter;
  if (!_visibleDetecter) return;
  _subscriptions += _visibleDetecter->onBecameVisible.Subscribe([this] { OnDetectorVisible(); });
  _subscriptions += _visibleDetecter->onBecameInvisible.Subscribe([this] { OnDetectorInvisible(); });
}

void BaseCulling::Initialize() {
  Listen();
  if (!_visibleDetecter) return;
  // The events report changes, so a detector already out of view at this point has to be asked
  // directly.
  _isInvisibleFromMainCamera = !_visibleDetecter->IsVisible();
  if (_isInvisibleFromMainCamera && IsAbleToInvisible()) InvisibleNow();
}

void BaseCulling::OnDetectorVisible() {
  _isInvisibleFromMainCamera = false;
  if (_isInvisible) VisibleNow();
}

void BaseCulling::OnDetectorInvisible() {
  // Set before the question, so an override of IsAbleToInvisible sees the new view state. A
  // refusal is not retried here until the next invisible event or Initialize.
  _isInvisibleFromMainCamera = true;
  if (IsAbleToInvisible()) InvisibleNow();
}

bool BaseCulling::IsOnOwnObject(const SpriteRenderer& renderer) const {
  return &renderer.gameObject() == &gameObject();
}

void BaseCulling::InvisibleNow() {
  // A second pass would save the switched-off states over the real ones, and VisibleNow would then
  // leave the parts off.
  if (_isInvisible) return;
  _isInvisible = true;
  if (!_isInit) {
    _data.isAdditionalAnimatorReactive.assign(_additionalAnimators.size(), false);
    _data.isSpriteRendererReactives.assign(_spriteRenderers.size(), false);
    _isInit = true;
  }
  // The arrays were sized at the first switch-off; parts added since are left alone.
  _data.isAnimatorReactive = _animator ? _animator->Enabled() : false;
  for (std::size_t i = 0; i < _additionalAnimators.size() && i < _data.isAdditionalAnimatorReactive.size(); ++i)
    _data.isAdditionalAnimatorReactive[i] = _additionalAnimators[i] && _additionalAnimators[i]->Enabled();
  for (std::size_t i = 0; i < _spriteRenderers.size() && i < _data.isSpriteRendererReactives.size(); ++i)
    _data.isSpriteRendererReactives[i] = _spriteRenderers[i] && _spriteRenderers[i]->Enabled();

  // Switching off starts after every state is saved, so a part listed twice is still remembered as
  // enabled.
  if (_animator) _animator->SetEnabled(false);
  for (std::size_t i = 0; i < _additionalAnimators.size() && i < _data.isAdditionalAnimatorReactive.size(); ++i)
    if (_additionalAnimators[i]) _additionalAnimators[i]->SetEnabled(false);
  for (std::size_t i = 0; i < _spriteRenderers.size() && i < _data.isSpriteRendererReactives.size(); ++i)
    if (_spriteRenderers[i] && !IsOnOwnObject(*_spriteRenderers[i])) _spriteRenderers[i]->SetEnabled(false);
}

void BaseCulling::VisibleNow() {
  // Only a switched-off object has states to put back; one that is on keeps what it has.
  if (!_isInvisible) return;
  _isInvisible = false;
  if (_animator) _animator->SetEnabled(_data.isAnimatorReactive);
  for (std::size_t i = 0; i < _additionalAnimators.size() && i < _data.isAdditionalAnimatorReactive.size(); ++i)
    if (_additionalAnimators[i]) _additionalAnimators[i]->SetEnabled(_data.isAdditionalAnimatorReactive[i]);
  for (std::size_t i = 0; i < _spriteRenderers.size() && i < _data.isSpriteRendererReactives.size(); ++i)
    if (_spriteRenderers[i] && !IsOnOwnObject(*_spriteRenderers[i]))
      _spriteRenderers[i]->SetEnabled(_data.isSpriteRendererReactives[i]);
}

bool BaseCulling::IsAbleToInvisible() const { return !_isInvisible; }

}  // namespace thornveil
