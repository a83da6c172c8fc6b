/*
 * Turns flat ground outlines and fixed boxes into a tiled walkable mesh, then answers path and
 * nearest-point queries on it while run-time boxes come and go. BeginBake sets up the grid,
 * ContinueBake lays cached layers tile by tile and then builds mesh tiles from them, and Bake runs
 * both in one call. Run-time boxes are cut into pieces, kept in lists, and handed to the tile
 * cache in batches that rebuild the tiles they touch. A large batch may run on a worker thread, so
 * the public methods join that worker before touching the state it changes.
 */
#include "engine/nav/NavMesh.hpp"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <limits>
#include <set>
#include <utility>

#include "engine/log/Log.hpp"

namespace thornveil::engine::nav {

namespace {

// Not owned: it is set from outside, and a mesh clears it in its destructor if it is still the
// active one.
NavMesh* g_active = nullptr;
// Shared by all meshes, so the bake number a mesh receives is unique across the process and not
// merely within that mesh.
int g_bakeSerial = 0;

// The ground is a solid slab from this height up to y = 0, and the tile heightfield spans from
// here to CEILING.
constexpr float GROUND_BOTTOM = -1.0f;
constexpr float CEILING = 4.0f;
constexpr int MAX_LAYERS_PER_TILE = 2;
// The tile cache takes this many requests, and rebuilds at most this many tiles, per update.
constexpr int TILE_CACHE_REQUESTS = 64;
constexpr int TILE_CACHE_UPDATES = 64;
// A longer run-time box is cut into pieces so each piece touches few tiles.
constexpr float MAX_OBSTACLE_PIECE = 8.0f;
constexpr int MAX_PATH_POLYS = 4096;
constexpr int MAX_CORNERS = 512;
// Search nodes the query may open for one path. When they run out, findPath returns the best
// partial route, which CalculatePath reports as Partial.
constexpr int QUERY_NODES = 32768;
// How far from a path's ends the mesh is looked for.
constexpr float END_SEARCH[3] = {2.0f, 4.0f, 2.0f};
// The one flag bit given to walkable polygons. An areaMask whose bit 0 is clear therefore matches
// no polygon, and queries made with it find nothing.
constexpr unsigned short WALKABLE_FLAG = 1;

// Layers are kept uncompressed: the map is small and the copy is the cheapest form.
struct PassThroughCompressor : dtTileCacheCompressor {
  // The copy never grows, so a buffer of the input's size is enough for compress below.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Every polygon the bake keeps is plain walkable ground.
struct WalkableMeshProcess : dtTileCacheMeshProcess {
  // Runs for each mesh tile built, in the bake and in later rebuilds. The area is remapped first
  // because the flag is chosen from the remapped value: a walkable polygon ends with area 0 and
  // flag 1, another keeps its area and gets flag 0, which no include filter can match.
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
      polyFlags[i] = polyAreas[i] == 0 ? WALKABLE_FLAG : 0;
    }
  }
};

// A box seen from above, held both as a turned rectangle and as its upright bounds. In these
// vectors y means world z.
struct Footprint {
  glm::vec2 center;
  glm::vec2 axisX;  // unit local x on the ground (x, z)
  glm::vec2 axisZ;
  glm::vec2 half;
  glm::vec2 min, max;
};

// Object rotations turn clockwise seen from above: local +x goes to (cos, -sin) in (x, z).
Footprint MakeFootprint(const NavBox& box, float grow) {
  float yaw = glm::radians(box.yawDegrees);
  Footprint f;
  f.center = {box.center.x, box.center.z};
  f.axisX = {std::cos(yaw), -std::sin(yaw)};
  f.axisZ = {std::sin(yaw), std::cos(yaw)};
  f.half = {std::abs(box.halfExtents.x) + grow, std::abs(box.halfExtents.z) + grow};
  // Half size of the upright bounds: the projections of both half axes added up. With half (3, 1)
  // and a yaw of 90 degrees, axisX is (0, -1) and axisZ is (1, 0), so reach is (1, 3).
  glm::vec2 reach = glm::abs(f.axisX) * f.half.x + glm::abs(f.axisZ) * f.half.y;
  f.min = f.center - reach;
  f.max = f.center + reach;
  return f;
}

// A cell index from a coordinate in cells, clamped before the cast so no far or broken value
// overflows it.
int CellIndex(float cells, int lo, int hi, bool roundUp) {
  // Only NaN differs from itself. It yields hi + 1, outside the range, and never reaches the cast,
  // where it would be undefined.
  if (!(cells == cells)) return hi + 1;
  float v = roundUp ? std::ceil(cells) : std::floor(cells);
  return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Projects the offset on the two unit axes, so the test is exact for a turned box. Points on the
// edge count as inside.
bool Inside(const Footprint& f, glm::vec2 p) {
  glm::vec2 d = p - f.center;
  return std::abs(glm::dot(d, f.axisX)) <= f.half.x && std::abs(glm::dot(d, f.axisZ)) <= f.half.y;
}

}  // namespace

using Tile = std::pair<int, int>;

// State behind NavMesh. The tile cache keeps pointers to the allocator, compressor and mesh
// process, so these must outlive it; the destructor frees the cache in its body, before any member
// is destroyed.
struct NavMesh::Impl {
  PassThroughCompressor compressor;
  WalkableMeshProcess meshProcess;
  dtTileCacheAlloc allocator;
  dtTileCache* tileCache = nullptr;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  float radius = 0;
  int tilesAcross = 0;
  // Limit on boxes in the tile cache, counted in pieces, not in obstacles. AddObstacle checks
  // liveRefs against it.
  int maxObstacleRefs = 0;

