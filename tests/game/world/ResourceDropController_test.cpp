/*
 * Lays piles through ResourceDropSpawner::Spawn and checks the two places where each one leaves a
 * trace: the controller's registry of records and the rows of a FloorDropHelper. Rows are looked
 * up by a text key made from the x and z of the spot, so the tests turn on keys that collide,
 * records whose position has been cleared, and number formatting. The fixture builds the
 * controller and steps a frame before keeping its pointer; tests then lay piles and compare the
 * registry and rows in order.
 */
#include "game/world/ResourceDropController.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/Worker.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropSetup.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resources_Drop.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using DataPtr = ResourceDropController::DataPtr;
using DropType = Resources_Drop_Data::Drop_Type;

class FloorRowsTest : public testing::EngineTest {
 protected:
  FloorRowsTest() {
    ResourceDropController::Build();
    stone_.currency_Type = CurrencyType::Stone;
    stone_.drop_Type = DropType::stone;
    node_ = GameObject::Create("Rock")->AddComponent<Object_Resources>();
    StepFrames(1);
    controller_ = ResourceDropController::Instance.Get();
  }
  // Start and landing point are the same here, and no worker is passed, so piles begin unclaimed.
  // A null record stands for stone_.
  DataPtr Lay(int amount, glm::vec3 at, const Resources_Drop_Data* record = nullptr,
              const BossPieceData::Data* piece = nullptr) {
    return ResourceDropSpawner::Spawn(0, amount, record ? record : &stone_, nullptr, node_, positions_, nullptr,
                                      &floor_, at, at, piece, false);
  }
  std::vector<int> Amounts() const {
    std::vector<int> out;
    for (const auto& row : floor_.datas) out.push_back(row.amount);
    return out;
  }

  FloorDropHelper floor_;
  Resources_Drop_Data stone_;
  Object_Resources* node_ = nullptr;
  ResourceDropController* controller_ = nullptr;
  std::vector<glm::vec3> positions_;
};

TEST_F(FloorRowsTest, PilesOnOneSpotToTwoDecimalsShareAUidAndADeliveryLowersTheFirstRow) {
  // Both x values round to 1.00 and both z values to 2.00, so two different spots yield one key.
  DataPtr first = Lay(5, {1.004f, 0, 2.001f});
  DataPtr second = Lay(6, {0.996f, 0, 1.998f});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->UID(), "X_1.00_Z_2.00");
  EXPECT_EQ(second->UID(), first->UID());
  ASSERT_EQ(floor_.datas.size(), 2u);
  EXPECT_EQ(floor_.datas[1].uid, first->UID());

  // The second record is passed, yet the first row with that key pays: 5 becomes 4 and the 6
  // stays.
  controller_->DecreaseAmount(second.get(), &floor_, 1);
  EXPECT_EQ(Amounts(), (std::vector<int>{4, 6}));
  // 4 minus 9 stops at 0, and the missing 5 is not taken from the next row. The empty row stays
  // until a delivery removes it.
  controller_->DecreaseAmount(second.get(), &floor_, 9);
  EXPECT_EQ(Amounts(), (std::vector<int>{0, 6})) << "a row never goes below 0";
  controller_->Delivery(first.get(), &floor_);
  EXPECT_EQ(Amounts(), (std::vector<int>{6}));

  // Rows nobody names stay as they are.
  floor_.DecreaseAmount("X_9.00_Z_9.00", 1);
  floor_.RemoveByUID("X_9.00_Z_9.00");
  EXPECT_EQ(Amounts(), (std::vector<int>{6}));
}

TEST_F(FloorRowsTest, ARecordCleanedUpAfterItsLastUnitLeavesOtherPilesRowsAlone) {
  DataPtr atOrigin = Lay(5, {0, 0, 0});
  // CleanUp zeroes the dropped position, and a key made from zeros would read X_0.00_Z_0.00. The
  // pile at the origin owns exactly that key, so a late decrease or delivery through the cleaned
  // record would hit its row if the position were still trusted.
  DataPtr done = Lay(1, {3.5f, 0, -2.25f});
  done->CleanUp();
  EXPECT_EQ(done->droppedPosition, glm::vec3(0.0f));
  controller_->DecreaseAmount(done.get(), &floor_, 1);
  controller_->Delivery(done.get(), &floor_);
  EXPECT_EQ(Amounts(), (std::vector<int>{5, 1}));
  EXPECT_EQ(floor_.datas[0].uid, "X_0.00_Z_0.00");
}

