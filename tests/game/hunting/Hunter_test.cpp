#include "game/hunting/Hunter.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"

#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class HunterTest : public testing::EngineTest {};

// A hunter fights through its body: the body's fall hurts the worker, and a foe hunter counts as
// dead when its body is.
TEST_F(HunterTest, AFallenBodyHurtsItsWorkerAndDecidesWhetherTheHunterIsDead) {
  auto* o = GameObject::Create("Hunter worker");
  auto* worker = o->AddComponent<Worker>();
  o->AddComponent<Worker_Hurt>();
  auto* bodyObject = GameObject::Create("Body", o);
  auto* body = bodyObject->AddComponent<Hunter>();
  body->worker = worker;
  auto* bodySense = bodyObject->AddComponent<WorkerSense>();
  body->senseHp = 2.0f;  // the body is the unit its sense reads
  worker->worker_Hunter = body;
  worker->senseHp = 0.0f;  // the worker's own values never decide a hunter's fight

  auto* attacker = GameObject::Create("Attacker")->AddComponent<Worker>();
  Object_Command* command = attacker->ObjectCommand();
  command->Foe(worker);
  EXPECT_FALSE(command->IsOpponentDead());
  bodySense->TakeDamage(2.0f, nullptr, false, false);
  EXPECT_TRUE(command->IsOpponentDead());

  EXPECT_FALSE(worker->IsHurt());
  body->OnSetupHpWhenDead();
  EXPECT_TRUE(worker->IsHurt());
}

// A hunter healed of the hurt its body's fall gave it fights again: the body stands at full
// health and no longer counts as dead.
TEST_F(HunterTest, HealingTheWorkerRaisesItsFallenBody) {
  auto* o = GameObject::Create("Hunter worker");
  auto* worker = o->AddComponent<Worker>();
  auto* hurt = o->AddComponent<Worker_Hurt>();
  worker->worker_Hurt = hurt;
  Hunter& body = Hunter::GiveTo(*worker);
  body.Hp(0.0f);
  body.MaxHp(20.0f);
  ASSERT_TRUE(body.IsDead());
  hurt->FinishHealing(false);
  EXPECT_FALSE(body.IsDead());
  EXPECT_FLOAT_EQ(body.Hp(), body.MaxHp());
}

// The lost fight shows over the worker: the Dead emoji for 2 s on the bubbles' layer, and once it
// hides the worker lets go of the bubble so a later emoji takes a fresh one.
TEST_F(HunterTest, AFallenBodyShowsTheDeadEmojiOverItsWorkerForTwoSeconds) {
  TemplateLibrary::Register("hunter_test_emoji", [](GameObject& o) { o.AddComponent<Emoji_Bubble>(); });
  auto* emojis = GameObject::Create("Emojis")->AddComponent<EmojiBubblePooling>();
  emojis->_template = std::make_shared<Template>(Template{"hunter_test_emoji", nullptr});

  auto* o = GameObject::Create("Hunter worker");
  auto* worker = o->AddComponent<Worker>();
  o->AddComponent<Worker_Hurt>();
  auto* body = GameObject::Create("Body", o)->AddComponent<Hunter>();
  body->worker = worker;
  worker->worker_Hunter = body;
  o->transform().SetPosition({4, 0, -2});

  body->OnSetupHpWhenDead();
  EXPECT_TRUE(worker->IsHurt());
  ASSERT_EQ(emojis->UsingObjects().size(), 1u);
  GameObject* shown = emojis->UsingObjects()[0].Get();
  auto* bubble = shown->GetComponent<Emoji_Bubble>();
  EXPECT_EQ(worker->EmojiBubble(), bubble) << "the emoji is the worker's, not the body's";
  EXPECT_TRUE(bubble->IsUsing());
  EXPECT_FLOAT_EQ(bubble->_showTimer, Hunter::DEAD_EMOJI_SECONDS);
  EXPECT_FLOAT_EQ(Hunter::DEAD_EMOJI_SECONDS, 2.0f);
  EXPECT_EQ(shown->Layer(), 10);
  EXPECT_FLOAT_EQ(shown->transform().LocalScale().x, 1.0f);

  StepSeconds(1.5);
  EXPECT_TRUE(bubble->IsUsing()) << "still showing before its 2 s are up";
  StepSeconds(1.0);
  EXPECT_FALSE(bubble->IsUsing());
  EXPECT_TRUE(emojis->UsingObjects().empty()) << "the bubble went back to its pool";
  Emoji_Bubble* next = worker->EmojiBubble();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(emojis->UsingObjects().size(), 1u) << "a later emoji takes a bubble anew";
}

