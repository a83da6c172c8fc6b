/*
 * Exercises a unit's sense: how it takes hits and heals, chooses and chases foes, turns zombie,
 * and acts as a fighter in the auto battle. Three fixtures build on each other. The base one makes
 * units by hand and records damage numbers and reflected shots through static hooks; the second
 * adds object pools for bars, bubbles and particles; the third adds a battle controller and makes
 * fighters through TurnToAutoBattler. A unit's values come from its worker, its fighter record or
 * its hunting body, so the links between these must be set before hit points are reset. Tests that
 * install a local save clear the static pointer before they end.
 */
#include "game/units/WorkerSense.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerBackStageGridHolder.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/godpowers/SenseController.hpp"
#include "game/godpowers/Zombie.hpp"
#include "game/godpowers/ZombieHunterPooling.hpp"
#include "game/godpowers/ZombieWorkerPooling.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "game/presentation/effects/BackStabWeaklingHintPooling.hpp"
#include "game/presentation/effects/ChillParticlePooling.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/RocksHintParticlePooling.hpp"
#include "game/presentation/effects/ShrinkFrontHintPooling.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/effects/Take_Damage_Particle_Pooling.hpp"
#include "game/presentation/effects/TauntFrontHintPooling.hpp"
#include "game/presentation/effects/ThrowCarrotHintPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// One number the sense asked to show. The colour is kept as the integer form of NumberColor, so
// the tests cast the enumerator before comparing.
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
    // Settings and database are attached before the first frame, so start-up code that reads them
    // finds them in place.
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Tuning().workerExciteZombieHp = 10.0f;
    Tuning().workerExciteMeleeAttackRange = 1.0f;
    Tuning().workerExciteKingHpOnZombieMultiplier = 4.0f;
    StepFrames(1);
    // Keeps the amount and the colour and drops the position. Tests read the last entry, since one
    // scenario can show several numbers.
    WorkerSense::showDamageNumber = [this](float amount, glm::vec3, int color) { numbers_.push_back({amount, color}); };
    // Records only the damage sent back; no shot is launched, so a reflected hit never lands on
    // the attacker here.
    WorkerSense::fireReflectShot = [this](WorkerSense&, WorkerSense&, float d) {
      reflected_.push_back(d);
      return true;
    };
  }
  // Returns a reference into the live settings, so a test can change a value between two calls and
  // the sense sees it at once.
  GameSettingData& Tuning() { return holder_->GameSetting->gameSettingData; }

  // Builds a village unit with movement, worker, hurt part and sense all on one object. Worker and
  // sense point at each other, because each side reaches the other through its own handle.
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
    // Comes last: the maximum depends on the worker's class, so the reset needs the link to the
    // worker.
    sense->ResetHP(false);
    return sense;
  }
  // Makes a village unit first and then turns it into a fighter by hand, setting the flags, the
  // record and the abilities component directly. This skips TurnToAutoBattler, so no grid, layer
  // or collider change takes place.
  WorkerSense* Fighter(const char* name, bool isPlayer, float hp, glm::vec3 at = {0, 0, 0}) {
    WorkerSense* sense = Unit(name, at);
    // The sense and the abilities component keep raw pointers to this record. Holding it by
    // unique_ptr keeps its address fixed when the vector grows with the next fighter.
    auto& data = datas_.emplace_back(std::make_unique<AutoBattlerData>());
    data->hp = hp;
    data->aspd = 1.0f;
    sense->isAutoBattler = true;
    sense->isAutoBattlerPlayer = isPlayer;
    sense->autoBattlerData = data.get();
    // As every fighter, it reacts through its sense, not its orders.
    sense->TheWorker()->isSenseUsing = true;
    auto* fighter = sense->gameObject().AddComponent<AutoBattler>();
    fighter->data = data.get();
    sense->autoBattler = Handle<Component>(fighter);
    // The reset inside Unit filled the village maximum. With the fighter flag and record in place,
    // this one fills up to the record's hp instead.
    sense->ResetHP(false);
    return sense;
  }
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  // Owns the fighter records for the whole test. Order matters too: a test can find a fighter's
  // record by counting back from the end.
  std::vector<std::unique_ptr<AutoBattlerData>> datas_;
  std::vector<Number> numbers_;
  std::vector<float> reflected_;
};

// What a hit of 10 leaves of 100 hit points, and what the attacker hears, by the hit's kind and
// the target's buffs.
TEST_F(WorkerSenseTest, AHitPassesShieldReductionAndDefenceInItsOrder) {
  // The second row shows the order. Of 10, the half shield sends back 5 and lets 5 through; the
  // cut takes 2.5 and defence 1, so 1.5 is lost and 98.5 is left. Had the cut come before the
  // shield, only 3.75 would be sent back. A reflected hit skips shield and cut: 10 - 1 = 9,
  // leaving 91. A weakened zombie takes 10 * 1.5 = 15. Defence of 20 stops at zero damage and does
  // not heal.
  struct Case {
    const char* name;
    bool isReflect, infinite;
    float shield, reduction, defence, weaken;
    bool zombie;
    float hpLeft, sentBack;
    int attackerTold;
  } cases[] = {
      {"plain", false, false, 0, 0, 0, 0, false, 90, 0, 1},
      {"half shield, half cut, defence 1", false, false, 0.5f, 2.5f, 1, 0, false, 98.5f, 5, 1},
      {"full shield sends all back", false, false, 1.0f, 0, 0, 0, false, 100, 10, 1},
      {"reflected: only defence", true, false, 0.5f, 2.5f, 1, 0, false, 91, 0, 0},
      {"reflected zombie is still weakened", true, false, 0.5f, 2.5f, 0, 0.5f, true, 85, 0, 0},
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
    // The target's cut: its ArrowBlock row against a ranged attacker.
    holder_->GameDatabase->abilityData.datas = {{"", autobattler_data::Ability::ArrowBlock, 0, 0, c.reduction}};
    // The target was created just before the attacker, so its record is the second from the end.
    // Swapping the two Fighter calls would give the passive to the wrong unit.
    datas_[datas_.size() - 2]->passiveAbility = autobattler_data::Ability::ArrowBlock;
    // ArrowBlock answers ranged attackers, so the attacker is ranged just in the rows that expect
    // a cut.
    attacker->isRangeUnit = c.reduction > 0;
    if (c.shield > 0) Buffs(target)->AddReflectShieldBuff(Object_Buff::BuffType::ReflectShield, c.shield, 10, false);
    if (c.defence > 0) Buffs(target)->AddDefenseBuff(Object_Buff::BuffType::Defense, c.defence, 10, false);
    // With a multiplier of 1 and room for 100 points, the charge gained equals the hit points
    // lost. In the second row that is 1.5, not the 10 of the raw hit.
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
    // This holds for the rows without any loss as well: a blocked hit still shows a number, namely
    // 0.
    ASSERT_FALSE(numbers_.empty());
    EXPECT_FLOAT_EQ(numbers_.back().amount, 100.0f - c.hpLeft) << "a fighter always shows its number";
    EXPECT_EQ(numbers_.back().color, static_cast<int>(WorkerSense::NumberColor::Enemy)) << "a player fighter's loss";
    EXPECT_FLOAT_EQ(target->GetSp(), 100.0f - c.hpLeft) << "charge only from damage taken";
    // Both units go before the next row, and the frame lets the removal take effect, so a row
    // never meets fighters of the one before.
    Destroy(&target->gameObject());
    Destroy(&attacker->gameObject());
    StepFrames(1);
  }
}

// The hit asks for 1 point, but a player's hit is replaced by INFINITE_DAMAGE before anything
// else. The half shield then sends back half of that and defence takes 1 off the remaining half.
// If the replacement came last, the reflected shot would be 0.5.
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
  // The target is on the opponents' side here, so its loss has the other colour than in the table
  // test above.
  EXPECT_EQ(numbers_.back().color, static_cast<int>(WorkerSense::NumberColor::Player));
}

// The saved record has 40 of 100 hit points. A hit of 15 writes 25 back and leaves it alive; the
// next of 30 is more than is left, so the record is marked dead and the death ability runs once.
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
  // Names the record that a boss fighter reads and writes. It has to match the bossUID pushed into
  // the save.
  WorkerSense::currentBossUID = std::string("BOSS_1");
  WorkerSense* bossFighter = Fighter("Boss", false, 100.0f);
  bossFighter->isBossUnit = true;
  // Fighter has already filled it to 100 as an ordinary unit. The boss flag is set after that, so
  // a second reset is needed to load the saved 40.
  bossFighter->ResetHP(false);
  EXPECT_FLOAT_EQ(bossFighter->GetHp(), 40.0f);
  EXPECT_FLOAT_EQ(bossFighter->GetMaxHp(), 100.0f);
  bossFighter->TakeDamage(15.0f, nullptr, false, false);
  // Points into the save's own list, so the checks below see later hits without asking again.
  // Nothing is appended to the list while it is in use.
  BossInventory::Data* record = bossFighter->BossData();
  ASSERT_NE(record, nullptr);
  EXPECT_FLOAT_EQ(record->hp, 25.0f);
  EXPECT_FALSE(record->isDead);
  bossFighter->TakeDamage(30.0f, nullptr, false, false);
  EXPECT_TRUE(record->isDead);
  EXPECT_TRUE(bossFighter->IsDead(false));
  EXPECT_EQ(Abilities(bossFighter)->deadAbilityCount, 1);
  // The save is a local of this test, so the static pointer must be cleared before it goes out of
  // scope.
  SaveStatic::SetSave(nullptr);
}

