/*
 * Covers the look-ups of the game database, mostly on databases built in memory, with no file
 * loaded. Results are compared by address, because a look-up hands out pointers to records the
 * database itself holds, and a miss gives null, an empty string or zero depending on the look-up.
 * The random picks draw from the engine's shared generator, so those tests set its seed before
 * sampling. The last test loads sprites through the asset service and needs the loader objects
 * created by its fixture.
 */
#include "game/data/Game_Database.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;

TEST(Game_Database, WorkerRecordsFollowTheDinoPairingNotTheirNames) {
  Game_Database db;
  struct Case {
    C classes;
    S sub;
    const Worker_Data* expected;
  };
  // The class and record names part ways for some dinos: DinoHarvester with style 2 gives
  // _dinoGathererStyle2, and DinoGatherer with style 3 gives _dinoHarvesterStyle3. A BuffCaster
  // falls back to the damage record for a subclass other than Speed, and a Miner ignores the
  // subclass. Pairs without a record must give null, not a near match.
  const Case cases[] = {
      {C::DinoGatherer, S::PetDinoStyle1, &db._dinoGathererStyle1},
      {C::DinoHarvester, S::PetDinoStyle1, &db._dinoHarvesterStyle1},
      {C::DinoFighter, S::PetDinoStyle2, &db._dinoFighterStyle2},
      {C::DinoHarvester, S::PetDinoStyle2, &db._dinoGathererStyle2},
      {C::DinoGatherer, S::PetDinoStyle2, nullptr},
      {C::DinoFighter, S::PetDinoStyle3, &db._dinoFighterStyle3},
      {C::DinoGatherer, S::PetDinoStyle3, &db._dinoHarvesterStyle3},
      {C::DinoHarvester, S::PetDinoStyle3, nullptr},
      {C::DinoFighter, S::PetDinoStyle1, nullptr},
      {C::DinoFighter, S::None, nullptr},
      {C::BuffCaster, S::Speed, &db._buffCasterSpeed},
      {C::BuffCaster, S::Damage, &db._buffCasterDamage},
      {C::BuffCaster, S::PetDinoStyle1, &db._buffCasterDamage},
      {C::Miner, S::PetDinoStyle2, &db.miner},
      {C::IAP, S::None, &db.iapWorker01},
      {C::Pet, S::PetDinoStyle1, &db.pet},
      {C::God, S::None, &db._god},
      {C::Invader, S::None, &db._invader},
      {C::King, S::None, nullptr},
      {C::Dailyman, S::None, nullptr},
      {C::AnyDino, S::None, nullptr},
  };
  // The enumerations are printed as integers because a scoped enumeration has no stream output of
  // its own.
  for (auto& c : cases)
    EXPECT_EQ(db.GetWorkerByType(c.classes, c.sub), c.expected)
        << static_cast<int>(c.classes) << "/" << static_cast<int>(c.sub);
}

TEST(Game_Database, NullClassDrawsEachBaseClassEvenly) {
  Game_Database db;
  // The fixed seed makes the sample repeatable, so the bounds below cannot fail by chance from run
  // to run.
  engine::Random::InitState(2024);
  std::map<const Worker_Data*, int> seen;
  const int N = 6000;
  for (int i = 0; i < N; ++i) ++seen[db.GetWorkerByType(C::Null, S::None)];
  // Exactly six distinct keys means no draw returned null or a record outside the six checked
  // below.
  ASSERT_EQ(seen.size(), 6u);
  for (const Worker_Data* w : {&db.miner, &db.woodcutter, &db.harvester, &db.builder, &db.farmer, &db.hunter}) {
    // 6000 draws over six classes give 1000 expected for each, and the count must lie strictly
    // between 850 and 1150. The standard deviation is about 29, so an even draw stays well inside.
    EXPECT_GT(seen[w], N / 6 - 150);
    EXPECT_LT(seen[w], N / 6 + 150);
  }
}

