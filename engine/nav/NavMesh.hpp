#pragma once
// The walkable map: baked once per world scene from flat ground polygons and fixed boxes, cut
// into tiles so box obstacles come and go at run time. Paths, nearest-point sampling and the
// obstacles all answer on the main thread.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace thornveil::engine::nav {

// Every area; 1 is the walkable area (the only one the bake makes).
inline constexpr int AllAreas = -1;
inline constexpr int WalkableArea = 1;

// Ground on y = 0: an outline with holes cut out of it.
struct NavPolygon {
  std::vector<glm::vec3> outer;
  std::vector<std::vector<glm::vec3>> holes;
};

// A box turned about y by yawDegrees (clockwise seen from above, as object rotations turn).
struct NavBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};
  float yawDegrees = 0;
};

struct NavBakeInput {
  std::vector<NavPolygon> walkable;
  std::vector<NavBox> fixedObstacles;
  // Half the side of the square the mesh covers, centred on the origin.
  float mapRadius = 112;
  // Run-time obstacles that may stand at once (every node and site of a world).
  int maxObstacles = 4096;
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  // From the start point to the path's end, start included.
  std::vector<glm::vec3> corners;
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The mesh of the loaded world scene; null when none.
  static NavMesh* Active();

  // Replaces any earlier bake; run-time obstacles are dropped with it. False with a reason when
  // the input cannot be baked (the mesh is then empty).
  bool Bake(const NavBakeInput& input, std::string& error);
  // The same bake a few tiles at a time, for a loading screen that must keep drawing: BeginBake
  // checks the input and starts (false with a reason, as Bake), then each ContinueBake lays or
  // builds up to `tiles` more tiles and answers true once the bake is over; IsBaked then says
  // whether it succeeded, and error why not. The mesh is the same as Bake's.
  bool BeginBake(const NavBakeInput& input, std::string& error);
  bool ContinueBake(int tiles, std::string& error);
  bool IsBaking() const;
  bool IsBaked() const;
  // Unique to each bake of any mesh, so holders of obstacles and agents see a fresh one.
  int BakeCount() const { return bakeCount_; }

  // True when a path with corners exists; Complete only when it ends at the target.
  bool CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavPath& out);
  // The nearest mesh point within maxDistance of point.
  bool SamplePosition(glm::vec3 point, float maxDistance, int areaMask, glm::vec3& hit);

  // A carving box; the id is positive, or 0 when the mesh is not baked or the capacity is full.
  int AddObstacle(const NavBox& box);
  void RemoveObstacle(int id);
  int ObstacleCount() const;
  // Applies pending obstacle changes. Queries do it first, so a change made in a frame holds for
  // the next query in that frame.
  void Update();
  // Update's work on a worker thread when it is large (a zone's nodes all cut in at once), so the
  // frame goes on meanwhile; true when it went there. Every other call first waits for it, so the
  // mesh answers exactly as though Update had run in place.
  bool StartUpdate();
  // Waits up to `seconds` for the work StartUpdate handed on; true once none is left.
  bool WaitForUpdate(double seconds);
  // Obstacle changes held for the next update, or being applied on the worker.
  bool HasPendingChanges() const;
  // Pieces of boxes at least this many waiting go to the worker.
  static constexpr int WORKER_PIECES = 32;

  // While on, added obstacles are held back: each update then cuts in at most
  // DEFERRED_LAYERS_PER_UPDATE tile layers of them, nearest tiles together, and queries do not
  // wait for them. For a large batch nobody walks beside yet (a zone's nodes appearing beyond
  // the area units may enter), whose tiles would otherwise all be rebuilt in one frame.
  void DeferAdditions(bool defer) { deferAdditions_ = defer; }
  bool IsDeferringAdditions() const { return deferAdditions_; }
  // Held-back obstacles not cut in yet.
  int DeferredCount() const;
  // Cuts in every held-back obstacle now.
  void ApplyDeferred();
  static constexpr int DEFERRED_LAYERS_PER_UPDATE = 12;

  long long PathQueryCount() const { return pathQueries_; }

  // The walkable polygons as triangles, three points each, in world space (the debug draw).
  std::vector<glm::vec3> WalkableTriangles() const;
  // Changes whenever the polygons do (a bake, or obstacle changes applied).
  long long Revision() const;

  // The settings the bake uses.
  static constexpr float CELL_SIZE = 0.25f;
  static constexpr float CELL_HEIGHT = 0.1f;
  static constexpr int TILE_CELLS = 64;
  static constexpr float AGENT_RADIUS = 0.25f;
  static constexpr float AGENT_HEIGHT = 2.0f;
  // How far from the target a path may end and still count as reaching it.
  static constexpr float COMPLETE_TOLERANCE = 0.15f;

 private:
  friend class NavMeshSurface;
  static void SetActive(NavMesh* mesh);
  static void ClearActive(NavMesh* mesh);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  long long pathQueries_ = 0;
  int bakeCount_ = 0;
  bool deferAdditions_ = false;
};

}  // namespace thornveil::engine::nav
