// Parts of a building hidden until its site is seen built, then shown for good; the drawing
// shown with the building's upgrade drawn first.
#include "game/world/ActiveByObjectResourceActive.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/world/Sprite_Renderer_Active_By_Object_Resource.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

class ShowWhenBuiltTest : public testing::NodeScene {};

TEST_F(ShowWhenBuiltTest, PartsStayHiddenUntilTheSiteIsSeenBuiltThenStayShown) {
  auto* data = Data({{10, 0}, {1, 0}});
  // The site takes 10 units of building, so the two gatherings of 5 below leave it half built and
  // then finished.
  auto* site = Node(Classes::Builder, data, {6, 0, 6}, "tree", false);
  auto* upgrade = site->gameObject().AddComponent<Building_Upgrade>();
  upgrade->_upgradeCount = 1;
  site->building_Upgrade = upgrade;

  auto* roof = engine::GameObject::Create("Roof");
  // Created inactive so that the site and the targets are set on both components before the holder
  // turns on. Turning it on is what must hide everything, as the first check runs without stepping
  // a frame.
  auto* holder = engine::GameObject::Create("Parts", nullptr, false);
  auto* part = holder->AddComponent<ActiveByObjectResourceActive>();
  part->object_Resources = site;
  part->_gameObject = roof;

  auto* drawing = engine::GameObject::Create("Drawing");
  auto* chimney = engine::GameObject::Create("Chimney", drawing);
  auto* renderer = drawing->AddComponent<engine::SpriteRenderer>();
  auto* shown = holder->AddComponent<Sprite_Renderer_Active_By_Object_Resource>();
  shown->object_Resources = site;
  shown->spriteRenderer = renderer;
  holder->SetActive(true);

  auto visible = [&] {
    return std::vector<bool>{roof->ActiveSelf(), renderer->Enabled(), drawing->ActiveSelf(), chimney->ActiveSelf()};
  };
  const std::vector<bool> hidden(4, false), all(4, true);
  EXPECT_EQ(visible(), hidden) << "hidden from creation";
  site->Spawn(true, 0);
  site->Gathering(5, nullptr, false);
  EXPECT_EQ(visible(), hidden) << "a site half built";
  // _upgradeCount is already 1 here, so -1 shows that the upgrade is held back until the site is
  // finished, not that there is none.
  EXPECT_EQ(upgrade->ShownUpgrade(), -1);
  site->Gathering(5, nullptr, false);
  ASSERT_TRUE(site->IsDead());
  EXPECT_EQ(visible(), all);
  EXPECT_EQ(upgrade->ShownUpgrade(), 1) << "the upgrade is drawn as the building shows";
  // A finished site reads as dead. Reviving makes IsDead false again, so a part that simply
  // followed that state would hide here; having been seen built once must be enough.
  site->Revive(true);
  EXPECT_FALSE(site->IsDead());
  EXPECT_EQ(visible(), all) << "never hidden again";
}

}  // namespace
}  // namespace thornveil
