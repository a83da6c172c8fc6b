/*
 * Moves a merchant to a point, shows or hides his offer bubble and removes him once he has walked
 * off. WalkTo carries both his arrival and his departure. LeaveVillage sets isLeaving_, hides the
 * bubble and ends in OnLeaved, which destroys the object; ShowBubble clears the flag again.
 */
#include "game/visitors/ShopMan.hpp"

#include "game/data/SettingConst.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/visitors/ShopManBubble.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"

namespace thornveil {

namespace {
constexpr float STOP_DISTANCE = 0.1f;
}

bool ShopMan::IsBubbleShown() const {
  const ShopManBubble* bubble = _shopManBubble.Get();
  return bubble && bubble->gameObject().ActiveSelf();
}

void ShopMan::WalkTo(glm::vec3 position, std::function<void(ShopMan*)> onArrived) {
  Object_Movement* movement = gameObject().GetComponent<Object_Movement>();
  // Without a movement component he is put on the point at once, and the callback runs before
  // WalkTo returns.
  if (!movement) {
    transform().SetPosition(position);
    if (onArrived) onArrived(this);
    return;
  }
  // The callback holds a handle instead of a bare pointer, so an arrival reported after he is
  // destroyed does nothing.
  movement->Move(
      position,
      [handle = engine::Handle<ShopMan>(this), onArrived = std::move(onArrived)](Worker*) {
        if (ShopMan* self = handle.Get(); self && onArrived) onArrived(self);
      },
      STOP_DISTANCE);
}

void ShopMan::ShowBubble(int type) {
  isLeaving_ = false;
  if (type == static_cast<int>(ShopManBubble::Type::GemTotemUpgrade)) _shopUID = SettingConst::GEM_TOTEM_UPGRADE_UID();
  if (ShopManBubble* bubble = _shopManBubble.Get()) {
    bubble->Setup(static_cast<ShopManBubble::Type>(type));
    bubble->gameObject().SetActive(true);
  }
}

void ShopMan::HideBubble() {
  if (ShopManBubble* bubble = _shopManBubble.Get()) bubble->gameObject().SetActive(false);
}

void ShopMan::LeaveVillage() {
  // A repeated call while he walks off is ignored, so he is not sent to a second random point.
  if (isLeaving_) return;
  isLeaving_ = true;
  const std::optional<glm::vec3> far = CalculateDistance::GetFarRandomPosition();
  // If no far point is found, the target is his own spot at height 0, and he vanishes from there.
  glm::vec3 target = far ? *far : transform().Position();
  target.y = 0.0f;
  HideBubble();
  WalkTo(target, [](ShopMan* self) { self->OnLeaved(); });
}

void ShopMan::OnLeaved() {
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get())
    puff->Spawn(transform().Position(), 1.0f);
  else if (SFX_Controller::Instance)
    SFX_Controller::Instance->PlayStateChange(transform().Position());
  // The revealer he carried goes back to its pool rather than down with him.
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&gameObject(), false, 0.0f, false);
  Fog_Of_War_Temporary_Revealer_Ultilities::ReturnAll(gameObject());
  engine::Destroy(&gameObject());
}

}  // namespace thornveil
