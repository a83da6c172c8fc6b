/*
 * Takes a beast through its life: set up from a record, fighting, dying, dropping its resources
 * and being recycled. The tests build objects by hand, link their components, call Initialize and
 * then act mostly through TakeDamage, stepping frames or seconds where the result depends on time.
 * Fights run on the bare engine, while drops need a play scene with a save, a database and the
 * drop controller. A beast keeps a pointer to its record, so a record has to live as long as the
 * beast is in use. Some state is static, such as the fog flag, the weakening and the offline
 * reward, and outlasts a single test.
 */
#include "game/beasts/Beast.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/king/King_Sprite_Changer.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/units/ChickenHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/ResourceDropController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BeastTest : public testing::EngineTest {
 protected:
  // The two records differ in hit points, speed and drop, so a value left over from the first one
  // shows when a beast changes to the second.
  BeastTest() {
    own_.uid = "BEAST_OWN";
    own_.hp = 20.0f;
    own_.moveSpeed = 1.5f;
    own_.maxDrop = 1;
    own_.attackPosition = {0.5f, 0.0f, 0.25f};
    other_.uid = "BEAST_OTHER";
    other_.hp = 80.0f;
    other_.moveSpeed = 0.5f;
    other_.maxDrop = 3;
  }
  Beast_Data own_, other_;
};

TEST_F(BeastTest, InitializeTakesTheGivenRecordOrKeepsItsOwn) {
  auto* beast = GameObject::Create("Hen")->AddComponent<Beast>();
  beast->Initialize(nullptr);
  EXPECT_EQ(beast->MaxHp(), 0.0f) << "no record: nothing to set up from";
  beast->beast_Data = &own_;
  // Null means keep the record already set. The call before had none to fall back on and left the
  // beast at 0 hit points.
  beast->Initialize(nullptr);
  EXPECT_EQ(beast->UID(), "BEAST_0_0_0") << "named after where it stood when first asked";
  EXPECT_FLOAT_EQ(beast->Hp(), 20.0f);
  EXPECT_FLOAT_EQ(beast->MoveSpeed(), 1.5f);
  EXPECT_EQ(beast->DropLeft(), 1);
  EXPECT_EQ(beast->AttackPosition(), glm::vec3(0.5f, 0.0f, 0.25f));
  beast->Initialize(&other_);
  EXPECT_EQ(beast->beast_Data, &other_);
  EXPECT_EQ(beast->UID(), "BEAST_0_0_0") << "a new record keeps the name";
  EXPECT_FLOAT_EQ(beast->MaxHp(), 80.0f);
  EXPECT_EQ(beast->DropLeft(), 3);
}

TEST_F(BeastTest, AnAttackTurnsTowardsALiveTargetAndIgnoresAMissingOne) {
  auto* hen = GameObject::Create("Hen");
  hen->transform().SetPosition({5, 0, 0});
  auto* sprite = hen->AddComponent<SpriteRenderer>("hen");
  hen->AddComponent<Object_Facing>()->spriteRenderer = sprite;
  auto* beast = hen->AddComponent<Beast>();
  auto* king = GameObject::Create("King");
  beast->Attack(nullptr);
  EXPECT_EQ(beast->AttackCount(), 0);
  beast->Attack(king);
  EXPECT_EQ(beast->AttackTarget(), king);
  EXPECT_TRUE(sprite->flipX) << "the king stands to its left";
  Destroy(king);
  // Destroy has been called but no frame has run, so the pointer can still be passed. The count
  // stays at the 1 of the earlier attack, which shows that a target on its way out is refused just
  // like a null one.
  beast->Attack(king);
  EXPECT_EQ(beast->AttackCount(), 1);
  StepFrames(1);
  EXPECT_EQ(beast->AttackTarget(), nullptr);
}

// The hunt is over only for a live unit with nothing alive left to fight.
TEST_F(BeastTest, AHuntEndsWhenTheTargetIsGoneOffOrDeadButNeverForADeadHunter) {
  auto* hunter = GameObject::Create("Body")->AddComponent<Beast>();
  hunter->Initialize(&own_);
  auto* prey = GameObject::Create("Boar")->AddComponent<Beast>();
  prey->Initialize(&other_);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "no target";
  hunter->TargetEnemy = prey;
  EXPECT_FALSE(hunter->IsFinishHunt()) << "a live target";
  prey->gameObject().SetActive(false);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a target switched off";
  prey->gameObject().SetActive(true);
  prey->TakeDamage(nullptr, 80.0f, nullptr, nullptr, 0);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a dead target";
  auto* other = GameObject::Create("Hen")->AddComponent<Beast>();
  other->Initialize(&other_);
  hunter->TargetEnemy = other;
  Destroy(&other->gameObject());
  StepFrames(1);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a target destroyed";
  // The hunter has exactly 20 hit points, so this kills it. Its empty target would end the hunt
  // for a live unit, as in the first check, so the hunter's own death has to be weighed before the
  // target.
  hunter->TakeDamage(nullptr, 20.0f, nullptr, nullptr, 0);
  hunter->TargetEnemy = {};
  EXPECT_FALSE(hunter->IsFinishHunt()) << "the hunter itself is dead";
}