  // One tile-cache box; ref 0 until handed to the tile cache.
  struct Piece {
    float center[3];
    float half[3];
    float yRadians;
    // Chooses which addBoxObstacle form is used: upright bounds when true, centre with half sizes
    // and angle when false.
    bool aligned;
    float bmin[3];
    float bmax[3];
    // Tiles the piece touches, found once on creation, so that adding and removing it count the
    // same tiles against the update limits.
    std::vector<Tile> tiles;
    dtObstacleRef ref = 0;
  };
  struct Obstacle {
    std::vector<Piece> pieces;
    // Set once the pieces have been offered to the tile cache, even if it refused one; a refused
    // piece keeps ref 0.
    bool submitted = false;
    bool deferred = false;
  };
  // Run-time obstacles: each id stands for one or more tile-cache boxes.
  std::unordered_map<int, Obstacle> obstacles;
  // Added since the last flush, in order; handed over at the flush sorted by tile, so each batch
  // of requests rebuilds few tiles.
  std::vector<int> unsubmitted;
  // Boxes taken away since the last flush, handed over the same way (before the new ones, so their
  // slots come free). A mesh torn down with its scene never pays for them.
  std::vector<Piece> removals;
  // Held back while the mesh defers additions; cut in a budget of layers per update.
  std::vector<int> deferred;
  // Deferred obstacles still standing and not yet submitted. It can be lower than the size of the
  // deferred list, which keeps the ids of removed ones until SubmitDeferred next sorts it.
  int deferredLeft = 0;
  // Starts at 1 because AddObstacle returns 0 for failure. Free does not reset it, so an id from
  // before a new bake cannot name an obstacle added after it.
  int nextId = 1;
  // Pieces of the obstacles now standing, whether or not the tile cache has them yet.
  int liveRefs = 0;
  // Goes up when the mesh is freed, when a bake ends and after each flush that had requests
  // queued, so a caller can compare values to learn that stored paths may be out of date.
  long long revision = 0;
  // What the tile cache holds since its last update, mirrored so neither of its limits is passed.
  int queuedRequests = 0;
  std::set<Tile> queuedTiles;
  int queuedLayers = 0;
  // Layers the bake made at each tile, row by row.
  std::vector<unsigned char> layersAt;
  // A bake under way: its ground, its fixed boxes and the next tile to lay, then to build.
  struct Baking {
    NavBakeInput input;
    std::vector<Footprint> fixed;
    int nextLayer = 0;
    int nextBuild = 0;
    // Scratch of LayTile.
    std::vector<unsigned char> cells;
    std::vector<float> crossings;
  };
  std::unique_ptr<Baking> baking;
  // An update under way on the worker, and what it had to report (the log is written here).
  std::future<void> worker;
  // Changed by the main thread only while no worker runs: set before the launch, cleared after the
  // future is taken. Report can thus read it on either thread without a lock.
  bool onWorker = false;
  std::vector<std::string> workerErrors;

  ~Impl() { Free(); }

  void Report(std::string text) {
    if (onWorker)
      workerErrors.push_back(std::move(text));
    else
      Log::Error(text);
  }

  // Polls with a zero wait, so it never blocks. A worker that has finished but has not been joined
  // counts as not busy.
  bool Busy() const { return worker.valid() && worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }

  // Waits for the worker's update, if any; the mesh is then the main thread's again.
  void Join() {
    if (!worker.valid()) return;
    // Taking the future leaves it invalid, so a second Join returns at once. It also makes the
    // worker's writes visible here, which is why the stored errors are read only afterwards.
    worker.get();
    onWorker = false;
    for (const std::string& text : workerErrors) Log::Error(text);
    workerErrors.clear();
  }

  // Counts the pieces the next Submit would hand over, to decide whether a worker is worth
  // starting. Ids removed before they were submitted are still in the list and are skipped;
  // deferred obstacles are not counted.
  int WaitingPieces() const {
    std::size_t pieces = removals.size();
    for (int id : unsubmitted) {
      auto it = obstacles.find(id);
      if (it != obstacles.end()) pieces += it->second.pieces.size();
    }
    return static_cast<int>(std::min<std::size_t>(pieces, std::numeric_limits<int>::max()));
  }

  // Ordinary changes go first and are flushed, so the deferred obstacles start from an empty queue
  // and their budget measures only the layers they add themselves. Does nothing when there is no
  // tile cache.
  void RunUpdate() {
    Flush();
    SubmitDeferred(NavMesh::DEFERRED_LAYERS_PER_UPDATE);
    FlushQueued();
  }

  // The caller must have joined any earlier worker. From here until Join, the main thread must not
  // touch the obstacle lists, the queue counters, the tile cache or the mesh.
  void StartWorker() {
    onWorker = true;
    worker = std::async(std::launch::async, [this] {
      // Caught here so that the failure reaches the log through Report; otherwise the future would
      // rethrow it from Join on the main thread.
      try {
        RunUpdate();
      } catch (const std::exception& e) {
        Report(std::string("NavMesh >> Update: FAIL. ") + e.what());
      }
    });
  }

  void Free() {
    // The worker may still be using the tile cache and the mesh, so it has to end before they are
    // freed.
    Join();
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(tileCache);
    dtFreeNavMesh(mesh);
    query = nullptr;
    tileCache = nullptr;
    mesh = nullptr;
    obstacles.clear();
    unsubmitted.clear();
    removals.clear();
    deferred.clear();
    deferredLeft = 0;
    queuedTiles.clear();
    queuedLayers = 0;
    layersAt.clear();
    baking.reset();
    queuedRequests = 0;
    liveRefs = 0;
    ++revision;
  }

