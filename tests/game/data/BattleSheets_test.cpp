/*
 * Feeds small CSV texts to the sheet importers and checks the data they write. Rows are marked in
 * the first column, from "_start" to "_stop", and both marked rows are read as data. Beasts and
 * units update records that exist already, while abilities, invader sets, museum buffs and chests
 * fill a list. A malformed cell throws SheetError, whereas a doubtful but usable row leaves a
 * warning in the ImportLog.
 */
#include "game/data/BattleSheets.hpp"

#include <gtest/gtest.h>

#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

// BeastRow writes its cells in exactly this column order, so a column added or moved here has to
// be changed there as well.
constexpr const char* BEAST_HEADER =
    "B,UID,Name,Level,Hp,Attack_Type,Max_Target,AoE_Range,Summon_UID,isPushAttack,isStunAttack,Attack_Range,"
    "Hero_Range,Attack_Damage,Attack_Cooldown,Max_Attacker_Init,Projectile_Power,Move_Speed,Wander_Range,"
    "Max_Wander_Move_Range,Idle_Time_Min,Idle_Time_Max,Drop_Resource_UID,Drop_Quantity,Debuff_Range,Debuff_Types,"
    "Debuff_Value_Percent\n";

// The types and values are pasted in as they are. A list with commas must bring its own quotes, or
// it would spill into the next columns.
std::string BeastRow(const std::string& marker, const std::string& uid, const std::string& heroRange,
                     const std::string& types, const std::string& values) {
  return marker + "," + uid + ",Name,2,10,area,1,0,,True,False,2," + heroRange + ",1,1.5,2,3,1.2,4,2,1,3,drop,2,2.5," +
         types + "," + values;
}

TEST(BattleSheets, BeastRowUpdatesEveryRecordWithItsUidExceptSkippedOnes) {
  std::vector<Beast_Data> beasts(3);
  // Two records share the uid and both must be updated; the third shares it too but is flagged to
  // be skipped and keeps its hp of 99 and empty title.
  beasts[0].uid = beasts[1].uid = beasts[2].uid = "boar";
  beasts[1].heroRange = 7;
  beasts[1].bossDebuffTypes = {BossDebuffType::none};
  beasts[2].isSkipGoogleSync = true;
  beasts[2].hp = 99;
  std::vector<Beast_Data*> ptrs{&beasts[0], &beasts[1], &beasts[2]};
  ImportLog log;
  // An empty cell does not mean the same in each column: the blank Hero_Range keeps the old 7,
  // while the blank Debuff_Types clears the list that held one entry.
  auto text = std::string(BEAST_HEADER) + BeastRow("_start", "boar", "", " ", "");
  BattleSheets::BeastList(SheetFile("beast.csv", text), ptrs, log, false);
  EXPECT_EQ(beasts[0].title, "Name");
  EXPECT_EQ(beasts[1].title, "Name");
  EXPECT_EQ(beasts[1].beastAttackType, BeastAttackType::area);
  EXPECT_FLOAT_EQ(beasts[1].heroRange, 7.0f);  // empty Hero_Range leaves it
  EXPECT_TRUE(beasts[1].bossDebuffTypes.empty());
  EXPECT_FLOAT_EQ(beasts[1].idleTimerMinMax[1], 3.0f);
  EXPECT_FLOAT_EQ(beasts[2].hp, 99.0f);
  EXPECT_EQ(beasts[2].title, "");
}

TEST(BattleSheets, BeastDebuffListsAndTheirFaults) {
  std::vector<Beast_Data> beasts(1);
  beasts[0].uid = "chicken";
  std::vector<Beast_Data*> ptrs{&beasts[0]};
  ImportLog log;
  auto row = [&](const std::string& types, const std::string& values) {
    return SheetFile("beast.csv", std::string(BEAST_HEADER) + BeastRow("_start", "chicken", "5", types, values));
  };
  // The quoted lists pair up by position, and the values are percentages stored as fractions: 20
  // becomes 0.2.
  BattleSheets::BeastList(row("\"moveSpeedReduction,damageReduction\"", "\"20,50\""), ptrs, log, false);
  EXPECT_EQ(beasts[0].bossDebuffTypes,
            (std::vector<BossDebuffType>{BossDebuffType::moveSpeedReduction, BossDebuffType::damageReduction}));
  ASSERT_EQ(beasts[0].bossDebuffValues.size(), 2u);
  EXPECT_FLOAT_EQ(beasts[0].bossDebuffValues[0], 0.2f);
  EXPECT_FLOAT_EQ(beasts[0].heroRange, 5.0f);
  // Three cells that must stop the import: a list with nothing after its comma, a type name that
  // does not exist, and a value with a percent sign and no type beside it.
  EXPECT_THROW(BattleSheets::BeastList(row("\"none,\"", ""), ptrs, log, false), SheetError);
  EXPECT_THROW(BattleSheets::BeastList(row("poison", ""), ptrs, log, false), SheetError);
  EXPECT_THROW(BattleSheets::BeastList(row("", "20%"), ptrs, log, false), SheetError);
}

