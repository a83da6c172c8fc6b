#pragma once
// A pool of stand points around an object: units take a free point to stand on while they work
// or wait and give it back afterwards. The points are hand-placed child markers, else five
// generated around the object, else five random reachable ground points.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Action_Positions : public engine::Component {
 public:
  static constexpr float MIN_DISTANCE_TO_RANDOM = 2.0f;
  static constexpr float MAX_DISTANCE_TO_RANDOM = 4.0f;
  // The generated points in the object's space: (X n, 0, Y n). They lie on the ground, so a
  // mesh sample or path query at them succeeds.
  static constexpr float X_INDEX_0 = -1.6f, X_INDEX_1 = -0.8f, X_INDEX_2 = 0.0f, X_INDEX_3 = 0.8f, X_INDEX_4 = 1.6f;
  static constexpr float Y_INDEX_0 = -0.1f, Y_INDEX_1 = -0.3f, Y_INDEX_2 = -0.5f, Y_INDEX_3 = -0.3f, Y_INDEX_4 = -0.1f;
  static constexpr int GENERATED_COUNT = 5;
  // Further draws after the first when a random point misses.
  static constexpr int RANDOM_RETRY = 3;

  // Hand-placed stand points; may be empty.
  std::vector<engine::Handle<engine::GameObject>> actionPositions;

  const std::vector<glm::vec3>& Positions() const { return _positions; }
  void Positions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
  bool IsTemporary() const { return _isTemporary; }
  void IsTemporary(bool v) { _isTemporary = v; }
  // Owners' own flag (a group holding an idle set); nothing here reads it.
  bool IsUsing() const { return _isUsing; }
  void IsUsing(bool v) { _isUsing = v; }

  void Start() override;

  // Makes every point free again and forgets the taken ones.
  void Initialize();
  // A random free point, now taken; none when every point is taken.
  std::optional<glm::vec3> GetUnusedPosition();
  // Takes the free point equal to point; the zero vector when none is.
  glm::vec3 GetTransformByVector3(const glm::vec3& point);
  // Reads a point without taking it; -1 or an index outside picks one at random.
  std::optional<glm::vec3> GetPositionByIndex(int index) const;
  // A loose point 2 to 4 from a random stand point.
  glm::vec3 GetRandomPosition() const;
  // Gives a taken point back; a point not taken is ignored.
  void Return(const glm::vec3& position);
  void ResetPooling();
  bool IsAnyPositionUsing() const { return !_usedPositions.empty(); }
  // Replaces the stand points by five random reachable ground points around the object.
  void GeneratePositions(float maxRadius, float gap);

  const std::vector<glm::vec3>& UnusedPositions() const { return _unusedPositions; }
  const std::vector<glm::vec3>& UsedPositions() const { return _usedPositions; }

  // Adds a pool of kind T to object whose stand points are child markers at the given world
  // points; with no points it generates its five. The world scenes build their spot sets and
  // authored work positions with it.
  template <class T>
  static T* AddWithPoints(engine::GameObject& object, const std::vector<glm::vec3>& worldPoints) {
    auto* pool = object.AddComponent<T>();
    pool->AddStandPoints(worldPoints);
    return pool;
  }
  // Adds a pool of kind T to object whose stand points are the object's children as they are.
  template <class T>
  static T* AddOverChildren(engine::GameObject& object) {
    auto* pool = object.AddComponent<T>();
    for (auto* child : object.Children()) pool->actionPositions.emplace_back(child);
    return pool;
  }
  // Adds hand-placed stand points as child markers at the given world points (authored work
  // positions of a node built from its template); a pool already in use starts over with them.
  void AddStandPoints(const std::vector<glm::vec3>& worldPoints);
  // The spot set an authored set name stands for: "wandering" the King's waiting spots,
  // "instantSpawn" the wanderers' instant spawn points, "idle" a King idle set; any other name a
  // plain pool.
  static Action_Positions* AddSpotSet(engine::GameObject& object, std::string_view name,
                                      const std::vector<glm::vec3>& worldPoints);
  // The same over a spot set already built as one child per spot.
  static Action_Positions* AddSpotSet(engine::GameObject& object, std::string_view name);

 protected:
  virtual void GenerateActionPositions();

 private:
  void EnsureInitialized();
  glm::vec3 RandomPosition(float maxRadius, float gap, const std::vector<glm::vec3>& earlier) const;

  std::vector<glm::vec3> _positions;
  std::vector<glm::vec3> _unusedPositions;
  std::vector<glm::vec3> _usedPositions;
  bool _isTemporary = false;
  bool _isUsing = false;
  bool _isInitialized = false;
};

}  // namespace thornveil
