/*
 * Steps a clip player through simulated seconds and checks when it counts as playing, with a
 * plain, a looping, an empty and a disabled case.
 */
#include "engine/anim/Animation.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, ClipPlayerPlaysItsClipForItsLengthAndLoopsWhenAsked) {
  auto* anim = engine_->CreateObject("Pop")->AddComponent<Animation>();
  EXPECT_FALSE(anim->Play());  // no clip
  anim->clip = std::make_shared<AnimationClip>(AnimationClip{"pop", 0.5f, false});
  EXPECT_TRUE(anim->Play());
  StepSeconds(0.4);
  EXPECT_TRUE(anim->IsPlaying());
  // 0.4 s and 0.2 s add up to 0.6 s, past the 0.5 s clip.
  StepSeconds(0.2);
  EXPECT_FALSE(anim->IsPlaying());
  anim->clip = std::make_shared<AnimationClip>(AnimationClip{"float", 0.5f, true});
  anim->Play();
  // Six lengths of the clip, so only looping can keep it playing.
  StepSeconds(3.0);
  EXPECT_TRUE(anim->IsPlaying());
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
  // The refused first play leaves no entry, and stopping erases none.
  EXPECT_EQ(anim->PlayHistory(), (std::vector<std::string>{"pop", "float"}));
}

TEST_F(EngineTest, ClipPlayerWithZeroLengthClipIsDoneAtOnce) {
  auto* anim = engine_->CreateObject("Pop")->AddComponent<Animation>();
  anim->clip = std::make_shared<AnimationClip>(AnimationClip{"empty", 0.0f, false});
  anim->Play();
  // No frame is stepped first: the answer must not wait for an update.
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(EngineTest, DisabledClipPlayerStandsStill) {
  auto* anim = engine_->CreateObject("Pop")->AddComponent<Animation>();
  anim->clip = std::make_shared<AnimationClip>(AnimationClip{"pop", 0.5f, false});
  anim->Play();
  anim->SetEnabled(false);
  StepSeconds(1.0);
  // Twice the clip's length has passed, yet disabling neither ends the play nor advances its time.
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(anim->ElapsedTime(), 0.0f);
}

}  // namespace
}  // namespace thornveil::engine
