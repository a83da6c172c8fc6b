// The after-load replay: the running works the offline pass hands over, replayed one class of
// group per frame with the requests the groups had accepted, accepted on the player's behalf,
// and the paid upgrade piles picked back up by their own kind with nothing paid again.
#include "game/king/ReLogin_ReOrder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/FarmAutoComplete.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using PileType = PileInventory::PileType;

// A king with a few hired groups of one worker, each with its bubble, the replay, and the request panel's
// opening recorded instead of a panel.
class ReplayTest : public testing::EngineTest {
 protected:
  struct Opened {
    std::string group;
    long long frame;
    bool isFromLogin, isAutoTap;
    C classes;
    std::string bossUID;
    bool isCleanUpStump;
  };

  ReplayTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 1;  // every hire its own group
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    replay_ = GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
    FarmAutoComplete::RegisterUpgradeHook();
    House_Queue::RegisterUpgradeHook();
    Worker_Group_Hover::openRequest = [this](bool isFromLogin, bool isAutoTap, Worker_Group* group,
                                             const Deck_Data::Step& step, int, bool isCleanUpStump, int, bool, int,
                                             const std::string&, bool, float) {
      Worker_Group_Hover* hover = group ? group->_workerGroupHover.Get() : nullptr;
      opened_.push_back({group ? group->gameObject().Name() : "", static_cast<long long>(engine_->FrameCount()),
                         isFromLogin, isAutoTap, step.classes, hover ? hover->BossUID : "", isCleanUpStump});
    };
    StepFrames(1);
  }
  ~ReplayTest() override {
    Worker_Group_Hover::openRequest = nullptr;
    King::upgradeHooks = {};
  }

  Save& S() { return holder_->Save(); }
  Save::Data& World() { return *S().GetWorldData(0); }

  // A group of one worker whose last request was a plain one of its class.
  Worker_Group* Group(C classes, Deck_Data::Action action = Deck_Data::Action::Action) {
    Worker* w = king_->AddWorker(classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f,
                                 false, S::None, false);
    Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
    if (!group) return nullptr;
    Stamina_Inventory& stamina = World().stamina_Inventory;
    Stamina_Inventory::Data* entry = stamina.GetData(group->gameObject().Name());
    if (!entry) entry = &stamina.AddData(group->gameObject().Name(), 5);
    entry->reLogin_ReOrder_Data.step = Deck_Data::GetStep(action, classes);
    return group;
  }
  std::string WorkerUID(Worker_Group* group) {
    const Worker* first = group->FirstWorker();
    const Save_Workers::Data* saved = first ? first->SaveData() : nullptr;
    return saved ? saved->uid : "";
  }
  ReLogin_ReOrder_Data& Request(Worker_Group* group) {
    return World().stamina_Inventory.GetData(group->gameObject().Name())->reLogin_ReOrder_Data;
  }
  void Running(Worker_Group* group, const std::vector<std::string>& targets) {
    for (const std::string& t : targets)
      replay_->AddReLoginReOrderData("WORK_" + WorkerUID(group), WorkerUID(group), t, group->GetClasses(), false,
                                     false);
  }

  // A free node of the class the king knows, so gatherers are not sent away for want of work.
  Object_Resources* Node(C classes) {
    auto* node = GameObject::Create("Node")->AddComponent<Object_Resources>();
    node->worker_Group_Type = classes;
    node->_maxHp = 10.0f;
    node->IsCleaned(true);
    king_->OnResourceSync(node);
    return node;
  }

  // A house site the king knows, built or not, with its level and bed components and a record.
  Object_Resources* House(const std::string& uid, bool built) {
    auto* o = GameObject::Create(uid);
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->worker_Group_Type = C::Builder;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(&data_);
    auto* pile = GameObject::Create("Pile", o)->AddComponent<Pile>();
    pile->objectResources = node;
    auto* cost = o->AddComponent<Building_Built>();
    cost->CostData.cost = 4.0f;
    cost->pile = pile;
    node->building_Built = cost;
    auto* upgrade = o->AddComponent<Building_Upgrade>();
    upgrade->object_Resources = node;
    node->building_Upgrade = upgrade;
    node->house_Healing_Upgrade = o->AddComponent<House_Healing_Upgrade>();
    if (built) node->Gathering(100.0f, nullptr, false);
    World().building_Inventory.AddData(uid);
    king_->OnResourceSync(node);
    return node;
  }
  PileInventory& PileOf(const Object_Resources* site) {
    return World().building_Inventory.GetData(site->UID())->pileInventory;
  }

  // Starts the replay and steps until its flag is down, noting the frames it was up.
  std::vector<long long> Replay() {
    start_ = static_cast<long long>(engine_->FrameCount());
    std::vector<long long> up;
    replay_->ContinueRunOldWorkNow();
    for (int i = 0; i < 10; ++i) {
      if (ReLogin_ReOrder::isReorderNow) up.push_back(static_cast<long long>(engine_->FrameCount()) - start_);
      StepFrames(1);
    }
    return up;
  }
  const Opened* OpenedFor(Worker_Group* group) const {
    for (const Opened& o : opened_)
      if (o.group == group->gameObject().Name()) return &o;
    return nullptr;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  ReLogin_ReOrder* replay_ = nullptr;
  Object_Resources_Data data_;
  std::vector<Opened> opened_;
  long long start_ = 0;
};

