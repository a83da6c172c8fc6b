/*
 * Builds the shared ground for boss tests in two stages. The constructor fills the database with
 * beasts, spawn row and settings and registers a body builder for each beast; OpenBossWorld then
 * loads a save, bakes the map and creates the controllers. The template library outlives a single
 * test, so the destructor resets it.
 */
#pragma once
// A world 0 play scene with the Boss feature's row, five boss records whose bodies are the game's
// boss bodies, a baked open map with its distance component, the build-order controller and the
// boss director. Tests unlock the feature, add hunters and records, then let frames run.
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossController.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/world/CalculateDistance.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

class BossScene : public PlayScene {
 protected:
  // Order matters: the position in this list becomes the BossType. The first entry gets type 0 and
  // level 99, the last type 4 and level 103.
  static constexpr const char* BOSS_UIDS[] = {"BEAST_002", "BEAST_009", "BEAST_010", "BEAST_011", "BEAST_012"};

  BossScene() {
    db_ = std::make_shared<Game_Database>();
    Unlock_List::Data boss;
    boss.unlockFeature = Unlock_List::BOSS;
    db_->unlock_List.datas.push_back(boss);
    int type = 0;
    for (const char* uid : BOSS_UIDS) {
      Beast_Data d;
      d.uid = uid;
      d.title = std::string("Boss") + std::to_string(type);
      d.level = 99 + type;
      d.hp = 400.0f;
      d.bossType = static_cast<BossType>(type);
      d.debuffRange = 3.0f;
      d.bossDebuffTypes = {BossDebuffType::moveSpeedReduction};
      // Pairs by position with the debuff type in the list above it.
      d.bossDebuffValues = {0.2f};
      d.beastTemplateAA.runtimeKey = std::string("test_boss_") + uid;
      db_->beast_Data.push_back(d);
      ++type;
    }
    // Iterates by reference because the template is written back into the stored record; a copy
    // would lose it.
    for (auto& d : db_->beast_Data) {
      // The builder captures nothing, so it holds no reference to the loop's record after the loop
      // ends.
      engine::TemplateLibrary::Register(d.beastTemplateAA.runtimeKey, [](engine::GameObject& root) {
        auto* sprite = root.AddComponent<engine::SpriteRenderer>();
        auto* red = root.AddComponent<Red_Sprite>();
        red->spriteRenderers.emplace_back(sprite);
        // Matches the debuffRange of 3 given to the records; change the two together.
        BeastBoss* boss = BeastBoss::AddTo(root, 3.0f);
        // The boss and its Red_Sprite are given the same renderer.
        boss->spriteRenderer = sprite;
        boss->red_Sprite = red;
      });
      d.beastTemplate = std::make_shared<engine::Template>(engine::Template{d.beastTemplateAA.runtimeKey, nullptr});
    }
    BossSpawnList::Data row;
    row.id = 1;
    row.beastUID = "BEAST_002";
    // With 100 in each column the pick is certain, so a boss drawn from this list is BEAST_002 in
    // any of the three worlds.
    row.world1Chance = row.world2Chance = row.world3Chance = 100.0f;
    db_->bossSpawnList.datas = {row};
    holder_->GameDatabase = db_;
    auto& s = holder_->GameSetting->gameSettingData;
    s.timeToSpawnBoss = 86400.0f;
    s.maxBossPerMap = 1;
    s.bossAdvancedWorkerHpMultiplier = 0.5f;
    s.bossHeroWorkerHpMultiplier = 1.0f;
    s.maxBossHp = 600;
  }
  ~BossScene() override { engine::TemplateLibrary::Reset(); }

  // Corners of a flat square at height 0, centred on the origin; half is half the side, so
  // Square(125) is 250 across.
  static std::vector<glm::vec3> Square(float half) {
    return {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
  }

  // Opens world 0 with the map, the build order and the director; the save's bosses are placed
  // once the director is asked to.
  void OpenBossWorld(Save save) {
    // The holder must have its save before the controllers are created below. The director comes
    // last, once the baked map, the distance component and the build order exist.
    Open(std::move(save), true);
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<engine::nav::NavMeshSurface>();
    engine::nav::NavBakeInput input;
    input.walkable = {engine::nav::NavPolygon{Square(125), {}}};
    input.mapRadius = 130;
    std::string error;
    // A failed assertion returns from this helper only, so the calling test would carry on with
    // director_ still null.
    ASSERT_TRUE(surface->Bake(input, error)) << error;
    auto* o = engine::GameObject::Create("CalculateDistance");
    o->transform().SetPosition(SettingConst::DefaultErrorPosition());
    CalculateDistance::AddTo(*o);
    engine::GameObject::Create("BuildOrder")->AddComponent<BuildOrderController>();
    director_ = engine::GameObject::Create("BossController")->AddComponent<BossController>();
    StepFrames(1);
  }

  // Has the feature already unlocked but holds no boss records; add those before passing it to
  // OpenBossWorld, or later through Bosses().
  Save UnlockedGame() {
    Save s = RunningGame(0);
    s.unlockedFeatures.push_back(Unlock_List::BOSS);
    return s;
  }

  // A reference into the held save, so changes made through it are seen by the game. It needs a
  // save to have been set.
  BossInventory& Bosses() { return holder_->SaveData()->bossInventory; }
  std::vector<BeastBoss*> BossesOnMap() { return engine_->FindObjectsOfType<BeastBoss>(false); }

  std::shared_ptr<Game_Database> db_;
  BossController* director_ = nullptr;
};

}  // namespace thornveil::testing