TEST_F(FloorRowsTest, ChestsTakeTheChestSizeAndOnlyABossPieceLeavesNoRow) {
  Resources_Drop_Data bossChest;
  bossChest.drop_Type = DropType::bossChest;
  bossChest.currency_Type = CurrencyType::Collectable;
  Resources_Drop_Data dungeonChest = bossChest;
  dungeonChest.drop_Type = DropType::dungeonChest;
  BossPieceData::Data piece{"BOSS_PIECE_1", {}};
  // Passed by address, so it is not null, and still gets a row: a pointer alone does not make a
  // boss piece.
  BossPieceData::Data noPiece;
  struct Case {
    const Resources_Drop_Data* record;
    const BossPieceData::Data* piece;
    ResourceDropSetup::ResourceDropType look;
    float plateScale;
    bool row;
  };
  const Case cases[] = {
      {&bossChest, &piece, ResourceDropSetup::ResourceDropType::Chest, 0.4f, false},
      {&bossChest, &noPiece, ResourceDropSetup::ResourceDropType::Chest, 0.4f, true},
      {&dungeonChest, nullptr, ResourceDropSetup::ResourceDropType::Chest, 0.4f, true},
      {&stone_, nullptr, ResourceDropSetup::ResourceDropType::Resource, 0.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.record->drop_Type));
    // Rows pile up over the cases and share one spot, so each case compares against the count just
    // before it.
    const std::size_t rows = floor_.datas.size();
    DataPtr data = Lay(1, {2, 0, 2}, c.record, c.piece);
    ASSERT_TRUE(data);
    Resources_Drop* drop = data->resourceDrop.Get();
    EXPECT_EQ(drop->_resourceDropSetup->GetResourceDropType(), c.look);
    EXPECT_FLOAT_EQ(drop->PlateScale(), c.plateScale);
    EXPECT_EQ(drop->IsBossPiece(), c.piece == &piece);
    EXPECT_EQ(floor_.datas.size(), rows + (c.row ? 1 : 0));
    EXPECT_EQ(controller_->Datas().back(), data) << "the chest is still a pickup";
  }
}

TEST_F(FloorRowsTest, TheRegistryHandsOutUnclaimedPilesOfANodeInOrder) {
  DataPtr a = Lay(5, {1, 0, 1});
  DataPtr b = Lay(1, {3, 0, 1});
  DataPtr c = Lay(1, {5, 0, 1});
  // A pile of another node, which the lists for node_ must leave out.
  auto* other = GameObject::Create("Other")->AddComponent<Object_Resources>();
  ResourceDropSpawner::Spawn(0, 1, &stone_, nullptr, other, positions_, nullptr, &floor_, {}, {7, 0, 1}, nullptr,
                             false);
  EXPECT_EQ(controller_->GetDropData(node_), a);
  EXPECT_EQ(controller_->GetDropDatas(node_), (std::vector<DataPtr>{a, b, c}));
  b->worker = GameObject::Create("Claimer")->AddComponent<Worker>();
  EXPECT_EQ(controller_->GetDropDatas(node_), (std::vector<DataPtr>{a, c}));
  controller_->Picked(a.get());
  // Picking a pile twice, or picking null, changes nothing more: four piles become three, with the
  // claimed b still registered.
  controller_->Picked(a.get());
  controller_->Picked(nullptr);
  EXPECT_EQ(controller_->GetDropData(node_), c);
  EXPECT_EQ(controller_->Datas().size(), 3u);
}

// A comma as decimal mark, as German, French or Russian write numbers.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(FloorRowsTest, ThePileKeyReadsTheSameInALanguageWithACommaAsDecimalMark) {
  DataPtr data = Lay(5, {-12.25f, 0, 5.5f});
  const std::string before = data->UID();
  EXPECT_EQ(before, "X_-12.25_Z_5.50");
  // However far a spot lies, its key fits.
  char far[ResourceDropController::Data::UID_CAPACITY];
  // Near the float limit each number has 39 digits before the point, about 90 characters for the
  // whole key. Ending in ".00" shows that it was not cut short.
  const std::size_t length = ResourceDropController::Data::FormatUID({-3.4e38f, 0, 3.4e38f}, far);
  EXPECT_LT(length, sizeof far);
  EXPECT_EQ(std::string_view(far, length).substr(length - 3), ".00");
  // The locale owns the facet and deletes it. It has no name, so the C library's locale is set
  // separately below.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Copied, because a later setlocale call may overwrite the returned text.
  const std::string cLocale = std::setlocale(LC_NUMERIC, nullptr);
  // Where a system comma locale is installed, the C formatting functions switch to it too.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  // Both locales are process-wide, so they are put back before the comparison.
  const std::string during = data->UID();
  std::setlocale(LC_NUMERIC, cLocale.c_str());
  std::locale::global(previous);
  EXPECT_EQ(during, before);
}

}  // namespace
}  // namespace thornveil
