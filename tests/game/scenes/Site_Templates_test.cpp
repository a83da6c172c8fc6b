/*
 * Builds sites from World_File::Site records with Site_Templates::BuildSite and checks the parts,
 * pictures and links of the nodes it returns. The fixture supplies a small design database and a
 * parent object; a test fills in a record, builds it and inspects the node. Where the result
 * depends on the save or on the world's start, saved damage is stored before the site is built,
 * and the World_Controller and Zone events are then raised by hand. Tap routing is checked with a
 * real camera and injected input.
 */
#include "game/scenes/Site_Templates.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Free_Building.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/House_Queue_Position.hpp"
#include "game/buildings/Statue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/King.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Object_Resources_Obstacle.hpp"
#include "game/world/Portal.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/Zone.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using T = Object_Resources_Data::BuildingsType;

// The rows made here are shared by the tests, which look them up by uid through a site's row name.
// Tests that need more, such as a portal, add rows before they build.
class SiteTest : public testing::PlayScene {
 protected:
  SiteTest() {
    // The built amounts are static and outlive a test; without the reset, houses finished by an
    // earlier test would add to the count of 1 expected further down.
    Building_Built::ResetBuiltAmounts();
    db_ = std::make_shared<Game_Database>();
    // Two construction stages of 4 hits and the built state.
    for (int i = 0; i < 3; ++i) {
      Resource_State_Data s;
      s.hitCount = 4;
      states_.resource_State_Datas.push_back(s);
    }
    // Each row links to the same states_, so every site here goes through the same stages of 4
    // hits, and states_ has to stay alive as long as the rows are used.
    auto row = [&](const char* uid, T type) {
      Object_Resources_Data d;
      d.uid = uid;
      d.buildingsType = type;
      d.resources_State_Data.Link(&states_);
      db_->siteDatas.push_back(d);
    };
    row("SITE_HOUSE_1", T::Building);
    row("SITE_FARM_1", T::Farm);
    row("DECORATION_TOTEM", T::Decoration);
    row("SITE_STATUE_1", T::Statue);
    row("SITE_EXPLORER", T::Wood);
    // A farm's plots are described in farmDatas, apart from the farm building itself, which has
    // its row in siteDatas.
    Object_Resources_Data plot;
    plot.uid = "FARM_1";
    plot.buildingsType = T::Farm;
    plot.resources_State_Data.Link(&states_);
    db_->farmDatas.push_back(plot);
    Game_Database::SpirtePack pack;
    for (const char* name : {"site_plot", "site_frame", "house_1_l0_b0"}) pack.spritesAA.push_back({"sites", name});
    db_->siteSpirtePacks.push_back(pack);
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    parent_ = GameObject::Create("World");
  }

  // Fills only what every site needs: kind selects the parts and row names the data row. The other
  // members keep their defaults until a test sets them.
  World_File::Site Site(const char* kind, const char* row, glm::vec3 at) {
    World_File::Site s;
    s.kind = kind;
    s.row = row;
    s.position = at;
    return s;
  }

  std::shared_ptr<Game_Database> db_;
  Resources_State_Data states_;
  GameObject* parent_ = nullptr;
};

