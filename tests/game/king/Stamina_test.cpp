/*
 * Exercises how a worker group's stamina record is created, spent, refilled and limited, using
 * real groups, a real save and the group template. The fixture puts settings, database and save in
 * one holder, and the code under test reads the same objects, so a value changed through Table()
 * or World() counts in the next call. A record is tied to its group by the object's name, not by a
 * pointer, so the name decides whether a record is new or continued. Spending goes through
 * Worker_Group, joining and resting through Stamina, and the last test drives the same path from
 * King.
 */
#include "game/king/Stamina.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel_Stamina_Dot.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// A save of world 0 with the stamina key unlocked and a stamina table of four bands, full to
// spent (the last forces a rest); groups come from the worker-group template.
class StaminaTest : public testing::EngineTest {
 protected:
  // The database is filled before the first frame is stepped, and the save is set after it.
  // SaveStatic must get the address of the holder's save, because the local one has been moved
  // from and ends with this constructor.
  StaminaTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Stamina_List& table = Table();
    table.boxDatas.woodcutter = 5;
    table.staminaBoxPerRequest = 1;
    table.staminaBoxRecoveryPerWorkerAdded = 1;
    for (auto [id, percent, forceRest] :
         {std::tuple{1, 1.0f, false}, {2, 0.6f, false}, {3, 0.3f, false}, {4, 0.0f, true}})
      table.datas.push_back({id, percent, 0.1f * static_cast<float>(id), 0.0f, false, false, forceRest});
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    save.unlockedFeatures.push_back(Unlock_List::STAMINA);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    Worker_Group_Templates::RegisterTemplates();
  }
  // The static pointer outlives the fixture, so it is cleared here to keep it from pointing at
  // this test's save in the next test.
  ~StaminaTest() override { SaveStatic::SetSave(nullptr); }

  Stamina_List& Table() { return holder_->GameDatabase->stamina_List; }
  Save::Data& World() { return *holder_->Save().GetWorldData(0); }
  // The name is set before Initialize, since the record is looked up by it.
  Worker_Group* MakeGroup(const std::string& name, Classes classes = Classes::Woodcutter, bool isHero = false) {
    const Template group{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&group, nullptr);
    o->SetName(name);
    auto* g = o->GetComponent<Worker_Group>();
    g->Initialize(classes, worker_group::SubClasses::None, isHero, false);
    return g;
  }
  static Stamina& Of(Worker_Group* g) { return *g->gameObject().GetComponent<Stamina>(); }
  // Reads the record in the save rather than asking the component. The result of GetData is
  // dereferenced directly, so a record under the group's name must exist before the call.
  int Saved(const Worker_Group* g) { return World().stamina_Inventory.GetData(g->gameObject().Name())->stamina; }

  Scriptable_Object_Holder* holder_ = nullptr;
};

TEST_F(StaminaTest, TheMaximumIsTheClassesBoxesKeptWithinThreeToNineAndFiveForAHero) {
  struct Case {
    int boxes;
    bool isHero;
    int max;
  };
  int n = 0;
  // Twelve boxes are cut to 9, two are raised to 3 and six stay as they are. A hero gets 5 from
  // either twelve or two, so the table has no say there.
  for (const Case& c :
       {Case{12, false, 9}, Case{2, false, 3}, Case{6, false, 6}, Case{12, true, 5}, Case{2, true, 5}}) {
    SCOPED_TRACE(std::to_string(c.boxes) + (c.isHero ? " hero" : ""));
    Table().boxDatas.miner = c.boxes;
    // A fresh name for each case gives each a new record. With a repeated name the group would
    // continue the earlier record instead of starting full.
    Worker_Group* g = MakeGroup("Miners " + std::to_string(n++), Classes::Miner, c.isHero);
    Of(g).Initialize(true);
    EXPECT_EQ(Of(g).MaxStamina(), c.max);
    EXPECT_EQ(Saved(g), c.max) << "a new group's record starts full";
  }
}

TEST_F(StaminaTest, WithoutTheTableTheMaximumFallsBackToThreeUntilTheTableIsThere) {
  Worker_Group* g = MakeGroup("Woodcutters");
  // This copy keeps the database alive while the holder's pointer is null, so the same table can
  // be put back.
  auto database = holder_->GameDatabase;
  holder_->GameDatabase = nullptr;
  EXPECT_EQ(Of(g).MaxStamina(), Stamina::LOWEST_STAMINA);
  holder_->GameDatabase = database;
  EXPECT_EQ(Of(g).MaxStamina(), 5) << "the fallback is not remembered";
}

