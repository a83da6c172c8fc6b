#pragma once
// One reward picture of a pack tile or an offer panel: a worker, an egg, a pet, a baby dino or a
// resource, framed as rare or normal and sized and raised by its kind.
#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class ShopContentDisplay : public engine::Component {
 public:
  enum class InformationType { None = 0, DinoEgg = 1, Worker = 2, Resource = 3, Manual = 4, Pet = 5, BabyDino = 6 };
  enum class Style { One = 0, Two = 1 };

  static constexpr float DINO_EGG_SIZE = 115.0f;
  static constexpr float DINO_EGG_HEIGHT = 22.5f;
  static constexpr float WORKER_SIZE = 230.0f;
  static constexpr float WORKER_SIZE_2 = 350.0f;
  static constexpr float WORKER_HEIGHT = 60.0f;
  static constexpr float WORKER_HEIGHT_2 = 110.0f;
  static constexpr float RESOURCE_SIZE = 165.0f;
  static constexpr float RESOURCE_SIZE_2 = 130.0f;
  static constexpr float RESOURCE_HEIGHT = 45.0f;
  static constexpr float RESOURCE_HEIGHT_2 = 15.0f;
  static constexpr float PET_SIZE = 215.0f;
  static constexpr float PET_SIZE_2 = 350.0f;
  static constexpr float PET_HEIGHT = 40.0f;
  static constexpr float PET_HEIGHT_2 = 75.0f;
  static constexpr float BABY_DINO_SIZE = 215.0f;
  static constexpr float BABY_DINO_SIZE_2 = 350.0f;
  static constexpr float BABY_DINO_HEIGHT = 35.0f;
  static constexpr float BABY_DINO_HEIGHT_2 = 65.0f;
  static constexpr float ONE_REWARD_INDEX_0_POSITION = 0.0f;
  static constexpr float TWO_REWARD_INDEX_0_POSITION = -15.0f;
  static constexpr float TWO_REWARD_INDEX_1_POSITION = 15.0f;
  static constexpr float THREE_REWARD_INDEX_0_POSITION = -30.0f;
  static constexpr float THREE_REWARD_INDEX_1_POSITION = 0.0f;
  static constexpr float THREE_REWARD_INDEX_2_POSITION = 30.0f;

  engine::Handle<engine::RectTransform> _rectTransform;
  engine::Handle<engine::Image> _rewardImage;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::GameObject> _rareObject;
  engine::Handle<engine::GameObject> _notRareObject;

  static float GetSize(InformationType informationType, Style style);
  static float GetYPosition(InformationType informationType, Style style);
  static float GetXPosition(int rewardAmount, int rewardIndex);

  // Shows one reward picture with a loaded controller (null: the animator stands still).
  // rewardAmount and rewardIndex are kept for callers that lay several pictures out; they do not
  // change the result.
  void Setup(int rewardAmount, int rewardIndex, InformationType informationType, const engine::AssetReference* sprite,
             engine::AnimatorControllerPtr runtimeAnimatorController, bool isRare, Style style);
  // The same with a controller still to load.
  void SetupAA(int rewardAmount, int rewardIndex, InformationType informationType, const engine::AssetReference* sprite,
               const engine::AssetReference* runtimeAnimatorController, bool isRare, Style style);

  // What the last set-up showed (offer panels and tests read it back).
  InformationType informationType = InformationType::None;
  engine::AssetReference sprite;
  bool isRare = false;
  Style style = Style::One;
  int setupCount = 0;

 private:
  void Frame(InformationType informationType, const engine::AssetReference* sprite, bool hasController, bool isRare,
             Style style);
};

}  // namespace thornveil
