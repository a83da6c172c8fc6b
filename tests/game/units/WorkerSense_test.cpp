#include "game/units/WorkerSense.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

struct Number {
  float amount;
  int color;
};

// Fighters and village units with a sense each; numbers and reflected shots are recorded through
// the sense's hooks.
class WorkerSenseTest : public testing::EngineTest {
 protected:
  WorkerSenseTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Tuning().workerExciteZombieHp = 10.0f;
    Tuning().workerExciteMeleeAttackRange = 1.0f;
    Tuning().workerExciteKingHpOnZombieMultiplier = 4.0f;
    StepFrames(1);
    WorkerSense::showDamageNumber = [this](float amount, glm::vec3, int color) { numbers_.push_back({amount, color}); };
    WorkerSense::fireReflectShot = [this](WorkerSense&, WorkerSense&, float d) {
      reflected_.push_back(d);
      return true;
    };
  }
  GameSettingData& Tuning() { return holder_->GameSetting->gameSettingData; }

  WorkerSense* Unit(const char* name, glm::vec3 at = {0, 0, 0}) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = worker_group::Classes::Woodcutter;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    auto* sense = o->AddComponent<WorkerSense>();
    sense->_worker = Handle<Worker>(w);
    w->_workerSense = Handle<WorkerSense>(sense);
    sense->ResetHP(false);
    return sense;
  }
  WorkerSense* Fighter(const char* name, bool isPlayer, float hp, glm::vec3 at = {0, 0, 0}) {
    WorkerSense* sense = Unit(name, at);
    auto& data = datas_.emplace_back(std::make_unique<AutoBattlerData>());
    data->hp = hp;
    data->aspd = 1.0f;
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = isPlayer;
    sense->autoBattlerData = data.get();
    auto* fighter = sense->gameObject().AddComponent<AutoBattler>();
    fighter->data = data.get();
    sense->autoBattler = Handle<Component>(fighter);
    sense->ResetHP(false);
    return sense;
  }
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::vector<std::unique_ptr<AutoBattlerData>> datas_;
  std::vector<Number> numbers_;
  std::vector<float> reflected_;
};

