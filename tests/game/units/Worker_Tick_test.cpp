/*
 * Drives a worker's thumbs-up through whole shows and checks who owns the effect at each moment.
 * The fixture builds a pool and a worker with the step under test. Each show takes a copy from the
 * pool, makes it follow the worker, counts a delay and then the show time in game seconds, and
 * puts the copy back. The tests step the engine for slightly less and slightly more than the
 * expected time, so both an early and a late return fail. Game speed is global, so the fixture
 * sets it back to 1 when it ends.
 */
#include "game/units/Worker_Tick.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A worker with a 1 s show time beside a thumbs-up pool whose copies would go back by
// themselves after half a second, as the pool's own effects do.
class WorkerTickTest : public testing::EngineTest {
 protected:
  WorkerTickTest() {
    TemplateLibrary::Register("fx_thumbs", [](GameObject& o) {
      o.SetName("ThumbsUp");
      o.AddComponent<Pooling_Returner>()->returnTimer = 0.5f;
    });
    // The pool object is created inactive and switched on after its template is set, so the pool
    // does not become active without one.
    auto* poolObject = GameObject::Create("ThumbsUpPooling", nullptr, false);
    pool_ = poolObject->AddComponent<ThumbsUpPooling>();
    pool_->_template = std::make_shared<Template>(Template{"fx_thumbs", nullptr});
    poolObject->SetActive(true);
    auto* worker = GameObject::Create("Worker");
    worker->transform().SetPosition({3, 0, 2});
    tick_ = worker->AddComponent<Worker_Tick>();
    tick_->showTimer = 1.0f;
    StepFrames(1);
  }
  ~WorkerTickTest() override {
    Debugger::SetGameSpeed(1.0f);
    TemplateLibrary::Reset();
  }
  bool InPool(GameObject* o) const {
    const auto& idle = pool_->UnusedObjects();
    return std::any_of(idle.begin(), idle.end(), [&](auto& h) { return h.Get() == o; });
  }

  ThumbsUpPooling* pool_ = nullptr;
  Worker_Tick* tick_ = nullptr;
};

TEST_F(WorkerTickTest, TheThumbsUpFollowsTheWorkerForItsDelayAndShowTimeThenGoesBack) {
  struct Case {
    float gameSpeed;
    float delay;
    double seconds;  // real seconds until it goes back
  };
  // The count runs in game time: at speed 2, a delay of 1 s and a show time of 1 s make 2 game
  // seconds, which pass in 1 real second.
  for (Case c : {Case{1.0f, 0.5f, 1.5}, Case{1.0f, 0.0f, 1.0}, Case{2.0f, 1.0f, 1.0}}) {
    SCOPED_TRACE(c.delay + c.gameSpeed * 10);
    Debugger::SetGameSpeed(c.gameSpeed);
    StepFrames(1);
    EXPECT_FALSE(tick_->Enabled()) << "nothing to count before a show";
    tick_->Show(c.delay);
    GameObject* thumbsUp = tick_->ThumbsUp();
    ASSERT_NE(thumbsUp, nullptr);
    EXPECT_TRUE(thumbsUp->ActiveSelf());
    EXPECT_EQ(thumbsUp->transform().Position(), glm::vec3(3, 0, 2));
    EXPECT_EQ(thumbsUp->GetComponent<FollowObject>()->FollowTarget(), &tick_->gameObject());

    StepSeconds(c.seconds - 0.1);
    EXPECT_EQ(tick_->ThumbsUp(), thumbsUp) << "the pool's own half second does not take it back early";
    EXPECT_TRUE(thumbsUp->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_EQ(tick_->ThumbsUp(), nullptr);
    EXPECT_FALSE(tick_->Enabled());
    EXPECT_TRUE(InPool(thumbsUp));
    EXPECT_FALSE(thumbsUp->ActiveSelf());
  }
}

TEST_F(WorkerTickTest, ASecondShowKeepsTheSameThumbsUpAndStartsItsTimersAgain) {
  tick_->Show(0.0f);
  GameObject* thumbsUp = tick_->ThumbsUp();
  // The second show comes with 0.2 s left. From there the full count is 0.5 + 1.0 = 1.5 s, so the
  // thumbs-up is still out after 1.4 s and gone after 1.6 s.
  StepSeconds(0.8);
  tick_->Show(0.5f);
  EXPECT_EQ(tick_->ThumbsUp(), thumbsUp);
  EXPECT_FLOAT_EQ(tick_->DelayTimer(), 0.5f);
  EXPECT_FLOAT_EQ(tick_->CurrentShowTimer(), 1.0f);
  StepSeconds(1.4);
  EXPECT_EQ(tick_->ThumbsUp(), thumbsUp);
  StepSeconds(0.2);
  EXPECT_EQ(tick_->ThumbsUp(), nullptr);
  EXPECT_EQ(pool_->UnusedObjects().size(), 1u) << "one thumbs-up served both shows";
}

TEST_F(WorkerTickTest, DuringASceneSwitchTheThumbsUpIsLeftOffThePoolAndTheCountStops) {
  tick_->Show(0.0f);
  GameObject* thumbsUp = tick_->ThumbsUp();
  Debugger::isReloadingScene = true;
  StepFrames(1);
  EXPECT_FALSE(tick_->Enabled());
  EXPECT_EQ(tick_->ThumbsUp(), thumbsUp);
  EXPECT_FALSE(InPool(thumbsUp));
  // Two seconds are twice the show time, so a count still running would have returned the copy by
  // now.
  StepSeconds(2.0);
  EXPECT_FALSE(InPool(thumbsUp)) << "nothing counts once the step is off";
}

TEST_F(WorkerTickTest, WithoutAPoolNothingShowsAndNothingCounts) {
  Destroy(&pool_->gameObject());
  StepFrames(1);
  tick_->Show(1.0f);
  EXPECT_EQ(tick_->ThumbsUp(), nullptr);
  EXPECT_FALSE(tick_->Enabled());
}

}  // namespace
}  // namespace thornveil
