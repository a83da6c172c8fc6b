/*
 * Draws random ground points and keeps those that pass a path query. The ring searches share
 * RingPosition, which tests each draw with IsReachable on the active mesh; the boss search adds a
 * collider test and one query budget across all its ring searches. The spot search instead asks
 * the component's own agent through HasPathCorner, so it needs `_agent` set, as AddTo does.
 * Searches that answer an optional return none on failure, while the spot search falls back to the
 * spot.
 */
#include "game/world/CalculateDistance.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/ColliderType.hpp"

namespace thornveil {

using namespace engine;

namespace {

constexpr float TWO_PI = 6.28318530717958647692f;

glm::vec2 RandomDirection() {
  float a = Random::Range(0.0f, TWO_PI);
  return {std::cos(a), std::sin(a)};
}

// One path query from the default error position; it counts against the budget when given.
bool IsReachable(const glm::vec3& point, int* budget) {
  // Charged before the mesh is looked up, so a query without an active mesh also counts and fails.
  if (budget) --*budget;
  auto* mesh = nav::NavMesh::Active();
  if (!mesh) return false;
  nav::NavPath path;
  return mesh->CalculatePath(SettingConst::DefaultErrorPosition(), point, nav::WalkableArea, path) &&
         path.status == nav::PathStatus::Complete;
}

bool IsBlockedForBoss(const glm::vec3& point, float radius) {
  for (auto* collider : Physics::OverlapSphere(point, radius, SettingConst::LAYERMASK_DETECT)) {
    auto* type = collider->gameObject().GetComponent<ColliderType>();
    // A collider without a ColliderType tag never blocks.
    if (type && ColliderType::IsBlockingBoss(type->GetColliderType())) return true;
  }
  return false;
}

}  // namespace

CalculateDistance* CalculateDistance::AddTo(GameObject& object) {
  auto* agent = object.GetComponent<nav::NavMeshAgent>();
  if (!agent) agent = object.AddComponent<nav::NavMeshAgent>();
  auto* calculate = object.AddComponent<CalculateDistance>();
  calculate->_agent = agent;
  return calculate;
}

void CalculateDistance::Awake() { Instance.Claim(this); }
void CalculateDistance::OnDestroy() { Instance.Release(this); }

float CalculateDistance::FarestDistance() {
  auto* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->FarestDistance() : Scriptable_Object_Holder::DEFAULT_FAREST_DISTANCE;
}

std::optional<glm::vec3> CalculateDistance::GetRandomPosition(float minimumRadius, float maximumRadius, int retry) {
  return RingPosition(minimumRadius, maximumRadius, retry, nullptr);
}

std::optional<glm::vec3> CalculateDistance::RingPosition(float minimumRadius, float maximumRadius, int retry,
                                                         int* budget) {
  const float inner = std::clamp(minimumRadius, MIN_SPAWN_DIST, MAXIMUM_GAME_DISTANCE);
  const float leastWidth = Random::Range(MINIMUM_RADIUS_RANDOMIZE, MAXIMUM_RADIUS_RANDOMIZE);
  // A maximum too close to the inner radius, or below it, is widened: with inner 12, maximum 10
  // and least width 2, outer becomes 14.
  const float outer =
      maximumRadius < inner + leastWidth ? inner + leastWidth : std::min(maximumRadius, MAXIMUM_GAME_DISTANCE);
  const float width = outer - inner;
  const int draws = 1 + std::max(retry, 0);
  for (int draw = 0; draw < draws; ++draw) {
    if (budget && *budget <= 0) break;
    glm::vec2 d = width * Random::InsideUnitCircle();
    float length = glm::length(d);
    // A ring of no width (or a draw at its very centre) still lies on the inner circle, never
    // at the map centre.
    glm::vec2 direction = length > MIN_OFFSET_LENGTH ? d / length : RandomDirection();
    // The offset is pushed out by the inner radius along its own direction. With inner 12, outer
    // 20 and d = (3, 4), the direction is (0.6, 0.8) and the point (10.2, 13.6), which lies 17 =
    // 12 + 5 from the centre.
    glm::vec3 point(d.x + inner * direction.x, 0.0f, d.y + inner * direction.y);
    if (IsReachable(point, budget)) return point;
  }
  return std::nullopt;
}

std::optional<glm::vec3> CalculateDistance::GetBasicRandomPosition() {
  // A farthest distance of 40 gives a ring from 12 to 20; one below 24 puts the maximum under the
  // inner radius, and RingPosition widens it.
  return GetRandomPosition(MIN_SPAWN_DIST, FarestDistance() / MAX_DISTANCE_DIVIDER, 3);
}

std::optional<glm::vec3> CalculateDistance::GetFarRandomPosition() {
  float farest = FarestDistance();
  return GetRandomPosition(farest, farest * LONGER_DISTANCE_MULTIPLIER, 3);
}

std::optional<glm::vec3> CalculateDistance::GetRandomPositionForBoss(float radiusMax, float colliderCheckSize,
                                                                     int retry) {
  // The lower clamp of 36 keeps the ring at least 12 wide beyond its inner radius of 24.
  radiusMax = std::clamp(radiusMax, MIN_FOR_MAX_BOSS_SPAWN_DIST, MAXIMUM_GAME_DISTANCE);
  int budget = MAX_BOSS_PATH_QUERIES;
  auto p = RingPosition(MIN_BOSS_SPAWN_DIST, radiusMax, retry, &budget);
  // A first search without a reachable point ends the placement; a later one that fails is
  // followed by another while attempts and budget last.
  if (!p) return std::nullopt;
  // With retry 2, the first and second points are tested and the third is returned as drawn; with
  // retry 0 the first is.
  for (int attempt = 0; attempt < retry; ++attempt) {
    if (p && !IsBlockedForBoss(*p, colliderCheckSize)) return p;
    // Out of path queries: give up rather than answer a point known to be blocked.
    if (budget <= 0) return std::nullopt;
    p = RingPosition(MIN_BOSS_SPAWN_DIST, radiusMax, retry, &budget);
  }
  return p;
}

bool CalculateDistance::HasPathCorner(const glm::vec3& target) {
  if (!_agent) return false;
  // The component may have been made before the world's mesh was baked.
  if (!_agent->isOnNavMesh()) _agent->Warp(transform().Position());
  nav::NavPath path;
  _agent->CalculatePath(target, path);
  // The path's status is not looked at, so a path that stops short of the target passes too if it
  // has a corner.
  return !path.corners.empty();
}

glm::vec3 CalculateDistance::GetRandomPositionFromSpot(const glm::vec3& spot, float radius) {
  for (int draw = 0; draw <= SPOT_RETRY; ++draw) {
    glm::vec2 u = Random::InsideUnitCircle();
    glm::vec3 q = spot + glm::vec3(radius * u.x, 0.0f, radius * u.y);
    float length = glm::length(q);
    glm::vec3 outward = length > MIN_OFFSET_LENGTH ? q / length : glm::vec3(0.0f);
    // Pushes the point a full radius away from the map centre: spot (10, 0, 0), radius 2 and u =
    // (0.5, 0) give 11, then 13. A point at the centre has no outward direction and stays put.
    q += radius * outward;
    if (HasPathCorner(q)) return {q.x, 0.0f, q.z};
  }
  // The spot keeps its own height here, whereas a drawn point is returned at height 0.
  return spot;
}

// One draw with no path test, so the point may be unreachable; the outward push is a random part
// of the radius instead of all of it.
glm::vec3 CalculateDistance::GetRandomPositionFromSpotWithoutNavMesh(const glm::vec3& spot, float radius) {
  glm::vec2 u = Random::InsideUnitCircle();
  glm::vec3 q = spot + glm::vec3(radius * u.x, 0.0f, radius * u.y);
  float length = glm::length(q);
  glm::vec3 outward = length > MIN_OFFSET_LENGTH ? q / length : glm::vec3(0.0f);
  q += Random::Range(0.0f, radius) * outward;
  return {q.x, 0.0f, q.z};
}

// Height counts towards the length, and a point exactly at the limit is still in range.
bool CalculateDistance::IsOutOfRange(const glm::vec3& position) {
  return glm::length(position) > MAXIMUM_GAME_DISTANCE;
}

}  // namespace thornveil
