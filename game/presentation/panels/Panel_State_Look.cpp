#include "game/presentation/panels/Panel_State_Look.hpp"

#include <algorithm>

namespace thornveil {

namespace {

// How small a branch is when it starts to come in or ends going out.
constexpr float AWAY_SCALE = 0.9f;
// How much a bump grows the branch at its height, by state.
constexpr float POP_BUMP = 0.2f;
constexpr float MAX_BUMP = 0.35f;
constexpr float STAGE_CLEAR_BUMP = 0.15f;

float EaseOut(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}

// 0 at both ends of the clip and 1 halfway: the branch is its own size again when it ends.
float Bump(float t) { return 4.0f * t * (1.0f - t); }

}  // namespace

std::optional<Panel_State_Look::Look> Panel_State_Look::LookOf(std::string_view state, float normalizedTime) {
  const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
  const float in = EaseOut(t);
  if (state == "Show" || state == "Appear") return Look{in, 1.0f - (1.0f - AWAY_SCALE) * (1.0f - in), 1.0f - in, true};
  // Leaving, it already lets taps through to what lies under it.
  if (state == "Hide" || state == "Show Reverse") return Look{1.0f - in, 1.0f - (1.0f - AWAY_SCALE) * in, in, false};
  if (state == "Fade In") return Look{in, 1.0f, 0.0f, true};
  if (state == "Fade Out") return Look{1.0f - in, 1.0f, 0.0f, false};
  if (state == "Pop") return Look{1.0f, 1.0f + POP_BUMP * Bump(t), 0.0f, true};
  if (state == "Max") return Look{1.0f, 1.0f + MAX_BUMP * Bump(t), 0.0f, true};
  // The banner comes back at once over the field for its stage's win.
  if (state == "Stage Clear") return Look{1.0f, 1.0f + STAGE_CLEAR_BUMP * Bump(t), 0.0f, true};
  return std::nullopt;
}

engine::Animator* Panel_State_Look::Attach(engine::GameObject& object, Parts parts, glm::vec2 slide) {
  auto* a = object.AddComponent<engine::Animator>();
  a->runtimeAnimatorController = std::make_shared<engine::AnimatorController>(engine::AnimatorController{CONTROLLER});
  auto* look = object.AddComponent<Panel_State_Look>();
  look->animator = a;
  if (parts != Parts::Scale) {
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    look->canvasGroup = group ? group : object.AddComponent<engine::CanvasGroup>();
  }
  look->rect = engine::RectTransform::Of(object);
  look->isScaling = parts != Parts::Fade;
  look->slide = slide;
  return a;
}

Panel_State_Look::Look Panel_State_Look::Current() const {
  const engine::Animator* a = animator.Get();
  if (!a || a->CurrentState().empty()) return {};
  return LookOf(a->CurrentState(), a->NormalizedTime()).value_or(Look{});
}

void Panel_State_Look::LateUpdate() {
  const Look look = Current();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    if (group->alpha != givenAlpha_) ownAlpha_ = group->alpha;
    givenAlpha_ = ownAlpha_ * look.alpha;
    group->alpha = givenAlpha_;
    if (applied_.tappable && !look.tappable) {
      ownInteractable_ = group->interactable;
      ownBlocksRaycasts_ = group->blocksRaycasts;
      group->interactable = false;
      group->blocksRaycasts = false;
    } else if (!applied_.tappable && look.tappable) {
      group->interactable = ownInteractable_;
      group->blocksRaycasts = ownBlocksRaycasts_;
    }
  }
  if (engine::RectTransform* r = rect.Get()) {
    engine::Transform& t = r->transform();
    if (t.LocalScale() != givenScale_) ownScale_ = t.LocalScale();
    const float scale = isScaling ? look.scale : 1.0f;
    givenScale_ = ownScale_ * glm::vec3(scale, scale, 1.0f);
    t.SetLocalScale(givenScale_);
    const glm::vec2 offset = slide * look.out;
    if (offset != slid_) r->anchoredPosition += offset - slid_;
    slid_ = offset;
  }
  applied_ = look;
}

}  // namespace thornveil
