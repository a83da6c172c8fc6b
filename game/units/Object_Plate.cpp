/*
 * Puts a sprite over the unit, mirrors its sideways offset with the facing, and keeps one earlier
 * look to return to. SaveNormalPlate copies what the renderer holds at that moment, so it must run
 * before the plate is replaced; TurnOnLastNormalPlate sends that copy back through TurnOn.
 */
#include "game/units/Object_Plate.hpp"

#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Facing.hpp"

namespace thornveil {

Base_Object* Object_Plate::BaseObject() {
  // A failed lookup is not remembered, so the next call searches again.
  if (!_baseObject)
    if (auto* unit = gameObject().GetComponent<Base_Object>()) _baseObject = unit;
  return _baseObject.Get();
}

void Object_Plate::Start() {
  if (!isNotTurnOffOnStart) TurnOff();
}

void Object_Plate::TurnOff() {
  if (objPlate) objPlate->SetActive(false);
  // A key left behind here would be taken for a parsed icon by the next SaveNormalPlate.
  if (spriteRenderer) spriteRenderer->spriteKey.clear();
  _currentSprite.reset();
}

void Object_Plate::TurnOn(engine::SpritePtr sprite, glm::vec3 scale, float xPosition, float heightOffset) {
  _xPosition = xPosition;
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
    r->ShowSprite(sprite.get());
    r->color.w = 1.0f;
    r->transform().SetLocalScale(scale);
    // x is zero only for a moment: UpdatePlateFlipX below fills it in and keeps z. With xPosition
    // 0.3 it ends at 0.3, or at -0.3 when flipped.
    r->transform().SetLocalPosition({0.0f, 0.0f, heightOffset});
  }
  _currentSprite = std::move(sprite);
  UpdatePlateFlipX();
  if (objPlate) objPlate->SetActive(true);
}

void Object_Plate::Parse(const Resources_Drop_Data* resourceDropData) {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  if (!resourceDropData || !r) return;
  const Save* save = SaveStatic::Save();
  resourceDropData->ParseIcon(r, save ? save->currentWorld : 0, icon_element::IconWeight::icon_30px);
  r->color.w = 1.0f;
}

void Object_Plate::UpdatePlateFlipX() {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  if (!r) return;
  Base_Object* unit = BaseObject();
  Object_Facing* facing = unit ? unit->ObjectFacing() : gameObject().GetComponent<Object_Facing>();
  bool flipped = facing && facing->IsFlipX();
  glm::vec3 p = r->transform().LocalPosition();
  p.x = flipped ? -_xPosition : _xPosition;
  r->transform().SetLocalPosition(p);
}

bool Object_Plate::IsPlateShowing() const {
  return _isAlwaysShow || SenseSprite != nullptr || (objPlate && objPlate->ActiveSelf());
}

void Object_Plate::SaveNormalPlate() {
  NormalSprite = _currentSprite;
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
    // A parsed icon reaches the renderer by key only.
    if (!r->spriteKey.empty() && (!NormalSprite || NormalSprite->name != r->spriteKey))
      NormalSprite = std::make_shared<engine::Sprite>(engine::Sprite{r->spriteKey, r->spriteKey});
    // Only x is kept and it returns on all three axes, so the plate is expected to be scaled
    // evenly.
    _latestScale = r->transform().LocalScale().x;
    _latestHeightOffset = r->transform().LocalPosition().z;
  }
  // Stored without the mirroring, so the unit may turn before the plate comes back.
  _latestXPosition = _xPosition;
}

void Object_Plate::TurnOnLastNormalPlate() {
  if (!NormalSprite) {
    TurnOff();
    return;
  }
  TurnOn(NormalSprite, glm::vec3(_latestScale), _latestXPosition, _latestHeightOffset);
}

void Object_Plate::Shocking() {
  // Cleared as well because IsPlateShowing counts this sprite even when the object is hidden.
  SenseSprite.reset();
  TurnOff();
}

}  // namespace thornveil
