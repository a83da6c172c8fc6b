/*
 * Checks that a sorting group makes the sprites of an object and its children draw as one block.
 * The fixture builds a camera, and its helper reduces a fresh draw list to the sprite keys in
 * drawing order, lowest first. Changes to a group therefore show without stepping a frame.
 */
#include "engine/render/SortingGroup.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class SortingGroupTest : public EngineTest {
 protected:
  SortingGroupTest() {
    auto* cam = engine_->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 100, 0});
    camera_ = cam->AddComponent<Camera>();
  }
  std::vector<std::string> Order() {
    std::vector<std::string> keys;
    for (auto& item : DrawList::Build(*engine_, *camera_)) keys.push_back(item.spriteKey);
    return keys;
  }
  Camera* camera_ = nullptr;
};

// A unit's parts move above or below another unit together, whatever their own orders.
TEST_F(SortingGroupTest, SpritesUnderAGroupDrawAtItsOrderAndADisabledGroupLetsThemGo) {
  auto* unit = engine_->CreateObject("Unit");
  unit->AddComponent<SpriteRenderer>("unit_body")->sortingOrder = 0;
  auto* hat = engine_->CreateObject("Hat", unit);
  hat->AddComponent<SpriteRenderer>("unit_hat")->sortingOrder = 9;
  auto* other = engine_->CreateObject("Other");
  other->AddComponent<SpriteRenderer>("other")->sortingOrder = 5;
  // Without a group the unit is split: the other sprite's 5 lies between the body's 0 and the
  // hat's 9.
  EXPECT_EQ(Order(), (std::vector<std::string>{"unit_body", "other", "unit_hat"}));
  auto* group = unit->AddComponent<SortingGroup>();
  group->sortingOrder = 6;
  // The group's 6 stands in for both 0 and 9 against the other sprite's 5, while the parts' own
  // orders still put the hat over the body.
  EXPECT_EQ(Order(), (std::vector<std::string>{"other", "unit_body", "unit_hat"}));
  group->sortingOrder = 1;
  EXPECT_EQ(Order(), (std::vector<std::string>{"unit_body", "unit_hat", "other"}));
  // The sprites' own orders were not overwritten by the group, so switching it off brings back the
  // first sequence.
  group->SetEnabled(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"unit_body", "other", "unit_hat"}));
}

}  // namespace
}  // namespace thornveil::engine
