/*
 * Runs piles, builders and saves frame by frame to check how a building site is supplied and
 * finished. Setup writes the need into the site's record, BeginConstruction puts a builder to
 * work, each drop raises deliveryAmount, and hits then raise pileHit until completion resets the
 * counters and builds or upgrades the site. Start makes these calls in the order they need, and
 * Watch turns changes in the record into lists of deliveries and hits. Tests of time away or a
 * reload write the record directly instead. Everything meets in the record, which belongs to the
 * holder's current save.
 */
#include "game/buildings/Pile.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Decoration_List.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/presentation/panels/World_Pop_Up_Content.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/Worker_Animation.hpp"
#include "game/units/Worker_Command.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using PileType = PileInventory::PileType;

// The rank decides both the load and the strength of a hit. In the tests below Normal carries 1
// unit a trip and finishes a pile in 60 hits, Advanced carries 2 and needs 30, Hero carries 3 and
// needs 20.
enum class Rank { Normal, Advanced, Hero };

// A throne at the origin, building sites six units east of it, fast builders with a short swing,
// a heap template with five wood frames and a pop-up pool whose texts the tests read.
class PileTest : public testing::EngineTest {
 protected:
  PileTest() {
    // Both Instances are static and outlive a single test, so they are cleared before this test
    // creates its own pop-up and puff pools.
    Unload_Pop_Up::Instance.Reset();
    State_Change_Particle_Pooling::Instance.Reset();
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });

    TemplateLibrary::Register("test_pile_popup", [](GameObject& o) {
      auto* content = o.AddComponent<World_Pop_Up_Content>();
      content->_amountText = GameObject::Create("Text", &o)->AddComponent<Text>();
    });
    TemplateLibrary::Register("test_heap", [](GameObject& o) { o.AddComponent<SpriteRenderer>(); });
    TemplateLibrary::Register("test_puff", [](GameObject& o) { o.SetName("Puff"); });
    popUps_ = GameObject::Create("UnloadPopUp")->AddComponent<Unload_Pop_Up>();
    popUps_->popUpTemplate = std::make_shared<Template>(Template{"test_pile_popup", nullptr});
    // The object starts inactive so that the pool already has its template when SetActive(true)
    // first brings it to life.
    auto* puffObject = GameObject::Create("Puffs", nullptr, false);
    puffs_ = puffObject->AddComponent<State_Change_Particle_Pooling>();
    puffs_->_template = std::make_shared<Template>(Template{"test_puff", nullptr});
    puffObject->SetActive(true);

    // The template and sprites go straight into the database's loaded fields, so Setup can create
    // a heap at once without an asset loader. The test about late loading takes them out again.
    db_->pileTemplateLoaded = std::make_shared<Template>(Template{"test_heap", nullptr});
    SetFrames(0, "wood", 5);
    SetFrames(1, "stone", 5);
    SetFrames(2, "marble", 5);
  }
  ~PileTest() override {
    // The built amounts are static counters. Without this reset, an expectation such as
    // houseBuiltAmount being 3 would include buildings from earlier tests.
    Building_Built::ResetBuiltAmounts();
    AnimatorGraph::Reset();
    TemplateLibrary::Reset();
  }

  // The index means the same in both tables: 0 wood, 1 stone, 2 marble. The references stay blank
  // but match the number of loaded sprites, whose names carry their frame, such as stone_1, so a
  // test can read the shown frame from spriteKey.
  void SetFrames(int list, const std::string& name, int count) {
    std::vector<AssetReference>* refs[] = {&db_->spritesWoodPile, &db_->spritesStonePile, &db_->spritesMarblePile};
    refs[list]->assign(static_cast<std::size_t>(count), AssetReference{});
    db_->pileSpritesLoaded[list].clear();
    for (int i = 0; i < count; ++i)
      db_->pileSpritesLoaded[list].push_back(std::make_shared<Sprite>(Sprite{"piles", name + "_" + std::to_string(i)}));
  }

  // The default position is also the default position of Site, so a builder starts beside its pile
  // and has to walk to the throne before the first drop.
  Worker* MakeBuilder(Rank rank = Rank::Normal, glm::vec3 at = {6, 0, 0}) {
    // Graphs are registered by name for the whole test, so each builder gets a key of its own,
    // pile_clip_1, pile_clip_2 and so on.
    std::string key = "pile_clip_" + std::to_string(++graphs_);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 1.0f, true);
    graph->AddState("Action", 0.2f);
    graph->AddTransition({"key", 0, "Idle"});
    graph->AddTransition({"key", 1, "Walk"});
    graph->AddTransition({"key", 2, "Action"});
    AnimatorGraph::Register(key, graph);
    auto* o = GameObject::Create("Builder");
    o->transform().SetPosition(at);
    auto* worker = o->AddComponent<Worker>();
    o->AddComponent<Worker_Movement>()->moveSpeed = 30.0f;
    auto* animation = o->AddComponent<Worker_Animation>();
    animation->animator = o->AddComponent<Animator>();
    animation->worker = worker;
    animation->Setup(std::make_shared<AnimatorController>(AnimatorController{key}));
    o->AddComponent<Worker_Command>();
    o->AddComponent<WorkerHitHelper>();
    worker->classes = Classes::Builder;
    Save_Workers::Data record;
    // Normal has no flag of its own: it is the record with both flags false.
    record.isAdvanced = rank == Rank::Advanced;
    record.isHero = rank == Rank::Hero;
    worker->SaveData(record);
    return worker;
  }

  // A site with a cost row (none when cost is negative) and its pile.
  Object_Resources* Site(const std::string& uid, float cost, glm::vec3 at = {6, 0, 0}) {
    auto* o = GameObject::Create("House");
    o->transform().SetPosition(at);
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    auto* pileObject = GameObject::Create("Pile", o);
    auto* pile = pileObject->AddComponent<Pile>();
    pile->objectResources = node;
    // Without a Building_Built there is no cost for the pile to read, which is how a test gets a
    // site that falls back to the need of 3.
    if (cost >= 0.0f) {
      auto* built = o->AddComponent<Building_Built>();
      built->CostData.cost = cost;
      built->pile = pile;
      node->building_Built = built;
    }
    piles_[node] = pile;
    return node;
  }
  Pile* PileOf(Object_Resources* site) { return piles_[site]; }
  Building_Inventory& Buildings() { return holder_->SaveData()->building_Inventory; }
  // Gives null while the site has no record. The pointer leads into the save held at the moment of
  // the call, so fetch it again after SetSave.
  PileInventory* Record(const std::string& uid) {
    auto* d = Buildings().GetData(uid);
    return d ? &d->pileInventory : nullptr;
  }

  struct Run {
    std::vector<int> deliveries;      // the record's count after each drop
    std::vector<std::string> popUps;  // the newest pop-up after each drop
    int hits = 0;                     // hits counted on the record
    int deliveriesWhenFirstHit = -1;
    bool done = false;
  };
  // Steps until the builders are done with the pile (the site built or the counters reset).
  Run Watch(const std::string& uid, int frames = 60 * 120) {
    Run run;
    // The counters start from what the record already holds, so progress made before the call is
    // not reported. With 2 units already delivered, the first entry in deliveries is 3.
    const PileInventory* start = Record(uid);
    int delivered = start ? start->deliveryAmount : 0;
    float hits = start ? start->pileHit : 0.0f;
    for (int f = 0; f < frames && !run.done; ++f) {
      StepFrames(1);
      // The record is looked up on each frame, and a frame in which it does not exist is skipped
      // rather than ending the run.
      const PileInventory* p = Record(uid);
      if (!p) continue;
      if (p->deliveryAmount > delivered) {
        run.deliveries.push_back(p->deliveryAmount);
        // The newest pop-up is the last in the list. An empty string marks a drop that showed
        // none, which keeps popUps the same length as deliveries.
        const auto& shown = popUps_->UsingPopUps();
        run.popUps.push_back(shown.empty() || !shown.back() ? "" : shown.back()->_amountText->text());
      }
      if (p->pileHit > hits) {
        // Stays at -1 when the first hit seen is also the completing one, because the counter then
        // falls to zero instead of rising.
        if (run.deliveriesWhenFirstHit < 0) run.deliveriesWhenFirstHit = p->deliveryAmount;
        ++run.hits;
      }
      // The completing hit never shows as a rise, since the counter is back at zero by the end of
      // that frame. A drop from above zero therefore counts as one more hit: 59 rises and this
      // drop make 60.
      if (p->pileHit == 0.0f && hits > 0.0f) {
        ++run.hits;
        run.done = true;
      }
      delivered = p->deliveryAmount;
      hits = p->pileHit;
    }
    return run;
  }
  // The order matters. The record must exist before its kind can be set, the kind must be set
  // before Setup because upgrades double the need, and the trip estimate in BeginConstruction
  // depends on that need.
  void Start(Object_Resources* site, Worker* builder, CurrencyType material = CurrencyType::Wood,
             PileType type = PileType::Build) {
    Pile* pile = PileOf(site);
    Buildings().AddData(site->UID());
    Record(site->UID())->pileType = type;
    pile->Setup(material);
    pile->BeginConstruction(builder);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Database> db_;
  Unload_Pop_Up* popUps_ = nullptr;
  State_Change_Particle_Pooling* puffs_ = nullptr;
  std::map<Object_Resources*, Pile*> piles_;
  int graphs_ = 0;
};

