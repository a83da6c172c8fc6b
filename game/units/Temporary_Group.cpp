#include "game/units/Temporary_Group.hpp"

#include <utility>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

void Temporary_Group::Initialize(std::vector<engine::Handle<Worker>> members, Worker_Group* group) {
  workers = std::move(members);
  workerGroup = group;
}

}  // namespace thornveil
