#include "game/units/Object_Plate.hpp"

#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

void Object_Plate::TurnOn(engine::SpritePtr sprite, glm::vec3 scale, float x, float heightOffset) {
  engine::GameObject* o = &gameObject();
  if (!hasBase_) {
    basePosition_ = o->transform().LocalPosition();
    hasBase_ = true;
  }
  if (spriteRenderer) spriteRenderer->spriteKey = sprite ? sprite->name : std::string();
  o->transform().SetLocalScale(scale);
  o->transform().SetLocalPosition(basePosition_ + glm::vec3(x, 0.0f, heightOffset));
  o->SetActive(true);
}

void Object_Plate::Parse(const Resources_Drop_Data* drop) {
  if (!drop || !icon) return;
  const Save* save = SaveStatic::Save();
  drop->ParseIcon(icon.Get(), save ? save->currentWorld : 0, icon_element::IconWeight::icon_20px);
}

void Object_Plate::TurnOff() {
  if (spriteRenderer) spriteRenderer->spriteKey.clear();
  if (icon) icon->spriteKey.clear();
  gameObject().SetActive(false);
}

bool Object_Plate::IsOn() const { return gameObject().ActiveSelf(); }

}  // namespace thornveil