// One table covers four kinds, so a part that turns up on the wrong kind fails as clearly as one
// that is missing.
TEST_F(SiteTest, EachKindCarriesItsParts) {
  struct Case {
    const char* kind;
    const char* row;
    // Inputs copied into the site record, as is cleanRange; from classes on, the members are the
    // expected results.
    bool freeGem, upgrade;
    float cleanRange;
    Classes classes;
    bool built, statue, gem, upgradePart, detector;
  } cases[] = {
      {"house", "SITE_HOUSE_1", false, true, 2.5f, Classes::Builder, true, false, false, true, true},
      // A building site without nodes on its ground still has its detector: it reports cleaned.
      {"decoration", "DECORATION_TOTEM", true, false, 0, Classes::Builder, true, false, true, false, true},
      {"statue", "SITE_STATUE_1", false, false, 0, Classes::Builder, true, true, false, false, true},
      {"explorer", "SITE_EXPLORER", false, false, 3, Classes::Explorer, false, false, false, false, true},
  };
  float x = 0;
  for (const auto& c : cases) {
    // x grows by 6 before each use, so the sites stand at 6, 12, 18 and 24 and do not share a
    // position.
    auto site = Site(c.kind, c.row, {x += 6, 0, 3});
    site.freeGem = c.freeGem;
    site.upgrade = c.upgrade;
    site.cleanRange = c.cleanRange;
    Object_Resources* node = Site_Templates::BuildSite(*parent_, site, *db_);
    ASSERT_NE(node, nullptr) << c.kind;
    GameObject& o = node->gameObject();
    EXPECT_EQ(node->worker_Group_Type, c.classes) << c.kind;
    EXPECT_EQ(node->ObjectResourceData()->uid, c.row) << c.kind;
    EXPECT_EQ(o.Layer(), 9) << c.kind;
    EXPECT_EQ(o.GetComponent<Building_Built>() != nullptr, c.built) << c.kind;
    EXPECT_EQ(o.GetComponent<Statue>() != nullptr, c.statue) << c.kind;
    EXPECT_EQ(o.GetComponent<FreeGem>() != nullptr, c.gem) << c.kind;
    EXPECT_EQ(static_cast<bool>(node->building_Upgrade), c.upgradePart) << c.kind;
    EXPECT_EQ(static_cast<bool>(node->object_Resources_Clean_Detector), c.detector) << c.kind;
    EXPECT_EQ(node->spriteRenderer->spriteKey, "site_plot") << c.kind;
  }
  // An unknown kind without a row gives null, not a bare node, so callers have to check the
  // result.
  EXPECT_EQ(Site_Templates::BuildSite(*parent_, Site("museum", "", {0, 0, 20}), *db_), nullptr);
}

// A portal is an explorer's node; only one the world file leads somewhere carries the portal,
// its row read by index and its own node's look the locked one.
TEST_F(SiteTest, APortalSiteLeadingSomewhereCarriesThePortalOnAnExplorersNode) {
  Object_Resources_Data row;
  row.uid = "RES_PORTAL";
  row.resources_State_Data.Link(&states_);
  db_->siteDatas.push_back(row);
  // Sized before the site is built: the portal keeps a pointer into this vector, as the check on
  // PortalData shows, and a later resize could move the rows and leave it dangling.
  db_->portal_Datas.resize(2);
  db_->portal_Datas[1].worldIndex = 1;
  auto leading = Site("portal", "RES_PORTAL", {20, 0, 4});
  // The members are the index into portal_Datas, the locked picture and the open picture. Index 1
  // selects the second row.
  leading.portal = {1, "portal_locked_world_1", "portal_open_world_1"};
  const auto nowhere = Site("portal", "RES_PORTAL", {-20, 0, 4});
  Object_Resources* a = Site_Templates::BuildSite(*parent_, leading, *db_);
  Object_Resources* b = Site_Templates::BuildSite(*parent_, nowhere, *db_);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->worker_Group_Type, Classes::Explorer);
  EXPECT_EQ(b->worker_Group_Type, Classes::Explorer);
  EXPECT_EQ(b->gameObject().GetComponent<Portal>(), nullptr);
  const Portal* portal = a->gameObject().GetComponent<Portal>();
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(portal->PortalData(), &db_->portal_Datas[1]);
  EXPECT_EQ(portal->ObjectResources(), a);
  // The locked look is the object that holds the node's own renderer, not a second picture laid
  // over it.
  EXPECT_EQ(portal->objLocked.Get(), &a->spriteRenderer->gameObject());
  EXPECT_EQ(a->spriteRenderer->spriteKey, "portal_locked_world_1");
  EXPECT_EQ(a->spriteRenderer->atlas, "sites");
}

