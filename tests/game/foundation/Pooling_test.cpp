/*
 * Exercises a pool that hands out copies of a registered template and takes them back for reuse.
 * The fixture registers two templates, one plain and one whose copies return themselves after two
 * seconds, and builds pools from them by key. The tests follow copies through spawn, use, return
 * and destruction, reading the pool's idle and in-use lists to see where each one ended up. The
 * last test covers which pool of a kind becomes its shared instance.
 */
#include "game/foundation/Pooling.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Kind.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Each policy gets a pool type of its own, so each has a separate static Instance and the three
// can be compared side by side in one test.
class FirstPool : public Pooling_Kind<FirstPool, PoolRegistration::FirstWins> {};
class LastCreatedPool : public Pooling_Kind<LastCreatedPool, PoolRegistration::LastCreatedWins> {};
class LastStartedPool : public Pooling_Kind<LastStartedPool, PoolRegistration::LastStartedWins> {};

class PoolingTest : public testing::EngineTest {
 protected:
  PoolingTest() {
    TemplateLibrary::Reset();
    TemplateLibrary::Register("Puff", [](GameObject&) {});
    TemplateLibrary::Register("TimedPuff", [](GameObject& root) { root.AddComponent<Pooling_Returner>()->returnTimer = 2.0f; });
    pool = MakePool<Pooling>("Pool", "Puff");
  }
  // The template library and the Instance handles are static and outlive the test's engine, so
  // they are cleared here to keep one test's pools out of the next.
  ~PoolingTest() override {
    TemplateLibrary::Reset();
    FirstPool::Instance.Reset();
    LastCreatedPool::Instance.Reset();
    LastStartedPool::Instance.Reset();
  }
  template <class P>
  P* MakePool(const char* name, const char* key) {
    // The object is created inactive and switched on after the template is set, so the pool
    // already has its template when it becomes active.
    auto* o = engine_->CreateObject(name, nullptr, false);
    auto* p = o->AddComponent<P>();
    p->_template = std::make_shared<Template>(Template{key, nullptr});
    o->SetActive(true);
    return p;
  }
  Pooling* pool = nullptr;
};

TEST_F(PoolingTest, ReturnedCopyIsHandedOutAgainAtTheNewPlaceAndScale) {
  GameObject* a = pool->SpawnAndReturnObject({1, 0, 2}, 2.0f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Parent(), &pool->gameObject());
  pool->Return(a);
  EXPECT_FALSE(a->ActiveSelf());
  GameObject* b = pool->SpawnAndReturnObject({5, 0, 5}, 0.5f);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(b->transform().Position(), glm::vec3(5, 0, 5));
  // The scale is set, not multiplied onto the old one: 2.0 followed by 0.5 gives 0.5, not 1.0.
  EXPECT_EQ(b->transform().LocalScale(), glm::vec3(0.5f));
}

TEST_F(PoolingTest, IdleCopiesComeBackOldestFirstAndDoubleReturnIsHarmless) {
  GameObject* a = pool->SpawnAndReturnObject({}, 1);
  GameObject* b = pool->SpawnAndReturnObject({}, 1);
  GameObject* c = pool->SpawnAndReturnObject({}, 1);
  pool->Return(a);
  pool->Return(b);
  // If this second return queued b again, the idle list would hold four entries and the third
  // spawn below would give b instead of c.
  pool->Return(b);
  pool->Return(c);
  pool->Return(nullptr);
  EXPECT_EQ(pool->UnusedObjects().size(), 3u);
  EXPECT_EQ(pool->SpawnAndReturnObject({}, 1), a);
  EXPECT_EQ(pool->SpawnAndReturnObject({}, 1), b);
  EXPECT_EQ(pool->SpawnAndReturnObject({}, 1), c);
  EXPECT_EQ(pool->UsingObjects().size(), 3u);
}

