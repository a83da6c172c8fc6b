#include "engine/nav/NavMeshSurface.hpp"

#include <utility>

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

void NavMeshSurface::LateUpdate() { mesh_->Update(); }

}  // namespace thornveil::engine::nav
