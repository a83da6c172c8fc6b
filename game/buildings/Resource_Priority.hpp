#pragma once
// Chooses the next building site of a wanted kind from the build order, holding stone and marble
// buildings back until the village can pay for them, and counts the buildings built in the
// current world, by kind.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/Built_Counts.hpp"

namespace thornveil {

class Object_Resources;

class Resource_Priority : public engine::Component {
 public:
  static engine::InstanceSlot<Resource_Priority> Instance;
  // Sites this far beyond the explored distance may still be offered.
  static constexpr float BONUS_RANGE = 2.0f;
  // The cutters stop looking after this many built sites of the kind past the built count.
  static constexpr int CUTTER_LOOK_AHEAD = 5;

  Resource_Priority() {
    Instance.Claim(this);
    Built_Counts::current = &Resource_Priority::CurrentBuiltCounts;
  }
  ~Resource_Priority() override { Instance.Release(this); }

  // The counts of the instance, all 0 without one: what the build order prices by.
  static Built_Counts CurrentBuiltCounts();

  int HouseBuiltAmount() const { return _houseBuiltAmount; }
  int FarmBuiltAmount() const { return _farmBuiltAmount; }
  int DecorationBuiltAmount() const { return _decorationBuiltAmount; }
  int StatueBuiltAmount() const { return _statueBuiltAmount; }

  // The build order's slots; null without a world controller.
  static const std::vector<engine::Handle<Object_Resources>>* Datas();

  // The first slot site of the kind (all false: a house) that is free, not in alreadyTargetList,
  // has its ground cleaned or ready to clean, can be paid for and lies in the explored range.
  Object_Resources* GetNextBuildingToBuild(bool isFarm, bool isDecoration, bool isStatue,
                                           const std::vector<Object_Resources*>& alreadyTargetList) const;
  static bool IsTargetLocatedOutsideRevealRange(const glm::vec3& target);
  // The first unbuilt site of the current row's kind, for the stump cutters.
  Object_Resources* GetDataForCutter() const;

  int _houseBuiltAmount = 0;
  int _farmBuiltAmount = 0;
  int _decorationBuiltAmount = 0;
  int _statueBuiltAmount = 0;
};

}  // namespace thornveil