// A last load is cut to what is still missing: with a need of 5, a Hero brings 3 and then 2, and
// an Advanced builder 2, 2 and 1. The hit counts are 60 divided by the same 1, 3 and 2.
TEST_F(PileTest, BuildersCarryTheWholeNeedThenHitItDoneAtTheirRate) {
  struct Case {
    Rank rank;
    std::vector<int> deliveries;
    int hits;
  } cases[] = {
      {Rank::Normal, {1, 2, 3, 4, 5}, 60},
      {Rank::Hero, {3, 5}, 20},
      {Rank::Advanced, {2, 4, 5}, 30},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "house_" + std::to_string(++n);
    Object_Resources* site = Site(uid, 5.0f);
    Worker* builder = MakeBuilder(c.rank);
    Start(site, builder);
    Run run = Watch(uid);
    SCOPED_TRACE(uid);
    EXPECT_EQ(run.deliveries, c.deliveries);
    std::vector<std::string> texts;
    for (int d : c.deliveries) texts.push_back(std::to_string(d) + "/5");
    EXPECT_EQ(run.popUps, texts);
    EXPECT_EQ(run.deliveriesWhenFirstHit, 5) << "no hit before the pile is full";
    EXPECT_EQ(run.hits, c.hits);
    ASSERT_TRUE(run.done);
    EXPECT_TRUE(site->IsDead()) << "the last hit raises the building";
    EXPECT_FALSE(builder->GetWorkerHitHelper()->IsHitting());
    EXPECT_FALSE(PileOf(site)->Heap()->ActiveSelf()) << "the heap goes with the completion";
  }
  // One for each of the three cases, so no completion was counted twice.
  EXPECT_EQ(Building_Built::houseBuiltAmount, 3);
}