TEST_F(WorkerSenseTest, AHumanAtZeroTurnsZombieAndASleepingZombieTakesNothing) {
  WorkerSense* human = Unit("Human");
  WorkerSense* zombie = Unit("Zombie", {0.5f, 0, 0});
  zombie->isZombie = true;
  human->TakeDamage(100.0f, zombie, false, false);
  EXPECT_EQ(human->turnToZombieCalls, 1);
  // The first part left the unit at zero, so it is given hit points again before the sleeping
  // state is tried.
  human->SetHp(5.0f);
  human->isZombie = true;
  human->IsSleepZombie = true;
  human->TakeDamage(3.0f, nullptr, false, false);
  human->Heal(3.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(human->GetHp(), 5.0f) << "asleep: neither hurt nor healed";
  // The same hit of 3 that did nothing during sleep now counts: 5 - 3 = 2. This shows that the
  // sleep flag alone blocked it.
  human->IsSleepZombie = false;
  human->TakeDamage(3.0f, nullptr, false, false);
  EXPECT_FLOAT_EQ(human->GetHp(), 2.0f);
}

// A percentage wins over the flat amount: half of 200 is 100, and the 999 is not used. From 150
// the unit can gain only 50 before it is full, yet the number shown is the nominal 100.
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
  // Ten units away is far outside the collider range set below, so the hit starts a chase and not
  // a fight.
  WorkerSense* far = Fighter("Far", false, 100.0f, {10, 0, 0});
  hit->ColliderRange = 0.5f;
  hit->TakeDamage(1.0f, far, false, false);
  EXPECT_EQ(hit->Foe(), far);
  EXPECT_TRUE(hit->IsInvoking(WorkerSense::RECHECK_TARGET_POSITION));
  EXPECT_TRUE(hit->Body()->ObjectMovement()->IsMoving());

  std::vector<float> delays;
  // Each call to RecheckFoeTimer moves the unit's own delay on by a step. A separate fighter is
  // used so that the chasing one still has its first delay of 0.3 s ahead.
  WorkerSense* probe = Fighter("Probe", true, 100.0f);
  for (int i = 0; i < 8; ++i) delays.push_back(probe->RecheckFoeTimer());
  // Steps of 0.3 with a ceiling of 2.0: the seventh would be 2.1 and is cut to 2.0, and later ones
  // stay there.
  const std::vector<float> expected{0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.0f, 2.0f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 1e-5) << i;
  // The stun of 2.5 s is longer than the ceiling, so the result can only come from the stun. A
  // village unit has no growing delay and waits a flat second.
  Buffs(probe)->AddStunAndPushDebuff(Object_Buff::BuffType::Chill, nullptr, false, 0.0f, 2.5f, {0, 0, 0}, true, true);
  EXPECT_FLOAT_EQ(probe->RecheckFoeTimer(), 2.5f) << "a stunned fighter waits its stun";
  EXPECT_FLOAT_EQ(Unit("Villager")->RecheckFoeTimer(), 1.0f);

  const int before = hit->recheckCount;
  // Long enough for the look at 0.3 s but too short for the next, which follows 0.6 s later, so
  // exactly one look is counted.
  StepSeconds(0.35);
  EXPECT_EQ(hit->recheckCount, before + 1) << "the first look after 0.3 s";
  hit->ClearFoe();
  EXPECT_FALSE(hit->IsInvoking(WorkerSense::RECHECK_TARGET_POSITION)) << "cancelling drops the pending look";
  EXPECT_EQ(hit->Foe(), nullptr);
}

// The mate's hit does damage but must not make it a foe. The real opponent at the same distance of
// 0.2 lies inside the collider range of 1, so no walk is needed and the arrival step runs within
// TakeDamage itself.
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

// The maximum is worked out from the unit's present state, so changing the class or the zombie
// flag after creation is enough; no reset is called. A king gets the normal worker value times the
// tuned 4, a fighter the hp of its record.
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

// Each refusal is tried alone: one condition is set, checked and undone before the next. The
// second argument waives the refusal for a unit whose sense is already in use.
TEST_F(WorkerSenseTest, AUnitActsOnlyActiveIdleOfReactionsAndAwakeOutsideAHouse) {
  WorkerSense* unit = Unit("Villager");
  EXPECT_TRUE(unit->IsAbleToAct(false, false));
  unit->TheWorker()->isSenseUsing = true;
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
  EXPECT_TRUE(unit->IsAbleToAct(false, true));
  unit->TheWorker()->isSenseUsing = false;
  WorkerSense::isWorkerSleepInHouse = [&](const Worker* w) { return w == unit->TheWorker(); };
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
  // The hook refers to this test's local variable, so it must not outlive the test. Clearing it
  // also takes the sleeping state out of the last check.
  WorkerSense::isWorkerSleepInHouse = nullptr;
  unit->TheWorker()->classes = worker_group::Classes::God;
  EXPECT_FALSE(unit->IsAbleToAct(false, false));
}

// ---- the fighting body, the hit's effects, the outbreak's ends ----

// Pools over plain templates: bars with a fill and a text, bubbles, particles.
class SenseEffectsTest : public WorkerSenseTest {
 protected:
  // Registers a builder for each template name and makes the bar pool, as showing a hit needs it.
  // The other pools are made by the tests that use them, which lets a test also check what happens
  // without one.
  SenseEffectsTest() {
    TemplateLibrary::Register("sense_test_bar", [](GameObject& o) {
      // The bar's text, fill image and height component are linked by hand, since no loaded asset
      // does it here.
      auto* bar = o.AddComponent<HealthBar>();
      bar->_text = GameObject::Create("Text", &o)->AddComponent<Text>();
      bar->_hpFillImage = GameObject::Create("Fill", &o)->AddComponent<Image>();
      auto* height = o.AddComponent<Bubble_Height>();
      height->_transform = Handle<GameObject>(&o);
      bar->_bubbleHeight = height;
    });
    TemplateLibrary::Register("sense_test_emoji", [](GameObject& o) { o.AddComponent<Emoji_Bubble>(); });
    TemplateLibrary::Register("sense_test_text", [](GameObject& o) { o.AddComponent<FloatingTextBubble>(); });
    TemplateLibrary::Register("sense_test_plain", [](GameObject&) {});
    bars_ = Pool<WorkerHealthBarPooling>("sense_test_bar");
  }
  // Makes a pool of the wanted type on an object of its own. The pool knows its template by name
  // only, so that name must have been registered before the first object is spawned.
  template <class P>
  P* Pool(const char* templateName) {
    auto* pool = GameObject::Create(templateName)->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{templateName, nullptr});
    return pool;
  }
  // A hunter with its fighting body on a child object that carries the body's own bar.
  WorkerSense* HunterUnit(const char* name, float bodyMaxHp, glm::vec3 at = {0, 0, 0}) {
    // Unit has already reset the worker's own hit points at this stage. Once the body is linked,
    // the second reset fills the body and leaves the worker's value as it was, which the first
    // test below relies on.
    WorkerSense* sense = Unit(name, at);
    Worker* w = sense->TheWorker();
    w->classes = worker_group::Classes::Hunter;
    auto* bodyObject = GameObject::Create("Body", &w->gameObject());
    auto* body = bodyObject->AddComponent<Hunter>();
    body->_maxHp = bodyMaxHp;
    body->attackRange = 2.5f;
    body->worker = Handle<Worker>(w);
    bodyObject->AddComponent<Beast_HUD>()->_hpBarType = Base_HP_HUD::Type::Worker;
    w->worker_Hunter = Handle<Hunter>(body);
    sense->ResetHP(false);
    return sense;
  }
  // The bar sits on the child object that carries the Hunter, not on the worker, so it is looked
  // up through the worker's handle to that body.
  static Beast_HUD* BodyBar(WorkerSense* s) {
    return s->TheWorker()->worker_Hunter->gameObject().GetComponent<Beast_HUD>();
  }

  WorkerHealthBarPooling* bars_ = nullptr;
};

TEST_F(SenseEffectsTest, AHuntersValuesAndBarLiveOnItsFightingBody) {
  WorkerSense* hunter = HunterUnit("Hunter", 30.0f);
  Worker* w = hunter->TheWorker();
  // Remembered before the hit, to show that damage goes to the body alone.
  const float workerHp = w->senseHp;
  EXPECT_FLOAT_EQ(hunter->GetMaxHp(), 30.0f);
  EXPECT_FLOAT_EQ(hunter->GetHp(), 30.0f) << "a reset fills the body, not the worker";
  EXPECT_FLOAT_EQ(hunter->GetAttackRange(), 2.5f);

  WorkerSense* zombie = Unit("Zombie", {0.3f, 0, 0});
  zombie->isZombie = true;
  hunter->TakeDamage(5.0f, zombie, false, false);
  EXPECT_FLOAT_EQ(hunter->FightingUnit()->BodySenseHp(), 25.0f);
  EXPECT_FLOAT_EQ(w->senseHp, workerHp) << "the worker's own value is left alone";
  EXPECT_TRUE(BodyBar(hunter)->IsShown()) << "the body's bar shows the hit";
  // The worker may have no HUD at all; both that and a hidden one count as not shown.
  EXPECT_FALSE(w->WorkerHurt()->WorkerHPHUD() && w->WorkerHurt()->WorkerHPHUD()->IsShown());
  ASSERT_NE(BodyBar(hunter)->GetHealthBar(), nullptr);
  hunter->HideHpBar();
  EXPECT_FALSE(BodyBar(hunter)->IsShown());
  EXPECT_TRUE(bars_->UsingObjects().empty()) << "the bar went back to its pool";

  // The accessor returns a reference, so this sets the body's maximum directly. Then 4 + 40 would
  // be 44, but the charge stops at 10.
  hunter->FightingUnit()->BodySenseMaxSp() = 10.0f;
  hunter->SpUpdate(4.0f);
  hunter->SpUpdate(40.0f);
  EXPECT_FLOAT_EQ(hunter->GetSp(), 10.0f) << "charge fills the body up to its maximum";
  EXPECT_FLOAT_EQ(w->senseSp, 0.0f);

  // Turned fighter, the body's bar is a fighter's like the worker's.
  AutoBattlerData record;
  record.hp = 30.0f;
  hunter->TurnToAutoBattler(true, record, nullptr, false);
  EXPECT_EQ(BodyBar(hunter)->HpBarType(), Base_HP_HUD::Type::AutoBattler);
}

