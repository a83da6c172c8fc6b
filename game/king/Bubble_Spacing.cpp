/*
 * Each LateUpdate turns the visible bubbles into flat boxes on the ground plane, asks
 * Bubble_Separation for one offset per box, and applies the offsets through Nudge. The king's own
 * boxes go in separately and get no offset back. Boxes are measured from transforms, which Nudge
 * does not move, so each frame's offsets replace the last ones and do not add up.
 */
#include "game/king/Bubble_Spacing.hpp"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"

namespace thornveil {

using namespace engine;

namespace {

using Box = Bubble_Separation::Box;

// World x and z become the box's two axes, and its extent is half the size: 200 by 100 canvas
// units at 0.01 world units each are 2 by 1, so the half size is 1 by 0.5. Without a RectTransform
// 100 by 100 is assumed. Other render modes have no place on the ground and give no box.
std::optional<Box> CanvasBox(const Canvas& canvas) {
  if (canvas.renderMode != Canvas::RenderMode::WorldSpace) return std::nullopt;
  const auto* rt = canvas.gameObject().GetComponent<RectTransform>();
  const glm::vec2 size = (rt ? rt->sizeDelta : glm::vec2(100.0f)) * canvas.worldUnitsPerCanvasUnit;
  const glm::vec3 at = canvas.transform().Position();
  return Box{{at.x, at.z}, size * 0.5f};
}

Box SpriteBox(const SpriteRenderer& sprite) {
  const glm::vec3 at = sprite.transform().Position();
  return Box{{at.x, at.z}, sprite.WorldSize() * 0.5f};
}

// The box of what the part shows now: its first shown world canvas.
std::optional<Box> ShownBox(const GameObject& part) {
  if (!part.ActiveInHierarchy() || part.IsDestroyPending()) return std::nullopt;
  for (const Canvas* canvas : part.GetComponentsInChildren<Canvas>())
    if (canvas->Enabled() && canvas->gameObject().ActiveInHierarchy())
      if (auto box = CanvasBox(*canvas)) return box;
  return std::nullopt;
}

struct Part {
  GameObject* object;
  Box box;
};

}  // namespace

void Bubble_Spacing::Nudge(GameObject& part, glm::vec2 offset) {
  for (Canvas* canvas : part.GetComponentsInChildren<Canvas>(true)) canvas->groundOffset = offset;
  for (SpriteRenderer* sprite : part.GetComponentsInChildren<SpriteRenderer>(true)) sprite->SetGroundOffset(offset);
  // The tap target goes with the picture, so a tap lands on the bubble where it is drawn.
  for (SphereCollider* tap : part.GetComponentsInChildren<SphereCollider>(true)) {
    const glm::vec3 at = tap->transform().Position();
    // A collider's center is in local space, so the shifted world point has to be converted back.
    // An offset of (1, 0.5) moves it 1 along x and 0.5 along z, with the height unchanged. A zero
    // offset puts the center at the local origin, which is taken as its resting place.
    tap->SetCenter(offset == glm::vec2(0.0f)
                       ? glm::vec3(0.0f)
                       : tap->transform().InverseTransformPoint(at + glm::vec3(offset.x, 0.0f, offset.y)));
  }
}

std::vector<Box> Bubble_Spacing::KingBoxes() const {
  std::vector<Box> boxes;
  const GameObject& throne = gameObject();
  if (const auto* seat = throne.GetComponent<SpriteRenderer>(); seat && seat->IsActiveAndEnabled())
    boxes.push_back(SpriteBox(*seat));
  // His own parts hang right under the throne (the piles, the collect, speech and invitation
  // bubbles); the job seekers' bubbles lie deeper, under their pool.
  for (const GameObject* child : throne.Children()) {
    if (!child->ActiveInHierarchy() || child->IsDestroyPending()) continue;
    if (const auto* sprite = child->GetComponent<SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled())
      boxes.push_back(SpriteBox(*sprite));
    // A child with both a sprite and a world canvas adds two boxes.
    if (const auto* canvas = child->GetComponent<Canvas>(); canvas && canvas->Enabled())
      if (auto box = CanvasBox(*canvas)) boxes.push_back(*box);
  }
  return boxes;
}

void Bubble_Spacing::LateUpdate() {
  std::vector<GameObject*> hidden;
  std::vector<Part> shown;
  // Sorts a part by whether it has a box now; a part without one is still remembered, so its old
  // offset can be cleared.
  auto take = [&](GameObject* part) {
    if (!part) return;
    if (auto box = ShownBox(*part))
      shown.push_back({part, *box});
    else
      hidden.push_back(part);
  };
  if (const WorkerGroupBubblePooling* pool = WorkerGroupBubblePooling::Instance.Get())
    for (const auto& h : pool->UsingObjects())
      if (const GameObject* bubble = h.Get())
        if (const auto* setup = bubble->GetComponent<WorkerGroupBubbleSetup>()) take(setup->_pivotHover.Get());
  if (const Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    for (const auto& h : pool->UsingObjects())
      if (const GameObject* object = h.Get())
        if (const auto* bubble = object->GetComponent<Wandering_Worker_Bubble>())
          if (GameObject* part = bubble->objBubble.Get()) {
            // The bubble's own state decides first: one that is not showing is put back even if
            // its canvas is still active.
            if (bubble->IsShowing())
              take(part);
            else
              hidden.push_back(part);
          }
  // Creation order, so the same bubbles meet in the same order whatever the pools' lists hold.
  std::sort(shown.begin(), shown.end(), [](const Part& a, const Part& b) { return a.object->Id() < b.object->Id(); });
  // Built after the sort, because the offsets are matched to the shown parts by index.
  std::vector<Box> boxes;
  boxes.reserve(shown.size());
  for (const Part& p : shown) boxes.push_back(p.box);
  const std::vector<glm::vec2> offsets = Bubble_Separation::Solve(boxes, KingBoxes());
  for (std::size_t i = 0; i < shown.size(); ++i) Nudge(*shown[i].object, offsets[i]);
  // Without this a bubble hidden while shifted would keep its old offset.
  for (GameObject* part : hidden) Nudge(*part, glm::vec2(0.0f));
}

}  // namespace thornveil
