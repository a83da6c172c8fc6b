#pragma once
// A unit's current activity; the animation picks its clip from it.
namespace thornveil {

class Object_State {
 public:
  enum class State : int { Idle = 0, Walk = 1, Action = 2, Pick = 3, Cooldown = 4, Dead = 5, Wander = 6, Drop = 7 };

  State CurrentState() const { return _currentState; }
  void CurrentState(State state) { _currentState = state; }

 private:
  State _currentState = State::Idle;
};

}  // namespace thornveil
