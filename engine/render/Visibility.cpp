/*
 * Keeps one renderer grid per engine and runs the visibility pass over it. Attach makes the grid
 * and hooks the pass into the engine's frame, while a pass run by hand makes the grid on demand.
 * The pass lets the grid work out which renderers flipped, and only then tells the events and
 * listeners.
 */
#include "engine/render/Visibility.hpp"

#include <map>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/RendererGrid.hpp"

namespace thornveil::engine {

namespace {
struct Attachment {
  std::size_t hook = 0;  // 0: none (a pass run by hand)
  std::unique_ptr<RendererGrid> grid;
};

std::map<const Engine*, Attachment>& Attached() {
  static std::map<const Engine*, Attachment> attached;
  return attached;
}

RendererGrid& GridOf(Engine& engine) {
  Attachment& a = Attached()[&engine];
  if (!a.grid) a.grid = std::make_unique<RendererGrid>(engine);
  return *a.grid;
}
}  // namespace

void Visibility::Attach(Engine& engine) {
  auto& attached = Attached();
  auto it = attached.find(&engine);
  // A grid left by a pass run by hand has hook 0, so that engine still gets its hook here; a
  // second Attach changes nothing.
  if (it != attached.end() && it->second.hook) return;
  GridOf(engine);
  Engine* e = &engine;
  attached[&engine].hook = engine.AddPhaseHook(FramePhase::Visibility, [e] { Pass(*e); });
}

void Visibility::Detach(Engine& engine) {
  auto& attached = Attached();
  auto it = attached.find(&engine);
  if (it == attached.end()) return;
  if (it->second.hook) engine.RemovePhaseHook(it->second.hook);
  attached.erase(it);
}

void Visibility::Join(Renderer& renderer) {
  auto& attached = Attached();
  auto it = attached.find(&renderer.gameObject().Owner());
  if (it != attached.end() && it->second.grid) it->second.grid->Add(renderer);
}

void Visibility::Pass(Engine& engine) {
  // Kept between frames: a frame in which nothing comes into or out of view allocates nothing.
  thread_local std::vector<Renderer*> flipped;
  GridOf(engine).Update(Camera::Main(), flipped);
  if (flipped.empty()) return;
  // Handles, because a listener may destroy a renderer further down the list, which a raw pointer
  // could not show.
  std::vector<Handle<Renderer>> changed(flipped.begin(), flipped.end());
  std::vector<ListenerList<VisibilityListener>::Entry> listeners;
  // Listeners may create or destroy objects: tell them only after the whole pass.
  for (auto& h : changed) {
    if (!h) continue;
    Renderer* r = h.Get();
    // Read once before anything is raised, so the event and the listeners of this renderer get the
    // same answer.
    bool seen = r->isVisible_;
    (seen ? r->onBecameVisible : r->onBecameInvisible).Raise();
    if (!h) continue;
    r->listeners_.Of(r->gameObject(), listeners);
    for (auto& l : listeners) {
      if (!l.component) continue;
      VisibilityListener* v = l.listener;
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
