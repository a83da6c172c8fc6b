/*
 * Hands out world positions around an object and keeps track of which are taken. The spots come
 * from marker objects or, when there are none, from generated points; Initialize copies them into
 * the unused list. GetUnusedPosition and GetTransformByVector3 move a spot to the used list, and
 * Return and ResetPooling move it back. GetPositionByIndex and GetRandomPosition read the sources
 * directly and reserve nothing. The lists hold copied positions, so a marker moved later changes
 * nothing until the next Initialize.
 */
#include "game/world/Action_Positions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/Wandering_Worker_Instant_Spawn_Point.hpp"

namespace thornveil {

using namespace engine;

namespace {

// Two points count as equal below this squared distance (the float just under 1e-10).
const float EQUAL_SQR_DISTANCE = std::nextafter(1e-10f, 0.0f);

// Compares the floats exactly, without the tolerance that GetTransformByVector3 uses.
bool Contains(const std::vector<glm::vec3>& list, const glm::vec3& p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

void AddOnce(std::vector<glm::vec3>& list, const glm::vec3& p) {
  if (!Contains(list, p)) list.push_back(p);
}

// Only a complete path counts; a partial one does not. Without an active mesh nothing is
// reachable.
bool IsReachable(const glm::vec3& from, const glm::vec3& to) {
  auto* mesh = nav::NavMesh::Active();
  if (!mesh) return false;
  nav::NavPath path;
  return mesh->CalculatePath(from, to, nav::WalkableArea, path) && path.status == nav::PathStatus::Complete;
}

}  // namespace

void Action_Positions::Start() { EnsureInitialized(); }

// Lets a caller take a spot before Start has run; whichever comes first fills the pool.
void Action_Positions::EnsureInitialized() {
  if (!_isInitialized) Initialize();
}

// Starts the pool over: spots handed out earlier are forgotten and become free again.
void Action_Positions::Initialize() {
  _isInitialized = true;
  _unusedPositions.clear();
  _usedPositions.clear();
  if (!actionPositions.empty()) {
    // Inactive markers are skipped; the generated points stand in only when there are no markers.
    for (auto& marker : actionPositions)
      if (marker && marker->ActiveSelf()) _unusedPositions.push_back(marker->transform().Position());
    return;
  }
  if (_positions.empty()) GenerateActionPositions();
  for (auto& p : _positions) _unusedPositions.push_back(p);
}

// The fixed offsets are local, so the points follow the object's position, rotation and scale at
// the moment of this call.
void Action_Positions::GenerateActionPositions() {
  static constexpr glm::vec3 LOCAL[GENERATED_COUNT] = {
      {X_INDEX_0, 0.0f, Y_INDEX_0}, {X_INDEX_1, 0.0f, Y_INDEX_1}, {X_INDEX_2, 0.0f, Y_INDEX_2},
      {X_INDEX_3, 0.0f, Y_INDEX_3}, {X_INDEX_4, 0.0f, Y_INDEX_4},
  };
  _positions.clear();
  for (const auto& p : LOCAL) _positions.push_back(transform().TransformPoint(p));
}

// Gives nothing once all spots are taken, until one is returned. With five free spots the index
// runs from 0 to 4, since the upper bound is exclusive.
std::optional<glm::vec3> Action_Positions::GetUnusedPosition() {
  EnsureInitialized();
  if (_unusedPositions.empty()) return std::nullopt;
  int index = Random::Range(0, static_cast<int>(_unusedPositions.size()));
  glm::vec3 p = _unusedPositions[static_cast<std::size_t>(index)];
  _unusedPositions.erase(_unusedPositions.begin() + index);
  AddOnce(_usedPositions, p);
  return p;
}

// Claims the free spot lying at the given point, within about 0.00001 units. The zero vector comes
// back when no free spot matches, which includes a spot that is already taken.
glm::vec3 Action_Positions::GetTransformByVector3(const glm::vec3& point) {
  EnsureInitialized();
  for (auto it = _unusedPositions.begin(); it != _unusedPositions.end(); ++it) {
    glm::vec3 d = *it - point;
    if (glm::dot(d, d) < EQUAL_SQR_DISTANCE) {
      // Copied out first, because the erase invalidates the iterator.
      glm::vec3 p = *it;
      _unusedPositions.erase(it);
      AddOnce(_usedPositions, p);
      return p;
    }
  }
  return glm::vec3(0.0f);
}

// An index outside the list picks at random: with five markers both -1 and 5 do so. The pool is
// not filled from here, so without markers or generated points there is nothing to give.
std::optional<glm::vec3> Action_Positions::GetPositionByIndex(int index) const {
  if (!actionPositions.empty()) {
    int count = static_cast<int>(actionPositions.size());
    if (index < 0 || index >= count) index = Random::Range(0, count);
    const auto& marker = actionPositions[static_cast<std::size_t>(index)];
    // A marker destroyed since the scene was set up has no position to give.
    if (!marker) return std::nullopt;
    return marker->transform().Position();
  }
  if (!_positions.empty()) {
    int count = static_cast<int>(_positions.size());
    if (index < 0 || index >= count) index = Random::Range(0, count);
    return _positions[static_cast<std::size_t>(index)];
  }
  return std::nullopt;
}

// Picks a point in a flat ring around a random spot, from MIN_DISTANCE_TO_RANDOM to
// MAX_DISTANCE_TO_RANDOM away, so that units sharing a spot do not stand on one point. Walkability
// is not checked.
glm::vec3 Action_Positions::GetRandomPosition() const {
  std::optional<glm::vec3> base;
  if (!actionPositions.empty()) {
    const auto& marker =
        actionPositions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(actionPositions.size())))];
    if (marker) base = marker->transform().Position();
  } else if (!_positions.empty()) {
    base = _positions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_positions.size())))];
  }
  // Without a usable spot the object's own position is returned, with no random offset.
  if (!base) return transform().Position();
  glm::vec3 candidate{0.0f};
  // Makes up to RANDOM_RETRY + 1 draws. If all of them fall too close, the last one is used
  // anyway.
  for (int draw = 0; draw <= RANDOM_RETRY; ++draw) {
    glm::vec2 u = Random::InsideUnitCircle();
    candidate = *base + glm::vec3(MAX_DISTANCE_TO_RANDOM * u.x, 0.0f, MAX_DISTANCE_TO_RANDOM * u.y);
    if (glm::distance(candidate, *base) >= MIN_DISTANCE_TO_RANDOM) break;
  }
  return candidate;
}

