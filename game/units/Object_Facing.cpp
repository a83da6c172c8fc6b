/*
 * Picks the flip of a unit's body sprite from which side a point lies on, then passes the change
 * on, first to the plate and then to the listeners of onFacingUpdate.
 */
#include "game/units/Object_Facing.hpp"

#include "game/units/Base_Object.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

Base_Object* Object_Facing::BaseObject() {
  if (!_baseObject)
    if (auto* unit = gameObject().GetComponent<Base_Object>()) _baseObject = unit;
  return _baseObject.Get();
}

bool Object_Facing::IsZombie() {
  Base_Object* unit = BaseObject();
  WorkerSense* sense = unit ? unit->GetWorkerSense() : nullptr;
  return sense && sense->IsZombie();
}

void Object_Facing::FacingToDirection(glm::vec2 pos) {
  bool zombie = IsZombie();
  bool flip;
  // With the unit at x 2 and the point at x 5, a zombie is never flipped and others flip just when
  // isReverseFacing is set.
  if (transform().Position().x < pos.x)
    flip = zombie ? false : isReverseFacing;
  else
    flip = zombie ? true : !isReverseFacing;
  if (spriteRenderer) spriteRenderer->flipX = flip;
  Base_Object* unit = BaseObject();
  Object_Plate* plate = unit ? unit->ObjectPlate() : gameObject().GetComponent<Object_Plate>();
  if (plate) plate->UpdatePlateFlipX();
  onFacingUpdate.Raise(flip);
}

}  // namespace thornveil