constexpr const char* UNIT_HEADER =
    "B,Character,Description,Text Pop,Stars,isNormal,isPermaDeadResist,Hp,Range,Damage,Aspd,ProjectileSpeed,"
    "MoveSpeed,ChargeAbility,OnHit,OnKill,InitializeAbility,DeadAbility,PassiveAbility,ChargeRate,SkillSpeed,"
    "ChargeCooldown\n";

// Units are matched by character, not by position: the Harvester row comes first in the sheet but
// belongs to the second record. Its role is the word before the hyphen in the description, its
// three star characters become 3, and "Fire Bolt" finds the ability FireBolt despite the space.
TEST(BattleSheets, UnitRoleStarsAndAbilities) {
  std::vector<AutoBattlerData> units(2);
  units[0].character = AutoBattlerData::Character::Boar;
  units[0].role = AutoBattlerData::Role::Fighter;
  units[1].character = AutoBattlerData::Character::Harvester;
  std::vector<AutoBattlerData*> ptrs{&units[0], &units[1]};
  ImportLog log;
  std::string text = std::string(UNIT_HEADER) +
                     "_start,Harvester,Tank - x\xC2\xA7,pop,\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85,True,False,120,1.5,"
                     "10,1.2,0,2.5,Fire Bolt,,,Heal,,,,,\n"
                     ",Boar, - - ,,,False,True,80,1,8,1,0,3,,,,,,,0.5,1,3\n"
                     "_stop,Boar,,,,False,True,,1,8,1,0,3,,,,,,,,,\n";
  BattleSheets::AutoBattler(SheetFile("unit.csv", text), ptrs, log, false);
  auto& h = units[1];
  EXPECT_EQ(h.role, AutoBattlerData::Role::Tank);
  EXPECT_EQ(h.stars, 3);
  EXPECT_EQ(h.chargeAbility, AutoBattlerData::Ability::FireBolt);
  EXPECT_EQ(h.initializeAbility, AutoBattlerData::Ability::Heal);
  // An empty ability cell means None, and an empty number such as the charge rate means 0.
  EXPECT_EQ(h.onHitAbility, AutoBattlerData::Ability::None);
  EXPECT_EQ(h.chargeRate, 0.0f);
  EXPECT_EQ(h.index, 1);
  EXPECT_EQ(units[0].role, AutoBattlerData::Role::Fighter);  // only spaces and hyphens: unchanged
  EXPECT_FLOAT_EQ(units[0].chargeCooldown, 3.0f);
  EXPECT_TRUE(log.Warnings().empty());  // the row without Hp is skipped, so Boar is not a duplicate
}

