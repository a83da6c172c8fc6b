/*
 * Orders workers about and steps the engine frame by frame, so each hit, pose, callback and group
 * report is tied to the frame it falls on. Tests build a worker with MakeWorker, usually order it
 * through its Worker_Command, and then read the outcome from the node's damage, the animator's key
 * parameter or the jobDone_ list. Times are frame counts on a 60 Hz step, so 0.5 s is 30 frames.
 * The game speed and the registry of animator graphs are shared by the whole process, which is why
 * the fixture's destructor resets both.
 */
#include "game/units/Worker_Command.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Animation.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

// Workers whose action clip is chosen per test on the fixed 60 Hz step; bare nodes whose damage
// shows each hit.
class WorkerCommandTest : public testing::EngineTest {
 protected:
  WorkerCommandTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    // The fixture keeps its own pointer to the settings given to the holder, so a test can switch
    // a setting halfway through; the hero miner test turns the charge off this way between two
    // orders.
    settings_ = std::make_shared<Game_Settings>();
    holder_->GameSetting = settings_;
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
  }
  Save& save() { return holder_->Save(); }
  ~WorkerCommandTest() override {
    // The speed outlives the fixture. Without this, the double speed case would halve the frame
    // counts of whichever test runs next.
    Debugger::SetGameSpeed(1.0f);
    AnimatorGraph::Reset();
  }

  // Builds a worker whose action clip lasts actionClip seconds. That length sets the rhythm of its
  // work: 1.0 gives a first hit on frame 30, 2.4 gives one on frame 45.
  Worker* MakeWorker(float actionClip, Classes c = Classes::Woodcutter, glm::vec3 at = {0, 0, 0}) {
    // The counter gives each worker its own graph key, "clip_1", then "clip_2", so two workers in
    // one test can have clips of different lengths.
    std::string key = "clip_" + std::to_string(++graphs_);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 1.0f, true);
    graph->AddState("Action", actionClip);
    // The transitions are chosen by the integer parameter "key": 0 idles, 1 walks and 2 acts.
    graph->AddTransition({"key", 0, "Idle"});
    graph->AddTransition({"key", 1, "Walk"});
    graph->AddTransition({"key", 2, "Action"});
    AnimatorGraph::Register(key, graph);
    auto* o = GameObject::Create("Worker");
    o->transform().SetPosition(at);
    auto* worker = o->AddComponent<Worker>();
    o->AddComponent<Worker_Movement>()->moveSpeed = 2.0f;
    auto* animation = o->AddComponent<Worker_Animation>();
    // The animation gets its animator and its worker before Setup runs, and the graph is already
    // registered under the key that the controller carries.
    animation->animator = o->AddComponent<Animator>();
    animation->worker = worker;
    animation->Setup(std::make_shared<AnimatorController>(AnimatorController{key}));
    o->AddComponent<Worker_Command>();
    worker->classes = c;
    return worker;
  }
  static Worker_Command* Command(Worker* w) { return w->gameObject().GetComponent<Worker_Command>(); }
  static Animator* AnimatorOf(Worker* w) { return w->gameObject().GetComponent<Animator>(); }

  Object_Resources* Node(glm::vec3 at = {1, 0, 0}) {
    auto* o = GameObject::Create("Node");
    o->transform().SetPosition(at);
    return o->AddComponent<Object_Resources>();
  }
  // The group's reports are noted in jobDone_, one entry per report, so a worker that reported
  // twice would be listed twice. The three flags of the event are dropped.
  Worker_Group* Group(int dropLeft) {
    auto* g = GameObject::Create("Group")->AddComponent<Worker_Group>();
    g->dropLeft = dropLeft;
    subscriptions_ += g->onJobDone.Subscribe([this](Worker* w, bool, bool, bool) { jobDone_.push_back(w); });
    return g;
  }

  // Steps frame by frame and notes the frames (counted from the order) in which the node's
  // damage rose.
  std::vector<int> HitFrames(Object_Resources* node, int frames) {
    // Frame 1 is the first step after this call. A later call starts again at 1, so expected
    // values after earlier stepping are relative to that point.
    std::vector<int> hits;
    // The damage is read before the first step, so hits from before the call are not counted.
    float damage = node->Damage();
    for (int f = 1; f <= frames; ++f) {
      StepFrames(1);
      if (node->Damage() > damage) hits.push_back(f);
      damage = node->Damage();
    }
    return hits;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Settings> settings_;
  int graphs_ = 0;
  engine::Subscriptions subscriptions_;
  std::vector<Worker*> jobDone_;
};

