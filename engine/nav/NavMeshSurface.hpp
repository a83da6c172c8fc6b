#pragma once
// The world scene's walkable map: while it lives its mesh is the active one.
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/nav/NavMesh.hpp"

namespace thornveil::engine::nav {

class NavMeshSurface : public Component {
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  bool Bake(const NavBakeInput& input, std::string& error);
  // Takes a mesh baked beforehand (the loading screen's frames bake it) in place of its own.
  void UseBaked(std::unique_ptr<NavMesh> mesh);
  NavMesh& Mesh() { return *mesh_; }
  const NavMesh& Mesh() const { return *mesh_; }

  // Obstacle changes of the frame are applied by the end of it at the latest.
  void LateUpdate() override;
  // One wait for the worker's update; a loading-screen call repeats it until its slice is spent.
  static constexpr double WAIT_SLICE_SECONDS = 0.001;

 private:
  std::unique_ptr<NavMesh> mesh_;
};

}  // namespace thornveil::engine::nav
