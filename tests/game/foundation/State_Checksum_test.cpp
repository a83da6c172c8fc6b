/*
 * Checks that State_Checksum gives the same text for the same game state and another text once the
 * state differs. The state is made of the save and the positions of the scene's objects, while
 * wall-clock stamps must not count. The tests start from Sample() and change either a copy of the
 * save or the scene.
 */
#include "game/foundation/State_Checksum.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/foundation/Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;

// A save with one world, one order and every kind of stamp filled in.
Save Sample() {
  Save s;
  // Adds the world record that datas.front() needs further down.
  s.InitializeWorldData(0, 0);
  s.gem = 12;
  s.tutorialFunnel = {"intro"};
  auto& t = s.save_Time_Inventory;
  t.dtOnFirstTimeInstall = t.dtOnEnterGame = t.dtOnUnfocusGame = t.dtOnSave = "2026/01/15 09:00:05.123";
  t.dtOnDailyReset = "2026/01/15";
  t.day = 15;
  t.totalSecondPassed = 30;
  Save::Data& world = s.datas.front();
  world.dtOnUnfocusGame = "2026/01/15 09:00:05.123";
  world.save_Work_Lists.datas.emplace_back();
  world.save_Work_Lists.datas.back().dtOnOrder = "2026/01/15 09:00:05.123";
  world.save_Work_Lists.datas.back().eta = 4.0f;
  return s;
}

class StateChecksumTest : public testing::EngineTest {};

TEST_F(StateChecksumTest, WallClockStampsAreLeftOut) {
  Save a = Sample(), b = Sample();
  auto& t = b.save_Time_Inventory;
  t.dtOnFirstTimeInstall = t.dtOnEnterGame = t.dtOnUnfocusGame = t.dtOnSave = "2026/03/02 17:45:59.999";
  t.dtOnDailyReset = "2026/03/02";
  t.day = 2;
  b.datas.front().dtOnUnfocusGame = "2026/03/02 17:45:59.999";
  b.datas.front().save_Work_Lists.datas.back().dtOnOrder = "2026/03/02 17:45:59.999";
  EXPECT_EQ(State_Checksum::StampFreeSaveText(a), State_Checksum::StampFreeSaveText(b));
  EXPECT_EQ(State_Checksum::Of(&a, *engine_), State_Checksum::Of(&b, *engine_));
  // Both samples lie in the same year, so a year left in the text would be equal in both and slip
  // through the comparisons above.
  EXPECT_EQ(State_Checksum::StampFreeSaveText(a).find("2026/"), std::string::npos);
}

TEST_F(StateChecksumTest, OneDifferentSavedMemberGivesAnotherState) {
  const Save base = Sample();
  const std::string before = State_Checksum::Of(&base, *engine_);
  // Each case changes one value in a fresh copy of the base, at different depths of the save.
  // totalSecondPassed sits beside the stamps and still counts, so that inventory may not be
  // skipped as a whole.
  struct Case {
    const char* what;
    std::function<void(Save&)> change;
  } cases[] = {
      {"a top-level number", [](Save& s) { s.gem = 13; }},
      {"a list entry", [](Save& s) { s.tutorialFunnel[0] = "outro"; }},
      {"a time count beside the stamps", [](Save& s) { s.save_Time_Inventory.totalSecondPassed = 31; }},
      {"a world's nested order", [](Save& s) { s.datas.front().save_Work_Lists.datas.back().eta = 4.5f; }},
      {"one more world", [](Save& s) { s.InitializeWorldData(1, 0); }},
  };
  for (auto& c : cases) {
    Save changed = base;
    c.change(changed);
    EXPECT_NE(State_Checksum::Of(&changed, *engine_), before) << c.what;
  }
}

TEST_F(StateChecksumTest, EveryObjectsPositionCountsInHierarchyOrder) {
  Save save = Sample();
  GameObject* village = engine_->CreateObject("Village");
  GameObject* unit = engine_->CreateObject("Unit", village);
  // A second child, so that Unit has a sibling to change places with.
  engine_->CreateObject("Beast", village);
  const std::string start = State_Checksum::Of(&save, *engine_);
  // Asking twice with nothing changed must not alter the result.
  EXPECT_EQ(State_Checksum::Of(&save, *engine_), start);

  unit->transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
  const std::string moved = State_Checksum::Of(&save, *engine_);
  EXPECT_NE(moved, start);
  unit->SetSiblingIndex(1);  // the same positions in another order is another scene
  EXPECT_NE(State_Checksum::Of(&save, *engine_), moved);
  // A null save is accepted and gives a text of its own.
  EXPECT_NE(State_Checksum::Of(nullptr, *engine_), State_Checksum::Of(&save, *engine_));
}

}  // namespace
}  // namespace thornveil