  // Lays the tile cache's layers of one tile of the bake under way; false with a reason when the
  // tile cannot be built.
  bool LayTile(int tx, int ty, std::string& error) {
    const float tileWorld = NavMesh::TILE_CELLS * NavMesh::CELL_SIZE;
    const float orig[3] = {-radius, GROUND_BOTTOM, -radius};
    const int walkableHeight = static_cast<int>(std::ceil(NavMesh::AGENT_HEIGHT / NavMesh::CELL_HEIGHT));
    // In height cells. BeginBake gives the tile cache the same climb in world units, and the two
    // must stay equal.
    const int walkableClimb = 2;
    const int walkableRadius = static_cast<int>(std::ceil(NavMesh::AGENT_RADIUS / NavMesh::CELL_SIZE));
    const int border = walkableRadius + 3;
    // Height cells from GROUND_BOTTOM up to y = 0, so each ground span ends at the level of the
    // ground plane.
    const int groundTop = static_cast<int>(std::lround(-GROUND_BOTTOM / NavMesh::CELL_HEIGHT));
    constexpr float CELL_SIZE = NavMesh::CELL_SIZE;
    constexpr float CELL_HEIGHT = NavMesh::CELL_HEIGHT;
    constexpr int TILE_CELLS = NavMesh::TILE_CELLS;
    // False turns off Recast's own logging and timers.
    rcContext ctx(false);
    const int side = TILE_CELLS + 2 * border;
    std::vector<unsigned char>& cells = baking->cells;
    cells.assign(static_cast<size_t>(side) * side, 0);
    std::vector<float>& crossings = baking->crossings;
    float bmin[3] = {orig[0] + tx * tileWorld - border * CELL_SIZE, GROUND_BOTTOM,
                     orig[2] + ty * tileWorld - border * CELL_SIZE};
    float bmax[3] = {bmin[0] + side * CELL_SIZE, CEILING, bmin[2] + side * CELL_SIZE};
    bool any = false;
    // Scan each cell row against every ground outline; even-odd crossing keeps holes open.
    for (int z = 0; z < side; ++z) {
      // Rows are sampled through the middle of the cell, as the columns are below.
      const float wz = bmin[2] + (z + 0.5f) * CELL_SIZE;
      for (const auto& poly : baking->input.walkable) {
        crossings.clear();
        auto ring = [&](const std::vector<glm::vec3>& pts) {
          const size_t n = pts.size();
          if (n < 3) return;
          for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec3& a = pts[i];
            const glm::vec3& b = pts[j];
            // An edge counts only if its ends lie on different sides of the row, with a point
            // exactly on the row taken as below. A corner on the row is then not counted twice
            // where the outline passes through it, and a level edge is skipped, so the division
            // below never has a zero divisor.
            if ((a.z <= wz) == (b.z <= wz)) continue;
            float x = a.x + (wz - a.z) * (b.x - a.x) / (b.z - a.z);
            if (std::isfinite(x)) crossings.push_back(x);
          }
        };
        // The outer ring and the holes share one crossing list, which is what cuts the holes out.
        // Each outline is filled on its own, so overlapping outlines join instead of cancelling
        // out.
        ring(poly.outer);
        for (const auto& h : poly.holes) ring(h);
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
          // Subtracting half a cell and rounding up gives the first cell whose middle is at or
          // past the crossing. Crossings 2.3 and 5.7 cells from the edge give ceil(1.8) = 2 and
          // ceil(5.2) = 6, so cells 2 to 5 are filled, with middles from 2.5 to 5.5.
          int x0 = CellIndex((crossings[i] - bmin[0]) / CELL_SIZE - 0.5f, 0, side, true);
          int x1 = CellIndex((crossings[i + 1] - bmin[0]) / CELL_SIZE - 0.5f, 0, side, true);
          for (int x = x0; x < x1; ++x) cells[static_cast<size_t>(z) * side + x] = 1;
          if (x1 > x0) any = true;
        }
      }
    }
    // A tile without ground is not an error: it gets no layers and its layersAt entry stays 0.
    if (!any) return true;
    // Boxes must come after the whole ground pass, or a later outline would fill their cells
    // again. They are used at their true size, since the erosion below adds the walker's radius.
    for (const auto& f : baking->fixed) {
      if (f.max.x < bmin[0] || f.min.x > bmax[0] || f.max.y < bmin[2] || f.min.y > bmax[2]) continue;
      int x0 = CellIndex((f.min.x - bmin[0]) / CELL_SIZE, 0, side - 1, false);
      int x1 = CellIndex((f.max.x - bmin[0]) / CELL_SIZE, 0, side - 1, false);
      int z0 = CellIndex((f.min.y - bmin[2]) / CELL_SIZE, 0, side - 1, false);
      int z1 = CellIndex((f.max.y - bmin[2]) / CELL_SIZE, 0, side - 1, false);
      for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
          if (Inside(f, {bmin[0] + (x + 0.5f) * CELL_SIZE, bmin[2] + (z + 0.5f) * CELL_SIZE}))
            cells[static_cast<size_t>(z) * side + x] = 0;
    }

    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
    // From here on ok guards each step, so the first failure skips the rest and still reaches the
    // frees below, which accept null.
    bool ok = hf && chf && lset && rcCreateHeightfield(&ctx, *hf, side, side, bmin, bmax, CELL_SIZE, CELL_HEIGHT);
    for (int z = 0; ok && z < side; ++z)
      for (int x = 0; ok && x < side; ++x)
        if (cells[static_cast<size_t>(z) * side + x])
          ok = rcAddSpan(&ctx, *hf, x, z, 0, static_cast<unsigned short>(groundTop), RC_WALKABLE_AREA, 1);
    // The order is fixed: erosion works on the compact field, and layers are cut from the eroded
    // area. The border is passed so that the layers leave it out and cover only the tile itself.
    ok = ok && rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf) &&
         rcErodeWalkableArea(&ctx, walkableRadius, *chf) &&
         rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *lset);
    for (int i = 0; ok && i < std::min(lset->nlayers, MAX_LAYERS_PER_TILE); ++i) {
      const rcHeightfieldLayer& layer = lset->layers[i];
      dtTileCacheLayerHeader header{};
      header.magic = DT_TILECACHE_MAGIC;
      header.version = DT_TILECACHE_VERSION;
      header.tx = tx;
      header.ty = ty;
      header.tlayer = i;
      dtVcopy(header.bmin, layer.bmin);
      dtVcopy(header.bmax, layer.bmax);
      header.width = static_cast<unsigned char>(layer.width);
      header.height = static_cast<unsigned char>(layer.height);
      header.minx = static_cast<unsigned char>(layer.minx);
      header.maxx = static_cast<unsigned char>(layer.maxx);
      header.miny = static_cast<unsigned char>(layer.miny);
      header.maxy = static_cast<unsigned char>(layer.maxy);
      header.hmin = static_cast<unsigned short>(layer.hmin);
      header.hmax = static_cast<unsigned short>(layer.hmax);
      unsigned char* data = nullptr;
      int dataSize = 0;
      ok = dtStatusSucceed(
          dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &dataSize));
      // With the free-data flag the tile cache owns the buffer once addTile succeeds. When it
      // fails the buffer is still ours and has to be freed here.
      if (ok && dtStatusFailed(tileCache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(data);
        ok = false;
      }
      // Counted only after the cache has accepted the layer. Reserve and Queue rely on this number
      // to stay within the cache's update limit.
      if (ok) ++layersAt[static_cast<size_t>(ty) * tilesAcross + tx];
    }
    rcFreeHeightfieldLayerSet(lset);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(hf);
    if (!ok) {
      error = "tile " + std::to_string(tx) + "," + std::to_string(ty) + " could not be built";
      return false;
    }
    return true;
  }

  // Must not be called while the worker runs, because it reads the lists the worker changes.
  bool Pending() const { return queuedRequests > 0 || !unsubmitted.empty() || !removals.empty() || deferredLeft > 0; }

  // Hands over the removals and ordinary additions and rebuilds their tiles. Deferred obstacles
  // stay where they are.
  void Flush() {
    if (!tileCache) return;
    Submit();
    FlushQueued();
  }

  // Runs the tile cache until every queued request has rebuilt its tiles.
  void FlushQueued() {
    if (queuedRequests == 0) return;
    bool upToDate = false;
    // A single update call rebuilds at most one tile, so it is repeated until the cache reports
    // that it is up to date. The guard bounds the loop.
    for (int guard = 0; guard < 1000000 && !upToDate; ++guard) {
      dtStatus status = tileCache->update(0.0f, mesh, &upToDate);
      if (dtStatusFailed(status)) {
        Report("NavMesh >> Update: FAIL. a tile could not be rebuilt");
        break;
      }
    }
    // The mirrors are emptied together, since LayersAt sums in queuedLayers are only valid for the
    // tiles in queuedTiles.
    queuedRequests = 0;
    queuedTiles.clear();
    queuedLayers = 0;
    ++revision;
  }

  // Row-by-row number of the piece's first tile, so that sorting puts neighbours together. With 10
  // tiles across, tile (3, 2) gives 2 * 10 + 3 = 23. A piece outside the grid has no tiles and
  // gets 0.
  static int TileKey(const Piece& piece, int across) {
    const Tile& first = piece.tiles.empty() ? Tile{0, 0} : piece.tiles.front();
    return first.second * across + first.first;
  }

  void Submit() {
    if (!removals.empty()) {
      std::vector<Piece> gone;
      gone.swap(removals);
      const int across = tilesAcross;
      std::stable_sort(gone.begin(), gone.end(),
                       [across](const Piece& a, const Piece& b) { return TileKey(a, across) < TileKey(b, across); });
      for (auto& piece : gone) RemovePiece(piece);
    }
    if (unsubmitted.empty()) return;
    // The pointers lead into the obstacles' own piece vectors, so that SubmitPiece can store the
    // ref there. No obstacle may be added or erased until the loop below has ended.
    std::vector<std::pair<int, Piece*>> entries;
    for (int id : unsubmitted) {
      auto it = obstacles.find(id);
      // An id may belong to an obstacle removed before this flush; RemoveObstacle leaves it in the
      // list and it is dropped here.
      if (it == obstacles.end() || it->second.submitted) continue;
      it->second.submitted = true;
      for (auto& piece : it->second.pieces) entries.emplace_back(TileKey(piece, tilesAcross), &piece);
    }
    unsubmitted.clear();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& e : entries) SubmitPiece(*e.second);
  }

  // Held-back obstacles in tile order, until the next would take this update past budget layers
  // (a negative budget takes them all). One that costs nothing new always goes, so each update
  // makes progress.
  void SubmitDeferred(int budget) {
    if (!tileCache || deferred.empty()) return;
    std::vector<std::pair<int, int>> order;  // tile key, id
    order.reserve(deferred.size());
    for (int id : deferred) {
      auto it = obstacles.find(id);
      if (it == obstacles.end() || it->second.submitted || it->second.pieces.empty()) continue;
      order.emplace_back(TileKey(it->second.pieces.front(), tilesAcross), id);
    }
    deferred.clear();
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int spent = 0;
    std::size_t i = 0;
    for (; i < order.size(); ++i) {
      Obstacle& obstacle = obstacles.at(order[i].second);
      // Measured after the earlier obstacles were queued, so one that shares their tiles costs
      // less or nothing.
      const int fresh = FreshLayers(obstacle);
      // Testing spent > 0 lets the first obstacle through even if it alone exceeds the budget;
      // otherwise it would wait forever. With a budget of 8 and costs 5, 3 and 2, the first two go
      // and the third waits, as 10 is over 8.
      if (budget >= 0 && spent > 0 && spent + fresh > budget) break;
      spent += fresh;
      obstacle.submitted = true;
      --deferredLeft;
      for (auto& piece : obstacle.pieces) SubmitPiece(piece);
    }
    // What did not fit is kept in sorted order for the next update.
    for (; i < order.size(); ++i) deferred.push_back(order[i].second);
  }

  // Layers an obstacle's tiles add to the rebuild beyond those already queued.
  int FreshLayers(const Obstacle& obstacle) const {
    // A set, because pieces of one obstacle often share a tile, which is rebuilt once for all of
    // them.
    std::set<Tile> fresh;
    for (const auto& piece : obstacle.pieces)
      for (const auto& t : piece.tiles)
        if (!queuedTiles.count(t)) fresh.insert(t);
    int layers = 0;
    for (const auto& t : fresh) layers += LayersAt(t);
    return layers;
  }

  std::vector<Tile> TilesOf(const float* bmin, const float* bmax) const {
    const dtTileCacheParams* p = tileCache->getParams();
    float tw = p->width * p->cs;
    float th = p->height * p->cs;
    const int last = tilesAcross - 1;
    // The range runs one tile past the grid on both sides, so a box wholly outside touches
    // nothing. With 10 tiles across, a box left of the grid gives x0 = x1 = -1 and a box right of
    // it gives x0 = 10, and both leave the loop below empty. Clamping to 0..9 would assign them to
    // an edge tile.
    int x0 = CellIndex((bmin[0] - p->orig[0]) / tw, -1, tilesAcross, false);
    int x1 = CellIndex((bmax[0] - p->orig[0]) / tw, -1, tilesAcross, false);
    int y0 = CellIndex((bmin[2] - p->orig[2]) / th, -1, tilesAcross, false);
    int y1 = CellIndex((bmax[2] - p->orig[2]) / th, -1, tilesAcross, false);
    std::vector<Tile> tiles;
    for (int y = std::max(y0, 0); y <= std::min(y1, last); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, last); ++x) tiles.emplace_back(x, y);
    return tiles;
  }

  // The tile cache takes a bounded number of requests, and rebuilds a bounded list of tiles, per
  // update: past either it would drop work silently, so the queue is flushed first.
  // Each layer of a tile is a tile of its own to the tile cache.
  int LayersAt(const Tile& t) const { return layersAt[static_cast<size_t>(t.second) * tilesAcross + t.first]; }

  // Must run before the request goes to the tile cache, with Queue after it has been accepted.
  // With 60 layers queued, a piece adding 6 new ones would make 66, so the 60 are rebuilt first.
  void Reserve(const std::vector<Tile>& tiles) {
    int fresh = 0;
    for (auto& t : tiles)
      if (!queuedTiles.count(t)) fresh += LayersAt(t);
    if (queuedRequests + 1 > TILE_CACHE_REQUESTS || queuedLayers + fresh > TILE_CACHE_UPDATES) FlushQueued();
  }

  void Queue(const std::vector<Tile>& tiles) {
    ++queuedRequests;
    // Only a tile new to the set adds its layers, as a tile touched by several requests is rebuilt
    // once per flush.
    for (auto& t : tiles)
      if (queuedTiles.insert(t).second) queuedLayers += LayersAt(t);
  }

  Piece MakePiece(const float* center, const float* half, float yRadians) const {
    Piece piece;
    dtVcopy(piece.center, center);
    dtVcopy(piece.half, half);
    piece.yRadians = yRadians;
    const float c = std::cos(yRadians), s = std::sin(yRadians);
    float reach[2];
    // A box turned by a quarter is plain: it goes in as one, with exact bounds. Any other turn
    // the tile cache bounds by the circle round the box, and so is it counted here.
    piece.aligned = std::abs(c * s) < 1e-5f;
    if (piece.aligned) {
      // At a quarter or three-quarter turn the sides trade places: half sizes 4 and 1 reach 1
      // along x and 4 along z. For any other angle the same box would be bounded by 1.41 * 4 =
      // 5.64 both ways.
      const bool swapped = std::abs(s) > 0.5f;
      reach[0] = swapped ? half[2] : half[0];
      reach[1] = swapped ? half[0] : half[2];
    } else {
      reach[0] = reach[1] = 1.41f * std::max(half[0], half[2]);
    }
    piece.bmin[0] = center[0] - reach[0];
    piece.bmin[1] = center[1] - half[1];
    piece.bmin[2] = center[2] - reach[1];
    piece.bmax[0] = center[0] + reach[0];
    piece.bmax[1] = center[1] + half[1];
    piece.bmax[2] = center[2] + reach[1];
    // A box touching a tile's edge touches that tile too.
    constexpr float EDGE = 0.01f;
    const float lo[3] = {piece.bmin[0] - EDGE, piece.bmin[1], piece.bmin[2] - EDGE};
    const float hi[3] = {piece.bmax[0] + EDGE, piece.bmax[1], piece.bmax[2] + EDGE};
    // The margin widens only the tile search; the bounds given to the tile cache stay exact.
    piece.tiles = TilesOf(lo, hi);
    return piece;
  }

  dtStatus AddToCache(const Piece& piece, dtObstacleRef* ref) {
    return piece.aligned ? tileCache->addBoxObstacle(piece.bmin, piece.bmax, ref)
                         : tileCache->addBoxObstacle(piece.center, piece.half, piece.yRadians, ref);
  }

  void SubmitPiece(Piece& piece) {
    Reserve(piece.tiles);
    dtObstacleRef ref = 0;
    dtStatus status = AddToCache(piece, &ref);
    // Removed boxes free their slots only once the update has run.
    if (dtStatusFailed(status) && queuedRequests > 0) {
      FlushQueued();
      status = AddToCache(piece, &ref);
    }
    if (dtStatusFailed(status)) {
      Report("NavMesh >> AddObstacle: FAIL. the tile cache refused a box");
      return;
    }
    // Reached only on success, so a refused piece neither counts towards the limits nor gets a
    // ref.
    Queue(piece.tiles);
    piece.ref = ref;
  }

  void RemovePiece(Piece& piece) {
    // A piece that never reached the tile cache has nothing to take back.
    if (!piece.ref) return;
    Reserve(piece.tiles);
    dtStatus status = tileCache->removeObstacle(piece.ref);
    // This status means the request list is full, which a flush empties before the second try.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
      FlushQueued();
      status = tileCache->removeObstacle(piece.ref);
    }
    if (dtStatusSucceed(status)) Queue(piece.tiles);
    piece.ref = 0;
  }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() { ClearActive(this); }

