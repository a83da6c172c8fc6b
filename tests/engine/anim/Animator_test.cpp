#include "engine/anim/Animator.hpp"

#include "engine/anim/AnimationEventReceiver.hpp"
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

}  // namespace
}  // namespace thornveil::engine
