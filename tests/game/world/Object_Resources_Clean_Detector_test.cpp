// Clearing a building site's ground on the five-zone test world: which nodes a site lists, when
// its ground is ready to clean and clean, and how the hotspring and a site already built clear
// theirs at once.
#include "game/world/Object_Resources_Clean_Detector.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/World_File.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using Built = World_Scene_Builder::Built;

// Each test opens the game on an altered copy of the five-zone world, works the nodes with direct
// Gathering and Cleaning calls and reads the detector of the site above them. The constructor adds
// sites and trees and writes the copy to the test's data folder; Game sets how far the save has
// opened the zones. OpenWorld and then StartUp must run before anything is looked up, and
// OpenZone3 comes after them. Detectors and nodes are found by position alone, so the constants
// below have to agree with the world file.
const fs::path FIVE_ZONES = fs::path(TEST_FIXTURES_DIR) / "five_zones.json";

World_File::Site SiteAt(const std::string& kind, const std::string& row, glm::vec3 at, float range) {
  World_File::Site s;
  s.kind = kind;
  s.row = row;
  s.position = at;
  s.size = {2.0f, 2.0f, 2.0f};
  s.cleanRange = range;
  return s;
}

// The flag is a parameter because its starting value is what the cases tell apart: a house has to
// clear it, a decoration has to leave it.
World_File::Node TreeAt(glm::vec3 at, bool cannotAttack) {
  World_File::Node n;
  n.row = "TREE_1";
  n.position = at;
  n.cannotAttack = cannotAttack;
  return n;
}

class SiteClearingTest : public testing::PlayScene {
 protected:
  // The house at (14, 0, -8) has the world's two hand-placed trees on its ground; the other
  // sites are added beside the five-zone world's.
  SiteClearingTest() {
    DataTemplates::RegisterPlaceholders();
    Object_Resources_Templates::RegisterTemplates();
    World_File w;
    EXPECT_TRUE(engine::json::FromJson(*engine::Storage::Read(FIVE_ZONES), w));
    // This runs before the added trees are pushed, so it touches the world file's own nodes only.
    // With the flag forced on here, a false read at the house later proves that start-up cleared
    // it.
    for (auto& n : w.nodes) n.cannotAttack = true;
    w.sites.push_back(SiteAt("decoration", "DECORATION_TOTEM", DECORATION, 2.0f));
    // The tree stands about 0.94 from the site's centre, inside its range of 2, so it must be
    // listed.
    w.nodes.push_back(TreeAt(DECORATION + glm::vec3(-0.8f, 0, -0.5f), true));
    auto bare = SiteAt("house", "SITE_HOUSE_1", BARE_HOUSE, 2.0f);
    // Set before push_back, since the vector stores a copy.
    bare.notStoreStump = true;
    w.sites.push_back(bare);
    // About 0.72 from the centre and well within range: an empty list at this site can then come
    // only from notStoreStump, not from bare ground.
    w.nodes.push_back(TreeAt(BARE_HOUSE + glm::vec3(0.6f, 0, -0.4f), false));
    // Over markers of zone 3, which the start leaves unspawned.
    for (auto& s : w.sites)
      if (s.kind == "hotspring") s.position = ZONE3_TREE, s.cleanRange = 2.0f;
    // Placed exactly on a zone 3 marker, so the site and the tree that grows there share one
    // position. NodeAt skips the Builder class for this reason.
    w.sites.push_back(SiteAt("house", "SITE_HOUSE_1", ZONE3_HOUSE, 2.0f));
    file_ = data_.Path() / "sites.json";
    engine::Storage::Write(file_, engine::json::ToJson(w));
  }

