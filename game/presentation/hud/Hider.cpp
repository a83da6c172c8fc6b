/*
 * Edits the culling mask of one camera, a bit per named layer. The public methods all end in
 * Apply, which finds the camera, turns the name into a bit and then clears, sets or flips it.
 * Nothing is remembered here: the camera's mask is the only state.
 */
#include "game/presentation/hud/Hider.hpp"

#include <string>

#include "engine/log/Log.hpp"
#include "engine/render/Layers.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Hider> Hider::Instance;

void Hider::Awake() { Instance.Claim(this); }
void Hider::OnDestroy() { Instance.Release(this); }

void Hider::Apply(std::string_view layerName, Op op) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Looked up on each call: the assigned camera wins, then the holder's, and the main camera
  // serves only when there is no holder.
  Camera* cam = gameCamera ? gameCamera.Get() : holder ? holder->Camera() : Camera::Main();
  if (!cam) return;
  int layer = Layers::NameToLayer(layerName);
  // An unknown name must not turn into a shift by -1 that would touch the top bit.
  if (layer < 0) {
    Log::Warning("Hider: no layer named \"" + std::string(layerName) + "\"");
    return;
  }
  LayerMask bit = Layers::Mask(layer);
  // Other layers keep their bits. For a bit of 8, a mask of 12 clears to 4, and flipping 4 gives
  // 12 again.
  switch (op) {
    case Op::Clear: cam->cullingMask &= ~bit; break;
    case Op::Set: cam->cullingMask |= bit; break;
    case Op::Flip: cam->cullingMask ^= bit; break;
  }
}

void Hider::Hide(std::string_view layerName) { Apply(layerName, Op::Clear); }
void Hider::Show(std::string_view layerName) { Apply(layerName, Op::Set); }
void Hider::Toggle(std::string_view layerName) { Apply(layerName, Op::Flip); }

void Hider::HideUnit() {
  Hide(WORLD_UNIT_LAYER_MASK);
  Hide(WORLD_BUBBLE_LAYER_MASK);
}
void Hider::ShowUnit(bool isShowBubble) {
  Show(WORLD_UNIT_LAYER_MASK);
  // Passing false leaves the bubble layer as it was; it does not hide it.
  if (isShowBubble) Show(WORLD_BUBBLE_LAYER_MASK);
}
void Hider::HideBubble() { Hide(WORLD_BUBBLE_LAYER_MASK); }
void Hider::ShowBubble() { Show(WORLD_BUBBLE_LAYER_MASK); }

}  // namespace thornveil