// Doubling comes before the fraction is dropped: 2.5 becomes 5, where cutting first would give 4.
// A cost of 0.5 drops to 0 whole units and so takes the fallback of 3, like a cost of 0 or a site
// without a cost row.
TEST_F(PileTest, TheNeedIsTheRowsWholeCostDoubledForUpgradesAndThreeWithoutOne) {
  struct Case {
    float cost;  // negative: the site has no cost row
    PileType type;
    int need;
  } cases[] = {
      {5.0f, PileType::Build, 5},      {5.0f, PileType::BuildingUpgrade, 10},
      {2.5f, PileType::BedUpgrade, 5}, {-1.0f, PileType::Build, 3},
      {0.0f, PileType::Build, 3},      {0.5f, PileType::Build, 3},
      {12.9f, PileType::Build, 12},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "site_" + std::to_string(++n);
    Object_Resources* site = Site(uid, c.cost);
    Buildings().AddData(uid);
    Record(uid)->pileType = c.type;
    PileOf(site)->Setup(CurrencyType::Wood);
    EXPECT_EQ(Record(uid)->maxCost, c.need) << uid;
    EXPECT_FLOAT_EQ(PileOf(site)->MaxCost(), static_cast<float>(c.need)) << uid;
  }
}

// Carrying must end by comparing with the whole need of 12. Measured against the raw 12.9, the
// twelfth delivery would still fall short and the hits would wait for a thirteenth.
TEST_F(PileTest, AFractionalCostStillEndsTheCarryingAtItsWholeUnits) {
  Object_Resources* site = Site("house_frac", 12.9f);
  Worker* builder = MakeBuilder(Rank::Normal);
  Start(site, builder);
  Run run = Watch("house_frac");
  ASSERT_EQ(run.deliveries.size(), 12u);
  EXPECT_EQ(run.popUps.back(), "12/12");
  EXPECT_EQ(run.deliveriesWhenFirstHit, 12);
  EXPECT_TRUE(run.done);
  EXPECT_TRUE(site->IsDead());
}

