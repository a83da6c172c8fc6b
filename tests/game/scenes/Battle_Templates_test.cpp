/*
 * Plays the battle scene frame by frame in a stepped test engine and checks what the scene builds,
 * how a match runs and how it returns to the Loading scene. The fixture prepares a holder with
 * settings, database and save, registers both scenes, and leaves each test to set its inputs
 * before EnterBattle, since the scene is built during that call. The inputs are largely statics
 * such as BattleStandIn::outcome and the AutoBattlerController flags, so a test writes those it
 * depends on. Once the scene stands, tests reach its parts through Instance pointers and step time
 * by frames or seconds before looking at results. The last test needs no engine and checks the
 * return times of the pooled templates as plain data.
 */
#include "game/scenes/Battle_Templates.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/autobattler/AutoBattlerEnding.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerReinforcement.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/autobattler/AutoBattlerSlotClaimer.hpp"
#include "game/autobattler/AutoBattlerSpawner.hpp"
#include "game/autobattler/BackStagePooling.hpp"
#include "game/autobattler/BackstabParticlePooling.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/autobattler/CleaveAttackHitPooling.hpp"
#include "game/autobattler/CleaveAttackRangeHitPooling.hpp"
#include "game/autobattler/FireBombParticlePooling.hpp"
#include "game/autobattler/FireBombPooling.hpp"
#include "game/autobattler/FreezeLinePooling.hpp"
#include "game/autobattler/HealBeamPooling.hpp"
#include "game/autobattler/HealBombParticlePooling.hpp"
#include "game/autobattler/HealBombPooling.hpp"
#include "game/autobattler/HealRoundHitPooling.hpp"
#include "game/autobattler/HealthBarAutoBattler.hpp"
#include "game/autobattler/InvaderDisplayItem.hpp"
#include "game/autobattler/LineAttack.hpp"
#include "game/autobattler/LineAttackPooling.hpp"
#include "game/autobattler/RockOnKillerColliderPooling.hpp"
#include "game/autobattler/RockOnKillerPooling.hpp"
#include "game/autobattler/RocksPooling.hpp"
#include "game/autobattler/ShieldRoundPooling.hpp"
#include "game/autobattler/ShrinkBeam.hpp"
#include "game/autobattler/ShrinkBeamPooling.hpp"
#include "game/autobattler/ShrinkFrontPooling.hpp"
#include "game/autobattler/ShrinkRoundHitPooling.hpp"
#include "game/autobattler/SideBuffPooling.hpp"
#include "game/autobattler/TauntFrontPooling.hpp"
#include "game/autobattler/ThrowCarrotHitParticlePooling.hpp"
#include "game/autobattler/ThrowCarrotPooling.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/DamageNumberPooling.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/godpowers/ZombieEnding.hpp"
#include "game/godpowers/ZombieHunterPooling.hpp"
#include "game/godpowers/ZombieWorkerPooling.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/presentation/effects/AnyBuffParticlePooling.hpp"
#include "game/presentation/effects/BackStabWeaklingHintPooling.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/RocksHintParticlePooling.hpp"
#include "game/presentation/effects/ShrinkFrontHintPooling.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/effects/TauntFrontHintPooling.hpp"
#include "game/presentation/effects/ThrowCarrotHintPooling.hpp"
#include "game/presentation/input/RapidTapFix_Clock.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Battle_Field.hpp"
#include "game/scenes/GodPower_Templates.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Shipped_Animator.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The battle scene as the game builds it, on the game's battlefield, entered from a village that
// launched a fight; the holder, the asset loader and the rapid-tap block's clock are kept across
// the scene change as the game keeps them.
class BattleSceneTest : public testing::EngineTest {
 protected:
  BattleSceneTest() {
    // holder_ is a raw pointer into this object and is still read after EnterBattle, so the object
    // has to outlive the scene change; that is why it is marked before anything is put on it.
    GameObject* kept = GameObject::Create("Holder");
    DontDestroyOnLoad(kept);
    holder_ = kept->AddComponent<Scriptable_Object_Holder>();
    kept->AddComponent<GetAsset>();
    RapidTapFix_Clock::Build();
    Battle_Templates::RegisterTemplates();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    StepFrames(1);
    // The save is built locally and moved into the holder, so the local one must not be used
    // afterwards. The static gets the address of the holder's own copy, which is why SetSave on
    // the holder has to come first.
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    // Here the Loading scene builds nothing and only counts. A battle that goes back is therefore
    // seen as loads_ growing by one.
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
    engine_->RegisterScene(static_cast<int>(BuildIndex::AutoBattler), "AutoBattler",
                           Battle_Templates::BuildBattleScene);
    // Both flags are static and keep what an earlier test left in them, so they are put to the
    // state of a fight just launched: away to battle, and not yet ready to focus. Entering the
    // scene turns the second one true.
    AutoBattlerController::isWentToAutoBattler = true;
    InvaderSpawner::isReadyToFocus = false;
  }
  // Runs before the base class's destructor, so engine_ is still there for the detach. The static
  // save address and the registered templates live outside the fixture and have to be dropped
  // here, or the next test would start with them.
  ~BattleSceneTest() override {
    if (isPhysicsAttached_) Physics::Detach(*engine_);
    SaveStatic::SetSave(nullptr);
    TemplateLibrary::Reset();
  }
  void EnterBattle() {
    // The load is asynchronous, so the scene does not stand yet when the call returns. The three
    // frames let it finish, and only then do the Instance pointers lead to this scene's objects.
    engine_->LoadSceneAsync(static_cast<int>(BuildIndex::AutoBattler));
    StepFrames(3);
  }
  // From the scene's start to its first placement: the intro takes under four seconds.
  void ToFirstPlacement() { StepSeconds(4.0); }
  // A plain melee fighter record of 50 hit points in the design data.
  AutoBattlerData& FighterRecord(AutoBattlerData::Character character) {
    // Gives back a reference into the database's list so a caller can adjust the record, as in
    // FighterRecord(character).damage = 5.0f. Use it at once: a later call adds to the same list
    // and may move the records.
    AutoBattlerData record;
    record.character = character;
    record.isNormal = true;
    record.range = 1.0f;
    record.aspd = 1.0f;
    record.hp = 50.0f;
    return holder_->GameDatabase->autoBattlerDatas.emplace_back(record);
  }
  // The trigger pass for a test that needs the cells' contacts; let go with the test.
  void AttachPhysics() {
    // The flag tells the destructor that there is something to detach. Tests that only measure
    // shapes or read components run without this pass.
    Physics::Attach(*engine_);
    isPhysicsAttached_ = true;
  }
  // Not owned by the fixture: it points at the component on the kept object. Tests fill its
  // database and save before entering the battle.
  Scriptable_Object_Holder* holder_ = nullptr;
  // Times the Loading scene has been entered. Tests compare it with a value read beforehand, so
  // one test may fight several matches.
  int loads_ = 0;
  bool isPhysicsAttached_ = false;
};

