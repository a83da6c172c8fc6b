/*
 * Works out what a node of this level can drop, with the table sum cached and the museum bonus
 * asked for on each call.
 */
#include "game/data/Object_Resources_Data.hpp"

#include "game/museum/MuseumBuffController.hpp"

namespace thornveil {

int Object_Resources_Data::MaxDrop() const {
  const Resources_State_Data* states = resources_State_Data.Get();
  // A missing state table is cached as 0, and one set later is not counted while the flag stays
  // set.
  if (!_isMaxDropCalculated) {
    _maxDrop = 0;
    if (states)
      for (auto& s : states->resource_State_Datas) _maxDrop += s.dropQuantity;
    _isMaxDropCalculated = true;
  }
  // States dropping 2, 3 and 5 with a bonus of 4 return 14.
  _bonusDrop = 0;
  if (states && MuseumBuffController::Instance)
    _bonusDrop = MuseumBuffController::Instance->DropBuffValue(states->worker_Group_Type);
  return _maxDrop + _bonusDrop;
}

}  // namespace thornveil