// A world-0 game whose database knows the beast's meat and the boss chest.
class BeastDropTest : public testing::PlayScene {
 protected:
  BeastDropTest() {
    beastData_.uid = "BEAST_BOAR";
    beastData_.maxDrop = 6;
    // This text has to match the uid of a drop record in the database. It is the only tie between
    // a beast and what it drops, and a name without a record drops nothing.
    beastData_.objDrop = "DROP_MEAT";
    auto db = std::make_shared<Game_Database>();
    Resources_Drop_Data meat;
    meat.uid = "DROP_MEAT";
    meat.currency_Type = CurrencyType::Food;
    meat.drop_Type = Resources_Drop_Data::Drop_Type::meat;
    Resources_Drop_Data chest;
    chest.uid = "DROP_BOSS_CHEST";
    chest.drop_Type = Resources_Drop_Data::Drop_Type::bossChest;
    chest.beastData.Link(&beastData_);
    db->resources_Drop_Datas = {meat, chest};
    holder_->GameDatabase = db;
    // The holder gets the database and the save before the controller is built and the beast set
    // up, so the drops have a world 0 to be written to.
    holder_->SetSave(RunningGame(0));
    ResourceDropController::Build();
    worker_ = GameObject::Create("Hunter")->AddComponent<Worker>();
    auto* o = GameObject::Create("Boar");
    o->transform().SetPosition({3, 0, 4});
    beast_ = o->AddComponent<Beast>();
    beast_->Initialize(&beastData_);
    StepFrames(1);
  }
  Beast_Data beastData_;
  Worker* worker_ = nullptr;
  Beast* beast_ = nullptr;
};

TEST_F(BeastDropTest, AKilledBeastLaysItsDropForTheHunterAndABossPieceAsAChestWithoutARow) {
  BossPieceData::Data piece;
  piece.uid = "PIECE_BOAR_TUSK";
  // The piece is added to the record after the beast was set up from it and still drops, because
  // the beast reads the record through its pointer at the time of the drop.
  beastData_.bossPieceData.datas = {piece};
  beast_->DropResources(worker_);
  std::vector<int> quantities;
  for (const auto& d : ResourceDropController::Instance->Datas()) {
    quantities.push_back(d->quantity);
    EXPECT_EQ(d->beast, beast_);
    EXPECT_EQ(d->worker.Get(), worker_);
  }
  // The drop of 6 is broken into piles of 5 and 1, and the last 1 is the boss piece.
  EXPECT_EQ(quantities, (std::vector<int>{5, 1, 1}));
  // The meat keeps its two floor rows; the boss piece is tracked by its own record.
  EXPECT_EQ(Loaded().GetWorldData(0)->floorDropHelper.datas.size(), 2u);
  EXPECT_EQ(worker_->PickupDatas().size(), 3u);
}

// A hen of 10 hit points that fights back, with two hunters' worth of attackers.
class BeastFightTest : public testing::EngineTest {
 protected:
  // The ranges of 100 keep distance out of these fights, where most bodies are left at the origin.
  // The hunter body is also a Beast, and isWorker in its record is what makes it react to hits as
  // a hunter does.
  BeastFightTest() {
    hen_.uid = "BEAST_HEN";
    hen_.hp = 10.0f;
    hen_.atkRange = 100.0f;
    hen_.atkCd = 1.0f;
    hunterBody_.uid = "BEAST_HUNTER_BODY";
    hunterBody_.hp = 50.0f;
    hunterBody_.isWorker = true;
    hunterBody_.atkRange = 100.0f;
  }
  Beast* Make(Beast_Data* data, const char* name) {
    auto* b = GameObject::Create(name)->AddComponent<Beast>();
    b->Initialize(data);
    return b;
  }
  // A hunter body aimed at the beast.
  Beast* Attacker(Beast* at) {
    Beast* a = Make(&hunterBody_, "Attacker");
    // The aim matters beyond the hit itself: an attacker that no longer targets the beast counts
    // as stale and causes its list to be emptied.
    a->TargetEnemy = at;
    return a;
  }
  Beast_Data hen_, hunterBody_;
};

