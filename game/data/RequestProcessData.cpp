/*
 * Looks up the completion row of a site by walking the list.
 */
#include "game/data/RequestProcessData.hpp"

namespace thornveil {

// The first row of the type wins, and null means there is none, so callers have to test the
// result.
const RequestProcessData::Data* RequestProcessData::GetData(Type type) const {
  for (auto& d : datas)
    if (d.type == type) return &d;
  return nullptr;
}

}  // namespace thornveil
