#pragma once
// The small plate over a unit: the drop it carries, a bucket of water, a chest. The component sits
// on the unit; it shows and hides the plate's object and offsets the plate's sprite, mirrored
// with the unit's facing.
#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Base_Object;
class Resources_Drop_Data;

class Object_Plate : public engine::Component {
 public:
  // The plate's sprite and the object shown and hidden with it.
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::GameObject> objPlate;
  bool isNotTurnOffOnStart = false;
  // The plate counts as showing at all times.
  bool _isAlwaysShow = false;
  // A reaction's sprite (a water bucket); while set the plate counts as showing.
  engine::SpritePtr SenseSprite;
  // The sprite saved before a reaction replaced it.
  engine::SpritePtr NormalSprite;

  void Start() override;
  // heightOffset is up the screen (+z) from the plate object.
  void TurnOn(engine::SpritePtr sprite, glm::vec3 scale, float xPosition, float heightOffset);
  void TurnOff();
  // The drop's small icon for the current world, at full opacity; shows nothing by itself.
  void Parse(const Resources_Drop_Data* resourceDropData);
  // Mirrors the sprite's sideways offset when the unit's body is flipped.
  void UpdatePlateFlipX();
  void SaveNormalPlate();
  void TurnOnLastNormalPlate();
  // A hit, shock, fire or zombie bite drops whatever the unit shows.
  void Shocking();

  bool IsPlateShowing() const;
  engine::GameObject* PlateObject() const { return objPlate.Get(); }
  bool IsAlwaysShow() const { return _isAlwaysShow; }
  Base_Object* BaseObject();

 private:
  engine::Handle<Base_Object> _baseObject;
  float _xPosition = 0.0f;
  float _latestScale = 1.0f;
  float _latestXPosition = 0.0f;
  float _latestHeightOffset = 0.0f;
  // The sprite the plate shows, as TurnOn gave it (the renderer only holds its key).
  engine::SpritePtr _currentSprite;
};

}  // namespace thornveil
