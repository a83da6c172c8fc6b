#pragma once
// Where a fighter that slips behind the other side ends up: the row behind that side, and the
// columns taken so far on each side.
// thornveil:record
#include <vector>

#include "engine/core/RunValue.hpp"

namespace thornveil {

class AutoBattlerBackStageGridHolder {
 public:
  static constexpr int PLAYER_SIDE_Z = 11;
  static constexpr int OPPONENT_SIDE_Z = -10;

  struct Data {
    int x = 0;
    int z = 0;
  };
  static inline engine::RunValue<std::vector<Data>> playerSideDatas;
  static inline engine::RunValue<std::vector<Data>> opponentSideDatas;

  static int GetZ(int x, bool isPlayerSide, bool isSkipAddList) {
    const int z = isPlayerSide ? PLAYER_SIDE_Z : OPPONENT_SIDE_Z;
    if (!isSkipAddList) (isPlayerSide ? playerSideDatas : opponentSideDatas).Get().push_back({x, z});
    return z;
  }
};

}  // namespace thornveil
