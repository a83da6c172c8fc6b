// Dressing a node in a sprite pack of its kind: the base packs in world 0, a world's skin
// elsewhere; refused packs keep the node's looks, and looks that arrive late replace the
// stand-ins at the node's stage.
#include "game/world/Object_Resources_Sprite_Changer.hpp"

#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/GetAsset.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using engine::SpritePtr;
using worker_group::Classes;
using Pack = Game_Database::SpirtePack;

// Collects the text of the log entries written while it is registered, so a test can tell that a
// refused pack was reported and not silently ignored.
struct Lines : engine::LogSink {
  std::vector<std::string> texts;
  void Write(const engine::LogEntry& e) override { texts.push_back(e.text); }
};

SpritePtr Look(const std::string& name) { return std::make_shared<engine::Sprite>(engine::Sprite{"nodes", name}); }

// Builds a pack of four looks, s0 to s2 for the standing stages and s3 for the stump, with the
// prefix in each name so the sprite key shows which pack a node wears.
Pack LoadedPack(const std::string& prefix) {
  Pack p;
  for (int s = 0; s < 4; ++s) p.sprites.push_back(Look(prefix + "_s" + std::to_string(s)));
  return p;
}

class SpritePackTest : public testing::NodeScene {
 protected:
  // Skin entry s is named for world s + 1, as world 0 wears the base packs. With two entries,
  // worlds 1 and 2 have a skin and world 3 has none, which the refusal case for world 3 relies on.
  SpritePackTest() {
    engine::Log::AddSink(lines_);
    for (int p = 0; p < 3; ++p) db_->marbleSpirtePacks.push_back(LoadedPack("marble_p" + std::to_string(p)));
    db_->marbleSkinDatas.resize(2);
    for (int s = 0; s < 2; ++s)
      for (int p = 0; p < 3; ++p)
        db_->marbleSkinDatas[static_cast<std::size_t>(s)].spirtePacks.push_back(
            LoadedPack("marble_w" + std::to_string(s + 1) + "_p" + std::to_string(p)));
  }
  // The sink and the GetAsset instance outlive a single test, so both are let go here. Otherwise
  // later tests would still log into this fixture's lines.
  ~SpritePackTest() override {
    engine::Log::RemoveSink(lines_);
    GetAsset::Instance.Reset();
  }

  Object_Resources* Marble() {
    auto* data = Data({{5, 1}, {5, 1}, {5, 1}, {2, 0}}, Object_Resources_Data::BuildingsType::Copper);
    return Node(Classes::Miner, data, {4, 0, 7}, "marble");
  }
  static std::string Shown(const Object_Resources* n) { return n->spriteRenderer->spriteKey; }
  bool Logged(const std::string& text) const {
    for (auto& t : lines_->texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
};

TEST_F(SpritePackTest, APackIsTakenFromTheWorldsSkinOrRefusedKeepingTheLooks) {
  struct Case {
    int currentWorld, pack, world;
    std::string shown;  // empty: the node keeps its looks
    std::string log;
  } cases[] = {
      {1, 2, -1, "marble_w1_p2_s0", ""},  // the current world's first skin
      {0, 1, 0, "marble_p1_s0", ""},
      {0, 0, 2, "marble_w2_p0_s0", ""},
      {0, -1, 0, "", "Please input 0 or greater"},
      {0, 3, 0, "", "no sprite pack 3 in world 0"},
      {0, 0, 3, "", "no sprite pack 0 in world 3"},  // a world without a skin
  };
  for (const auto& c : cases) {
    // The current world decides the skin when the world argument is -1: with world 1 current, pack
    // 2 shows marble_w1_p2_s0. The other rows name their world outright.
    Loaded().currentWorld = c.currentWorld;
    auto* node = Marble();
    const std::string before = Shown(node);
    const auto looksBefore = node->BaseSprites();
    // Drops whatever building the node logged, so a match below comes from the UseSpritePack call.
    lines_->texts.clear();
    node->sprite_Changer->UseSpritePack(c.pack, c.world);
    if (c.shown.empty()) {
      EXPECT_EQ(Shown(node), before) << c.pack << " " << c.world;
      EXPECT_EQ(node->BaseSprites(), looksBefore);
      EXPECT_TRUE(Logged(c.log)) << c.log;
    } else {
      EXPECT_EQ(Shown(node), c.shown);
    }
  }
}

TEST_F(SpritePackTest, LooksThatArriveLateShowAtTheNodesStage) {
  engine::GameObject::Create("Loader")->AddComponent<GetAsset>();
  auto* node = Marble();
  // Six points pass the first 5-hit stage, so the node stands at s1. The late pack must then show
  // its own s1, not its s0.
  node->Gathering(6, nullptr, false);  // its second look
  ASSERT_EQ(Shown(node), "marble_p0_s1");
  // Pack 1 still loading: its slots are empty for now.
  Pack& loading = db_->marbleSpirtePacks[1];
  // Empties the slots inside the database's own pack. The reference stays valid because the pack
  // list is not resized, so filling the slots later is what ends the wait.
  loading.sprites.assign(4, nullptr);
  node->sprite_Changer->UseSpritePack(1, 0);
  EXPECT_TRUE(node->sprite_Changer->IsWaitingForLooks());
  StepFrames(2);
  EXPECT_EQ(Shown(node).substr(0, 9), "marble_p0") << "the old looks stand in meanwhile";
  loading.sprites = LoadedPack("marble_p1").sprites;
  StepFrames(1);
  EXPECT_FALSE(node->sprite_Changer->IsWaitingForLooks());
  EXPECT_EQ(Shown(node), "marble_p1_s1");
  // 6 + 99 is far beyond the 15 points of the three stages, so this one hit takes the node to its
  // stump.
  node->Gathering(99, nullptr, false);
  EXPECT_EQ(Shown(node), "marble_p1_s3") << "the stump of the new pack";
}

}  // namespace
}  // namespace thornveil