TEST_F(BeastFightTest, HitsClampToZeroAndToFullAndADeadBeastDiesAgainWithoutNewDrops) {
  struct Case {
    float first, second, hpAfter;
    bool dead;
  };
  // From 10 hit points, 3 then 25 would reach -18 and stops at 0. A negative hit heals: 10 - 3 +
  // 50 would be 57 and stops at the full 10. The last row lands exactly on 0, which already counts
  // as dead.
  const Case cases[] = {{3.0f, 25.0f, 0.0f, true}, {3.0f, -50.0f, 10.0f, false}, {0.0f, 10.0f, 0.0f, true}};
  for (const Case& c : cases) {
    Beast* hen = Make(&hen_, "Hen");
    int deaths = 0;
    // Beasts of earlier rows are still in the scene and onDead is shared by all beasts, so the
    // count takes in this hen alone.
    auto sub = Beast::onDead.Subscribe([&](Fight_Target* b) { deaths += b == hen; });
    hen->TakeDamage(nullptr, c.first, nullptr, nullptr, 0);
    hen->TakeDamage(nullptr, c.second, nullptr, nullptr, 0);
    EXPECT_EQ(hen->Hp(), c.hpAfter) << c.first << " then " << c.second;
    EXPECT_EQ(hen->IsDead(), c.dead);
    EXPECT_EQ(deaths, c.dead ? 1 : 0);
    if (!c.dead) continue;
    EXPECT_EQ(hen->DropLeft(), 0);
    hen->TakeDamage(nullptr, 1.0f, nullptr, nullptr, 0);
    // Whoever listens to onDead has to cope with hearing of the same beast twice, as the event is
    // raised again for a hit on a dead one.
    EXPECT_EQ(deaths, 2) << "a hit on the dead runs the death again";
    EXPECT_EQ(hen->DropLeft(), 0);
    EXPECT_EQ(hen->Hp(), 0.0f);
  }
}

// A hunter's hit shows the beast's bar; its death hides it, and the fill of the hit that killed
// it (or of a later hit on the dead) does not bring it back.
TEST_F(BeastFightTest, AHitShowsTheBarAndTheDeathHidesItForGood) {
  TemplateLibrary::Register("beast_test_bar", [](GameObject& o) { o.AddComponent<HealthBar>(); });
  auto* pool = GameObject::Create("Bars")->AddComponent<ChickenHealthBarPooling>();
  // The bar comes from this pool and not from the hen, so the pool needs a template to build bars
  // from before the first hit asks for one.
  pool->_template = std::make_shared<Template>(Template{"beast_test_bar", nullptr});
  auto* o = GameObject::Create("Hen");
  auto* hud = o->AddComponent<Beast_HUD>();
  hud->HpBarType(Base_HP_HUD::Type::ChickenLv1);
  auto* hen = o->AddComponent<Beast>();
  hen->beast_HUD = hud;
  hen->Initialize(&hen_);
  EXPECT_FALSE(hud->IsShown()) << "a beast at rest shows no bar";
  Beast* hunter = Attacker(hen);
  hen->TakeDamage(nullptr, 4.0f, hunter, nullptr, 10);
  ASSERT_TRUE(hud->IsShown());
  // The last argument of TakeDamage reaches the bar as its layer.
  EXPECT_EQ(hud->HpBar()->Layer(), 10);
  // 10 - 4 - 6 leaves exactly 0. The same hit both changes the fill and kills, and the hiding has
  // to win over the update that would show the bar.
  hen->TakeDamage(nullptr, 6.0f, hunter, nullptr, 10);
  EXPECT_FALSE(hud->IsShown()) << "the killing hit hides the bar";
  hen->TakeDamage(nullptr, 1.0f, hunter, nullptr, 10);
  hen->UpdateHpBar();
  EXPECT_FALSE(hud->IsShown()) << "a dead beast's bar stays hidden";
  EXPECT_TRUE(pool->UsingObjects().empty()) << "the bar went back to its pool";
}