// What a hit of 10 leaves of 100 hit points, and what the attacker hears, by the hit's kind and
// the target's buffs.
TEST_F(WorkerSenseTest, AHitPassesShieldReductionAndDefenceInItsOrder) {
  struct Case {
    const char* name;
    bool isReflect, infinite;
    float shield, reduction, defence, weaken;
    bool zombie;
    float hpLeft, sentBack;
    int attackerTold;
  } cases[] = {
      {"plain", false, false, 0, 0, 0, 0, false, 90, 0, 1},
      {"half shield, half cut, defence 1", false, false, 0.5f, 0.5f, 1, 0, false, 98.5f, 5, 1},
      {"full shield sends all back", false, false, 1.0f, 0, 0, 0, false, 100, 10, 1},
      {"reflected: only defence", true, false, 0.5f, 0.5f, 1, 0, false, 91, 0, 0},
      {"reflected zombie is still weakened", true, false, 0.5f, 0.5f, 0, 0.5f, true, 85, 0, 0},
      {"defence above the hit", false, false, 0, 0, 20, 0, false, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    numbers_.clear();
    reflected_.clear();
    WorkerSense* target = Fighter("Target", true, 100.0f);
    WorkerSense* attacker = Fighter("Attacker", false, 100.0f, {0.5f, 0, 0});
    target->isZombie = c.zombie;
    WorkerSense::zombieWeakenPercentage = [&] { return c.weaken; };
    Abilities(target)->meleeReduction = c.reduction;
    if (c.shield > 0) Buffs(target)->AddReflectShieldBuff(Object_Buff::BuffType::ReflectShield, c.shield, 10, false);
    if (c.defence > 0) Buffs(target)->AddDefenseBuff(Object_Buff::BuffType::Defense, c.defence, 10, false);
    Tuning().isDamageTurnToCharge = true;
    Tuning().damageTurnToChargeMultiplier = 1.0f;
    target->Body()->senseMaxSp = 100.0f;
    target->TakeDamage(10.0f, attacker, c.isReflect, false);
    EXPECT_FLOAT_EQ(target->GetHp(), c.hpLeft);
    EXPECT_EQ(Abilities(attacker)->dealDamageCount, c.attackerTold);
    if (c.sentBack > 0) {
      ASSERT_EQ(reflected_.size(), 1u);
      EXPECT_FLOAT_EQ(reflected_[0], c.sentBack);
    } else {
      EXPECT_TRUE(reflected_.empty());
    }
    ASSERT_FALSE(numbers_.empty());
    EXPECT_FLOAT_EQ(numbers_.back().amount, 100.0f - c.hpLeft) << "a fighter always shows its number";
    EXPECT_EQ(numbers_.back().color, static_cast<int>(WorkerSense::NumberColor::Enemy)) << "a player fighter's loss";
    EXPECT_FLOAT_EQ(target->GetSp(), 100.0f - c.hpLeft) << "charge only from damage taken";
    Destroy(&target->gameObject());
    Destroy(&attacker->gameObject());
    StepFrames(1);
  }
}

TEST_F(WorkerSenseTest, InfiniteDamageStartsBeforeShieldAndDefence) {
  WorkerSense* target = Fighter("Target", false, 20000000.0f);
  WorkerSense* attacker = Fighter("Attacker", true, 100.0f, {0.5f, 0, 0});
  Buffs(target)->AddReflectShieldBuff(Object_Buff::BuffType::ReflectShield, 0.5f, 10, false);
  Buffs(target)->AddDefenseBuff(Object_Buff::BuffType::Defense, 1.0f, 10, false);
  WorkerSense::isPlayerInfiniteDamage = true;
  target->TakeDamage(1.0f, attacker, false, false);
  ASSERT_EQ(reflected_.size(), 1u);
  EXPECT_FLOAT_EQ(reflected_[0], WorkerSense::INFINITE_DAMAGE / 2);
  EXPECT_FLOAT_EQ(target->GetHp(), 20000000.0f - (WorkerSense::INFINITE_DAMAGE / 2 - 1.0f));
  EXPECT_EQ(numbers_.back().color, static_cast<int>(WorkerSense::NumberColor::Player));
}

TEST_F(WorkerSenseTest, ABossFighterResumesFromItsSavedHpAndWritesEveryHitBack) {
  Save save;
  save.InitializeWorldData(0, 0);
  BossInventory::Data boss;
  boss.uid = "BOSS_1";
  boss.bossUID = "BOSS_1";
  boss.hp = 40.0f;
  boss.maxHp = 100.0f;
  save.GetWorldData(0)->bossInventory.datas.push_back(boss);
  SaveStatic::SetSave(&save);
  WorkerSense::currentBossUID = std::string("BOSS_1");
  WorkerSense* bossFighter = Fighter("Boss", false, 100.0f);
  bossFighter->isBossUnit = true;
  bossFighter->ResetHP(false);
  EXPECT_FLOAT_EQ(bossFighter->GetHp(), 40.0f);
  EXPECT_FLOAT_EQ(bossFighter->GetMaxHp(), 100.0f);
  bossFighter->TakeDamage(15.0f, nullptr, false, false);
  BossInventory::Data* record = bossFighter->BossData();
  ASSERT_NE(record, nullptr);
  EXPECT_FLOAT_EQ(record->hp, 25.0f);
  EXPECT_FALSE(record->isDead);
  bossFighter->TakeDamage(30.0f, nullptr, false, false);
  EXPECT_TRUE(record->isDead);
  EXPECT_TRUE(bossFighter->IsDead(false));
  EXPECT_EQ(Abilities(bossFighter)->deadAbilityCount, 1);
  SaveStatic::SetSave(nullptr);
}

TEST_F(WorkerSenseTest, AHumanAtZeroTurnsZombieAndASleepingZombieTakesNothing) {
  WorkerSense* human = Unit("Human");
  WorkerSense* zombie = Unit("Zombie", {0.5f, 0, 0});
  zombie->isZombie = true;
  human->TakeDamage(100.0f, zombie, false, false);
  EXPECT_EQ(human->turnToZombieCalls, 1);
  human->SetHp(5.0f);
  human->isZombie = true;
  human->IsSleepZombie = true;
  human->TakeDamage(3.0f, nullptr, false, false);
  human->Heal(3.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(human->GetHp(), 5.0f) << "asleep: neither hurt nor healed";
  human->IsSleepZombie = false;
  human->TakeDamage(3.0f, nullptr, false, false);
  EXPECT_FLOAT_EQ(human->GetHp(), 2.0f);
}

TEST_F(WorkerSenseTest, APercentHealFillsToTheMaximumAndShowsTheNominalAmount) {
  WorkerSense* fighter = Fighter("Healed", true, 200.0f);
  fighter->SetHp(150.0f);
  fighter->Heal(999.0f, 0.5f, false);
  EXPECT_FLOAT_EQ(fighter->GetHp(), 200.0f);
  ASSERT_FALSE(numbers_.empty());
  EXPECT_FLOAT_EQ(numbers_.back().amount, 100.0f);
  EXPECT_EQ(numbers_.back().color, static_cast<int>(WorkerSense::NumberColor::Heal));
}

// A hit unit turns on its attacker and chases it, looking again after each delay; the delayed
// look runs by name and a new foe cancels the old looks.
TEST_F(WorkerSenseTest, AHitFighterTurnsOnItsAttackerAndChasesItWithGrowingDelays) {
  WorkerSense* hit = Fighter("Hit", true, 100.0f);
  WorkerSense* far = Fighter("Far", false, 100.0f, {10, 0, 0});
  hit->ColliderRange = 0.5f;
  hit->TakeDamage(1.0f, far, false, false);
  EXPECT_EQ(hit->Foe(), far);
  EXPECT_TRUE(hit->IsInvoking(WorkerSense::RECHECK_TARGET_POSITION));
  EXPECT_TRUE(hit->Body()->ObjectMovement()->IsMoving());

  std::vector<float> delays;
  WorkerSense* probe = Fighter("Probe", true, 100.0f);
  for (int i = 0; i < 8; ++i) delays.push_back(probe->RecheckFoeTimer());
  const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.0f, 2.0f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 1e-5) << i;
  Buffs(probe)->AddStunAndPushDebuff(Object_Buff::BuffType::Chill, nullptr, false, 0.0f, 2.5f, {0, 0, 0}, true, true);
  EXPECT_FLOAT_EQ(probe->RecheckFoeTimer(), 2.5f) << "a stunned fighter waits its stun";
  EXPECT_FLOAT_EQ(Unit("Villager")->RecheckFoeTimer(), 1.0f);

  const int before = hit->recheckCount;
  StepSeconds(0.35);
  EXPECT_EQ(hit->recheckCount, before + 1) << "the first look after 0.3 s";
  hit->ClearFoe();
  EXPECT_FALSE(hit->IsInvoking(WorkerSense::RECHECK_TARGET_POSITION)) << "cancelling drops the pending look";
  EXPECT_EQ(hit->Foe(), nullptr);
}

TEST_F(WorkerSenseTest, ANearAttackerIsMetAtOnceAndASameSideOneIsIgnored) {
  WorkerSense* hit = Fighter("Hit", true, 100.0f);
  WorkerSense* mate = Fighter("Mate", true, 100.0f, {0.2f, 0, 0});
  hit->TakeDamage(1.0f, mate, false, false);
  EXPECT_EQ(hit->Foe(), nullptr);
  WorkerSense* near = Fighter("Near", false, 100.0f, {0.2f, 0, 0});
  hit->ColliderRange = 1.0f;
  hit->TakeDamage(1.0f, near, false, false);
  EXPECT_EQ(hit->lastArrivalStep, "OnMoveToAutoBattlerOpponents");
  EXPECT_TRUE(hit->IsFighting());
}

TEST_F(WorkerSenseTest, MaximumHitPointsFollowTheUnitsKind) {
  WorkerSense* villager = Unit("Villager");
  EXPECT_FLOAT_EQ(villager->GetMaxHp(), holder_->GameSetting->normalWorkerHP);
  WorkerSense* zombie = Unit("Zombie");
  zombie->isZombie = true;
  EXPECT_FLOAT_EQ(zombie->GetMaxHp(), 10.0f);
  WorkerSense* king = Unit("King");
  king->TheWorker()->classes = worker_group::Classes::King;
  EXPECT_FLOAT_EQ(king->GetMaxHp(), holder_->GameSetting->normalWorkerHP * 4.0f);
  EXPECT_FALSE(king->IsAbleToFight());
  EXPECT_FLOAT_EQ(Fighter("Fighter", true, 250.0f)->GetMaxHp(), 250.0f);
}

TEST_F(WorkerSenseTest, AUnitActsOnlyActiveIdleOfReactionsAndAwakeOutsideAHouse) {
  WorkerSense* unit = Unit("Villager");
  EXPECT_TRUE(unit->IsAbleToAct(false, false));
  unit->TheWorker()->isSenseUsing = true;
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
  EXPECT_TRUE(unit->IsAbleToAct(false, true));
  unit->TheWorker()->isSenseUsing = false;
  WorkerSense::isWorkerSleepInHouse = [&](const Worker* w) { return w == unit->TheWorker(); };
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
  WorkerSense::isWorkerSleepInHouse = nullptr;
  unit->TheWorker()->classes = worker_group::Classes::God;
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
}

}  // namespace
}  // namespace thornveil
