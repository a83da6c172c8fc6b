#include "game/units/Object_Movement.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class ObjectMovementTest : public testing::EngineTest {};

// A walk counts game time: the speed hurries it, and the engine's time scale (0 under an
// advert, 0.5 in the battle's slow ending) stops or slows it with every other game timer.
TEST_F(ObjectMovementTest, AWalkFollowsTheGameSpeedAndTheTimeScale) {
  struct Case {
    const char* name;
    double timeScale;
    float speed;
    float walked;  // after one second at 2 units a second
  };
  const Case cases[] = {
      {"normal", 1.0, 1.0f, 2.0f},
      {"double speed", 1.0, 2.0f, 4.0f},
      {"under an advert", 0.0, 2.0f, 0.0f},
      {"slow ending at double speed", 0.5, 2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = engine_->CreateObject("Walker");
    auto* walk = o->AddComponent<Object_Movement>();
    StepFrames(1);
    Debugger::SetGameSpeed(c.speed);
    engine_->SetTimeScale(c.timeScale);
    walk->MoveThrough({{10, 0, 0}}, 2.0f, true);
    StepSeconds(1.0);
    EXPECT_NEAR(o->transform().Position().x, c.walked, 1e-3f);
    engine::Destroy(o);
    engine_->SetTimeScale(1.0);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
