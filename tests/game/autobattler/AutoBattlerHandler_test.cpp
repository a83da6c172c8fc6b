/*
 * Plays finger presses on the placement row frame by frame and checks whether a drag starts and
 * which toast shows. The helper puts the finger down and then moves it, while the test walks the
 * row's cards and releases where the press began. Card counts, toast and input persist between
 * cases, so the loop resets the last two itself.
 */
#include "game/autobattler/AutoBattlerHandler.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/loc/Localization.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/game/autobattler/fixtures/Placement_Cards.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerHandlerTest : public testing::Placement_Cards {
 protected:
  // A press on a card and the finger's place a tenth of a second later (six frames at 60 Hz).
  void Press(glm::vec2 at, glm::vec2 after) {
    Input::InjectTouch(0, at, TouchPhase::Began);
    StepFrames(1);
    Input::InjectTouch(0, after, TouchPhase::Moved);
    StepFrames(7);
  }
};

TEST_F(AutoBattlerHandlerTest, APressDragsUnlessTheFingerScrolls50PxAndBlanksAndEmptyCardsStartNothing) {
  // One fit woodcutter and one unfit harvester give the row blank, Harvester at 0, Woodcutter at
  // 1, blank, which the card indices below rely on.
  AddWorkers(worker_group::Classes::Woodcutter, 1, 0);
  AddWorkers(worker_group::Classes::Harvester, 0, 1);
  BuildCards();
  Localization::LoadTableText("Key,English\nCode,en\nno_more_reinforcement_left,None left\n");
  struct Case {
    const char* what;
    int card;  // index in the row
    float moved;
    bool dragged;
    const char* toast;
  } cases[] = {
      {"49 px is a tap", 2, 49.0f, true, ""},         {"49 px back is a tap", 2, -49.0f, true, ""},
      {"50 px is a scroll", 2, 50.0f, false, ""},     {"the blank", 0, 0.0f, false, ""},
      {"an empty card", 1, 0.0f, false, "None left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toast_->_objMain->SetActive(false);
    RapidTapFix::tapBlockTimer = 0.0f;  // the last press's block is over
    const glm::vec2 at = engine::RectTransform::Of(panel_->CardObjects()[c.card]->gameObject())->ScreenRect().Center();
    Press(at, at + glm::vec2(c.moved, 0.0f));
    EXPECT_EQ(dragger_->IsDragging(), c.dragged);
    EXPECT_EQ(ToastText(), c.toast);
    Input::InjectTouch(0, at, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_FALSE(dragger_->IsDragging()) << "the release over the row ends the drag";
    // Clears the finished touch, so the next case's press on finger 0 starts afresh.
    Input::Reset();
    StepFrames(1);
  }
  // Two of the cases did drag this card, so a count lost on release would show here.
  EXPECT_EQ(Card(C::Woodcutter)->amount, 1) << "a drag let go over the row keeps the card's count";
}

}  // namespace
}  // namespace thornveil
