/*
 * Taps the screen where a worker stands and checks what follows: which event is raised, what the
 * camera follows, and whether a sound and a haptic pulse answer. A tap travels from TapOn through
 * the map camera and the tap router to the worker, and the events it raises are written to log_ in
 * order. The newcomer, wiseman and request hooks are static functions that the tests set for
 * themselves. The constructor must have set the save and registered the templates before
 * MakeWorker is used.
 */
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/foundation/AndroidManager.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Workers from the real worker template under a top-down map camera with the tap router, the
// camera follower and the sound rig; taps go in as screen taps at a worker's feet.
class WorkerTapTest : public testing::SoundTest {
 protected:
  WorkerTapTest() {
    Physics::Attach(*engine_);
    Canvas::SetScreenSize({1000, 2000});
    camera_->gameObject().SetTag("MainCamera");
    // The same 1000 by 2000 as the canvas, so the point the camera works out for a worker is the
    // pixel that the injected tap lands on.
    camera_->SetPixelSize(1000, 2000);
    follow_ = camera_->gameObject().AddComponent<Camera_Follow_Target>();
    follow_->settingData = &settings_;
    GameObject::Create("TouchTap")->AddComponent<Touch_Tap>();
    // World 0 has to exist in the save before World() looks it up.
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    Prefs::SetInt(Save::SAVE_SHAKE_SETTING, 1);
    // The haptic count is static, so it starts from zero here and the tests can expect exact
    // totals.
    AndroidManager::ResetHapticCount();
    Unit_Templates::RegisterTemplates();
    // The three subscriptions write to one list under different prefixes, so a test can check both
    // which events came and in what order.
    subscriptions_ += Worker_Group_Hover_Tap_From_Worker::onWorkerTap.Subscribe(
        [this](Worker_Group* g) { log_.push_back("worker:" + g->gameObject().Name()); });
    subscriptions_ += Worker_Group_Hover_Tap_From_Worker::onNewWorkerTap.Subscribe(
        [this](Worker* w) { log_.push_back("new:" + w->gameObject().Name()); });
    subscriptions_ += BubbleReductionInventory::onTimeOutUID.Subscribe(
        [this](const std::string& uid, BubbleReductionInventory::ReductionType) { log_.push_back("snooze:" + uid); });
  }
  ~WorkerTapTest() override {
    // The shared pointer refers to a member of this fixture and has to be cleared before that
    // member goes.
    SaveStatic::SetSave(nullptr);
    Physics::Detach(*engine_);
  }

  // Without a group the worker has no parent and belongs to nobody, which is one of the ways to be
  // a newcomer.
  Worker* MakeWorker(const std::string& name, glm::vec3 at, Worker_Group* group) {
    const Template worker{Unit_Templates::WORKER_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&worker, group ? &group->gameObject() : nullptr);
    o->SetName(name);
    o->transform().SetPosition(at);
    auto* w = o->GetComponent<Worker>();
    if (group) {
      // Membership is kept on both sides: the group lists the worker, and the worker knows its
      // group.
      group->AddWorkerToGroup(w);
      w->DynamicWorkerGroup(group);
    }
    return w;
  }
  Worker_Group* MakeGroup(const std::string& name) { return GameObject::Create(name)->AddComponent<Worker_Group>(); }
  void TapOn(const Worker* w) {
    const glm::vec3 p = camera_->WorldToScreenPoint(w->transform().Position());
    Input::InjectTap({p.x, p.y});
    // Gives the tap a few frames to pass through the router before the test looks at the result.
    StepFrames(3);
  }
  Save::Data& World() { return *save_.GetWorldData(0); }

  GameSettingData settings_;
  Camera_Follow_Target* follow_ = nullptr;
  Save save_;
  std::vector<std::string> log_;
  Subscriptions subscriptions_;
};

TEST_F(WorkerTapTest, ATapOnAGroupsWorkerActsForTheGroupFollowsItAnswersAndLiftsTheSnooze) {
  Worker_Group* group = MakeGroup("Worker Group #0");
  // Its bubble is hidden (it holds no bubble object): the tap opens nothing.
  group->_workerGroupHover = group->gameObject().AddComponent<Worker_Group_Hover>();
  int opened = 0;
  Worker_Group_Hover::openRequest = [&opened](bool, bool, Worker_Group*, const Deck_Data::Step&, int, bool, int, bool,
                                              int, const std::string&, bool, float) { ++opened; };
  // A second member of the same group, so that the camera check tells the tapped worker from
  // merely the first one.
  MakeWorker("WORKER_1", {-4, 0, 2}, group);
  Worker* tapped = MakeWorker("WORKER_2", {3, 0, -2}, group);
  // The snooze is stored under the group's object name, the same name that comes back in the
  // "snooze:" entry.
  World().bubbleReductionInventory.Add("Worker Group #0", BubbleReductionInventory::ReductionType::Worker, 60.0f);
  StepFrames(1);

  TapOn(tapped);
  // The order counts: the group's tap event is raised first, and the snooze is lifted after it.
  EXPECT_EQ(log_, (std::vector<std::string>{"worker:Worker Group #0", "snooze:Worker Group #0"}));
  EXPECT_EQ(follow_->Target(), &tapped->gameObject()) << "the camera follows the tapped worker";
  EXPECT_EQ(Count(catalogue_->WorkerResponse()->Name().c_str()), 1u);
  EXPECT_EQ(AndroidManager::HapticCount(), 1u);
  EXPECT_EQ(opened, 0) << "a hidden bubble opens nothing";
  EXPECT_EQ(
      World().bubbleReductionInventory.GetData("Worker Group #0", BubbleReductionInventory::ReductionType::Worker),
      nullptr);
}