// Runs both outcomes one after the other in the same engine, so the second match also shows that a
// first one leaves nothing behind that stops it.
TEST_F(BattleSceneTest, TheBattleSceneEndsTheFightWithTheRunsOutcomeAndGoesBack) {
  struct Case {
    BattleStandIn::Outcome outcome;
    bool won;
  } cases[] = {{BattleStandIn::Outcome::Win, true}, {BattleStandIn::Outcome::Lose, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    BattleStandIn::outcome = c.outcome;
    // The first match ends with this flag false and the report flag true, so both are put back
    // before the second. Otherwise the later checks would read the previous match's results.
    AutoBattlerController::isWentToAutoBattler = true;
    AutoBattlerController::isShowAutoBattlerReportPanel = false;
    // Read anew for each match: the count goes from 0 to 1 in the first and from 1 to 2 in the
    // second.
    const int before = loads_;
    EnterBattle();
    EXPECT_TRUE(holder_->IsAutoBattlerScene());
    EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
    EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel) << "decided at the first placement";
    ToFirstPlacement();
    EXPECT_EQ(AutoBattlerController::isPlayerWinAutoBattler.Get(), c.won);
    EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
    if (c.won) {
      // The win is named on the scene's end card.
      StepFrames(2);
      // The card is looked up only after the two frames, because it is opened in answer to the win
      // and is not there at the moment of the decision.
      ZombieEnding* card = ZombieEnding::Instance.Get();
      ASSERT_NE(card, nullptr);
      ASSERT_TRUE(card->_kingdomWinText);
      // The expected text comes from the same translation key rather than from fixed words, so the
      // check holds in whichever language is loaded.
      EXPECT_EQ(card->_kingdomWinText->text(), Localization::GetTranslation("you_win"));
    }
    // The end card stands 3 s after a win, 3.25 s after a loss.
    StepSeconds(3.5);
    // Stepping frames does not wait for the writer, so its work is let finish first. The frames
    // after it give the asynchronous load of the Loading scene time to run.
    Save_Writer::Instance().WaitForIdle();
    StepFrames(3);
    EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
    EXPECT_EQ(loads_, before + 1);
  }
}

// With the outcome left at Ask nothing is decided for the player. The match has to stay in
// placement until a fight can start or the exit is pressed, and leaving must not bring up a
// report.
TEST_F(BattleSceneTest, InAWindowWithoutAnOutcomeTheMatchWaitsForFightOrLeave) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  const int before = loads_;
  EnterBattle();
  ToFirstPlacement();
  // Together with the placement wait, six seconds have passed. A match with a set outcome has its
  // report flag raised after the first four.
  StepSeconds(2.0);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  ASSERT_NE(AutoBattlerPanel::Instance.Get(), nullptr);
  EXPECT_TRUE(AutoBattlerPanel::Instance->IsOn());
  auto* standIn = engine_->FindObjectOfType<BattleStandIn>();
  AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get();
  ASSERT_TRUE(standIn && strip && strip->_exitButton);
  // The click further down is made from code, so whether a player could see the button at all has
  // to be checked separately.
  ASSERT_TRUE(strip->_exitButton->gameObject().ActiveInHierarchy());
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  // No unit has been spawned on either side, so the request to fight must leave the state at
  // Placement.
  standIn->Fight();
  StepSeconds(1.0);
  EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::Placement) << "nobody on the field to fight";
  strip->_exitButton->Click();
  Save_Writer::Instance().WaitForIdle();
  StepFrames(3);
  // Leaving returns to the Loading scene like a finished match does, but without the report flag,
  // since no result was reached.
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  EXPECT_EQ(loads_, before + 1);
}

TEST_F(BattleSceneTest, TheStartAbilityHintsHaveTheirPoolsAndMarksInTheBattleScene) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  // The table is filled after EnterBattle because it stores each pool's Instance as it is at that
  // moment. Filled before the scene is built, it would not hold this scene's pools.
  struct Case {
    Pooling* pool;
    const char* sprite;
  } cases[] = {{BackStabWeaklingHintPooling::Instance.Get(), "fx_hint_backstab"},
               {ThrowCarrotHintPooling::Instance.Get(), "fx_hint_throw_carrot"},
               {RocksHintParticlePooling::Instance.Get(), "fx_hint_rocks"},
               {TauntFrontHintPooling::Instance.Get(), "fx_hint_taunt_front"},
               {ShrinkFrontHintPooling::Instance.Get(), "fx_hint_shrink_front"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    ASSERT_NE(c.pool, nullptr);
    GameObject* mark = c.pool->SpawnAndReturnObject({1.0f, 0.0f, 2.0f}, 1.0f);
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(mark->GetComponent<SpriteRenderer>()->spriteKey, c.sprite);
  }
  // Nothing here calls Return, so an empty list of used objects after this wait proves that the
  // marks went back on their own timers.
  StepSeconds(2.5);
  for (const Case& c : cases) EXPECT_TRUE(c.pool->UsingObjects().empty()) << c.sprite << ": a mark goes back by itself";
}

// Which of a copy's colliders touch the field as triggers: none, or what the effect reacts to.
int Triggers(const GameObject& copy) {
  // Colliders on child objects count too. One that is not a trigger adds 0, so a copy with solid
  // colliders alone comes out as touching nothing.
  int n = 0;
  for (const Collider* c : copy.GetComponentsInChildren<Collider>()) n += c->IsTrigger() ? 1 : 0;
  return n;
}

