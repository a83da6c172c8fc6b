#include "engine/anim/Animator.hpp"

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class Listener : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> calls;
  bool OnAnimationEvent(std::string_view name) override {
    if (name != "OnPop" && name != "OnStep") return false;
    calls.emplace_back(name);
    return true;
  }
};

class AnimatorTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Show", 1.0f).events.push_back({0.5f, "OnPop"});
    auto& walk = graph->AddState("Walk", 0.5f, true);
    walk.events.push_back({0.0f, "OnStep"});
    AnimatorGraph::Register("unit", graph);
    auto* o = GameObject::Create("Unit");
    listener_ = o->AddComponent<Listener>();
    animator_ = o->AddComponent<Animator>();
    animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"unit"});
  }
  void TearDown() override { AnimatorGraph::Reset(); }
  Listener* listener_ = nullptr;
  Animator* animator_ = nullptr;
};

// A unit changes state thousands of times an hour: the history keeps the latest states only.
TEST_F(AnimatorTest, TheHistoryKeepsTheLatestStatesAndStopsGrowing) {
  const std::size_t plays = 20 * Animator::PLAY_HISTORY_KEPT + 7;
  for (std::size_t i = 0; i < plays; ++i) animator_->Play(i % 2 ? "Walk" : "Show");
  const auto& history = animator_->PlayHistory();
  EXPECT_GE(history.size(), Animator::PLAY_HISTORY_KEPT);
  EXPECT_LT(history.size(), 2 * Animator::PLAY_HISTORY_KEPT);
  // Oldest first, ending with the last play (plays - 1 is even: "Show").
  for (std::size_t i = 0; i < history.size(); ++i)
    EXPECT_EQ(history[history.size() - 1 - i], (plays - 1 - i) % 2 ? "Walk" : "Show") << i;
}

TEST_F(AnimatorTest, ParametersDefaultToZeroAndKeepWhatIsSet) {
  EXPECT_EQ(animator_->GetInteger("key"), 0);
  animator_->SetInteger("key", -1);
  animator_->SetBool("onButton", true);
  animator_->SetFloat("speed", 1.5f);
  EXPECT_EQ(animator_->GetInteger("key"), -1);
  EXPECT_TRUE(animator_->GetBool("onButton"));
  EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 1.5f);
}

TEST_F(AnimatorTest, ClipEventsFireOnceWhenTheClipPassesThem) {
  animator_->Play("Show");
  StepSeconds(0.4);
  EXPECT_TRUE(listener_->calls.empty());
  StepSeconds(0.2);
  EXPECT_EQ(listener_->calls, (std::vector<std::string>{"OnPop"}));
  StepSeconds(1.0);
  EXPECT_EQ(listener_->calls.size(), 1u);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 1.0f);  // holds the last frame
}

TEST_F(AnimatorTest, PlayingFromALaterTimeSkipsEarlierEventsAndSpeedScalesTime) {
  animator_->Play("Show", 0, 0.6f);
  StepSeconds(0.3);
  EXPECT_TRUE(listener_->calls.empty());
  animator_->speed = 2.0f;
  animator_->Play("Walk");
  StepSeconds(0.45);  // 1.8 passes of a 0.5 s loop at double speed: two pass starts
  EXPECT_EQ(listener_->calls.size(), 2u);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndUnknownStatesChangeNothing) {
  animator_->Play("Show");
  animator_->SetEnabled(false);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 0.0f);
  animator_->Play("NoSuchState");
  EXPECT_EQ(animator_->CurrentState(), "Show");
}

}  // namespace
}  // namespace thornveil::engine

namespace thornveil::engine {
namespace {

TEST_F(AnimatorTest, AKeyedTransitionGoesToItsStateOnceAndAnUnlistedValueStaysPut) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Walk", 0.5f, true);
  graph->AddTransition({"key", 0, "Idle"});
  graph->AddTransition({"key", 1, "Walk"});
  AnimatorGraph::Register("keyed", graph);
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"keyed"});

  StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Idle");
  animator_->SetInteger("key", 1);
  StepFrames(10);
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  EXPECT_GT(animator_->NormalizedTime(), 0.0f) << "staying in the state keeps its clip running";
  ASSERT_EQ(animator_->PlayHistory().size(), 2u);

  // A scripted scene plays a state by name under a value no transition names.
  animator_->SetInteger("key", 9999);
  animator_->Play("Idle");
  StepFrames(5);
  EXPECT_EQ(animator_->CurrentState(), "Idle");
}