// A tap on a shown bubble reaches the portal's route with the bubble itself; the portal's own
// ground answers to no route, as no authored object is tagged "Portal".
TEST_F(SiteTest, ATapOnAPortalsBubbleGoesToThePortalEntranceRouteWithTheBubble) {
  Physics::Attach(*engine_);
  // Detaches physics when the test's scope ends, which also covers an ASSERT that returns early.
  struct Detach {
    engine::Engine& e;
    ~Detach() { Physics::Detach(e); }
  } detach{*engine_};
  // The same size as the camera's, so that a point from WorldToScreenPoint can be used unchanged
  // as a tap position.
  Canvas::SetScreenSize({1000, 2000});
  Camera* camera = CreateMainCamera(20.0f, 1000, 2000);
  GameObject::Create("TouchTap")->AddComponent<Touch_Tap>();
  Object_Resources_Data row;
  row.uid = "RES_PORTAL";
  row.resources_State_Data.Link(&states_);
  db_->siteDatas.push_back(row);
  db_->portal_Datas.resize(2);
  auto site = Site("portal", "RES_PORTAL", {0, 0, 0});
  site.portal = {1, "portal_locked_world_1", "portal_open_world_1"};
  Object_Resources* node = Site_Templates::BuildSite(*parent_, site, *db_);
  ASSERT_NE(node, nullptr);
  Portal* portal = node->gameObject().GetComponent<Portal>();
  ASSERT_NE(portal, nullptr);
  std::vector<GameObject*> routed;
  // Both routes write to one list, so a tap that reached the two of them would leave two entries
  // and fail the exact comparison below.
  Subscription tapped = Touch_Tap::onPortalEntranceTap.Subscribe([&](GameObject* o) { routed.push_back(o); });
  Subscription asked = Touch_Tap::onPortalTap.Subscribe([&](GameObject* o) { routed.push_back(o); });
  StepFrames(1);
  auto tapAt = [&](const glm::vec3& at) {
    const glm::vec3 p = camera->WorldToScreenPoint(at);
    Input::InjectTap({p.x, p.y});
    // Past the router's cooldown between taps.
    StepSeconds(1.0);
  };
  tapAt(node->transform().Position());
  EXPECT_TRUE(routed.empty()) << "the portal's ground routes nowhere";
  // The bubbles are shown one at a time, each hidden again after its tap, so that the other cannot
  // take the tap in its place.
  for (GameObject* bubble : {portal->objTakedown.Get(), portal->objPortal.Get()}) {
    ASSERT_NE(bubble, nullptr);
    bubble->SetActive(true);
    routed.clear();
    tapAt(bubble->transform().Position());
    EXPECT_EQ(routed, std::vector<GameObject*>{bubble}) << bubble->Name();
    bubble->SetActive(false);
  }
}

// Two houses share one row and differ only in position and saved damage: the first has no record
// and stays a plot, the second is restored as finished.
TEST_F(SiteTest, ASiteStandsAsSavedAndCountsItselfBuilt) {
  auto standing = Site("house", "SITE_HOUSE_1", {2, 0, 2});
  auto done = Site("house", "SITE_HOUSE_1", {10, 0, 2});
  auto* save = Loaded().GetWorldData(0);
  // The key is made of the worker class and the site's position, here (10, 0, 2); with another
  // position the record would not be found. The 8 matches two construction stages of 4 hits, and
  // the 2 the index of the last of the three states.
  save->save_Damaged_Resources.StoreDamagedResources("RES_Builder_10_0_2", 8, 0, 2, false);
  Object_Resources* a = Site_Templates::BuildSite(*parent_, standing, *db_);
  Object_Resources* b = Site_Templates::BuildSite(*parent_, done, *db_);
  World_Controller::onResourcesInit().Raise();
  EXPECT_FALSE(a->IsDead());
  EXPECT_EQ(a->spriteRenderer->spriteKey, "site_plot");
  EXPECT_FALSE(a->object_Resources_Obstacle->IsOn());  // an unbuilt site does not block
  // For a site, dead means finished: building work counts as damage, and the last state is the
  // built one.
  EXPECT_TRUE(b->IsDead());
  EXPECT_EQ(b->spriteRenderer->spriteKey, "house_1_l0_b0");
  EXPECT_TRUE(b->object_Resources_Obstacle->IsOn());
  // Only the restored house counts; the one still under construction does not.
  EXPECT_EQ(Building_Built::BuiltAmount(Building_Built::Kind::House), 1);
}

