/*
 * Fills one reward picture from the values it is given. Setup and SetupAA both pass through Frame,
 * which records the values, picks the rare or normal frame, sets the picture and sizes it; they
 * differ in how the animator gets its controller, assigned directly or parsed from a reference.
 * Frame reads its size and height from GetSize and GetYPosition but keeps x at 0 without asking
 * GetXPosition.
 */
#include "game/presentation/panels/ShopContentDisplay.hpp"

#include "game/foundation/AddressableParser.hpp"

namespace thornveil {

// Gives the side of a square. Style Two is not larger for every kind: a worker grows from 230 to
// 350, a resource shrinks from 165 to 130 and an egg stays at 115. None and Manual give 0.
float ShopContentDisplay::GetSize(InformationType informationType, Style style) {
  const bool two = style == Style::Two;
  switch (informationType) {
    case InformationType::DinoEgg:
      return DINO_EGG_SIZE;
    case InformationType::Worker:
      return two ? WORKER_SIZE_2 : WORKER_SIZE;
    case InformationType::Resource:
      return two ? RESOURCE_SIZE_2 : RESOURCE_SIZE;
    case InformationType::Pet:
      return two ? PET_SIZE_2 : PET_SIZE;
    case InformationType::BabyDino:
      return two ? BABY_DINO_SIZE_2 : BABY_DINO_SIZE;
    default:
      return 0.0f;
  }
}

float ShopContentDisplay::GetYPosition(InformationType informationType, Style style) {
  const bool two = style == Style::Two;
  switch (informationType) {
    case InformationType::DinoEgg:
      return DINO_EGG_HEIGHT;
    case InformationType::Worker:
      return two ? WORKER_HEIGHT_2 : WORKER_HEIGHT;
    case InformationType::Resource:
      return two ? RESOURCE_HEIGHT_2 : RESOURCE_HEIGHT;
    case InformationType::Pet:
      return two ? PET_HEIGHT_2 : PET_HEIGHT;
    case InformationType::BabyDino:
      return two ? BABY_DINO_HEIGHT_2 : BABY_DINO_HEIGHT;
    default:
      return 0.0f;
  }
}

// Spreads pictures evenly about the centre: two at -15 and 15, three at -30, 0 and 30. Larger
// amounts use the three-picture spots, and an index without a spot, such as 3 of 4, falls back to
// 0.
float ShopContentDisplay::GetXPosition(int rewardAmount, int rewardIndex) {
  if (rewardAmount == 2) {
    if (rewardIndex == 0) return TWO_REWARD_INDEX_0_POSITION;
    if (rewardIndex == 1) return TWO_REWARD_INDEX_1_POSITION;
  } else if (rewardAmount >= 3) {
    if (rewardIndex == 0) return THREE_REWARD_INDEX_0_POSITION;
    if (rewardIndex == 1) return THREE_REWARD_INDEX_1_POSITION;
    if (rewardIndex == 2) return THREE_REWARD_INDEX_2_POSITION;
  }
  return ONE_REWARD_INDEX_0_POSITION;
}

void ShopContentDisplay::Frame(InformationType informationType, const engine::AssetReference* sprite,
                               bool hasController, bool isRare, Style style) {
  this->informationType = informationType;
  this->sprite = sprite ? *sprite : engine::AssetReference{};
  this->isRare = isRare;
  this->style = style;
  ++setupCount;
  if (engine::GameObject* rare = _rareObject.Get()) rare->SetActive(isRare);
  if (engine::GameObject* normal = _notRareObject.Get()) normal->SetActive(!isRare);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(hasController);
  if (engine::Image* image = _rewardImage.Get()) {
    // Cleared first so the last reward's picture does not linger until the new one is set.
    image->sprite = nullptr;
    AddressableParser::Parse(image, sprite);
  }
  // Manual keeps the size and position it had; frame, picture and animator are already updated by
  // now.
  if (informationType == InformationType::Manual) return;
  // Only a rare worker stands large; a plain one keeps the normal size in either style.
  const Style effective = informationType == InformationType::Worker && !isRare ? Style::One : style;
  // In style Two a rare worker gets 350 by 350 at height 110, a plain one 230 by 230 at 60.
  if (engine::RectTransform* rect = _rectTransform.Get()) {
    const float size = GetSize(informationType, effective);
    rect->sizeDelta = {size, size};
    rect->anchoredPosition = {0.0f, GetYPosition(informationType, effective)};
  }
}

void ShopContentDisplay::Setup(int /*rewardAmount*/, int /*rewardIndex*/, InformationType informationType,
                               const engine::AssetReference* sprite,
                               engine::AnimatorControllerPtr runtimeAnimatorController, bool isRare, Style style) {
  // Must come before the move below, which empties the pointer that this null test reads.
  Frame(informationType, sprite, runtimeAnimatorController != nullptr, isRare, style);
  if (engine::Animator* animator = _animator.Get(); animator && runtimeAnimatorController)
    animator->runtimeAnimatorController = std::move(runtimeAnimatorController);
}

void ShopContentDisplay::SetupAA(int /*rewardAmount*/, int /*rewardIndex*/, InformationType informationType,
                                 const engine::AssetReference* sprite,
                                 const engine::AssetReference* runtimeAnimatorController, bool isRare, Style style) {
  Frame(informationType, sprite, runtimeAnimatorController != nullptr, isRare, style);
  if (engine::Animator* animator = _animator.Get(); animator && runtimeAnimatorController)
    AddressableParser::Parse(animator, runtimeAnimatorController);
}

}  // namespace thornveil
