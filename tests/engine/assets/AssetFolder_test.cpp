/*
 * Checks that AssetFolder::Register turns controller files, clip rows and sprite folders into
 * entries that can be looked up by key. Each test writes files into the engine fixture's data
 * folder, registers that folder once, then queries AssetService, AnimatorGraph or
 * AudioClipLibrary. These registries are static and outlive a test, so the fixture clears them on
 * both sides of it. Bad input shows up as a skipped entry and a logged warning, while the rest of
 * the folder still registers.
 */
#include "engine/assets/AssetFolder.hpp"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class AssetFolderTest : public testing::EngineTest {
 protected:
  AssetFolderTest() { Reset(); }
  ~AssetFolderTest() override { Reset(); }
  // Clears all three registries together, since one Register call can fill each of them. A key
  // left behind would let a later test resolve something it never wrote.
  static void Reset() {
    AssetService::Reset();
    AnimatorGraph::Reset();
    AudioClipLibrary::Reset();
  }
  std::filesystem::path Assets() const { return data_.Path() / "assets"; }
  // Errors count too, because the check is for Warning level or above. It covers the whole log of
  // the test, so a clean load must not be mixed with a bad one.
  bool Warned() {
    for (auto& e : log_->Entries())
      if (e.level >= LogLevel::Warning) return true;
    return false;
  }
};

TEST_F(AssetFolderTest, AControllerFileLoadsAsATemplateWhoseAnimatorPlaysItsStates) {
  std::filesystem::create_directories(Assets() / "animators");
  // Action leaves out loop and Idle leaves out events, so both are optional.
  Storage::Write(Assets() / "animators" / "anim_miner.json",
                 R"({"states": [{"name": "Idle", "clipLength": 1.0, "loop": true},
                                {"name": "Action", "clipLength": 0.6,
                                 "events": [{"normalizedTime": 0.5, "functionName": "PlayActionSfx"}]}]})");
  EXPECT_EQ(AssetFolder::Register(Assets()), 1);
  EXPECT_TRUE(AssetService::Resolves({"anim_miner", ""}, AssetService::Kind::Template, true));
  // A key answers only for the kind it was registered as.
  EXPECT_FALSE(AssetService::Resolves({"anim_miner", ""}, AssetService::Kind::Sprite));

  TemplatePtr loaded;
  AssetService::LoadTemplate({"anim_miner", ""}, [&](TemplatePtr t) { loaded = t; });
  // The callback runs in a later frame; without this step loaded would still be null.
  StepFrames(1);
  ASSERT_TRUE(loaded && loaded->animator);
  // The template's animator leads to its states through a key, which is looked up in the separate
  // graph registry.
  auto graph = AnimatorGraph::Find(loaded->animator->key);
  ASSERT_TRUE(graph);
  const AnimatorState* action = graph->FindState("Action");
  ASSERT_NE(action, nullptr);
  EXPECT_FLOAT_EQ(action->clipLength, 0.6f);
  ASSERT_EQ(action->events.size(), 1u);
  EXPECT_EQ(action->events[0].functionName, "PlayActionSfx");
  EXPECT_TRUE(graph->FindState("Idle")->loop);
  EXPECT_FALSE(Warned());
}

TEST_F(AssetFolderTest, ClipRowsBecomeSoundsByKeyAndBadRowsAreSkippedWithAWarning) {
  std::filesystem::create_directories(Assets() / "sounds");
  // Of the four rows after the header, sfx_bad has no length and the next has no key, so two
  // register. The last row ends in a bare newline where the others have a carriage return too.
  Storage::Write(Assets() / "sounds" / "clips.csv", "Key,Seconds\r\nsfx_axe,0.25\r\nsfx_bad,\r\n,1\r\nsfx_pick,0.3\n");
  EXPECT_EQ(AssetFolder::Register(Assets()), 2);
  auto axe = AudioClipLibrary::Find("sfx_axe");
  ASSERT_TRUE(axe);
  EXPECT_FLOAT_EQ(axe->Length(), 0.25f);
  EXPECT_TRUE(AssetService::Resolves({"sfx_pick", ""}, AssetService::Kind::Audio));
  EXPECT_FALSE(AudioClipLibrary::Find("sfx_bad"));
  EXPECT_TRUE(Warned());
}