TEST_F(BeastFightTest, OnlyTheChickenKindsTakeTheMuseumsWeakening) {
  // The share is added to the damage and not taken off it: a hit of 10 at 0.5 costs a chicken 10 ×
  // 1.5 = 15 and leaves 85, while a boar loses the plain 10.
  Beast::chickenWeakenPercentage = std::function<float()>([] { return 0.5f; });
  struct Case {
    autobattler_data::Character character;
    float hpAfter;
  };
  const Case cases[] = {{autobattler_data::Character::SmallChicken, 85.0f},
                        {autobattler_data::Character::MediumChicken, 85.0f},
                        {autobattler_data::Character::BigChicken, 85.0f},
                        {autobattler_data::Character::BlueChicken, 85.0f},
                        {autobattler_data::Character::Boar, 90.0f}};
  for (const Case& c : cases) {
    Beast_Data data = hen_;
    data.hp = 100.0f;
    data.character = c.character;
    Beast* b = Make(&data, "Beast");
    b->TakeDamage(nullptr, 10.0f, nullptr, nullptr, 0);
    EXPECT_FLOAT_EQ(b->Hp(), c.hpAfter) << static_cast<int>(c.character);
    // The record is a local of this loop and the beast points at it, so the beast has to be gone
    // before the next turn. Destroy takes effect as a frame runs, hence the step.
    Destroy(&b->gameObject());
    StepFrames(1);
  }
}

TEST_F(BeastFightTest, ABeastKeepsALiveTargetRecordsNewAttackersAndRetargetsAtRandomInItsCooldown) {
  Beast_Data tough = hen_;
  // Enough hit points to outlast the 43 hits of this test, as a death would hide what is asked
  // about the target.
  tough.hp = 1000.0f;
  Beast* boar = Make(&tough, "Boar");
  Beast* a = Attacker(boar);
  Beast* b = Attacker(boar);
  boar->TakeDamage(nullptr, 1.0f, a, nullptr, 10);
  EXPECT_EQ(boar->TargetEnemy.Get(), a) << "the first attacker becomes its target";
  boar->TakeDamage(nullptr, 1.0f, b, nullptr, 10);
  EXPECT_EQ(boar->TargetEnemy.Get(), a) << "a living target outside cooldown is kept";
  ASSERT_EQ(boar->Attackers().size(), 2u);
  EXPECT_EQ(boar->Attackers()[1].Get(), b);
  boar->TakeDamage(nullptr, 1.0f, b, nullptr, 10);
  EXPECT_EQ(boar->Attackers().size(), 2u) << "an attacker is listed once";

  std::set<Base_Object*> picks;
  // One hit could pick either attacker. Forty draws make it all but certain that both come up, and
  // comparing whole sets also shows that nothing else is picked. The state is set anew before each
  // hit so that every draw falls within the cooldown.
  for (int i = 0; i < 40; ++i) {
    boar->ObjectState()->CurrentState(Object_State::State::Cooldown);
    boar->TakeDamage(nullptr, 1.0f, b, nullptr, 10);
    picks.insert(boar->TargetEnemy.Get());
  }
  EXPECT_EQ(picks, (std::set<Base_Object*>{a, b})) << "in its cooldown it turns on any of its attackers";
}

TEST_F(BeastFightTest, AStaleAttackerListIsEmptiedBeforeTheNewAttackerIsAdded) {
  Beast_Data tough = hen_;
  tough.hp = 1000.0f;
  struct Case {
    const char* name;
    std::function<void(Beast*)> spoil;
  };
  // Three ways for a listed attacker to become stale. The 9999 is far above the 50 hit points of a
  // hunter body, and the destroyed one needs the frame stepped below before it is gone.
  const Case cases[] = {
      {"turned to another target", [](Beast* x) { x->TargetEnemy = {}; }},
      {"dead", [](Beast* x) { x->TakeDamage(nullptr, 9999.0f, nullptr, nullptr, 0); }},
      {"gone", [](Beast* x) { Destroy(&x->gameObject()); }},
  };
  for (const Case& c : cases) {
    Beast* boar = Make(&tough, "Boar");
    Beast* a = Attacker(boar);
    Beast* b = Attacker(boar);
    boar->TakeDamage(nullptr, 1.0f, a, nullptr, 10);
    boar->TakeDamage(nullptr, 1.0f, b, nullptr, 10);
    c.spoil(a);
    StepFrames(1);
    Beast* d = Attacker(boar);
    boar->TakeDamage(nullptr, 1.0f, d, nullptr, 10);
    // One stale entry clears the whole list: b is still alive and still aims at the boar, yet it
    // goes together with a, and the newcomer d is left alone in it.
    ASSERT_EQ(boar->Attackers().size(), 1u) << c.name;
    EXPECT_EQ(boar->Attackers()[0].Get(), d) << c.name;
  }
}