// A damage with a plus sign is added to the hit, while a bare number is a fixed damage that
// replaces it. Durations end up in seconds: 2m is 120, 1h is 3600, 1d is 86400, and 5s and plain 5
// are both 5.
TEST(BattleSheets, AbilityDamageValueAndDuration) {
  AbilityData data;
  ImportLog log;
  BattleSheets::AutoBattlerAbilityList(
      SheetFile("ability.csv",
                "B,Ability,Damage,Value,Duration,Range,ProjectileSpeed,Cooldown,Targets\n"
                "_start,Fire Bolt,+20,50%,2m,3,8,4,Target\n"
                ",Heal,20,5,1h,,,,\n"
                ",,,,,,,,\n"
                ",Bash,,,1d,,,,\n"
                ",Cleave,,,5s,,,,\n"
                "_stop,Stomp,,,5,,,,AreaSelf\n"),
      data, log, false);
  // Six rows lie between the markers, but the one with only commas is skipped, which leaves five.
  ASSERT_EQ(data.datas.size(), 5u);
  EXPECT_EQ(data.datas[0].castName, "Fire Bolt");
  EXPECT_EQ(data.datas[0].ability, autobattler_data::Ability::FireBolt);
  EXPECT_FLOAT_EQ(data.datas[0].additionalDamage, 20.0f);
  EXPECT_FLOAT_EQ(data.datas[0].fixedDamage, 0.0f);
  // The percent sign is dropped without dividing, so 50% is stored as 50 and not as 0.5.
  EXPECT_FLOAT_EQ(data.datas[0].value, 50.0f);
  EXPECT_FLOAT_EQ(data.datas[0].duration, 120.0f);
  EXPECT_FLOAT_EQ(data.datas[1].fixedDamage, 20.0f);
  EXPECT_FLOAT_EQ(data.datas[1].duration, 3600.0f);
  EXPECT_FLOAT_EQ(data.datas[2].duration, 86400.0f);
  EXPECT_FLOAT_EQ(data.datas[3].duration, 5.0f);
  EXPECT_FLOAT_EQ(data.datas[4].duration, 5.0f);
  EXPECT_EQ(data.datas[4].target, AbilityData::Target::AreaSelf);

  // A unit letter anywhere but at the end is not a duration.
  EXPECT_THROW(BattleSheets::AutoBattlerAbilityList(
                   SheetFile("ability.csv",
                             "B,Ability,Damage,Value,Duration,Range,ProjectileSpeed,Cooldown,Targets\n"
                             "_start,Heal,,,d2,,,,"),
                   data, log, false),
               SheetError);
}

// A sheet row's damage, value and duration cells as a hit of 12 and the ability's numbers see them.
TEST(BattleSheets, AbilityCellsAsTheHitAndTheAbilitySeeThem) {
  struct Case {
    const char* damage;
    const char* value;
    const char* duration;
    float hit, expectedValue, seconds;
  };
  // Starting from a hit of 12, "+5" gives 12 + 5 = 17 and "5" gives 5. An empty cell or 0 leaves
  // the 12 as it is, so a fixed damage of 0 counts as none. Fractions work with units as well:
  // 1.5h is 1.5 * 3600 = 5400 s.
  const Case cases[] = {
      {"+5", "50%", "2m", 17.0f, 50.0f, 120.0f},
      {"5", "3", "1.5h", 5.0f, 3.0f, 5400.0f},
      {"", "", "30", 12.0f, 0.0f, 30.0f},
      {"0", "12.5%", "", 12.0f, 12.5f, 0.0f},
  };
  for (const Case& c : cases) {
    AbilityData data;
    ImportLog log;
    BattleSheets::AutoBattlerAbilityList(
        SheetFile("ability.csv", std::string("B,Ability,Damage,Value,Duration,Range,ProjectileSpeed,Cooldown,Targets\n"
                                             "_start,Bash,") +
                                     c.damage + "," + c.value + "," + c.duration + ",,,,"),
        data, log, false);
    ASSERT_EQ(data.datas.size(), 1u) << c.damage;
    EXPECT_FLOAT_EQ(data.GetDamage(12.0f, autobattler_data::Ability::Bash), c.hit) << c.damage;
    EXPECT_FLOAT_EQ(data.GetValue(autobattler_data::Ability::Bash), c.expectedValue) << c.value;
    EXPECT_FLOAT_EQ(data.GetDuration(autobattler_data::Ability::Bash), c.seconds) << c.duration;
  }
}