TEST_F(PileTest, ASiteWithoutARecordGetsOneWhenItsWorkStarts) {
  Object_Resources* site = Site("house_new", 4.0f);
  ASSERT_EQ(Record("house_new"), nullptr);
  PileOf(site)->Setup(CurrencyType::Stone);
  ASSERT_NE(Record("house_new"), nullptr);
  EXPECT_EQ(Record("house_new")->maxCost, 4);
  // Setup runs again whenever work on a site is resumed, so it has to find the existing record and
  // not append another.
  PileOf(site)->Setup(CurrencyType::Stone);
  EXPECT_EQ(Buildings().datas.size(), 1u) << "a second start keeps the one record";
}

// With five frames and a need of 5, deliveries one to four show frames 1 to 4. The fifth has no
// frame 5 to move to and stays on the last index, 4. Gem and Marble share the marble frames.
TEST_F(PileTest, TheHeapFrameFollowsTheDeliveredShareInTheMaterialsFrames) {
  struct Case {
    CurrencyType material;
    std::string frames;
  } cases[] = {{CurrencyType::Wood, "wood"},
               {CurrencyType::Stone, "stone"},
               {CurrencyType::Gem, "marble"},
               {CurrencyType::Marble, "marble"}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "heap_" + std::to_string(++n);
    Object_Resources* site = Site(uid, 5.0f);
    Pile* pile = PileOf(site);
    pile->Setup(c.material);
    auto* renderer = pile->Heap()->GetComponent<SpriteRenderer>();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
      // The process is raised directly, with no builder, so only the choice of the frame is tested
      // and not the walk.
      pile->IncreaseProcess(nullptr, 1);
      shown.push_back(renderer->spriteKey);
    }
    const std::string f = c.frames + "_";
    EXPECT_EQ(shown, (std::vector<std::string>{f + "1", f + "2", f + "3", f + "4", f + "4"})) << uid;
  }
}

// The heap's template and frames not loaded yet when the pile is set up (as in a running game,
// where they load in the background): the first drop shows the heap at its frame, from its atlas.
TEST_F(PileTest, TheFirstDropShowsTheHeapsFrameThoughItsPicturesWereStillLoadingAtSetUp) {
  AssetService::Reset();
  AssetService::RegisterSprite("piles", {"wood_0", "wood_1", "wood_2", "wood_3", "wood_4"});
  auto* loader = GameObject::Create("Loader");
  loader->AddComponent<GetAsset>();
  loader->AddComponent<AddressableLoading>();
  // Here the references name real entries of the registered atlas while the loaded list is
  // emptied, so the sprites have to arrive through the loader.
  db_->spritesWoodPile.clear();
  for (int i = 0; i < 5; ++i) db_->spritesWoodPile.push_back(AssetReference{"piles", "wood_" + std::to_string(i)});
  db_->pileSpritesLoaded[0].clear();
  const TemplatePtr heap = db_->pileTemplateLoaded;
  db_->pileTemplateLoaded = nullptr;
  Object_Resources* site = Site("heap_loading", 5.0f);
  Pile* pile = PileOf(site);
  pile->Setup(CurrencyType::Wood);
  EXPECT_EQ(pile->Heap(), nullptr);
  // The builder's walk to the throne and back takes far longer than the loads.
  StepFrames(2);
  // Setup ran without a template and could not create a heap. The drop below must therefore create
  // it, activate it and pick its frame in one go.
  db_->pileTemplateLoaded = heap;
  Worker* builder = MakeBuilder();
  pile->OnDropResource(builder);
  ASSERT_NE(pile->Heap(), nullptr);
  EXPECT_TRUE(pile->Heap()->ActiveSelf());
  auto* renderer = pile->Heap()->GetComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->spriteKey, "wood_1");
  EXPECT_EQ(renderer->atlas, "piles");
  // The loader's two Instances and the registered sprites are set up by this test alone, and the
  // fixture's destructor does not clear them, so they are released here.
  GetAsset::Instance.Reset();
  AddressableLoading::Instance.Reset();
  AssetService::Reset();
}

