/*
 * Follows a worker through being tinted, hit, knocked out and healed. The fixture builds the scene
 * objects these steps touch, and the tests drive Worker_Hurt directly, then read the outcome from
 * the worker's save record, body sprite, health bar, group and position. A knockout moves a
 * grouped worker into a temporary hurt group, and FinishHealing undoes that, so the healing tests
 * that need a hurt worker first deal it a large hit.
 */
#include "game/units/Worker_Hurt.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/king/King.hpp"
#include "game/king/Stamina_Inventory.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/units/Base_HP_HUD.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// The five tints differ from one another, so an exact match on the body's colour shows which rule
// won.
constexpr Color RED{1, 0, 0, 1}, PINK{1, 0.5f, 0.8f, 1}, CASTER{0, 0.6f, 1, 1}, DEBUFF{0.5f, 0, 0.5f, 1},
    GREY{0.4f, 0.4f, 0.4f, 1};

// The sprite's colour is compared as a glm::vec4, so the database colours are converted to the
// same type for an exact check.
glm::vec4 V(Color c) { return {c.r, c.g, c.b, c.a}; }

// A village of world 0 with the king, the healing registry, the no-house list, an idle area,
// the worker bar pool and database tints; workers come in groups made from the group template.
class WorkerHurtTest : public testing::PlayScene {
 protected:
  WorkerHurtTest() {
    holder_->SetSave(RunningGame(0));
    // Every hit count below rests on this value: damage of 1 takes three hits to bring a worker
    // down, and damage of 2 leaves it with 1 point.
    holder_->GameSetting->normalWorkerHP = 3.0f;
    auto db = std::make_shared<Game_Database>();
    db->redColor = RED;
    db->pinkBeanBuffColor = PINK;
    db->buffCasterBuffColor = CASTER;
    db->debuffColor = DEBUFF;
    db->greyColor = GREY;
    holder_->GameDatabase = db;
    king_ = GameObject::Create("King")->AddComponent<King>();
    healing_ = GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    noHouse_ = GameObject::Create("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
    GameObject* area = GameObject::Create("IdleArea");
    // Lays out two centers of five idle spots each: the first at x -6 and the second at x -8, both
    // with z running from 0 to 4. Both are children of the area before Idle_Position::Build is
    // given it below.
    for (int c = 0; c < 2; ++c) {
      std::vector<glm::vec3> points;
      for (int p = 0; p < 5; ++p) points.push_back({-6.0f - 2.0f * c, 0, 1.0f * p});
      Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), area), "idle", points);
    }
    Idle_Position::Build(*area);
    TemplateLibrary::Register("test_hp_bar", [](GameObject& o) {
      auto* bar = o.AddComponent<HealthBar>();
      bar->_text = GameObject::Create("Text", &o)->AddComponent<Text>();
      bar->_hpFillImage = GameObject::Create("Fill", &o)->AddComponent<Image>();
      auto* height = o.AddComponent<Bubble_Height>();
      height->_transform = Handle<GameObject>(&o);
      bar->_bubbleHeight = height;
    });
    bars_ = GameObject::Create("WorkerHealthBarPooling")->AddComponent<WorkerHealthBarPooling>();
    bars_->_template = std::make_shared<Template>(Template{"test_hp_bar", nullptr});
  }

  // Makes a group from its registered template and fills it with workers named after it, so member
  // 1 of "Woodcutters" is "Woodcutters 1". The templates are registered before Instantiate because
  // the prefab is looked up by its key.
  Worker_Group* Group(const std::string& name, int members, Classes c = Classes::Woodcutter) {
    Worker_Group_Templates::RegisterTemplates();
    const Template prefab{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&prefab);
    o->SetName(name);
    auto* g = o->GetComponent<Worker_Group>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) AddMember(g, name + " " + std::to_string(i), c);
    return g;
  }
  Worker* AddMember(Worker_Group* g, const std::string& name, Classes c) {
    Worker* w = Loose(name, c, "FFFFFF");
    // Membership is held on both sides: the worker keeps a handle to its group, and the group
    // lists the worker. Setting just one would leave the two disagreeing about where the worker
    // belongs.
    w->workerGroup = Handle<Worker_Group>(g);
    g->AddWorkerToGroup(w);
    return w;
  }
  // A worker with a body sprite, its tint, flash and bar holder, in no group.
  Worker* Loose(const std::string& name, Classes c, const std::string& colorCode) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition({0, 0, 20});
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    auto* body = GameObject::Create("Body", o);
    body->AddComponent<SpriteRenderer>();
    auto* tint = o->AddComponent<Red_Sprite>();
    // Fetch comes after the body and its SpriteRenderer have been added, so that there is a sprite
    // under the worker to find.
    tint->Fetch();
    o->AddComponent<Take_Damage_Animation>();
    o->AddComponent<Worker_HP_HUD>()->_hpBarType = Base_HP_HUD::Type::Worker;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    // The renderer object is the child body, not the worker itself. Healing can therefore switch
    // the body off while the worker's own object and components stay active.
    w->worker_Hurt->_objRenderer = Handle<GameObject>(body);
    w->worker_Temporary_Group = o->AddComponent<Worker_Temporary_Group>();
    Save_Workers::Data record;
    record.uid = name;
    record.colorCode = colorCode;
    w->SaveData(record);
    return w;
  }
  static glm::vec4 Tint(Worker* w) { return w->gameObject().GetComponentInChildren<SpriteRenderer>()->color; }
  Beast* Wolf(float atkDmg) {
    // The beast is given a raw pointer to its data, and the fixture owns the record. Holding each
    // one in a unique_ptr keeps its address fixed when the vector grows, so a beast made earlier
    // stays valid after another call.
    auto& data = beastData_.emplace_back(std::make_unique<Beast_Data>());
    data->atkDmg = atkDmg;
    auto* beast = GameObject::Create("Wolf")->AddComponent<Beast>();
    beast->beast_Data = data.get();
    return beast;
  }

  King* king_ = nullptr;
  Wiseman_Healing_Controller* healing_ = nullptr;
  Healing_No_House_Queue* noHouse_ = nullptr;
  WorkerHealthBarPooling* bars_ = nullptr;
  std::vector<std::unique_ptr<Beast_Data>> beastData_;
};

