/*
 * Checks how the battlefield is dressed for a match. Refresh gets two flags, dungeon and boss, and
 * from them switches the decoration objects and colours the ground and the dirt patches. Outside a
 * dungeon the colours come from the database, looked up by the save's current world. When that
 * world has none, the old colours stay and a message is logged.
 */
#include "game/autobattler/AutoBattlerVisual.hpp"

#include <gtest/gtest.h>

#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A field of world 1 of a save, with a ground, two dirt patches and the four dressings; the
// database has ground colours for worlds 0 and 1 only.
class AutoBattlerVisualTest : public testing::EngineTest {
 protected:
  AutoBattlerVisualTest() {
    // The position in the list is the world's number: world 1 takes the second entry, and world 2
    // has none.
    db_.baseMapGroundColors = {{0.1f, 0.5f, 0.1f, 1}, {0.2f, 0.6f, 0.2f, 1}};
    db_.subMapGroundColors = {{0.4f, 0.3f, 0.1f, 1}, {0.5f, 0.4f, 0.2f, 1}};
    save_.currentWorld = 1;
    // The static holds a bare pointer to this fixture's save, so the destructor clears it before
    // the member goes.
    SaveStatic::SetSave(&save_);
    GameObject* root = GameObject::Create("Battlefield");
    visual_ = root->AddComponent<AutoBattlerVisual>();
    visual_->database = &db_;
    visual_->_groundRenderer = GameObject::Create("Ground", root)->AddComponent<SpriteRenderer>();
    for (int i = 0; i < 2; ++i)
      visual_->_dirtRenderers.emplace_back(GameObject::Create("Dirt", root)->AddComponent<SpriteRenderer>());
    visual_->_invaderDecorations = GameObject::Create("Invader", root);
    visual_->_dungeonDecorations = GameObject::Create("Dungeon", root);
    visual_->_bossSlotObject = GameObject::Create("Boss", root);
    visual_->_mainBattlefieldWavyObject = GameObject::Create("Wavy", root);
  }
  ~AutoBattlerVisualTest() override { SaveStatic::SetSave(nullptr); }
  glm::vec4 Ground() const { return visual_->_groundRenderer->color; }
  glm::vec4 Dirt(int i) const { return visual_->_dirtRenderers[static_cast<std::size_t>(i)]->color; }

  Game_Database db_;
  Save save_;
  AutoBattlerVisual* visual_ = nullptr;
};

// The two flags act separately. A boss decides the objects, showing only its slot even in a
// dungeon, while the dungeon flag alone decides the colours. The wavy object is hidden only for a
// boss.
TEST_F(AutoBattlerVisualTest, TheFieldIsDressedForTheKindOfMatch) {
  const glm::vec4 worldGround{0.2f, 0.6f, 0.2f, 1}, worldDirt{0.5f, 0.4f, 0.2f, 1};
  struct Case {
    const char* name;
    bool isDungeon, isBoss;
    bool invader, dungeon, boss, wavy;
    bool dungeonColours;
  } cases[] = {
      {"invader", false, false, true, false, false, true, false},
      {"dungeon", true, false, false, true, false, true, true},
      {"boss", false, true, false, false, true, false, false},
      {"boss in a dungeon", true, true, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    visual_->Refresh(c.isDungeon, c.isBoss);
    EXPECT_EQ(visual_->_invaderDecorations->ActiveSelf(), c.invader);
    EXPECT_EQ(visual_->_dungeonDecorations->ActiveSelf(), c.dungeon);
    EXPECT_EQ(visual_->_bossSlotObject->ActiveSelf(), c.boss);
    EXPECT_EQ(visual_->_mainBattlefieldWavyObject->ActiveSelf(), c.wavy);
    EXPECT_EQ(Ground(), c.dungeonColours ? visual_->_dungeonGroundColor : worldGround);
    EXPECT_EQ(Dirt(0), c.dungeonColours ? visual_->_dungeonDirtColor : worldDirt);
    // Every dirt patch gets the same colour, so the second is compared with the first.
    EXPECT_EQ(Dirt(1), Dirt(0));
  }
}

TEST_F(AutoBattlerVisualTest, AWorldWithoutColoursKeepsTheGroundAndSaysSo) {
  // Dressing it as a dungeon first gives colours that no world entry supplies, so the later check
  // can tell that they were kept.
  visual_->Refresh(true, false);
  save_.currentWorld = 2;
  visual_->Refresh(false, false);
  EXPECT_EQ(Ground(), visual_->_dungeonGroundColor);
  EXPECT_EQ(Dirt(0), visual_->_dungeonDirtColor);
  EXPECT_TRUE(log_->Contains("no ground colour for world 2"));
  EXPECT_TRUE(visual_->_invaderDecorations->ActiveSelf()) << "the dressing still changes";

  AutoBattlerVisual bare;  // nothing set: nothing to dress
  bare.database = &db_;
  // No renderer or object is assigned, so Refresh must pass over each missing part.
  bare.Refresh(false, true);
}

}  // namespace
}  // namespace thornveil