// The "#" column decides what a row means. MAX UNIT, CHANCE and STARS carry one cell for each of
// the five levels, and "Set #7" defines a set whose id is the number after the sign. In a MAX UNIT
// cell the first number is the normal units and the second the special ones, so "7,3" at the fifth
// level gives 7 and 3.
TEST(BattleSheets, InvaderSetRowsByKind) {
  InvaderSetListData data;
  ImportLog log;
  BattleSheets::InvaderSetList(
      SheetFile("sets.csv",
                "B,#,Description,Lv.1,Lv.2,Lv.3,Lv.4,Lv.5,Unit List 1,Unit List 2,Unit List 3,Unit List 4,"
                "Unit List 5,Unit List 6\n"
                "_start,MAX UNIT,,\"3,1\",\"4,1\",\"5,2\",\"6,2\",\"7,3\",,,,,,\n"
                ",CHANCE,,0.1,0.2,0.3,0.4,0.5,,,,,,\n"
                ",STARS,,1,2,3,4,5,,,,,,\n"
                ",Set #7,Chicken,True,False,False,False,False,SmallChicken,,,,,\n"
                ",Set #8,Boar,,,,,,,,,,,\n"
                "_stop,note,,,,,,,,,,,,\n"),
      data, log, false);
  ASSERT_EQ(data.maxPlacementDatas.size(), 5u);
  EXPECT_EQ(data.maxPlacementDatas[4].maxNormalUnit, 7);
  EXPECT_EQ(data.maxPlacementDatas[4].maxSpcialUnit, 3);
  EXPECT_EQ(data.higherChanceSpawnRates.size(), 5u);
  EXPECT_EQ(data.maxLevelStars, (std::vector<int>{1, 2, 3, 4, 5}));
  // Set #8 names a group but no units and is left out, and the row labelled "note" is ignored.
  ASSERT_EQ(data.datas.size(), 1u);
  EXPECT_EQ(data.datas[0].id, 7);
  // The level cells of a set row are flags, unlike the numbers that the other kinds hold in the
  // same columns.
  EXPECT_TRUE(data.datas[0].isLv1);
  EXPECT_FALSE(data.datas[0].isLv2);
  EXPECT_EQ(data.datas[0].group, AutoBattlerSetListData::Group::Chicken);
  EXPECT_EQ(data.datas[0].character1, autobattler_data::Character::SmallChicken);
  EXPECT_EQ(data.datas[0].character2, autobattler_data::Character::None);

  // A MAX UNIT cell with one number lacks its second half, and that is an error rather than a
  // default of zero.
  EXPECT_THROW(BattleSheets::InvaderSetList(
                   SheetFile("sets.csv", "B,#,Description,Lv.1,Lv.2,Lv.3,Lv.4,Lv.5\n_start,MAX UNIT,,3,4,5,6,7"), data,
                   log, false),
               SheetError);
}

// A row without an index is passed over before its other cells are read. Here those cells hold an
// unknown type, an unknown class and a value that is no number, so reading them would show.
TEST(BattleSheets, MuseumBuffRowsWithoutIndexAreSkipped) {
  MuseumBuffsData data;
  ImportLog log;
  BattleSheets::MuseumBuffs(SheetFile("buffs.csv",
                                      "B,Artifact Index,Type,Class,Value\n"
                                      "_start,0,DropAmountIncrease,Miner,0.1\n"
                                      ",,NotAType,Nobody,x\n"
                                      "_stop,1,MovementSpeedPercent,Woodcutter,5\n"),
                            data, log);
  ASSERT_EQ(data.datas.size(), 2u);
  EXPECT_EQ(data.datas[1].museumBuffType, MuseumBuffType::MovementSpeedPercent);
  EXPECT_EQ(data.datas[1].classes, worker_group::Classes::Woodcutter);
}

// Both chests with the same uid stay in the list; the repeat is only reported.
TEST(BattleSheets, ChestUidTwiceIsAWarning) {
  ChestList list;
  ImportLog log;
  const char* text =
      "B,Id,UID,Owned Pieces,Success Chance,Resources Chance,Food Amount,Wood Amount,Stone Amount,Marble Amount,"
      "Gem Amount,Pink Bean Amount,Duplicated Resources Multiplier\n"
      "_start,1,chest_a,1,0.5,0.25,10,20,30,0,1,0,1.5\n"
      "_stop,2,chest_a,3,75%,0,0,0,0,5,2,1,2\n";
  BattleSheets::Chest(SheetFile("chest.csv", text), list, log, false);
  EXPECT_EQ(list.datas.size(), 2u);
  // As with ability values, the percent sign is removed and the number kept: 75% is 75.
  EXPECT_FLOAT_EQ(list.datas[1].successChance, 75.0f);
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("chest.csv:3: column \"UID\": duplicate uid"), std::string::npos);
}

}  // namespace
}  // namespace thornveil
