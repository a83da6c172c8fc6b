#pragma once
// Counts of the buildings built in the current world, by kind.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Resource_Priority : public engine::Component {
 public:
  static engine::InstanceSlot<Resource_Priority> Instance;
  Resource_Priority() { Instance.Claim(this); }
  ~Resource_Priority() override { Instance.Release(this); }

  int HouseBuiltAmount() const { return _houseBuiltAmount; }
  int FarmBuiltAmount() const { return _farmBuiltAmount; }
  int DecorationBuiltAmount() const { return _decorationBuiltAmount; }
  int StatueBuiltAmount() const { return _statueBuiltAmount; }

  int _houseBuiltAmount = 0;
  int _farmBuiltAmount = 0;
  int _decorationBuiltAmount = 0;
  int _statueBuiltAmount = 0;
};

}  // namespace thornveil