// The building's own picture follows its level and then its beds, drawn by the site's renderer.
TEST_F(SiteTest, ABuiltHouseRedrawsInStoneThenMarbleAndWithItsBeds) {
  // The row's nine pictures, as the design data names them.
  Object_Resources_Data& row = db_->siteDatas[0];
  // The order matters for the loop below: tiers in the outer step, bed stages in the inner one.
  AssetReference* pictures[] = {&row.tier1AA, &row.tier1_2AA, &row.tier1_3AA, &row.tier2AA, &row.tier2_2AA,
                                &row.tier2_3AA, &row.tier3AA, &row.tier3_2AA, &row.tier3_3AA};
  // i / 3 is the level and i % 3 the bed stage, so i = 5 puts house_1_l1_b2 into tier2_3AA.
  for (int i = 0; i < 9; ++i)
    *pictures[i] = {"sites", "house_1_l" + std::to_string(i / 3) + "_b" + std::to_string(i % 3)};
  auto done = Site("house", "SITE_HOUSE_1", {10, 0, 2});
  // Asks for the upgrade part; without it there would be no building_Upgrade to dereference below.
  done.upgrade = true;
  auto* save = Loaded().GetWorldData(0);
  save->save_Damaged_Resources.StoreDamagedResources("RES_Builder_10_0_2", 8, 0, 2, false);
  Object_Resources* house = Site_Templates::BuildSite(*parent_, done, *db_);
  World_Controller::onResourcesInit().Raise();
  ASSERT_TRUE(house->IsDead());
  save->building_Inventory.AddData(house->UID());
  Building_Upgrade& level = *house->building_Upgrade;
  EXPECT_EQ(level.spriteRenderer.Get(), house->spriteRenderer.Get()) << "the building's own picture";
  // An absent picture reads as an empty string, so a failed check reports a mismatch instead of
  // dereferencing null.
  auto shown = [&] { return level.ShownPicture() ? level.ShownPicture()->subObjectName : std::string(); };
  EXPECT_EQ(shown(), "house_1_l0_b0");
  // Each call raises the level by one and leaves the bed stage alone: l0_b0, l1_b0, l2_b0.
  level.Upgrading(nullptr);
  EXPECT_EQ(shown(), "house_1_l1_b0");
  level.Upgrading(nullptr);
  EXPECT_EQ(shown(), "house_1_l2_b0");
  // The healing upgrade moves the other number: the level stays at 2 and the bed stage goes from 0
  // to 1.
  house->house_Healing_Upgrade->FinishUpgradeProcess();
  EXPECT_EQ(shown(), "house_1_l2_b1");
}

// The queue stands where the world file lays it out, not where the footprint alone would put it:
// the door, the ring with its spread, the countdown and one bed marker per listed bed.
TEST_F(SiteTest, AHouseQueueStandsWhereTheWorldFileLaysItOut) {
  auto site = Site("house", "SITE_HOUSE_1", {4, 0, 6});
  // Starts from the generator's own layout and then moves it, so a queue placed by the generator's
  // defaults would be off by the shift and fail.
  site.queue = Map_Generator::HouseQueueOf(site);
  const glm::vec3 shift{0.25f, 0.0f, -0.5f};
  site.queue.door += shift;
  site.queue.ring += shift;
  site.queue.offsetMultiplier = 1.25f;
  // Added beds are copies of the first, so the layout must hold at least one. Their shared
  // position does no harm here, as only the number of markers is checked.
  site.queue.beds.resize(5, site.queue.beds[0]);
  Object_Resources* node = Site_Templates::BuildSite(*parent_, site, *db_);
  ASSERT_NE(node, nullptr);
  auto* queue = node->gameObject().GetComponent<House_Queue>();
  ASSERT_NE(queue, nullptr);
  ASSERT_TRUE(queue->_infrontOfBuilding);
  EXPECT_EQ(queue->_infrontOfBuilding->transform().Position(), site.queue.door);
  House_Queue_Position* ring = queue->_houseQueuePosition.Get();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->transform().Position(), site.queue.ring);
  EXPECT_FLOAT_EQ(ring->_offsetMultiplier, 1.25f);
  // There are two marker lists, and each gets one entry per bed.
  EXPECT_EQ(queue->_objZzBox.size(), 5u);
  EXPECT_EQ(queue->_objZzBoxUsing.size(), 5u);

  // A world made in code, without a layout, gets the generator's.
  auto bare = Site("hotspring", "SITE_EXPLORER", {-8, 0, 6});
  // The row is the one the explorer case uses; it is the kind that brings the queue and its number
  // of beds.
  Object_Resources* spring = Site_Templates::BuildSite(*parent_, bare, *db_);
  ASSERT_NE(spring, nullptr);
  auto* springQueue = spring->gameObject().GetComponent<House_Queue>();
  ASSERT_NE(springQueue, nullptr);
  EXPECT_EQ(springQueue->_infrontOfBuilding->transform().Position(), Map_Generator::HouseQueueOf(bare).door);
  EXPECT_EQ(springQueue->_objZzBox.size(), static_cast<std::size_t>(Map_Generator::HOTSPRING_BEDS));
}

