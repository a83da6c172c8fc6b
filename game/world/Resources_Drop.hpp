#pragma once
// A drop lying on the map: what it is, how it looks, its fall to the ground and its removal once
// picked up. The base of the piles.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/museum/BossPieceData.hpp"

namespace thornveil {

namespace engine {
class SpriteRenderer;
}

class Beast;
class Move_By_Animation_Curve;
class ResourceDropSetup;
class Resources_Drop_Data;

struct Save_Piles;

class Resources_Drop : public engine::Component {
 public:
  // The world's pile counter that one delivered unit of the kind raises; null for kinds no pile
  // counts (gems, chests, boss pieces).
  static int* PileCounterOf(Save_Piles& piles, Resources_Drop_Data::Drop_Type type);
  using BossPiece = thornveil::BossPieceData::Data;
  enum class State { Dropping = 0, Idle = 1 };

  engine::Handle<ResourceDropSetup> _resourceDropSetup;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  const Resources_Drop_Data* resourcesDropData = nullptr;
  // Carries the object to its ground spot; without one the drop only waits out its fall.
  engine::Handle<Move_By_Animation_Curve> moveByAnimationCurve;
  engine::AnimationCurve dropAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float lerpTimer = 1.0f;

  // Keeps the record and dresses the look for it; a null record changes no look.
  void Setup(const Resources_Drop_Data* resourceDropData);
  const Resources_Drop_Data* ResourcesDropData() const { return resourcesDropData; }

  State DropState() const { return _dropState; }
  // Dropping starts the fall to DropPosition; the drop is Idle, collectable, once it lands.
  void DropState(State state);
  void OnReadyToCollect();

  // The boss piece this drop carries, or null; a piece with an empty uid counts as none.
  const BossPiece* BossPieceData() const { return _bossPieceData; }
  void BossPieceData(const BossPiece* bossPieceData) { _bossPieceData = bossPieceData; }
  bool IsBossPiece() const { return _bossPieceData && !_bossPieceData->uid.empty(); }

  // The beast that dropped it (compared, never followed), or null.
  thornveil::Beast* Beast() const { return _beast; }
  void Beast(thornveil::Beast* beast) { _beast = beast; }
  glm::vec3 DropPosition() const { return _dropPosition; }
  void DropPosition(glm::vec3 position) { _dropPosition = position; }
  bool IsUsingPile() const { return _isUsingPile; }
  void IsUsingPile(bool isUsingPile) { _isUsingPile = isUsingPile; }
  engine::GameObject* BonusDropParticle() const { return _bonusDropParticle.Get(); }
  void BonusDropParticle(engine::GameObject* particle) { _bonusDropParticle = particle; }

  // The shown sprite's key: the renderer's, else the record's small icon, else empty.
  std::string GetSpriteFromSpriteRenderer() const;
  // The scale of the plate a carrier shows for this drop: its size set-up's; a drop built
  // without one (the intro's) takes its record's, and 0 without a record.
  float PlateScale() const;

  virtual void RefreshBubble(int quantity);
  virtual void SetPileSprite(int quantity);
  virtual bool IsUsingPileNoBubble() const { return false; }

  // Takes the drop's object off the map (at the end of the frame).
  void RemoveFromMap();

 private:
  void ShowIcon();

  State _dropState = State::Idle;
  const BossPiece* _bossPieceData = nullptr;
  thornveil::Beast* _beast = nullptr;
  glm::vec3 _dropPosition{0.0f};
  bool _isUsingPile = false;
  engine::Handle<engine::GameObject> _bonusDropParticle;
};

}  // namespace thornveil