// Takes one copy from every effect pool in the table, checks its look and shape, waits until the
// longest-lived one is due back, then takes a second copy to see the first used again.
TEST_F(BattleSceneTest, TheFightersEffectsHaveTheirPoolsAndTheirCopiesGoBackByThemselves) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  // Over the fighters, on the ground under them, or on the ground on a circle's scaled child.
  enum class Lay { Over, Ground, Scaled };
  struct Case {
    const char* name;
    Pooling* pool;
    // Compared with whether the copy has at least one trigger collider. The trigger pass is not
    // attached in this test, so it is about how the copy is built, not about contacts made.
    bool touches;  // a trigger that meets the field's cells and units
    const char* sprite;
    // Decides two checks. Over expects a sorting order of 0 or more, while Ground and Scaled
    // expect a negative one. Scaled also expects the picture on a child object, and the other two
    // expect it on the copy itself.
    Lay lay;
  } cases[] = {
      {"AnyBuffParticle", AnyBuffParticlePooling::Instance.Get(), false, "effects/fx_any_buff", Lay::Over},
      {"BackStage", BackStagePooling::Instance.Get(), false, "effects/fx_backstage", Lay::Over},
      {"BackstabParticle", BackstabParticlePooling::Instance.Get(), false, "effects/fx_backstab", Lay::Over},
      {"BoarCharge", BoarChargePooling::Instance.Get(), true, "effects/fx_boar_charge", Lay::Over},
      {"CleaveAttackHit", CleaveAttackHitPooling::Instance.Get(), true, "effects/fx_cleave", Lay::Over},
      {"CleaveAttackRangeHit", CleaveAttackRangeHitPooling::Instance.Get(), true, "effects/fx_cleave_range", Lay::Over},
      {"FireBombParticle", FireBombParticlePooling::Instance.Get(), false, "effects/fx_fire_bomb_burst", Lay::Ground},
      {"FireBomb", FireBombPooling::Instance.Get(), false, "effects/fx_fire_bomb", Lay::Over},
      {"FreezeLine", FreezeLinePooling::Instance.Get(), true, "effects/fx_freeze_line", Lay::Over},
      {"HealBeam", HealBeamPooling::Instance.Get(), true, "effects/fx_heal_beam", Lay::Over},
      {"HealBombParticle", HealBombParticlePooling::Instance.Get(), false, "effects/fx_heal_bomb_splash", Lay::Ground},
      {"HealBomb", HealBombPooling::Instance.Get(), false, "effects/fx_heal_bomb", Lay::Over},
      {"HealRoundHit", HealRoundHitPooling::Instance.Get(), true, "effects/fx_heal_round", Lay::Scaled},
      {"LineAttack", LineAttackPooling::Instance.Get(), true, "effects/fx_line_attack", Lay::Over},
      {"RockOnKillerCollider", RockOnKillerColliderPooling::Instance.Get(), false, "effects/fx_rock_collider",
       Lay::Ground},
      {"RockOnKiller", RockOnKillerPooling::Instance.Get(), true, "effects/fx_rock_on_killer", Lay::Over},
      {"Rocks", RocksPooling::Instance.Get(), true, "effects/fx_rocks", Lay::Ground},
      {"ShieldRound", ShieldRoundPooling::Instance.Get(), true, "effects/fx_shield_round", Lay::Scaled},
      {"ShrinkBeam", ShrinkBeamPooling::Instance.Get(), true, "effects/fx_shrink_beam", Lay::Over},
      {"ShrinkFront", ShrinkFrontPooling::Instance.Get(), true, "effects/fx_shrink_front", Lay::Ground},
      {"ShrinkRoundHit", ShrinkRoundHitPooling::Instance.Get(), true, "effects/fx_shrink_round", Lay::Scaled},
      {"SideBuff", SideBuffPooling::Instance.Get(), true, "effects/fx_side_buff", Lay::Ground},
      {"TauntFront", TauntFrontPooling::Instance.Get(), true, "effects/fx_taunt_front", Lay::Ground},
      {"ThrowCarrotHitParticle", ThrowCarrotHitParticlePooling::Instance.Get(), false, "effects/fx_carrot_hit",
       Lay::Over},
      {"ThrowCarrot", ThrowCarrotPooling::Instance.Get(), true, "effects/skin_carrot", Lay::Over},
      {"Zombify", ZombifyPooling::Instance.Get(), true, "effects/fx_zombify", Lay::Ground}};
  // Handles rather than plain pointers, because the copies are looked at again seconds later and a
  // handle can tell that its object is gone. A failed assertion leaves the test, so copies[i]
  // still belongs to cases[i] in the second loop.
  std::vector<Handle<GameObject>> copies;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pool, nullptr);
    GameObject* copy = c.pool->SpawnAndReturnObject({0.0f, 0.0f, -3.0f}, 1.0f);
    ASSERT_NE(copy, nullptr);
    auto* returner = copy->GetComponent<Pooling_Returner>();
    ASSERT_NE(returner, nullptr);
    // A timer of 0 would mean no return by itself. This is the same rule that CheckPoolReturns
    // applies to the templates.
    EXPECT_GT(returner->returnTimer, 0.0f);
    EXPECT_EQ(Triggers(*copy) > 0, c.touches);
    auto* picture = copy->GetComponentInChildren<SpriteRenderer>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteKey, c.sprite);
    EXPECT_EQ(picture->sortingOrder < 0, c.lay != Lay::Over) << "ground patches lie under the fighters";
    // Compares two truths, so it fails both when a circle's picture sits on the copy itself and
    // when another effect's picture sits on a child.
    EXPECT_EQ(&picture->gameObject() != copy, c.lay == Lay::Scaled) << "a circle's picture grows with its range";
    copies.emplace_back(copy);
  }
  // The longest stay: a zombie's mark, which its own effect sends back sooner.
  StepSeconds(6.5);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(copies[i]);
    EXPECT_FALSE(copies[i]->ActiveSelf());
    // Has to be asked before the next line, which takes the copy out of the pool again.
    EXPECT_TRUE(cases[i].pool->UsingObjects().empty());
    // Only one copy was taken from this pool, so the next one handed out must be that very object.
    // A pool that built a fresh object for each spawn would fail here.
    EXPECT_EQ(cases[i].pool->SpawnAndReturnObject({0.0f, 0.0f, 3.0f}, 1.0f), copies[i].Get()) << "used again";
  }
}

// Lays each patch on a middle cell and measures its collider against all the cells directly,
// without the trigger pass. The reach is held from both sides: the loop rejects cells too far off,
// and the final count rejects a patch that is too small.
TEST_F(BattleSceneTest, ThePatchesLaidOnACellReachTheCellsBesideItInItsRowAndNoFurther) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  std::vector<const Collider*> cells;
  // The braces copy the two lists for the length of the loop. That does no harm to what is
  // collected, because the collider pointers lead to components on the cell objects, not into the
  // copied lists.
  for (const auto& side : {battle->_spawnPositions, battle->_opponentSpawnPositions})
    for (const auto& cell : side)
      if (cell) cells.push_back(cell->GetComponent<BoxCollider>());
  // Takes the first cell of the player's side whose x is 0 within a hundredth. A middle cell is
  // needed because a patch on an edge cell would have a neighbour on one side only.
  const auto middle =
      std::find_if(battle->_spawnPositions.begin(), battle->_spawnPositions.end(),
                   [](const auto& cell) { return cell && std::abs(cell->transform().Position().x) < 0.01f; });
  ASSERT_NE(middle, battle->_spawnPositions.end());
  const glm::vec3 at = (*middle)->transform().Position();
  struct Case {
    const char* name;
    Pooling* pool;
  } cases[] = {{"Rocks", RocksPooling::Instance.Get()},
               {"ShrinkFront", ShrinkFrontPooling::Instance.Get()},
               {"TauntFront", TauntFrontPooling::Instance.Get()},
               {"SideBuff", SideBuffPooling::Instance.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pool, nullptr);
    GameObject* patch = c.pool->SpawnAndReturnObject(at, 1.0f);
    ASSERT_NE(patch, nullptr);
    if (c.pool == RocksPooling::Instance.Get()) {
      EXPECT_NE(patch->GetComponent<AutoBattlerSpawner>(), nullptr) << "the free cells it reaches turn to rocks";
    }
    const auto* shape = patch->GetComponent<Collider>();
    ASSERT_NE(shape, nullptr);
    int reached = 0;
    for (const Collider* cell : cells) {
      // A distance of 0 means that the shapes touch or overlap, and any gap leaves the cell out.
      if (shape->DistanceTo(*cell) > 0.0f) continue;
      ++reached;
      EXPECT_NEAR(cell->transform().Position().z, at.z, 0.01f) << "its own row only";
      // Cells stand 3 units apart, so the direct neighbours at 3 pass and the next ones at 6 would
      // fail. The extra hundredth allows for rounding.
      EXPECT_LE(std::abs(cell->transform().Position().x - at.x), 3.01f) << "one cell either side";
    }
    // The cell itself plus one on each side, for example x = -3, 0 and 3 when the patch lies at x
    // = 0.
    EXPECT_EQ(reached, 3);
  }
}

