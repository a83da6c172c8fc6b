#pragma once
// An actor's part that takes a cut's walking speed before the actor acts; the intro director
// finds it on the actor like any component (the workers implement it).
namespace thornveil {

class Cutscene_Walk_Speed {
 public:
  virtual ~Cutscene_Walk_Speed() = default;
  virtual void InitializeByCutscene(float moveSpeed) = 0;
};

}  // namespace thornveil
