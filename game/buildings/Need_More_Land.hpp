#pragma once
// Pairs each builder with the site its next request proposes, so that two builder groups never
// propose the same site, and points the stump cutters at the ground to clear first. The pairs
// live only while the scene runs; after a load they are rebuilt as builders ask.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources;
class Worker;

class Need_More_Land : public engine::Component {
 public:
  static engine::InstanceSlot<Need_More_Land> Instance;
  // How many build-order rows past the current slot a proposal may look.
  static constexpr int MAXIMUM_INCREMENTAL = 15;

  struct BuildAndTheirTargetData {
    engine::Handle<Worker> worker;
    engine::Handle<Object_Resources> targetToBuilt;
  };

  // The site builder w's next request proposes, or null (no pair kept then). A request asked
  // with isRemoveNotWoodRequest may, when cycling is on, drop a stone or marble proposal.
  Object_Resources* GetTargetToBuilt(Worker* w, bool isRemoveNotWoodRequest);
  // The slot site with that uid unless it is built; for builder work replayed after a load.
  static Object_Resources* GetSpecificTargetToBuilt(const std::string& uid);
  bool IsBuilderInList(const Worker* w) const;
  std::vector<Object_Resources*> TargetedList() const;
  Object_Resources* GetNextTargetToBuilt() const;
  Object_Resources* GetPriorityTargetForCutterClasses() const;
  const std::vector<BuildAndTheirTargetData>& Pairs() const { return _builderAndTheirTargetDatas; }

  // Answers the request loop, the group bubbles and the king's stump search.
  void Awake() override;
  void OnDestroy() override;
  ~Need_More_Land() override { Instance.Release(this); }

 private:
  std::vector<BuildAndTheirTargetData> _builderAndTheirTargetDatas;
};

}  // namespace thornveil
