#include "engine/core/ComponentCache.hpp"

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class Part : public Component {};
class OtherPart : public Component {};
class SpecialPart : public Part {};

class ComponentCacheTest : public testing::EngineTest {};

// The kept answer must be GetComponent's at every step: a part attached later, one of a derived
// type, the first one destroyed (still found until the frame ends, then the next one).
TEST_F(ComponentCacheTest, AnswersAsGetComponentWhileThePartsComeAndGo) {
  GameObject* unit = GameObject::Create("Unit");
  ComponentCache<Part> cache;
  auto expectSame = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(cache.Get(*unit), unit->GetComponent<Part>());
  };
  expectSame("no part yet");
  EXPECT_EQ(cache.Get(*unit), nullptr);
  unit->AddComponent<OtherPart>();
  expectSame("another type attached");
  auto* special = unit->AddComponent<SpecialPart>();
  expectSame("a derived part attached");
  EXPECT_EQ(cache.Get(*unit), special);
  auto* plain = unit->AddComponent<Part>();
  expectSame("a second part attached");
  Destroy(special);
  expectSame("the first one destroyed, frame not over");
  StepFrames(1);
  expectSame("the first one swept");
  EXPECT_EQ(cache.Get(*unit), plain);
  Destroy(plain);
  StepFrames(1);
  expectSame("every part gone");
  EXPECT_EQ(cache.Get(*unit), nullptr);
}

TEST_F(ComponentCacheTest, AskedOfAnotherObjectItLooksThereAgain) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  auto* onFirst = first->AddComponent<Part>();
  auto* onSecond = second->AddComponent<Part>();
  ComponentCache<Part> cache;
  EXPECT_EQ(cache.Get(*first), onFirst);
  EXPECT_EQ(cache.Get(*second), onSecond);
  EXPECT_EQ(cache.Get(*first), onFirst);
}

}  // namespace
}  // namespace thornveil::engine
