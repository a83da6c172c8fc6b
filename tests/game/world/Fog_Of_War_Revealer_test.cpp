/*
 * Checks that revealed places are remembered in the save and that revealing nodes pushes out the
 * farthest known distance. MakeNode wires a node, its fog object and a revealer on a child hole,
 * linked to each other as the reveal needs. A reveal goes from the fog object to the revealer,
 * which records an id in the current world's inventory. Tests then read the save directly, or
 * build a second node from it.
 */
#include "game/world/Fog_Of_War_Revealer.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;

class FogRevealerTest : public testing::EngineTest {
 protected:
  FogRevealerTest() {
    save_.InitializeWorldData(save_.currentWorld, 0);
    // SaveStatic is given a pointer to the fixture's own save, so the destructor has to clear it
    // before save_ is gone.
    SaveStatic::SetSave(&save_);
    // Keeps each announced distance in order, so a test can also prove that no announcement was
    // made.
    subs_ += Fog_Of_War_Revealer::onFarestDistanceChanged().Subscribe([this](float d) { grown_.push_back(d); });
  }
  ~FogRevealerTest() override { SaveStatic::SetSave(nullptr); }

  struct Node {
    Object_Resources* node;
    Fog_Of_War_Object_SetActive* fog;
    Fog_Of_War_Revealer* revealer;
    engine::SpriteRenderer* look;
    engine::SpriteRenderer* hole;
  };
  // A node with its fog object and revealer, its picture hidden as the fog leaves it.
  Node MakeNode(glm::vec3 at) {
    // The revealer and its collider sit on the child with the hole, while the node, its picture
    // and its fog object share the parent.
    GameObject* o = engine_->CreateObject("Node");
    o->transform().SetPosition(at);
    Node n{};
    n.node = o->AddComponent<Object_Resources>();
    n.look = o->AddComponent<engine::SpriteRenderer>("tree");
    GameObject* h = engine_->CreateObject("Hole", o);
    n.hole = h->AddComponent<engine::SpriteRenderer>("hole");
    n.revealer = h->AddComponent<Fog_Of_War_Revealer>();
    n.revealer->spriteRenderer = n.hole;
    n.revealer->m_collider = h->AddComponent<engine::SphereCollider>(1.0f);
    n.revealer->object_Resources = n.node;
    n.fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
    n.fog->spriteRenderers.push_back(n.look);
    n.fog->fog_Of_War_Revealer = n.revealer;
    n.node->fog_Of_War_Object_SetActive = n.fog;
    n.look->SetEnabled(false);
    n.hole->SetEnabled(false);
    return n;
  }
  Save::Data& World() { return *save_.GetWorldData(-1); }

  Save save_;
  engine::Subscriptions subs_;
  std::vector<float> grown_;
};

TEST_F(FogRevealerTest, ANodeRevealedBeforeAReloadComesBackWithItsHoleAndOneEvent) {
  Node first = MakeNode({3.0f, 0.0f, 4.0f});
  // This show is not a permanent one, yet it must already be written to the inventory, as the next
  // check requires.
  first.fog->SetRendererActive(true, false);
  ASSERT_TRUE(World().fog_Of_War_Inventory.IsHadData(first.node->UID()));
  ASSERT_TRUE(first.revealer->IsRevealable());
  engine::Destroy(&first.node->gameObject());
  StepFrames(1);

  // Nothing but the save links this node to the destroyed one. Standing at the same place, it has
  // to find the earlier record and reveal itself.
  Node again = MakeNode({3.0f, 0.0f, 4.0f});
  int revealables = 0;
  subs_ += again.revealer->onRevealable.Subscribe([&] { ++revealables; });
  StepFrames(1);
  Scene_Events::onWorldInit.Raise();
  // Raised twice on purpose of the count below: a second world start must not announce the node as
  // revealable again.
  Scene_Events::onWorldInit.Raise();
  StepFrames(2);
  EXPECT_TRUE(again.look->Enabled());
  EXPECT_TRUE(again.hole->Enabled());
  EXPECT_TRUE(again.revealer->IsRevealable());
  EXPECT_TRUE(again.revealer->m_collider->Enabled());
  EXPECT_EQ(revealables, 1);
}

TEST_F(FogRevealerTest, TheFarthestDistanceGrowsByNodesOnlyNeverByBeasts) {
  World().farestDistance = 30.0f;
  GameObject* b = engine_->CreateObject("Beast");
  b->transform().SetPosition({0.0f, 0.0f, 90.0f});
  auto* beast = b->AddComponent<Fog_Of_War_Revealer>();
  beast->beast = [] { return std::string("BEAST_7"); };
  beast->PermanentReveal();
  EXPECT_TRUE(World().fog_Of_War_Inventory.IsHadData("BEAST_7"));
  // The beast lies at 90, far beyond 30, and is recorded as seen, but it must not move the limit.
  EXPECT_EQ(World().farestDistance, 30.0f);

  Node near = MakeNode({0.0f, 0.0f, 20.0f});
  near.revealer->PermanentReveal();
  EXPECT_EQ(World().farestDistance, 30.0f);
  Node far = MakeNode({24.0f, 0.0f, 32.0f});
  far.revealer->PermanentReveal();
  // sqrt(24 * 24 + 32 * 32) = 40, which passes 30. The node at 20 did not, so a single growth is
  // announced.
  EXPECT_FLOAT_EQ(World().farestDistance, 40.0f);
  EXPECT_EQ(grown_, std::vector<float>{40.0f});
  // The beast and both nodes are recorded, whether or not they changed the distance.
  EXPECT_EQ(World().fog_Of_War_Inventory.datas.Count(), 3u);
}

TEST_F(FogRevealerTest, ARevealerOfNeitherNodeNorBeastIsKeyedByItsPlace) {
  GameObject* o = engine_->CreateObject("Spring");
  o->transform().SetPosition({-2.5f, 0.0f, 7.9f});
  auto* revealer = o->AddComponent<Fog_Of_War_Revealer>();
  // Coordinates are cut towards zero, not rounded down: -2.5 gives -2 and 7.9 gives 7.
  EXPECT_EQ(revealer->UID(), "NON_-2_0_7");
  revealer->beast = [] { return std::string(); };  // a beast with no uid yet
  EXPECT_EQ(revealer->UID(), "NON_-2_0_7");
}

}  // namespace
}  // namespace thornveil
