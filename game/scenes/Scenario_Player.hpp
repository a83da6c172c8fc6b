#pragma once
// Plays a scenario in the world scene: once the world has started it places the scenario's
// units, sets the game speed and gives each unit its moves when their time comes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/scenes/Scenario.hpp"

namespace thornveil {

class Object_Movement;

class Scenario_Player : public engine::Component {
 public:
  // From now on every world scene that finishes its start-up plays this scenario.
  static void Arm(std::shared_ptr<const Scenario> scenario);
  static void Disarm();
  // The placed units: name, position, state, animation key and whether each is moving.
  static std::string SummaryJson();

  std::shared_ptr<const Scenario> scenario;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Placed {
    engine::Handle<Object_Movement> movement;
    std::size_t nextMove = 0;
  };
  std::vector<Placed> _units;
  float _time = 0.0f;

  static inline Scenario_Player* current_ = nullptr;  // the one playing, cleared when it goes
  static inline std::shared_ptr<const Scenario> armed_;
  static inline engine::Subscription worldStarted_;
};

}  // namespace thornveil
