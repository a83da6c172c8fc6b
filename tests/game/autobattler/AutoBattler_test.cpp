#include "game/autobattler/AutoBattler.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/presentation/bubbles/FloatingTextBubble.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A fighter's ability component on a worker's sense, with a text bubble pool for its line.
class AutoBattlerTest : public testing::EngineTest {
 protected:
  AutoBattlerTest() {
    TemplateLibrary::Register("ability_test_text", [](GameObject& o) {
      o.AddComponent<FloatingTextBubble>()->_text = Handle<Text>(GameObject::Create("Text", &o)->AddComponent<Text>());
    });
    auto* pool = GameObject::Create("Texts")->AddComponent<FloatingTextBubblePooling>();
    pool->_template = std::make_shared<Template>(Template{"ability_test_text", nullptr});
    auto* o = GameObject::Create("Unit");
    auto* w = o->AddComponent<Worker>();
    sense_ = o->AddComponent<WorkerSense>();
    sense_->_worker = Handle<Worker>(w);
    data_.chargeRate = 30.0f;
    data_.hp = 100.0f;
    fighter_ = o->AddComponent<AutoBattler>();
    fighter_->SetupFighter(&data_, sense_);
    sense_->isAutoBattler = true;
    sense_->autoBattlerData = &data_;
    sense_->autoBattler = Handle<Component>(fighter_);
    sense_->ResetHP(false);
    StepFrames(1);
  }
  AutoBattlerData data_;
  WorkerSense* sense_ = nullptr;
  AutoBattler* fighter_ = nullptr;
};

TEST_F(AutoBattlerTest, ACastSpendsTheChargeAndTheStartAbilityCastsNothingOncePerBattle) {
  sense_->Body()->senseMaxSp = 30.0f;
  sense_->Body()->senseSp = 30.0f;
  ASSERT_TRUE(sense_->IsReadyToCast());
  sense_->CastAbility();
  EXPECT_FLOAT_EQ(sense_->GetSp(), 0.0f);
  EXPECT_FALSE(sense_->IsReadyToCast());

  int finished = 0;
  EXPECT_FALSE(fighter_->InitializeAbility([&] { ++finished; }));
  EXPECT_FALSE(fighter_->InitializeAbility([&] { ++finished; }));
  EXPECT_EQ(fighter_->initializeAbilityCount, 1) << "once per battle";
  EXPECT_EQ(finished, 0) << "nothing was cast, nothing finishes";
  fighter_->cooldownValue = 0.4f;
  fighter_->isHiding = true;
  fighter_->ResetAbility();
  EXPECT_FLOAT_EQ(fighter_->GetCooldownValue(), 0.0f);
  EXPECT_FALSE(fighter_->IsHiding());
  fighter_->InitializeAbility(nullptr);
  EXPECT_EQ(fighter_->initializeAbilityCount, 2) << "a new battle casts again";
  EXPECT_FALSE(fighter_->IsBacklineAttacker()) << "every fighter holds the front line for now";
}

TEST_F(AutoBattlerTest, TheAbilityLineShowsItsTextAttachedOrLeftBehindAtItsScale) {
  for (bool isAttach : {true, false}) {
    SCOPED_TRACE(isAttach);
    fighter_->ShowAbilityName("Bash!", isAttach, 1.5f);
    FloatingTextBubble* bubble = sense_->FloatingTextBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Text()->text(), "Bash!");
    EXPECT_EQ(bubble->transform().LocalScale(), glm::vec3(1.5f));
    sense_->transform().SetPosition({3, 0, 0});
    StepFrames(2);
    EXPECT_EQ(bubble->transform().Position().x == 3.0f, isAttach);
    sense_->transform().SetPosition({0, 0, 0});
    fighter_->ShowAbilityName("", true, 1.0f);
    StepFrames(2);
  }
}

}  // namespace
}  // namespace thornveil