// Without an emoji pool the fall still hurts the worker.
TEST_F(HunterTest, AFallenBodyWithoutAnEmojiPoolStillHurtsItsWorker) {
  auto* o = GameObject::Create("Hunter worker");
  auto* worker = o->AddComponent<Worker>();
  o->AddComponent<Worker_Hurt>();
  auto* body = GameObject::Create("Body", o)->AddComponent<Hunter>();
  body->worker = worker;
  worker->worker_Hunter = body;
  body->OnSetupHpWhenDead();
  EXPECT_TRUE(worker->IsHurt());
  EXPECT_EQ(worker->EmojiBubble(), nullptr);
}

// A hunter worker with its body, in a world-0 game whose tuning gives heroes and advanced
// workers their damage bonuses.
class HunterDamageTest : public testing::PlayScene {
 protected:
  HunterDamageTest() {
    auto& g = holder_->GameSetting->gameSettingData;
    g.heroWorkerDamageIncreasePercent = 0.5f;
    g.heroWorkerChargeAttackDamageIncreasePercent = 0.2f;
    g.isHeroHunterChargeAttack = true;
    g.advancedWorkerDamageIncreasePercent = 0.25f;
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    bodyData_.uid = "BEAST_HUNTER";
    bodyData_.isWorker = true;
    bodyData_.hp = 30.0f;
    bodyData_.atkDmg = 10.0f;
    bodyData_.atkRange = 4.0f;
    bodyData_.heroRange = 7.0f;
  }
  Hunter* Body(bool hero, bool advanced) {
    auto* o = GameObject::Create("Hunter");
    auto* w = o->AddComponent<Worker>();
    w->SaveData()->isHero = hero;
    w->SaveData()->isAdvanced = advanced;
    auto* body = o->AddComponent<Hunter>();
    body->worker = w;
    w->worker_Hunter = body;
    body->beast_Data = &bodyData_;
    return body;
  }
  std::shared_ptr<Game_Database> db_;
  Beast_Data bodyData_;
};

TEST_F(HunterDamageTest, HeroesAndAdvancedWorkersGetTheirBonusAndTheWorldAndAurasTakeTheirShare) {
  struct Case {
    const char* name;
    bool hero, advanced;
    std::vector<float> mapRates;
    float aura;  // a boss's damage reduction on the worker, 0 for none
    float expected;
  };
  const Case cases[] = {
      {"a plain hunter", false, false, {}, 0.0f, 10.0f},
      {"a hero with its charge", true, false, {}, 0.0f, 10.0f * 1.5f * 1.2f},
      {"an advanced hero gets only the advanced bonus", true, true, {}, 0.0f, 12.5f},
      {"world rate 0.1 and an aura of 0.2 leave 70 %", false, false, {0.1f}, 0.2f, 7.0f},
      {"a world past the rate list takes nothing", false, false, {}, 0.0f, 10.0f},
      {"rate and aura above 1 leave nothing, never a heal", false, false, {0.7f}, 0.6f, 0.0f},
  };
  for (const Case& c : cases) {
    db_->mapDamageRates = c.mapRates;
    Hunter* body = Body(c.hero, c.advanced);
    if (c.aura > 0.0f) {
      auto* debuff = GameObject::Create("Aura")->AddComponent<BossDebuff>();
      debuff->Setup({BossDebuffType::moveSpeedReduction, BossDebuffType::damageReduction}, {0.9f, c.aura});
      body->worker->RefreshDebuff(debuff, true);
    }
    EXPECT_NEAR(body->GetAttackDamage(10.0f), c.expected, 1e-4f) << c.name;
  }
}

