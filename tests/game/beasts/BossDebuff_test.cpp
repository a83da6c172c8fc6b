/*
 * Checks the boss aura by calling its own enter, exit, colour and death methods directly, so the
 * outcome does not hang on physics contacts. The fixture builds one owner at the origin with a
 * footprint child and a trigger child, and the aura component on the trigger child is set up to
 * slow movement by 0.25. Resource nodes are judged by their distance from the origin, and workers
 * are reached through the link component on their body collider. The first test needs frames to
 * pass between placing nodes and checking them, while the worker and invader tests step none.
 */
#include "game/beasts/BossDebuff.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Invader.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/StumpController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

// Differs from plain white in its colour channels, so a tinted node and a restored one cannot be
// mistaken for each other.
const glm::vec4 DEBUFF{0.6f, 0.3f, 0.9f, 1.0f};

// A world-0 game with an aura at the origin: footprint radius 1.5, aura radius 3.
class BossDebuffTest : public testing::PlayScene {
 protected:
  // The database and save go onto the holder before the scene objects are made, and Setup comes
  // after the collider and footprint are assigned. The closing frame runs before any test body
  // touches the aura.
  BossDebuffTest() {
    db_ = std::make_shared<Game_Database>();
    db_->debuffColor = Color{DEBUFF.x, DEBUFF.y, DEBUFF.z, DEBUFF.w};
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    GameObject::Create("Stumps")->AddComponent<StumpController>();
    // One look and then the stump.
    Resource_State_Data look, stump;
    look.hitCount = 1;
    look.setToThisChance = 1.0f;
    stump.hitCount = 1;
    states_.resource_State_Datas = {look, stump};
    data_.resources_State_Data.Link(&states_);

    GameObject* owner = GameObject::Create("Boss");
    GameObject* foot = GameObject::Create("Footprint", owner);
    // The footprint has no collider here, so its 1.5 comes from the transform's scale alone.
    foot->transform().SetLocalScale(glm::vec3(1.5f));
    GameObject* zone = GameObject::Create("Aura", owner);
    zone->transform().SetLocalScale(glm::vec3(3.0f));
    // A unit sphere under a scale of 3 reaches 3 in the world; changing either number moves the
    // aura's edge and the distances the tests rely on.
    auto* trigger = zone->AddComponent<SphereCollider>(1.0f);
    trigger->SetTrigger(true);
    aura_ = zone->AddComponent<BossDebuff>();
    aura_->debuffCollider = trigger;
    aura_->_navMeshObstacleTransform = foot;
    // Types and values are parallel lists: the 0.25 belongs to moveSpeedReduction.
    aura_->Setup({BossDebuffType::moveSpeedReduction}, {0.25f});
    StepFrames(1);
  }

  // Built inactive so that position, template parts and resource data are all in place before the
  // node wakes. The node is handed a pointer to the fixture's data_.
  Object_Resources* Node(Classes c, const char* kind, glm::vec3 at) {
    auto* o = GameObject::Create(kind, nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, kind);
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(&data_);
    // The node's own template carries the tint the aura sets.
    o->SetActive(true);
    return node;
  }
  static glm::vec4 Colour(const Object_Resources* n) { return n->spriteRenderer->color; }

  // A worker whose body collider names it.
  std::pair<Worker*, Collider*> WorkerBody(bool hurt) {
    // The collider sits on a child, and WorkerCollider on that child is the way from a collider
    // back to its worker. The hurt flag is written straight to the field, without going through a
    // hurt component.
    GameObject* o = GameObject::Create("Worker");
    auto* worker = o->AddComponent<Worker>();
    worker->isHurt = hurt;
    GameObject* body = GameObject::Create("Body", o);
    auto* collider = body->AddComponent<SphereCollider>(0.5f);
    body->AddComponent<WorkerCollider>()->worker = worker;
    return {worker, collider};
  }

  std::shared_ptr<Game_Database> db_;
  // data_ links to this by address. Being declared first, it is destroyed after data_.
  Resources_State_Data states_;
  Object_Resources_Data data_;
  BossDebuff* aura_ = nullptr;
};

