#include "engine/loc/Localize.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class LocalizeTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadTableText("Key,English,Spanish\nCode,en,es\ntoggle_on,On,Activado\n"));
  }
  void TearDown() override { Localization::Reset(); }
};

// A label may name a text elsewhere that goes before it does; the next language change then
// writes into the label's own text instead of the gone one.
TEST_F(LocalizeTest, ATargetTextThatIsGoneGivesWayToTheOwnText) {
  auto* label = GameObject::Create("Label", nullptr, false);
  auto* own = label->AddComponent<Text>();
  auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Text>();
  label->AddComponent<Localize>("toggle_on")->target = elsewhere;
  label->SetActive(true);
  EXPECT_EQ(elsewhere->text(), "On");
  EXPECT_EQ(own->text(), "");

  Destroy(&elsewhere->gameObject());
  StepFrames(1);
  Localization::SetLanguageAndCode("Spanish", "es");
  EXPECT_EQ(own->text(), "Activado");
}

}  // namespace
}  // namespace thornveil::engine