NavMesh* NavMesh::Active() { return g_active; }
void NavMesh::SetActive(NavMesh* mesh) { g_active = mesh; }
// Compares first, so destroying an old mesh does not unset a newer one that has become active.
void NavMesh::ClearActive(NavMesh* mesh) {
  if (g_active == mesh) g_active = nullptr;
}

// The query object exists from BeginBake on, so the second test is what keeps a half-built mesh
// from being queried.
bool NavMesh::IsBaked() const { return impl_->query != nullptr && !impl_->baking; }

// Throws away the previous mesh and its obstacles, even if it then fails, and prepares an empty
// grid. No tile is laid here: on true, call ContinueBake until it returns true.
bool NavMesh::BeginBake(const NavBakeInput& input, std::string& error) {
  Impl& m = *impl_;
  m.Free();
  bakeCount_ = ++g_bakeSerial;
  // Written as a negated comparison so that NaN is refused too.
  if (!(input.mapRadius > 0) || input.mapRadius > 4096) {
    error = "map radius out of range";
    return false;
  }
  const float tileWorld = TILE_CELLS * CELL_SIZE;
  m.radius = input.mapRadius;
  // Rounded up, so the last row and column may reach past the map's edge but no ground is left
  // uncovered.
  m.tilesAcross = static_cast<int>(std::ceil(2.0f * input.mapRadius / tileWorld));
  m.layersAt.assign(static_cast<size_t>(m.tilesAcross) * m.tilesAcross, 0);
  const float orig[3] = {-input.mapRadius, GROUND_BOTTOM, -input.mapRadius};
  const int walkableClimb = 2;

  const int maxTiles = m.tilesAcross * m.tilesAcross * MAX_LAYERS_PER_TILE;
  // Bits needed to number the tiles. A grid 10 across has 200 tiles with two layers each, rounded
  // up to 256, so 8 bits, which leaves 14 for polygons. The check below passes up to 45 across
  // (4050 tiles, 12 bits) and fails from 46 (4232 tiles, 13 bits).
  const int tileBits = std::max(1, static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(maxTiles)))));
  // References are 32 bits: tile and polygon bits together stay within 22 so the salt keeps 10.
  const int polyBits = 22 - tileBits;
  if (polyBits < 10) {
    error = "map too large for the tile grid";
    return false;
  }
  m.maxObstacleRefs = std::max(1, input.maxObstacles);

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, orig);
  tcp.cs = CELL_SIZE;
  tcp.ch = CELL_HEIGHT;
  tcp.width = TILE_CELLS;
  tcp.height = TILE_CELLS;
  tcp.walkableHeight = AGENT_HEIGHT;
  tcp.walkableRadius = AGENT_RADIUS;
  tcp.walkableClimb = walkableClimb * CELL_HEIGHT;
  tcp.maxSimplificationError = 1.3f;
  tcp.maxTiles = maxTiles;
  tcp.maxObstacles = m.maxObstacleRefs;

  m.tileCache = dtAllocTileCache();
  m.mesh = dtAllocNavMesh();
  m.query = dtAllocNavMeshQuery();
  if (!m.tileCache || !m.mesh || !m.query ||
      dtStatusFailed(m.tileCache->init(&tcp, &m.allocator, &m.compressor, &m.meshProcess))) {
    error = "tile cache could not start";
    m.Free();
    return false;
  }
  dtNavMeshParams nmp{};
  dtVcopy(nmp.orig, orig);
  nmp.tileWidth = tileWorld;
  nmp.tileHeight = tileWorld;
  nmp.maxTiles = 1 << tileBits;
  nmp.maxPolys = 1 << polyBits;
  if (dtStatusFailed(m.mesh->init(&nmp))) {
    error = "mesh could not start";
    m.Free();
    return false;
  }

  // From here IsBaking is true and IsBaked is false. The input is copied, so the caller's may go
  // away between calls to ContinueBake.
  m.baking = std::make_unique<Impl::Baking>();
  m.baking->input = input;
  m.baking->fixed.reserve(input.fixedObstacles.size());
  for (const auto& b : input.fixedObstacles)
    if (Finite(b.center) && Finite(b.halfExtents) && std::isfinite(b.yawDegrees))
      m.baking->fixed.push_back(MakeFootprint(b, 0.0f));
  error.clear();
  return true;
}