// A living prey means the hunt goes on, and the sense may not interfere. The first argument of
// IsAbleToAct skips that question.
TEST_F(SenseEffectsTest, AHunterStillInItsHuntCannotReact) {
  WorkerSense* hunter = HunterUnit("Hunter", 0.0f);
  auto* prey = GameObject::Create("Prey")->AddComponent<Beast>();
  hunter->TheWorker()->worker_Hunter->TargetEnemy = Handle<Beast>(prey);
  EXPECT_FALSE(hunter->IsAbleToAct(false, false));
  EXPECT_TRUE(hunter->IsAbleToAct(true, false)) << "unless the hunt is not asked about";
  Destroy(&prey->gameObject());
  // After the frame the handle to the destroyed prey is empty. That alone ends the hunt; nobody
  // clears TargetEnemy.
  StepFrames(1);
  EXPECT_TRUE(hunter->IsAbleToAct(false, false)) << "the prey is gone: the hunt is over";
}

TEST_F(SenseEffectsTest, AHitBurstsAtTheHitPointAndAChillHitTintsAndFrosts) {
  auto* hits = Pool<Take_Damage_Particle_Pooling>("sense_test_plain");
  auto* frost = Pool<ChillParticlePooling>("sense_test_plain");
  // The chill's strength and length come from the ability table, not from the attacker's record.
  // The duration of 3 is what the overlay timer is compared with later.
  AbilityData::Data chill;
  chill.ability = autobattler_data::Ability::Chill;
  chill.value = 0.5f;
  chill.duration = 3.0f;
  holder_->GameDatabase->abilityData.datas.push_back(chill);
  holder_->GameDatabase->waterThrowColor = Color{0.1f, 0.4f, 0.9f, 1.0f};

  WorkerSense* target = Fighter("Target", true, 100.0f, {4, 0, 0});
  auto* point = GameObject::Create("HitPoint", &target->gameObject());
  // Placed 1.5 above the unit, so a burst shown at the unit's own feet would fail the position
  // check.
  point->transform().SetPosition({4, 1.5f, 0});
  target->TheWorker()->WorkerHurt()->takeDamagePosition = Handle<GameObject>(point);
  auto* overlayObject = GameObject::Create("Overlay", &target->gameObject());
  overlayObject->AddComponent<SpriteRenderer>();
  auto* overlay = overlayObject->AddComponent<SpriteOverlay>();
  overlay->_mySpriteRenderer = overlayObject->GetComponent<SpriteRenderer>();
  target->actionSpriteOverlay = Handle<SpriteOverlay>(overlay);

  WorkerSense* plain = Fighter("Plain", false, 100.0f, {4.5f, 0, 0});
  target->TakeDamage(1.0f, plain, false, false);
  ASSERT_EQ(hits->UsingObjects().size(), 1u);
  EXPECT_EQ(hits->UsingObjects()[0]->transform().Position(), glm::vec3(4, 1.5f, 0));
  EXPECT_TRUE(frost->UsingObjects().empty()) << "a plain hit does not chill";

  WorkerSense* chiller = Fighter("Chiller", false, 100.0f, {4.5f, 0, 0});
  // The sense keeps a pointer to const. The record behind it was created non-const and is owned by
  // the fixture, so writing through the cast is allowed.
  const_cast<AutoBattlerData*>(chiller->autoBattlerData)->passiveAbility = autobattler_data::Ability::Chill;
  target->TakeDamage(1.0f, chiller, false, false);
  EXPECT_EQ(frost->UsingObjects().size(), 1u);
  EXPECT_TRUE(overlay->_isUsingTimer);
  EXPECT_FLOAT_EQ(overlay->_timer, 3.0f) << "the tint lasts the chill";
  EXPECT_EQ(overlay->_mySpriteRenderer->color, glm::vec4(0.1f, 0.4f, 0.9f, 1.0f));
  // The third argument marks the hit as reflected. The frost from the hit before is still in use,
  // so the count stays at one where a new chill would make it two.
  target->TakeDamage(1.0f, chiller, true, false);
  EXPECT_EQ(frost->UsingObjects().size(), 1u) << "a reflected hit never chills";
}

// Two hits are needed. The first, of 1, leaves 4 hit points and gives the fighter a foe ten units
// away, so there is a pending look to cancel. The second kills it, and the fall must then undo all
// of that.
TEST_F(SenseEffectsTest, AFallenFighterDropsItsTriggersAndItsBar) {
  WorkerSense* fighter = Fighter("Fighter", true, 5.0f);
  auto* body = fighter->gameObject().AddComponent<SphereCollider>();
  auto* probe = GameObject::Create("Probe", &fighter->gameObject())->AddComponent<SphereCollider>();
  // One trigger is on the unit itself and the other on a child, so both handles have to be
  // followed when the unit falls.
  fighter->myCollider = Handle<Collider>(body);
  fighter->myMovementDetectCollider = Handle<Collider>(probe);
  WorkerSense* foe = Fighter("Foe", false, 100.0f, {10, 0, 0});
  fighter->TakeDamage(1.0f, foe, false, false);
  ASSERT_EQ(fighter->Foe(), foe);
  fighter->TakeDamage(10.0f, foe, false, false);
  EXPECT_TRUE(fighter->IsDead(false));
  EXPECT_FALSE(body->Enabled());
  EXPECT_FALSE(probe->Enabled());
  EXPECT_EQ(fighter->Foe(), nullptr);
  EXPECT_FALSE(fighter->IsInvoking(WorkerSense::RECHECK_TARGET_POSITION));
  EXPECT_EQ(Abilities(foe)->killAbilityCount, 1);
}

// The outbreak's lists: a killed human joins its pool's turned units once; a turned village
// unit lies down and leaves the list, and the last one down ends the outbreak; a raised zombie
// goes back to its pool.
TEST_F(SenseEffectsTest, ZombiesDownAreForgottenAndTheLastEndsTheOutbreak) {
  auto* workers = Pool<ZombieWorkerPooling>("sense_test_plain");
  auto* hunters = Pool<ZombieHunterPooling>("sense_test_plain");
  auto* outbreak = GameObject::Create("Zombie")->AddComponent<Zombie>();
  // Its excitedWorkers list is what the questions about all humans or all zombies being dead are
  // answered from, so the test rewrites that list to set the scene.
  auto* reactions = GameObject::Create("Senses")->AddComponent<SenseController>();
  std::vector<bool> ends;
  auto sub = Zombie::onZombieEnd.Subscribe([&](bool humansWon) { ends.push_back(humansWon); });

  WorkerSense* human = Unit("Human");
  human->TheWorker()->workerGroup = Handle<Worker_Group>(GameObject::Create("Group")->AddComponent<Worker_Group>());
  WorkerSense* hunter = HunterUnit("HunterHuman", 30.0f);
  hunter->TheWorker()->workerGroup = human->TheWorker()->workerGroup;
  WorkerSense* biter = Unit("Biter", {0.3f, 0, 0});
  biter->isZombie = true;
  reactions->excitedWorkers = {Handle<WorkerSense>(human), Handle<WorkerSense>(hunter), Handle<WorkerSense>(biter)};
  outbreak->AddZombieWorkerActor(human);
  outbreak->AddZombieWorkerActor(human);
  EXPECT_EQ(outbreak->actors.size(), 1u) << "an actor is listed once";
  EXPECT_FALSE(WorkerSense::IsAllHumanDead());

  human->TakeDamage(100.0f, biter, false, false);
  // The human is already down. This hit must neither call the turning again nor list the unit a
  // second time.
  human->TakeDamage(100.0f, biter, false, false);
  // The hunter has 30 hit points on its body, so this is fatal too. Having a body, it lands in the
  // other pool.
  hunter->TakeDamage(100.0f, biter, false, false);
  ASSERT_EQ(workers->TemporaryObjects().size(), 1u);
  EXPECT_EQ(workers->TemporaryObjects()[0].Get(), &human->gameObject());
  ASSERT_EQ(hunters->TemporaryObjects().size(), 1u) << "a unit with a fighting body goes to the hunters' pool";
  EXPECT_EQ(human->turnToZombieCalls, 1);
  EXPECT_TRUE(WorkerSense::IsAllHumanDead()) << "the biter is a zombie, the others are down";
  EXPECT_FALSE(WorkerSense::IsAllZombieDead());

  // A zombie the power raised goes back to its pool when it falls.
  GameObject* raisedObject = workers->SpawnAndReturnObject({5, 0, 0}, 1.0f);
  // The plain template adds nothing to a spawned object, so the parts of a unit are put on by
  // hand, as in Unit.
  raisedObject->AddComponent<Object_Movement>();
  auto* raisedWorker = raisedObject->AddComponent<Worker>();
  raisedWorker->worker_Hurt = raisedObject->AddComponent<Worker_Hurt>();
  auto* raised = raisedObject->AddComponent<WorkerSense>();
  raised->_worker = Handle<Worker>(raisedWorker);
  raised->isZombie = true;
  // Runs after the zombie flag is set, so the zombie maximum of 10 is used.
  raised->ResetHP(true);
  // Real means raised from the pool, not merely flagged: the killed human is listed as a temporary
  // object and is not real. Once returned, the raised one stops being real as well.
  EXPECT_TRUE(raised->IsRealZombie());
  EXPECT_FALSE(human->IsRealZombie());
  raised->TakeDamage(100.0f, nullptr, false, false);
  EXPECT_TRUE(workers->UsingObjects().empty());
  EXPECT_FALSE(raised->IsRealZombie());

  // The two turned village units fall while a human still stands; the second one down ends the
  // outbreak, once, and the humans have won.
  for (WorkerSense* turned : {human, hunter}) {
    // Stands in for the moment when the turned units rise again: both get the zombie flag and
    // fresh hit points, while the pools still hold them in their temporary lists.
    turned->isZombie = true;
    turned->ResetHP(true);
  }
  WorkerSense* survivor = Unit("Survivor", {9, 0, 0});
  // The biter is left out on purpose. It is a standing zombie and would keep the outbreak going
  // after the other two are down. The survivor makes it a human victory.
  reactions->excitedWorkers = {Handle<WorkerSense>(human), Handle<WorkerSense>(hunter), Handle<WorkerSense>(survivor)};
  human->TakeDamage(100.0f, nullptr, false, false);
  EXPECT_TRUE(workers->TemporaryObjects().empty());
  EXPECT_TRUE(ends.empty()) << "a turned hunter still stands";
  hunter->TakeDamage(100.0f, nullptr, false, false);
  EXPECT_TRUE(hunters->TemporaryObjects().empty());
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0]) << "the humans won";
  EXPECT_TRUE(outbreak->isEnd);
  // Asking for the end a second time must not send the event again.
  outbreak->EndZombie();
  EXPECT_EQ(ends.size(), 1u) << "an outbreak ends once";
}