// The second delivery calls for frame 2, but the stone list ends at index 1. The renderer goes
// blank instead of keeping stone_1, and neither this nor a heap that was never created may stop
// the count.
TEST_F(PileTest, AMissingFrameOrFrameListLeavesTheHeapWithoutSprite) {
  SetFrames(1, "stone", 2);  // wood gives five frames; stone has only two of them
  Object_Resources* site = Site("heap_short", 5.0f);
  Pile* pile = PileOf(site);
  pile->Setup(CurrencyType::Stone);
  auto* renderer = pile->Heap()->GetComponent<SpriteRenderer>();
  pile->IncreaseProcess(nullptr, 1);
  EXPECT_EQ(renderer->spriteKey, "stone_1");
  pile->IncreaseProcess(nullptr, 1);
  EXPECT_EQ(renderer->spriteKey, "");
  EXPECT_EQ(Record("heap_short")->deliveryAmount, 2) << "the delivery still counts";

  db_->pileTemplateLoaded = nullptr;
  Object_Resources* bare = Site("heap_none", 5.0f);
  PileOf(bare)->Setup(CurrencyType::Wood);
  EXPECT_EQ(PileOf(bare)->Heap(), nullptr);
  PileOf(bare)->IncreaseProcess(nullptr, 2);
  EXPECT_EQ(Record("heap_none")->deliveryAmount, 2);
}

// The site costs 2, so a new building needs 2 deliveries and an upgrade 4. Each of them changes
// the frame, which gives 2 and 4 puffs, although the upgrade heaps are never active.
TEST_F(PileTest, UpgradePilesKeepTheHeapHiddenYetPuffOnEveryFrameChange) {
  struct Case {
    PileType type;
    bool heapShown;
  } cases[] = {{PileType::Build, true}, {PileType::BuildingUpgrade, false}, {PileType::BedUpgrade, false}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "kind_" + std::to_string(++n);
    Object_Resources* site = Site(uid, 2.0f);  // upgrades need 4: frames 1, 2, 3, 4
    Worker* builder = MakeBuilder(Rank::Normal);
    Start(site, builder, CurrencyType::Stone, c.type);
    bool everShown = false;
    int puffs = 0;
    // Taken after Start, so puffs still in use from the previous case are not counted. A puff is
    // recognised by the list growing between two frames.
    std::size_t using_ = puffs_->UsingObjects().size();
    // Stops as soon as the pile is full, before the hits and the completion can hide the heap or
    // add effects of their own.
    for (int f = 0; f < 600 && Record(uid)->deliveryAmount < Record(uid)->maxCost; ++f) {
      StepFrames(1);
      everShown = everShown || PileOf(site)->Heap()->ActiveSelf();
      if (puffs_->UsingObjects().size() > using_) ++puffs;
      using_ = puffs_->UsingObjects().size();
    }
    EXPECT_EQ(everShown, c.heapShown) << uid;
    EXPECT_EQ(puffs, c.type == PileType::Build ? 2 : 4) << uid;
    // The case ends with the builder still at work, so it is stopped here to keep it from acting
    // during the next one.
    builder->StopAllWork();
  }
}

// Both builders deliver to and hit the same record. When one completes it, the other may be in the
// middle of a swing whose timer still runs out on a finished pile.
TEST_F(PileTest, TwoBuildersOnOneRecordCompleteItOnceAndTheLateTimerStops) {
  Object_Resources* site = Site("house_shared", 4.0f);
  Worker* first = MakeBuilder(Rank::Normal);
  Worker* second = MakeBuilder(Rank::Normal, {6, 0, 1});
  Start(site, first);
  PileOf(site)->BeginConstruction(second);
  Run run = Watch("house_shared");
  ASSERT_TRUE(run.done);
  EXPECT_EQ(Building_Built::houseBuiltAmount, 1);
  // These extra frames give the second builder's pending swing time to end, so a repeated
  // completion would show in the counter.
  StepFrames(120);
  EXPECT_EQ(Building_Built::houseBuiltAmount, 1) << "the other builder's swing does not build it again";
  EXPECT_FALSE(first->GetWorkerHitHelper()->IsHitting());
  EXPECT_FALSE(second->GetWorkerHitHelper()->IsHitting());
  EXPECT_EQ(Record("house_shared")->pileHit, 0.0f);
}

