/*
 * Follows a cast-time ring from its pool, through filling, and back to the pool. The fixture
 * registers a template that builds the ring in code, and the pool makes its copies from it.
 * Initialize starts the fill, stepped frames advance it, and a full ring is deactivated and handed
 * back. All cases share one pool, so the same ring is reused throughout.
 */
#include "game/godpowers/GodCastTime.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/GodCastTimePooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

constexpr const char* RING = "cast_time_test_ring";

class GodCastTimeTest : public testing::EngineTest {
 protected:
  GodCastTimeTest() {
    TemplateLibrary::Register(RING, [](GameObject& root) {
      auto* ring = root.AddComponent<GodCastTime>();
      ring->_castTimeFillAmount = GameObject::Create("Fill", &root)->AddComponent<Image>();
      root.AddComponent<Pooling_Returner>();
    });
    pool_ = GameObject::Create("GodCastTimePooling")->AddComponent<GodCastTimePooling>();
    // The template refers to the builder by name, so this has to be the name registered above.
    pool_->_template = std::make_shared<Template>(Template{RING, nullptr});
  }
  // Templates are registered statically, so they are cleared for the tests that follow.
  ~GodCastTimeTest() override { TemplateLibrary::Reset(); }
  GodCastTime* Ring() {
    GameObject* copy = pool_->SpawnAndReturnObject({2, 0, 3}, 1.0f);
    return copy ? copy->GetComponent<GodCastTime>() : nullptr;
  }
  // Exactly one unused object also shows that the pool never had to make a second ring.
  bool IsBack(GodCastTime* ring) const {
    return !ring->gameObject().ActiveSelf() && pool_->UsingObjects().empty() && pool_->UnusedObjects().size() == 1u;
  }
  GodCastTimePooling* pool_ = nullptr;
};

// At double game speed a ring in frame time takes its cast time; a ring in game time half of it.
// A cast of no time is done at once instead of dividing 0 by 0.
TEST_F(GodCastTimeTest, ARingFillsInItsCastTimeOnItsOwnClockAndGoesBackToItsPool) {
  struct Case {
    const char* name;
    float castTime;
    bool isSpeedMultipler;
    double filledBy;  // seconds of frame time
  } cases[] = {
      {"frame time at double speed", 1.0f, false, 1.0},
      {"game time at double speed", 1.0f, true, 0.5},
      {"no cast time, frame time", 0.0f, false, 0.0},
      {"no cast time, game time", 0.0f, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debugger::SetGameSpeed(2.0f);
    GodCastTime* ring = Ring();
    ASSERT_NE(ring, nullptr);
    ring->Initialize(c.castTime, c.isSpeedMultipler);
    // A cast of no time skips this block: with no frame stepped, the ring must already be full and
    // back.
    if (c.filledBy > 0.0) {
      EXPECT_TRUE(ring->gameObject().ActiveSelf());
      EXPECT_FLOAT_EQ(ring->_castTimeFillAmount->fillAmount, 0.0f);
      // The steps add up to 0.5, 0.9 and 1.1 of the expected time: half full, still out, then
      // finished.
      StepSeconds(c.filledBy * 0.5);
      EXPECT_NEAR(ring->_castTimeFillAmount->fillAmount, 0.5f, 0.05f);
      StepSeconds(c.filledBy * 0.4);
      EXPECT_TRUE(ring->gameObject().ActiveSelf()) << "not filled yet";
      StepSeconds(c.filledBy * 0.2);
    }
    EXPECT_FLOAT_EQ(ring->_castTimeFillAmount->fillAmount, 1.0f);
    EXPECT_TRUE(IsBack(ring)) << "the ring went back to its pool";
    // The next cast takes the same ring and starts it over.
    EXPECT_EQ(Ring(), ring);
    // The speed is still 2, but this cast runs in frame time and needs its whole second, which 1.1
    // seconds cover.
    ring->Initialize(1.0f, false);
    EXPECT_FLOAT_EQ(ring->_castTimeFillAmount->fillAmount, 0.0f);
    StepSeconds(1.1);
    EXPECT_TRUE(IsBack(ring));
  }
}

}  // namespace
}  // namespace thornveil
