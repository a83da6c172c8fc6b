/*
 * Checks how the ground tint picks its colour from the Game_Database by idle position type and by
 * the save's current world, and when it leaves the sprite alone. The fixture puts a database with
 * known colours on the holder, each sprite test installs a save, and only then is a sprite made,
 * because activating the object already applies the tint. Raising World_Controller::onInit drives
 * the second path, where the component tints again. The last test needs no scene and covers the
 * lookup from names to types.
 */
#include "game/world/Idle_Position_Color_Changer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using Type = Idle_Position_Color_Changer::IdlePositionType;

glm::vec4 V(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

class GroundColourTest : public testing::PlayScene {
 protected:
  GroundColourTest() {
    auto db = std::make_shared<Game_Database>();
    db->baseMapGroundColors = {{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}};
    db->kingGroundColors = {{0.7f, 0.1f, 0.1f, 1}, {0.8f, 0.2f, 0.2f, 1}};
    db->subMapGroundColors = {{0.0f, 0.9f, 0.0f, 1}};  // no entry for world 1
    db->wandererIdlePositionColor = {0.3f, 0.3f, 0.9f, 1};
    db->specialWorkerIdlePositionColor = {0.9f, 0.9f, 0.1f, 1};
    holder_->GameDatabase = db;
    // The raw pointer lets the tests read expected colours from the same database the component
    // reads; it owns nothing and relies on the holder keeping the database alive.
    db_ = db.get();
  }
  Idle_Position_Color_Changer* Sprite(Type type) {
    // The object starts inactive so that the type is set before SetActive(true) lets the component
    // run; an active object would tint with whatever type it had by default.
    auto* o = engine::GameObject::Create("Ground", nullptr, false);
    o->AddComponent<engine::SpriteRenderer>("ground/base_map");
    auto* tint = o->AddComponent<Idle_Position_Color_Changer>();
    tint->idlePositionType = type;
    o->SetActive(true);
    return tint;
  }
  Game_Database* db_ = nullptr;
};

TEST_F(GroundColourTest, EachTypeTakesItsWorldsColourAndAMissingEntryLeavesTheSprite) {
  Save save = RunningGame(0);
  // World 1 selects index 1 of the two-entry lists, so a result taken from index 0 by mistake
  // would show up as a different colour.
  save.currentWorld = 1;
  save.InitializeWorldData(1, 0);
  holder_->SetSave(std::move(save));
  const glm::vec4 untouched{1, 1, 1, 1};
  struct Case {
    Type type;
    glm::vec4 colour;
  } cases[] = {
      {Type::workerGroup, V(db_->baseMapGroundColors[1])},
      {Type::baseMapGround, V(db_->baseMapGroundColors[1])},
      {Type::king, V(db_->kingGroundColors[1])},
      {Type::building, V(db_->kingGroundColors[1])},
      {Type::portal, V(db_->kingGroundColors[1])},
      {Type::wanderer, V(db_->wandererIdlePositionColor)},
      {Type::specialWorker, V(db_->specialWorkerIdlePositionColor)},
      {Type::museum, untouched},
      {Type::subMapGround, untouched},
  };
  for (const auto& c : cases) {
    auto* tint = Sprite(c.type);
    // Enabled before the world's start: already tinted, and again on the start itself.
    EXPECT_EQ(tint->spriteRenderer->color, c.colour) << static_cast<int>(c.type);
    // Back to white, so the check after onInit can pass for a tinted type only if the event
    // applies the colour again.
    tint->spriteRenderer->color = untouched;
    StepFrames(1);
    World_Controller::onInit().Raise();
    EXPECT_EQ(tint->spriteRenderer->color, c.colour) << static_cast<int>(c.type);
  }
}

TEST_F(GroundColourTest, AWorldPastTheColourListKeepsTheSpriteAsItIs) {
  Save save = RunningGame(0);
  // The king list has entries 0 and 1, so world 2 is the first index past its end.
  save.currentWorld = 2;
  holder_->SetSave(std::move(save));
  auto* tint = Sprite(Type::king);
  StepFrames(1);
  World_Controller::onInit().Raise();
  EXPECT_EQ(tint->spriteRenderer->color, glm::vec4(1, 1, 1, 1));
  // An explicit world still tints.
  tint->RefreshColor(0);
  EXPECT_EQ(tint->spriteRenderer->color, V(db_->kingGroundColors[0]));
}

TEST(GroundColourNames, TheWorldFileNamesMapToTypes) {
  struct Case {
    const char* name;
    Type type;
  } cases[] = {{"workerGroup", Type::workerGroup},
               {"wanderer", Type::wanderer},
               {"king", Type::king},
               {"museum", Type::museum},
               {"subMapGround", Type::subMapGround}};
  for (const auto& c : cases) {
    // The starting value is absent from the table, so each match proves that the out parameter was
    // written.
    Type t = Type::baseMapGround;
    EXPECT_TRUE(Idle_Position_Color_Changer::TypeFromName(c.name, t)) << c.name;
    EXPECT_EQ(t, c.type) << c.name;
  }
  // An unknown name returns false and must leave the caller's value as it was.
  Type t = Type::king;
  EXPECT_FALSE(Idle_Position_Color_Changer::TypeFromName("lava", t));
  EXPECT_EQ(t, Type::king);
}

}  // namespace
}  // namespace thornveil