// Returns true when the bake is over, also when it failed; after a failure the mesh is freed,
// IsBaked is false and error holds the reason. The tiles budget covers both passes, so a grid of 9
// tiles takes 18 steps: with 5 per call it ends on the fourth.
bool NavMesh::ContinueBake(int tiles, std::string& error) {
  Impl& m = *impl_;
  m.Join();
  if (!m.baking) return true;
  const int count = m.tilesAcross * m.tilesAcross;
  // The layers of every tile first, then the mesh tiles built on them, in the same order.
  for (; tiles > 0 && m.baking->nextLayer < count; --tiles, ++m.baking->nextLayer)
    if (!m.LayTile(m.baking->nextLayer % m.tilesAcross, m.baking->nextLayer / m.tilesAcross, error)) {
      m.Free();
      return true;
    }
  for (; tiles > 0 && m.baking->nextBuild < count; --tiles, ++m.baking->nextBuild)
    m.tileCache->buildNavMeshTilesAt(m.baking->nextBuild % m.tilesAcross, m.baking->nextBuild / m.tilesAcross, m.mesh);
  if (m.baking->nextBuild < count) return false;
  // Dropped before the query starts, as the input and scratch are no longer needed. If init fails,
  // Free clears the query and IsBaked stays false.
  m.baking.reset();
  if (dtStatusFailed(m.query->init(m.mesh, QUERY_NODES))) {
    error = "path query could not start";
    m.Free();
    return true;
  }
  error.clear();
  ++m.revision;
  return true;
}