  // Zone 3 stays closed at the start, which the cases of late-growing nodes depend on.
  static Save Game() {
    Save s = RunningGame(0);
    s.GetWorldData(0)->lastEnabledZone = 2;
    return s;
  }
  void StartUp(Built& built) {
    // A negative PhaseFrame(3) means the phase has not been reached. The cap of 300 frames turns a
    // start-up that never ends into a failed check instead of a hang.
    for (int i = 0; i < 300 && built.controller && built.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
    ASSERT_GE(built.controller->PhaseFrame(3), 0) << "start-up did not end";
  }
  void OpenZone3(Built& built) {
    // The zone is asked for directly, without meeting the game's own conditions, and the frames
    // give its nodes time to grow before a test looks for them.
    built.controller->OnNeedMoreZone();
    StepFrames(4);
  }
  Object_Resources_Clean_Detector* DetectorAt(glm::vec3 at) {
    for (auto* d : engine_->FindObjectsOfType<Object_Resources_Clean_Detector>())
      if (glm::length(d->transform().Position() - at) < 0.01f) return d;
    return nullptr;
  }
  // The tree, bush, rock or marble standing there (not the site built at the same spot).
  Object_Resources* NodeAt(glm::vec3 at) {
    // An object waiting to be destroyed can still be found, so it is passed over and its spot
    // counts as empty.
    for (auto* n : engine_->FindObjectsOfType<Object_Resources>())
      if (glm::length(n->transform().Position() - at) < 0.01f && !n->gameObject().IsDestroyPending() &&
          n->worker_Group_Type != worker_group::Classes::Builder)
        return n;
    return nullptr;
  }
  Save_Damaged_Resources& Damaged() { return Loaded().GetWorldData(0)->save_Damaged_Resources; }

  static constexpr glm::vec3 HOUSE{14, 0, -8};
  static constexpr glm::vec3 TREE_A{15.2f, 0, -6.9f};
  static constexpr glm::vec3 TREE_B{12.7f, 0, -8.9f};
  static constexpr glm::vec3 DECORATION{-30, 0, -10};
  static constexpr glm::vec3 BARE_HOUSE{30, 0, -20};
  static constexpr glm::vec3 ZONE3_TREE{48.25f, 0, 41.14f};
  static constexpr glm::vec3 ZONE3_HOUSE{54.26f, 0, 30.82f};
  fs::path file_;
};

TEST_F(SiteClearingTest, AHouseListsTheTreesOnItsGroundAndIsCleanOnlyWhenBothStumpsAre) {
  Built built = OpenWorld(Game(), file_);
  ASSERT_TRUE(built.mapLoaded);
  StartUp(built);
  auto* detector = DetectorAt(HOUSE);
  ASSERT_NE(detector, nullptr);
  Object_Resources* a = NodeAt(TREE_A);
  Object_Resources* b = NodeAt(TREE_B);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(detector->Stumps().size(), 2u);
  EXPECT_TRUE(detector->IsInitialized());
  // The zone event made them workable.
  EXPECT_FALSE(a->IsCannotBeAttack());
  EXPECT_FALSE(b->IsCannotBeAttack());

  // The rows run in order on the same two trees and each depends on the one before. Ready turns
  // true only at the second felling, holds while b's stump remains, and drops again at the last
  // cleaning, when clean takes over.
  struct Step {
    const char* what;
    Object_Resources* node;
    bool fell;  // else clean its stump
    bool ready, clean;
  } steps[] = {
      {"first felled", a, true, false, false},
      {"second felled", b, true, true, false},
      {"first cleaned", a, false, true, false},
      {"second cleaned", b, false, false, true},
  };
  EXPECT_FALSE(detector->IsReadyToClean());
  EXPECT_FALSE(detector->IsCleaned());
  for (const auto& s : steps) {
    // The amounts are far above what a tree needs, so one call runs through all its stages, or
    // finishes its stump.
    if (s.fell)
      s.node->Gathering(9999, nullptr, false);
    else
      s.node->Cleaning(9999, nullptr, false);
    // Ready: every listed node is down and some stump is still uncleaned.
    EXPECT_EQ(detector->IsReadyToClean(), s.ready) << s.what;
    EXPECT_EQ(detector->IsCleaned(), s.clean) << s.what;
    // A node that is still standing counts as unclean too: the list holds 2 after the first
    // felling and after the second, then 1 once a is cleaned and 0 after b.
    EXPECT_EQ(detector->GetAllUncleanStump().size(), s.fell ? 2u : (s.node == a ? 1u : 0u)) << s.what;
  }
  EXPECT_EQ(detector->GetUncleanStump(), nullptr);
}

TEST_F(SiteClearingTest, ADecorationListsItsNodesButLeavesThemAsTheyWereAndABareSiteIsCleanAtOnce) {
  Built built = OpenWorld(Game(), file_);
  StartUp(built);
  auto* decoration = DetectorAt(DECORATION);
  ASSERT_NE(decoration, nullptr);
  ASSERT_EQ(decoration->Stumps().size(), 1u);
  EXPECT_TRUE(decoration->Stumps()[0]->IsCannotBeAttack());
  EXPECT_FALSE(decoration->IsCleaned());

  auto* bare = DetectorAt(BARE_HOUSE);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->Stumps().empty()) << "a site that stores no stumps looks for none";
  EXPECT_TRUE(bare->IsInitialized());
  EXPECT_TRUE(bare->IsCleaned());
  // With no stump left to clean, a site is clean but not ready, the same pair of answers the house
  // gives after its last stump.
  EXPECT_FALSE(bare->IsReadyToClean());
}