TEST_F(HunterDamageTest, AHerosRangeIsItsHeroRangeAndAHurtWorkersBodyCountsAsDead) {
  Hunter* hero = Body(true, false);
  Hunter* plain = Body(false, false);
  EXPECT_FLOAT_EQ(hero->AttackRange(), 7.0f);
  EXPECT_FLOAT_EQ(plain->AttackRange(), 4.0f);
  plain->Initialize(nullptr);
  EXPECT_FALSE(plain->IsDead());
  plain->worker->gameObject().AddComponent<Worker_Hurt>()->IsHurted(true);
  EXPECT_GT(plain->Hp(), 0.0f);
  EXPECT_TRUE(plain->IsDead());
}

// The body comes with its own bar holder of a worker's bar, once, and a beast's blow shows it: a
// hunt shows the hunters' bars beside the beast's.
TEST_F(HunterDamageTest, TheBodyHoldsAWorkersBarThatABeastsBlowShows) {
  TemplateLibrary::Register("hunter_test_bar", [](GameObject& o) { o.AddComponent<HealthBar>(); });
  auto* pool = GameObject::Create("Bars")->AddComponent<WorkerHealthBarPooling>();
  pool->_template = std::make_shared<Template>(Template{"hunter_test_bar", nullptr});
  auto* w = GameObject::Create("Hunter")->AddComponent<Worker>();
  Hunter& body = Hunter::GiveTo(*w);
  EXPECT_EQ(&Hunter::GiveTo(*w), &body);
  EXPECT_EQ(w->worker_Hunter.Get(), &body);
  EXPECT_EQ(body.worker.Get(), w);
  ASSERT_NE(body.beast_HUD.Get(), nullptr);
  EXPECT_EQ(w->gameObject().GetComponentsInChildren<Beast_HUD>(true).size(), 1u)
      << "a second call adds no second holder";
  EXPECT_EQ(body.beast_HUD->HpBarType(), Base_HP_HUD::Type::Worker);

  body.Initialize(&bodyData_);
  EXPECT_FALSE(body.beast_HUD->IsShown());
  Beast_Data henData;
  henData.uid = "BEAST_HEN";
  henData.hp = 10.0f;
  auto* hen = GameObject::Create("Hen")->AddComponent<Beast>();
  hen->Initialize(&henData);
  body.TakeDamage(nullptr, 3.0f, hen, nullptr, 10);
  EXPECT_TRUE(body.beast_HUD->IsShown());
  EXPECT_EQ(pool->UsingObjects().size(), 1u);

  // Off on an explorer trip the body is not readied again and its bar goes.
  w->worker_Explorer = w->gameObject().AddComponent<Worker_Explorer>();
  w->worker_Explorer->IsUsing(true);
  body.PreInitialize(nullptr);
  EXPECT_FALSE(body.beast_HUD->IsShown());
  EXPECT_TRUE(pool->UsingObjects().empty());
}

TEST_F(HunterDamageTest, ABodyOutsideAHuntingGroupStaysUnreadyAndRaisesNoSync) {
  int synced = 0;
  auto sub = Beast::onBeastSync.Subscribe([&](engine::Handle<Fight_Target>) { ++synced; });
  Hunter* away = Body(false, false);
  away->worker->worker_Explorer = away->gameObject().AddComponent<Worker_Explorer>();
  away->worker->worker_Explorer->IsUsing(true);
  away->PreInitialize(nullptr);
  EXPECT_FLOAT_EQ(away->MaxHp(), 0.0f) << "on an explorer trip the body is not set up";
  Hunter* loose = Body(false, false);
  loose->PreInitialize(nullptr);
  EXPECT_FLOAT_EQ(loose->MaxHp(), 0.0f) << "without a group neither";
  EXPECT_EQ(synced, 0);
}

}  // namespace
}  // namespace thornveil