bool NavMesh::IsBaking() const { return impl_->baking != nullptr; }

bool NavMesh::Bake(const NavBakeInput& input, std::string& error) {
  if (!BeginBake(input, error)) return false;
  ContinueBake(std::numeric_limits<int>::max(), error);
  // ContinueBake's result says only that the bake ended, so success is read from the mesh itself.
  return IsBaked();
}

// Finds the polygons nearest to both ends, searches a corridor between them and pulls it straight
// into corners. Returns false with status Invalid and no corners if either end has no mesh near it
// or a search fails; a route that stops short still returns true, as Partial.
bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavPath& out) {
  ++pathQueries_;
  out.status = PathStatus::Invalid;
  out.corners.clear();
  Impl& m = *impl_;
  if (!IsBaked()) return false;
  m.Join();
  // Brings in the obstacle changes made since the last update, so a path never runs through a box
  // just added. Deferred boxes are not included.
  m.Flush();
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  const float start[3] = {from.x, from.y, from.z};
  const float end[3] = {to.x, to.y, to.z};
  dtPolyRef startRef = 0, endRef = 0;
  float startPt[3], endPt[3];
  m.query->findNearestPoly(start, END_SEARCH, &filter, &startRef, startPt);
  m.query->findNearestPoly(end, END_SEARCH, &filter, &endRef, endPt);
  if (!startRef || !endRef) return false;

  // Scratch kept per thread, so that a query does not allocate it anew.
  static thread_local std::vector<dtPolyRef> polys(MAX_PATH_POLYS);
  int count = 0;
  dtStatus status = m.query->findPath(startRef, endRef, startPt, endPt, &filter, polys.data(), &count, MAX_PATH_POLYS);
  if (dtStatusFailed(status) || count == 0) return false;
  bool reached = polys[count - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  // The corridor stopped early, so the end point moves to the spot on its last polygon closest to
  // the goal; the straight path must end inside the corridor.
  if (polys[count - 1] != endRef) m.query->closestPointOnPoly(polys[count - 1], end, endPt, nullptr);

  static thread_local std::vector<float> corners(MAX_CORNERS * 3);
  int cornerCount = 0;
  status = m.query->findStraightPath(startPt, endPt, polys.data(), count, corners.data(), nullptr, nullptr,
                                     &cornerCount, MAX_CORNERS);
  if (dtStatusFailed(status) || cornerCount == 0) return false;
  out.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    glm::vec3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
    // A path crossing a tile corner gets a point there that turns nowhere: drop it.
    if (out.corners.size() >= 2) {
      const glm::vec3& a = out.corners[out.corners.size() - 2];
      const glm::vec3& b = out.corners.back();
      glm::vec3 ac = c - a;
      float len = glm::length(ac);
      // The cross product divided by the length is the distance of b from the line a-c, and the
      // two dot products require b to lie between them. For x = 0, 4 and 10 on one line the
      // distance is 0 and the products are 40 and 60, so the middle point goes. A path doubling
      // back fails the dot test and keeps its turn.
      if (len > 0 && glm::length(glm::cross(b - a, ac)) / len < 1e-3f && glm::dot(b - a, ac) > 0 &&
          glm::dot(c - b, ac) > 0)
        out.corners.pop_back();
    }
    out.corners.push_back(c);
  }
  const glm::vec3& last = out.corners.back();
  // Height is ignored. The gap matters even when the goal's polygon was reached, because the goal
  // itself may lie off the mesh, for example inside a box.
  const float gap = glm::length(glm::vec2(last.x - to.x, last.z - to.z));
  out.status = reached && gap <= COMPLETE_TOLERANCE ? PathStatus::Complete : PathStatus::Partial;
  return true;
}