TEST_F(BeastFightTest, AHunterBodyTurnsOnItsAttackerOnlyWithoutALivingTargetAndKeepsNoList) {
  Beast* body = Make(&hunterBody_, "Body");
  Beast* prey = Make(&hen_, "Hen");
  body->TargetEnemy = prey;
  Beast* biter = Make(&hen_, "Biter");
  body->TakeDamage(nullptr, 1.0f, biter, nullptr, 10);
  EXPECT_EQ(body->TargetEnemy.Get(), prey);
  EXPECT_TRUE(body->Attackers().empty());
  // The prey has 10 hit points and dies, which leaves the body without a living target. The same
  // bite that was ignored a moment ago now makes it turn on the biter.
  prey->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  body->TakeDamage(nullptr, 1.0f, biter, nullptr, 10);
  EXPECT_EQ(body->TargetEnemy.Get(), biter);
}

TEST_F(BeastFightTest, TheUidComesFromTheFirstAskedPositionAndSurvivesRecycling) {
  auto* o = GameObject::Create("Hen");
  // The place is set before anything can ask for the uid, because the first answer is kept for
  // good. Each coordinate is cut towards zero: 12.7 gives 12 and -3.9 gives -3, where rounding
  // down would have given -4.
  o->transform().SetPosition({12.7f, 0.0f, -3.9f});
  Beast* hen = o->AddComponent<Beast>();
  hen->Initialize(&hen_);
  auto* respawn = o->AddComponent<Beast_Respawn>();
  hen->beast_Respawn = respawn;
  EXPECT_EQ(hen->UID(), "BEAST_12_0_-3");
  hen->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  // True skips the wait that a dead body otherwise has to serve. No time has passed since the
  // kill, so with false this call would do nothing.
  respawn->RespawnNoTimer({-40.2f, 0.0f, 7.5f}, true);
  EXPECT_FALSE(hen->IsDead());
  EXPECT_EQ(hen->UID(), "BEAST_12_0_-3");
}

TEST_F(BeastFightTest, ADeadBeastIsHiddenAndWithoutAFogOnTheMapARecycledOneShowsAgain) {
  auto* o = GameObject::Create("Hen");
  auto* sprite = o->AddComponent<SpriteRenderer>("hen");
  auto* fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
  fog->spriteRenderers.emplace_back(sprite);
  Beast* hen = o->AddComponent<Beast>();
  hen->spriteRenderer = sprite;
  hen->fog_Of_War_Object_SetActive = fog;
  auto* respawn = o->AddComponent<Beast_Respawn>();
  hen->beast_Respawn = respawn;
  hen->Initialize(&hen_);
  hen->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  // A death does two things: it switches the sprite off and sets isForceHide on the fog component.
  // Recycling has to undo both for the beast to be seen.
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_TRUE(fog->isForceHide);
  respawn->RespawnNoTimer({3, 0, 3}, true);
  EXPECT_TRUE(sprite->Enabled()) << "no fog grid: a recycled beast is seen again";
  EXPECT_FALSE(fog->isForceHide);
}

// Under a laid-out fog a recycled beast shows at once only beside a fog object already shown;
// elsewhere it waits, hidden, for the fog to open over it.
TEST_F(BeastFightTest, ARecycledBeastUnderFogShowsAtOnceOnlyBesideARevealedFogObject) {
  Physics::Attach(*engine_);
  Fog_Of_War_Object_SetActive::isFogLaidOut = true;
  auto* bush = GameObject::Create("Bush");
  bush->transform().SetPosition({10, 0, 10});
  // The bush is given a trigger collider, and physics was attached above, so that it can be found
  // as a neighbour of a recycled beast. One case stands a unit away from it, the other 20 units
  // off along both axes.
  bush->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  auto* bushFog = bush->AddComponent<Fog_Of_War_Object_SetActive>();
  bushFog->spriteRenderers.push_back(bush->AddComponent<SpriteRenderer>("bush"));
  StepFrames(1);
  bushFog->SetRendererActive(true, false);
  // The case beside the bush means something only if the bush is really shown, so the test stops
  // here if it is not.
  ASSERT_TRUE(bushFog->IsActived());
  const struct {
    glm::vec3 at;
    bool shown;
  } cases[] = {{{11, 0, 10}, true}, {{30, 0, 30}, false}};
  for (const auto& c : cases) {
    auto* o = GameObject::Create("Hen");
    auto* sprite = o->AddComponent<SpriteRenderer>("hen");
    auto* fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
    fog->spriteRenderers.emplace_back(sprite);
    Beast* hen = o->AddComponent<Beast>();
    hen->spriteRenderer = sprite;
    hen->fog_Of_War_Object_SetActive = fog;
    auto* respawn = o->AddComponent<Beast_Respawn>();
    hen->beast_Respawn = respawn;
    hen->Initialize(&hen_);
    StepFrames(1);
    hen->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
    ASSERT_FALSE(sprite->Enabled());
    respawn->RespawnNoTimer(c.at, true);
    EXPECT_FALSE(hen->IsDead());
    EXPECT_EQ(sprite->Enabled(), c.shown) << "recycled at " << c.at.x << ", " << c.at.z;
  }
  // The flag is static and physics was attached by hand, so both are put back for the tests that
  // follow.
  Fog_Of_War_Object_SetActive::isFogLaidOut = false;
  Physics::Detach(*engine_);
}

