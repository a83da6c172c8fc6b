#include "engine/nav/NavMeshSurface.hpp"

#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"

namespace thornveil::engine::nav {

NavMeshSurface::NavMeshSurface() : mesh_(std::make_unique<NavMesh>()) { NavMesh::SetActive(mesh_.get()); }

NavMeshSurface::~NavMeshSurface() { NavMesh::ClearActive(mesh_.get()); }

bool NavMeshSurface::Bake(const NavBakeInput& input, std::string& error) { return mesh_->Bake(input, error); }

void NavMeshSurface::UseBaked(std::unique_ptr<NavMesh> mesh) {
  if (!mesh) return;
  NavMesh::ClearActive(mesh_.get());
  mesh_ = std::move(mesh);
  NavMesh::SetActive(mesh_.get());
}

// A large batch of changes is applied on the worker while the frame goes on; the loading screen
// waits for it between frames, and the next frame's first use of the mesh would at the latest.
void NavMeshSurface::LateUpdate() {
  if (!mesh_->StartUpdate()) return;
  Owner().FinishBeforeNextFrame(
      [self = Handle<NavMeshSurface>(this)] { return !self || self->mesh_->WaitForUpdate(WAIT_SLICE_SECONDS); });
}

}  // namespace thornveil::engine::nav
