#pragma once
// A group of workers that takes orders together. So far what its members' walks read: whether
// it lines up at the king when idle, its stamina bands, and the drop budget of a gathering job.
#include "engine/core/Object.hpp"
#include "game/data/Stamina_List.hpp"

namespace thornveil {

class Worker_Group : public engine::Component {
 public:
  // The band at the group's fill ahead of the penalties; the band a little above it (fill + 0.2)
  // is the one its members' speeds are penalised by, so a group slows only once well spent.
  static constexpr float PREVIOUS_STAMINA_STEP = 0.2f;

  bool isLineUp = true;
  const Stamina_List::Data* _staminaData = nullptr;
  const Stamina_List::Data* _staminaDataPreviously = nullptr;

  // Piles a gathering job may still make: every pile of a node's main drop that a gathering
  // member lays takes one. It may go below 0 when a last stage lays several piles.
  int dropLeft = 0;

  bool IsLineUp() const { return isLineUp; }
  // Both bands for a stamina fill in 0..1.
  void RefreshStaminaData(const Stamina_List& table, float fillAmount);
};

}  // namespace thornveil
