/*
 * Checks the worker list and the store of damaged resources, both as plain objects without the
 * engine fixture. The worker tests fill a list through Add and then read counts, uids and heal
 * timers back. The resource test stores values twice under one uid to show which of the two stays.
 */
#include "game/foundation/Save_Workers.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;
using worker_group::SubClasses;

Save_Workers::Data& Add(Save_Workers& r, Classes c, bool extra = false, bool advanced = false, bool hero = false,
                        SubClasses sub = SubClasses::None) {
  // The number is worked out from the list before the worker joins it, and AddWorker puts WORKER_
  // in front.
  return r.AddWorker(c, std::to_string(r.GetWorkerCountForNewWorkerUID()), "group_" + std::to_string(static_cast<int>(c)),
                     extra, "", advanced, hero, sub);
}

TEST(Save_Workers, UidsStayUniqueAfterARemoval) {
  Save_Workers r;
  for (int i = 0; i < 3; ++i) Add(r, Classes::Miner);
  EXPECT_EQ(r.datas[0].uid, "WORKER_0");
  EXPECT_EQ(r.datas[1].uid, "WORKER_1");
  EXPECT_EQ(r.datas[2].uid, "WORKER_2");
  r.datas.erase(r.datas.begin());  // a permanent death in battle
  // Two workers are left here, so numbering by count would give WORKER_2 a second time.
  EXPECT_EQ(Add(r, Classes::Miner).uid, "WORKER_3");
  r.datas.clear();
  EXPECT_EQ(r.GetWorkerCountForNewWorkerUID(), 0);
  // A uid without a readable number does not count, and numbering starts at 0 as for an empty
  // list.
  r.datas.push_back({});
  r.datas.back().uid = "odd";
  EXPECT_EQ(r.GetWorkerCountForNewWorkerUID(), 0);
}

TEST(Save_Workers, Counting) {
  Save_Workers r;
  Add(r, Classes::Miner);
  Add(r, Classes::Miner, true);
  Add(r, Classes::Miner, false, true);
  Add(r, Classes::Miner, false, false, true);
  Add(r, Classes::Pet, false, false, false, SubClasses::PetDinoStyle2);
  Add(r, Classes::Pet, false, false, false, SubClasses::PetStyle1);
  Add(r, Classes::DinoFighter);
  Add(r, Classes::Woodcutter);
  EXPECT_EQ(r.GetWorkerCount(), 2);
  EXPECT_EQ(r.GetWorkerCountWithExtra(), 3);
  EXPECT_EQ(r.GetAnyDino(), 2);
  EXPECT_TRUE(r.IsHadMiner());
  // The flags narrow the four miners. Asking for normal ones gives 2, because the extra miner is
  // still a normal one; leaving out extras gives 3.
  struct Case {
    bool notExtra, normal, advanced, hero;
    int expected;
  } cases[] = {{false, false, false, false, 4}, {true, false, false, false, 3}, {false, true, false, false, 2},
               {false, false, true, false, 1},  {false, false, false, true, 1}};
  for (auto& c : cases)
    EXPECT_EQ(r.GetWorkerCountByType(Classes::Miner, c.notExtra, c.normal, c.advanced, c.hero), c.expected);
  // Being hurt or having heal time left is each enough to make a worker unavailable: 8 less two
  // pets and these two miners is 4.
  r.datas[0].isHurt = true;
  r.datas[1].healTimer = 5;
  EXPECT_EQ(r.GetAvailableWorkerCount(), 4);  // advanced, hero, dino fighter, woodcutter; no pets
  EXPECT_EQ(r.GetLastWorker()->worker_Group_Type, Classes::Woodcutter);
}

TEST(Save_Workers, HealTimersRunOutOnce) {
  Save_Workers r;
  auto& w = Add(r, Classes::Miner);
  w.isHurt = w.isTire = true;
  w.healTimer = 30;
  r.Healing(45);
  EXPECT_EQ(r.datas[0].healTimer, 0.0f);
  EXPECT_FALSE(r.datas[0].isHurt);
  EXPECT_FALSE(r.datas[0].isTire);
  // The timer stopped at 0 instead of -15, and this second call must not report the group again:
  // its name is in the list once.
  r.Healing(45);
  EXPECT_EQ(Wiseman_Healing_Controller::restedWorkerGroup.Get(), std::vector<std::string>{"group_0"});
  r.SetHealTimer("WORKER_0", 12);
  EXPECT_EQ(r.datas[0].healTimer, 12.0f);
  r.HealOnNewDay();
  EXPECT_EQ(r.datas[0].healTimer, 0.0f);
}

// Without force the higher value wins for damage and cleaning alike: 5 after 8 stays 8. With force
// the given values replace both, even downwards.
TEST(Save_Damaged_Resources, DamageOnlyRisesUnlessForced) {
  struct Case {
    float stored, given;
    float storedClean, givenClean;
    bool force;
    float damage, cleaning;
  } cases[] = {{8, 5, 3, 0, false, 8, 3}, {8, 5, 3, 0, true, 5, 0}, {8, 9, 3, 4, false, 9, 4}};
  for (auto& c : cases) {
    Save_Damaged_Resources d;
    d.StoreDamagedResources("TREE_1_1", c.stored, c.storedClean, false);
    d.StoreDamagedResources("TREE_1_1", c.given, c.givenClean, c.force);
    EXPECT_EQ(d.GetData("TREE_1_1")->damage, c.damage);
    EXPECT_EQ(d.GetData("TREE_1_1")->damageCleaning, c.cleaning);
  }
  Save_Damaged_Resources d;
  // An empty uid is refused even with force, so no entry without a name gets in.
  d.StoreDamagedResources("", 1, 1, true);
  EXPECT_EQ(d.dictDamagedRes.Count(), 0u);
  d.StoreDamagedResources("ROCK_0_0", 1, 0, 4, false);
  // The longer overload puts the drop count before force, and this count too never goes down
  // unforced.
  d.StoreDamagedResources("ROCK_0_0", 1, 0, 2, false);
  EXPECT_EQ(d.GetData("ROCK_0_0")->currentDropped, 4);
  d.StoreDamagedUpgrade("HOUSE_5_5", 2);
  auto* h = d.GetData("HOUSE_5_5");
  EXPECT_EQ(h->damage, 99999.0f);
  EXPECT_EQ(h->damageCleaning, 99999.0f);
  EXPECT_EQ(h->currentDropped, 99999);
  EXPECT_EQ(h->tier, 2);
  // Only an unknown uid gets the 99999 values; a resource that already has an entry keeps its
  // damage of 1.
  d.StoreDamagedUpgrade("ROCK_0_0", 1);
  EXPECT_EQ(d.GetData("ROCK_0_0")->damage, 1.0f);
  d.MarkAsDead("ROCK_0_0");
  d.MarkAsClean("ROCK_0_0");
  EXPECT_TRUE(d.GetData("ROCK_0_0")->isDeadAndClean());
  d.UnmarkAsDead("ROCK_0_0");
  EXPECT_FALSE(d.GetData("ROCK_0_0")->isDead);
  // Marking an unknown uid changes nothing and creates no entry.
  d.MarkAsDead("unknown");
  EXPECT_EQ(d.GetData("unknown"), nullptr);
  d.RemoveFromList("ROCK_0_0");
  EXPECT_FALSE(d.IsHadKey("ROCK_0_0"));
}

}  // namespace
}  // namespace thornveil
