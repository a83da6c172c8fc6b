/*
 * Reports a renderer's changes to its ground grid by row: moves and new bounds queue a fresh
 * measurement, while activity and object changes only ask for a new decision.
 */
#include "engine/render/Renderer.hpp"

#include <atomic>

#include "engine/render/RendererGrid.hpp"
#include "engine/render/TextureCamera.hpp"
#include "engine/render/Visibility.hpp"

namespace thornveil::engine {

namespace {
std::atomic<std::uint64_t> g_nextOrder{1};
}  // namespace

Renderer::Renderer() : order_(g_nextOrder.fetch_add(1, std::memory_order_relaxed)) {}

Renderer::~Renderer() {
  // The grid keeps a raw pointer to this renderer, so its row must let go before the memory does.
  if (grid_) grid_->Remove(*this);
}

void Renderer::OnEnable() {
  if (!grid_)
    Visibility::Join(*this);
  else
    grid_->Noticed(gridRow_);
}

void Renderer::OnDisable() {
  if (grid_) grid_->Noticed(gridRow_);
}

void Renderer::OnObjectChanged() {
  if (grid_) grid_->Noticed(gridRow_);
}

void Renderer::BoundsChanged() {
  if (grid_) grid_->Moved(gridRow_);
  TextureCamera::GroundChanged(Layers::Mask(gameObject().Layer()));
}

void Renderer::OnWorldStale(Transform& /*transform*/) {
  if (grid_) grid_->Moved(gridRow_);
  TextureCamera::GroundChanged(Layers::Mask(gameObject().Layer()));
}

}  // namespace thornveil::engine