TEST_F(WorkerTapTest, ANewcomerRaisesOnlyTheNewWorkerTap) {
  // Two ways to count as a newcomer: having no group, or having one while the king's list still
  // names the worker. The second shows that the list wins over membership.
  struct Case {
    const char* why;
    bool inGroup;
    bool listedByKing;
  };
  for (const Case& c : {Case{"no group yet", false, false}, Case{"still on the king's newcomer list", true, true}}) {
    SCOPED_TRACE(c.why);
    log_.clear();
    Worker_Group* group = c.inGroup ? MakeGroup("Newcomers") : nullptr;
    Worker* newcomer = MakeWorker("WORKER_9", {1, 0, 1}, group);
    // The flag is copied into the hook. The hook is static and holds this pass's worker, so each
    // pass sets a new one.
    Worker_Group_Hover_Tap_From_Worker::isNewComer = [newcomer, listed = c.listedByKing](const Worker* w) {
      return listed && w == newcomer;
    };
    StepFrames(1);
    TapOn(newcomer);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front(), "new:WORKER_9");
    // rfind with position 0 matches only at the start of the text, so this asks whether an entry
    // begins with "worker:".
    for (const auto& e : log_) EXPECT_EQ(e.rfind("worker:", 0), std::string::npos) << e;
    EXPECT_EQ(follow_->Target(), &newcomer->gameObject()) << "the camera follows a newcomer too";
    // The next pass puts its newcomer on the same spot, so this one must be gone or the tap could
    // meet either.
    Destroy(&newcomer->gameObject());
    if (group) Destroy(&group->gameObject());
    StepSeconds(0.5);  // past the router's tap cooldown
  }
}

TEST_F(WorkerTapTest, OnlyTheTappedWorkerAnswersAndNoPulseWhenShakingIsOff) {
  Worker_Group* first = MakeGroup("First");
  Worker_Group* second = MakeGroup("Second");
  // The two workers stand 12 units apart, so the tap can reach only one of them.
  MakeWorker("WORKER_1", {-6, 0, 0}, first);
  Worker* tapped = MakeWorker("WORKER_2", {6, 0, 0}, second);
  // Overrides the 1 written by the constructor. The sound still plays, and only the pulse is
  // dropped.
  Prefs::SetInt(Save::SAVE_SHAKE_SETTING, 0);
  StepFrames(1);
  TapOn(tapped);
  EXPECT_EQ(log_, (std::vector<std::string>{"worker:Second"})) << "one answer, from the tapped worker's group";
  EXPECT_EQ(Count(catalogue_->WorkerResponse()->Name().c_str()), 1u);
  EXPECT_EQ(AndroidManager::HapticCount(), 0u);
}

TEST_F(WorkerTapTest, AVisitingWisemanInUseIgnoresATapOnHisBody) {
  struct Case {
    const char* why;
    bool inUse;
  };
  for (const Case& c : {Case{"a wiseman in use answers through his bubble only", true},
                        Case{"a wiseman part not in use is an ordinary newcomer", false}}) {
    SCOPED_TRACE(c.why);
    log_.clear();
    // Drops the target left by the pass before, so that a null target after the tap means this tap
    // set none.
    follow_->UnfollowTarget();
    // The sound count adds up across passes, so the silent case compares with the count from
    // before its tap.
    const std::size_t sounds = Count(catalogue_->WorkerResponse()->Name().c_str());
    Worker* wiseman = MakeWorker("Wiseman Worker", {1, 0, 1}, nullptr);
    // Whether the worker is a wiseman in use is the hook's answer alone; the worker itself is
    // built the same in both passes.
    Wandering_Worker_Bubble::getWiseman = [wiseman, inUse = c.inUse](const Worker* w) {
      return Wandering_Worker_Bubble::Wiseman{w == wiseman && inUse, CurrencyType::None};
    };
    StepFrames(1);
    TapOn(wiseman);
    if (c.inUse) {
      // The message is put together only when the check fails, and then the log has at least one
      // entry, so front() is valid.
      EXPECT_TRUE(log_.empty()) << log_.front();
      EXPECT_EQ(follow_->Target(), nullptr) << "the camera stays";
      EXPECT_EQ(Count(catalogue_->WorkerResponse()->Name().c_str()), sounds) << "no answer is heard";
    } else {
      EXPECT_EQ(log_, (std::vector<std::string>{"new:Wiseman Worker"}));
      EXPECT_EQ(follow_->Target(), &wiseman->gameObject());
    }
    // The hook holds a pointer to this wiseman, so it is removed before he is destroyed.
    Wandering_Worker_Bubble::getWiseman = nullptr;
    Destroy(&wiseman->gameObject());
    StepSeconds(0.5);  // past the router's tap cooldown
  }
}

}  // namespace
}  // namespace thornveil
