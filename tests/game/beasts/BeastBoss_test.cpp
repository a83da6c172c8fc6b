/*
 * Checks a boss that the director places from a saved record: its fog holes, its slow healing, and
 * when its attack bubble shows. PlaceSaved writes the record, opens the world and looks the boss
 * up by uid. The tests then change that record or the static current-boss and report state, and
 * watch the boss follow. Boss and record share the hit points, so writing to the record is enough
 * to wound or heal the boss.
 */
#include "game/beasts/BeastBoss.hpp"

#include <gtest/gtest.h>

#include "game/beasts/BeastHealing.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "tests/game/beasts/Boss_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BeastBossTest : public testing::BossScene {
 protected:
  // World 0 with one saved boss at (30, 0, 10) with these hit points, placed by the director.
  BeastBoss* PlaceSaved(float hp, float maxHp, bool isDead = false) {
    // AddBossData is given the maximum only, so the current hit points, the death flag and the
    // fixed uid are written over the record before the world opens. The result is null if the boss
    // found is not a BeastBoss, so tests check it before use.
    Save s = UnlockedGame();
    BossInventory& saved = s.GetWorldData(0)->bossInventory;
    saved.isFirstBossSpawn = true;
    saved.timeToSpawnBoss = 86400.0f;
    saved.AddBossData(1, "BEAST_002", {30.0f, 0.0f, 10.0f}, maxHp, static_cast<int>(maxHp) / 10);
    saved.datas[0].hp = hp;
    saved.datas[0].isDead = isDead;
    saved.datas[0].uid = UID;
    OpenBossWorld(std::move(s));
    director_->OnRespawn();
    StepFrames(1);
    return dynamic_cast<BeastBoss*>(BossController::GetBossByUID(UID));
  }
  float SavedHp() { return Bosses().datas.at(0).hp; }

  static constexpr const char* UID = "BEAST_30_0_10";
};

// A boss stands far out, often under fog: placing it shows its body for good, and that reveal
// opens its own fog hole over the aura (kept in the world's fog record under its uid) and a hole
// at its attack bubble, so the boss, its aura and its bubble can be seen.
TEST_F(BeastBossTest, APlacedBossOpensTheFogOverItsAuraAndItsBubble) {
  // This has to be registered before PlaceSaved, because placing the boss builds it from the
  // template. The name ends in the id of the saved record. One sprite serves the fog object, the
  // red sprite and the boss alike.
  engine::TemplateLibrary::Register("test_boss_BEAST_002", [](engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    auto* red = root.AddComponent<Red_Sprite>();
    red->spriteRenderers.emplace_back(sprite);
    auto* fog = root.AddComponent<Fog_Of_War_Object_SetActive>();
    fog->spriteRenderers.emplace_back(sprite);
    BeastBoss* boss = BeastBoss::AddTo(root, 3.0f);
    boss->fog_Of_War_Object_SetActive = fog;
    boss->spriteRenderer = sprite;
    boss->red_Sprite = red;
  });
  BeastBoss* boss = PlaceSaved(400.0f, 400.0f);
  ASSERT_NE(boss, nullptr);
  auto* fog = boss->gameObject().GetComponent<Fog_Of_War_Object_SetActive>();
  ASSERT_NE(fog, nullptr);
  EXPECT_TRUE(fog->IsRevealed());
  Fog_Of_War_Revealer* revealer = fog->fog_Of_War_Revealer.Get();
  ASSERT_NE(revealer, nullptr);
  EXPECT_TRUE(revealer->IsRevealable());
  ASSERT_NE(revealer->spriteRenderer.Get(), nullptr);
  EXPECT_TRUE(revealer->spriteRenderer->Enabled());
  EXPECT_EQ(revealer->spriteRenderer->gameObject().Layer(), Game_Layers::FOG_HOLE);
  EXPECT_EQ(revealer->UID(), UID);
  EXPECT_TRUE(SaveStatic::Save()->GetWorldData(0)->fog_Of_War_Inventory.IsHadData(UID));
  // The reveal itself holds right after placement, while the trigger collider is looked at only
  // after two more frames.
  StepFrames(2);
  ASSERT_NE(revealer->m_collider.Get(), nullptr);
  EXPECT_TRUE(revealer->m_collider->Enabled()) << "the trigger wakes the tile and shows the aura's nodes";

  engine::GameObject* bubble = boss->objAttackBossBubble.Get();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(bubble->ActiveInHierarchy()) << "a whole boss shows its bubble";
  // Only enabled renderers on the fog-hole layer count, so the bubble's ordinary pictures do not
  // disturb the total.
  int bubbleHoles = 0;
  for (engine::SpriteRenderer* r : bubble->GetComponentsInChildren<engine::SpriteRenderer>(false))
    if (r->gameObject().Layer() == Game_Layers::FOG_HOLE && r->Enabled()) ++bubbleHoles;
  EXPECT_EQ(bubbleHoles, 1);
}