TEST_F(BeastFightTest, ADeadBeastIsReadyToRecycleAfterOneSecondOfGameTime) {
  Beast* hen = Make(&hen_, "Hen");
  auto* respawn = hen->gameObject().AddComponent<Beast_Respawn>();
  hen->beast_Respawn = respawn;
  hen->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
  StepSeconds(0.5);
  EXPECT_FALSE(respawn->IsReadyToRespawn());
  respawn->RespawnNoTimer({5, 0, 5}, false);
  EXPECT_TRUE(hen->IsDead()) << "not ready: the king's call does nothing";
  // Brings the time dead to 1.05 s, a little past the one second so that the rounding of frame
  // steps cannot decide the result.
  StepSeconds(0.55);
  EXPECT_TRUE(respawn->IsReadyToRespawn());
  respawn->RespawnNoTimer({5, 0, 5}, false);
  EXPECT_FALSE(hen->IsDead());
  EXPECT_FLOAT_EQ(hen->Hp(), 10.0f);
  EXPECT_EQ(hen->transform().Position(), glm::vec3(5, 0, 5));
  // A living beast is not ready to respawn, so a second call for more cannot take it for a free
  // body and move it.
  EXPECT_FALSE(respawn->IsReadyToRespawn());
}

TEST_F(BeastFightTest, TheIdleCountdownRunsOnlyWhileTheBeastIsOnScreen) {
  Beast_Data wanderer = hen_;
  wanderer.isWandering = true;
  // An equal minimum and maximum fix the idle time at 1 s, so the 1.2 s stepped later surely
  // covers it while the beast is on screen.
  wanderer.idleTimerMinMax = {1.0f, 1.0f};
  for (bool onScreen : {true, false}) {
    auto* o = GameObject::Create("Hen");
    auto* sprite = o->AddComponent<SpriteRenderer>("hen");
    Beast* hen = o->AddComponent<Beast>();
    hen->spriteRenderer = sprite;
    hen->Initialize(&wanderer);
    // The countdown starts on an even draw; a missed draw tries again after 5 s.
    for (int i = 0; i < 40 && !hen->IsIdleCounting(); ++i) StepSeconds(5.0);
    ASSERT_TRUE(hen->IsIdleCounting());
    // The sprite is switched after the countdown has begun. Off screen the countdown is dropped
    // with time still left on it and no wander begins, so the wander centre is not stored either.
    sprite->SetEnabled(onScreen);
    StepSeconds(1.2);
    EXPECT_EQ(hen->IsStoreSpawnPosition(), onScreen) << "the wander centre is kept on the first wander";
    if (!onScreen) {
      EXPECT_FALSE(hen->IsIdleCounting()) << "off screen it stands still";
      EXPECT_GT(hen->IdleTimer(), 0.0f);
    }
  }
}

