/*
 * Follows spawning from the level table to bodies in the scene: which kinds a discovery share
 * opens, how many of each are made or revived, and what a registered body carries. The fixture
 * puts a small database in the scene's holder, and the tests call Generate, step frames and count
 * the Beast components by uid. Templates and animator graphs sit in registries shared by the whole
 * process, so they have to be cleared once a test is done with them.
 */
#include "game/beasts/Beast_Spawn.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/effects/BossDeadAnimation.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Lists = std::array<std::vector<std::string>, Beast_Spawn::RING_COUNT>;

// A level table of five rows (thresholds 0, 0.1, 0.2, 0.3, 0.4) whose beasts are all known.
class BeastSpawnTest : public testing::PlayScene {
 protected:
  BeastSpawnTest() {
    db_ = std::make_shared<Game_Database>();
    auto row = [](int lv, float t, std::vector<std::string> mobs) {
      Beast_Spawn_List::Data d;
      d.lv = lv;
      d.targetedExplorePercentage = t;
      // Pads a short list with empty uids so that the five reads below stay in range. The place in
      // the list is the column: {"", "PIG"} leaves huntedMob1 empty and puts PIG in huntedMob2,
      // which is the second ring.
      mobs.resize(5);
      d.huntedMob1 = mobs[0];
      d.huntedMob2 = mobs[1];
      d.huntedMob3 = mobs[2];
      d.huntedMob4 = mobs[3];
      d.huntedMob5 = mobs[4];
      return d;
    };
    db_->beast_Spawn_List.datas = {row(1, 0.0f, {"HEN", "HEN_B"}), row(2, 0.1f, {"", "PIG"}),
                                   row(3, 0.2f, {"HEN", "", "BOAR"}), row(4, 0.3f, {"", "", "", "TUSK"}),
                                   row(5, 0.4f, {"", "", "", "", "BIG"})};
    for (const char* uid : {"HEN", "HEN_B", "PIG", "BOAR", "TUSK", "BIG"}) {
      Beast_Data d;
      d.uid = uid;
      d.hp = 5.0f;
      d.level = 1;
      d.beastTemplateAA.runtimeKey = std::string("test_body_") + uid;
      db_->beast_Data.push_back(d);
    }
    holder_->GameDatabase = db_;
    for (auto& d : db_->beast_Data) {
      // The builder adds nothing to the body, so a Beast found on it later was put there by the
      // spawn. Setting beastTemplate as well makes each record count as loaded, and a test that
      // wants a load in progress sets it back to null.
      TemplateLibrary::Register(d.beastTemplateAA.runtimeKey, [](GameObject&) {});
      d.beastTemplate = std::make_shared<Template>(Template{d.beastTemplateAA.runtimeKey, nullptr});
    }
    spawn_ = GameObject::Create("Spawner")->AddComponent<Beast_Spawn>();
  }
  ~BeastSpawnTest() override { TemplateLibrary::Reset(); }
  // Spawned beasts by kind.
  std::map<std::string, int> Spawned() {
    std::map<std::string, int> out;
    for (Beast* b : engine_->FindObjectsOfType<Beast>(false))
      if (b->beast_Data) ++out[b->beast_Data->uid];
    return out;
  }
  std::shared_ptr<Game_Database> db_;
  Beast_Spawn* spawn_ = nullptr;
};

TEST_F(BeastSpawnTest, DiscoveryOpensTheLevelsStrictlyAboveTheirThresholdAndAColumnDecidesTheRing) {
  struct Case {
    const char* name;
    int lv;
    float discovery;
    Lists expected;
  };
  // A level opens when discovery is greater than its threshold, so 0.1 against 0.1 stays shut.
  // Level 0 in the call takes every open level, while level 3 takes level 1 and itself: at 0.25
  // PIG of level 2 is left out though its threshold is passed, and the HEN of row 3 is not listed
  // beside the HEN of row 1.
  const Case cases[] = {
      {"at T2 exactly: level 1 only", 0, 0.1f, {{{"HEN"}, {"HEN_B"}, {}, {}, {}}}},
      {"just above T2", 0, 0.1001f, {{{"HEN"}, {"HEN_B", "PIG"}, {}, {}, {}}}},
      {"a call for level 3 above T3: level 1 and level 3, a uid once per column",
       3,
       0.25f,
       {{{"HEN"}, {"HEN_B"}, {"BOAR"}, {}, {}}}},
      {"a call for level 3 below T3: level 1 only", 3, 0.15f, {{{"HEN"}, {"HEN_B"}, {}, {}, {}}}},
      {"the start of a world past every threshold",
       0,
       1.0f,
       {{{"HEN"}, {"HEN_B", "PIG"}, {"BOAR"}, {"TUSK"}, {"BIG"}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Beast_Spawn::Lists(c.lv, c.discovery), c.expected) << c.name;
}

TEST_F(BeastSpawnTest, TheRingAmountsApplyWithoutANeedAndANeedTopsEachKindUpToItsAmountAndTheNeed) {
  spawn_->initialSpawnMaxAmount = {3, 2, 1, 1, 1};
  spawn_->Generate(0, 0);
  StepFrames(1);
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 3}, {"HEN_B", 2}}));
  // The ceiling for a kind is its ring amount plus the need: 3 + 2 = 5 for HEN and 2 + 2 = 4 for
  // HEN_B. Both kinds are under it by the whole need, so each gains two.
  spawn_->Generate(3, 2);
  StepFrames(1);
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 5}, {"HEN_B", 4}}));
  // Calls for a level the map cannot offer yet keep bringing the level-1 kinds, but a kind that
  // still has its ring amount and the need alive gets no more: the map stops growing.
  for (int call = 0; call < 3; ++call) {
    spawn_->Generate(3, 2);
    StepFrames(1);
  }
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 5}, {"HEN_B", 4}}));
  // The new ceilings are 3 + 4 = 7 and 2 + 4 = 6. With 5 and 4 alive, each kind gains two and not
  // four, because the need counts from the ring amount and not from what already stands.
  spawn_->Generate(3, 4);
  StepFrames(1);
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 7}, {"HEN_B", 6}})) << "a larger need tops up to it";
}