TEST_F(BeastBossTest, AWoundedBossGetsBackAHalfPercentEveryFiveSecondsOfGameTime) {
  struct Case {
    const char* name;
    float hp, maxHp, speed, seconds, expected;
    bool stillHealing;
  };
  // A step is 0.5 % of the maximum, here 5 points: 100 becomes 105 after 5 s and 110 after 10 s.
  // At double speed 5.1 s of engine time are 10.2 s of game time, which again makes two steps.
  // From 998 the first step would reach 1003, so it is held at 1000 and the healing ends.
  const Case cases[] = {
      {"before the first 5 s", 100.0f, 1000.0f, 1.0f, 4.9f, 100.0f, true},
      {"after 5 s", 100.0f, 1000.0f, 1.0f, 5.1f, 105.0f, true},
      {"after 10 s", 100.0f, 1000.0f, 1.0f, 10.1f, 110.0f, true},
      {"10 s of game time in 5 at double speed", 100.0f, 1000.0f, 2.0f, 5.1f, 110.0f, true},
      {"998 stops at the maximum", 998.0f, 1000.0f, 1.0f, 15.1f, 1000.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debugger::SetGameSpeed(c.speed);
    BeastBoss* boss = PlaceSaved(c.hp, c.maxHp);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->_beastHealing->HealAmount(), c.maxHp * 0.005f);
    StepSeconds(c.seconds);
    EXPECT_FLOAT_EQ(SavedHp(), c.expected);
    EXPECT_FLOAT_EQ(boss->Hp(), c.expected) << "the boss reads its record";
    EXPECT_EQ(boss->_beastHealing->IsRunning(), c.stillHealing);
    // The game speed is global, so it goes back to 1. The boss and its director are destroyed,
    // with a frame for that to take effect, before the next case opens a world of its own.
    Debugger::SetGameSpeed(1.0f);
    Destroy(&boss->gameObject());
    Destroy(&director_->gameObject());
    StepFrames(1);
  }
}

TEST_F(BeastBossTest, AWholeBossRegeneratesNothingAndADeadRecordStopsTheHealing) {
  BeastBoss* whole = PlaceSaved(500.0f, 500.0f);
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(whole->_beastHealing->IsRunning());
  // The boss reads its hit points from the record, so this wounds it without a blow.
  // AdditionalInitialize then decides afresh whether healing is needed.
  Bosses().datas[0].hp = 100.0f;
  whole->AdditionalInitialize();
  EXPECT_TRUE(whole->_beastHealing->IsRunning()) << "a later set-up starts it for a wounded boss";
  Bosses().datas[0].isDead = true;
  // Six seconds take in one healing step. It would have added 2.5 points (0.5 % of 500), so an
  // unchanged 100 shows that the dead record was passed over.
  StepSeconds(6.0);
  EXPECT_FLOAT_EQ(SavedHp(), 100.0f);
  EXPECT_FALSE(whole->_beastHealing->IsRunning());
}