TEST(Game_Database, WorkerRecordsByTextAndByOtherKeys) {
  Game_Database db;
  // Both spellings, with and without the first r, lead to the harvester record, and letter case is
  // ignored.
  EXPECT_EQ(db.GetWorkerDataByString("Havester", ""), &db.harvester);
  EXPECT_EQ(db.GetWorkerDataByString("harvester", "dino_style_2"), &db.harvester);
  // A harvester becomes a dino with style 1 but stays the plain harvester with style 2, as the
  // line above shows.
  EXPECT_EQ(db.GetWorkerDataByString("HARVESTER", "Dino_Style_1"), &db._dinoHarvesterStyle1);
  // Text look-up has its own pairing: gatherer with style 2 finds a record here, while the
  // enumeration pair DinoGatherer and PetDinoStyle2 gives null.
  EXPECT_EQ(db.GetWorkerDataByString("dino_gatherer", "dino_style_2"), &db._dinoGathererStyle2);
  EXPECT_EQ(db.GetWorkerDataByString("BuffCaster", "SPEED"), &db._buffCasterSpeed);
  EXPECT_EQ(db.GetWorkerDataByString("buffcaster", ""), &db._buffCasterDamage);
  EXPECT_EQ(db.GetWorkerDataByString("", "speed"), nullptr);
  EXPECT_EQ(db.GetWorkerDataByString("dino_fighter", ""), nullptr);
  EXPECT_EQ(db.GetWorkerByType(autobattler_data::Character::MinerHero), &db.miner);
  EXPECT_EQ(db.GetWorkerByType(autobattler_data::Character::Rexx), &db.hunter);
  EXPECT_EQ(db.GetWorkerByType(autobattler_data::Character::DinoGathererStyle2), &db._dinoGathererStyle2);
  EXPECT_EQ(db.GetWorkerByType(new_worker_classes::Type::DinoEgg1), &db._dinoHarvesterStyle1);
  EXPECT_EQ(db.GetWorkerByType(new_worker_classes::Type::AdvancedFarmer), &db.farmer);
  EXPECT_EQ(db.GetWorkerByType(new_worker_classes::Type::Commander), nullptr);
}

TEST(Game_Database, PositionalAndListLookUpsAnswerEmptyOnAMiss) {
  Game_Database db;
  db.portal_Datas.resize(2);
  EXPECT_EQ(db.GetPortalDataByIndex(1), &db.portal_Datas[1]);
  EXPECT_EQ(db.GetPortalDataByIndex(2), nullptr);
  EXPECT_EQ(db.GetPortalDataByIndex(-1), nullptr);
  EXPECT_EQ(db.GetResourcesDataByCurrencyType(CurrencyType::Key), nullptr);
  // The copper record is a direct member of the database, so Marble is answered even when the
  // lists are empty.
  EXPECT_EQ(db.GetResourcesDataByCurrencyType(CurrencyType::Marble), &db.copperData);
  EXPECT_EQ(db.GetResourcesDrop(""), nullptr);
  EXPECT_EQ(db.NewBuildingOrder(0), nullptr);
  db.miner.rewardTitles = {"a", "b"};
  EXPECT_EQ(db.GetTargetResourcesDataByWorkerGroupType(C::Miner, S::None, 1), "b");
  // Index 2 is one past the two titles, and King has no worker record at all; both cases give an
  // empty string.
  EXPECT_EQ(db.GetTargetResourcesDataByWorkerGroupType(C::Miner, S::None, 2), "");
  EXPECT_EQ(db.GetTargetResourcesDataByWorkerGroupType(C::King, S::None, 0), "");
  EXPECT_EQ(db.GetFirstSpriteOnPack(C::Woodcutter, false, 3, 0), nullptr);
  EXPECT_EQ(db.GetFirstSpriteOnPack(C::Woodcutter, false, 0, 2), nullptr);
}

