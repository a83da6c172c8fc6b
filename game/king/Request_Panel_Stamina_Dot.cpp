/*
 * Turns a stamina count and a tier into what a row of dots shows, and plays the spend and refill
 * animations on it. ShowStaminaDot stores the count in _stamina, and DeplateStaminaDot and
 * RefillStaminaDot pick their dot from it, so the row has to be shown with the current count
 * before either is played. The three dot lists are matched by index, and SetKey drops an index
 * outside the animator list.
 */
#include "game/king/Request_Panel_Stamina_Dot.hpp"

#include <algorithm>

namespace thornveil {

engine::SpritePtr Request_Panel_Stamina_Dot::FillSpriteOf(int staminaTier) const {
  if (staminaTier <= GREEN_TIER_LIMIT) return staminaDotGreen;
  if (staminaTier == YELLOW_TIER) return staminaDotYellow;
  return staminaDotRed;
}

void Request_Panel_Stamina_Dot::SetKey(int index, int key) {
  if (index < 0 || index >= static_cast<int>(staminaDots.size())) return;
  if (engine::Animator* dot = staminaDots[static_cast<std::size_t>(index)].Get()) dot->SetInteger(KEY, key);
}

void Request_Panel_Stamina_Dot::ShowStaminaDot(int stamina, int staminaMax, int staminaTier,
                                               bool isFromSimulateStaminaDecease, bool isSetKeyToLatestDot) {
  _stamina = stamina;
  if (!isFromSimulateStaminaDecease) {
    for (std::size_t i = 0; i < objDots.size(); ++i)
      if (engine::GameObject* dot = objDots[i].Get()) dot->SetActive(static_cast<int>(i) < staminaMax);
    for (std::size_t i = 0; i < staminaDots.size(); ++i) {
      engine::Animator* dot = staminaDots[i].Get();
      if (!dot || !dot->IsActiveAndEnabled()) continue;
      // At stamina 3 the dot at index 2 is left alone unless isSetKeyToLatestDot is set, so an
      // animation running on it is not cut short.
      if (static_cast<int>(i) != stamina - 1 || isSetKeyToLatestDot) dot->SetInteger(KEY, KEY_IDLE);
    }
    for (std::size_t i = 0; i < imgDotsFill.size(); ++i)
      if (engine::Image* fill = imgDotsFill[i].Get()) fill->gameObject().SetActive(static_cast<int>(i) < stamina);
  }
  if (!_isSkipColorChange) {
    const engine::SpritePtr sprite = FillSpriteOf(staminaTier);
    for (const auto& h : imgDotsFill)
      if (engine::Image* fill = h.Get()) fill->sprite = sprite;
  }
  for (const auto& h : objDots)
    if (engine::GameObject* dot = h.Get()) dot->transform().SetLocalScale(_normalScale);
}

void Request_Panel_Stamina_Dot::DeplateStaminaDot() {
  if (staminaDots.empty()) return;
  const int last = static_cast<int>(staminaDots.size()) - 1;
  // Past the end: the last dot; nothing filled: the first.
  SetKey(std::clamp(_stamina - 1, 0, last), KEY_DEPLATE);
}

void Request_Panel_Stamina_Dot::RefillStaminaDot() {
  if (staminaDots.empty()) return;
  const int last = static_cast<int>(staminaDots.size()) - 1;
  // The count is also the index of the first empty dot: with five dots, a count of 3 plays index
  // 3, and a full 5 is clamped to 4.
  SetKey(std::clamp(_stamina, 0, last), KEY_REFILL);
}

}  // namespace thornveil