// The hit comes halfway through a swing that lasts 1.5 s at most. For the 2.4 s action that is
// 0.75 s, frame 45. Its next hit is 145 frames on: 90 of swing, 54 of idling and 1 to start again,
// which makes 190. The 1.0 s action has no idle part, so its hits are 60 + 1 = 61 frames apart.
TEST_F(WorkerCommandTest, TheHitLandsHalfWayIntoTheSwingAndLongActionsIdleAfterASwingOfOneAndAHalfSeconds) {
  struct Case {
    float action, gameSpeed;
    std::vector<int> hits;
  } cases[] = {
      // Hit at 0.5 s; the swing ends at 1.0 s and the next starts a frame later.
      {1.0f, 1.0f, {30, 91, 152}},
      // Hit at 0.75 s, swing over at 1.5 s, 0.9 s idle, then the next swing.
      {2.4f, 1.0f, {45, 190}},
      // Double speed: every count runs twice as fast.
      {1.0f, 2.0f, {15, 46, 77}},
  };
  for (const auto& c : cases) {
    Debugger::SetGameSpeed(c.gameSpeed);
    Worker* w = MakeWorker(c.action);
    Object_Resources* node = Node();
    Command(w)->OrderToAction(node, nullptr, true);
    // The state has changed by the time the order returns, with no frame stepped. The order's last
    // argument is true here, so the worker acts where it stands; the tests that need a walk pass
    // false.
    EXPECT_EQ(w->ObjectState()->CurrentState(), Object_State::State::Action);
    // Five frames past the last expected hit show up a stray hit just after it.
    int frames = c.hits.back() + 5;
    EXPECT_EQ(HitFrames(node, frames), c.hits) << "action " << c.action << " at speed " << c.gameSpeed;
    // Ends this worker's cycle before the next case changes the game speed.
    w->StopAllWork();
  }
}

TEST_F(WorkerCommandTest, ALongSwingShowsIdleForWhatTheActionTakesBeyondOneAndAHalfSeconds) {
  Worker* w = MakeWorker(2.4f);
  Object_Resources* node = Node();
  Command(w)->OrderToAction(node, nullptr, true);
  std::vector<int> keys;
  for (int f = 1; f <= 150; ++f) {
    StepFrames(1);
    keys.push_back(AnimatorOf(w)->GetInteger(Object_Animation::KEY_PARAMETER));
  }
  // keys[i] is the key i + 1 frames after the order.
  EXPECT_EQ(keys[88], Object_Animation::KEY_ACTION) << "swinging until 1.5 s";
  // Index 89 is frame 90, which is 1.5 s. The idle pose then holds for 54 frames, up to frame 144,
  // and frame 145 starts the second swing. Its hit 45 frames later is the 190 expected in the test
  // above.
  EXPECT_EQ(keys[89], Object_Animation::KEY_IDLE);
  EXPECT_EQ(keys[143], Object_Animation::KEY_IDLE) << "idle for 0.9 s";
  EXPECT_EQ(keys[144], Object_Animation::KEY_ACTION);
}