TEST(Game_Database, UpperLevelWithinTheKindList) {
  Game_Database db;
  db.resources_State_Datas.resize(3);
  db.resources_State_Datas[0].worker_Group_Type = C::Miner;
  db.resources_State_Datas[1].worker_Group_Type = C::Farmer;
  db.resources_State_Datas[2].worker_Group_Type = C::Woodcutter;
  db.rockDatas.resize(2);
  db.marbleDatas.resize(2);
  db.farmDatas.resize(1);
  // Rocks and marbles are linked to the same Miner state, so the worker class cannot tell them
  // apart. The look-up has to find which list holds the record, or a marble would be upgraded to a
  // rock.
  for (auto* list : {&db.rockDatas, &db.marbleDatas})
    for (auto& r : *list) r.resources_State_Data.Link(&db.resources_State_Datas[0]);
  db.farmDatas[0].resources_State_Data.Link(&db.resources_State_Datas[1]);
  Object_Resources_Data stray;
  stray.resources_State_Data.Link(&db.resources_State_Datas[2]);
  EXPECT_EQ(db.GetUpperLevelDatabase(&db.rockDatas[0]), &db.rockDatas[1]);
  // The top record of a list is its own upper level, so callers get a usable pointer at the
  // maximum. A farm gives null even though it is in a list.
  EXPECT_EQ(db.GetUpperLevelDatabase(&db.rockDatas[1]), &db.rockDatas[1]);
  EXPECT_EQ(db.GetUpperLevelDatabase(&db.marbleDatas[0]), &db.marbleDatas[1]);
  EXPECT_EQ(db.GetUpperLevelDatabase(&db.farmDatas[0]), nullptr);
  // This record has a Woodcutter state but belongs to no list of the database, hence null.
  EXPECT_EQ(db.GetUpperLevelDatabase(&stray), nullptr);
  Object_Resources_Data noStates;
  // Without a linked state there is no kind to search, and the record passed in comes back
  // unchanged.
  EXPECT_EQ(db.GetUpperLevelDatabase(&noStates), &noStates);
}

TEST(Game_Database, BossPiecesAndShowTimers) {
  Game_Database db;
  db.beast_Data.resize(1);
  db.beast_Data[0].bossPieceData.datas = {{"B_PIECE_1", {}}, {"B_PIECE_2", {}}, {"B_PIECE_3", {}}};
  BossPieceInventory inv;
  const Beast_Data* boss = &db.beast_Data[0];
  // The number is 1 with nothing owned and also 1 with one piece owned, so it is not a plain count
  // of pieces.
  EXPECT_EQ(db.GetBossPieceNumber(inv, boss), 1);
  EXPECT_EQ(db.GetBossPieceDataByOwning(inv, boss, true), nullptr);
  EXPECT_EQ(db.GetBossPieceDataByOwning(inv, boss, false)->uid, "B_PIECE_1");
  inv.museumDatas.push_back({});
  inv.museumDatas.back().uid = "B_PIECE_1";
  EXPECT_EQ(db.GetBossPieceNumber(inv, boss), 1);
  inv.museumDatas.push_back({});
  inv.museumDatas.back().uid = "B_PIECE_3";
  EXPECT_EQ(db.GetOwnedBossPieces(inv, boss), 2);
  // With pieces 1 and 3 owned, the first gap in list order is piece 2. Ownership is decided by
  // matching uids, not by position in the inventory.
  EXPECT_EQ(db.GetBossPieceDataByOwning(inv, boss, false)->uid, "B_PIECE_2");
  EXPECT_EQ(db.GetBossPieceData("B_PIECE_3"), &db.beast_Data[0].bossPieceData.datas[2]);

  db.iap_Pack_Datas.resize(1);
  db.iap_Pack_Datas[0].uid = "X";
  db.iap_Pack_Datas[0].showTimer = 5;
  db.iap_Gem_Datas.resize(1);
  db.iap_Gem_Datas[0].uid = "X";
  db.iap_Gem_Datas[0].showTimer = 9;
  // The uid X exists in both lists with timers 5 and 9, and the pack list wins. An unknown uid
  // gives 0.
  EXPECT_FLOAT_EQ(db.GetIAPShowTimerByUID("X"), 5);
  EXPECT_FLOAT_EQ(db.GetIAPShowTimerByUID("Y"), 0);
}

