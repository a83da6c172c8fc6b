/*
 * Checks a museum with and without its optional parts: lacking fog it counts as revealed, and
 * lacking a bubble object its bubble point is the world origin, not the museum's own place.
 */
#include "game/museum/Museum.hpp"

#include <gtest/gtest.h>

#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MuseumTest : public testing::EngineTest {};

TEST_F(MuseumTest, RevealingTheFogHappensOnceAndTheBubblePointFallsBackToTheOrigin) {
  auto* o = GameObject::Create("Museum");
  o->transform().SetPosition({5, 0, 5});
  auto* museum = o->AddComponent<Museum>();
  EXPECT_EQ(Museum::Instance.Get(), museum);
  EXPECT_TRUE(museum->IsRevealed()) << "no fog: nothing to uncover";
  EXPECT_EQ(museum->TakeDownBubblePosition(), glm::vec3(0));

  auto* fog = GameObject::Create("Sprite", o)->AddComponent<Fog_Of_War_Object_SetActive>();
  museum->fog_Of_War_Object_SetActive = fog;
  int shows = 0;
  auto sub = fog->onShow.Subscribe([&] { ++shows; });
  EXPECT_FALSE(museum->IsRevealed());
  museum->RevealFogOfWar();
  // The second reveal must not raise onShow again, so the counter stays at 1.
  museum->RevealFogOfWar();
  EXPECT_TRUE(museum->IsRevealed());
  EXPECT_EQ(shows, 1);

  auto* bubble = GameObject::Create("TakeDown", o);
  // The offset is local to the museum: (5,0,5) plus (1,0,2) gives the world point (6,0,7).
  bubble->transform().SetLocalPosition({1, 0, 2});
  museum->takeDownBubble = bubble;
  EXPECT_EQ(museum->TakeDownBubblePosition(), glm::vec3(6, 0, 7));
}

}  // namespace
}  // namespace thornveil
