/*
 * Checks that raising Museum::onMuseumBuilt makes the tutorial choose the dungeon nearest the
 * world origin, lift the fog from its node and place a hint at its cooldown bubble. The fixture
 * creates the hint display and the tutorial first, and each test then adds its dungeons before
 * raising the event, because the choice is made when the event arrives.
 */
#include "game/museum/DungeonTutorial.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using HintType = HintTutorial::HintType;

class DungeonTutorialTest : public testing::EngineTest {
 protected:
  DungeonTutorialTest() {
    // The world hint template refers to this builder by name, so both must use the same string.
    TemplateLibrary::Register("hint_world", [](GameObject& root) { root.AddComponent<SpriteRenderer>("hint_hand"); });
    hints_ = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
    GameObject::Create("DungeonTutorial")->AddComponent<DungeonTutorial>();
  }
  // A dungeon at distance from the origin with its node under fog and its cooldown bubble 2 above it.
  Fog_Of_War_Object_SetActive* AddDungeon(glm::vec3 at, bool hasNode = true) {
    auto* o = GameObject::Create("Dungeon");
    o->transform().SetPosition(at);
    auto* dungeon = o->AddComponent<Dungeon>();
    auto* bubble = GameObject::Create("CooldownBubble", o);
    bubble->transform().SetLocalPosition({0, 0, 2});
    dungeon->cooldownBubble = bubble;
    // Without a node the dungeon still has its bubble, but object_Resources stays unset and there
    // is no fog to return.
    if (!hasNode) return nullptr;
    auto* node = o->AddComponent<Object_Resources>();
    auto* sprite = GameObject::Create("Sprite", o);
    auto* fog = sprite->AddComponent<Fog_Of_War_Object_SetActive>();
    auto* renderer = sprite->AddComponent<SpriteRenderer>("dungeon");
    // Starts hidden, so that finding it enabled later proves the reveal switched it on.
    renderer->SetEnabled(false);
    fog->spriteRenderers.push_back(renderer);
    node->fog_Of_War_Object_SetActive = fog;
    dungeon->object_Resources = node;
    return fog;
  }
  HintTutorial* hints_ = nullptr;
};

TEST_F(DungeonTutorialTest, TheDungeonNearestTheOriginIsUncoveredAndPointedAt) {
  // The farther dungeon is created first, so picking by creation order would fail the test.
  Fog_Of_War_Object_SetActive* far = AddDungeon({6, 0, 8});    // 10 from the origin
  Fog_Of_War_Object_SetActive* near = AddDungeon({0, 0, -4});  // 4
  Museum::onMuseumBuilt.Raise();
  ASSERT_TRUE(hints_->IsAlreadyHadSameHintType(HintType::DungeonTap));
  // The nearest dungeon stands at z -4 and its bubble is 2 further along z, which gives -2.
  EXPECT_EQ(hints_->GetWorldHintPosition(HintType::DungeonTap), glm::vec3(0, 0, -2));
  EXPECT_TRUE(near->IsRevealed());
  EXPECT_TRUE(near->spriteRenderers[0]->Enabled());
  EXPECT_FALSE(far->IsRevealed());
  EXPECT_EQ(hints_->Datas().size(), 1u);
}

TEST_F(DungeonTutorialTest, NoDungeonOrANearestDungeonWithoutItsNodeShowsNothing) {
  Museum::onMuseumBuilt.Raise();
  EXPECT_FALSE(hints_->IsHadHintTutorial());
  // The dungeon at distance 1 is nearest but has no node, while the one at 30 is complete. The far
  // one staying covered shows that the tutorial gives up rather than moving on to the next
  // nearest.
  AddDungeon({1, 0, 0}, false);
  Fog_Of_War_Object_SetActive* far = AddDungeon({30, 0, 0});
  Museum::onMuseumBuilt.Raise();
  EXPECT_FALSE(hints_->IsHadHintTutorial());
  EXPECT_FALSE(far->IsRevealed());
}

}  // namespace
}  // namespace thornveil