TEST(Game_Database, RandomGodPowerDistributionWithAFixedSeed) {
  Game_Database db;
  db.godModeDatas.resize(4);
  db.godModeDatas[1].isComingSoon = true;
  EXPECT_EQ(Game_Database().GetRandomGodPower(), nullptr);
  // Available: 0, 2, 3. First: 0.3 + 0.7^3 = 0.643; second 0.21; third 0.147.
  engine::Random::InitState(99);
  std::map<const GodModeData*, int> seen;
  // With 20000 draws the standard deviation of a share is at most about 0.0034, so a tolerance of
  // 0.015 is wide enough for the right distribution yet narrow enough to tell the three shares
  // apart.
  const int N = 20000;
  for (int i = 0; i < N; ++i) ++seen[db.GetRandomGodPower()];
  EXPECT_EQ(seen.count(&db.godModeDatas[1]), 0u);
  EXPECT_NEAR(seen[&db.godModeDatas[0]] / double(N), 0.643, 0.015);
  EXPECT_NEAR(seen[&db.godModeDatas[2]] / double(N), 0.21, 0.015);
  EXPECT_NEAR(seen[&db.godModeDatas[3]] / double(N), 0.147, 0.015);

  // Each available power consumes exactly one draw until one is taken.
  engine::Random::InitState(5);
  db.GetRandomGodPower();
  auto after = engine::Random::GetState().s;
  engine::Random::InitState(5);
  int draws = 0;
  // Replays the expected draws from the same seed: up to three, stopping at the first below 0.3.
  // Equal generator states then prove that the pick used the same number of draws, including when
  // it falls back to the first power.
  for (int i = 0; i < 3; ++i) {
    ++draws;
    if (SettingConst::RandomFloat() < 0.3f) break;
  }
  EXPECT_EQ(engine::Random::GetState().s, after) << draws << " draws";

  for (auto& g : db.godModeDatas) g.isComingSoon = true;
  db.godModeDatas[3].isComingSoon = false;
  // With a single power available, a draw below 0.3 takes it and a miss falls back to it, so the
  // result does not depend on the generator.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(db.GetRandomGodPower(), &db.godModeDatas[3]);
  for (auto& g : db.godModeDatas) g.isComingSoon = true;
  EXPECT_EQ(db.GetRandomGodPower(), nullptr);
}

TEST(Game_Database, AutoBattlerAndMuseumLookUps) {
  Game_Database db;
  // Entry 0 keeps its defaults and the match sits at entry 1, so returning the first entry would
  // fail.
  db.autoBattlerDatas.resize(2);
  db.autoBattlerDatas[1].character = autobattler_data::Character::MinerHero;
  db.autoBattlerDatas[1]._refClasses = C::Miner;
  db.autoBattlerDatas[1]._refIsHero = true;
  EXPECT_EQ(db.GetAutoBattlerData(autobattler_data::Character::MinerHero), &db.autoBattlerDatas[1]);
  EXPECT_EQ(db.GetAutoBattlerData(C::Miner, S::None, false, true), &db.autoBattlerDatas[1]);
  // Class, subclass and hero flag still match here; changing the one remaining flag is enough for
  // a miss.
  EXPECT_EQ(db.GetAutoBattlerData(C::Miner, S::None, true, true), nullptr);
  EXPECT_EQ(db.GetMuseumBuffData(MuseumBuffType::BonusDrop), nullptr);
}

// Asset registrations are static, so they are cleared on both sides of a test, and the loader
// components exist before any sprite is requested.
class WorldSprites : public testing::EngineTest {
 protected:
  WorldSprites() {
    engine::AssetService::Reset();
    engine::AssetService::RegisterSprite("packs", {"a", "b"});
    auto* go = engine::GameObject::Create("Loader");
    go->AddComponent<GetAsset>();
    go->AddComponent<AddressableLoading>();
  }
  ~WorldSprites() override { engine::AssetService::Reset(); }
  // Holds two references into the same asset and no sprites; the sprites vector is filled by
  // loading.
  static Game_Database::SpirtePack Pack() {
    Game_Database::SpirtePack p;
    p.spritesAA = {{"packs", "a"}, {"packs", "b"}};
    return p;
  }
};

TEST_F(WorldSprites, AWorldWithSkinsOnlyForTreesLoadsOnlyThoseTreePacks) {
  Game_Database db;
  db.treeSpirtePacks = {Pack()};
  db.rockSpirtePacks = {Pack()};
  // Skins are counted from 1 by the look-ups: the argument 2 below selects treeSkinDatas[1]. Entry
  // 0 is left without packs.
  db.treeSkinDatas.resize(2);
  db.treeSkinDatas[1].spirtePacks = {Pack()};
  db.LoadWorldSprite(0, 2);
  // One request serves both references of the pack, since they name the same asset, and it also
  // shows that the default tree and rock packs were not asked for.
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  StepFrames(4);
  EXPECT_EQ(db.treeSkinDatas[1].spirtePacks[0].sprites.size(), 2u);
  EXPECT_TRUE(db.treeSpirtePacks[0].sprites.empty());
  // Rocks have no skins in this database, and their default pack is still left unloaded for this
  // world.
  EXPECT_TRUE(db.rockSpirtePacks[0].sprites.empty());
  auto first = db.GetFirstSpriteOnPack(worker_group::Classes::Woodcutter, false, 0, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "a");
}

}  // namespace
}  // namespace thornveil
