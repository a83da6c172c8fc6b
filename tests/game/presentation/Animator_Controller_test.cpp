/*
 * Follows the animator's "key" integer from pop to idle to close, in the world style and in the
 * idle-panel style. Make() builds the bubble, KeyRecorder samples the key late in the frame, and
 * the tests compare the recorded list with the expected order of keys.
 */
#include "game/presentation/effects/Animator_Controller.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

// Records each change of the animator's "key", as the animator's state machine would see it.
class KeyRecorder : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  std::vector<int> keys;
  void LateUpdate() override {
    int k = animator->GetInteger("key");
    // Equal neighbours collapse into one entry, and a key that is set and replaced within one
    // frame leaves no trace.
    if (keys.empty() || keys.back() != k) keys.push_back(k);
  }
};

class AnimatorControllerTest : public EngineTest {
 protected:
  Animator_Controller* Make(bool trigger, bool idlePanel, engine::GameObject** turnOff = nullptr) {
    // The object starts inactive, so that enabling it at the end finds the animator, the clip and
    // the flags already set.
    auto* o = engine::GameObject::Create("Bubble", nullptr, false);
    auto* animator = o->AddComponent<engine::Animator>();
    rec_ = o->AddComponent<KeyRecorder>();
    rec_->animator = animator;
    auto* ac = o->AddComponent<Animator_Controller>();
    ac->animator = animator;
    // The clip lasts 0.5 s; the tests step 0.6 s to land just past its end, when the idle key is
    // due.
    ac->popUpAnimationClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"pop", 0.5f, false});
    ac->isTriggerOnEnable = trigger;
    ac->isUseIdlePanelAnimation = idlePanel;
    if (turnOff) {
      *turnOff = engine::GameObject::Create("Icon", o);
      ac->objToTurnOffWhenPlayed = *turnOff;
    }
    o->SetActive(true);
    return ac;
  }
  KeyRecorder* rec_ = nullptr;
};

TEST_F(AnimatorControllerTest, PopsOnEnableThenIdlesAfterTheClipAndAlternatesPopKeys) {
  Animator_Controller* ac = Make(true, false);
  StepFrames(1);
  EXPECT_EQ(rec_->keys, (std::vector<int>{1}));
  StepSeconds(0.6);
  EXPECT_EQ(rec_->keys, (std::vector<int>{1, 2}));
  ac->Run();  // from idle the other pop key plays
  StepSeconds(0.6);
  ac->Run();
  StepSeconds(0.6);
  ac->PlayScaleDownCloseAnimation();
  StepFrames(1);
  // The enable pops with 1 and idles with 2. Both runs start from idle, so both pop with 0 and
  // return to 2.
  EXPECT_EQ(rec_->keys, (std::vector<int>{1, 2, 0, 2, 0, 2, Animator_Controller::WORLD_POP_DOWN}));
}

TEST_F(AnimatorControllerTest, IdlePanelStylePopsWithFourIdlesWithThreeAndClosesWithSeven) {
  Animator_Controller* ac = Make(true, true);
  StepSeconds(0.6);
  ac->Run();
  StepSeconds(0.6);
  ac->PlayScaleDownCloseAnimation();
  StepFrames(1);
  EXPECT_EQ(rec_->keys, (std::vector<int>{4, 3, 4, 3, Animator_Controller::PANEL_POP_DOWN}));
}

TEST_F(AnimatorControllerTest, EachEnablePopsAgainAndTheObjectIsSwitchedOnAtTheEnd) {
  engine::GameObject* icon = nullptr;
  Animator_Controller* ac = Make(true, false, &icon);
  StepSeconds(0.6);
  EXPECT_TRUE(icon->ActiveSelf());
  ac->gameObject().SetActive(false);
  ac->gameObject().SetActive(true);  // set-up again on enable: pops again
  StepFrames(1);
  EXPECT_TRUE(ac->IsSetup());
  StepSeconds(0.6);
  // The key was still 2 when the object was switched off, so the second enable pops with 0 instead
  // of 1.
  EXPECT_EQ(rec_->keys, (std::vector<int>{1, 2, 0, 2}));
}

TEST_F(AnimatorControllerTest, WithoutTriggerItWaitsForRun) {
  Animator_Controller* ac = Make(false, false);
  StepSeconds(1.0);
  // A lone 0 is accepted because a pop would have been followed by the idle key 2 within this
  // second.
  EXPECT_TRUE(rec_->keys.empty() || rec_->keys == std::vector<int>{0});
  ac->Run();
  StepSeconds(0.6);
  EXPECT_EQ(rec_->keys.back(), 2);
}

}  // namespace
}  // namespace thornveil
