/*
 * Sends effects to workers by class. A homing object fires one spark at each living worker of the
 * class asked for and takes the sparks back for reuse after they arrive. A pulse ring, on touching
 * a worker's collider, makes that worker show an emoji from the pool if the pulse is meant for its
 * class. The fixture registers both templates and makes the holder whose worker lists the homing
 * object reads.
 */
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/PulseScaler.hpp"
#include "game/units/Homing.hpp"
#include "game/units/PulseReceiver.hpp"
#include "game/units/WorkerHolder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;
using worker_group::Classes;

class HomingTest : public EngineTest {
 protected:
  HomingTest() {
    // The instances are cleared so that a holder or pool from an earlier test cannot be picked up
    // by this one.
    WorkerHolder::Instance.Reset();
    EmojiBubblePooling::Instance.Reset();
    engine::TemplateLibrary::Register("spark", [](engine::GameObject& o) { o.AddComponent<HomingMover>(); });
    engine::TemplateLibrary::Register("emoji", [](engine::GameObject& o) { o.AddComponent<Emoji_Bubble>(); });
    holder_ = engine::GameObject::Create("WorkerHolder")->AddComponent<WorkerHolder>();
  }
  ~HomingTest() override { engine::TemplateLibrary::Reset(); }
  Worker* MakeWorker(Classes c, glm::vec3 at) {
    auto* o = engine::GameObject::Create("Worker");
    o->transform().SetPosition(at);
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    return w;
  }
  WorkerHolder* holder_ = nullptr;
};

TEST_F(HomingTest, FiresOneSparkPerLiveWorkerAndPrunesTheMissingOnes) {
  auto* homing = engine::GameObject::Create("Statue")->AddComponent<Homing>();
  homing->homingTemplate = std::make_shared<engine::Template>(engine::Template{"spark", nullptr});
  for (int i = 0; i < 5; ++i) holder_->_miners.emplace_back(MakeWorker(Classes::Miner, {float(i), 0, 3}));
  // Two of the five miners go, and the frame below lets their destruction finish. Fire then drops
  // the dead entries from the holder's list, which leaves three miners and three sparks.
  engine::Destroy(&holder_->_miners[1]->gameObject());
  engine::Destroy(&holder_->_miners[3]->gameObject());
  StepFrames(1);
  homing->Fire(Classes::Miner);
  EXPECT_EQ(holder_->_miners.size(), 3u);
  EXPECT_EQ(homing->UsingMovers().size(), 3u);
  StepSeconds(1.1);
  EXPECT_TRUE(homing->UsingMovers().empty());
  EXPECT_EQ(homing->FreeMovers().size(), 3u);
  // A returned spark keeps the place where it landed, here that of the first miner.
  EXPECT_EQ(homing->FreeMovers()[0]->transform().Position(), glm::vec3(0, 0, 3));
  homing->Fire(Classes::Explorer);  // not one of the six
  EXPECT_TRUE(homing->UsingMovers().empty());
}

TEST_F(HomingTest, PulseForEveryClassMakesEachTouchedWorkerShowThePinkBeanEmoji) {
  // The pool object is activated after its template is set, so it does not wake up without one.
  auto* pool = engine::GameObject::Create("EmojiPool", nullptr, false);
  pool->AddComponent<EmojiBubblePooling>()->_template = std::make_shared<engine::Template>(engine::Template{"emoji", nullptr});
  pool->SetActive(true);
  std::vector<Worker*> workers{MakeWorker(Classes::Miner, {0, 0, 0}), MakeWorker(Classes::Farmer, {1, 0, 0})};
  std::vector<engine::SphereCollider*> colliders;
  for (Worker* w : workers) {
    w->gameObject().SetTag("Worker");
    auto* c = w->gameObject().AddComponent<engine::SphereCollider>();
    colliders.push_back(c);
    auto* r = w->gameObject().AddComponent<PulseReceiver>();
    r->worker = w;
    r->_collider = c;
  }
  auto* ring = engine::GameObject::Create("Ring")->AddComponent<PulseScaler>();
  ring->Fire(true, Classes::Farmer);
  // The trigger is called by hand, so the test depends neither on a physics step nor on how fast
  // the ring grows.
  ring->OnTriggerEnter(*colliders[0]);
  EXPECT_EQ(workers[0]->EmojiBubble()->IsUsing(), false);  // a miner ignores a farmers' pulse
  // Null addresses all classes, so the miner that ignored the last pulse answers this one.
  ring->Fire(true, Classes::Null);
  for (auto* c : colliders) ring->OnTriggerEnter(*c);
  for (Worker* w : workers) EXPECT_TRUE(w->EmojiBubble()->IsUsing());
}

}  // namespace
}  // namespace thornveil
