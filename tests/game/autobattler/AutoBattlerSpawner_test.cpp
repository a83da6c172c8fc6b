/*
 * Lays a spawner over battlefield cells and checks what appears on them. The first test lets the
 * physics find the contacts, so the spawner's box, the cells' triggers and the standing worker all
 * have to be in place before a frame is stepped. A free cell gets one summon among the battle's
 * environmentUnits and one puff. The second test hands contacts over directly to cover the cases
 * where nothing may spawn.
 */
#include "game/autobattler/AutoBattlerSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A spawner laid over the opponent's front row (three cells at z 1.5) in battle, with the
// state-change puffs' pool.
class AutoBattlerSpawnerTest : public testing::Spawn_Battle {
 protected:
  AutoBattlerSpawnerTest() {
    // The puff needs no parts, as only its count and position are checked.
    TemplateLibrary::Register("spawner_test_puff", [](GameObject&) {});
    puffs_ = GameObject::Create("Puffs")->AddComponent<State_Change_Particle_Pooling>();
    puffs_->_template = std::make_shared<Template>(Template{"spawner_test_puff", nullptr});
    battle_->_currentState = State::Battle;
    // The contacts depend on this, and the destructor detaches it again from the same engine.
    Physics::Attach(*engine_);
    StepFrames(1);
  }
  ~AutoBattlerSpawnerTest() override { Physics::Detach(*engine_); }
  // A shown worker standing on a cell, as a placed fighter does.
  void Occupy(glm::vec3 at) {
    GameObject* body = GameObject::Create("Standing");
    body->transform().SetPosition(at);
    // The layer and the renderer object below are what make a cell count as taken; a body without
    // them would not hold it.
    body->SetLayer(SettingConst::LAYER_DETECT);
    auto* worker = body->AddComponent<Worker>();
    auto* hurt = body->AddComponent<Worker_Hurt>();
    hurt->_objRenderer = GameObject::Create("Renderer", body);
    worker->worker_Hurt = hurt;
    body->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  }
  AutoBattlerSpawner* LaySpawner(bool isPlayerSide, glm::vec3 at = {0.0f, 0.0f, 1.5f}) {
    GameObject* o = GameObject::Create("Spawner", nullptr, false);
    o->transform().SetPosition(at);
    // The box is 7 wide around x 0, so it spans -3.5 to 3.5 and covers the cells at -3, 0 and 3.
    // Its depth of 1 keeps it off the next row.
    o->AddComponent<BoxCollider>(glm::vec3(7.0f, 1.0f, 1.0f))->SetTrigger(true);
    auto* spawner = o->AddComponent<AutoBattlerSpawner>();
    spawner->_character = C::Rock;
    spawner->isPlayerSide = isPlayerSide;
    o->SetActive(true);
    return spawner;
  }
  // Sorted because the order in which cells are met is not part of what is checked. Units already
  // gone are passed over.
  static std::vector<float> Xs(const std::vector<Handle<WorkerSense>>& units) {
    std::vector<float> xs;
    for (const auto& unit : units)
      if (const WorkerSense* sense = unit.Get()) xs.push_back(sense->transform().Position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }

  State_Change_Particle_Pooling* puffs_ = nullptr;
};

TEST_F(AutoBattlerSpawnerTest, OverThreeCellsOfWhichOneIsHeldItSpawnsTwoSummonsWithAPuffEach) {
  Occupy({0.0f, 0.0f, 1.5f});
  // The standing worker gets its frame before the spawner is laid, so that it is there when the
  // cells are tested.
  StepFrames(1);
  LaySpawner(true);
  StepFrames(1);
  EXPECT_EQ(Xs(battle_->environmentUnits), (std::vector<float>{-3.0f, 3.0f})) << "the held cell is left alone";
  for (const auto& unit : battle_->environmentUnits) {
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->isSummon);
    EXPECT_EQ(unit->autoBattlerData->character, C::Rock);
  }
  std::vector<float> puffs;
  for (const auto& puff : puffs_->UsingObjects()) puffs.push_back(puff->transform().Position().x);
  std::sort(puffs.begin(), puffs.end());
  EXPECT_EQ(puffs, (std::vector<float>{-3.0f, 3.0f}));
  // Lying on, it meets nothing new.
  StepFrames(2);
  EXPECT_EQ(battle_->environmentUnits.size(), 2u);
}

TEST_F(AutoBattlerSpawnerTest, WithoutABattleOrOnAnythingButACellItSpawnsNothing) {
  GameObject* other = GameObject::Create("NotACell");
  // It has the tag but no AutoBattlerSlot component, and the tag alone must not be enough.
  other->SetTag("AutoBattlerSlot");
  // Off the field, so that only the contacts given here reach it.
  AutoBattlerSpawner* spawner = LaySpawner(false, {0.0f, 0.0f, 40.0f});
  spawner->OnTriggerEnter(*other->AddComponent<BoxCollider>());
  EXPECT_TRUE(battle_->environmentUnits.empty()) << "a tag without a slot";
  Destroy(field_.root);
  StepFrames(1);
  ASSERT_EQ(AutoBattlerController::Instance.Get(), nullptr);
  // Summons draw their bodies from these two pools, so an unchanged total shows that none was
  // taken.
  const std::size_t bodies = workers_->UsingObjects().size() + hunters_->UsingObjects().size();
  GameObject* lone = GameObject::Create("Cell");
  lone->AddComponent<AutoBattlerSlot>();
  spawner->OnTriggerEnter(*lone->AddComponent<BoxCollider>());
  EXPECT_TRUE(puffs_->UsingObjects().empty());
  EXPECT_EQ(workers_->UsingObjects().size() + hunters_->UsingObjects().size(), bodies);
}

}  // namespace
}  // namespace thornveil
