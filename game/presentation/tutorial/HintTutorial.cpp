/*
 * Spawns, places and removes the pointing hands and keeps one row for each in _datas. Both Show
 * methods go through Spawn, which refuses a kind that already has a hand. A hand can also vanish
 * with its parent, so the lookups call DropGone before they trust the rows.
 */
#include "game/presentation/tutorial/HintTutorial.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/RectTransform.hpp"

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<HintTutorial> HintTutorial::Instance;

void HintTutorial::Awake() { Instance.Claim(this); }
void HintTutorial::OnDestroy() { Instance.Release(this); }

void HintTutorial::DropGone() {
  std::erase_if(_datas, [](const Data& d) { return !d.hint || d.hint->IsDestroyPending(); });
}

// Returns null when the kind is already shown, the template is missing or the copy fails; the
// callers then do nothing, so a shown hint keeps its place.
GameObject* HintTutorial::Spawn(const TemplatePtr& t, HintType hintType, GameObject* parent) {
  if (IsAlreadyHadSameHintType(hintType) || !t) return nullptr;
  GameObject* hint = TemplateLibrary::Instantiate(t.get(), parent, false);
  if (!hint) return nullptr;
  _datas.push_back(Data{Handle<GameObject>(hint), hintType, Game_Clock::SinceStart()});
  return hint;
}

void HintTutorial::ShowInWorld(glm::vec3 spawnPosition, HintType hintType, GameObject* parent) {
  GameObject* hint = Spawn(worldHintTemplate, hintType, parent);
  if (!hint) return;
  hint->transform().SetPosition(spawnPosition);
  hint->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  hint->SetActive(true);
}

void HintTutorial::ShowInCanvas(glm::vec2 spawnPosition, HintType hintType, GameObject* parent) {
  GameObject* hint = Spawn(canvasHintTemplate, hintType, parent);
  if (!hint) return;
  hint->transform().SetLocalPosition({spawnPosition.x, spawnPosition.y, 0.0f});
  if (auto* rt = hint->GetComponent<RectTransform>()) rt->anchoredPosition = spawnPosition;
  hint->SetActive(true);
}

void HintTutorial::PointAtButtonRim(HintType hintType, GameObject& button) {
  DropGone();
  auto it = std::find_if(_datas.begin(), _datas.end(), [&](const Data& d) { return d.hintType == hintType; });
  GameObject* hint = it == _datas.end() ? nullptr : it->hint.Get();
  if (!hint) return;
  RectTransform* hand = RectTransform::Of(*hint);
  RectTransform* target = RectTransform::Of(button);
  // Y grows downwards here, so the upper rim is at minus half the height. A 200 by 80 button gives
  // (70, -30): 70 right of the centre and 10 below the rim.
  glm::vec2 tip{RIM_POINT * target->Size().x, -0.5f * target->Size().y + FINGER_REACH};
  // From the button's centre to the centre of the hand's parent, in canvas units.
  if (GameObject* parent = hint->Parent(); parent && parent != &button) {
    Rect parentRect;
    float scale = 1.0f;
    RectTransform::Of(*parent)->Resolve(parentRect, scale);
    // Both centres are in screen units; dividing by the parent's scale brings the distance into
    // the units of anchoredPosition.
    if (scale > 0.0f) tip += (target->ScreenRect().Center() - parentRect.Center()) / scale;
  }
  hand->anchorMin = hand->anchorMax = {0.5f, 0.5f};
  hand->pivot = {0.5f, 0.5f};
  // The pivot is the hand's centre, so the fingertip's distance from it is taken off. For a 100 by
  // 100 hand that is (10, 43), and a tip at (70, -30) puts the centre at (60, -73).
  hand->anchoredPosition = tip - (FINGERTIP - glm::vec2(0.5f)) * hand->sizeDelta;
}

void HintTutorial::DeleteHint(HintType hintType) {
  DropGone();
  auto it = std::find_if(_datas.begin(), _datas.end(), [&](const Data& d) { return d.hintType == hintType; });
  if (it == _datas.end()) return;
  if (it->hint) engine::Destroy(it->hint.Get());
  // The row goes at once, so a new hint of this kind can be shown without waiting for the old
  // object to go.
  _datas.erase(it);
}

bool HintTutorial::IsAlreadyHadSameHintType(HintType hintType) {
  DropGone();
  return std::any_of(_datas.begin(), _datas.end(), [&](const Data& d) { return d.hintType == hintType; });
}

bool HintTutorial::IsHadHintTutorial() {
  DropGone();
  return !_datas.empty();
}

// Gives the origin when no hint of the kind is shown, which a caller can't tell from a hint
// standing there.
glm::vec3 HintTutorial::GetWorldHintPosition(HintType hintType) {
  DropGone();
  for (auto& d : _datas)
    if (d.hintType == hintType) return d.hint->transform().Position();
  return glm::vec3(0.0f);
}

}  // namespace thornveil