// Takes exactly the value that was handed out. A position that is unknown or already returned
// changes nothing, so a spot cannot be freed twice.
void Action_Positions::Return(const glm::vec3& position) {
  auto it = std::find(_usedPositions.begin(), _usedPositions.end(), position);
  if (it == _usedPositions.end()) return;
  _usedPositions.erase(it);
  AddOnce(_unusedPositions, position);
}

// Each pass returns the front element, which shortens the used list by one until it is empty.
void Action_Positions::ResetPooling() {
  while (!_usedPositions.empty()) {
    glm::vec3 p = _usedPositions.front();  // a copy: Return erases the element it would name
    Return(p);
  }
}

// Each new point sees the earlier ones, so the gap is kept between all of them where the draws
// allow it. The result replaces the generated points and refills the pool, but markers, if there
// are any, still take precedence in Initialize.
void Action_Positions::GeneratePositions(float maxRadius, float gap) {
  std::vector<glm::vec3> points;
  for (int n = 0; n < GENERATED_COUNT; ++n) {
    glm::vec3 p = RandomPosition(maxRadius, gap, points);
    p.y = 0.0f;
    points.push_back(p);
  }
  _positions = std::move(points);
  Initialize();
}

// Draws within maxRadius on the plane y = 0 until a point keeps the gap and can be walked to from
// the object. After RANDOM_RETRY + 1 failed draws the last candidate is returned although it met
// neither or only one of the conditions.
glm::vec3 Action_Positions::RandomPosition(float maxRadius, float gap, const std::vector<glm::vec3>& earlier) const {
  const glm::vec3 origin = transform().Position();
  glm::vec3 candidate{0.0f};
  for (int draw = 0; draw <= RANDOM_RETRY; ++draw) {
    glm::vec3 b = Random::InsideUnitSphere();
    candidate = glm::vec3(origin.x + maxRadius * b.x, 0.0f, origin.z + maxRadius * b.z);
    bool clear = std::none_of(earlier.begin(), earlier.end(),
                              [&](const glm::vec3& e) { return glm::distance(e, candidate) < gap; });
    if (clear && IsReachable(origin, candidate)) return candidate;
  }
  return candidate;
}

// Adds the points as child markers. Once there are markers, the generated points no longer feed
// the pool.
void Action_Positions::AddStandPoints(const std::vector<glm::vec3>& worldPoints) {
  if (worldPoints.empty()) return;
  for (const auto& point : worldPoints) {
    // Numbering continues from the current count: with three markers present the next one is
    // "Position_3".
    auto* marker = GameObject::Create("Position_" + std::to_string(actionPositions.size()), &gameObject());
    marker->transform().SetPosition(point);
    actionPositions.emplace_back(marker);
  }
  // A pool already in use is rebuilt to include the new markers, which also frees its taken spots.
  // Otherwise the first request fills it.
  if (_isInitialized) Initialize();
}

// The name picks the component type, and an unknown name gets the plain Action_Positions.
Action_Positions* Action_Positions::AddSpotSet(GameObject& object, std::string_view name,
                                               const std::vector<glm::vec3>& worldPoints) {
  if (name == "wandering") return AddWithPoints<King_Wandering_Worker_Positions>(object, worldPoints);
  if (name == "instantSpawn") return AddWithPoints<Wandering_Worker_Instant_Spawn_Point>(object, worldPoints);
  if (name == "idle") return AddWithPoints<King_Idle_Positions>(object, worldPoints);
  return AddWithPoints<Action_Positions>(object, worldPoints);
}

// Knows the same names as the overload above; a new kind of spot has to be added to both.
Action_Positions* Action_Positions::AddSpotSet(GameObject& object, std::string_view name) {
  if (name == "wandering") return AddOverChildren<King_Wandering_Worker_Positions>(object);
  if (name == "instantSpawn") return AddOverChildren<Wandering_Worker_Instant_Spawn_Point>(object);
  if (name == "idle") return AddOverChildren<King_Idle_Positions>(object);
  return AddOverChildren<Action_Positions>(object);
}

}  // namespace thornveil