// Each hint put where a player's fighter in the middle of the second row puts it: the cells its
// shape reaches flash and no other, whatever else stands in it.
TEST_F(BattleSceneTest, EachPlacementHintFlashesExactlyTheCellsItsShapeReaches) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  // The hints learn which cells they lie on through trigger contacts, so the pass has to run for a
  // cell to flash at all.
  AttachPhysics();
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  std::vector<GameObject*> cells;
  for (const auto* side : {&battle->_spawnPositions, &battle->_opponentSpawnPositions})
    for (const auto& cell : *side) cells.push_back(cell.Get());
  // Something else in every hint's way: a fighter's body trigger.
  GameObject* body = GameObject::Create("Body");
  // Stands on the cell at z = -1.5, which the lane, the rocks' row, the duel and the shrink all
  // reach. It has no Red_Sprite, so a hint must pass over what is not a cell.
  body->transform().SetPosition({0.0f, 0.0f, -1.5f});
  body->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  using V = glm::vec3;
  struct Case {
    const char* name;
    Pooling* pool;
    // Where the mark is put, which need not be the centre of a cell: the rocks' mark at z = -4.0
    // flashes the row at -1.5, and the duel's mark at -2.5 flashes the cell at -1.5.
    V at;
    // The cells expected to flash, and no others. An empty list is a real expectation: the mark at
    // z = 11 lies beyond the row at 7.5 and must flash nothing.
    std::vector<V> flashed;
  } cases[] = {
      {"one cell", BackStabWeaklingHintPooling::Instance.Get(), {3, 0, -4.5f}, {{3, 0, -4.5f}}},
      {"past the column's end", BackStabWeaklingHintPooling::Instance.Get(), {0, 0, 11}, {}},
      {"the lane",
       ThrowCarrotHintPooling::Instance.Get(),
       {0, 0, -4.5f},
       {{0, 0, -4.5f}, {0, 0, -1.5f}, {0, 0, 1.5f}, {0, 0, 4.5f}, {0, 0, 7.5f}}},
      {"the rocks' row",
       RocksHintParticlePooling::Instance.Get(),
       {0, 0, -4.0f},
       {{-3, 0, -1.5f}, {0, 0, -1.5f}, {3, 0, -1.5f}}},
      {"the duel's cell", TauntFrontHintPooling::Instance.Get(), {0, 0, -2.5f}, {{0, 0, -1.5f}}},
      {"the shrink's cell", ShrinkFrontHintPooling::Instance.Get(), {0, 0, -1.5f}, {{0, 0, -1.5f}}},
  };
  // Orders by x and then by z, so that both lists can be compared whatever order they were
  // gathered in. The lane's cells share x = 0 and are therefore ordered by z alone; y is left out
  // because it is 0 for the listed cells.
  auto byPlace = [](const V& a, const V& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pool, nullptr);
    // Every cell starts from white, so the opaque black looked for below can only come from the
    // mark of the current case and not from the one before.
    for (GameObject* cell : cells) cell->GetComponent<Red_Sprite>()->_fadeColor = glm::vec4(1.0f);
    GameObject* mark = c.pool->SpawnAndReturnObject(c.at, 1.0f);
    ASSERT_NE(mark, nullptr);
    // Gives the trigger pass time to report the contacts and the mark time to colour its cells.
    StepFrames(2);
    std::vector<V> flashed;
    for (GameObject* cell : cells)
      if (cell->GetComponent<Red_Sprite>()->_fadeColor == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f))
        flashed.push_back(cell->transform().Position());
    std::sort(flashed.begin(), flashed.end(), byPlace);
    std::sort(c.flashed.begin(), c.flashed.end(), byPlace);
    // Positions are compared exactly. That works because they are multiples of 1.5, which a float
    // holds without rounding.
    EXPECT_EQ(flashed, c.flashed);
    // Sent back by hand instead of waiting for its timer, with a frame after it, so that this mark
    // is out of the way before the next case whitens the cells.
    c.pool->Return(mark);
    StepFrames(1);
  }
}

// A fighter that gains no charge shows no SP part, even on a pooled bar that last showed one.
TEST_F(BattleSceneTest, AFightersBarShowsItsSpPartOnlyForAFighterThatCharges) {
  // The templates and the overlay's key are set before the battle is entered, while the fixture's
  // default-made database can still be filled for the scene to use.
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  Unit_Templates::RegisterTemplates();
  Hud_Templates::RegisterTemplates();
  holder_->GameDatabase->spriteOverlayTemplate.runtimeKey = Unit_Templates::SPRITE_OVERLAY_TEMPLATE;
  // The order of the rows matters: the charging fighter comes first, so the bar that the second
  // one receives has just shown an SP part. The other way round, a part left on from earlier use
  // would go unnoticed.
  struct Row {
    AutoBattlerData::Character character;
    float chargeRate;
  } rows[] = {{AutoBattlerData::Character::Woodcutter, 10.0f}, {AutoBattlerData::Character::Karen, 0.0f}};
  for (const Row& r : rows) FighterRecord(r.character).chargeRate = r.chargeRate;
  holder_->SetupAutoBattler("", "", 2, 1, 1, 3, {}, 0);
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  Pooling* bars = AutoBattlerHealthBarPooling::Instance.Get();
  ASSERT_NE(bars, nullptr);
  GameObject* reused = nullptr;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(static_cast<int>(rows[i].character));
    ASSERT_TRUE(battle->SpawnUnit(true, battle->_spawnPositions[i].Get(), rows[i].character, std::nullopt, false));
    // The unit just spawned is the last in its side's list; the first pass's fighter stays on the
    // field before it.
    WorkerSense* fighter = battle->playerUnits.back().Get();
    ASSERT_NE(fighter, nullptr);
    // Called on this one fighter, it brings up the bar without the whole match having to start.
    fighter->StartAutoBattler();
    // Exactly one in the second pass as well, because the first fighter gave its bar back at the
    // end of its own pass.
    ASSERT_EQ(bars->UsingObjects().size(), 1u);
    GameObject* shown = bars->UsingObjects().front().Get();
    if (reused) {
      EXPECT_EQ(shown, reused) << "the pool hands out the bar given back";
    }
    auto* bar = shown->GetComponent<HealthBarAutoBattler>();
    ASSERT_TRUE(bar && bar->_spBar);
    // The rate of 10 must show the part and the rate of 0 must hide it.
    EXPECT_EQ(bar->_spBar->ActiveSelf(), rows[i].chargeRate > 0.0f);
    // Puts the bar back into the pool. Without this the next fighter would get a second bar, and
    // the reuse under test would never happen.
    fighter->HideHpBar();
    reused = shown;
  }
}

