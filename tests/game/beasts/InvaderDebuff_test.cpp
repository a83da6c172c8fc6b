/*
 * Checks the aura around an invader leader, using groups loaded by the invader scene and calls
 * made directly to the aura's enter and exit. Ordinary workers are slowed while inside, hurt ones
 * are passed over, and leaders of other groups get a run of moves without pauses instead. Each
 * effect is also checked for being undone on leaving.
 */
#include "game/beasts/InvaderDebuff.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "game/beasts/Invader.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/game/beasts/Invader_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using testing::Saved;
using Character = autobattler_data::Character;

class InvaderDebuffTest : public testing::InvaderScene {
 protected:
  // A plain worker standing near the group.
  Worker* MakeWorker(bool isHurt) {
    // Assembled while inactive and switched on when complete. The hurt state is applied last,
    // after the save data, through the worker's own hurt component.
    auto* o = engine::GameObject::Create("Worker", nullptr, false);
    Unit_Templates::BuildWorker(*o);
    o->SetActive(true);
    Worker* w = o->GetComponent<Worker>();
    w->SaveData(Save_Workers::Data{});
    if (isHurt) w->worker_Hurt->IsHurted(true);
    return w;
  }
  // Picks the collider that carries the link back to the worker, since a unit may have others.
  // Falling back to the first one needs the unit to have at least one collider.
  static engine::Collider& BodyOf(Worker& w) {
    for (engine::Collider* c : w.gameObject().GetComponentsInChildren<engine::Collider>(true))
      if (c->gameObject().GetComponent<WorkerCollider>()) return *c;
    return *w.gameObject().GetComponentsInChildren<engine::Collider>(true).front();
  }
  // The cast is unchecked: the leader's debuff must really be an InvaderDebuff.
  InvaderDebuff& AuraOf(Invader& leader) { return *static_cast<InvaderDebuff*>(leader._debuff.Get()); }
};

TEST_F(InvaderDebuffTest, WorkersInsideMoveAtHalfSpeedAndTakeHalfAsLongAgainOverEachAction) {
  Start({"INVADER_LV1"}, {Saved(1, 2, Character::Boar, {12, 0, 12})});
  ASSERT_EQ(spawner_->Invaders().size(), 1u);
  InvaderDebuff& aura = AuraOf(*spawner_->Invaders()[0]);
  struct Case {
    const char* name;
    bool isHurt;
    float moveDebuff;
    float actionFactor;
  };
  // A larger ActionSpeed means a slower worker, as it is the time an action takes: an action of 2
  // would become 3 inside the aura. A hurt worker keeps a factor of 1.
  const Case cases[] = {{"a fit worker", false, 0.5f, 1.5f}, {"a hurt worker is left alone", true, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    Worker* w = MakeWorker(c.isHurt);
    // Read before entering, so the test compares against the worker's own value both inside and
    // after leaving.
    const float before = w->ActionSpeed();
    aura.OnTriggerEnter(BodyOf(*w));
    EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), c.moveDebuff) << c.name;
    EXPECT_FLOAT_EQ(w->ActionSpeed(), before * c.actionFactor) << c.name;
    EXPECT_FLOAT_EQ(w->GetAttackSpeedBuffMultiplier(), 1.0f) << c.name;
    aura.OnTriggerExit(BodyOf(*w));
    EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.0f) << c.name;
    EXPECT_FLOAT_EQ(w->ActionSpeed(), before) << c.name;
  }
}

TEST_F(InvaderDebuffTest, AnotherGroupsLeaderInsideMakesFourMovesWithoutAPauseButItsOwnGroupDoesNot) {
  Start({"INVADER_LV1"}, {Saved(1, 2, Character::Boar, {12, 0, 12}), Saved(2, 1, Character::BigChicken, {-12, 0, 12})});
  Invader* first = spawner_->Invaders()[0];
  Invader* second = spawner_->Invaders()[1];
  InvaderDebuff& aura = AuraOf(*first);
  aura.OnTriggerEnter(BodyOf(*first));
  // Followers are sent in as well as the leader, because the exemption covers the whole group.
  for (Invader* f : first->Follower()) aura.OnTriggerEnter(BodyOf(*f));
  EXPECT_EQ(first->nonStopMovingCount, 0);
  EXPECT_TRUE(aura.WorkersInside().empty());
  aura.OnTriggerEnter(BodyOf(*second));
  EXPECT_EQ(second->nonStopMovingCount, Invader::NON_STOP_MOVES_IN_AURA);
  // The moves without a pause replace the slowing, so the other leader is not listed among the
  // workers inside.
  EXPECT_TRUE(aura.WorkersInside().empty()) << "an invader is not slowed";
  aura.OnTriggerExit(BodyOf(*second));
  EXPECT_EQ(second->nonStopMovingCount, 0);
}

}  // namespace
}  // namespace thornveil