TEST_F(ReplayTest, RecordsMergeByWorkerAndFarmPlotsAreKeptOnce) {
  replay_->AddReLoginReOrderData("W1", "WORKER_1", "T1", C::Woodcutter, false, false);
  replay_->AddReLoginReOrderData("W2", "WORKER_1", "T2", C::Miner, true, true);
  replay_->AddReLoginReOrderData("W2", "WORKER_1", "T1", C::Miner, true, true);
  replay_->AddReLoginReOrderData("W3", "WORKER_2", "", C::Builder, false, false);
  ASSERT_EQ(replay_->_datas.size(), 2u);
  const ReLogin_ReOrder::Data& first = replay_->_datas[0];
  EXPECT_EQ(first.targetUIDs, (std::vector<std::string>{"T1", "T2"}));
  EXPECT_EQ(first.workUID, "W1") << "the first work's fields stay";
  EXPECT_EQ(first.worker_Group_Type, C::Woodcutter);
  EXPECT_FALSE(first.isUpgrading);
  replay_->AddFarmResume("PLOT", 0.5f);
  replay_->AddFarmResume("PLOT", 0.25f);
  ASSERT_EQ(replay_->_farmResumeDatas.size(), 1u);
  EXPECT_FLOAT_EQ(replay_->_farmResumeDatas[0].workPercentageLeft, 0.5f);

  const struct {
    const char* worker;
    const char* target;
  } lookups[] = {{"WORKER_1", "T1"}, {"WORKER_2", ""}, {"WORKER_9", ""}};
  for (const auto& l : lookups) EXPECT_EQ(replay_->GetObjectResourceUIDByWorkerUID(l.worker), l.target) << l.worker;
}

// Farm plots at once, gatherers a frame later, hunters the next (none: no step runner), builders
// and farmers the frame after; the flag is up through those four frames. Every accept is the
// replay's own: automatic and from the login, and free.
TEST_F(ReplayTest, ThePhasesRunOneFrameApartAndAcceptOnThePlayersBehalf) {
  Worker_Group* cutters = Group(C::Woodcutter);
  Worker_Group* hunters = Group(C::Hunter);
  Worker_Group* farmers = Group(C::Farmer);
  Worker_Group* idle = Group(C::Miner);
  ASSERT_TRUE(cutters && hunters && farmers && idle);
  Node(C::Woodcutter);
  Running(cutters, {"TREE_1", "TREE_2"});
  Running(hunters, {"BEAST_1"});
  Running(farmers, {"PLOT_1"});
  replay_->AddReLoginReOrderData("W", WorkerUID(idle), "", C::Miner, false, false);  // no target: no part
  replay_->_datas.back().targetUIDs.clear();
  replay_->AddFarmResume("PLOT_1", 0.4f);
  replay_->AddFarmResume("PLOT_2", 0.8f);
  std::vector<std::pair<std::string, float>> resumed;
  auto s = ReLogin_ReOrder::onPercentageLeft.Subscribe(
      [&](const std::string& uid, float left) { resumed.emplace_back(uid, left); });
  const int ordersBefore = S().requestOrder;

  const std::vector<long long> up = Replay();
  EXPECT_EQ(up, (std::vector<long long>{0, 1, 2, 3}));
  EXPECT_EQ(resumed, (std::vector<std::pair<std::string, float>>{{"PLOT_1", 0.4f}, {"PLOT_2", 0.8f}}));

  const Opened* cut = OpenedFor(cutters);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->frame - start_, 1);
  EXPECT_TRUE(cut->isFromLogin && cut->isAutoTap);
  EXPECT_EQ(cut->classes, C::Woodcutter) << "the group's saved request is offered again";
  EXPECT_EQ(cut->bossUID, "TREE_1") << "the first target goes with the gatherer's accept";
  EXPECT_EQ(OpenedFor(hunters), nullptr) << "without the step runner the hunter phase ends";
  const Opened* farm = OpenedFor(farmers);
  ASSERT_NE(farm, nullptr);
  EXPECT_EQ(farm->frame - start_, 3);
  EXPECT_EQ(OpenedFor(idle), nullptr);
  EXPECT_EQ(S().requestOrder, ordersBefore) << "a replayed accept counts no request";
  EXPECT_EQ(replay_->LastCounts().gatherers, 1);
  EXPECT_EQ(replay_->LastCounts().farmers, 1);
}