// A call for more brings back the bodies of the kind lying dead past their wait before it makes
// new ones; a body dead for less stays down.
TEST_F(BeastSpawnTest, ANeedBringsBackTheDeadBodiesReadyToReturnBeforeMakingNewOnes) {
  for (auto& d : db_->beast_Data)
    TemplateLibrary::Register(d.beastTemplateAA.runtimeKey, [](GameObject& root) {
      // Replaces the fixture's empty builder under the same key. Beast and Beast_Respawn have to
      // point at each other, since the spawner asks the respawn side whether a body is ready and
      // the death is on the beast side.
      auto* respawn = root.AddComponent<Beast_Respawn>();
      Beast* beast = root.AddComponent<Beast>();
      beast->beast_Respawn = respawn;
      respawn->beast = beast;
    });
  spawn_->initialSpawnMaxAmount = {3, 2, 1, 1, 1};
  spawn_->Generate(0, 0);
  StepFrames(1);
  std::vector<Beast*> hens;
  for (Beast* b : engine_->FindObjectsOfType<Beast>(false))
    if (b->beast_Data && b->beast_Data->uid == "HEN") hens.push_back(b);
  ASSERT_EQ(hens.size(), 3u);
  // The two kills are spaced so that at the call the first hen has been dead for 1.5 s and the
  // second for 0.3 s, on either side of the one second a body has to wait.
  hens[0]->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  StepSeconds(1.2);
  hens[1]->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  StepSeconds(0.3);
  ASSERT_TRUE(hens[0]->IsDead() && hens[1]->IsDead());

  spawn_->Generate(1, 2);
  StepFrames(1);
  EXPECT_FALSE(hens[0]->IsDead()) << "ready: brought back";
  EXPECT_TRUE(hens[1]->IsDead()) << "dead for less than its wait";
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 4}, {"HEN_B", 4}}))
      << "one hen body reused, one made; no dead hen-b to reuse";
  // Five bodies came from the first call, then one new hen and two new hen-b, which makes 8. The
  // revived hen was already among the five and adds nothing.
  EXPECT_EQ(Beast_Spawn::spawnedCount.Get(), 8);
}

TEST_F(BeastSpawnTest, ASecondCallWhileBodiesLoadIsDroppedAndAFailedBodyNeverHoldsUpTheRest) {
  Beast_Data& pig = db_->beast_Data[2];
  pig.beastTemplate = nullptr;  // still loading
  // Puts the pig among the records whose bodies the spawn waits for, so one record that is still
  // loading holds back HEN and HEN_B, which are ready.
  spawn_->_spawnBeastDatas = {&pig};
  spawn_->Generate(0, 0);
  spawn_->Generate(0, 0);
  StepFrames(3);
  EXPECT_TRUE(spawn_->IsSpawning());
  EXPECT_TRUE(Spawned().empty());
  // With neither a template nor a key there is nothing left to wait for. The spawn has to give up
  // on this record, log it and go on with the others, or IsSpawning would stay true and block
  // later calls.
  pig.beastTemplateAA.runtimeKey.clear();  // the load failed: no key to load it by
  StepFrames(2);
  EXPECT_FALSE(spawn_->IsSpawning());
  EXPECT_EQ(Spawned(), (std::map<std::string, int>{{"HEN", 3}, {"HEN_B", 2}})) << "one spawn, not two";
  EXPECT_EQ(log_->Count("PIG"), 1u);
  spawn_->Generate(0, 0);
  StepFrames(2);
  EXPECT_EQ(log_->Count("PIG"), 1u) << "said once";
  EXPECT_EQ(Spawned()["HEN"], 6) << "later spawns run";
}

