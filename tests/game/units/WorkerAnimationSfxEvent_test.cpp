/*
 * Checks that an attack animation's hit frame turns into one sound at the right place. The
 * animator plays a registered graph, whose event reaches the sound component on the same object;
 * that component takes its clip from a worker's record, or from a record set on it directly, and
 * the sound fixture's recorder notes what was played. Tests change one link of this chain, play
 * the attack and read the recorder. The graph and clip registries are static, so they are filled
 * before a test and emptied after it.
 */
#include "game/units/WorkerAnimationSfxEvent.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Data.hpp"
#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A worker whose attack clip fires its sound event halfway through.
class WorkerAttackSoundTest : public testing::SoundTest {
 protected:
  WorkerAttackSoundTest() {
    AudioClipLibrary::Register(std::make_shared<const AudioClip>("sfx_worker_chop", 0.3f));
    auto graph = std::make_shared<AnimatorGraph>();
    // The state lasts 1 s and the event sits at 0.5, so the hit falls half a second after the
    // attack starts.
    graph->AddState("Attack", 1.0f).events.push_back({0.5f, std::string(AnimationSfxEvent::PLAY_ACTION_SFX)});
    AnimatorGraph::Register("worker_attack_test", graph);
    record_.attackSfxs = {{"sfx_worker_chop", ""}};

    auto* workerObject = GameObject::Create("Worker");
    workerObject->transform().SetPosition({3, 0, 4});
    worker_ = workerObject->AddComponent<Worker>();
    // The worker keeps a pointer to the member, so a test that edits record_ changes what the next
    // attack plays.
    worker_->workerData = &record_;
    auto* art = GameObject::Create("Art", workerObject);
    animator_ = art->AddComponent<Animator>();
    animator_->runtimeAnimatorController =
        std::make_shared<AnimatorController>(AnimatorController{"worker_attack_test"});
    // Sits beside the animator on the art child, where the animation event arrives, while the
    // worker is on the parent and has to be linked by hand.
    event_ = art->AddComponent<WorkerAnimationSfxEvent>();
    event_->_worker = worker_;
  }
  ~WorkerAttackSoundTest() override {
    AnimatorGraph::Reset();
    AudioClipLibrary::Reset();
  }
  // Plays the attack past its hit frame.
  void Attack() {
    animator_->Play("Attack");
    // 0.7 s is past the event at 0.5 s but short of the clip's end at 1 s, so one attack fires the
    // event once.
    StepSeconds(0.7);
  }

  Worker_Data record_;
  Worker* worker_ = nullptr;
  Animator* animator_ = nullptr;
  WorkerAnimationSfxEvent* event_ = nullptr;
};

// Ground x and z come from where the worker stands, while the height is the effect height, 100 -
// 17 = 83, and not the worker's own 0.
TEST_F(WorkerAttackSoundTest, TheHitFramePlaysTheAttackClipAtTheWorker) {
  Attack();
  ASSERT_EQ(Count("sfx_worker_chop"), 1u);
  const PlayRecord& r = recorder_->played.back();
  EXPECT_FLOAT_EQ(r.position.x, 3.0f);
  EXPECT_FLOAT_EQ(r.position.z, 4.0f);
  EXPECT_FLOAT_EQ(r.position.y, 100.0f - 17.0f) << "placed at the effect height";
  EXPECT_EQ(r.mixer, "SFX");
  EXPECT_FALSE(log_->Contains("nothing answers")) << "the event reached the component";
}

// There is no Worker here: the record is set on the component itself, and the sound is placed at
// the figure's own object.
TEST_F(WorkerAttackSoundTest, AFigureDressedAsAWorkerPlaysItsRecordsSoundWhereItStands) {
  auto* figure = GameObject::Create("HotspringBuilder");
  figure->transform().SetPosition({-2, 0, 6});
  auto* animator = figure->AddComponent<Animator>();
  animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"worker_attack_test"});
  figure->AddComponent<WorkerAnimationSfxEvent>()->_workerData = &record_;
  animator->Play("Attack");
  StepSeconds(0.7);
  ASSERT_EQ(Count("sfx_worker_chop"), 1u);
  EXPECT_FLOAT_EQ(recorder_->played.back().position.x, -2.0f);
  EXPECT_FLOAT_EQ(recorder_->played.back().position.z, 6.0f);
  EXPECT_FALSE(log_->Contains("nothing answers"));
}

// The pool is filled up to the overload amount first, so an ordinary effect would be held back at
// this point.
TEST_F(WorkerAttackSoundTest, ItIsImportantSoTheOrdinaryCapDoesNotStopIt) {
  FillPool(Audio_Pooling::OVERLOAD_AMOUNT);
  Attack();
  EXPECT_EQ(Count("sfx_worker_chop"), 1u);
}

// The key is not registered by this fixture, so it has to be found among the sounds the game's
// catalogue already knows.
TEST_F(WorkerAttackSoundTest, ARecordNamingACatalogueSoundPlaysIt) {
  record_.attackSfxs = {{"sfx_wink", ""}};
  Attack();
  EXPECT_EQ(Count("sfx_wink"), 1u);
}

// Breaks one link at a time. The total number of played sounds is compared, so a wrong or
// substitute sound fails the case as well.
TEST_F(WorkerAttackSoundTest, NothingPlaysWhenMutedOrWithoutWorkerRecordOrClip) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"muted", [this] { event_->SetIsMuted(true); }},
      {"no worker", [this] { event_->_worker.Reset(); }},
      {"no record", [this] { worker_->workerData = nullptr; }},
      {"no attack clip", [this] { record_.attackSfxs.clear(); }},
      {"empty key",
       [this] {
         record_.attackSfxs = {{"", ""}};
       }},
      {"unknown key",
       [this] {
         record_.attackSfxs = {{"sfx_nothing_by_this_name", ""}};
       }},
      {"no effect player", [] { SFX_Controller::Instance.Reset(); }},
  };
  // The working set-up is restored before a case breaks it, which also undoes the case before: the
  // effect player is claimed again and the mute lifted, so silence can only come from the link now
  // broken.
  for (const Case& c : cases) {
    event_->SetIsMuted(false);
    event_->_worker = worker_;
    worker_->workerData = &record_;
    record_.attackSfxs = {{"sfx_worker_chop", ""}};
    SFX_Controller::Instance.Claim(sfx_);
    const std::size_t before = recorder_->played.size();
    c.arrange();
    Attack();
    EXPECT_EQ(recorder_->played.size(), before) << c.name;
  }
}

// The return value tells whether the name was taken, not whether a sound came out: the plain
// component accepts its event with no clip set, and nothing is played.
TEST_F(WorkerAttackSoundTest, TheBaseEventTakesOnlyItsOwnEventName) {
  auto* o = GameObject::Create("Plain");
  auto* plain = o->AddComponent<AnimationSfxEvent>();
  EXPECT_TRUE(plain->OnAnimationEvent("PlayActionSfx"));
  EXPECT_FALSE(plain->OnAnimationEvent("OnStep"));
  EXPECT_FALSE(event_->OnAnimationEvent("OnStep"));
  EXPECT_EQ(recorder_->played.size(), 0u);
}

}  // namespace
}  // namespace thornveil