// Checks the field in two stages: right after entry, that cells, looks and walkable ground are
// there, and after the intro, which cells are open for placement.
TEST_F(BattleSceneTest, TheFieldIsBuiltFromItsFileWithEveryCellReady) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->_spawnPositions.size(), 15u);
  EXPECT_EQ(battle->_opponentSpawnPositions.size(), 15u);
  EXPECT_EQ(battle->_bossSpawnPositions.size(), 3u);
  // The boss cells go through the same checks as the others, although they are inactive in an
  // ordinary match.
  for (const auto& cells : {battle->_spawnPositions, battle->_opponentSpawnPositions, battle->_bossSpawnPositions})
    for (const auto& cell : cells) {
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->Tag(), "AutoBattlerSlot");
      EXPECT_NE(cell->GetComponent<BoxCollider>(), nullptr);
      EXPECT_NE(cell->GetComponent<Red_Sprite>(), nullptr);
      ASSERT_NE(cell->GetComponent<AutoBattlerSlot>(), nullptr);
      EXPECT_TRUE(cell->GetComponent<AutoBattlerSlot>()->_redSprite);
    }
  EXPECT_TRUE(battle->_autoBattlerVisual);
  EXPECT_TRUE(battle->_collider);
  // The thrown items' looks come with the field.
  for (auto ability : {autobattler_data::Ability::Carrot, autobattler_data::Ability::Egg}) {
    const AbilitySkinData::Data* skin = battle->_abilitySkinData.GetData(ability);
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->skinSpriteAA.RuntimeKeyIsValid());
  }
  // The ground is walkable over the field, and a decoration unit's box carves it.
  nav::NavMesh* mesh = nav::NavMesh::Active();
  ASSERT_NE(mesh, nullptr);
  glm::vec3 hit;
  // The 0.5 is how far from the point the mesh may be found. The centre of the field has to lie on
  // it, and x = 30 has to be further away than that.
  EXPECT_TRUE(mesh->SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f, nav::AllAreas, hit));
  EXPECT_FALSE(mesh->SamplePosition({30.0f, 0.0f, 0.0f}, 0.5f, nav::AllAreas, hit)) << "off the field";
  GameObject* rock = GameObject::Create("Rock");
  // The box reaches at least 1.5 units from the centre along x and z. That is more than the 0.5
  // allowed to the search, so the sample cannot succeed by finding the rim of the hole.
  rock->AddComponent<nav::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(3.0f, 2.0f, 3.0f));
  // The obstacle is not cut out of the mesh in the same call that adds it, so frames are stepped
  // before asking again.
  StepFrames(2);
  EXPECT_FALSE(mesh->SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f, nav::AllAreas, hit)) << "under the rock";
  ToFirstPlacement();
  EXPECT_EQ(battle->CurrentState(), AutoBattlerController::State::Placement);
  // 15 player cells and 15 opponent cells. The 3 boss cells are not counted in an ordinary match.
  EXPECT_EQ(battle->UnusedGrids().size(), 30u);
  EXPECT_FALSE(battle->_bossSpawnPositions[0]->ActiveInHierarchy()) << "the boss area is for a boss match";
}

// A boss's claimer takes the cell it is put on and no neighbour, and draws nothing of its own.
TEST_F(BattleSceneTest, EachBossSlotClaimerIsAnUnseenTriggerThatTakesTheCellUnderItsBoss) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  AttachPhysics();
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  // The middle cell of the opponent's middle row, with cells three units off on every side.
  GameObject* cell = battle->_opponentSpawnPositions[7].Get();
  ASSERT_NE(cell, nullptr);
  for (const char* boss : {"002", "009", "010", "011", "012"}) {
    SCOPED_TRACE(boss);
    AutoBattlerData record;
    // Gives keys such as template_slot_claimer_beast_002. The rest of the record keeps its
    // defaults, as the key is all that this test sets for the claimer.
    record.slotClaimer.runtimeKey = std::string("template_slot_claimer_beast_") + boss;
    GameObject* claimer = battle->CreateSlotClaimer(record, cell->transform().Position(), false);
    ASSERT_NE(claimer, nullptr);
    EXPECT_EQ(claimer->GetComponent<SpriteRenderer>(), nullptr);
    auto* slots = claimer->GetComponent<AutoBattlerSlotClaimer>();
    ASSERT_NE(slots, nullptr);
    // The claimer finds its cell by trigger contact, so it holds no slot until the pass has run.
    StepFrames(2);
    ASSERT_EQ(slots->Slots().size(), 1u);
    // Compares object addresses, so a neighbouring cell would not pass even though the count of
    // one would be right.
    EXPECT_EQ(&slots->Slots()[0]->gameObject(), cell);
    EXPECT_FALSE(battle->IsGridUsable(cell));
    // One of the 30 open cells is taken. A claimer that also reached a cell three units away would
    // leave fewer than 29.
    EXPECT_EQ(battle->UnusedGrids().size(), 29u);
    // The cell must come free again here, or the next boss in the list would start with a cell
    // already taken and its count would be off.
    slots->Destroy();
    StepFrames(1);
    EXPECT_TRUE(battle->IsGridUsable(cell));
  }
}

