// The double-speed offer hint beside the speed toggle.
#include "game/shop/DoubleSpeedOffer.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Scene_Modes.hpp"
#include "tests/game/shop/Speed_Fixture.hpp"

namespace thornveil::testing {
namespace {

using namespace engine;

class DoubleSpeedOfferTest : public SpeedScene {
 protected:
  // The museum flag is static and would otherwise stay set for the tests that follow.
  ~DoubleSpeedOfferTest() override { Scene_Modes::isWentToMuseumInside = false; }
  // An offer record paused as every game start leaves it.
  static Save PausedOffer(float seconds) {
    Save s = Game(WORKERS_FOR_OFFER);
    // The record has to exist before PauseTimeOut can pause it.
    s.iap_Inventory.AddTimeOut(OFFER, seconds, false, false, false);
    s.iap_Inventory.PauseTimeOut();
    return s;
  }
  std::string Text() const { return offer->_offerTimerText->text(); }
  bool HintShown() const { return Shown(offer->_offerObject); }
};

TEST_F(DoubleSpeedOfferTest, OutsideTheMuseumItShowsResumesAndCountsTheOfferDown) {
  Start(PausedOffer(100.0f));
  EXPECT_TRUE(HintShown());
  const Base_Timer_Inventory::Data* record = DoubleSpeedOffer::SaveData();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->isHadTimer) << "resumed by the hint";
  StepFrames(1);
  const std::string first = Text();
  EXPECT_EQ(first, Get_Timer_By_Second::GetTimerText(DoubleSpeedOffer::SaveData()->timeLeft, false));
  // Two passes of 0.9 take 1.8 seconds off, enough to change a text that counts whole seconds.
  Loaded().iap_Inventory.OnTimePass(0.9f);
  Loaded().iap_Inventory.OnTimePass(0.9f);
  StepFrames(1);
  EXPECT_EQ(Text(), Get_Timer_By_Second::GetTimerText(DoubleSpeedOffer::SaveData()->timeLeft, false));
  EXPECT_NE(Text(), first);
}

TEST_F(DoubleSpeedOfferTest, InsideTheMuseumItStaysHiddenAndResumesNothing) {
  // The flag is set before Start, because the hint decides on showing and resuming as the scene
  // starts.
  Scene_Modes::isWentToMuseumInside = true;
  Start(PausedOffer(7200.0f));
  EXPECT_FALSE(HintShown());
  ASSERT_NE(DoubleSpeedOffer::SaveData(), nullptr);
  EXPECT_FALSE(DoubleSpeedOffer::SaveData()->isHadTimer);
  Loaded().iap_Inventory.OnTimePass(0.5f);
  // The half second passed above took nothing off the 7200, so the record is still paused.
  EXPECT_FLOAT_EQ(DoubleSpeedOffer::SaveData()->timeLeft, 7200.0f);
}

TEST_F(DoubleSpeedOfferTest, WithoutARecordTheTextIsLeftAlone) {
  Start(Game(WORKERS_FOR_OFFER));
  // A marker text shows whether the per-frame update writes to the label when there is no record
  // to read.
  offer->_offerTimerText->SetText("as laid out");
  StepFrames(2);
  EXPECT_EQ(DoubleSpeedOffer::SaveData(), nullptr);
  EXPECT_EQ(Text(), "as laid out");
  EXPECT_FALSE(HintShown());
}

TEST_F(DoubleSpeedOfferTest, ABoughtOrTimedOutOfferHidesTheHint) {
  struct Case {
    const char* name;
    void (*end)(Save&);
  } cases[] = {
      {"bought", [](Save& s) { s.iap_Inventory.MarkAsBought(OFFER); }},
      {"timed out", [](Save& s) { s.iap_Inventory.OnTimePass(0.9f), s.iap_Inventory.OnTimePass(0.9f); }},
  };
  Start(Game(WORKERS_FOR_OFFER));
  for (const Case& c : cases) {
    // The record from the previous case is bought or run out, so it is dropped and a fresh one of
    // 1.5 seconds added. The timed-out case passes 0.9 twice, 1.8 in total, which is more than
    // that.
    Loaded().iap_Inventory.datas.clear();
    Loaded().iap_Inventory.AddTimeOut(OFFER, 1.5f, false, false, false);
    Restart();
    ASSERT_TRUE(HintShown()) << c.name;
    c.end(Loaded());
    // Ending the offer in the save does not by itself redraw the hint here; the toggle's refresh
    // is what reads the record again.
    toggle->SetActiveToggle();
    EXPECT_FALSE(HintShown()) << c.name;
    const float left = DoubleSpeedOffer::SaveData()->timeLeft;
    // An ended offer must not start counting again: after a resume and another half second,
    // timeLeft is still the value noted above.
    Loaded().iap_Inventory.ResumeTimeOut(OFFER);
    Loaded().iap_Inventory.OnTimePass(0.5f);
    EXPECT_FLOAT_EQ(DoubleSpeedOffer::SaveData()->timeLeft, left) << c.name << ": resuming has no effect";
  }
}

TEST_F(DoubleSpeedOfferTest, ATapOpensTheOfferPanel) {
  Start(PausedOffer(7200.0f));
  offer->_offerButton->onClick.Raise();
  LetPanelsLoad();
  EXPECT_TRUE(PanelOpen(FreeDoubleSpeedBoostPanel::Instance.Get()));
}

}  // namespace
}  // namespace thornveil::testing