// Whether the emoji shows depends on the distance to a bar in use, not on the unit that owns the
// bar. The test therefore has one unit near the bar, one with the bar and one 20 units off.
TEST_F(SenseEffectsTest, AnEmojiWaitsWhileAWorkersBarShowsCloseBy) {
  auto* emojis = Pool<EmojiBubblePooling>("sense_test_emoji");
  WorkerSense* near = Unit("Near", {0, 0, 0});
  WorkerSense* barred = Unit("Barred", {0.5f, 0, 0});
  WorkerSense* far = Unit("Far", {20, 0, 0});
  auto* hud = GameObject::Create("Hud", &barred->gameObject())->AddComponent<Worker_HP_HUD>();
  hud->_hpBarType = Base_HP_HUD::Type::Worker;
  barred->TheWorker()->WorkerHurt()->worker_HP_HUD = Handle<Worker_HP_HUD>(hud);
  barred->ShowHpBar(Color::White(), false, 0, 0.0f, 0.0f);
  ASSERT_EQ(bars_->UsingObjects().size(), 1u);
  // Measured from where the bar really ended up, since its height component may place it above its
  // unit.
  near->transform().SetPosition(bars_->UsingObjects()[0]->transform().Position() + glm::vec3(0.5f, 0, 0));

  near->WantToShowEmoji(emoji_bubble::EmojiType::Shock, 2.0f);
  EXPECT_TRUE(emojis->UsingObjects().empty()) << "the bar next to it would hide the emoji";
  far->WantToShowEmoji(emoji_bubble::EmojiType::Shock, 2.0f);
  ASSERT_EQ(emojis->UsingObjects().size(), 1u);
  auto* bubble = emojis->UsingObjects()[0]->GetComponent<Emoji_Bubble>();
  EXPECT_TRUE(bubble->IsUsing());
  EXPECT_FLOAT_EQ(bubble->_showTimer, 2.0f);
  barred->HideHpBar();
  // The count of two is the far unit's bubble, which is still in use, plus the new one. The
  // refused request was dropped, not kept for later.
  near->WantToShowEmoji(emoji_bubble::EmojiType::Happy, 1.0f);
  EXPECT_EQ(emojis->UsingObjects().size(), 2u) << "with the bar gone the emoji shows";
}

TEST_F(SenseEffectsTest, TheFloatingTextIsTakenOnceAndFollowsTheUnit) {
  WorkerSense* unit = Unit("Unit", {3, 0, 0});
  // The failed attempt must not be remembered, as the next call, with a pool in place, has to
  // deliver a bubble.
  EXPECT_EQ(unit->FloatingTextBubble(), nullptr) << "no pool, no bubble";
  auto* texts = Pool<FloatingTextBubblePooling>("sense_test_text");
  FloatingTextBubble* bubble = unit->FloatingTextBubble();
  ASSERT_NE(bubble, nullptr);
  // The unit keeps its bubble: the second call returns the same one and takes no further object
  // from the pool.
  EXPECT_EQ(unit->FloatingTextBubble(), bubble);
  EXPECT_EQ(texts->UsingObjects().size(), 1u);
  // The bubble follows during the frame update, so a step is needed between the move and the
  // check.
  unit->transform().SetPosition({7, 0, 2});
  StepFrames(1);
  EXPECT_EQ(bubble->transform().Position(), glm::vec3(7, 0, 2));
}

// What a fallen player fighter does to its saved worker, by the permanent-death switch, its
// character and the round; the battle and its panel hear of every fall.
TEST_F(WorkerSenseTest, AFallenPlayerFighterIsHurtOrGoneFromTheSaveByItsCharacter) {
  // With the switch on, a normal fighter loses its record, while a resistant or special one is
  // marked hurt and counted in deadUnits. A safe round still counts the permanent death but leaves
  // the record alone. A summoned unit touches neither save nor counts.
  struct Case {
    const char* name;
    bool permanentDead, isNormal, resist, safe, summon;
    std::size_t recordsLeft;
    bool hurt;
    int deadRows, permanentRows, cardDead;
  } cases[] = {
      {"switch off: kept as it was", false, true, false, false, false, 1, false, 0, 0, 1},
      {"normal: gone for good", true, true, false, false, false, 0, false, 0, 1, 1},
      {"resistant: only hurt", true, true, true, false, false, 1, true, 1, 0, 1},
      {"special: only hurt", true, false, false, false, false, 1, true, 1, 0, 1},
      {"safe round: counted, save untouched", true, true, false, true, false, 1, false, 0, 1, 1},
      {"summoned: nobody's worker", true, true, false, false, true, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save save;
    save.InitializeWorldData(0, 0);
    // The one saved worker. Its class matches the fighter's _refClasses below, which is how the
    // fall finds a record to remove or mark.
    save.GetWorldData(0)->save_Workers.AddWorker(worker_group::Classes::Woodcutter, "0", "Worker Group #0", false, "",
                                                 false, false, worker_group::SubClasses::None);
    SaveStatic::SetSave(&save);
    Tuning().isPermanentDead = c.permanentDead;
    AutoBattlerController::isSafeRound = c.safe;
    auto* battle = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
    // The state is set by hand, so no round has to be played to get into the battle.
    battle->_currentState = AutoBattlerController::State::Battle;
    auto* panel = GameObject::Create("Panel")->AddComponent<AutoBattlerPanel>();

    WorkerSense* fighter = Fighter("Fallen", true, 5.0f);
    auto* data = const_cast<AutoBattlerData*>(fighter->autoBattlerData);
    data->isNormal = c.isNormal;
    data->isPermanentDeadResist = c.resist;
    data->_refClasses = worker_group::Classes::Woodcutter;
    fighter->isSummon = c.summon;
    // The fall is judged by the battle's own lists. With this as the only player unit, its death
    // empties the side and ends the round.
    battle->playerUnits.emplace_back(fighter);
    // An opponent stands, so the fall loses the round.
    battle->opponentUnits.emplace_back(Fighter("Standing", false, 5.0f));
    fighter->TakeDamage(50.0f, nullptr, false, false);

    const auto& records = save.GetWorldData(0)->save_Workers.datas;
    ASSERT_EQ(records.size(), c.recordsLeft);
    if (!records.empty()) {
      EXPECT_EQ(records[0].isHurt, c.hurt);
    }
    // A row keeps either one record or none, so the difference is 0 or 1: each record taken out of
    // the save must leave one entry to restore it from.
    EXPECT_EQ(battle->reviveDatas.size(), 1u - c.recordsLeft) << "a removed record can be revived";
    EXPECT_EQ(static_cast<int>(battle->deadUnits->size()), c.deadRows);
    EXPECT_EQ(static_cast<int>(battle->permanentDeadUnits->size()), c.permanentRows);
    // A summoned unit adds no card at all, so the empty list is read as zero.
    EXPECT_EQ(panel->DeadAmounts().empty() ? 0 : panel->DeadAmounts()[0].amount, c.cardDead);
    EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::Ending) << "the only player unit fell";

    // The save pointer and the safe-round flag are static and would otherwise carry over into the
    // next row, where the save no longer exists.
    SaveStatic::SetSave(nullptr);
    AutoBattlerController::isSafeRound = false;
    Destroy(&battle->gameObject());
    Destroy(&panel->gameObject());
    Destroy(&fighter->gameObject());
    StepFrames(1);
  }
}