// Every cell can hold a fighter before a body is made: both pools are warmed for the whole grid,
// their bodies findable by the battle's probes and each keeping its village-only part at child 1.
// The end card opens from the battle's own spawner.
TEST_F(BattleSceneTest, TheBattleSceneHoldsBothBodyPoolsWarmedForTheWholeGrid) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  // The field file is read here a second time so that the expected number of bodies follows the
  // file, not a number fixed in the test.
  Battle_Field field;
  std::string error;
  ASSERT_TRUE(Battle_Field::ReadFile(Battle_Field::DefaultPath(), field, error)) << error;
  struct Case {
    const char* name;
    Pooling* pool;
    bool isHunter;
  } cases[] = {{"worker bodies", ZombieWorkerPooling::Instance.Get(), false},
               {"hunter bodies", ZombieHunterPooling::Instance.Get(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.pool, nullptr);
    // Nothing has been spawned yet, so all the warmed bodies must still lie unused.
    EXPECT_TRUE(c.pool->UsingObjects().empty());
    ASSERT_EQ(c.pool->UnusedObjects().size(), field.CellCount());
    for (const auto& body : c.pool->UnusedObjects()) {
      ASSERT_TRUE(body);
      EXPECT_FALSE(body->ActiveSelf());
      EXPECT_EQ(body->Tag(), "Worker");
      EXPECT_EQ(body->Layer(), 8);
      auto* sense = body->GetComponent<WorkerSense>();
      ASSERT_NE(sense, nullptr);
      ASSERT_TRUE(sense->myMovementDetectCollider);
      EXPECT_EQ(&sense->myMovementDetectCollider->gameObject(), body.Get()) << "the probe is on the sense object";
      EXPECT_TRUE(sense->myMovementDetectCollider->IsTrigger());
      // Guards the indexing on the next line. With the village part at index 1, a body needs at
      // least two children.
      ASSERT_GT(body->ChildCount(), GodPower_Templates::VILLAGE_ONLY_CHILD_INDEX);
      EXPECT_EQ(body->Children()[GodPower_Templates::VILLAGE_ONLY_CHILD_INDEX]->Name(), "Village");
      // Checked both ways: each hunter body must have the component and no worker body may have
      // it.
      EXPECT_EQ(body->GetComponent<Hunter>() != nullptr, c.isHunter);
    }
    // A fight takes a warmed body instead of making one.
    GameObject* first = c.pool->UnusedObjects().front().Get();
    EXPECT_EQ(c.pool->SpawnAndReturnObject({0, 0, -1.5f}, 1.0f), first);
    // Taking a body only moves it from one list to the other. Had the pool made a new one, the sum
    // would be one more than the cell count.
    EXPECT_EQ(c.pool->UnusedObjects().size() + c.pool->UsingObjects().size(), field.CellCount());
  }
  // The battle's announcement opens the card from the scene's spawner and names the other side.
  EXPECT_TRUE(ZombieEnding::Announce(false, {0, 0, 4}, std::string("Invaders win!")));
  // The card comes from a spawner and is not there when the announcement returns, so its Instance
  // is read only after these frames.
  StepFrames(3);
  ZombieEnding* card = ZombieEnding::Instance.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsShown());
  ASSERT_TRUE(card->_zombiesWinObject && card->_kingdomWinsObject && card->_zombieWinText);
  // Announcing with false shows the side that is not the kingdom. The kingdom's half must be off
  // at the same time, or both results would be on the card.
  EXPECT_TRUE(card->_zombiesWinObject->ActiveSelf());
  EXPECT_FALSE(card->_kingdomWinsObject->ActiveSelf());
  EXPECT_EQ(card->_zombieWinText->text(), "Invaders win!");
}

// Fighters on the scene's own bodies: an opponent is marked by a tinted copy of its picture, a
// player's fighter is not, and a hit shows a fighter's bar and a number from the scene's pools.
TEST_F(BattleSceneTest, FightersOnTheScenesBodiesShowTheirMarkTheirBarAndTheirDamage) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  // What the game registers for every scene: the bodies' overlay and the bars' and numbers' looks.
  Unit_Templates::RegisterTemplates();
  Hud_Templates::RegisterTemplates();
  // The fixture's database starts with defaults only, so the key of the overlay template is filled
  // in by hand. The overlays checked below are made from it.
  holder_->GameDatabase->spriteOverlayTemplate.runtimeKey = Unit_Templates::SPRITE_OVERLAY_TEMPLATE;
  for (AutoBattlerData::Character character :
       {AutoBattlerData::Character::Woodcutter, AutoBattlerData::Character::Karen})
    FighterRecord(character).damage = 5.0f;
  holder_->SetupAutoBattler("", "", 2, 1, 1, 3, {}, 0);
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  ASSERT_FALSE(battle->_spawnPositions.empty());
  ASSERT_FALSE(battle->_opponentSpawnPositions.empty());
  ASSERT_TRUE(battle->SpawnUnit(true, battle->_spawnPositions.front().Get(), AutoBattlerData::Character::Woodcutter,
                                std::nullopt, false));
  ASSERT_TRUE(battle->SpawnUnit(false, battle->_opponentSpawnPositions.front().Get(), AutoBattlerData::Character::Karen,
                                std::nullopt, false));
  StepFrames(2);
  ASSERT_FALSE(battle->playerUnits.empty());
  ASSERT_FALSE(battle->opponentUnits.empty());
  // SpawnUnit with true adds to playerUnits and with false to opponentUnits, each side holding
  // just the one fighter spawned above.
  WorkerSense* mine = battle->playerUnits.back().Get();
  WorkerSense* theirs = battle->opponentUnits.back().Get();
  ASSERT_TRUE(mine && theirs);
  struct Case {
    const char* name;
    WorkerSense* sense;
    // Both fighters carry an overlay object. What tells the sides apart is only whether its
    // renderer is enabled.
    bool isMarked;
  } cases[] = {{"the player's fighter", mine, false}, {"an opponent", theirs, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteOverlay* mark = c.sense->enemySpriteOverlay.Get();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->_mySpriteRenderer && mark->_targetSpriteRenderer);
    EXPECT_EQ(mark->_mySpriteRenderer->Enabled(), c.isMarked);
    // The copied picture is compared only where the mark is visible.
    if (c.isMarked) {
      EXPECT_EQ(mark->_mySpriteRenderer->spriteKey, mark->_targetSpriteRenderer->spriteKey) << "a copy of the body";
      EXPECT_EQ(mark->_mySpriteRenderer->flipX, mark->_targetSpriteRenderer->flipX);
    }
    ASSERT_NE(c.sense->actionSpriteOverlay.Get(), nullptr);
    EXPECT_FALSE(c.sense->actionSpriteOverlay->_mySpriteRenderer->Enabled()) << "shown only for a buff's while";
  }
  ASSERT_NE(AutoBattlerHealthBarPooling::Instance.Get(), nullptr);
  ASSERT_NE(DamageNumberPooling::Instance.Get(), nullptr);
  // Makes sure that the bar counted after the hit was brought up by the hit and not by placing the
  // fighters.
  EXPECT_TRUE(AutoBattlerHealthBarPooling::Instance->UsingObjects().empty());
  // Written straight to the field, so the blow lands during a battle without the fight being
  // started through the panel.
  battle->_currentState = AutoBattlerController::State::Battle;
  // Takes 5 of the 50 hit points in the record, so the fighter survives and its bar has something
  // to show.
  theirs->TakeDamage(5.0f, mine, false, false);
  StepFrames(1);
  // One bar and not two: the attacker was not hit and shows none.
  EXPECT_EQ(AutoBattlerHealthBarPooling::Instance->UsingObjects().size(), 1u) << "a fighter's bar, not a worker's";
  EXPECT_FALSE(DamageNumberPooling::Instance->UsingObjects().empty());
}