TEST_F(WorkerCommandTest, AHeroMinersChargeFreezesTheSwingFromTheFirstFrameAndDelaysTheHit) {
  auto& g = settings_->gameSettingData;
  g.isHeroMinerChargeAttack = true;
  // 0.3 s is 18 frames, so the pose is still frozen after 17 steps and released by the 18th.
  g.chargeAttackDelay = 0.3f;
  Worker* hero = MakeWorker(1.0f, Classes::Miner);
  Save_Workers::Data record;
  // Being a hero is read from the saved record, so the record must be in place before the order.
  record.isHero = true;
  hero->SaveData(record);
  Object_Resources* node = Node();
  Command(hero)->OrderToAction(node, nullptr, true);
  EXPECT_FLOAT_EQ(AnimatorOf(hero)->speed, 0.0f) << "charging from the first frame";
  StepFrames(17);
  EXPECT_FLOAT_EQ(AnimatorOf(hero)->speed, 0.0f);
  StepFrames(1);
  EXPECT_GT(AnimatorOf(hero)->speed, 0.0f) << "the pose holds 0.3 s";
  // The 18 charging frames are already stepped, so 30 here is frame 48 from the order, or 0.8 s.
  EXPECT_EQ(HitFrames(node, 40), (std::vector<int>{30})) << "the hit lands 0.8 s after the start";

  // The same worker without its class switch swings plainly.
  g.isHeroMinerChargeAttack = false;
  // The hero is still working the first node. The second order replaces that job and its swing is
  // timed from its own start, with the hit on frame 30 again.
  Object_Resources* other = Node();
  Command(hero)->OrderToAction(other, nullptr, true);
  EXPECT_GT(AnimatorOf(hero)->speed, 0.0f);
  EXPECT_EQ(HitFrames(other, 31), (std::vector<int>{30}));
}

// The same 2.4 s action makes a gatherer idle for 0.9 s between swings. With an attack speed of 1
// the fighter goes straight on, so its hits are 90 + 1 = 91 frames apart, at 45 and 136.
TEST_F(WorkerCommandTest, AFighterWithAttackSpeedExactlyOneNeverIdlesBetweenSwings) {
  Worker* fighter = MakeWorker(2.4f);
  Worker* foe = MakeWorker(1.0f, Classes::Woodcutter, {1, 0, 0});
  auto arm = [](Worker* w, bool player) {
    auto* sense = w->gameObject().AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = player;
    sense->aspd = 1.0f;
    sense->damage = 1.0f;
    w->_workerSense = sense;
    w->isSenseUsing = true;
    // 100 health against 1 damage a hit keeps the foe standing through the whole count.
    w->senseHp = 100.0f;
  };
  arm(fighter, true);
  arm(foe, false);
  // The foe stands 1 unit away, well inside this range, so no walking shifts the frame counts.
  fighter->gameObject().GetComponent<Worker_Movement>()->RangeToCheckToStop = 5.0f;
  int backToBrain = 0;
  Command(fighter)->OrderToSenseAction(foe, [&] { ++backToBrain; });
  std::vector<int> hits, idleFrames;
  float hp = foe->senseHp;
  for (int f = 1; f <= 140; ++f) {
    StepFrames(1);
    // Works like HitFrames, but a fighter's hit shows as a fall in the foe's senseHp and not as
    // damage on a node.
    if (foe->senseHp < hp) hits.push_back(f);
    hp = foe->senseHp;
    if (AnimatorOf(fighter)->GetInteger(Object_Animation::KEY_PARAMETER) == Object_Animation::KEY_IDLE)
      idleFrames.push_back(f);
  }
  EXPECT_EQ(hits, (std::vector<int>{45, 136}));
  EXPECT_TRUE(idleFrames.empty());
  EXPECT_EQ(backToBrain, 0);

  // The foe falls: the cycle hands back to the brain at its next look.
  foe->senseHp = 0.0f;
  // The second swing began around frame 91 and lasts 90 frames. Stepping from 140 to 200 passes
  // its end, where the fallen foe is noticed.
  StepFrames(60);
  EXPECT_EQ(backToBrain, 1);
}

TEST_F(WorkerCommandTest, AHurtWorkerRunsTheOrdersCallbackAtOnceAndStays) {
  Worker* w = MakeWorker(1.0f);
  w->gameObject().AddComponent<Worker_Hurt>();
  Save_Workers::Data record;
  // The worker is hurt by its record as well as by carrying the component, and both are set before
  // the order.
  record.isHurt = true;
  w->SaveData(record);
  int calls = 0;
  Command(w)->OrderToAction(Node({6, 0, 0}), [&] { ++calls; }, false);
  // The callback has run before any frame is stepped.
  EXPECT_EQ(calls, 1);
  // A walking worker would cover about 2 units in this second, so an unchanged position shows it
  // never set off.
  StepSeconds(1.0);
  EXPECT_EQ(w->transform().Position(), glm::vec3(0.0f));
  EXPECT_FALSE(Command(w)->IsActionCoroutineRunning());
}

