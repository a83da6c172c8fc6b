#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = AutoBattlerData::Character;

constexpr float DAMAGE = 10.0f;
constexpr float CHARGE = 40.0f;

// A fighting round where ranged fighters come out of the hunters' pool with a hunter's fighting
// body beside their worker, as in the game; melee fighters are plain workers. Every fighter hits
// for 10 and casts at 40 charge.
class RangedChargeTest : public testing::Spawn_Battle {
 protected:
  RangedChargeTest() {
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = 1000.0f;
      record.damage = DAMAGE;
      record.moveSpeed = 0.0f;
      record.chargeRate = CHARGE;
    }
    TemplateLibrary::Register("ranged_charge_test_body", [](GameObject& o) {
      o.AddComponent<Object_Movement>();
      auto* worker = o.AddComponent<Worker>();
      worker->worker_Hurt = o.AddComponent<Worker_Hurt>();
      auto* sense = o.AddComponent<WorkerSense>();
      sense->_worker = Handle<Worker>(worker);
      worker->_workerSense = Handle<WorkerSense>(sense);
      o.AddComponent<AutoBattler>();
      Hunter::GiveTo(*worker);
    });
    hunters_->_template = std::make_shared<Template>(Template{"ranged_charge_test_body", nullptr});
    // Only the fighter a case sets down takes part: the opening line-up goes once it is out.
    StepSeconds(4.0);
    for (auto* units : {&battle_->playerUnits, &battle_->opponentUnits, &battle_->environmentUnits})
      while (!units->empty()) battle_->ReturnToPool(units->back().Get(), true);
    battle_->_currentState = State::Battle;
    StepFrames(1);
  }
};

// The worker's hit adds its damage as charge through its own body (what its attack cycle does);
// the cast check reads the charge from wherever the sense keeps it.
TEST_F(RangedChargeTest, AWorkersHitsFillTheChargeItsCastCheckReads) {
  struct Case {
    C character;
    bool isFightingBody;
    int hits;
    float charge;
    bool isReady;
  };
  const Case cases[] = {
      {C::Woodcutter, false, 3, 30.0f, false}, {C::Woodcutter, false, 4, 40.0f, true},
      {C::Harvester, true, 3, 30.0f, false},   {C::Harvester, true, 4, 40.0f, true},
      {C::Harvester, true, 6, 40.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(json::EnumToName(c.character)) + " after " + std::to_string(c.hits) + " hits");
    ASSERT_TRUE(Spawn(true, c.character, true));
    WorkerSense* sense = battle_->playerUnits.back().Get();
    ASSERT_NE(sense, nullptr);
    EXPECT_EQ(sense->FightingUnit() != nullptr, c.isFightingBody);
    EXPECT_FLOAT_EQ(sense->GetMaxSp(), CHARGE);
    Base_Object* body = sense->Body();
    for (int i = 0; i < c.hits; ++i) body->IncreaseSp(sense->damage);
    EXPECT_FLOAT_EQ(sense->GetSp(), c.charge);
    EXPECT_EQ(sense->IsReadyToCast(), c.isReady);
    battle_->ReturnToPool(sense, true);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