// What the battle's log reads of a pool: every hand-out counts, new copy or idle one; only a copy
// in use counts when it comes back, so a second return or a stranger's adds nothing.
TEST_F(PoolingTest, TakenAndReturnedCountHandOutsAndCopiesInUseTakenBack) {
  GameObject* a = pool->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  GameObject* b = pool->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  GameObject* stranger = engine_->CreateObject("Stranger");
  // The counts in each row are running totals. They start from the two spawns above, so the first
  // return reads 2 taken and 1 back.
  struct Step {
    const char* name;
    GameObject* returned;
    bool isTake;
    int taken, back;
  } steps[] = {
      {"a returned", a, false, 2, 1},        {"a again", a, false, 2, 1},
      {"a stranger", stranger, false, 2, 1}, {"an idle copy taken", nullptr, true, 3, 1},
      {"b returned", b, false, 3, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.isTake)
      EXPECT_EQ(pool->SpawnAndReturnObject({0, 0, 0}, 1.0f), a) << "the idle copy";
    else
      pool->Return(step.returned);
    EXPECT_EQ(pool->TakenCount(), step.taken);
    EXPECT_EQ(pool->ReturnedCount(), step.back);
  }
}

TEST_F(PoolingTest, DestroyedIdleCopyIsDroppedAtTheNextSpawn) {
  GameObject* a = pool->SpawnAndReturnObject({}, 1);
  pool->Return(a);
  Destroy(a);
  // Destruction takes effect with the frame, so the step is what leaves a dead entry in the idle
  // list. From here on a must not be dereferenced.
  StepFrames(1);
  GameObject* b = pool->SpawnAndReturnObject({}, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(pool->UnusedObjects().empty());
}

TEST_F(PoolingTest, CopiesDestroyedInUseLeaveTheUsingListAtTheNextSpawn) {
  for (int i = 0; i < 3; ++i) Destroy(pool->SpawnAndReturnObject({}, 1));
  StepFrames(1);
  ASSERT_NE(pool->SpawnAndReturnObject({}, 1), nullptr);
  // The three dead entries are gone and the one left is the copy just spawned.
  EXPECT_EQ(pool->UsingObjects().size(), 1u);
}

TEST_F(PoolingTest, MissingTemplateGivesNoCopy) {
  auto* broken = MakePool<Pooling>("Broken", "NotRegistered");
  EXPECT_EQ(broken->SpawnAndReturnObject({}, 1), nullptr);
  // Two ways to have no template: a key nobody registered, and no template object at all. Neither
  // may leave an entry in the using list.
  broken->_template = nullptr;
  broken->Spawn({}, 1);
  EXPECT_TRUE(broken->UsingObjects().empty());
}

TEST_F(PoolingTest, ReturnTimerCountsGameTime) {
  auto* timed = MakePool<Pooling>("Timed", "TimedPuff");
  struct Case {
    float speed;
    double seconds;
  };
  // The template's timer is 2 seconds of game time, so at speed 1 it lasts 2 real seconds and at
  // speed 2 it lasts 1. Each case looks 0.1 before the end and 0.05 after it.
  for (Case c : {Case{1.0f, 2.0}, Case{2.0f, 1.0}}) {
    SCOPED_TRACE(c.speed);
    Debugger::realSpeedChange = c.speed;
    GameObject* copy = timed->SpawnAndReturnObject({}, 1);
    StepSeconds(c.seconds - 0.1);
    EXPECT_TRUE(copy->ActiveSelf());
    StepSeconds(0.15);
    EXPECT_FALSE(copy->ActiveSelf());
    // Still one in the second round, because the copy returned in the first is taken again.
    EXPECT_EQ(timed->UnusedObjects().size(), 1u);
  }
}

TEST_F(PoolingTest, SetTimerOnlyShortensWhenAsked) {
  auto* timed = MakePool<Pooling>("Timed", "TimedPuff");
  GameObject* copy = timed->SpawnAndReturnObject({}, 1);
  auto* r = copy->GetComponent<Pooling_Returner>();
  // The last argument asks for shortening only: 5 does not replace the 2 seconds still left, while
  // 0.5 does.
  r->SetTimer(5.0f, false, true);
  EXPECT_FLOAT_EQ(r->CurrentTimer(), 2.0f);
  r->SetTimer(0.5f, false, true);
  EXPECT_FLOAT_EQ(r->CurrentTimer(), 0.5f);
  Debugger::realSpeedChange = 4.0f;  // real time ignores the game speed
  // Were the game speed applied, 0.5 seconds would be over after 0.125. The copy is still out at
  // 0.4 and gone by 0.55.
  StepSeconds(0.4);
  EXPECT_TRUE(copy->ActiveSelf());
  StepSeconds(0.15);
  EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolingTest, ReturnBringsAReparentedCopyBackInPlace) {
  GameObject* copy = pool->SpawnAndReturnObject({0, 0, 0}, 1);
  auto* elsewhere = engine_->CreateObject("Elsewhere");
  elsewhere->transform().SetPosition({10, 0, 0});
  // Passing false keeps the local values instead of the world place, so local x 1 under a parent
  // at x 10 stands at world x 11. The return must keep that 11 while changing the parent back.
  copy->SetParent(elsewhere, false);
  copy->transform().SetLocalPosition({1, 0, 0});
  pool->Return(copy);
  EXPECT_EQ(copy->Parent(), &pool->gameObject());
  EXPECT_NEAR(copy->transform().Position().x, 11.0f, 1e-5);
  EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolingTest, ClosenessIsBelowOnePointFive) {
  pool->SpawnAndReturnObject({0, 0, 0}, 1);
  EXPECT_TRUE(pool->IsCloseToAnyUsingPooling({1.4f, 0, 0}));
  // The limit itself does not count as close.
  EXPECT_FALSE(pool->IsCloseToAnyUsingPooling({1.5f, 0, 0}));
}

TEST_F(PoolingTest, ForceReturnWithoutPoolOnlyStops) {
  auto* o = engine_->CreateObject("Loose");
  auto* r = o->AddComponent<Pooling_Returner>();
  r->SetTimer(1.0f, true, false);
  r->ForceReturn();
  EXPECT_FALSE(r->IsUsing());
  // Switching the object off is part of going back to a pool, so without one it stays active.
  EXPECT_TRUE(o->ActiveSelf());
}

// A copy moved out of its pool (as into a kept object) can outlive the pool's scene; its
// count-down must then end without reaching the gone pool.
TEST_F(PoolingTest, ACopyOutlivingItsPoolStopsWithoutReachingIt) {
  auto* timed = MakePool<Pooling>("Timed", "TimedPuff");
  GameObject* copy = timed->SpawnAndReturnObject({}, 1);
  auto* returner = copy->GetComponent<Pooling_Returner>();
  ASSERT_EQ(returner->Pool(), timed);
  // Moving the copy out from under the pool's object keeps it from being destroyed along with its
  // parent.
  copy->SetParent(engine_->CreateObject("Elsewhere"), false);
  Destroy(&timed->gameObject());
  StepFrames(1);
  EXPECT_EQ(returner->Pool(), nullptr);
  // Runs past the 2 second timer, so the count-down ends while the pool is gone.
  StepSeconds(2.5);
  EXPECT_FALSE(returner->IsUsing());
  EXPECT_TRUE(copy->ActiveSelf()) << "with no pool to go back to the copy stays as it is";
}

TEST_F(PoolingTest, RegistrationPolicies) {
  auto* f1 = MakePool<FirstPool>("F1", "Puff");
  auto* f2 = MakePool<FirstPool>("F2", "Puff");
  auto* c1 = MakePool<LastCreatedPool>("C1", "Puff");
  auto* c2 = MakePool<LastCreatedPool>("C2", "Puff");
  auto* s1 = MakePool<LastStartedPool>("S1", "Puff");
  auto* s2 = MakePool<LastStartedPool>("S2", "Puff");
  EXPECT_EQ(FirstPool::Instance.Get(), f1);
  // Checked before any frame runs, while f2 can still be reached.
  EXPECT_TRUE(f2->IsDestroyPending()) << "a second first-wins pool destroys its own object";
  EXPECT_EQ(LastCreatedPool::Instance.Get(), c2);
  EXPECT_EQ(LastStartedPool::Instance.Get(), nullptr) << "not started yet";
  StepFrames(1);
  // Both pools start within this frame, and the later of the two holds the instance.
  EXPECT_EQ(LastStartedPool::Instance.Get(), s2);
  Destroy(&c2->gameObject());
  StepFrames(1);
  // The handle empties when its pool goes; it does not fall back to c1, which is still there.
  EXPECT_EQ(LastCreatedPool::Instance.Get(), nullptr);
  (void)c1;
  (void)s1;
}

}  // namespace
}  // namespace thornveil
