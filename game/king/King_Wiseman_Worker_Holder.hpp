#pragma once
// The wisemen visiting the throne: resource and speed wisemen, and healers, each list in arrival
// order. The wiseman visitors fill and read it.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker;

class King_Wiseman_Worker_Holder : public engine::Component {
 public:
  // Where new wisemen are made; the holder's own object when unset.
  engine::Handle<engine::GameObject> parentTo;
  std::vector<engine::Handle<Worker>> _wisemans;
  std::vector<engine::Handle<Worker>> _wisemanHealers;

  engine::GameObject* Parent() { return parentTo ? parentTo.Get() : &gameObject(); }
  std::vector<engine::Handle<Worker>>& Wisemans() { return _wisemans; }
  std::vector<engine::Handle<Worker>>& WisemanHealers() { return _wisemanHealers; }
};

}  // namespace thornveil