// A burning beast dashes to a fresh spot around its home every 2 s (a draw of half its wander
// range, so never beyond the whole range) and stands still once the burn is over.
TEST_F(BeastFightTest, BurningPanicDashesAroundHomeEveryTwoSecondsUntilTheBurnEnds) {
  auto* ground = GameObject::Create("Nav");
  auto* surface = ground->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  // The walkable square reaches 40 units each way, so the whole wander range of 6 around the home
  // at (10, 0, 5) lies inside it and the mesh does not cut a dash short.
  input.walkable.push_back(nav::NavPolygon{{{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {}});
  input.mapRadius = 48;
  std::string error;
  ASSERT_TRUE(surface->Bake(input, error)) << error;
  CalculateDistance::AddTo(*ground);
  Beast_Data boar = hen_;
  boar.hp = 1000.0f;
  boar.moveSpeed = 1.0f;
  boar.wanderRange = 6.0f;
  Beast* b = Make(&boar, "Boar");
  const glm::vec3 home(10, 0, 5);
  b->transform().SetPosition(home);
  // Home is given by hand because a beast otherwise stores its wander centre on its first wander,
  // and this one has not wandered yet.
  b->spawnPosition = home;
  b->ObjectBuff()->AddDamageOverTimeDebuff(Object_Buff::BuffType::Burning, 1.0f, 1.0f, 9.0f);
  b->StartBurningPanicMove();
  std::vector<glm::vec3> spots;
  glm::vec3 last = b->transform().Position();
  StepSeconds(1.9);
  EXPECT_EQ(b->transform().Position(), last) << "the first dash waits 2 s";
  // The clock stands at 1.9 s. Each turn steps 0.2 s over the next even second, where the dash
  // falls, then 1.8 s of rest, so the four dashes come at 2, 4, 6 and 8 s and the loop ends at 9.9
  // s.
  for (int i = 0; i < 4; ++i) {
    StepSeconds(0.2);
    const glm::vec3 at = b->transform().Position();
    EXPECT_NE(at, last) << "dash " << i;
    EXPECT_LE(glm::distance(at, home), boar.wanderRange + 1e-3f) << "dash " << i;
    last = at;
    StepSeconds(1.8);
    EXPECT_EQ(b->transform().Position(), last) << "a 2 s pause after dash " << i;
  }
  StepSeconds(2.0);  // the burn is over at 9 s
  last = b->transform().Position();
  StepSeconds(6.0);
  EXPECT_EQ(b->transform().Position(), last) << "no dash after the burn";
  EXPECT_FALSE(b->IsDead());
  EXPECT_LT(b->Hp(), 1000.0f) << "the burn hurt";
}

// A kill by a hunter lays piles for the worker; any other kill pays the drop into storage.
TEST_F(BeastDropTest, AHuntersKillSplitsTheDropIntoPilesApartAndOtherKillsPayStorage) {
  auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  input.walkable.push_back(nav::NavPolygon{{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
  input.mapRadius = 32;
  std::string error;
  ASSERT_TRUE(surface->Bake(input, error)) << error;
  beastData_.maxDrop = 47;
  beastData_.hp = 1.0f;
  // Set up again because what is left to drop is taken from the record at Initialize. Without it
  // the beast would still hold the 6 from the fixture.
  beast_->Initialize(&beastData_);
  // The hunter is passed as the fourth argument, the worker, with no attacker given. It decides
  // that the drop is laid in piles and not paid into storage.
  beast_->TakeDamage(nullptr, 1.0f, nullptr, worker_, 0);
  std::vector<int> quantities;
  for (const auto& d : ResourceDropController::Instance->Datas()) quantities.push_back(d->quantity);
  // The amount is broken down from the largest pile size: 47 = 20 + 20 + 5 + 1 + 1.
  EXPECT_EQ(quantities, (std::vector<int>{20, 20, 5, 1, 1}));
  const auto& at = beast_->DropPositions();
  for (std::size_t i = 0; i < at.size(); ++i)
    for (std::size_t j = i + 1; j < at.size(); ++j) EXPECT_GE(glm::distance(at[i], at[j]), 1.0f);

  const int before = Loaded().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food);
  auto* o = GameObject::Create("Boar 2");
  Beast* other = o->AddComponent<Beast>();
  other->Initialize(&beastData_);
  other->TakeDamage(nullptr, 1.0f, nullptr, nullptr, 0);
  EXPECT_EQ(Loaded().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food), before + 47);
  EXPECT_EQ(ResourceDropController::Instance->Datas().size(), 5u) << "no pile for a kill without a hunter";
}

// Save → restart → storage: a 64 s hunt of a beast dropping 10 food, cut off by a quit and
// restarted 16 s later, lays the share the time away covered (2) on the floor once; the hunt
// goes back to the replay as a fresh one, whose own kill pays its whole drop.
TEST_F(BeastDropTest, AHuntCutOffByAQuitCreditsItsShareOnceAndTheFreshHuntPaysItsOwnKills) {
  auto* replay = GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
  auto* display = GameObject::Create("Display")->AddComponent<King_Sprite_Changer>();
  (void)display;
  Save save = RunningGame(16);
  Save_Work_Lists::WorkData hunt;
  hunt.uid = "HUNT_1";
  hunt.workerUID = "HUNTER_1";
  hunt.isMigrated = true;
  hunt.worker_Group_Type = worker_group::Classes::Hunter;
  hunt.eta = 64.0f;
  Save_Work_Lists::WorkData::ResourceData target;
  target.uid = "BEAST_OLD";
  target.rewardType = CurrencyType::Food;
  target.rewardAmount = 10;
  hunt.resourceDatas.push_back(target);
  save.GetWorldData(0)->save_Work_Lists.datas.push_back(hunt);
  Save reread;  // the restart reads the file the quit wrote
  // Going through text shows that the hunt survives being written and read. A field lost on the
  // way would be missing from the credit or from the replayed hunt below.
  ASSERT_TRUE(json::FromJson(json::ToJson(save), reread).ok);
  Open(std::move(reread));
  for (int i = 0; i < 10 && !play_->IsGameStarted(); ++i) StepFrames(1);
  ASSERT_TRUE(play_->IsGameStarted());
  World_Controller::onInit().Raise();  // the world's start hands the time away's work out

  // Taken after Open, which puts the reread save in place of the one the fixture had loaded.
  Inventory& inventory = Loaded().GetWorldData(0)->inventory;
  // The share is 10 × 16 / 64 = 2.5, cut down to 2. It goes to the floor and has yet to be carried
  // into storage.
  EXPECT_EQ(Save_Work_Lists::foodOfflineReward, 2);
  EXPECT_EQ(inventory.Store(CurrencyType::Food)->FloorAmount(), 2);
  EXPECT_TRUE(Loaded().GetWorldData(0)->save_Work_Lists.datas.empty()) << "the record is spent";
  ASSERT_EQ(replay->_datas.size(), 1u) << "the unfinished hunt goes back to its group";
  EXPECT_EQ(replay->_datas[0].workerUID, "HUNTER_1");

  // Only once: another start over the same save credits nothing more.
  Save_Work_Lists::TimePass(16, &Loaded(), nullptr, false);
  EXPECT_EQ(Save_Work_Lists::foodOfflineReward, 0);

  // The fresh hunt's kill pays the new beast's whole drop, not what was left of the old hunt.
  beastData_.maxDrop = 10;
  beastData_.hp = 1.0f;
  // Read just before the kill, so that the comparison below measures the fresh beast's 10 alone
  // and not what the restart may have changed.
  const int before = inventory.GetStorageAmount(CurrencyType::Food);
  Beast* fresh = GameObject::Create("Fresh boar")->AddComponent<Beast>();
  fresh->Initialize(&beastData_);
  fresh->TakeDamage(nullptr, 1.0f, nullptr, nullptr, 0);
  EXPECT_EQ(inventory.GetStorageAmount(CurrencyType::Food), before + 10);
  EXPECT_EQ(inventory.Store(CurrencyType::Food)->FloorAmount(), 2) << "the old hunt's share is not paid again";
  // The reward is static, so it is cleared for the next test.
  Save_Work_Lists::foodOfflineReward = 0;
}

TEST_F(BeastDropTest, AKillWithoutItsDropRecordDropsNothingAndSaysSo) {
  Beast_Data stray = beastData_;
  stray.uid = "BEAST_STRAY";
  // The copy keeps the boar's drop of 6, so there is an amount to pay and the name without a
  // record is the sole reason that nothing arrives.
  stray.objDrop = "DROP_NONE";
  stray.hp = 1.0f;
  auto* o = GameObject::Create("Stray");
  Beast* b = o->AddComponent<Beast>();
  b->Initialize(&stray);
  const int before = Loaded().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food);
  b->TakeDamage(nullptr, 1.0f, nullptr, nullptr, 0);
  EXPECT_TRUE(b->IsDead());
  EXPECT_EQ(Loaded().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food), before);
  EXPECT_TRUE(ResourceDropController::Instance->Datas().empty());
  // The log has to name the missing record, since neither storage nor the floor shows that a drop
  // was lost.
  EXPECT_TRUE(log_->Contains("DROP_NONE"));
}

TEST_F(BeastDropTest, TheBossPieceIsHandledOncePerLife) {
  BossPieceData::Data piece;
  piece.uid = "PIECE_BOAR_TUSK";
  beastData_.bossPieceData.datas = {piece};
  beast_->DropResources(nullptr);
  // The second call finds the piece already handled and adds no delivery, which matters because a
  // hit on a dead beast runs its death again.
  beast_->DropResources(nullptr);
  const auto& deliveries = Loaded().bossPieceInventory.deliveryDatas;
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_TRUE(deliveries[0].isDeliveried) << "without a hunter the piece goes straight to the museum";
  // Null keeps the record but starts a new life, and that clears the mark that this life's piece
  // has been handed out.
  beast_->Initialize(nullptr);
  beast_->DropResources(nullptr);
  EXPECT_EQ(Loaded().bossPieceInventory.deliveryDatas.size(), 2u) << "a new life, a new piece";
}

}  // namespace
}  // namespace thornveil