TEST_F(AssetFolderTest, AControllerThatDoesNotReadIsSkippedAndTheRestStillLoad) {
  std::filesystem::create_directories(Assets() / "animators");
  // A number stands where the state's name must be text, which rejects the whole file rather than
  // the one state.
  Storage::Write(Assets() / "animators" / "broken.json", R"({"states": [{"name": 3}]})");
  // An empty list of states is valid: the controller still counts and resolves.
  Storage::Write(Assets() / "animators" / "fine.json", R"({"states": []})");
  EXPECT_EQ(AssetFolder::Register(Assets()), 1);
  EXPECT_FALSE(AssetService::Has("broken"));
  EXPECT_TRUE(AssetService::Resolves({"fine", ""}, AssetService::Kind::Template, true));
  EXPECT_TRUE(Warned());
}

TEST_F(AssetFolderTest, ResolvesAsksAnAtlasForTheSpriteItNames) {
  std::filesystem::create_directories(Assets() / "sprites" / "icons");
  // The content is not a real image; registering goes by the file's name and place, and does not
  // decode it.
  Storage::Write(Assets() / "sprites" / "icons" / "wood.png", "x");
  Storage::Write(Assets() / "sprites" / "logo.png", "x");
  AssetFolder::Register(Assets());
  // A folder under sprites becomes an atlas with the folder's name as key, and its files become
  // the sprites inside.
  EXPECT_TRUE(AssetService::Resolves({"icons", "wood"}, AssetService::Kind::Sprite));
  EXPECT_FALSE(AssetService::Resolves({"icons", "stone"}, AssetService::Kind::Sprite));
  EXPECT_TRUE(AssetService::Resolves({"icons", ""}, AssetService::Kind::Atlas));
  // A picture directly under sprites is a sprite by itself, so the sprite name in the reference is
  // not checked.
  EXPECT_TRUE(AssetService::Resolves({"logo", "anything"}, AssetService::Kind::Sprite));
  EXPECT_FALSE(AssetService::Resolves({"logo", ""}, AssetService::Kind::Template));
  EXPECT_FALSE(AssetService::Resolves({"nowhere", ""}, AssetService::Kind::Audio));
}

// A state lists its frames by sprite key; one that lists none shows the pictures of its name
// found in the sprites, the rasterised art's included, and no frames when there are none.
TEST_F(AssetFolderTest, AStateShowsTheFramesItListsOrThePicturesDrawnForIt) {
  std::filesystem::create_directories(Assets() / "animators");
  // Walk's list is kept as written even though no file exists for either frame, and this raises no
  // warning. Walk Carry and Sleep list nothing, so their frames are searched for.
  Storage::Write(Assets() / "animators" / "anim_worker_miner.json",
                 R"({"states": [{"name": "Walk", "clipLength": 0.8, "loop": true,
                                 "frames": ["units/anim_worker_miner/Walk_0", "units/anim_worker_miner/Walk_2"]},
                                {"name": "Walk Carry", "clipLength": 0.8, "loop": true},
                                {"name": "Sleep", "clipLength": 2.0, "loop": true}]})");
  const auto art = data_.Path() / "art";
  // Frame files are matched by the controller's name as folder, then the state's name with the
  // space turned into an underscore, then a number from 0. Frame 0 lies in the assets and frame 1
  // in the art, so the count has to run across both folders.
  for (auto& file : {Assets() / "sprites/units/anim_worker_miner/Walk_Carry_0.png",
                     art / "sprites/units/anim_worker_miner/Walk_Carry_1.png",
                     art / "sprites/units/anim_worker_miner/Walk_Carry_3.png", art / "sprites/nodes/tree_p0_s0.png",
                     Assets() / "sprites/nodes/rock_p0_s0.png"}) {
    std::filesystem::create_directories(file.parent_path());
    Storage::Write(file, "x");
  }
  AssetFolder::Register(Assets(), art);
  auto graph = AnimatorGraph::Find("anim_worker_miner");
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->FindState("Walk")->frames,
            (std::vector<std::string>{"units/anim_worker_miner/Walk_0", "units/anim_worker_miner/Walk_2"}));
  // Counting stops at the first gap: _3 without _2 is not a frame.
  EXPECT_EQ(graph->FindState("Walk Carry")->frames,
            (std::vector<std::string>{"units/anim_worker_miner/Walk_Carry_0", "units/anim_worker_miner/Walk_Carry_1"}));
  EXPECT_TRUE(graph->FindState("Sleep")->frames.empty());
  // An atlas holds the pictures of both folders.
  EXPECT_TRUE(AssetService::Resolves({"nodes", "tree_p0_s0"}, AssetService::Kind::Sprite));
  EXPECT_TRUE(AssetService::Resolves({"nodes", "rock_p0_s0"}, AssetService::Kind::Sprite));
  EXPECT_FALSE(Warned());
}

}  // namespace
}  // namespace thornveil::engine
