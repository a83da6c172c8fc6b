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
  static void Reset() {
    AssetService::Reset();
    AnimatorGraph::Reset();
    AudioClipLibrary::Reset();
  }
  std::filesystem::path Assets() const { return data_.Path() / "assets"; }
  bool Warned() {
    for (auto& e : log_->Entries())
      if (e.level >= LogLevel::Warning) return true;
    return false;
  }
};

TEST_F(AssetFolderTest, AControllerFileLoadsAsATemplateWhoseAnimatorPlaysItsStates) {
  std::filesystem::create_directories(Assets() / "animators");
  Storage::Write(Assets() / "animators" / "anim_miner.json",
                 R"({"states": [{"name": "Idle", "clipLength": 1.0, "loop": true},
                                {"name": "Action", "clipLength": 0.6,
                                 "events": [{"normalizedTime": 0.5, "functionName": "PlayActionSfx"}]}]})");
  EXPECT_EQ(AssetFolder::Register(Assets()), 1);
  EXPECT_TRUE(AssetService::Resolves({"anim_miner", ""}, AssetService::Kind::Template, true));
  EXPECT_FALSE(AssetService::Resolves({"anim_miner", ""}, AssetService::Kind::Sprite));

  TemplatePtr loaded;
  AssetService::LoadTemplate({"anim_miner", ""}, [&](TemplatePtr t) { loaded = t; });
  StepFrames(1);
  ASSERT_TRUE(loaded && loaded->animator);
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
  Storage::Write(Assets() / "animators" / "broken.json", R"({"states": [{"name": 3}]})");
  Storage::Write(Assets() / "animators" / "fine.json", R"({"states": []})");
  EXPECT_EQ(AssetFolder::Register(Assets()), 1);
  EXPECT_FALSE(AssetService::Has("broken"));
  EXPECT_TRUE(AssetService::Resolves({"fine", ""}, AssetService::Kind::Template, true));
  EXPECT_TRUE(Warned());
}

TEST_F(AssetFolderTest, ResolvesAsksAnAtlasForTheSpriteItNames) {
  std::filesystem::create_directories(Assets() / "sprites" / "icons");
  Storage::Write(Assets() / "sprites" / "icons" / "wood.png", "x");
  Storage::Write(Assets() / "sprites" / "logo.png", "x");
  AssetFolder::Register(Assets());
  EXPECT_TRUE(AssetService::Resolves({"icons", "wood"}, AssetService::Kind::Sprite));
  EXPECT_FALSE(AssetService::Resolves({"icons", "stone"}, AssetService::Kind::Sprite));
  EXPECT_TRUE(AssetService::Resolves({"icons", ""}, AssetService::Kind::Atlas));
  EXPECT_TRUE(AssetService::Resolves({"logo", "anything"}, AssetService::Kind::Sprite));
  EXPECT_FALSE(AssetService::Resolves({"logo", ""}, AssetService::Kind::Template));
  EXPECT_FALSE(AssetService::Resolves({"nowhere", ""}, AssetService::Kind::Audio));
}

}  // namespace
}  // namespace thornveil::engine