// Distances decide the outcome: the trees at 0.5 and about 0.85 and the bush at 0.7 lie within
// 1.5, the rock at 2.6 lies between 1.5 and 3, and the last tree at 10 is outside both.
TEST_F(BossDebuffTest, ThePlacementFellsTreesAndBushesUnderfootAndTintsWhatTheAuraCovers) {
  Object_Resources* treeA = Node(Classes::Woodcutter, "tree", {0.5f, 0.0f, 0.0f});
  Object_Resources* treeB = Node(Classes::Woodcutter, "tree", {-0.8f, 0.0f, 0.3f});
  Object_Resources* bush = Node(Classes::Harvester, "bush", {0.0f, 0.0f, -0.7f});
  Object_Resources* rock = Node(Classes::Miner, "rock", {2.6f, 0.0f, 0.0f});
  Object_Resources* far = Node(Classes::Woodcutter, "tree", {10.0f, 0.0f, 0.0f});
  StepFrames(1);
  aura_->SetObjectResourcesColor(true);
  StepFrames(1);
  for (Object_Resources* fallen : {treeA, treeB, bush})
    EXPECT_TRUE(fallen->IsCleaned()) << "cut down and its stump cleared: " << fallen->gameObject().Name();
  EXPECT_FALSE(rock->IsCleaned()) << "beyond the footprint";
  EXPECT_FALSE(rock->IsDead());
  EXPECT_EQ(Colour(rock), DEBUFF) << "inside the aura";
  EXPECT_FALSE(far->IsCleaned());
  EXPECT_EQ(Colour(far), glm::vec4(1.0f));

  // The boss goes: the colours come back.
  aura_->SetObjectResourcesColor(false);
  // Read with no frame in between, so the colours must be restored within the call itself.
  EXPECT_EQ(Colour(rock), glm::vec4(1.0f));

  // A zone that spawns later inside the aura takes the tint on the next refresh.
  Object_Resources* late = Node(Classes::Miner, "rock", {0.0f, 0.0f, 2.4f});
  StepFrames(1);
  aura_->SetObjectResourcesColor(true);
  EXPECT_EQ(Colour(late), DEBUFF);
}

TEST_F(BossDebuffTest, AHurtWorkerIsNotDebuffedButLeavingAlwaysClearsAndTheOwnersBodyIsIgnored) {
  auto [healthy, healthyBody] = WorkerBody(false);
  auto [hurt, hurtBody] = WorkerBody(true);
  aura_->OnTriggerEnter(*healthyBody);
  aura_->OnTriggerEnter(*hurtBody);
  EXPECT_TRUE(healthy->IsDebuff());
  // The same 0.25 that the fixture passed to Setup.
  EXPECT_FLOAT_EQ(healthy->GetMovementSpeedBossDebuffValue(), 0.25f);
  EXPECT_FALSE(hurt->IsDebuff());
  EXPECT_EQ(aura_->WorkersInside().size(), 1u);
  // This worker was never taken in, so leaving has to cope with a body the aura does not hold.
  aura_->OnTriggerExit(*hurtBody);
  EXPECT_FALSE(hurt->IsDebuff());

  // The owner's own body never counts.
  auto* self = aura_->_navMeshObstacleTransform->AddComponent<SphereCollider>(0.5f);
  // The link names the healthy worker on purpose. Only the object the collider sits on tells it
  // apart from a real body, so an exit that was not ignored would wrongly clear that worker's
  // debuff.
  aura_->_navMeshObstacleTransform->AddComponent<WorkerCollider>()->worker = healthy;
  aura_->OnTriggerExit(*self);
  EXPECT_TRUE(healthy->IsDebuff());

  // A dead owner takes nobody in and lets go of those inside; leaving still clears.
  aura_->OnDead();
  EXPECT_FALSE(healthy->IsDebuff());
  aura_->OnTriggerEnter(*healthyBody);
  EXPECT_FALSE(healthy->IsDebuff());
  aura_->OnTriggerExit(*healthyBody);
  EXPECT_TRUE(aura_->WorkersInside().empty());
}

// An invader crossing a boss's ground keeps walking: four moves without a pause, no slowing, and
// the count is gone once it is out.
TEST_F(BossDebuffTest, AnInvaderInABossAuraMakesFourNonStopMovesAndIsNotSlowed) {
  GameObject* o = GameObject::Create("Invader");
  auto* invader = o->AddComponent<Invader>();
  GameObject* body = GameObject::Create("Body", o);
  auto* collider = body->AddComponent<SphereCollider>(0.5f);
  body->AddComponent<WorkerCollider>()->worker = invader;
  aura_->OnTriggerEnter(*collider);
  EXPECT_EQ(invader->nonStopMovingCount, 4);
  EXPECT_FALSE(invader->IsDebuff());
  EXPECT_TRUE(aura_->WorkersInside().empty());
  // None of the four moves was used, so the drop to 0 comes from leaving and not from counting
  // down.
  aura_->OnTriggerExit(*collider);
  EXPECT_EQ(invader->nonStopMovingCount, 0);
}

}  // namespace
}  // namespace thornveil
