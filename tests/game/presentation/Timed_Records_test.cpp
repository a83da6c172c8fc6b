#include "game/presentation/flow/Timed_Records.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {
namespace {

using M = Timed_Records::Moment;
using T = Timed_Records::Time;
using O = Timed_Records::Owner;

// A saved record is timed when it counts time down: a timer inventory, or anything that takes
// seconds passed.
template <class R>
constexpr bool TakesSeconds = requires(R& r) {
  r.TimePass(1.0f);
};
template <class R>
constexpr bool TakesSecondsOn = requires(R& r) {
  r.OnTimePass(1.0f);
};
template <class R>
constexpr bool Heals = requires(R& r) {
  r.Healing(1.0f);
};
template <class R>
constexpr bool IsTimed = std::is_base_of_v<Base_Timer_Inventory, R> || TakesSeconds<R> || TakesSecondsOn<R> || Heals<R>;

// Lists a record's own fields, marking the timed ones.
struct FieldList {
  std::set<std::string> all, timed;
  template <class F>
  FieldList& Field(const char* name, F&) {
    all.insert(name);
    if constexpr (IsTimed<F>) timed.insert(name);
    return *this;
  }
};

FieldList SaveFields() {
  Save save;
  FieldList list;
  save.Fields(list);
  return list;
}

FieldList WorldFields() {
  Save::Data world;
  FieldList list;
  world.Fields(list);
  return list;
}

std::vector<std::string> Names(const char* field) {
  std::istringstream in(field);
  std::vector<std::string> names;
  for (std::string name; in >> name;) names.push_back(name);
  return names;
}

// A new saved record that counts time fails here until it says when time reaches it (a record
// with no steps says which component of its own advances it), and a row that names no saved
// field fails too.
TEST(Timed_Records, EveryTimedRecordOfTheSaveIsRegisteredUnderItsOwner) {
  const FieldList save = SaveFields(), world = WorldFields();
  std::set<std::string> registeredSave, registeredWorld;
  for (const auto& r : Timed_Records::All()) {
    SCOPED_TRACE(r.field);
    EXPECT_TRUE(!r.steps.empty() || *r.note) << "a record without steps says who advances it";
    for (const auto& step : r.steps) {
      EXPECT_TRUE(*step.why) << "every step says why";
      // Any other pairing is walked by no moment, and its step would never run.
      if (r.owner == O::EachWorld) {
        EXPECT_EQ(step.moment, M::EveryWorldAway);
      }
      if (r.owner == O::CurrentWorld) {
        EXPECT_NE(step.moment, M::EveryWorldAway);
      }
    }
    for (const std::string& name : Names(r.field)) {
      const FieldList& fields = r.owner == O::Save ? save : world;
      EXPECT_TRUE(fields.all.count(name)) << name << " is no field of its owner's record";
      (r.owner == O::Save ? registeredSave : registeredWorld).insert(name);
    }
  }
  for (const std::string& name : save.timed) EXPECT_TRUE(registeredSave.count(name)) << "Save::" << name;
  for (const std::string& name : world.timed) EXPECT_TRUE(registeredWorld.count(name)) << "Save::Data::" << name;
}

struct Expected {
  const char* field;
  O owner;
  std::vector<std::pair<M, T>> moments;
};

// Every timed record, the moments it takes and on which time, in the order the walks update
// them: the start of the game and a return walk the rows top to bottom, so a moved row is a
// changed order of updates.
TEST(Timed_Records, TheTableOfRecordsAndTheirMoments) {
  const std::vector<Expected> expected = {
      {"iap_Inventory", O::Save, {{M::StartOfGame, T::Away}, {M::EveryFrame, T::Frame}}},
      {"godModeInventory",
       O::Save,
       {{M::StartOfGame, T::Away}, {M::ReturnFromAway, T::Away}, {M::EveryFrame, T::Game}}},
      {"reviewManInventory", O::Save, {{M::EveryFrame, T::Game}}},
      {"freeSpeedBoostTimer", O::Save, {{M::EveryFrame, T::Frame}}},
      {"wiseman_Inventory", O::CurrentWorld, {{M::StartOfGame, T::None}, {M::EveryFrame, T::Game}}},
      {"godInventory", O::CurrentWorld, {{M::StartOfGame, T::Away}}},
      {"freeShopInventory", O::CurrentWorld, {{M::StartOfGame, T::Away}, {M::EveryFrame, T::Frame}}},
      {"godInventory", O::CurrentWorld, {{M::EveryFrame, T::Game}}},
      {"bubbleReductionInventory", O::CurrentWorld, {{M::StartOfGame, T::Away}, {M::EveryFrame, T::Game}}},
      {"dungeon_Inventory", O::Save, {{M::StartOfGame, T::Away}}},
      {"freeGemInventory", O::CurrentWorld, {{M::StartOfGame, T::Away}, {M::EveryFrame, T::Game}}},
      {"save_Workers", O::CurrentWorld, {{M::StartOfGame, T::Away}}},
      {"explorerWorkers", O::CurrentWorld, {}},
      {"commanderInventory", O::CurrentWorld, {{M::StartOfGame, T::Away}}},
      {"freeSpeedBoostTimer", O::Save, {{M::StartOfGame, T::Away}, {M::ReturnFromAway, T::Away}}},
      {"wisemanAdCooldown passiveIncomeAdCooldown freeFromAdDuration skipAdDuration",
       O::Save,
       {{M::EveryWorldAway, T::Away}, {M::EveryFrame, T::Game}}},
      {"floorDropHelper", O::EachWorld, {{M::EveryWorldAway, T::None}}},
      {"decorationBonusInventory", O::EachWorld, {{M::EveryWorldAway, T::Away}}},
      {"dinoEggInventory", O::EachWorld, {{M::EveryWorldAway, T::Away}}},
      {"building_Inventory", O::EachWorld, {{M::EveryWorldAway, T::Away}}},
      {"museumEntranceRewardInventory", O::Save, {}},
      {"passiveIncomeSecondStack", O::CurrentWorld, {}},
      {"save_Work_Lists", O::CurrentWorld, {}},
  };
  const auto& all = Timed_Records::All();
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(expected[i].field);
    EXPECT_STREQ(all[i].field, expected[i].field);
    EXPECT_EQ(all[i].owner, expected[i].owner);
    std::vector<std::pair<M, T>> moments;
    for (const auto& step : all[i].steps) moments.emplace_back(step.moment, step.time);
    EXPECT_EQ(moments, expected[i].moments);
  }
}