TEST_F(WorkerSenseTest, EveryHitOnABossFighterRefreshesThePanelsBossBar) {
  Save save;
  save.InitializeWorldData(0, 0);
  BossInventory::Data boss;
  boss.uid = "BOSS_1";
  boss.bossUID = "BOSS_1";
  boss.hp = 80.0f;
  boss.maxHp = 100.0f;
  save.GetWorldData(0)->bossInventory.datas.push_back(boss);
  SaveStatic::SetSave(&save);
  WorkerSense::currentBossUID = std::string("BOSS_1");
  auto* panel = GameObject::Create("Panel")->AddComponent<AutoBattlerPanel>();
  WorkerSense* bossFighter = Fighter("Boss", false, 100.0f);
  bossFighter->isBossUnit = true;
  // Loads the saved 80 in place of the record's 100, so the first hit of 30 gives the 50 on the
  // panel.
  bossFighter->ResetHP(false);
  bossFighter->TakeDamage(30.0f, nullptr, false, false);
  EXPECT_EQ(panel->BossHpLine(), "50 / 100");
  // A hit of 60 on 50 is cut off at zero. Panel and save must both show 0, not -10, even though
  // the fighter dies of this hit.
  bossFighter->TakeDamage(60.0f, nullptr, false, false);
  EXPECT_EQ(panel->BossHpLine(), "0 / 100") << "the fall shows on the bar too";
  EXPECT_FLOAT_EQ(save.GetWorldData(0)->bossInventory.datas[0].hp, 0.0f) << "the fatal hit is written back";
  EXPECT_TRUE(save.GetWorldData(0)->bossInventory.datas[0].isDead);
  SaveStatic::SetSave(nullptr);
}

TEST_F(WorkerSenseTest, AHitsDamageComesFromTheUnitsKindWithItsDamageBuffs) {
  Tuning().workerExciteZombieDamage = 3.0f;
  WorkerSense* villager = Unit("Villager");
  WorkerSense* zombie = Unit("Zombie");
  zombie->isZombie = true;
  WorkerSense* fighter = Fighter("Fighter", true, 100.0f);
  const_cast<AutoBattlerData*>(fighter->autoBattlerData)->damage = 7.0f;
  // Set as a zombie too, to show which kind counts first: a fighter uses its record's 7, not the
  // zombie's 3.
  fighter->isZombie = true;
  struct Case {
    WorkerSense* unit;
    float base;
  } cases[] = {{villager, villager->TheWorker()->Damage()}, {zombie, 3.0f}, {fighter, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit->gameObject().Name());
    EXPECT_FLOAT_EQ(c.unit->GetDamage(), c.base);
    // The buff adds a flat 0.5, so 3 becomes 3.5 and 7 becomes 7.5. As a factor it would give
    // other results.
    Buffs(c.unit)->AddDamageBuff(Object_Buff::BuffType::Defense, 0.5f, 10.0f, false, false);
    EXPECT_FLOAT_EQ(c.unit->GetDamage(), c.base + 0.5f);
  }
}

// A frightened unit forgets its panic once it turns on whoever hit it, or once it is busy.
TEST_F(WorkerSenseTest, TurningOnAnAttackerOrBeingBusyEndsTheFright) {
  WorkerSense* human = Unit("Human");
  WorkerSense* biter = Unit("Biter", {5, 0, 0});
  biter->isZombie = true;
  human->Shock({1, 0, 1}, GodModeEnum::Mode::Zombie, true);
  // The panic flag lives on the worker and the fright on the sense. Both are set here, as the test
  // wants to see them cleared together.
  human->TheWorker()->isPanic = true;
  ASSERT_TRUE(human->IsFright());
  human->TakeDamage(1.0f, biter, false, false);
  EXPECT_EQ(human->Foe(), biter);
  EXPECT_FALSE(human->IsFright());
  EXPECT_FALSE(human->TheWorker()->isPanic);

  // This half takes the other way out of fright: no hit is involved, only the question whether the
  // unit is busy. An idle villager answers no to the same question.
  biter->Shock({1, 0, 1}, GodModeEnum::Mode::Zombie, true);
  biter->TheWorker()->isPanic = true;
  EXPECT_TRUE(biter->CheckStateToAct()) << "a zombie is always busy";
  EXPECT_FALSE(biter->IsFright());
  EXPECT_FALSE(biter->TheWorker()->isPanic);
  EXPECT_FALSE(Unit("Idle")->CheckStateToAct());
}

// ---- the fighter ----

// A battle controller that never starts its scene (its state is set by hand), fighters made the
// way the battle makes them: a worker's body whose sense sits on a child on the workers' layer.
class FighterTest : public WorkerSenseTest {
 protected:
  FighterTest() {
    // Created inactive, so the controller's own start-up does not run and its lists and state stay
    // under the test's control.
    battle_ = GameObject::Create("Battle", nullptr, false)->AddComponent<AutoBattlerController>();
    battle_->_currentState = AutoBattlerController::State::Placement;
    Tuning().workerBaseSpeed = 4.0f;
    Tuning().findNextTargetTimer = 0.5f;
  }
  // The fixture keeps ownership, so a test may still change fields on the returned pointer until
  // it builds the fighter. Two fighters may also share one record.
  AutoBattlerData* Record(float hp = 100.0f) {
    auto& data = datas_.emplace_back(std::make_unique<AutoBattlerData>());
    data->hp = hp;
    data->aspd = 1.0f;
    data->damage = 10.0f;
    data->moveSpeed = 1.0f;
    data->colliderScale = {0.5f, 0.5f, 0.5f};
    return data.get();
  }
  // A fighter whose start ability waits to strike the back line, or a plain one.
  AutoBattlerData* Backliner(bool isBackline) {
    AutoBattlerData* data = Record();
    if (isBackline) data->initializeAbility = autobattler_data::Ability::Backstab;
    return data;
  }
  // A body as the ready-made unit is: its renderer, its village-only part, its sense.
  WorkerSense* Body(const char* name, glm::vec3 at) {
    // Differs from Unit above in that the sense sits on a child, so the code under test must go
    // through the worker to move or find the body. No hit points are reset here; TurnToAutoBattler
    // takes care of that.
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    GameObject::Create("Renderer", o);
    GameObject::Create("VillageOnly", o);
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = worker_group::Classes::Woodcutter;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    GameObject* senseObject = GameObject::Create("Sense", o);
    senseObject->SetLayer(8);
    senseObject->SetTag("Worker");
    auto* sense = senseObject->AddComponent<WorkerSense>();
    sense->_worker = Handle<Worker>(w);
    w->_workerSense = Handle<WorkerSense>(sense);
    return sense;
  }
  WorkerSense* Fighter(const char* name, bool isPlayer, glm::vec3 at, const AutoBattlerData* data = nullptr,
                       GameObject* grid = nullptr) {
    // Hides the base fixture's helper of the same name. This one takes the game's own path through
    // TurnToAutoBattler and also enters the unit in the battle's list, without which no opponent
    // would find it.
    WorkerSense* sense = Body(name, at);
    sense->TurnToAutoBattler(isPlayer, data ? *data : *Record(), grid, false);
    (isPlayer ? battle_->playerUnits : battle_->opponentUnits).emplace_back(sense);
    return sense;
  }
  // Goes through the sense's handle, so it does not matter which object carries the abilities
  // component. The base version looks on the sense's own object.
  static AutoBattler* Abilities(WorkerSense* s) { return dynamic_cast<AutoBattler*>(s->autoBattler.Get()); }
  // Builds a battle cell with a sprite, a red overlay and a slot, and enters it in the spawn list
  // of its side. The side is known from that list alone.
  GameObject* Cell(glm::vec3 at, bool isPlayerSide) {
    GameObject* cell = GameObject::Create("Cell");
    cell->transform().SetPosition(at);
    auto* renderer = cell->AddComponent<SpriteRenderer>("ground/battle_cell");
    auto* red = cell->AddComponent<Red_Sprite>();
    red->spriteRenderers.emplace_back(renderer);
    cell->AddComponent<AutoBattlerSlot>()->_redSprite = Handle<Red_Sprite>(red);
    (isPlayerSide ? battle_->_spawnPositions : battle_->_opponentSpawnPositions).emplace_back(cell);
    return cell;
  }
  // Changes the state and nothing else: no fighter is started, so a test decides which step runs
  // next.
  void Fight() { battle_->_currentState = AutoBattlerController::State::Battle; }

  AutoBattlerController* battle_ = nullptr;
};

