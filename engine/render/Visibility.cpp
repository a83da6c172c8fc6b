#include "engine/render/Visibility.hpp"

#include <map>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"

namespace thornveil::engine {

namespace {
std::map<Engine*, std::size_t>& Hooks() {
  static std::map<Engine*, std::size_t> hooks;
  return hooks;
}
}  // namespace

void Visibility::Attach(Engine& engine) {
  auto& h = Hooks();
  if (h.count(&engine)) return;
  Engine* e = &engine;
  h[&engine] = engine.AddPhaseHook(FramePhase::Visibility, [e] { Pass(*e); });
}

void Visibility::Detach(Engine& engine) {
  auto& h = Hooks();
  auto it = h.find(&engine);
  if (it == h.end()) return;
  engine.RemovePhaseHook(it->second);
  h.erase(it);
}

void Visibility::Pass(Engine& engine) {
  Camera* cam = Camera::Main();
  glm::vec2 vmin{0}, vmax{0};
  if (cam) cam->ViewRect(vmin, vmax);
  // Kept between frames: a frame in which nothing comes into or out of view allocates nothing.
  thread_local std::vector<Renderer*> renderers;
  engine.FindObjectsOfType<Renderer>(renderers, true);
  std::vector<Handle<Renderer>> changed;
  for (auto* r : renderers) {
    bool seen = false;
    if (cam && r->IsActiveAndEnabled() && !r->IsDestroyPending() && cam->DrawsLayer(r->gameObject().Layer())) {
      glm::vec2 bmin, bmax;
      r->GroundBounds(bmin, bmax);
      seen = bmax.x >= vmin.x && bmin.x <= vmax.x && bmax.y >= vmin.y && bmin.y <= vmax.y;
    }
    if (seen == r->isVisible_) continue;
    r->isVisible_ = seen;
    changed.emplace_back(r);
  }
  renderers.clear();
  // Listeners may create or destroy objects: tell them only after the whole pass.
  for (auto& h : changed) {
    if (!h) continue;
    Renderer* r = h.Get();
    bool seen = r->isVisible_;
    (seen ? r->onBecameVisible : r->onBecameInvisible).Raise();
    if (!h) continue;
    std::vector<Handle<Component>> listeners;
    for (auto& c : r->gameObject().Components())
      if (dynamic_cast<VisibilityListener*>(c.get())) listeners.emplace_back(c.get());
    for (auto& l : listeners) {
      if (!l) continue;
      auto* v = dynamic_cast<VisibilityListener*>(l.Get());
      try {
        if (seen)
          v->OnBecameVisible();
        else
          v->OnBecameInvisible();
      } catch (const std::exception& e) {
        LogListenerException(e.what());
      }
    }
  }
}

}  // namespace thornveil::engine