// Completion clears the progress but keeps the kind and the need. Each kind must reach only its
// own receiver: the building counter, the building upgrade or the bed upgrade.
TEST_F(PileTest, CompletionResetsTheCountersAndHandsOverByKind) {
  struct Case {
    PileType type;
  } cases[] = {{PileType::Build}, {PileType::BuildingUpgrade}, {PileType::BedUpgrade}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "done_" + std::to_string(++n);
    Object_Resources* site = Site(uid, 1.0f);
    auto* upgrade = site->gameObject().AddComponent<Building_Upgrade>();
    site->building_Upgrade = upgrade;
    auto* beds = site->gameObject().AddComponent<House_Healing_Upgrade>();
    site->house_Healing_Upgrade = beds;
    site->gameObject().AddComponent<House_Queue>();
    // 100 is far above the site's 10 hit points, so one call makes it built, which IsDead reports.
    // This way of building leaves houseBuiltAmount alone, so the counter stays at 1 from the first
    // case.
    if (c.type != PileType::Build) site->Gathering(100.0f, nullptr, false);  // upgrades work on built sites
    site->IsMarked(true);
    Worker* builder = MakeBuilder(Rank::Hero);
    Start(site, builder, CurrencyType::Wood, c.type);
    ASSERT_TRUE(Watch(uid).done) << uid;
    const PileInventory& p = *Record(uid);
    EXPECT_FALSE(p.isUsing);
    EXPECT_EQ(p.deliveryAmount, 0);
    EXPECT_EQ(p.timeLeft, 0.0f);
    EXPECT_EQ(p.maxTimeLeft, 0.0f);
    EXPECT_EQ(p.pileHit, 0.0f);
    EXPECT_EQ(p.pileType, c.type) << "the kind stays";
    // The cost of 1 gives a need of 1 for the new building and 2 for the upgrades.
    EXPECT_EQ(p.maxCost, c.type == PileType::Build ? 1 : 2) << "the need stays";
    EXPECT_EQ(site->IsDead(), true) << uid;
    EXPECT_EQ(Building_Built::houseBuiltAmount, 1) << "only the new building counts";
    EXPECT_EQ(upgrade->UpgradeCount(), c.type == PileType::BuildingUpgrade ? 1 : 0) << uid;
    EXPECT_EQ(beds->GetUpgradeCount(), c.type == PileType::BedUpgrade ? 1 : 0) << uid;
    EXPECT_FALSE(PileOf(site)->IsWorking());
    builder->StopAllWork();
  }
}

// The estimate is distance times units left, divided by load times speed. Normal: 6 * 5 / (1 * 2)
// = 15. Hero: 6 * 5 / (3 * 2) = 5. Advanced: 6 * 5 / (2 * 1) = 15. Trips are not rounded up, since
// 5 units at 3 a trip count as 5/3.
TEST_F(PileTest, TheTripEstimateIsOneWalkPerUnitLeftOverTheTripAmountAndSpeed) {
  struct Case {
    Rank rank;
    float speed;
    float timeLeft;
  } cases[] = {
      // Six units from the throne, five units to carry.
      {Rank::Normal, 2.0f, 15.0f},
      {Rank::Hero, 2.0f, 5.0f},
      {Rank::Advanced, 1.0f, 15.0f},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string uid = "eta_" + std::to_string(++n);
    Object_Resources* site = Site(uid, 5.0f);
    Worker* builder = MakeBuilder(c.rank);
    // Set before Start, because the estimate is made from the speed at that moment.
    builder->gameObject().GetComponent<Worker_Movement>()->moveSpeed = c.speed;
    Start(site, builder);
    EXPECT_FLOAT_EQ(Record(uid)->timeLeft, c.timeLeft) << uid;
    EXPECT_FLOAT_EQ(Record(uid)->maxTimeLeft, c.timeLeft) << uid;
    // With 4 of 5 delivered, one unit is left and the new estimate is a fifth of the first: 6 * 1
    // / (1 * 2) = 3 for Normal. maxTimeLeft must not shrink with it, as offline progress is
    // measured against the whole.
    Record(uid)->deliveryAmount = 4;
    PileOf(site)->BeginConstruction(builder);
    EXPECT_FLOAT_EQ(Record(uid)->timeLeft, c.timeLeft / 5.0f) << uid;
    EXPECT_FLOAT_EQ(Record(uid)->maxTimeLeft, c.timeLeft) << "kept from the first trip";
    builder->StopAllWork();
  }
}