// Frames spread evenly over one pass of the clip: a looping clip wraps to its first frame, one
// that does not holds its last from its end on.
TEST(AnimatorStateFrames, TheFrameShownFollowsTheClipTime) {
  AnimatorState walk{"Walk", 0.8f, true, {}, {"w0", "w1", "w2", "w3"}};
  AnimatorState chop{"Action", 0.6f, false, {}, {"a0", "a1", "a2"}};
  AnimatorState still{"Idle", 1.0f, true, {}, {}};
  struct Case {
    const AnimatorState* state;
    float time;
    int frame;
  };
  const Case cases[] = {{&walk, 0.0f, 0}, {&walk, 0.24f, 0}, {&walk, 0.25f, 1}, {&walk, 0.99f, 3}, {&walk, 1.0f, 0},
                        {&walk, 1.3f, 1}, {&chop, 0.0f, 0},  {&chop, 0.34f, 1}, {&chop, 0.99f, 2}, {&chop, 1.0f, 2},
                        {&chop, 7.0f, 2}, {&chop, -1.0f, 0}, {&still, 0.5f, -1}};
  for (const Case& c : cases) EXPECT_EQ(c.state->FrameAt(c.time), c.frame) << c.state->name << " at " << c.time;
}

class AnimatorFramesTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Spawn", 1.0f);  // no frames of its own
    graph->AddState("Idle", 1.0f, true).frames = {"units/unit/Idle_0", "units/unit/Idle_1"};
    graph->AddState("Action", 0.6f).frames = {"units/unit/Action_0", "units/unit/Action_1", "units/unit/Action_2"};
    graph->AddState("Sleep", 2.0f, true);
    AnimatorGraph::Register("unit", graph);
    auto* o = GameObject::Create("Unit");
    sprite_ = o->AddComponent<SpriteRenderer>("unit_worker");
    sprite_->atlas = "old";
    animator_ = o->AddComponent<Animator>();
    animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"unit"});
  }
  void TearDown() override { AnimatorGraph::Reset(); }
  SpriteRenderer* sprite_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorFramesTest, AStateShowsItsFramesOnTheSpriteBesideItOverItsClip) {
  animator_->Play("Idle");
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_0");
  EXPECT_EQ(sprite_->atlas, "");
  EXPECT_EQ(sprite_->frame, 0);
  StepSeconds(0.55);
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_1");
  EXPECT_EQ(sprite_->frame, 1);
  StepSeconds(0.5);  // wrapped into the next pass
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_0");

  animator_->Play("Action");
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Action_0");
  StepSeconds(0.25);
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Action_1");
  StepSeconds(2.0);  // past its end: the last frame stays
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Action_2");
  EXPECT_EQ(sprite_->frame, 2);

  // A state without frames leaves the last frame shown.
  animator_->Play("Sleep");
  StepSeconds(0.5);
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Action_2");
}

// A worker snapping into place after a load walks at millions times its speed: a loop passed
// a hundred thousand times in one step still lands where its clip time says, and a loop with
// events still fires them at every pass.
TEST_F(AnimatorFramesTest, AHugeStepOnALoopLandsOnItsClipTimeAndStillFiresEachPass) {
  struct Case {
    float seconds;
    float time;
    int frame;
  };
  for (const Case& c : {Case{100000.25f, 0.25f, 0}, Case{100000.75f, 0.75f, 1}, Case{131072.0f, 0.0f, 0}}) {
    animator_->Play("Idle");
    animator_->Advance(c.seconds);
    EXPECT_FLOAT_EQ(animator_->NormalizedTime(), c.time) << c.seconds;
    EXPECT_EQ(sprite_->frame, c.frame) << c.seconds;
    EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_" + std::to_string(c.frame)) << c.seconds;
  }

  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Walk", 0.5f, true).events.push_back({0.0f, "OnStep"});
  AnimatorGraph::Register("walker", graph);
  auto* o = GameObject::Create("Walker");
  auto* listener = o->AddComponent<Listener>();
  auto* walker = o->AddComponent<Animator>();
  walker->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"walker"});
  walker->Play("Walk");
  walker->Advance(500.1f);  // 1000.2 passes: a thousand and one pass starts
  EXPECT_EQ(listener->calls.size(), 1001u);
  EXPECT_NEAR(walker->NormalizedTime(), 0.2f, 1e-3f);
}

TEST_F(AnimatorFramesTest, BeforeAnyStateOrInAFramelessOneTheControllersFirstFrameShows) {
  StepFrames(1);  // nothing played yet
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_0");
  EXPECT_EQ(sprite_->frame, 0);
  sprite_->spriteKey = "unit_worker";
  animator_->Play("Spawn");
  StepFrames(1);
  EXPECT_EQ(sprite_->spriteKey, "unit_worker") << "a frame once shown, a frameless state keeps the sprite";

  auto* other = GameObject::Create("Other");
  auto* otherSprite = other->AddComponent<SpriteRenderer>("unit_worker");
  auto* otherAnimator = other->AddComponent<Animator>();
  otherAnimator->runtimeAnimatorController = animator_->runtimeAnimatorController;
  otherAnimator->Play("Spawn");
  EXPECT_EQ(otherSprite->spriteKey, "units/unit/Idle_0");
}

