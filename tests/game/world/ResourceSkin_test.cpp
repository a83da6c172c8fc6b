// A fixed decoration sprite follows the world's skin: one look of a node kind's pack for the
// current world, or the scene's sprite when the pack has no such look.
#include "game/world/ResourceSkin.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

// Fills the database with packs whose sprite names spell out kind, world, pack and look, so the
// key a decoration ends up with tells where it came from.
class ResourceSkinTest : public testing::NodeScene {
 protected:
  ResourceSkinTest() {
    auto pack = [](const std::string& prefix) {
      Game_Database::SpirtePack p;
      // Looks run from 0 to 3, which makes index 4 the first one missing.
      for (int s = 0; s < 4; ++s)
        p.sprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"nodes", prefix + std::to_string(s)}));
      return p;
    };
    for (int p = 0; p < 2; ++p) db_->treeSpirtePacks.push_back(pack("tree_p" + std::to_string(p) + "_s"));
    // The single entry serves world 1, while world 0 uses treeSpirtePacks. World 2 would need a
    // second entry.
    db_->treeSkinDatas.resize(1);
    for (int p = 0; p < 2; ++p)
      db_->treeSkinDatas[0].spirtePacks.push_back(pack("tree_w1_p" + std::to_string(p) + "_s"));
    db_->rockSpirtePacks.push_back(pack("rock_p0_s"));
    db_->marbleSpirtePacks.push_back(pack("marble_p0_s"));
  }
  std::string Shown(int world, Classes classes, bool isMarble, int level, int index) {
    Loaded().currentWorld = world;
    // Created inactive, so the world and all fields are set before the skin starts; activating it
    // first would let it choose from defaults. The renderer begins with the scene's sprite, which
    // has to survive when no look is found.
    auto* o = engine::GameObject::Create("Decoration", nullptr, false);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->spriteKey = "scene_sprite";
    auto* skin = o->AddComponent<ResourceSkin>();
    skin->_spriteRenderer = renderer;
    skin->_classes = classes;
    skin->_isMarble = isMarble;
    skin->_level = level;
    skin->_index = index;
    o->SetActive(true);
    StepFrames(1);
    return renderer->spriteKey;
  }
};

// The level picks the pack and the index the look: world 1, level 1, index 2 gives tree_w1_p1_s2.
// For a miner, isMarble chooses marble over rock.
TEST_F(ResourceSkinTest, TheSpriteTakesItsLookFromTheCurrentWorldsPack) {
  struct Case {
    int world;
    Classes classes;
    bool isMarble;
    int level, index;
    std::string shown;
  } cases[] = {
      {0, Classes::Woodcutter, false, 1, 2, "tree_p1_s2"},   {1, Classes::Woodcutter, false, 1, 2, "tree_w1_p1_s2"},
      {0, Classes::Miner, false, 0, 3, "rock_p0_s3"},        {0, Classes::Miner, true, 0, 1, "marble_p0_s1"},
      {0, Classes::Woodcutter, false, 0, 4, "scene_sprite"},  // no fifth look
      {0, Classes::Woodcutter, false, 5, 0, "scene_sprite"},  // no such pack
      {2, Classes::Woodcutter, false, 0, 0, "scene_sprite"},  // no skin for the world
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(c.world, c.classes, c.isMarble, c.level, c.index), c.shown)
        << c.world << " " << c.level << " " << c.index;
}

}  // namespace
}  // namespace thornveil