// After 40 of 100 the share is 0.4 * 6 = 2.4, so 2 units are in. When all the time has passed the
// count stops at 5, one below the need, and pileHit is set to 60, so finishing is left to a
// builder in the scene.
TEST_F(PileTest, OfflineTimeFillsThePileButLeavesOneDeliveryForTheLiveBuilder) {
  Object_Resources* site = Site("house_away", 6.0f);
  Buildings().AddData("house_away");
  PileInventory& p = *Record("house_away");
  p.maxCost = 6;
  p.maxTimeLeft = 100.0f;
  p.timeLeft = 100.0f;
  Buildings().TimePass(40.0f);
  EXPECT_FLOAT_EQ(p.timeLeft, 60.0f);
  EXPECT_EQ(p.deliveryAmount, 2);
  Buildings().TimePass(1000.0f);
  EXPECT_EQ(p.timeLeft, 0.0f);
  EXPECT_EQ(p.deliveryAmount, 5);
  EXPECT_EQ(p.pileHit, 60.0f);
  Buildings().TimePass(1000.0f);
  EXPECT_EQ(p.deliveryAmount, 5) << "a pile with no time left is not touched";

  Worker* builder = MakeBuilder(Rank::Normal);
  // Setup and BeginConstruction are called without Start because the record already exists and its
  // counts must survive. The builder brings the sixth unit, and a single hit on top of the stored
  // 60 completes the pile.
  PileOf(site)->Setup(CurrencyType::Wood);
  PileOf(site)->BeginConstruction(builder);
  Run run = Watch("house_away");
  EXPECT_EQ(run.deliveries, (std::vector<int>{6}));
  EXPECT_EQ(run.hits, 1) << "the next live hit completes it";
  EXPECT_TRUE(site->IsDead());
}