// Leaves hit untouched when it returns false. As in CalculatePath, waiting obstacle changes are
// applied first.
bool NavMesh::SamplePosition(glm::vec3 point, float maxDistance, int areaMask, glm::vec3& hit) {
  Impl& m = *impl_;
  if (!IsBaked() || !(maxDistance >= 0)) return false;
  m.Join();
  m.Flush();
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  const float p[3] = {point.x, point.y, point.z};
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(m.query->findNearestPoly(p, ext, &filter, &ref, nearest)) || !ref) return false;
  glm::vec3 found{nearest[0], nearest[1], nearest[2]};
  // The search area is a box while the limit is a distance. With maxDistance 1, a point 0.9 away
  // along both x and z is inside the box but 1.27 away, so it is refused.
  if (glm::length(found - point) > maxDistance) return false;
  hit = found;
  return true;
}

// Returns an id for RemoveObstacle, or 0 if there is no mesh, a bake is under way, a value is
// broken or there is no room. The box is only listed here; the mesh changes at the next flush, or
// later when additions are deferred.
int NavMesh::AddObstacle(const NavBox& box) {
  Impl& m = *impl_;
  m.Join();
  if (!m.tileCache || m.baking) return 0;
  if (!Finite(box.center) || !Finite(box.halfExtents) || !std::isfinite(box.yawDegrees)) {
    Log::Error("NavMesh >> AddObstacle: FAIL. a box with a broken value");
    return 0;
  }
  // Grown by the walker's radius, as the baked boxes are by the erosion, and reaching the ground
  // whatever its height; nothing wider than the map is cut.
  glm::vec3 half =
      glm::min(glm::abs(box.halfExtents), glm::vec3(2.0f * m.radius)) + glm::vec3(AGENT_RADIUS, 0.0f, AGENT_RADIUS);
  // Stretched to at least two height cells on both sides of y = 0, so a box hanging above the
  // ground or sunk below it still blocks the walk.
  float ymin = std::min(box.center.y - half.y, -2.0f * CELL_HEIGHT);
  float ymax = std::max(box.center.y + half.y, 2.0f * CELL_HEIGHT);
  const float yaw = glm::radians(box.yawDegrees);
  const int piecesX = std::max(1, static_cast<int>(std::ceil(2.0f * half.x / MAX_OBSTACLE_PIECE)));
  const int piecesZ = std::max(1, static_cast<int>(std::ceil(2.0f * half.z / MAX_OBSTACLE_PIECE)));
  // Checked for the whole obstacle before any piece is made, so it is never added in part.
  if (m.liveRefs + piecesX * piecesZ > m.maxObstacleRefs) {
    Log::Error("NavMesh >> AddObstacle: FAIL. no room for another obstacle");
    return 0;
  }
  const glm::vec2 axisX{std::cos(yaw), -std::sin(yaw)};
  const glm::vec2 axisZ{std::sin(yaw), std::cos(yaw)};
  Impl::Obstacle obstacle;
  for (int i = 0; i < piecesX; ++i) {
    for (int j = 0; j < piecesZ; ++j) {
      // Middle of piece i along the box's own x axis. With half.x = 10 there are ceil(20 / 8) = 3
      // pieces, at about -6.67, 0 and 6.67, each with a half size of about 3.33.
      const float px = half.x * (2.0f * (i + 0.5f) / piecesX - 1.0f);
      const float pz = half.z * (2.0f * (j + 0.5f) / piecesZ - 1.0f);
      glm::vec2 c = glm::vec2(box.center.x, box.center.z) + axisX * px + axisZ * pz;
      const float center[3] = {c.x, 0.5f * (ymin + ymax), c.y};
      const float pieceHalf[3] = {half.x / piecesX, 0.5f * (ymax - ymin), half.z / piecesZ};
      // The tile cache turns the other way round.
      obstacle.pieces.push_back(m.MakePiece(center, pieceHalf, -yaw));
    }
  }
  m.liveRefs += static_cast<int>(obstacle.pieces.size());
  const int id = m.nextId++;
  obstacle.deferred = deferAdditions_;
  m.obstacles.emplace(id, std::move(obstacle));
  if (deferAdditions_) {
    m.deferred.push_back(id);
    ++m.deferredLeft;
  } else {
    m.unsubmitted.push_back(id);
  }
  return id;
}

