#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace thornveil::engine {

namespace {
glm::vec2 g_screen{1080.0f, 1920.0f};
}

glm::vec2 Canvas::ScreenSize() { return g_screen; }
void Canvas::SetScreenSize(glm::vec2 size) {
  if (size.x > 0 && size.y > 0) g_screen = size;
}

Rect Canvas::ScreenRect() const { return {0, 0, g_screen.x, g_screen.y}; }

float Canvas::ScaleFactor() const {
  if (auto* s = gameObject().GetComponent<CanvasScaler>()) return s->ScaleFactor();
  return 1.0f;
}

std::vector<Canvas*> Canvas::InDrawOrder(const Engine& engine) {
  std::vector<Canvas*> roots;
  for (auto* c : engine.FindObjectsOfType<Canvas>()) {
    if (!c->Enabled()) continue;
    bool nested = false;
    for (auto* o = c->gameObject().Parent(); o && !nested; o = o->Parent()) nested = o->GetComponent<Canvas>() != nullptr;
    if (!nested) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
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