// A second start stops the first: the flag is not lowered by the stopped replay and the phases
// run once more from the start, each group offered its work once per start.
TEST_F(ReplayTest, ASecondStartStopsTheFirst) {
  Worker_Group* cutters = Group(C::Woodcutter);
  Node(C::Woodcutter);
  Running(cutters, {"TREE_1"});
  replay_->ContinueRunOldWorkNow();
  StepFrames(2);
  ASSERT_EQ(opened_.size(), 1u);
  const std::vector<long long> up = Replay();
  EXPECT_EQ(up, (std::vector<long long>{0, 1, 2, 3}));
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(ReplayTest, WithoutTheKingEveryPhaseEndsYetTheFarmsResumeAndTheFlagSpansFourFrames) {
  Worker_Group* cutters = Group(C::Woodcutter);
  Worker_Group* farmers = Group(C::Farmer);
  Running(cutters, {"TREE_1"});
  Running(farmers, {"PLOT_1"});
  replay_->AddFarmResume("PLOT_1", 0.5f);
  int resumes = 0;
  auto s = ReLogin_ReOrder::onPercentageLeft.Subscribe([&](const std::string&, float) { ++resumes; });
  engine::Destroy(&king_->gameObject());
  StepFrames(1);
  ASSERT_FALSE(King::Instance);
  EXPECT_EQ(Replay().size(), 4u);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(opened_.empty());
}

// A saved request this build does not know (a newer or damaged save) is not replayed: the record
// is skipped with a log line and left as it is in the save; the other groups go on.
TEST_F(ReplayTest, AnUnknownSavedRequestIsSkippedAndKept) {
  Worker_Group* odd = Group(C::Woodcutter);
  Worker_Group* fine = Group(C::Miner);
  Running(odd, {"TREE_1"});
  Running(fine, {"ROCK_1"});
  Node(C::Miner);
  Request(odd).step.action = static_cast<Deck_Data::Action>(99);
  Worker_Group* oddClass = Group(C::Farmer);
  Running(oddClass, {"PLOT_1"});
  Request(oddClass).step.classes = static_cast<C>(77);
  Replay();
  EXPECT_EQ(OpenedFor(odd), nullptr);
  EXPECT_EQ(OpenedFor(oddClass), nullptr);
  EXPECT_NE(OpenedFor(fine), nullptr);
  EXPECT_EQ(replay_->LastCounts().skipped, 2);
  EXPECT_EQ(static_cast<int>(Request(odd).step.action), 99) << "the record stays in the save";
  EXPECT_EQ(static_cast<int>(Request(oddClass).step.classes), 77);
}

// With the step runner a hunter gets a fresh request; one whose first target is a saved boss is
// sent back to that boss, any other hunts anew.
TEST_F(ReplayTest, AHunterGoesBackToItsSavedBossElseToAFreshHunt) {
  GameObject::Create("Deck_Step_Runner")->AddComponent<Deck_Step_Runner>();
  StepFrames(1);
  Worker_Group* bossHunters = Group(C::Hunter);
  Worker_Group* hunters = Group(C::Hunter);
  ASSERT_TRUE(bossHunters && hunters);
  BossInventory::Data boss;
  boss.uid = "BOSS_1";
  World().bossInventory.datas.push_back(boss);
  Running(bossHunters, {"BOSS_1", "BEAST_2"});
  Running(hunters, {"BEAST_1"});
  Replay();
  const Opened* toBoss = OpenedFor(bossHunters);
  ASSERT_NE(toBoss, nullptr);
  EXPECT_EQ(toBoss->frame - start_, 2);
  EXPECT_EQ(toBoss->bossUID, "BOSS_1");
  EXPECT_TRUE(toBoss->isFromLogin && toBoss->isAutoTap);
  const Opened* hunt = OpenedFor(hunters);
  ASSERT_NE(hunt, nullptr);
  EXPECT_EQ(hunt->bossUID, "");
  EXPECT_EQ(replay_->LastCounts().hunters, 2);
}

TEST_F(ReplayTest, AFarmerGroupWithAHurtWorkerIsNotReplayed) {
  Worker_Group* farmers = Group(C::Farmer);
  Running(farmers, {"PLOT_1"});
  Worker* first = farmers->FirstWorker();
  ASSERT_NE(first, nullptr);
  if (Worker_Hurt* hurt = first->worker_Hurt.Get())
    hurt->IsHurted(true);
  else
    first->isHurt = true;
  ASSERT_TRUE(first->IsHurt());
  Replay();
  EXPECT_EQ(OpenedFor(farmers), nullptr);
}

// The builders: a site still to clean keeps the stump request; a built site with nothing paid on
// it ends the work; a paid pile goes on by its own kind whatever the group asked last, unpaid.
TEST_F(ReplayTest, BuildersGoBackToTheirSitesAndPaidUpgradesResumeByThePilesKind) {
  struct Case {
    const char* name;
    bool built;
    int ground;  // -1 no stumps to clean, 0 stumps left, 1 cleaned
    PileType pile;
    int delivered;
    bool lastAskedUpgrade;
    bool reOffered;
    int beds, levels;
  } cases[] = {
      {"RES_Builder_site", false, -1, PileType::Build, 2, false, true, 0, 0},
      {"RES_Builder_stumps", false, 0, PileType::Build, 0, false, true, 0, 0},
      {"RES_Builder_cleaned", false, 1, PileType::Build, 0, false, true, 0, 0},
      {"RES_Builder_done", true, -1, PileType::Build, 0, false, false, 0, 0},
      {"RES_Builder_level", true, -1, PileType::BuildingUpgrade, 3, false, false, 0, 1},
      {"RES_Builder_level_asked", true, -1, PileType::BuildingUpgrade, 3, true, false, 0, 1},
      {"RES_Builder_beds", true, -1, PileType::BedUpgrade, 1, false, false, 1, 0},
      {"RES_Builder_beds_asked", true, -1, PileType::BedUpgrade, 1, true, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    replay_->_datas.clear();
    opened_.clear();
    Worker_Group* builders = Group(C::Builder);
    ASSERT_NE(builders, nullptr);
    Object_Resources* site = House(c.name, c.built);
    if (c.ground >= 0) {
      auto* ground = site->gameObject().AddComponent<Object_Resources_Clean_Detector>();
      ground->IsCleaned(c.ground == 1);
      site->object_Resources_Clean_Detector = ground;
    }
    Request(builders).isCleanUpStump = !c.built;  // the last ask was to clean the ground first
    PileOf(site).pileType = c.pile;
    PileOf(site).deliveryAmount = c.delivered;
    Request(builders).isUpgrade = c.lastAskedUpgrade;
    Request(builders).tier = c.lastAskedUpgrade ? 0 : -1;
    Running(builders, {site->UID()});
    const int gems = S().gem;
    const int stone = World().inventory.stone_Inventory.storageAmount;
    const int orders = S().requestOrder;
    Replay();
    const Opened* offered = OpenedFor(builders);
    EXPECT_EQ(offered != nullptr, c.reOffered);
    if (offered) {
      EXPECT_EQ(offered->isCleanUpStump, c.ground == 0) << "only stumps left keep the cleaning request";
    }
    EXPECT_EQ(replay_->LastCounts().bedUpgradesResumed, c.beds);
    EXPECT_EQ(replay_->LastCounts().levelUpgradesResumed, c.levels);
    if (c.beds + c.levels > 0) {
      EXPECT_TRUE(builders->IsUpgrading()) << "the group is back on the upgrade";
      EXPECT_EQ(builders->TargetToUpgrade(), site);
      EXPECT_EQ(builders->UpgradeToTier(), 1) << "up from the building's level";
      EXPECT_EQ(PileOf(site).pileType, c.pile) << "the pile keeps its kind";
      EXPECT_EQ(PileOf(site).deliveryAmount, c.delivered) << "and what was delivered";
      EXPECT_TRUE(site->IsMarked());
    }
    EXPECT_EQ(S().gem, gems) << "nothing is paid again";
    EXPECT_EQ(World().inventory.stone_Inventory.storageAmount, stone);
    EXPECT_EQ(S().requestOrder, orders);
    engine::Destroy(&site->gameObject());
    StepFrames(1);
  }
}

// Save → restart → storage, against the same upgrade worked without a break: a bed upgrade paid in
// gems and a level upgrade paid in stone, cut off by a quit part delivered, are resumed by the
// replay for free and complete once; the count rises by one, as in the unbroken run.
TEST_F(ReplayTest, APaidUpgradeCutOffByAQuitResumesFreeAndCompletesOnceAsUninterruptedWorkDoes) {
  enum class Quit { Paid, Carrying, Hammering };
  struct Case {
    const char* name;
    PileType pile;
    CurrencyType price;
    Quit quit;
  } cases[] = {
      {"bed upgrade, quit while carrying", PileType::BedUpgrade, CurrencyType::Gem, Quit::Carrying},
      {"level upgrade, quit while carrying", PileType::BuildingUpgrade, CurrencyType::Stone, Quit::Carrying},
      {"bed upgrade, quit right after paying", PileType::BedUpgrade, CurrencyType::Gem, Quit::Paid},
      {"level upgrade, quit right after paying", PileType::BuildingUpgrade, CurrencyType::Stone, Quit::Paid},
      {"bed upgrade, quit while hammering", PileType::BedUpgrade, CurrencyType::Gem, Quit::Hammering},
      {"level upgrade, quit while hammering", PileType::BuildingUpgrade, CurrencyType::Stone, Quit::Hammering},
  };
  constexpr int PRICE = 30;
  auto held = [this](CurrencyType c) { return World().inventory.GetStorageAmount(c); };
  // A house with its queue, which takes over a finished bed pile.
  auto withQueue = [this](const std::string& uid) {
    Object_Resources* site = House(uid, true);
    site->gameObject().AddComponent<House_Queue>();
    return site;
  };
  auto count = [](const Object_Resources* house, PileType pile) {
    return pile == PileType::BedUpgrade ? house->house_Healing_Upgrade->GetUpgradeCount()
                                        : house->building_Upgrade->UpgradeCount();
  };
  // The player's accept: the price is taken, then the builders are ordered to the building.
  auto order = [&](Worker_Group* builders, Object_Resources* house, const Case& c) {
    EXPECT_TRUE(World().inventory.TrySpend(PRICE, c.price));
    if (c.pile == PileType::BedUpgrade) {
      house->house_Healing_Upgrade->OrderBedUpgrade(builders);
      return;
    }
    Building_Upgrade* level = house->building_Upgrade.Get();
    builders->TargetToUpgrade(house);
    house->IsMarked(true);
    level->SetupUpgradeTimerInSave(false);
    king_->OnOrderOnResource(builders, {house}, true, false, level->UpgradeCount(), -1, false, false, {}, 0.0f, false);
  };
  // Steps until the count moves or time runs out; the frames taken, -1 when it never moved.
  auto until = [&](const Object_Resources* house, PileType pile, int from) {
    for (int f = 0; f < 60 * 300; ++f) {
      if (count(house, pile) != from) return f;
      StepFrames(1);
    }
    return -1;
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    replay_->_datas.clear();
    World().inventory.StorageStore(2 * PRICE, c.price);

    Worker_Group* unbroken = Group(C::Builder);
    ASSERT_NE(unbroken, nullptr);
    Object_Resources* whole = withQueue("RES_Builder_whole_" + std::to_string(++n));
    const int before = held(c.price);
    order(unbroken, whole, c);
    ASSERT_GE(until(whole, c.pile, 0), 0) << "the unbroken upgrade completes";
    EXPECT_EQ(count(whole, c.pile), 1);
    const int paidUnbroken = before - held(c.price);
    EXPECT_EQ(paidUnbroken, PRICE);

    // The same work cut off part delivered; the load brings the builders back idle and the
    // building from its saved record.
    const std::string uid = "RES_Builder_cut_" + std::to_string(n);
    Worker_Group* builders = Group(C::Builder);
    ASSERT_NE(builders, nullptr);
    Object_Resources* cut = withQueue(uid);
    const int atOrder = held(c.price);
    order(builders, cut, c);
    const int need = PileOf(cut).maxCost;
    const int stopAt = c.quit == Quit::Paid ? 0 : c.quit == Quit::Carrying ? 1 : need;
    for (int f = 0; f < 60 * 120 && PileOf(cut).deliveryAmount < stopAt; ++f) StepFrames(1);
    if (c.quit == Quit::Hammering)
      for (int f = 0; f < 60 * 120 && PileOf(cut).pileHit < 1.0f; ++f) StepFrames(1);
    const int delivered = PileOf(cut).deliveryAmount;
    ASSERT_GE(delivered, stopAt);
    if (c.quit == Quit::Carrying) {
      ASSERT_LT(delivered, need) << "the quit falls while carrying";
    }
    if (c.quit == Quit::Hammering) {
      ASSERT_GT(PileOf(cut).pileHit, 0.0f) << "the quit falls while hammering";
    }
    ASSERT_EQ(count(cut, c.pile), 0);
    engine::Destroy(&builders->gameObject());
    engine::Destroy(&cut->gameObject());
    StepFrames(1);
    Save reread;
    ASSERT_TRUE(json::FromJson(json::ToJson(S()), reread).ok);
    holder_->SetSave(std::move(reread));
    const PileInventory& saved = World().building_Inventory.GetData(uid)->pileInventory;
    EXPECT_EQ(saved.pileType, c.pile);
    EXPECT_EQ(saved.deliveryAmount, delivered);
    const int atRestart = held(c.price);
    EXPECT_EQ(atOrder - atRestart, PRICE) << "paid before the quit";

    Worker_Group* back = Group(C::Builder);
    ASSERT_NE(back, nullptr);
    cut = withQueue(uid);
    Running(back, {uid});
    Replay();
    EXPECT_EQ(replay_->LastCounts().bedUpgradesResumed + replay_->LastCounts().levelUpgradesResumed, 1);
    EXPECT_EQ(PileOf(cut).deliveryAmount, delivered) << "it goes on from what was delivered";
    ASSERT_GE(until(cut, c.pile, 0), 0) << "the resumed upgrade completes";
    StepFrames(600);
    EXPECT_EQ(count(cut, c.pile), count(whole, c.pile)) << "one level up, as without the break";
    EXPECT_EQ(held(c.price), atRestart) << "nothing taken again";
    EXPECT_EQ(atOrder - held(c.price), paidUnbroken);
    EXPECT_FALSE(PileOf(cut).IsInProgress());
    for (Worker_Group* g : {unbroken, back}) engine::Destroy(&g->gameObject());
    engine::Destroy(&whole->gameObject());
    engine::Destroy(&cut->gameObject());
    StepFrames(1);
  }
}

// A farm's growth was finished when its level upgrade was ordered; going back to the paid pile
// finishes nothing again, so what the farmers grow meanwhile keeps its harvest.
TEST_F(ReplayTest, AResumedFarmUpgradeFinishesNoGrowthAgain) {
  int finished = 0;
  King::upgradeHooks.autoCompleteFarm = [&](Object_Resources_Group&) {
    ++finished;
    return true;
  };
  Worker_Group* builders = Group(C::Builder);
  ASSERT_NE(builders, nullptr);
  Object_Resources* farm = House("RES_Builder_B_farm", true);
  auto* link = farm->gameObject().AddComponent<Object_Resources_Invisible_Built>();
  link->self = farm;
  auto* plots = farm->gameObject().AddComponent<Object_Resources_Group>();
  link->targetGroup = plots;
  farm->object_Resources_Invisible_Built = link;
  PileOf(farm).pileType = PileType::BuildingUpgrade;
  PileOf(farm).deliveryAmount = 4;
  Running(builders, {farm->UID()});
  Replay();
  EXPECT_EQ(replay_->LastCounts().levelUpgradesResumed, 1);
  EXPECT_TRUE(builders->IsUpgrading());
  EXPECT_EQ(plots->LastWorkerGroup(), builders);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace thornveil