// Unknown ids, including 0, are ignored. The mesh opens up again only at the next flush.
void NavMesh::RemoveObstacle(int id) {
  Impl& m = *impl_;
  m.Join();
  auto it = m.obstacles.find(id);
  if (it == m.obstacles.end()) return;
  if (it->second.deferred && !it->second.submitted) --m.deferredLeft;
  for (auto& piece : it->second.pieces)
    if (piece.ref) m.removals.push_back(std::move(piece));
  m.liveRefs -= static_cast<int>(it->second.pieces.size());
  m.obstacles.erase(it);
}

int NavMesh::ObstacleCount() const {
  impl_->Join();
  return static_cast<int>(impl_->obstacles.size());
}

void NavMesh::Update() {
  impl_->Join();
  impl_->RunUpdate();
}

// Returns true if the work went to the worker and false if it was done before returning. Deferred
// obstacles do not count towards the threshold, but either way the update takes its share of them.
bool NavMesh::StartUpdate() {
  Impl& m = *impl_;
  m.Join();
  if (m.tileCache && m.WaitingPieces() >= WORKER_PIECES) {
    m.StartWorker();
    return true;
  }
  m.RunUpdate();
  return false;
}

// False means the time ran out and the worker still owns the mesh. With no worker running it
// returns true at once; a negative time is treated as a plain poll.
bool NavMesh::WaitForUpdate(double seconds) {
  Impl& m = *impl_;
  if (m.worker.valid() &&
      m.worker.wait_for(std::chrono::duration<double>(std::max(seconds, 0.0))) != std::future_status::ready)
    return false;
  m.Join();
  return true;
}

void NavMesh::ApplyDeferred() {
  impl_->Join();
  impl_->Flush();
  // A negative budget takes the whole list. Reserve still flushes along the way, so the tile
  // cache's limits hold.
  impl_->SubmitDeferred(-1);
  impl_->FlushQueued();
}

int NavMesh::DeferredCount() const {
  impl_->Join();
  return impl_->deferredLeft;
}

bool NavMesh::HasPendingChanges() const {
  // Asked first so that the call returns at once while the worker is running; Join would wait for
  // it. After this test Join has at most a finished worker to collect.
  if (impl_->Busy()) return true;
  impl_->Join();
  return impl_->Pending();
}

// Waits for a running worker, so the value returned includes its changes.
long long NavMesh::Revision() const {
  impl_->Join();
  return impl_->revision;
}

// Three points per triangle, for the mesh as of its last update: changes still waiting are not
// applied first. Empty while nothing is baked.
std::vector<glm::vec3> NavMesh::WalkableTriangles() const {
  impl_->Join();
  std::vector<glm::vec3> out;
  const dtNavMesh* mesh = impl_->mesh;
  if (!mesh || !IsBaked()) return out;
  for (int t = 0; t < mesh->getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh->getTile(t);
    // The mesh has room for the highest possible number of tiles, and unused slots have no header.
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      // Polygons are convex, so a fan from corner 0 covers them: a four-cornered one gives (0, 1,
      // 2) and (0, 2, 3).
      for (int k = 2; k < poly.vertCount; ++k) {
        for (int v : {0, k - 1, k}) {
          const float* pos = &tile->verts[poly.verts[v] * 3];
          out.emplace_back(pos[0], pos[1], pos[2]);
        }
      }
    }
  }
  return out;
}

}  // namespace thornveil::engine::nav