// The first rule that applies tints the body; the worker's own colour code is its normal tint.
TEST_F(WorkerHurtTest, TheBodyTakesTheFirstMatchingTint) {
  Worker* w = Loose("Tinted", Classes::Woodcutter, "336699");
  Worker_Hurt* hurt = w->WorkerHurt();
  hurt->Initialize(w);
  // The code 336699 splits into pairs: 33 is 51 of 255, a red of 0.2, and 99 is 153 of 255, a blue
  // of 0.6. The tolerance absorbs float rounding.
  EXPECT_NEAR(Tint(w).x, 0x33 / 255.0f, 1e-3) << "the first call takes the saved colour code";
  EXPECT_NEAR(Tint(w).z, 0x99 / 255.0f, 1e-3);

  // The rows run from the strongest rule to the weakest, and the rows above the debuffed one also
  // switch on weaker states. The first has all five flags set and must still be red; the pink-bean
  // row carries a caster buff and a debuff too, yet stays pink. A change in the order of the rules
  // would therefore break at least one row.
  struct Case {
    const char* name;
    bool hurt, pinkBean, casterBuff, positiveBuff, debuff;
    glm::vec4 tint;
  } cases[] = {
      {"hurt and buffed", true, true, true, true, true, V(RED)},
      {"pink-bean statue", false, true, true, false, true, V(PINK)},
      {"caster buff", false, false, true, false, true, V(CASTER)},
      {"positive unit buff", false, false, false, true, true, V(CASTER)},
      {"debuffed", false, false, false, false, true, V(DEBUFF)},
      {"normal", false, false, false, false, false, hurt->RedSprite()->NormalColor()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One worker serves all the rows, so each pass overwrites or clears every state before setting
    // its own. Without the clearing, the debuff of one row would still be there in the last row
    // and hide the normal tint.
    w->SaveData()->isHurt = c.hurt;
    w->ObjectMovement()->SetStatueBuffState(false);
    w->isStatueBuffActive = c.pinkBean;
    if (c.pinkBean) {
      holder_->GameSetting->gameSettingData.beanSpeedMultiplier = 0.5f;
      w->ObjectMovement()->SetStatueBuffState(true);
    }
    w->SaveData()->workerBuffsInventory.datas.clear();
    if (c.casterBuff) w->SaveData()->workerBuffsInventory.Add(WorkerBuffsInventory::BuffType::BuffCasterSpeed, 30.0f);
    w->ObjectBuff()->ClearBuffType(Object_Buff::BuffType::Defense, true);
    w->ObjectBuff()->ClearBuffType(Object_Buff::BuffType::Burning, true);
    if (c.positiveBuff) w->ObjectBuff()->AddDamageBuff(Object_Buff::BuffType::Defense, 0.5f, 30.0f, false, false);
    if (c.debuff) w->ObjectBuff()->AddDamageBuff(Object_Buff::BuffType::Burning, 0.0f, 30.0f, false, false);
    hurt->RefreshBodyColor();
    EXPECT_EQ(Tint(w), c.tint);
  }
}

TEST_F(WorkerHurtTest, ATiredWorkerShowsGreyUntilADebuffOutranksIt) {
  Worker_Group* g = Group("Miners", 1, Classes::Miner);
  Worker* w = g->FirstWorker();
  Stamina_List::Data tiredRow;
  tiredRow.isColorChange = true;
  // The group points straight at this local row, whose isColorChange flag is what makes the worker
  // count as tired. No stamina has to be spent to get there.
  g->_staminaData = &tiredRow;
  ASSERT_TRUE(w->IsTired());
  w->WorkerHurt()->RefreshBodyColor();
  EXPECT_EQ(Tint(w), V(GREY));
  w->ObjectBuff()->AddDamageBuff(Object_Buff::BuffType::Burning, 0.0f, 30.0f, false, false);
  w->WorkerHurt()->RefreshBodyColor();
  EXPECT_EQ(Tint(w), V(DEBUFF));
  // The row is a local of this test while the group belongs to the scene, so the pointer is
  // dropped before the row goes out of scope.
  g->_staminaData = nullptr;
}

// Three hits of a beast of attack 1 knock a worker of 3 hit points out, whatever amount the hit
// passes: the bar shows on the hit layer until then, and the third hit drops everything.
TEST_F(WorkerHurtTest, ThreeBeastHitsKnockAWorkerOutOfItsWorkAndIntoAHurtGroup) {
  Worker_Group* g = Group("Woodcutters", 2);
  Worker* w = g->Workers()[1].Get();
  Worker_Hurt* hurt = w->WorkerHurt();
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  // Gives the worker something to lose in each respect checked after the knockout: a target, a
  // running action and one carried resource. Without these, the later checks for a cleared target
  // and an empty inventory would pass even if the knockout did nothing.
  w->ObjectCommand()->TargetResource(tree);
  tree->SetupActionTimerBubble(true);
  w->ObjectState()->CurrentState(Object_State::State::Action);
  w->ObjectInventory()->ResetInventory(1);
  w->ObjectInventory()->currentResources = 1;
  Beast* wolf = Wolf(1.0f);

  for (int hit = 1; hit <= 2; ++hit) {
    // The passed 100 would empty 3 hit points at once. The expected values of 2 after the first
    // hit and 1 after the second show that the beast's own attack of 1 is used instead.
    hurt->TakeDamage(wolf, 100.0f, 0.0f);
    SCOPED_TRACE(hit);
    EXPECT_FLOAT_EQ(hurt->Hp(), 3.0f - hit);
    GameObject* bar = w->gameObject().GetComponent<Worker_HP_HUD>()->HpBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(bar->Layer(), Worker_Hurt::HIT_BAR_LAYER);
    EXPECT_FALSE(hurt->IsHurted());
  }
  EXPECT_EQ(hurt->Attacker(), wolf);
  // The passed amount is now 0, yet the beast's attack still takes the last point, from 1 to 0,
  // and that knocks the worker out.
  hurt->TakeDamage(wolf, 0.0f, 0.0f);
  EXPECT_TRUE(hurt->IsHurted());
  EXPECT_FLOAT_EQ(w->SaveData()->healTimer, 0.0f);
  EXPECT_FALSE(w->gameObject().GetComponent<Worker_HP_HUD>()->IsShown());
  EXPECT_TRUE(bars_->UsingObjects().empty()) << "the bar went back to its pool";
  EXPECT_EQ(w->ObjectCommand()->TargetResource(), nullptr);
  EXPECT_EQ(w->ObjectCommand()->TargetBeast(), nullptr);
  EXPECT_NE(w->ObjectState()->CurrentState(), Object_State::State::Action) << "its work stopped";
  EXPECT_EQ(w->ObjectInventory()->currentResources, 0) << "what it carried reached the floor";
  EXPECT_NE(w->DynamicWorkerGroup(), g);
  ASSERT_NE(w->DynamicWorkerGroup(), nullptr);
  EXPECT_EQ(w->DynamicWorkerGroup()->gameObject().Name(), "Hurted Temporary Group for " + w->gameObject().Name());
  EXPECT_EQ(Tint(w), V(RED));
}

TEST_F(WorkerHurtTest, AFightingBodysFallWithNoAttackerKnocksTheWorkerOutAtOnce) {
  Worker_Group* g = Group("Woodcutters", 1);
  Worker* w = g->FirstWorker();
  // With no attacker there is no beast record to read, so the given amount counts: 9999 against 3
  // hit points ends it in one call.
  w->WorkerHurt()->TakeDamage(nullptr, 9999.0f, 0.0f);
  EXPECT_TRUE(w->WorkerHurt()->IsHurted());
  EXPECT_NE(w->DynamicWorkerGroup(), g);
  EXPECT_EQ(Tint(w), V(RED));
}

TEST_F(WorkerHurtTest, AHitFromABeastWithoutARecordKeepsTheGivenDamage) {
  Worker* w = Loose("Loner", Classes::Woodcutter, "FFFFFF");
  auto* stray = GameObject::Create("Stray")->AddComponent<Beast>();
  // This beast has no beast_Data set, so the passed 2 is what counts and 3 drops to 1. The worker
  // is in no group, and a hit that leaves it standing needs none.
  w->WorkerHurt()->TakeDamage(stray, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(w->WorkerHurt()->Hp(), 1.0f);
}

// A house hides the healing worker; the heal's end shows it, heals it fully and walks a housed
// worker back to its group's spot, while one in no house list stays where it is.
TEST_F(WorkerHurtTest, HealingHidesTheWorkerAndFinishingBringsItBackToItsGroup) {
  for (bool housed : {true, false}) {
    SCOPED_TRACE(housed ? "housed" : "healed where it stands");
    Worker_Group* g = Group(housed ? "Housed" : "Standing", 2);
    Worker* w = g->Workers()[0].Get();
    Worker_Hurt* hurt = w->WorkerHurt();
    hurt->TakeDamage(nullptr, 9999.0f, 0.0f);
    // Set after the hit because a knockout puts healTimer back to 0. StartHealing then takes this
    // 42 over as the temporary timer, and FinishHealing returns that timer to 0.
    w->SaveData()->healTimer = 42.0f;
    if (housed) healing_->workersAssignedToHouse.emplace_back(w);
    hurt->StartHealing();
    EXPECT_FLOAT_EQ(hurt->TemporaryHealTimer(), 42.0f);
    EXPECT_FALSE(hurt->RendererObject()->ActiveSelf());

    // Out of the house somewhere away from its group, standing still.
    StepSeconds(10.0);
    // Stops any walk still under way and places the worker at a known spot, so the distance
    // measured later comes from FinishHealing alone. At a moveSpeed of 4, three seconds could
    // cover about 12 units, well past the 1 unit asked of a housed worker; the other must stay
    // within 0.01.
    w->ObjectMovement()->ForceStopMoving();
    w->InstantSpawn({12, 0, -12});
    const glm::vec3 before = w->transform().Position();
    hurt->FinishHealing(false);
    EXPECT_TRUE(hurt->RendererObject()->ActiveSelf());
    EXPECT_FALSE(hurt->IsHurted());
    EXPECT_FLOAT_EQ(hurt->Hp(), hurt->MaxHp());
    EXPECT_FLOAT_EQ(hurt->TemporaryHealTimer(), 0.0f);
    EXPECT_FALSE(w->SaveData()->isTire);
    StepSeconds(3.0);
    const float moved = glm::distance(w->transform().Position(), before);
    if (housed)
      EXPECT_GT(moved, 1.0f);
    else
      EXPECT_LT(moved, 0.01f);
  }
}

// Healed out of its hurt group, the worker's main group rests and both its stamina bands become
// the band of its new fill.
TEST_F(WorkerHurtTest, HealingOutOfAHurtGroupRestsTheMainGroupAndSetsBothItsBands) {
  auto& table = holder_->GameDatabase->stamina_List.datas;
  // Three bands with upper fills of 0.25, 0.5 and 1.0; just the first is below 0.3 and so changes
  // the body colour.
  for (float percent : {0.25f, 0.5f, 1.0f}) {
    Stamina_List::Data band;
    band.percent = percent;
    band.isColorChange = percent < 0.3f;
    table.push_back(band);
  }
  Worker_Group* g = Group("Resting", 2);
  Loaded().GetWorldData(0)->stamina_Inventory.AddData("Resting", 1);
  g->_isHealingStamina = true;
  // Both pointers start at the lowest band, so each has to be moved by the heal for the checks to
  // hold. They are taken after the last push_back, since a growing vector may move its rows and
  // leave earlier pointers dangling.
  g->_staminaData = g->_staminaDataPreviously = &table[0];
  Worker* w = g->Workers()[0].Get();
  w->WorkerHurt()->TakeDamage(nullptr, 9999.0f, 0.0f);
  ASSERT_TRUE(w->DynamicWorkerGroup()->IsTemporaryGroup());

  w->WorkerHurt()->FinishHealing(false);
  const Stamina_Inventory::Data* record = Loaded().GetWorldData(0)->stamina_Inventory.GetData("Resting");
  ASSERT_NE(record, nullptr);
  EXPECT_GT(record->stamina, 1) << "the main group rested";
  EXPECT_FALSE(g->_isHealingStamina);
  // The expected band is looked up from the group's fill as it stands after the rest, so the test
  // does not depend on how much stamina one heal gives back.
  const Stamina_List::Data* full =
      holder_->GameDatabase->StaminaList().GetData(g->_stamina->GetStaminaLeftFillAmount());
  EXPECT_EQ(g->_staminaData, full);
  EXPECT_EQ(g->_staminaDataPreviously, full);
}

TEST_F(WorkerHurtTest, AWorkerWithoutAGroupRaisesTheNonGroupHeal) {
  Worker* w = Loose("Commander's aide", Classes::Woodcutter, "FFFFFF");
  std::vector<Worker*> heard;
  Subscription s = Worker_Hurt::onHealedNonGroup.Subscribe([&](Worker* who) { heard.push_back(who); });
  w->WorkerHurt()->FinishHealing(true);
  EXPECT_EQ(heard, std::vector<Worker*>{w});
  // A worker with a group goes through the same call but must not raise the event, so the count
  // stays at 1 from the first worker.
  Group("Grouped", 1)->FirstWorker()->WorkerHurt()->FinishHealing(true);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace thornveil