TEST_F(BeastBossTest, TheBubbleShowsForAWholeBossThatIsNotCurrentUnlessTheReportIsPending) {
  BeastBoss* boss = PlaceSaved(500.0f, 500.0f);
  ASSERT_NE(boss, nullptr);
  struct Case {
    const char* name;
    float hp;
    bool isDead;
    const char* current;
    bool report, shown;
  };
  // The bubble needs a living record with full hit points. Being the current boss hides it, except
  // while the report panel is pending, as the second and third cases show with the same uid.
  const Case cases[] = {
      {"whole, another boss current", 500.0f, false, "BEAST_1_0_1", false, true},
      {"whole and current", 500.0f, false, UID, false, false},
      {"whole, current, report pending", 500.0f, false, UID, true, true},
      {"wounded: its bar instead", 200.0f, false, "", false, false},
      {"a dead record", 500.0f, true, "", false, false},
  };
  for (const Case& c : cases) {
    // One boss serves all the cases, so each case sets every input anew, and RefreshBossBubble
    // works the answer out from them.
    Bosses().datas[0].hp = c.hp;
    Bosses().datas[0].isDead = c.isDead;
    BossController::currentBossUID = std::string(c.current);
    AutoBattler_Launch::isShowAutoBattlerReportPanel = c.report;
    boss->RefreshBossBubble();
    EXPECT_EQ(boss->IsBubbleShown(), c.shown) << c.name;
  }
}

TEST_F(BeastBossTest, ADeclinedFightSnoozesTheBubbleUntilTheSnoozeForItsUidRunsOut) {
  BeastBoss* boss = PlaceSaved(500.0f, 500.0f);
  ASSERT_NE(boss, nullptr);
  BossController::currentBossUID = std::string(UID);
  BossController::OnBossFightDeclined();
  // Declining clears the current boss. This boss is whole and no longer current, so by those rules
  // its bubble would show, and only the snooze keeps it hidden.
  EXPECT_EQ(BossController::currentBossUID.Get(), "");
  EXPECT_FALSE(boss->IsBubbleShown());
  boss->RefreshBossBubble();
  EXPECT_FALSE(boss->IsBubbleShown()) << "still snoozed";
  // No refresh is called after this: the bubble has to come back through the removal of the snooze
  // alone.
  holder_->SaveData()->bubbleReductionInventory.Remove(UID, BubbleReductionInventory::ReductionType::Boss, true);
  EXPECT_TRUE(boss->IsBubbleShown());
}

TEST_F(BeastBossTest, ATapOnTheBubbleMakesItTheCurrentBossAndATapOnAnotherBossIsNotItsOwn) {
  BeastBoss* boss = PlaceSaved(500.0f, 500.0f);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(director_->SpawnedBosses().size() == 1u);
  GameObject* tap = boss->ObjectAttackBossBubble()->FindChild("Tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->Tag(), "AttackBoss");
  GameObject* stranger = GameObject::Create("OtherBubble");
  stranger->AddComponent<Tap_Parent_Object>(GameObject::Create("OtherBoss"));
  // The event carries whatever object was tapped, so a boss has to tell its own bubble from
  // another's. The stranger's tap comes first, while no boss is current, so an empty uid
  // afterwards proves that it was ignored.
  Touch_Tap::onAttackBossTap.Raise(stranger);
  EXPECT_EQ(BossController::currentBossUID.Get(), "");
  EXPECT_TRUE(boss->IsBubbleShown());
  Touch_Tap::onAttackBossTap.Raise(tap);
  EXPECT_EQ(BossController::currentBossUID.Get(), UID);
  EXPECT_EQ(BossController::currentBossType.Get(), BossType::Rexx);
  EXPECT_FALSE(boss->IsBubbleShown()) << "the current boss hides its bubble";
}

}  // namespace
}  // namespace thornveil
