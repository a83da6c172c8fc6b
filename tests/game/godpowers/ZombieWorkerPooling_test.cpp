/*
 * Runs one scenario over three kinds of pool to show that each kind keeps a single reachable
 * instance. A table of callables hides the concrete pool types, so that creating, looking up and
 * reaching a pool through a unit's hook read the same for each kind. Every case destroys its first
 * pool at the end and checks that the instance is empty again.
 */
#include "game/godpowers/ZombieWorkerPooling.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "game/godpowers/GodCastTimePooling.hpp"
#include "game/godpowers/ZombieHunterPooling.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class GodPowerPoolsTest : public testing::EngineTest {};

// Turns a pool type's static instance and its creation into plain Pooling pointers, which lets one
// table hold unrelated pool types.
template <class Pool>
struct Kind {
  static Pool* Make(const char* name) { return GameObject::Create(name)->AddComponent<Pool>(); }
  static Pooling* Instance() { return Pool::Instance.Get(); }
};

// The first pool of a kind stays the one everything reaches; a second destroys its own object,
// and the units' hooks keep naming the first.
TEST_F(GodPowerPoolsTest, ASecondPoolOfAKindDestroysItsOwnObject) {
  struct Case {
    const char* name;
    std::function<Pooling*(const char*)> make;
    std::function<Pooling*()> instance;
    // Null for a kind without a hook on the units, as with the cast rings; the hook checks are
    // then skipped.
    std::function<Pooling*()> hook;
  } cases[] = {
      {"worker bodies", [](const char* n) -> Pooling* { return Kind<ZombieWorkerPooling>::Make(n); },
       Kind<ZombieWorkerPooling>::Instance, [] { return WorkerSense::zombieWorkerPool.Get()(); }},
      {"hunter bodies", [](const char* n) -> Pooling* { return Kind<ZombieHunterPooling>::Make(n); },
       Kind<ZombieHunterPooling>::Instance, [] { return WorkerSense::zombieHunterPool.Get()(); }},
      {"cast rings", [](const char* n) -> Pooling* { return Kind<GodCastTimePooling>::Make(n); },
       Kind<GodCastTimePooling>::Instance, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pooling* first = c.make("First");
    Pooling* second = c.make("Second");
    EXPECT_EQ(c.instance(), first);
    EXPECT_FALSE(first->IsDestroyPending());
    EXPECT_TRUE(second->gameObject().IsDestroyPending());
    if (c.hook) {
      EXPECT_EQ(c.hook(), first);
    }
    // The duplicate is really gone after this frame, so its pointer must not be used from here on.
    StepFrames(1);
    EXPECT_EQ(c.instance(), first) << "the duplicate's end leaves the first in place";
    Destroy(&first->gameObject());
    StepFrames(1);
    EXPECT_EQ(c.instance(), nullptr);
    if (c.hook) {
      EXPECT_EQ(c.hook(), nullptr) << "a hook names no pool once it is gone";
    }
  }
}

}  // namespace
}  // namespace thornveil