TEST_F(StaminaTest, AnAcceptSpendsAFreeRequestOrItsBoxesOnlyOnceTheKeyIsUnlocked) {
  struct Case {
    const char* why;
    int stamina, perRequest, free;
    bool unlocked;
    int accepts, staminaAfter, freeAfter;
  };
  // In the first case one box is left and a request costs two, so the accept stops at 0 and the
  // second accept stays there. In the third the first accept uses the free request and the second
  // takes a box, 4 to 3. In the last the single accept lands on 9 itself, not on 8.
  const Case cases[] = {
      {"never below 0", 1, 2, 0, true, 2, 0, 0},
      {"a free request pays instead", 4, 1, 1, true, 1, 4, 0},
      {"free requests first, then boxes", 4, 1, 1, true, 2, 3, 0},
      {"locked: nothing spent", 4, 1, 1, false, 2, 4, 1},
      {"a new day's refill drops to at most 9", Stamina_Inventory::NEW_DAY_STAMINA, 1, 0, true, 1, 9, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Table().staminaBoxPerRequest = c.perRequest;
    World().freeStaminaRequest = c.free;
    // The fixture has already unlocked the key, so the list is emptied before the case decides.
    holder_->Save().unlockedFeatures.clear();
    if (c.unlocked) holder_->Save().unlockedFeatures.push_back(Unlock_List::STAMINA);
    Worker_Group* g = MakeGroup("Woodcutters " + std::to_string(n++));
    // Puts the case's amount in directly, because Initialize(true) would start a new record full.
    World().stamina_Inventory.AddData(g->gameObject().Name(), c.stamina);
    for (int i = 0; i < c.accepts; ++i) g->DeplateGroupStamina(false);
    EXPECT_EQ(Saved(g), c.staminaAfter);
    EXPECT_EQ(World().freeStaminaRequest, c.freeAfter);
  }
}

TEST_F(StaminaTest, AJoiningWorkerBringsBoxesBackAndRestRefills) {
  // Each step continues from the record the previous one left: 5, set to 2, then 3, 3, 5 and 1.
  Worker_Group* g = MakeGroup("Woodcutters");
  Of(g).Initialize(true);
  ASSERT_EQ(Saved(g), 5);
  World().stamina_Inventory.GetData("Woodcutters")->stamina = 2;
  Of(g).Initialize(true);
  EXPECT_EQ(Saved(g), 3) << "one box back for the new worker";
  Of(g).Initialize(false);
  EXPECT_EQ(Saved(g), 3) << "a restored worker brings nothing";
  Of(g).Rest(false);
  EXPECT_EQ(Saved(g), 5);
  // The group is full at this point, so ending at 1 shows that the heal sets the amount and does
  // not add to it.
  Of(g).Rest(true);
  EXPECT_EQ(Saved(g), 1) << "a wiseman's heal leaves one box";
  EXPECT_EQ(World().stamina_Inventory.datas.size(), 1u) << "one record per group";
}

TEST_F(StaminaTest, TheSavesDailyResetRefillsEveryRecord) {
  // No group objects exist here: the reset works on the records alone and gives an empty and a
  // part-filled one the same amount, whatever the class maximum.
  World().stamina_Inventory.AddData("Woodcutters", 0);
  World().stamina_Inventory.AddData("Miners", 4);
  holder_->Save().DayChanged();
  for (const auto& d : World().stamina_Inventory.datas) EXPECT_EQ(d.stamina, Stamina_Inventory::NEW_DAY_STAMINA);
}

// After a day change a group of five boxes spends from 9 down, counts as full while it holds
// 5 or more (dots and bands alike) and is brought to 5 by the next worker placed in it.
TEST_F(StaminaTest, AfterADayChangeAGroupSpendsFromNineAndStaysFullUntilBelowItsMaximum) {
  Worker_Group* g = MakeGroup("Woodcutters");
  Of(g).Initialize(true);
  holder_->Save().DayChanged();
  auto* dotsObject = GameObject::Create("Dots");
  auto* dots = dotsObject->AddComponent<Request_Panel_Stamina_Dot>();
  for (int i = 0; i < Stamina::MAX_STAMINA; ++i) {
    GameObject* dot = GameObject::Create("Dot", dotsObject);
    dots->objDots.emplace_back(dot);
    dots->imgDotsFill.emplace_back(GameObject::Create("Fill", dot)->AddComponent<Image>());
  }
  // Each fill is a child of its dot, so a fill counts only while its dot is active too.
  auto filled = [&] {
    int n = 0;
    for (const auto& f : dots->imgDotsFill) n += f->gameObject().ActiveInHierarchy() ? 1 : 0;
    return n;
  };
  // The first accept brings the refill down to 9 and each later one takes a single box. All five
  // amounts are at or above the maximum of 5, so the band must not change.
  for (int expected : {9, 8, 7, 6, 5}) {
    SCOPED_TRACE(expected);
    g->DeplateGroupStamina(false);
    ASSERT_EQ(Saved(g), expected);
    ASSERT_NE(g->_staminaData, nullptr);
    EXPECT_EQ(g->_staminaData->staminaId, 1) << "the full band";
    EXPECT_EQ(g->_staminaDataPreviously->staminaId, 1);
    // Band ids start at 1 while this argument counts from 0, so the full band is passed as 0.
    dots->ShowStaminaDot(Saved(g), Of(g).MaxStamina(), g->_staminaData->staminaId - 1, false, true);
    EXPECT_EQ(filled(), 5) << "every dot of the five filled";
  }
  // The sixth accept goes from 5 to 4, the first amount below the maximum, so one dot empties.
  g->DeplateGroupStamina(false);
  dots->ShowStaminaDot(Saved(g), Of(g).MaxStamina(), g->_staminaData->staminaId - 1, false, true);
  EXPECT_EQ(filled(), 4);

  holder_->Save().DayChanged();
  Of(g).Initialize(true);
  EXPECT_EQ(Saved(g), 5) << "a worker placed in the group limits the refill at once";
}

// The king makes the record of a group from the group template as its first worker joins,
// tops it up for each new worker and limits it, with the group's bands, for a restored one.
TEST_F(StaminaTest, TheKingsWorkersMakeTheirGroupsRecordAndKeepItWithinTheMaximum) {
  // Leaves room for all three hires in one group, which the checks on a shared record depend on.
  holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
  auto* king = GameObject::Create("King")->AddComponent<King>();
  king->toParentWorkerGroup = GameObject::Create("Groups");
  king->workerGroupPrefab = std::make_shared<Template>(Template{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr});
  // A null saved entry hires a new worker, and a non-null one restores a worker from the save.
  auto hire = [&](const Save_Workers::Data* saved) {
    return king->AddWorker(Classes::Woodcutter, saved, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f,
                           0.0f, false, worker_group::SubClasses::None, false);
  };
  Worker* first = hire(nullptr);
  ASSERT_NE(first, nullptr);
  Worker_Group* group = first->DynamicWorkerGroup();
  EXPECT_EQ(Saved(group), 5);
  ASSERT_NE(group->_staminaData, nullptr);
  EXPECT_EQ(group->_staminaData->staminaId, 1);

  World().stamina_Inventory.GetData(group->gameObject().Name())->stamina = 1;
  ASSERT_EQ(hire(nullptr)->DynamicWorkerGroup(), group);
  EXPECT_EQ(Saved(group), 2) << "a new worker brings a box back";
  // Two of five boxes is 0.4, between the 0.6 of band 2 and the 0.3 of band 3, and band 2 applies.
  EXPECT_EQ(group->_staminaData->staminaId, 2) << "the bands follow the record";

  holder_->Save().DayChanged();
  Save_Workers::Data restored;
  restored.uid = "WORKER_40";
  restored.worker_Group_Type = Classes::Woodcutter;
  // The saved group name sends the restored worker back to the existing group and so to its
  // record.
  restored.workerGroupName = group->gameObject().Name();
  World().save_Workers.datas.push_back(restored);
  // The pointer is taken after the push, since adding an entry may move the ones already in the
  // list.
  ASSERT_EQ(hire(&World().save_Workers.datas.back())->DynamicWorkerGroup(), group);
  EXPECT_EQ(Saved(group), 5) << "the new day's refill is limited to the maximum at once";
  EXPECT_EQ(World().stamina_Inventory.datas.size(), 1u);
}

}  // namespace
}  // namespace thornveil