// The link runs both ways: the farm reaches its plots through a target group, and each plot
// reaches the farm through Self().
TEST_F(SiteTest, AFarmsPlotsTakeTheTierOfTheirSite) {
  auto farm = Site("farm", "SITE_FARM_1", {0, 0, 8});
  // Both plots name the same row, so both nodes end up pointing at farmDatas[0].
  farm.plots = {{"FARM_1", {-1, 0, 10}}, {"FARM_1", {1, 0, 10}}};
  Object_Resources* site = Site_Templates::BuildSite(*parent_, farm, *db_);
  ASSERT_TRUE(site->object_Resources_Invisible_Built);
  Object_Resources_Group* group = site->object_Resources_Invisible_Built->TargetGroup();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Resources().size(), 2u);
  World_Controller::onResourcesInit().Raise();
  for (const auto& plot : group->Resources()) {
    EXPECT_EQ(plot->worker_Group_Type, Classes::Farmer);
    // On a plot, Self() is the farm's node and not the plot's own, which is how the plot can
    // follow the farm's tier.
    EXPECT_EQ(plot->object_Resources_Invisible_Built->Self(), site);
    EXPECT_EQ(plot->ObjectResourceData(), &db_->farmDatas[0]);
    // The farm has not been upgraded, so its plots show the first state.
    EXPECT_EQ(plot->SpriteState(), 0);
  }
}

// A free farm stands built once the world starts, and the king then offers its plots to a
// farmer: the farm carries the plots' group and a ground detector of its own.
TEST_F(SiteTest, AFreeFarmStandsBuiltAtStartAndItsPlotsWaitForAFarmer) {
  auto* world = GameObject::Create("World_Controller")->AddComponent<World_Controller>();
  auto* king = GameObject::Create("King")->AddComponent<King>();
  auto farm = Site("farm", "SITE_FARM_1", {0, 0, 8});
  farm.plots = {{"FARM_1", {-1, 0, 10}}, {"FARM_1", {1, 0, 10}}};
  farm.freeBuilding = true;
  Object_Resources* site = Site_Templates::BuildSite(*parent_, farm, *db_);
  auto* free = site->gameObject().GetComponent<Free_Building>();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->objRes.Get(), site);
  EXPECT_FALSE(Site_Templates::BuildSite(*parent_, Site("house", "SITE_HOUSE_1", {9, 0, 9}), *db_)
                   ->gameObject()
                   .GetComponent<Free_Building>())
      << "only a site marked free";
  // The farm is entered in the world's list by hand, before the events that start the world.
  world->_farms.emplace_back(site);
  World_Controller::onResourcesInit().Raise();
  Zone::onZoneInitialized().Raise();
  EXPECT_FALSE(king->IsStillHadFarm()) << "not built yet";
  // This is the event that finishes a free building: after the two before it the king still finds
  // no farm, and after this one the site is dead, that is built, without any hits.
  World_Controller::onInit().Raise();
  EXPECT_TRUE(site->IsDead());
  EXPECT_TRUE(king->IsStillHadFarm());
  // The king is handed the group of plots to work on, not the farm building's node.
  EXPECT_EQ(king->GetNearestFarm(), site->object_Resources_Invisible_Built->TargetGroup());
}

}  // namespace
}  // namespace thornveil