// Follows a boss fight from the fight button to the ending and looks at the same two panel objects
// in both phases: fully visible during the fight, then unseen and out of reach of taps.
TEST_F(BattleSceneTest, ABossFightsEndTakesTheCountdownAndTheBossBarAwayWhileTheEndingRuns) {
  // The panels' controller as the game ships it.
  testing::TempFolder assets;
  ASSERT_TRUE(testing::RegisterShippedAnimator(assets, "anim_ui_panel.json"));
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  for (AutoBattlerData::Character character :
       {AutoBattlerData::Character::Woodcutter, AutoBattlerData::Character::Karen})
    FighterRecord(character);
  holder_->SetupAutoBattler("", "", 1, 0, 1, 3, {}, 0);
  BossInventory::Data boss;
  // Both ids get the text that currentBossUID is set to below, so the boss of this match can be
  // matched with its record in the save.
  boss.uid = boss.bossUID = "BOSS_1";
  boss.hp = boss.maxHp = 5000.0f;
  holder_->SaveData()->bossInventory.datas.push_back(boss);
  BossController::currentBossUID = std::string("BOSS_1");
  // A static that outlives this test, so the last line sets it back to false for those that
  // follow.
  AutoBattlerController::isFocusBosses = true;
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  ASSERT_TRUE(battle && panel);
  ASSERT_TRUE(battle->SpawnUnit(true, battle->_spawnPositions.front().Get(), AutoBattlerData::Character::Woodcutter,
                                std::nullopt, false));
  ASSERT_TRUE(battle->SpawnUnit(false, battle->_opponentSpawnPositions.front().Get(), AutoBattlerData::Character::Karen,
                                std::nullopt, false));
  // Unlike in the test with an empty field, each side has a fighter here, so the button may start
  // the battle.
  ASSERT_TRUE(panel->OnFightButtonTap());
  ASSERT_EQ(battle->CurrentState(), AutoBattlerController::State::Battle);
  ASSERT_TRUE(panel->IsReinforcementRunning());
  // The countdown and the boss bar need a moment to come in before they can be expected at full
  // opacity.
  StepSeconds(0.5);
  GameObject* countdown = panel->_reinforcementTimerObject.Get();
  GameObject* bossBar = panel->_bossObject.Get();
  ASSERT_TRUE(countdown && bossBar);
  for (GameObject* o : {countdown, bossBar}) {
    SCOPED_TRACE(o->Name());
    ASSERT_TRUE(o->ActiveInHierarchy());
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(*o), 1.0f) << "shown over the fight";
  }

  // The boss's side falls.
  ASSERT_EQ(battle->opponentUnits.size(), 1u);
  WorkerSense* theirs = battle->opponentUnits.back().Get();
  ASSERT_NE(theirs, nullptr);
  // 1000 is far above the 50 hit points in the fighter's record, and no other unit stands on that
  // side, so this one blow decides the fight.
  theirs->TakeDamage(1000.0f, battle->playerUnits.back().Get(), false, false);
  AutoBattlerEnding* ending = AutoBattlerEnding::Instance.Get();
  ASSERT_NE(ending, nullptr);
  // Steps frame by frame to catch the ending as it begins, so the second stepped afterwards is
  // measured from its start. The cap of 3600 frames turns a fight that never ends into a failed
  // assertion instead of an endless loop.
  for (int frames = 0; !ending->IsPlaying() && frames < 60 * 60; ++frames) StepFrames(1);
  ASSERT_TRUE(ending->IsPlaying()) << "the fight ends";
  StepSeconds(1.0);
  // The ending must still be running, because the checks below are about what is hidden during it,
  // not after it.
  ASSERT_TRUE(ending->IsPlaying());
  for (GameObject* o : {countdown, bossBar}) {
    SCOPED_TRACE(o->Name());
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(*o), 0.0f) << "nothing of it over the dark";
    // Being invisible says nothing about input, so the two ways in which a hidden object could
    // still take a tap are checked separately from its opacity.
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(*o));
    EXPECT_FALSE(CanvasGroup::IsInteractable(*o));
  }
  AutoBattlerController::isFocusBosses = false;
}

// Feeds the scene a field file that is proper JSON but lists no cells. The scene must still start,
// log the reason and bring the match to its report.
TEST_F(BattleSceneTest, AFieldThatDoesNotReadStartsTheSceneWithoutCells) {
  std::filesystem::create_directories(data_.Path() / "battle");
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the scene opens it.
  std::ofstream(data_.Path() / "battle" / "field.json") << R"({"playerCells": []})";
  AssetFolder::SetFolder(data_.Path());
  BattleStandIn::outcome = BattleStandIn::Outcome::Lose;
  EnterBattle();
  // The redirect is needed only while the scene is being entered, which is when the field is read,
  // and is taken back before the match goes on.
  AssetFolder::SetFolder({});
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->_spawnPositions.empty());
  // The message names both the file and the path to the faulty entry inside it.
  EXPECT_TRUE(log_->Contains("field.json: $.playerCells: no cells"));
  ToFirstPlacement();
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel) << "the match still runs to its end";
}

// Enters the battle twice, first with the normal asset folder and then with one that has no
// line-up files, and compares what the packs hold.
TEST_F(BattleSceneTest, TheLineupsComeWithTheSceneAndAFileThatDoesNotReadLeavesThePacksEmpty) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  const AutoBattlerBossPack* bosses = AutoBattlerBossPack::Instance.Get();
  const AutoBattlerDungeonPack* dungeons = AutoBattlerDungeonPack::Instance.Get();
  ASSERT_NE(bosses, nullptr);
  ASSERT_NE(dungeons, nullptr);
  // The two pack types are related by inheritance, so the pointers can be brought to one type and
  // compared. Each Instance has to lead to an object of its own.
  EXPECT_NE(static_cast<const AutoBattlerDungeonPack*>(bosses), dungeons);
  EXPECT_NE(AutoBattlerReinforcement::Instance.Get(), nullptr);
  for (BossType type : {BossType::Rexx, BossType::Henhen, BossType::Golle, BossType::Masque, BossType::Nian}) {
    const AutoBattlerLineups::FloorData* arena = bosses->GetBossFloor(type);
    ASSERT_NE(arena, nullptr) << static_cast<int>(type);
    // A floor names its line-up by a short key. The library stores it under the common prefix
    // followed by that key, and the joined form is what is looked up.
    const Template lineup{AutoBattlerLineups::TEMPLATE_KEY_PREFIX + arena->stage1, nullptr};
    EXPECT_TRUE(TemplateLibrary::Has(lineup.key)) << lineup.key;
  }
  EXPECT_NE(dungeons->GetData(0, 1), nullptr);

  std::filesystem::create_directories(data_.Path() / "battle");
  // The battle folder just created here holds no files, so reading the line-ups fails during the
  // next entry.
  AssetFolder::SetFolder(data_.Path());
  EnterBattle();
  AssetFolder::SetFolder({});
  // Read anew, because the second entry built a new scene; the pointers taken above belong to the
  // first one.
  ASSERT_NE(AutoBattlerBossPack::Instance.Get(), nullptr);
  EXPECT_TRUE(AutoBattlerBossPack::Instance.Get()->worldDatas.empty());
  EXPECT_TRUE(AutoBattlerDungeonPack::Instance.Get()->worldDatas.empty());
  EXPECT_TRUE(log_->Contains("battle line-ups not loaded: "));
}