// Save → time away → restart → building, against the same decoration built without a break: the
// time away fills the pile to 2 of 6, the builder after the load carries the rest, and the
// decoration's gems are paid once, as the unbroken build pays them.
TEST_F(PileTest, APileCutOffByAQuitContinuesAfterTheRestartAndCompletesOnceAsUninterruptedWorkDoes) {
  // Both sites share this data object, and its uid is what ties them to the row with the 3 bonus
  // gems. It is passed by address, so it has to live as long as the sites are in use.
  Object_Resources_Data data;
  data.uid = "decoration_lamp";
  data.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
  Decoration_List::Data row;
  row.uid = data.uid;
  row.bonusGem = 3;
  db_->decoration_List.datas.push_back(row);
  auto gems = [this] { return holder_->SaveData()->inventory.GetStorageAmount(CurrencyType::Gem); };
  auto decoration = [&](const std::string& uid) {
    Object_Resources* site = Site(uid, 6.0f);
    site->ObjectResourceData(&data);
    return site;
  };

  const int gemsBefore = gems();
  Object_Resources* whole = decoration("lamp_whole");
  Worker* builder = MakeBuilder(Rank::Normal);
  Start(whole, builder);
  Run unbroken = Watch("lamp_whole");
  ASSERT_TRUE(unbroken.done);
  EXPECT_EQ(unbroken.deliveries, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const int paidUnbroken = gems() - gemsBefore;
  EXPECT_EQ(paidUnbroken, 3);
  builder->StopAllWork();

  // The quit came with the pile's walks estimated and nothing delivered yet.
  Buildings().AddData("lamp_away");
  PileInventory& left = *Record("lamp_away");
  left.maxCost = 6;
  left.maxTimeLeft = 100.0f;
  left.timeLeft = 100.0f;
  Buildings().TimePass(40.0f);
  // The save goes through JSON text and back, so only what is really written survives. The record
  // is then looked up again, because left refers to the save that was replaced.
  Save reread;
  ASSERT_TRUE(json::FromJson(json::ToJson(holder_->Save()), reread).ok);
  holder_->SetSave(std::move(reread));
  ASSERT_EQ(Record("lamp_away")->deliveryAmount, 2) << "the restart reads what the time away delivered";

  // Measured after the reload, so the difference below holds only what the resumed build pays.
  const int gemsAtRestart = gems();
  Object_Resources* site = decoration("lamp_away");
  Worker* again = MakeBuilder(Rank::Normal);
  PileOf(site)->Setup(CurrencyType::Wood);
  PileOf(site)->BeginConstruction(again);
  Run resumed = Watch("lamp_away");
  ASSERT_TRUE(resumed.done);
  EXPECT_EQ(resumed.deliveries, (std::vector<int>{3, 4, 5, 6})) << "it continues from 2";
  EXPECT_TRUE(site->IsDead());
  // A second payment could come from a swing still running after completion, so some frames pass
  // before the gems are compared.
  StepFrames(120);
  EXPECT_EQ(gems() - gemsAtRestart, paidUnbroken) << "the decoration's gems once, as without the break";
  EXPECT_EQ(Building_Built::decorationBuiltAmount, 2) << "each decoration built once";
  again->StopAllWork();
}

// A pile saved before piles remembered their order reads as not ordered: an idle finished pile
// stays idle, and one with deliveries is still in progress.
TEST_F(PileTest, AnOlderSavedPileReadsNoOrder) {
  // Neither text has the isOrdered key. Parsing must still succeed and leave the flag false, and
  // progress must then be recognised from the deliveries alone, since isUsing is false in both.
  struct Case {
    const char* text;
    bool inProgress;
  } cases[] = {
      {R"({"isUsing": false, "pileType": 2, "deliveryAmount": 0, "maxCost": 10, "timeLeft": 0,
           "maxTimeLeft": 0, "pileHit": 0})",
       false},
      {R"({"isUsing": false, "pileType": 1, "deliveryAmount": 3, "maxCost": 10, "timeLeft": 0,
           "maxTimeLeft": 0, "pileHit": 0})",
       true},
  };
  for (const Case& c : cases) {
    PileInventory p;
    ASSERT_TRUE(json::FromJson(c.text, p).ok) << c.text;
    EXPECT_FALSE(p.isOrdered);
    EXPECT_EQ(p.IsInProgress(), c.inProgress) << c.text;
  }
}

// Half the time gives half the need. The 5 rules out rounding halves up, which would give 3, and
// the 7 rules out cutting the fraction, which would also give 3.
TEST_F(PileTest, OfflineDeliveriesRoundHalvesToEven) {
  struct Case {
    int maxCost;
    int delivered;
  } cases[] = {{5, 2}, {7, 4}, {3, 2}};  // halves: 2.5, 3.5, 1.5
  for (const auto& c : cases) {
    Building_Inventory buildings;
    buildings.AddData("x");
    PileInventory& p = buildings.datas[0].pileInventory;
    p.maxCost = c.maxCost;
    p.maxTimeLeft = 100.0f;
    p.timeLeft = 100.0f;
    buildings.TimePass(50.0f);
    EXPECT_EQ(p.deliveryAmount, c.delivered) << c.maxCost;
  }
}

// The idle record is given its flag by hand, as a loaded save would bring it, with no builder
// behind it. The busy one gets it through Start. When the zones are spawned only the first may be
// released, and its 2 deliveries must remain.
TEST_F(PileTest, APileSavedInUseIsReleasedWhenTheZonesAreSpawnedUnlessABuilderStarted) {
  Object_Resources* idle = Site("house_idle", 5.0f);
  Object_Resources* busy = Site("house_busy", 5.0f, {-6, 0, 0});
  (void)idle;
  Buildings().AddData("house_idle");
  Record("house_idle")->isUsing = true;
  Record("house_idle")->deliveryAmount = 2;
  Worker* builder = MakeBuilder(Rank::Normal, {-6, 0, 0});
  Start(busy, builder);
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_FALSE(Record("house_idle")->isUsing);
  EXPECT_EQ(Record("house_idle")->deliveryAmount, 2) << "the counts wait for the replayed order";
  EXPECT_TRUE(Record("house_busy")->isUsing);
  builder->StopAllWork();
}

}  // namespace
}  // namespace thornveil