TEST_F(WorkerCommandTest, ASenseUsingUnitOnlyRecordsAMoveAsItsLatestPosition) {
  Worker* w = MakeWorker(1.0f);
  w->isSenseUsing = true;
  int arrivals = 0;
  Command(w)->Move(glm::vec3(5, 0, 0), [&](Worker*) { ++arrivals; }, 0.1f);
  // At speed 2 the 5 units would take 2.5 s, so 3 s is long enough for a real move to arrive and
  // call back.
  StepSeconds(3.0);
  EXPECT_EQ(w->latestPosition, glm::vec3(5, 0, 0));
  EXPECT_EQ(w->transform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(arrivals, 0);
}

TEST_F(WorkerCommandTest, AGathererWhoseGroupHasNoDropsLeftStopsAfterItsSwingAndReports) {
  Worker* w = MakeWorker(1.0f);
  Worker_Group* group = Group(1);
  w->workerGroup = group;
  Object_Resources* node = Node();
  Command(w)->OrderToAction(node, nullptr, true);
  EXPECT_EQ(HitFrames(node, 30), (std::vector<int>{30}));
  group->dropLeft = 0;  // that hit's drop was the order's last
  // A worker that carried on would hit again 61 frames after its first hit, well within these 120.
  EXPECT_TRUE(HitFrames(node, 120).empty());
  EXPECT_EQ(jobDone_, (std::vector<Worker*>{w}));
  EXPECT_EQ(w->ObjectState()->CurrentState(), Object_State::State::Idle);
}

TEST_F(WorkerCommandTest, AFarmerStopsOnceItsPlotPassesTheGroupsTargetTier) {
  Worker* w = MakeWorker(1.0f, Classes::Farmer);
  w->workerGroup = Group(10);
  Object_Resources* plot = Node();
  auto* plots = plot->gameObject().AddComponent<Object_Resources_Group>();
  plots->TargetFarmingTier(1);
  plot->_resourceGroup = plots;
  // The plot is at the group's target tier of 1, so it is worked. At 2 it has passed the target,
  // and the farmer stops after the swing in hand.
  plot->_spriteState = 1;
  Command(w)->OrderToAction(plot, nullptr, true);
  EXPECT_EQ(HitFrames(plot, 30), (std::vector<int>{30}));
  plot->_spriteState = 2;
  EXPECT_TRUE(HitFrames(plot, 120).empty());
  EXPECT_EQ(jobDone_.size(), 1u);
}

// The stage to work follows the plots: once every plot has grown past it, the farmer that stops
// leaves the group working the next stage, or no plot would match it and the farm's job never ends.
TEST_F(WorkerCommandTest, AFarmerThatStopsMovesItsPlotGroupOnToTheLowestStageLeft) {
  Worker* w = MakeWorker(1.0f, Classes::Farmer);
  w->workerGroup = Group(10);
  Object_Resources* a = Node({1, 0, 0});
  Object_Resources* b = Node({2, 0, 0});
  auto* plots = a->gameObject().AddComponent<Object_Resources_Group>();
  plots->resources = {Handle<Object_Resources>(a), Handle<Object_Resources>(b)};
  a->_resourceGroup = plots;
  b->_resourceGroup = plots;
  // Takes the target from the plots' own stages. Both are new and at stage 0, so the target is 0.
  plots->SetupLowestState();
  ASSERT_EQ(plots->TargetFarmingTier(), 0);
  Command(w)->OrderToAction(a, nullptr, true);
  EXPECT_EQ(HitFrames(a, 30), (std::vector<int>{30}));
  // No plot is left at stage 0. The lowest stage among 1 and 2 is 1, so only plot a matches the
  // new target.
  a->_spriteState = 1;
  b->_spriteState = 2;
  EXPECT_TRUE(HitFrames(a, 120).empty());
  EXPECT_EQ(jobDone_, (std::vector<Worker*>{w}));
  EXPECT_EQ(plots->TargetFarmingTier(), 1);
  EXPECT_EQ(plots->GetResourcesToWork(), (std::vector<Object_Resources*>{a}));
}

TEST_F(WorkerCommandTest, AnOrderOntoAnUnbuiltSiteBeginsConstructionInTheSitesMaterial) {
  using D = Object_Resources_Data::DecorationType;
  struct Case {
    D decoration;
    CurrencyType material;
  } cases[] = {{D::Copper, CurrencyType::Marble}, {D::Stone, CurrencyType::Stone}, {D::Wood, CurrencyType::Wood}};
  for (const auto& c : cases) {
    Worker* builder = MakeWorker(1.0f, Classes::Builder);
    Object_Resources* site = Node({5, 0, 0});
    Object_Resources_Data data;
    data.decorationType = c.decoration;
    site->ObjectResourceData(&data);
    site->_maxHp = 10.0f;
    auto* built = site->gameObject().AddComponent<Building_Built>();
    // Site, built part and pile refer to one another, and all the links have to be set before the
    // order, which goes from the site through to the pile.
    auto* pile = GameObject::Create("Pile")->AddComponent<Pile>();
    pile->objectResources = site;
    built->pile = pile;
    site->building_Built = built;
    Command(builder)->OrderToAction(site, nullptr, false);
    EXPECT_EQ(pile->CurrentCurrencyType(), c.material);
    ASSERT_EQ(pile->Workers().size(), 1u);
    EXPECT_EQ(pile->Workers()[0].Get(), builder);
    EXPECT_TRUE(builder->ObjectMovement()->IsMoving()) << "the pile sends the builder to the throne";
    builder->StopAllWork();
    // The data is a local of this loop pass while the site lives on, so its pointer is taken back
    // before the data goes.
    site->ObjectResourceData(nullptr);
  }
}

TEST_F(WorkerCommandTest, AWorkerWhoseTargetWentWhileItWalkedReportsOnArrival) {
  Worker* w = MakeWorker(1.0f);
  w->workerGroup = Group(10);
  Object_Resources* node = Node({4, 0, 0});
  Command(w)->OrderToAction(node, nullptr, false);
  // The walk of 4 units takes about 2 s at speed 2, so after 0.5 s the worker is still well short
  // of the node.
  StepSeconds(0.5);
  ASSERT_TRUE(w->ObjectMovement()->IsMoving());
  engine::Destroy(&node->gameObject());
  StepSeconds(3.0);
  EXPECT_FALSE(w->ObjectMovement()->IsMoving());
  EXPECT_EQ(jobDone_, (std::vector<Worker*>{w}));
  EXPECT_EQ(w->ObjectState()->CurrentState(), Object_State::State::Idle);
}

// A cycle whose end starts the worker's next order (here the group sends it straight to another
// node) ends there, and the next order runs on its own.
TEST_F(WorkerCommandTest, AnOrderGivenFromTheEndOfACycleTakesOverSafely) {
  Worker* w = MakeWorker(1.0f);
  Worker_Group* group = Group(10);
  w->workerGroup = group;
  Object_Resources* first = Node();
  // One hit kills this node, which makes the first swing the last one of the order.
  first->_maxHp = 1.0f;
  Object_Resources* second = Node({-1, 0, 0});
  // Runs inside the report that ends the first order, so the second order begins while the first
  // cycle is still finishing.
  subscriptions_ += group->onJobDone.Subscribe([&](Worker* done, bool, bool, bool) {
    Command(done)->OrderToAction(second, nullptr, true);
  });
  Command(w)->OrderToAction(first, nullptr, true);
  // The hit on frame 30 kills the node, but the swing plays out to frame 60 and nothing is
  // reported yet. The next frame hands over, which puts the first hit on the second node at 1 + 30
  // = 31 and the following one 61 later.
  StepFrames(60);
  EXPECT_TRUE(first->IsDead());
  EXPECT_TRUE(jobDone_.empty());
  // The next swing finds the node dead, the order ends and the new one begins in that frame.
  EXPECT_EQ(HitFrames(second, 100), (std::vector<int>{31, 92}));
  EXPECT_EQ(jobDone_.size(), 1u);
  EXPECT_EQ(Command(w)->TargetResource(), second);
  EXPECT_FLOAT_EQ(first->Damage(), 1.0f);
}

// A stopped builder never hits its pile from afar.
TEST_F(WorkerCommandTest, TheBuildersTimerFiresHalfACycleInThenEveryCycleUntilTheWorkerStops) {
  Worker* builder = MakeWorker(1.2f, Classes::Builder);
  auto* helper = builder->gameObject().AddComponent<WorkerHitHelper>();
  std::vector<int> hits;
  // Declared outside the loops because the callback reads it, and the second loop carries the
  // count on from where the first one ended.
  int frame = 0;
  helper->WorkerBeginHit(1.2f, glm::vec3(0.0f), [&](Worker* w) {
    EXPECT_EQ(w, builder);
    hits.push_back(frame);
  });
  for (frame = 1; frame <= 190; ++frame) StepFrames(1);
  // With a cycle of 1.2 s, 72 frames, hits are due near frames 36, 108 and 180. The fourth would
  // come near 252, past this loop.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[0], 36, 1) << "0.6 s";
  EXPECT_NEAR(hits[1] - hits[0], 72, 2) << "about 1.2 s";
  EXPECT_NEAR(hits[2] - hits[1], 72, 2);
  builder->StopAllWork();
  // Five more hits would fall due before frame 600 if the timer had survived the stop.
  for (; frame <= 600; ++frame) StepFrames(1);
  EXPECT_EQ(hits.size(), 3u);
}

// A repeat orders the same node again while it has work left; otherwise it lets the node go and
// runs the order's callback, which the repeats themselves never replace.
TEST_F(WorkerCommandTest, ARepeatOrdersTheNodeAgainWhileItHasWorkLeftElseRunsTheStoredCallback) {
  struct Case {
    const char* name;
    bool isFromCleaning, dead, cleaned;
    int dropLeft;
    // Whether the node is expected to be ordered again. For ordinary work that takes a living node
    // and drops left; for cleaning it takes a stump not yet cleaned, and the drops don't count.
    bool again;
  } cases[] = {
      {"work left", false, false, false, 3, true},   {"node dead", false, true, false, 3, false},
      {"no drops left", false, false, false, 0, false}, {"stump to clean", true, false, false, 0, true},
      {"stump cleaned", true, false, true, 0, false},
  };
  for (const auto& c : cases) {
    Worker* w = MakeWorker(1.0f);
    Object_Resources* node = Node();
    node->_maxHp = 5.0f;
    int calls = 0;
    Command(w)->OrderToAction(node, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 0) << c.name;
    if (c.dead) node->_damage = 5.0f;
    node->IsCleaned(c.cleaned);
    Command(w)->RepeatCurrentWork(Classes::Woodcutter, c.isFromCleaning, c.dropLeft);
    EXPECT_EQ(calls, c.again ? 0 : 1) << c.name;
    EXPECT_EQ(Command(w)->TargetResource(), c.again ? node : nullptr) << c.name;
    // When the node was let go, the callback has already run and there is nothing further to
    // check.
    if (!c.again) continue;
    // The stored callback survived the repeat.
    node->_damage = 5.0f;
    node->IsCleaned(true);
    Command(w)->RepeatCurrentWork(Classes::Woodcutter, c.isFromCleaning, c.dropLeft);
    EXPECT_EQ(calls, 1) << c.name;
    w->StopAllWork();
  }
  Worker* idle = MakeWorker(1.0f);
  // A worker that was never given an order has no node to repeat, so the call leaves it without
  // work.
  Command(idle)->RepeatCurrentWork(Classes::Woodcutter, false, 3);
  EXPECT_FALSE(Command(idle)->IsWorking());
}

}  // namespace
}  // namespace thornveil