TEST_F(AnimatorFramesTest, AControllerWithoutFramesKeepsTheSpriteItWasGiven) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  AnimatorGraph::Register("plain", graph);
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"plain"});
  animator_->Play("Idle");
  StepSeconds(0.7);
  EXPECT_EQ(sprite_->spriteKey, "unit_worker");
  EXPECT_EQ(sprite_->atlas, "old");
  EXPECT_EQ(sprite_->frame, -1);
}

// The animator keeps its graph, state and transitions between frames: each must follow a graph
// registered again under its key, a controller swapped for another, and a sprite renderer added
// after the first frames.
TEST_F(AnimatorFramesTest, WhatTheAnimatorKeepsFollowsTheGraphTheControllerAndTheSprite) {
  animator_->Play("Idle");
  StepFrames(2);
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Idle_0");

  // The same key, a new graph: its own states, frames and transitions from the next frame on.
  auto again = std::make_shared<AnimatorGraph>();
  again->AddState("Idle", 1.0f, true).frames = {"units/unit/New_Idle_0", "units/unit/New_Idle_1"};
  again->AddState("Run", 1.0f, true).frames = {"units/unit/Run_0"};
  again->AddTransition({"key", 3, "Run"});
  AnimatorGraph::Register("unit", again);
  StepFrames(1);
  EXPECT_EQ(sprite_->spriteKey, "units/unit/New_Idle_0");
  animator_->SetInteger("key", 3);
  StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Run");
  EXPECT_EQ(sprite_->spriteKey, "units/unit/Run_0");

  // Another controller whose graph lacks the state: the clip stands where it was.
  auto other = std::make_shared<AnimatorGraph>();
  other->AddState("Idle", 1.0f, true).frames = {"units/other/Idle_0"};
  AnimatorGraph::Register("other", other);
  const float before = animator_->NormalizedTime();
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"other"});
  StepFrames(3);
  EXPECT_EQ(animator_->NormalizedTime(), before);
  EXPECT_EQ(animator_->Graph(), other);
  animator_->Play("Idle");
  EXPECT_EQ(sprite_->spriteKey, "units/other/Idle_0");

  // The sprite destroyed, then a new one: the frames go to the new one.
  Destroy(sprite_);
  StepFrames(1);
  auto* fresh = animator_->gameObject().AddComponent<SpriteRenderer>("fresh");
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"unit"});
  animator_->Play("Run");
  EXPECT_EQ(fresh->spriteKey, "units/unit/Run_0");

  // Every graph gone: nothing to play, nothing shown.
  AnimatorGraph::Reset();
  EXPECT_EQ(animator_->Graph(), nullptr);
  StepFrames(2);
  EXPECT_EQ(animator_->CurrentState(), "Run");
}

// An animator that stayed put for many frames still answers at once to a state played by hand, a
// value written (even the same one after a state played by hand) and a graph registered anew.
TEST_F(AnimatorTest, AnAnimatorAtRestStillFollowsAStatePlayedByHandAValueOrANewGraph) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Walk", 0.5f, true);
  graph->AddState("Chop", 0.5f, true);
  graph->AddTransition({"key", 0, "Idle"});
  graph->AddTransition({"key", 1, "Walk"});
  AnimatorGraph::Register("rest", graph);
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"rest"});
  StepFrames(5);
  ASSERT_EQ(animator_->CurrentState(), "Idle");
  animator_->Play("Chop");
  StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Idle") << "the key still says idle";
  animator_->SetInteger("key", 1);
  StepFrames(3);
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  animator_->Play("Chop");
  animator_->SetInteger("key", 1);
  StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Walk");

  auto renamed = std::make_shared<AnimatorGraph>();
  renamed->AddState("Idle", 1.0f, true);
  renamed->AddState("Run", 0.5f, true);
  renamed->AddTransition({"key", 1, "Run"});
  AnimatorGraph::Register("rest", renamed);
  StepFrames(1);
  EXPECT_EQ(animator_->CurrentState(), "Run");
}

// Transitions name their parameter: a value set for the first time after the transitions were
// followed, and values changed back and forth, each take effect on the next frame.
TEST_F(AnimatorTest, TransitionsReadParametersSetAfterTheyWereFirstFollowed) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Walk", 0.5f, true);
  graph->AddState("Chop", 0.5f, true);
  graph->AddTransition({"walk", 1, "Walk"});
  graph->AddTransition({"chop", 1, "Chop"});
  graph->AddTransition({"walk", 0, "Idle"});
  AnimatorGraph::Register("two", graph);
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"two"});
  struct Case {
    const char* name;
    int value;
    const char* state;
  };
  const Case cases[] = {{"", 0, "Idle"},     {"chop", 1, "Chop"}, {"walk", 1, "Walk"}, {"walk", 2, "Chop"},
                        {"chop", 0, "Chop"}, {"walk", 0, "Idle"}, {"walk", 1, "Walk"}};
  for (const Case& c : cases) {
    if (*c.name) animator_->SetInteger(c.name, c.value);
    StepFrames(1);
    EXPECT_EQ(animator_->CurrentState(), c.state) << c.name << " = " << c.value;
  }
}

}  // namespace
}  // namespace thornveil::engine
