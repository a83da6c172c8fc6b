#pragma once
// Watches a group's two-stage order: once every node of the first stage is felled and cleaned and
// the group is not already on the second stage's nodes, it nudges the group on, in case the
// cleaning ended without a worker's callback. Counts engine time, not game time.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;
class Worker_Group;

class ComplicateWorkHelper : public engine::Component {
 public:
  static constexpr float CHECK_TIMING = 5.0f;
  using NodeList = std::vector<engine::Handle<Object_Resources>>;

  // Its own group; found on the object when empty.
  engine::Handle<Worker_Group> wg;

  void Setup(const NodeList& workSet1, const NodeList& workSet2);
  void Update() override;
  // Same length and the same nodes in the same order.
  static bool Compare(const NodeList* a, const NodeList* b);

  bool IsChecking() const { return _isChecking; }
  float TimeToCheck() const { return _timeToCheck; }

 private:
  NodeList _workSet1;
  NodeList _workSet2;
  bool _isChecking = false;
  float _timeToCheck = 0.0f;
};

}  // namespace thornveil
