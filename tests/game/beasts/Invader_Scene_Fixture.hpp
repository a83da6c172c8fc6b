/*
 * Builds the scene in two stages. The constructor prepares what does not depend on a save: the
 * baked nav mesh, the helper objects, the database, the settings and the templates that can be
 * loaded. Start then opens a world from a save, adds the spawner and steps frames until it is
 * ready, so a change to `db_` that should affect the saved groups has to come before it. The
 * helpers that read records, list leaders or force a group need that opened world.
 */
#pragma once
// A world on open ground for the invaders: a database that knows a few fighters by their stars,
// a set list of three rows and a food reward row; the invader's object and every fighter's
// animator load, and the spawner places the saved groups once the world has started.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/world/CalculateDistance.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

using Character = autobattler_data::Character;
using Group = AutoBattlerSetListData::Group;

// `half` is half the side: 125 gives a ground of 250 by 250 centred on the origin. The corners
// follow one another round the edge, so the outline does not cross itself.
inline std::vector<glm::vec3> Square(float half) {
  return {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
}

class InvaderScene : public testing::PlayScene {
 protected:
  InvaderScene() {
    // A fixed seed makes the spawner's draws repeat from run to run; a test may seed again for its
    // own draws.
    engine::Random::InitState(3737);
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::nav::NavMeshSurface>();
    engine::nav::NavBakeInput input;
    input.walkable = {engine::nav::NavPolygon{Square(125), {}}};
    input.mapRadius = 130;
    std::string error;
    // EXPECT is used because the ASSERT macros return from the function and do not compile in a
    // constructor.
    EXPECT_TRUE(surface->Bake(input, error)) << error;
    auto* calc = engine::GameObject::Create("CalculateDistance");
    calc->transform().SetPosition(SettingConst::DefaultErrorPosition());
    CalculateDistance::AddTo(*calc);
    engine::GameObject::Create("Loader")->AddComponent<GetAsset>();

    db_ = std::make_shared<Game_Database>();
    db_->spriteOverlayTemplate.runtimeKey = Unit_Templates::SPRITE_OVERLAY_TEMPLATE;
    // The second number is the fighter's stars, its price against the star budget. The line-ups
    // expected in the opponents test rest on these values, so changing one changes those results.
    Fighter(Character::Woodcutter, 4);
    Fighter(Character::Harvester, 3);
    Fighter(Character::Miner, 1);
    Fighter(Character::Hunter, 2);
    Fighter(Character::BigChicken, 3);
    Fighter(Character::Boar, 2);
    Fighter(Character::Zombie1, 3);
    Fighter(Character::Builder, 2);
    auto& list = db_->invaderSetListData;
    // One star budget per level, 1 to 5. Even the 1 of the first level yields an opponent from a
    // row with only a 2-star Hunter, because the fixed part may overshoot.
    list.maxLevelStars = {1, 2, 3, 4, 5};
    list.higherChanceSpawnRates = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    list.maxPlacementDatas = {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
    // Rows 1 and 2 are open from level 1 on, row 3 only from level 2.
    list.datas = {Row(1, Group::Chicken, {Character::Hunter}, true, true),
                  Row(2, Group::Boar, {Character::Miner, Character::Hunter}, true, true),
                  Row(3, Group::Zombie, {Character::Woodcutter, Character::Harvester, Character::Miner}, false, true)};
    Wiseman_Request_List::Data food;
    food.currencyType = CurrencyType::Food;
    // The amount has to be above 0 or the row pays nothing. As the only row, it gives each newly
    // drawn group exactly one reward.
    food.baseAmount = 1.0f;
    db_->invaderRewardList.datas = {food};
    db_->_invader.overrideMoveSpeed = 2.2f;
    for (const char* key : {"INVADER_LV1", "INVADER_LV2", "INVADER_LV3", "INVADER_LV4", "INVADER_LV5"}) {
      Unlock_List::Data row;
      row.unlockFeature = key;
      db_->unlock_List.datas.push_back(row);
    }
    holder_->GameDatabase = db_;
    auto& s = holder_->GameSetting->gameSettingData;
    // The tests start their timers just short of this value, at 890 or 899, so that a few seconds
    // decide whether a group comes.
    s.invaderTimeToSpawn = 900.0f;
    // The step from 1 to 3 lets a test fill the cap with one group and then make room by unlocking
    // level 2.
    s.maximumInvaderPerWorldLv1 = 1;
    s.maximumInvaderPerWorldLv2 = 3;
    s.maximumInvaderPerWorldLv3 = 3;
    s.maximumInvaderPerWorldLv4 = 3;
    s.maximumInvaderPerWorldLv5 = 3;
    Invader::RegisterTemplate();
  }
  // The template registry is shared by the whole process, so what the constructor registered is
  // cleared before the next test.
  ~InvaderScene() override { engine::TemplateLibrary::Reset(); }

  void Fighter(Character c, int stars) {
    AutoBattlerData d;
    d.character = c;
    d.stars = stars;
    // The enum's number gives each character an animator key of its own. The same key is
    // registered with the asset service, so that loading the animator can succeed.
    d.runtimeAnimatorControllerAA.runtimeKey = "test_anim_" + std::to_string(static_cast<int>(c));
    engine::AssetService::RegisterTemplate(d.runtimeAnimatorControllerAA.runtimeKey, true);
    db_->autoBattlerDatas.push_back(d);
  }
  static AutoBattlerSetListData::Data Row(int id, Group g, std::vector<Character> cs, bool lv1, bool lv2) {
    AutoBattlerSetListData::Data d;
    d.id = id;
    d.group = g;
    d.isLv1 = lv1;
    d.isLv2 = lv2;
    // A row open to level 2 is open to every level above it.
    d.isLv3 = d.isLv4 = d.isLv5 = lv2;
    // Padding to six lets the fields below be filled without bounds checks: {Hunter} becomes
    // Hunter and five times None. A longer list would be cut to its first six.
    cs.resize(6, Character::None);
    d.character1 = cs[0];
    d.character2 = cs[1];
    d.character3 = cs[2];
    d.character4 = cs[3];
    d.character5 = cs[4];
    d.character6 = cs[5];
    return d;
  }

  // Opens the world with these unlocked features and records and lets the saved groups stand.
  void Start(std::vector<std::string> unlocked, std::vector<InvaderInventory::Data> records = {}, float timer = 0.0f) {
    Save save = RunningGame(0);
    save.unlockedFeatures = std::move(unlocked);
    save.GetWorldData(0)->invaderInventory.datas = std::move(records);
    save.GetWorldData(0)->invaderInventory.timeToSpawn = timer;
    Open(std::move(save));
    spawner_ = engine::GameObject::Create("InvaderSpawner")->AddComponent<InvaderSpawner>();
    StepFrames(1);
    spawner_->OnGameStart();
    // Start-up takes several frames and ends when the spawner is enabled. The limit of 120 frames
    // turns a start that never finishes into a failed check instead of an endless loop.
    for (int i = 0; i < 120 && !spawner_->Enabled(); ++i) StepFrames(1);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(spawner_->Enabled());
    StepFrames(3);
  }
  InvaderInventory& Records() { return Loaded().GetWorldData(0)->invaderInventory; }
  // This changes only the save's feature list and raises no event, so a test about the
  // announcement has to raise it itself.
  void Unlock(const char* key) { Loaded().unlockedFeatures.push_back(key); }
  // Brings a group at once and lets its loads land.
  void Force() {
    // The `true` forces the group past the cap. The frames after it are needed because a leader is
    // listed while its animator still loads, and its record comes only later.
    spawner_->Spawn(-1, std::nullopt, true, 0);
    StepFrames(4);
  }
  // The ids keep the spawner's own order, so comparing them with a list also checks which leader
  // stands first.
  std::vector<int> LeaderIds() {
    std::vector<int> ids;
    for (Invader* i : spawner_->Invaders()) ids.push_back(i->id);
    return ids;
  }
  // Counts leaders and followers alike, and also a group that is still walking off although the
  // spawner no longer lists it.
  int UnitsOnMap() { return static_cast<int>(engine_->FindObjectsOfType<Invader>(false).size()); }

  std::shared_ptr<Game_Database> db_;
  // Null until Start has added the spawner.
  InvaderSpawner* spawner_ = nullptr;
};

// A saved level-2 group with three 2-star hunters to fight and 12 wood to win.
inline InvaderInventory::Data Saved(int id, int setListId, Character character, glm::vec3 at, bool isDead = false) {
  InvaderInventory::Data d;
  d.id = id;
  d.lv = 2;
  d.setListId = setListId;
  d.character = character;
  d.standPosition = at;
  d.isDead = isDead;
  d.opponents = {Character::Hunter, Character::Hunter, Character::Hunter};
  // Has to match the length of `opponents`, as it does in the records the spawner makes.
  d.opponentAmount = 3;
  AutoBattlerSetupData::RewardData wood;
  wood.currencyType = CurrencyType::Wood;
  wood.amount = 12;
  d.rewardDatas = {wood};
  return d;
}

}  // namespace thornveil::testing