TEST_F(BeastSpawnTest, LevelsOutsideTheRingsUseTheFirstRing) {
  for (int level : {0, 1, 6, 7}) {
    // The same seed before both calls gives both the same draws, so the points can differ only
    // through the ring chosen. Level 1 is in the list as the control.
    Random::InitState(21);
    const glm::vec3 p = spawn_->GetRandomSpawnPointTransform(level);
    Random::InitState(21);
    const glm::vec3 first = spawn_->GetRandomSpawnPointTransform(1);
    EXPECT_EQ(p, first) << level;
    EXPECT_EQ(p.y, 0.0f);
  }
}

// A beast's body takes the bar of its record: a hen's hangs from a holder over its head, a boar's
// stands on the body and counts from the ground.
TEST_F(BeastSpawnTest, ABeastsBodyTakesTheBarOfItsRecord) {
  // The keys, characters and levels are changed before RegisterBeastTemplates because the bodies
  // it registers take their bar from the record that carries their key.
  db_->beast_Data[0].beastTemplateAA.runtimeKey = "template_beast_001";
  db_->beast_Data[0].character = autobattler_data::Character::MediumChicken;
  db_->beast_Data[0].level = 2;
  db_->beast_Data[1].beastTemplateAA.runtimeKey = "template_beast_007";
  db_->beast_Data[1].character = autobattler_data::Character::Boar;
  db_->beast_Data[1].level = 4;
  Beast_Spawn::RegisterBeastTemplates();
  const Template henBody{"template_beast_001", nullptr}, boarBody{"template_beast_007", nullptr};
  const Beast* hen = TemplateLibrary::Instantiate(&henBody)->GetComponent<Beast>();
  const Beast* boar = TemplateLibrary::Instantiate(&boarBody)->GetComponent<Beast>();
  ASSERT_TRUE(hen && boar && hen->beast_HUD && boar->beast_HUD);
  EXPECT_EQ(hen->beast_HUD->HpBarType(), Base_HP_HUD::Type::ChickenLv2);
  EXPECT_NE(&hen->beast_HUD->gameObject(), &hen->gameObject());
  // Over the head means further along z, as y is the height above the flat map and stays 0 for
  // spawn points.
  EXPECT_GT(hen->beast_HUD->transform().Position().z, hen->transform().Position().z);
  EXPECT_EQ(boar->beast_HUD->HpBarType(), Base_HP_HUD::Type::Boar);
  EXPECT_EQ(&boar->beast_HUD->gameObject(), &boar->gameObject());
}

// A boss's body carries its fall: once beaten, a copy of it plays its death where it stood and
// stays after the body is gone, until its fade ends.
TEST_F(BeastSpawnTest, ABeatenBossLeavesACopyPlayingItsDeathThatFadesAfterTheBodyGoes) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Dead", 1.0f);
  // The graph has to be known before the boss body is built and copied, and it needs a state named
  // Dead, which is the one the copy is expected to play.
  AnimatorGraph::Register("anim_beast_009", graph);
  db_->beast_Data[0].beastTemplateAA.runtimeKey = "template_beast_009";
  db_->beast_Data[0].level = 99;
  Beast_Spawn::RegisterBeastTemplates();
  const Template body{"template_beast_009", nullptr};
  GameObject* o = TemplateLibrary::Instantiate(&body);
  auto* boss = o ? o->GetComponent<BeastBoss>() : nullptr;
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->bossDeadAnimation.Get(), nullptr);
  o->transform().SetPosition({5.0f, 0.0f, 6.0f});
  StepFrames(1);

  boss->PlayDeathAnimation();
  // A handle turns false once its object is destroyed, so it can be asked about the copy after the
  // body, and later the copy itself, has gone.
  Handle<GameObject> copy = boss->bossDeadAnimation->currentCopier;
  ASSERT_TRUE(copy);
  Destroy(o);
  StepFrames(1);
  ASSERT_TRUE(copy) << "the copy outlives the body";
  EXPECT_EQ(copy->transform().Position(), glm::vec3(5.0f, 0.0f, 6.0f));
  auto* animator = copy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "Dead");
  EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->spriteKey, "template_beast_009");
  StepSeconds(Beast_Spawn::DEATH_COPY_SECONDS - 0.2);
  EXPECT_TRUE(copy) << "still falling";
  StepSeconds(3.0);
  EXPECT_FALSE(copy) << "faded and gone";
  AnimatorGraph::Reset();
}

}  // namespace
}  // namespace thornveil