// Whom a fighter picks from three opponents on its right, by its passive, their stars, hit points
// and places.
TEST_F(FighterTest, TheChoiceRuleByPassiveStarsWoundsAndDistance) {
  using A = autobattler_data::Ability;
  // A bully looks for wounded opponents first and takes the one with the fewest hit points: of
  // 100, 60 and 80 it picks the second. Only if all are unhurt do stars decide. On a tie it ends
  // with the later candidate, while the two distance rules stay with the earlier one.
  struct Case {
    const char* name;
    A passive;
    float x[3];
    int stars[3];
    float hp[3];
    int chosen;
  } cases[] = {
      {"bully, all unhurt: fewest stars, the later of a tie", A::Bully, {3, 4, 5}, {3, 1, 1}, {100, 100, 100}, 2},
      {"bully: the wounded with the lowest hit points", A::Bully, {3, 4, 5}, {3, 1, 1}, {100, 60, 80}, 1},
      {"bully: a wounded one beats fewer stars", A::Bully, {3, 4, 5}, {1, 1, 3}, {100, 100, 90}, 2},
      {"bully: a tie of wounds goes to the later one", A::Bully, {3, 4, 5}, {1, 1, 1}, {50, 50, 100}, 1},
      {"nearest", A::None, {5, 3, 4}, {1, 1, 1}, {100, 100, 100}, 1},
      {"nearest: a tie keeps the first", A::None, {3, 3, 4}, {1, 1, 1}, {100, 100, 100}, 0},
      {"furthest", A::Furthest, {5, 3, 6}, {1, 1, 1}, {100, 100, 100}, 2},
      {"furthest: a tie keeps the first", A::Furthest, {6, 3, 6}, {1, 1, 1}, {100, 100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The opponents of the last row are dropped from the list, so the three new ones are the whole
    // choice.
    battle_->opponentUnits.clear();
    AutoBattlerData* me = Record();
    me->passiveAbility = c.passive;
    WorkerSense* fighter = Fighter("Me", true, {0, 0, 0}, me);
    WorkerSense* opponents[3];
    for (int i = 0; i < 3; ++i) {
      AutoBattlerData* data = Record();
      data->stars = c.stars[i];
      opponents[i] = Fighter("Them", false, {c.x[i], 0, 0}, data);
    }
    Fight();
    // Done after the fighters are complete, because turning them fills each one up to its record's
    // 100.
    for (int i = 0; i < 3; ++i) opponents[i]->SetHp(c.hp[i]);
    fighter->FindOpponent();
    EXPECT_EQ(fighter->Foe(), opponents[c.chosen]);
    // The next row's fighters must be made in the placement state again, not in the middle of a
    // fight.
    battle_->_currentState = AutoBattlerController::State::Placement;
  }
}

// Back-line attackers are taken only once no front-line opponent is left; after a failed path
// the fighter turns on the obstacle in its way, terrain killer or not.
TEST_F(FighterTest, BacklinersOnTheSecondPassAndObstaclesAfterAPathFailure) {
  // In the first row the nearer opponent at 3 is a back-liner, so the one at 6 is taken. In the
  // second both are, and distance decides again. In the third a failed path makes the rock at 2
  // the target, although real opponents stand.
  struct Case {
    const char* name;
    bool backline[2];
    bool isPathNotFound;
    int chosen;  // 0, 1, or 2 for the rock
  } cases[] = {
      {"front line before a nearer back-liner", {true, false}, false, 1},
      {"only back-liners: the nearest of them", {true, true}, false, 0},
      {"no path: the rock", {false, false}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle_->opponentUnits.clear();
    battle_->environmentUnits.clear();
    WorkerSense* fighter = Fighter("Me", true, {0, 0, 0});
    WorkerSense* near = Fighter("Near", false, {3, 0, 0}, Backliner(c.backline[0]));
    WorkerSense* far = Fighter("Far", false, {6, 0, 0}, Backliner(c.backline[1]));
    AutoBattlerData* rockData = Record();
    // An attack speed of zero is what makes the unit a decoration. It is built with Body so that
    // it stays out of the opponents' list and is found as an obstacle only.
    rockData->aspd = 0.0f;
    WorkerSense* rock = Body("Rock", {2, 0, 0});
    rock->TurnToAutoBattler(false, *rockData, nullptr, false);
    battle_->environmentUnits.emplace_back(rock);
    Fight();
    // Set by hand in place of a real path search. The search for a foe has to clear it, or the
    // fighter would turn on obstacles again the next time.
    fighter->Body()->isPathNotFound = c.isPathNotFound;
    fighter->FindOpponent();
    WorkerSense* expected[] = {near, far, rock};
    EXPECT_EQ(fighter->Foe(), expected[c.chosen]);
    EXPECT_FALSE(fighter->Body()->isPathNotFound) << "the failure is used up";
    EXPECT_FALSE(fighter->IsTerrainKiller());
    battle_->_currentState = AutoBattlerController::State::Placement;
  }
}

TEST_F(FighterTest, TheTargetFilterWeighsDecorationSideSelfAndDeath) {
  using WS = WorkerSense;
  WorkerSense* me = Fighter("Me", true, {0, 0, 0});
  WorkerSense* mate = Fighter("Mate", true, {1, 0, 0});
  WorkerSense* enemy = Fighter("Enemy", false, {2, 0, 0});
  AutoBattlerData* rockData = Record();
  rockData->aspd = 0.0f;
  WorkerSense* rock = Body("Rock", {3, 0, 0});
  rock->TurnToAutoBattler(false, *rockData, nullptr, false);
  // Only a decoration gets a body, and one that never moves.
  EXPECT_FALSE(me->myRigidBody);
  ASSERT_TRUE(rock->myRigidBody);
  EXPECT_TRUE(rock->myRigidBody->isKinematic);
  EXPECT_FALSE(rock->myRigidBody->useGravity);
  EXPECT_EQ(rock->myRigidBody->constraints, Rigidbody::FreezeAll);
  Fight();
  // Neighbouring rows differ in few arguments, so a failure points at one rule. The mate passes
  // only when the same team is wanted, the fighter itself only with the self flag, and the rock
  // when the request comes from a path error. Skipping terrain refuses the rock even with sides
  // bypassed.
  struct Case {
    const char* name;
    WorkerSense* target;
    WS::BypassDecorationCheck bypass;
    WS::TeamTargeting team;
    WS::SkipTerrainCheck skip;
    bool isFromPathError;
    WS::SelfTarget self;
    bool expected;
  } cases[] = {
      {"an enemy", enemy, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::NotSameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::NotAble, true},
      {"a mate is no enemy", mate, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::NotSameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::NotAble, false},
      {"a mate for a heal", mate, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::SameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::NotAble, true},
      {"itself only when allowed", me, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::SameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::NotAble, false},
      {"itself allowed", me, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::SameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::Able, true},
      {"a rock is refused", rock, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::NotSameTeam,
       WS::SkipTerrainCheck::NotSkip, false, WS::SelfTarget::NotAble, false},
      {"a rock in the way", rock, WS::BypassDecorationCheck::NotBypass, WS::TeamTargeting::SameTeam,
       WS::SkipTerrainCheck::NotSkip, true, WS::SelfTarget::NotAble, true},
      {"a rock, terrain skipped, sides bypassed", rock, WS::BypassDecorationCheck::Bypass, WS::TeamTargeting::SameTeam,
       WS::SkipTerrainCheck::Skip, false, WS::SelfTarget::NotAble, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(me->IsAutoBattlerTargetCompatable(c.bypass, c.target, c.team, c.skip, c.isFromPathError, c.self),
              c.expected);
  }
  // The arguments are those of the first row, which accepted this enemy, so only its death can
  // change the answer.
  enemy->SetHp(0.0f);
  EXPECT_FALSE(me->IsAutoBattlerTargetCompatable(WS::BypassDecorationCheck::NotBypass, enemy,
                                                 WS::TeamTargeting::NotSameTeam, WS::SkipTerrainCheck::NotSkip, false,
                                                 WS::SelfTarget::NotAble))
      << "a fallen one";
}

// A fighter standing on a mate next to its foe looks for room round the foe; with all nine points
// taken (the foe's own body covers them when it is shown) it stays and attacks.
TEST_F(FighterTest, ACrowdedFighterSpreadsOutUnlessEveryCirclePointIsTaken) {
  for (bool isFoeShown : {false, true}) {
    SCOPED_TRACE(isFoeShown ? "all taken" : "room");
    battle_->playerUnits.clear();
    battle_->opponentUnits.clear();
    WorkerSense* fighter = Fighter("Me", true, {0, 0, 0});
    // Stands on exactly the same spot as the fighter, which is the crowding that makes it look for
    // another place.
    Fighter("Mate", true, {0, 0, 0});
    WorkerSense* foe = Fighter("Foe", false, {0.45f, 0, 0});
    // Having a renderer object makes the foe count as shown. Its body then covers the points of
    // the circle, and no free one is left.
    if (isFoeShown) foe->TheWorker()->WorkerHurt()->_objRenderer = Handle<GameObject>(GameObject::Create("Shown"));
    Fight();
    ASSERT_FALSE(fighter->CheckAutoBattlerOpponent(foe));
    fighter->OnMoveAutoBattlerPreCheck();
    EXPECT_EQ(fighter->Foe(), foe);
    if (isFoeShown) {
      // Going straight to the arrival step means it attacks from where it stands. In the other
      // case the pre-check is the step to run on arrival, so the new place is checked again.
      EXPECT_EQ(fighter->lastArrivalStep, "OnMoveToAutoBattlerOpponents");
      EXPECT_FALSE(fighter->Body()->ObjectMovement()->IsMoving());
    } else {
      EXPECT_EQ(fighter->lastArrivalStep, "OnMoveAutoBattlerPreCheck");
      ASSERT_TRUE(fighter->Body()->ObjectMovement()->IsMoving());
      const glm::vec3 point = fighter->Body()->ObjectMovement()->GetCurrentMovePosition(true);
      // The circle is drawn 0.1 inside the reposition range, so a fighter that reaches the point
      // is still within that range of its foe.
      EXPECT_NEAR(glm::distance(point, foe->transform().Position()), fighter->GetRePositionRange() - 0.1f, 1e-4)
          << "a point on the circle round the foe";
    }
    battle_->_currentState = AutoBattlerController::State::Placement;
  }
}

TEST_F(FighterTest, TheDataMoveSpeedScalesBelowOneAndAddsAboveIt) {
  // The base speed is 4. A data speed of 0.5 halves it to 2, 1 leaves it, and 2 gives 4.5 where
  // plain scaling would give 8.
  struct Case {
    float dataSpeed, expected;
  } cases[] = {{0.5f, 2.0f}, {1.0f, 4.0f}, {2.0f, 4.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataSpeed);
    AutoBattlerData* data = Record();
    data->moveSpeed = c.dataSpeed;
    WorkerSense* fighter = Fighter("Me", true, {0, 0, 0}, data);
    EXPECT_FLOAT_EQ(fighter->Body()->ObjectMovement()->moveSpeed, c.expected);
  }
}

// The placement hint of each start ability: which pool shows it, and where.
TEST_F(FighterTest, EachStartAbilityShowsItsHintWhereItWillAct) {
  TemplateLibrary::Register("fighter_test_hint", [](GameObject&) {});
  // Takes any of the five pool types, gives it the shared template and returns the common base, so
  // that the table can hold them side by side.
  auto pool = [](auto* p) {
    p->_template = std::make_shared<Template>(Template{"fighter_test_hint", nullptr});
    return static_cast<Pooling*>(p);
  };
  Pooling* backStab = pool(GameObject::Create("BackStab")->AddComponent<BackStabWeaklingHintPooling>());
  Pooling* carrot = pool(GameObject::Create("Carrot")->AddComponent<ThrowCarrotHintPooling>());
  Pooling* rocks = pool(GameObject::Create("Rocks")->AddComponent<RocksHintParticlePooling>());
  Pooling* taunt = pool(GameObject::Create("Taunt")->AddComponent<TauntFrontHintPooling>());
  Pooling* shrink = pool(GameObject::Create("Shrink")->AddComponent<ShrinkFrontHintPooling>());
  StepFrames(1);
  // The pet's cell is the nearest free one; the side buff's are taken or not.
  GameObject* grid = Cell({2.7f, 0, 0}, true);
  // Half a unit from the fighter's own cell, but taken, so the pet's hint has to go to the cell at
  // -1.2. The two cells three units to the left and right serve the side buff, which shows both,
  // taken or not.
  GameObject* nearTaken = Cell({2.7f, 0, -0.5f}, true);
  Cell({2.7f, 0, -1.2f}, true);
  GameObject* leftTaken = Cell({-0.3f, 0, 0}, true);
  Cell({5.7f, 0, 0}, true);
  battle_->ResetGridClaimStatus();
  for (GameObject* taken : {grid, nearTaken, leftTaken}) battle_->SetClaimGrid(taken, true);
  // Two opponents in the same column, the farther one a back-liner. The hunt's hint must appear
  // over the front one at depth 8.
  Fighter("Front", false, {1, 0, 8});
  Fighter("Back", false, {1, 0, 12}, Backliner(true));
  using A = autobattler_data::Ability;
  // The fighter is placed at (2.7, 0, 0), and most hints are offsets in depth from there: 0.5 for
  // the rocks, 2 for the duel, 3 for the shrink and 11 for the backstage strike. A row without a
  // pool expects all five to stay empty.
  struct Case {
    A ability;
    Pooling* pool;
    std::vector<glm::vec3> at;
  } cases[] = {
      {A::Backstage, backStab, {{2.7f, 0, 11}}},  {A::Carrot, carrot, {{2.7f, 0, 0}}},
      {A::ChargeForward, carrot, {{2.7f, 0, 0}}}, {A::DropRocks, rocks, {{2.7f, 0, 0.5f}}},
      {A::Duel, taunt, {{2.7f, 0, 2}}},           {A::ShrinkFront, shrink, {{2.7f, 0, 3}}},
      {A::CallPet, backStab, {{2.7f, 0, -1.2f}}}, {A::SideBuff, backStab, {{-0.3f, 0, 0}, {5.7f, 0, 0}}},
      {A::Hunt, backStab, {{1, 0, 8}}},           {A::Bash, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ability));
    // Hints of the row before are handed back first. The list is copied for this, since Return
    // takes entries out of it during the loop.
    for (Pooling* p : {backStab, carrot, rocks, taunt, shrink})
      for (const auto& o : std::vector<Handle<GameObject>>(p->UsingObjects().begin(), p->UsingObjects().end()))
        if (o) p->Return(o.Get());
    AutoBattlerData* data = Record();
    data->initializeAbility = c.ability;
    Fighter("Placed", true, {2.7f, 0, 0}, data, grid);
    for (Pooling* p : {backStab, carrot, rocks, taunt, shrink}) {
      if (p != c.pool) {
        EXPECT_TRUE(p->UsingObjects().empty());
        continue;
      }
      ASSERT_EQ(p->UsingObjects().size(), c.at.size());
      for (std::size_t i = 0; i < c.at.size(); ++i) {
        const glm::vec3 shown = p->UsingObjects()[i]->transform().Position();
        EXPECT_NEAR(glm::distance(shown, c.at[i]), 0.0f, 1e-4) << i;
      }
    }
  }
  ASSERT_FALSE(AutoBattlerBackStageGridHolder::playerSideDatas.Get().empty());
  // The fighter's 2.7 is cut to 2; rounding would give 3.
  EXPECT_EQ(AutoBattlerBackStageGridHolder::playerSideDatas.Get()[0].x, 2) << "the column as a whole number";
}

// A cell is light for the player and dark for the other side while placing, the reverse in the
// fight, and a reversed call flips both.
TEST_F(FighterTest, TheCellColourFollowsSideViewAndReverse) {
  // A player's cell is dark in the battle and the other side's is dark in placement; reverse turns
  // the answer round. So a player in placement with reverse set gives dark, as in the fifth row.
  struct Case {
    bool isPlayer;
    AutoBattlerController::State state;
    bool isReverse, isDark;
  } cases[] = {
      {true, AutoBattlerController::State::Placement, false, false},
      {false, AutoBattlerController::State::Placement, false, true},
      {true, AutoBattlerController::State::Battle, false, true},
      {false, AutoBattlerController::State::Battle, false, false},
      {true, AutoBattlerController::State::Placement, true, true},
      {false, AutoBattlerController::State::Battle, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(&c - cases));
    GameObject* grid = Cell({0, 0, 0}, c.isPlayer);
    auto* slot = grid->GetComponent<AutoBattlerSlot>();
    WorkerSense* fighter = Fighter("Me", c.isPlayer, {0, 0, 0}, nullptr, grid);
    // Changed after the fighter is placed, so the colour checked below comes from the explicit
    // call and not from the placing.
    battle_->_currentState = c.state;
    fighter->SetGridColor(c.isReverse);
    EXPECT_EQ(slot->_redSprite->NormalColor(), c.isDark ? slot->_darkColor : slot->_lightColor);
    battle_->_currentState = AutoBattlerController::State::Placement;
    // The cell is about to be destroyed, so the lists must let go of it before the next row adds
    // its own.
    battle_->_spawnPositions.clear();
    battle_->_opponentSpawnPositions.clear();
    Destroy(grid);
    StepFrames(1);
  }
}

TEST_F(FighterTest, APooledBodyTurnedTwiceLosesOnlyItsVillagePart) {
  WorkerSense* sense = Body("Body", {0, 0, 0});
  GameObject& unit = sense->TheWorker()->gameObject();
  // The handle turns empty if the object is destroyed, so it can be tested after the frame, where
  // a raw pointer could not.
  Handle<WorkerSense> kept(sense);
  // Counts every component that is a collider of some kind, so a second trigger of another shape
  // would be noticed too.
  auto colliders = [](const GameObject& o) {
    return std::count_if(o.Components().begin(), o.Components().end(),
                         [](const auto& c) { return dynamic_cast<Collider*>(c.get()) != nullptr; });
  };
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    sense->TurnToAutoBattler(true, *Record(), nullptr, false);
    // Removal of the village-only child takes effect with the frame; before that the child count
    // could still include it.
    StepFrames(1);
    ASSERT_TRUE(kept) << "the sense's own object stays";
    // Three children were made: renderer, village part and sense. Two are left, and the second
    // turn must not take away another one.
    ASSERT_EQ(unit.ChildCount(), 2);
    EXPECT_EQ(unit.Child(0)->Name(), "Renderer");
    EXPECT_EQ(unit.Child(1), &sense->gameObject());
    EXPECT_EQ(unit.Layer(), SettingConst::LAYER_DETECT);
    EXPECT_EQ(unit.Tag(), WorkerSense::FIGHTER_TAG);
    EXPECT_EQ(sense->gameObject().Layer(), 8) << "the spreading probe still finds it";
    // One body trigger and one probe, however often it is turned.
    EXPECT_EQ(colliders(unit), 1);
    EXPECT_EQ(colliders(sense->gameObject()), 1);
  }
}

// The start: a summoner's start ability comes at once, anyone else's a moment later; with nothing
// cast the first search follows a second on; a back-liner has its foe from the start, unmoved.
TEST_F(FighterTest, TheStartAbilityAndTheFirstSearchComeInTheirOrder) {
  using A = autobattler_data::Ability;
  // The summoner casts within the start call, so it has a foe and moves at once. The front-liner
  // has nothing at first: its cast comes within 0.2 s and its search a second after that. The
  // back-liner knows its foe at once but waits in place.
  struct Case {
    const char* name;
    A start;
    bool isBackline;
    int castsAtOnce;
    bool isFoeAtOnce;
    bool isMovingAtOnce;
  } cases[] = {
      // The summoner's routine ends at once (no wind-up, no clip left) and sends it at a foe.
      {"summoner", A::Rocks, false, 1, true, true},
      {"front-liner", A::Bash, false, 0, false, false},
      {"back-liner", A::Backstab, true, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle_->playerUnits.clear();
    battle_->opponentUnits.clear();
    AutoBattlerData* data = Record();
    data->initializeAbility = c.start;
    WorkerSense* fighter = Fighter("Me", true, {0, 0, 0}, data);
    WorkerSense* opponent = Fighter("Them", false, {5, 0, 0});
    Fight();
    fighter->StartAutoBattler();
    EXPECT_EQ(Abilities(fighter)->initializeAbilityCount, c.castsAtOnce);
    EXPECT_EQ(fighter->Foe(), c.isFoeAtOnce ? opponent : nullptr);
    EXPECT_EQ(fighter->Body()->ObjectMovement()->IsMoving(), c.isMovingAtOnce);
    StepSeconds(0.2);
    EXPECT_EQ(Abilities(fighter)->initializeAbilityCount, 1);
    // A search is pending just for the fighter that has no foe yet; for the others it would only
    // repeat the choice.
    EXPECT_EQ(fighter->IsInvoking(WorkerSense::FIND_OPPONENT), !c.isFoeAtOnce);
    StepSeconds(1.0);
    EXPECT_EQ(fighter->Foe(), opponent);
    // The fighters that had a foe from the start are left out of the movement check, as they may
    // be anywhere in their approach or strike by now.
    EXPECT_TRUE(fighter->Body()->ObjectMovement()->IsMoving() || c.isFoeAtOnce) << "closing in";
    battle_->_currentState = AutoBattlerController::State::Placement;
    StepFrames(1);
  }
}

// Stopping a round under permanent death takes back what its deaths did: each removed worker
// comes back once, the counts drop, and only the hurt marks the round made are cleared.
TEST_F(FighterTest, AStoppedRoundPutsEachFallenWorkerBackOnceAndClearsOnlyItsMarks) {
  using worker_group::Classes;
  using worker_group::SubClasses;
  Save save;
  save.InitializeWorldData(0, 0);
  auto& workers = save.GetWorldData(0)->save_Workers;
  workers.AddWorker(Classes::Miner, "0", "", false, "", false, false, SubClasses::None);
  workers.AddWorker(Classes::Miner, "1", "", false, "", false, false, SubClasses::None);
  // Already hurt before the round began. The undo must leave this mark alone and clear only the
  // one that the round itself makes.
  workers.AddWorker(Classes::Hunter, "2", "", false, "", false, false, SubClasses::None).isHurt = true;
  workers.AddWorker(Classes::Hunter, "3", "", false, "", false, false, SubClasses::None);
  SaveStatic::SetSave(&save);
  Tuning().isPermanentDead = true;
  // Two fighters share this record, so both falls count under one character: a single row with an
  // amount of 2.
  AutoBattlerData* normal = Record();
  normal->isNormal = true;
  normal->character = autobattler_data::Character::Woodcutter;
  normal->_refClasses = Classes::Miner;
  AutoBattlerData* special = Record();
  special->character = autobattler_data::Character::Hunter;
  special->_refClasses = Classes::Hunter;
  std::vector<WorkerSense*> fallen = {Fighter("A", true, {0, 0, 0}, normal), Fighter("B", true, {1, 0, 0}, normal),
                                      Fighter("C", true, {2, 0, 0}, special)};
  Fighter("Foe", false, {5, 0, 0});
  Fight();
  for (WorkerSense* f : fallen) f->TakeDamage(1000.0f, nullptr, false, false);
  ASSERT_EQ(workers.datas.size(), 2u) << "both miners left the save";
  // With both miners gone, the list holds workers 2 and 3, and index 1 is the healthy hunter. The
  // fall had to mark this one, because a hurt hunter could not have been the one fighting.
  ASSERT_TRUE(workers.datas[1].isHurt) << "the hunter that could fight came home hurt";
  ASSERT_EQ(AutoBattlerController::permanentDeadUnits.Get().size(), 1u);
  EXPECT_EQ(AutoBattlerController::permanentDeadUnits.Get()[0].amount, 2);

  battle_->_currentState = AutoBattlerController::State::Ending;
  // True asks for the undo. It is called for each fallen fighter, so every call may restore just
  // one worker, or the same miner would come back twice.
  for (WorkerSense* f : fallen) f->EndAutoBattler(true);
  std::vector<std::string> uids;
  for (const auto& d : workers.datas) uids.push_back(d.uid);
  // Sorted because a restored worker need not return to its old place in the list; only the set of
  // identifiers matters.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(uids, (std::vector<std::string>{"WORKER_0", "WORKER_1", "WORKER_2", "WORKER_3"}));
  for (const auto& d : workers.datas)
    EXPECT_EQ(d.isHurt, d.uid == "WORKER_2") << d.uid << ": the village's own hurt stays";
  EXPECT_TRUE(AutoBattlerController::permanentDeadUnits.Get().empty());
  EXPECT_TRUE(AutoBattlerController::deadUnits.Get().empty());
  for (WorkerSense* f : fallen) EXPECT_FLOAT_EQ(f->GetHp(), 100.0f) << "healed even though it fell";
  SaveStatic::SetSave(nullptr);
}

// At a round's end the standing are healed, their charge emptied and their foe let go, and walk
// back to their cells; the fallen stay where they fell.
TEST_F(FighterTest, AtARoundsEndTheStandingHealAndWalkBackAndTheFallenStayDown) {
  AutoBattlerData* data = Record();
  // Lets the fighter gather skill points, so there is some charge to be emptied at the end.
  data->chargeRate = 5.0f;
  WorkerSense* standing = Fighter("Standing", true, {0, 0, 2}, data, Cell({0, 0, -3}, true));
  WorkerSense* fallen = Fighter("Fallen", true, {1, 0, 2}, data, Cell({1, 0, -3}, true));
  WorkerSense* foe = Fighter("Foe", false, {0, 0, 3});
  Fight();
  // The hit also makes the attacker a foe, which gives the end of the round something to let go
  // of.
  standing->TakeDamage(30.0f, foe, false, false);
  standing->SpUpdate(3.0f);
  fallen->TakeDamage(1000.0f, foe, false, false);
  ASSERT_EQ(standing->Foe(), foe);
  ASSERT_FLOAT_EQ(standing->GetHp(), 70.0f);
  battle_->_currentState = AutoBattlerController::State::Ending;
  // False is the ordinary end of a round: the fallen are not healed or raised, unlike in the
  // stopped round above.
  standing->EndAutoBattler(false);
  fallen->EndAutoBattler(false);
  battle_->_currentState = AutoBattlerController::State::Placement;
  EXPECT_FLOAT_EQ(standing->GetHp(), 100.0f);
  EXPECT_FLOAT_EQ(standing->GetSp(), 0.0f);
  EXPECT_EQ(standing->Foe(), nullptr);
  EXPECT_TRUE(standing->Body()->ObjectMovement()->IsMoving()) << "back to its cell";
  EXPECT_TRUE(fallen->IsDead(true));
  EXPECT_FALSE(fallen->Body()->ObjectMovement()->IsMoving());
  // The way back is 5 units at a speed of 4, about 1.25 s, so three seconds leave ample time. The
  // tolerance of 0.5 allows for stopping a little short.
  StepSeconds(3.0);
  const glm::vec3 at = standing->Body()->transform().Position();
  EXPECT_NEAR(at.x, 0.0f, 0.5f);
  EXPECT_NEAR(at.z, -3.0f, 0.5f);
}

// Two fighters started by the battle find each other, close in and trade blows until one falls.
// Fighters that fill their skill points cast (nothing yet) and fight on.
TEST_F(FighterTest, TwoFightersCloseInAndTradeBlowsUntilOneFalls) {
  for (float chargeRate : {0.0f, 1.0f}) {
    SCOPED_TRACE(chargeRate);
    // At 20 a blow the weaker side's 200 points last ten blows. Its own ten blows of 5 take only
    // 50 of 100, so with equal attack speeds the player has to win.
    AutoBattlerData* strong = Record(100.0f);
    strong->damage = 20.0f;
    strong->chargeRate = chargeRate;
    AutoBattlerData* weak = Record(200.0f);
    weak->damage = 5.0f;
    weak->chargeRate = chargeRate;
    battle_->playerUnits.clear();
    battle_->opponentUnits.clear();
    WorkerSense* player = Fighter("Player", true, {0, 0, 0}, strong);
    WorkerSense* opponent = Fighter("Opponent", false, {6, 0, 0}, weak);
    Fight();
    player->StartAutoBattler();
    opponent->StartAutoBattler();
    // The round's end heals the survivor, so its wounds are read while the fight goes on.
    float lowestPlayerHp = player->GetHp();
    // The limit of 3600 frames ends the loop if the two never meet; the checks below then fail and
    // the test does not hang.
    for (int frame = 0; frame < 60 * 60 && !opponent->IsDead(true) && !player->IsDead(true); ++frame) {
      StepFrames(1);
      lowestPlayerHp = std::min(lowestPlayerHp, player->GetHp());
    }
    EXPECT_TRUE(opponent->IsDead(true)) << "ten blows fell it";
    EXPECT_FALSE(player->IsDead(true));
    EXPECT_LT(lowestPlayerHp, 100.0f) << "the opponent struck back";
    EXPECT_LT(glm::distance(player->transform().Position(), opponent->transform().Position()), 1.5f)
        << "they closed in";
    // Switched off, so that the survivor and the fallen one play no part in the second run with
    // charge.
    player->gameObject().SetActive(false);
    opponent->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace thornveil
