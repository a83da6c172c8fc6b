#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil::engine {

namespace {
glm::vec2 g_screen{1080.0f, 1920.0f};
}

glm::vec2 Canvas::ScreenSize() { return g_screen; }
void Canvas::SetScreenSize(glm::vec2 size) {
  if (size.x > 0 && size.y > 0) g_screen = size;
}

namespace {
// Screen pixels per world unit of the main camera, and where it sees a point; false without one.
bool SeenByMainCamera(const glm::vec3& world, glm::vec2& screen, float& pixelsPerUnit) {
  Camera* cam = Camera::Main();
  if (!cam || cam->orthographicSize <= 0.0f || cam->PixelWidth() <= 0 || cam->PixelHeight() <= 0) return false;
  glm::vec3 p = cam->WorldToScreenPoint(world);
  screen = {p.x * g_screen.x / static_cast<float>(cam->PixelWidth()),
            p.y * g_screen.y / static_cast<float>(cam->PixelHeight())};
  pixelsPerUnit = g_screen.y / (2.0f * cam->orthographicSize);
  return true;
}
}  // namespace

void Canvas::Frame(Rect& rect, float& scale) const {
  if (renderMode == RenderMode::ScreenSpace) {
    rect = {0, 0, g_screen.x, g_screen.y};
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    // The canvas's own scale still applies: a cut-scene hides the HUD by scaling it to 0.
    scale = (scaler ? scaler->ScaleFactor() : 1.0f) * transform().LocalScale().x;
    return;
  }
  glm::vec2 centre;
  float perUnit = 0.0f;
  const glm::vec3 at = transform().Position() + glm::vec3(groundOffset.x, 0.0f, groundOffset.y);
  if (!SeenByMainCamera(at, centre, perUnit)) {
    rect = {0, 0, 0, 0};
    scale = 0.0f;
    return;
  }
  scale = perUnit * worldUnitsPerCanvasUnit;
  glm::vec2 size{100.0f};
  if (auto* rt = gameObject().GetComponent<RectTransform>()) size = rt->sizeDelta;
  size *= scale;
  rect = {centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
}

Rect Canvas::ScreenRect() const {
  Rect rect;
  float scale = 1.0f;
  Frame(rect, scale);
  return rect;
}

float Canvas::ScaleFactor() const {
  Rect rect;
  float scale = 1.0f;
  Frame(rect, scale);
  return scale;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Engine& engine) {
  std::vector<Canvas*> roots;
  // A world canvas is part of the scene: the camera leaves it out with the rest of its layer.
  const Camera* cam = Camera::Main();
  for (auto* c : engine.FindObjectsOfType<Canvas>()) {
    if (!c->Enabled()) continue;
    if (c->renderMode == RenderMode::WorldSpace && cam && !cam->DrawsLayer(c->gameObject().Layer())) continue;
    bool nested = false;
    for (auto* o = c->gameObject().Parent(); o && !nested; o = o->Parent())
      nested = o->GetComponent<Canvas>() != nullptr;
    if (!nested) roots.push_back(c);
  }
  // World canvases belong to the scene the camera draws; every screen canvas lies over them,
  // whatever its sort order. Within each kind the sort order decides.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    const bool aScreen = a->renderMode == RenderMode::ScreenSpace, bScreen = b->renderMode == RenderMode::ScreenSpace;
    if (aScreen != bScreen) return bScreen;
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const Engine& engine) {
  std::vector<Graphic*> out;
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
    for (auto& c : o.Components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) out.push_back(g);
    for (auto* ch : o.Children()) walk(*ch);
  };
  for (auto* canvas : InDrawOrder(engine)) walk(canvas->gameObject());
  return out;
}

void Canvas::ForceUpdateCanvases() {
  auto* engine = Engine::CurrentOrNull();
  if (!engine) return;
  for (auto* g : engine->FindObjectsOfType<LayoutGroup>())
    if (g->Enabled()) g->Rebuild();
}

}  // namespace thornveil::engine