TEST_F(SiteClearingTest, ASiteOverAMarkerOfAnUnspawnedZoneWaitsForThatZone) {
  Built built = OpenWorld(Game(), file_);
  StartUp(built);
  auto* house = DetectorAt(ZONE3_HOUSE);
  ASSERT_NE(house, nullptr);
  // Nothing listed yet, and still not clean: the tree on its ground has not grown.
  EXPECT_FALSE(house->IsInitialized());
  EXPECT_FALSE(house->IsCleaned());
  EXPECT_FALSE(house->IsReadyToClean());

  OpenZone3(built);
  Object_Resources* tree = NodeAt(ZONE3_HOUSE);
  ASSERT_NE(tree, nullptr) << "the zone-3 tree grew";
  // Being initialized is what separates a site still waiting for its zone from one that has looked
  // and found nothing, such as the bare house; both have an empty list.
  EXPECT_TRUE(house->IsInitialized());
  ASSERT_EQ(house->Stumps().size(), 1u);
  EXPECT_EQ(house->Stumps()[0].Get(), tree);
  EXPECT_FALSE(house->IsCleaned());
  tree->Gathering(99999, nullptr, false);
  EXPECT_TRUE(house->IsReadyToClean());
  tree->Cleaning(99999, nullptr, false);
  EXPECT_TRUE(house->IsCleaned());
}

TEST_F(SiteClearingTest, TheHotspringWritesTheMarkerOnItsGroundDeadAndCleanSoItsNodeNeverGrows) {
  Built built = OpenWorld(Game(), file_);
  StartUp(built);
  auto* hotspring = DetectorAt(ZONE3_TREE);
  ASSERT_NE(hotspring, nullptr);
  EXPECT_TRUE(hotspring->IsCleaned()) << "the hotspring's ground counts clean from its first zone";
  OpenZone3(built);
  // The id carries the marker's position in whole numbers: (48.25, 0, 41.14) gives 48_0_41.
  const std::string uid = "RES_Woodcutter_48_0_41";
  const Save_Damaged_Resources::Data* row = Damaged().GetData(uid);
  // The row has to exist although no node was ever worked there; it is what keeps the marker from
  // growing one.
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isDeadAndClean());
  EXPECT_EQ(NodeAt(ZONE3_TREE), nullptr);
  // The other zone-3 markers grew as usual.
  EXPECT_NE(NodeAt(ZONE3_HOUSE), nullptr);
}

TEST_F(SiteClearingTest, AWorldStartingWithTheHouseBuiltFellsAndCleansWhatStandsOnItsGround) {
  Save game = Game();
  // The house was raised before these trees stood on its ground.
  game.GetWorldData(0)->save_Damaged_Resources.StoreDamagedResources("RES_Builder_14_0_-8", 99999, 99999, false);
  Built built = OpenWorld(std::move(game), file_);
  StartUp(built);
  auto* detector = DetectorAt(HOUSE);
  ASSERT_NE(detector, nullptr);
  // A building site is worked like any other node, so a dead one is a finished building.
  ASSERT_TRUE(detector->ObjectResource()->IsDead());
  EXPECT_TRUE(detector->IsCleaned());
  for (glm::vec3 at : {TREE_A, TREE_B}) {
    Object_Resources* tree = NodeAt(at);
    // Unlike the hotspring's marker, these trees do exist in this session; they are felled and
    // cleaned where they stand.
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsDead());
    EXPECT_TRUE(tree->IsCleaned());
    const Save_Damaged_Resources::Data* row = Damaged().GetData(tree->UID());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isDeadAndClean()) << "the next start makes no node of it";
  }
}

}  // namespace
}  // namespace thornveil