// Makes the two panels straight from the template library without entering the battle, so this is
// about what the templates themselves have wired.
TEST_F(BattleSceneTest, ThePanelTemplatesCarryTheirPanels) {
  // The fixture has registered these templates once already, so this also shows that a second
  // registration leaves them usable.
  Battle_Templates::RegisterTemplates();
  // Only the key is given. Instantiate uses it to find the registered template.
  Template setupTemplate{"panel_auto_battler_setup", nullptr};
  GameObject* setup = TemplateLibrary::Instantiate(&setupTemplate);
  ASSERT_NE(setup, nullptr);
  auto* panel = setup->GetComponent<AutoBattlerSetupPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_energyBarObjects.size(), 5u);
  EXPECT_EQ(panel->_illustrationDatas.size(), 4u);
  EXPECT_TRUE(panel->_adButton && panel->_backButton && panel->_notEnoughImage && panel->_leaderIllustrationObject);
  EXPECT_EQ(panel->_baseItems.size(), 6u);
  Template reportTemplate{"panel_auto_battler_report", nullptr};
  GameObject* report = TemplateLibrary::Instantiate(&reportTemplate);
  ASSERT_NE(report, nullptr);
  auto* reportPanel = report->GetComponent<AutoBattlerReportPanel>();
  ASSERT_NE(reportPanel, nullptr);
  EXPECT_TRUE(reportPanel->_noAdButton && reportPanel->_adButton && reportPanel->_titleText);
  // Tells which button in the layout was wired as the one without an ad, which the check for null
  // alone would not show.
  EXPECT_EQ(reportPanel->_noAdButton->gameObject().Name(), "OkayButton");
  // Twelve portraits a list, as the layout file prepares them.
  EXPECT_EQ(reportPanel->_deadObjects.size(), 12u);
  EXPECT_EQ(reportPanel->_permanentDeadObjects.size(), 12u);
  ASSERT_TRUE(reportPanel->_invaderReportItemPrefab && reportPanel->_rewardParent);
  // The member is callable: given a parent, it makes one row under it. It is therefore checked for
  // being set before it is called.
  InvaderDisplayItem* row = reportPanel->_invaderReportItemPrefab(*reportPanel->_rewardParent);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_amountText && row->_adHintObject);
  EXPECT_EQ(row->_displays.size(), 3u);
}

// A fighter on the scene's bodies shows a beam its body trigger and its movement probe: a beam or
// a line crossing it acts on it once.
TEST_F(BattleSceneTest, ABeamOrALineCrossingAFighterOnTheScenesBodiesActsOnItOnce) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  AttachPhysics();
  Unit_Templates::RegisterTemplates();
  Hud_Templates::RegisterTemplates();
  holder_->GameDatabase->spriteOverlayTemplate.runtimeKey = Unit_Templates::SPRITE_OVERLAY_TEMPLATE;
  for (AutoBattlerData::Character character :
       {AutoBattlerData::Character::Woodcutter, AutoBattlerData::Character::Karen}) {
    // The reference is used up within this pass, before the next FighterRecord call adds to the
    // list.
    AutoBattlerData& record = FighterRecord(character);
    record.damage = 5.0f;
    record.colliderScale = {0.5f, 0.5f, 0.5f};
  }
  AbilityData::Data shrink;
  shrink.ability = autobattler_data::Ability::ShrinkBeam;
  // Ten seconds outlast the one second stepped below, so the buff is still on the fighter when its
  // entries are counted.
  shrink.duration = 10.0f;
  holder_->GameDatabase->abilityData.datas.push_back(shrink);
  holder_->SetupAutoBattler("", "", 2, 1, 1, 3, {}, 0);
  EnterBattle();
  ToFirstPlacement();
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->SpawnUnit(true, battle->_spawnPositions.front().Get(), AutoBattlerData::Character::Woodcutter,
                                std::nullopt, false));
  ASSERT_TRUE(battle->SpawnUnit(false, battle->_opponentSpawnPositions.front().Get(), AutoBattlerData::Character::Karen,
                                std::nullopt, false));
  StepFrames(2);
  WorkerSense* mine = battle->playerUnits.back().Get();
  WorkerSense* theirs = battle->opponentUnits.back().Get();
  ASSERT_TRUE(mine && theirs);
  battle->_currentState = AutoBattlerController::State::Battle;
  const glm::vec3 from = mine->transform().Position();
  const glm::vec3 to = theirs->transform().Position();
  ASSERT_NE(ShrinkBeamPooling::Instance.Get(), nullptr);
  ASSERT_NE(LineAttackPooling::Instance.Get(), nullptr);
  // The beam and the line start from the same place and run the same way, from the player's
  // fighter to the opponent, so both cross the same two triggers on the target.
  ShrinkBeamPooling::Instance->SpawnAndReturnObject(from, 1.0f)
      ->GetComponent<ShrinkBeam>()
      ->Fire(mine->Body(), from, to, 30.0f);
  LineAttackPooling::Instance->SpawnAndReturnObject(from, 1.0f)
      ->GetComponent<LineAttack>()
      ->Fire(mine->Body(), from, to, 30.0f, false);
  StepSeconds(1.0);
  // The shrink's size and its attack-speed entry, not twice that.
  EXPECT_EQ(theirs->Body()->ObjectBuff()->GetBuffCount(Object_Buff::BuffType::Shrink), 2);
  // 50 hit points less one hit of 5. A line that struck both triggers would leave 40.
  EXPECT_FLOAT_EQ(theirs->GetHp(), 45.0f);
}

// The check of the import tool: every effect, hint and cast-name template of the battle goes back
// by a time above 0; one that would stay out for good is named by its key.
TEST(BattleTemplatePoolReturns, EachTemplateMustGoBackByATimeAboveZero) {
  const auto real = Battle_Templates::PoolReturns();
  EXPECT_TRUE(Battle_Templates::CheckPoolReturns(real).empty());
  // An empty list would also give no failures, so a few known keys are looked for to show that the
  // list holds templates of several kinds.
  for (const char* key : {"pool_fx_throw_carrot", "pool_fx_heal_round", "pool_hint_rocks", "pool_cast_ability"})
    EXPECT_TRUE(std::any_of(real.begin(), real.end(), [&](const auto& r) { return r.key == key; })) << key;

  struct Case {
    const char* name;
    // NaN and infinity need cases of their own: NaN fails every comparison, so a test for seconds
    // <= 0 would let it through, and infinity is above 0 yet never arrives. 0.01 passes, so there
    // is no shortest stay beyond 0.
    float seconds;
    bool fails;
  } cases[] = {{"never", 0.0f, true},
               {"before it was taken", -1.0f, true},
               {"not a time", std::nanf(""), true},
               {"without end", INFINITY, true},
               {"a moment later", 0.01f, false}};
  for (const Case& c : cases) {
    // A template with a proper time stands beside the seeded one, so a single failure shows that
    // the check picks out the right one and does not reject the whole list.
    const auto failures = Battle_Templates::CheckPoolReturns({{"pool_fx_good", 1.0f}, {"pool_fx_seeded", c.seconds}});
    // An assertion rather than an expectation, because the lines below read failures[0], which
    // must exist.
    ASSERT_EQ(failures.size(), c.fails ? 1u : 0u) << c.name;
    if (c.fails) {
      EXPECT_EQ(failures[0].rule, "pool-returns") << c.name;
      EXPECT_EQ(failures[0].row, "template pool_fx_seeded") << c.name;
    }
  }
}

}  // namespace
}  // namespace thornveil