// The walks on a save with two worlds: the current world's records take the time away at the
// start, every world's take it in the per-world pass, a frame steps the frame-time and the
// game-time records by their own clock, and a return passes the time to its two records only.
TEST(Timed_Records, EachMomentStepsItsRecordsByItsOwnTime) {
  Save save;
  for (int world : {0, 1}) {
    Save::Data d;
    d.world = world;
    d.freeShopInventory.Add("free").cooldown = 1000.0f;
    save.datas.push_back(std::move(d));
  }
  save.currentWorld = 1;
  save.freeSpeedBoostTimer = 500.0f;
  save.wisemanAdCooldown = 1000.0f;
  save.freeFromAdDuration = 1000.0f;

  Timed_Records::StartOfGame(save, 100.0f);
  EXPECT_FLOAT_EQ(save.datas[1].freeShopInventory.datas[0].cooldown, 900.0f);
  EXPECT_FLOAT_EQ(save.datas[0].freeShopInventory.datas[0].cooldown, 1000.0f) << "only the current world";
  EXPECT_FLOAT_EQ(save.freeSpeedBoostTimer, 400.0f);

  Timed_Records::EveryWorldAway(save, 100.0f, false);
  EXPECT_FLOAT_EQ(save.wisemanAdCooldown, 900.0f);
  EXPECT_FLOAT_EQ(save.freeFromAdDuration, 1000.0f) << "the ad-free time counts play only";

  // At double speed: frame time for the free shop and the boost, game time for the ads.
  Timed_Records::EveryFrame(save, 1.0f, 2.0f);
  EXPECT_FLOAT_EQ(save.datas[1].freeShopInventory.datas[0].cooldown, 899.0f);
  EXPECT_FLOAT_EQ(save.freeSpeedBoostTimer, 399.0f);
  EXPECT_FLOAT_EQ(save.wisemanAdCooldown, 898.0f);
  EXPECT_FLOAT_EQ(save.freeFromAdDuration, 998.0f);

  Timed_Records::ReturnFromAway(save, 1000.0f);
  EXPECT_FLOAT_EQ(save.freeSpeedBoostTimer, 0.0f);
  EXPECT_FLOAT_EQ(save.datas[1].freeShopInventory.datas[0].cooldown, 899.0f) << "a return passes the free shop no time";
  EXPECT_FLOAT_EQ(save.wisemanAdCooldown, 898.0f);
}

}  // namespace
}  // namespace thornveil
