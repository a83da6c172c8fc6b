/*
 * Runs a drop from its set-up to its removal. Setup stores the record and dresses the object;
 * DropState(Dropping) then starts the fall to the stored position, by the mover or by a plain
 * timer, and either way ends in OnReadyToCollect, which makes the drop Idle. The record and the
 * position must therefore be in place before the fall starts.
 */
#include "game/world/Resources_Drop.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save_Piles.hpp"
#include "game/presentation/effects/Move_By_Animation_Curve.hpp"
#include "game/world/ResourceDropSetup.hpp"

namespace thornveil {

// Pumpkins share the carrot counter, so those two kinds cannot be told apart in the counts. The
// pointer leads into piles and lives no longer than it does.
int* Resources_Drop::PileCounterOf(Save_Piles& piles, Resources_Drop_Data::Drop_Type type) {
  using DropType = Resources_Drop_Data::Drop_Type;
  switch (type) {
    case DropType::tomato:
      return &piles.tomato;
    case DropType::carrot:
    case DropType::pumpkin:
      return &piles.carrot;
    case DropType::meat:
      return &piles.meat;
    case DropType::stone:
      return &piles.stone;
    case DropType::wood:
      return &piles.wood;
    case DropType::copper:
      return &piles.copper;
    case DropType::bean:
      return &piles.bean;
    default:
      return nullptr;
  }
}

namespace {
constexpr const char* READY_TO_COLLECT = "OnReadyToCollect";
}

void Resources_Drop::ShowIcon() {
  if (resourcesDropData && spriteRenderer)
    resourcesDropData->ParseIcon(spriteRenderer.Get(), SettingConst::CurrentWorld(),
                                 icon_element::IconWeight::icon_30px);
}

void Resources_Drop::Setup(const Resources_Drop_Data* resourceDropData) {
  // Stored even when null, so a reused drop does not keep the record of its earlier use.
  resourcesDropData = resourceDropData;
  if (!resourceDropData) return;
  using Type = Resources_Drop_Data::Drop_Type;
  const bool chest =
      resourceDropData->drop_Type == Type::dungeonChest || resourceDropData->drop_Type == Type::bossChest;
  if (ResourceDropSetup* setup = _resourceDropSetup.Get())
    setup->Setup(chest ? ResourceDropSetup::ResourceDropType::Chest : ResourceDropSetup::ResourceDropType::Resource);
  ShowIcon();
}

// Only Dropping has effects beyond the stored state. A wait left from an earlier fall is cancelled
// first; otherwise it could run out during the new fall and mark the drop Idle before it lands.
void Resources_Drop::DropState(State state) {
  _dropState = state;
  if (state != State::Dropping) return;
  ShowIcon();
  CancelInvoke(READY_TO_COLLECT);
  if (Move_By_Animation_Curve* mover = moveByAnimationCurve.Get()) {
    mover->StartLerp(_dropPosition, dropAnimationCurve, lerpTimer, [this] { OnReadyToCollect(); });
  } else {
    // Without a mover the object stays where it was spawned and turns Idle after lerpTimer, the
    // same time a moved drop takes.
    Invoke(READY_TO_COLLECT, lerpTimer, [this] { OnReadyToCollect(); });
  }
}

void Resources_Drop::OnReadyToCollect() { _dropState = State::Idle; }

std::string Resources_Drop::GetSpriteFromSpriteRenderer() const {
  if (const engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer->spriteKey;
  if (resourcesDropData)
    if (auto icon = resourcesDropData->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_30px))
      return icon->name;
  return {};
}

// A size set-up wins even when it answers 0, so the record's scale counts only for drops that have
// no such component.
float Resources_Drop::PlateScale() const {
  if (const ResourceDropSetup* setup = _resourceDropSetup.Get()) return setup->GetPlateScale();
  return resourcesDropData ? resourcesDropData->GetPlateScale() : 0.0f;
}

// Empty here so that callers can treat single drops and piles alike; a pile type overrides them.
void Resources_Drop::RefreshBubble(int) {}
void Resources_Drop::SetPileSprite(int) {}

void Resources_Drop::RemoveFromMap() {
  // The pending check makes a second call in the same frame do nothing.
  if (!gameObject().IsDestroyPending()) engine::Destroy(&gameObject());
}

}  // namespace thornveil
