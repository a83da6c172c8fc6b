#pragma once
// Plays a timed sequence of catalogue sounds, e.g. when its object becomes active, so features
// add sound without code.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace thornveil {

class FixedSoundEffect : public engine::Component {
 public:
  enum class Type {
    None = 0,
    StateChange = 1,
    Joggings = 2,
    LevelStart = 3,
    BubbleShow = 4,
    Uhs = 5,
    RequestPanelOpen = 6,
    TikiEnergy5 = 7,
    TikiEnergy3 = 8,
    BossDefeatThud5 = 9,
    BlackBoxMumblings = 10,
    TikiEnergy1 = 11,
    WorkerResponse = 12,
    Pops = 13,
    Wink = 14,
  };
  struct Data {
    float delay = 0.0f;  // seconds from the start of the sequence
    Type type = Type::None;
  };

  std::vector<Data> _datas;
  bool _isPlayOnEnable = false;

  void OnEnable() override;
  // Stops a running sequence and starts it again from its first entry.
  void Play();
  static void PlayType(Type type);

 private:
  engine::Routine Sequence();
  engine::RoutineHandle _playCoroutine{};
};

}  // namespace thornveil
