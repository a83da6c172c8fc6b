/*
 * Checks how a panel's fade, scale, slide and readiness for taps follow the state its animator is
 * in. The fixture attaches the look to a panel with one button; a test then plays or holds a
 * state, runs a frame so the look can follow, and reads the canvas group, the transform and a
 * simulated tap. The last test asks the static LookOf directly and needs no engine.
 */
#include "game/presentation/panels/Panel_State_Look.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Parts = Panel_State_Look::Parts;

// A panel with a button over the middle of a 1000 x 1000 screen, given the look by the
// battle panels' own controller.
class PanelStateLookTest : public testing::EngineTest {
 protected:
  PanelStateLookTest() {
    AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
    Canvas::SetScreenSize({1000.0f, 1000.0f});
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Of(*canvas)->Stretch();
    panel_ = GameObject::Create("Panel", canvas);
    RectTransform::Of(*panel_)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    GameObject* face = GameObject::Create("Button", panel_);
    RectTransform::Of(*face)->Stretch();
    face->AddComponent<Image>();
    button_ = face->AddComponent<Button>();
    // The offset is where the panel slides to when away, 300 units up. From the middle of the
    // 1000-unit screen its centre then stands at 800, still on the screen, so a tap there tests
    // the look and not the screen's edge.
    animator_ = Panel_State_Look::Attach(*panel_, Parts::FadeAndScale, {0.0f, 300.0f});
    look_ = panel_->GetComponent<Panel_State_Look>();
    group_ = panel_->GetComponent<CanvasGroup>();
    StepFrames(1);
  }
  // The state held still at a normalised time, and one frame for the look to follow it.
  void Hold(const char* state, float normalizedTime) {
    // With speed 0 the frame below does not move the state on, so the expected values hold for
    // exactly the given time. The speed stays 0 afterwards; a test that lets a clip run must not
    // call Hold first.
    animator_->speed = 0.0f;
    animator_->Play(state, 0, normalizedTime);
    StepFrames(1);
  }
  // A tap where the panel stands now.
  bool Tappable() const {
    // The point is taken from the panel's present rectangle, because a fixed point would miss a
    // panel that has slid away and look like a refused tap.
    return EventSystem::HitSelectable(*engine_, RectTransform::Of(*panel_)->ScreenRect().Center()) == button_;
  }
  RectTransform* Rect() const { return RectTransform::Of(*panel_); }

  GameObject* panel_ = nullptr;
  Button* button_ = nullptr;
  Animator* animator_ = nullptr;
  Panel_State_Look* look_ = nullptr;
  CanvasGroup* group_ = nullptr;
};

TEST_F(PanelStateLookTest, EachStateShowsItsLookOverItsClip) {
  ASSERT_NE(AnimatorGraph::Find(Panel_State_Look::CONTROLLER), nullptr) << "the controller ships with the game";
  ASSERT_TRUE(Tappable()) << "no state yet: the panel stands as laid out";
  // Half-way values fit a cubic ease-out, 1 - 0.5^3 = 0.875: Show at 0.5 has alpha 0.875, scale
  // 0.9 + 0.1 * 0.875 = 0.9875 and 300 * 0.125 = 37.5 units still to go. Fade Out at 0.5 has 0.125
  // left. Pop, Max and Stage Clear swell in the middle and leave alpha and place alone.
  struct Case {
    const char* state;
    float time;
    float alpha;
    float scale;
    float slid;  // of the 300 units away
    bool tappable;
  } cases[] = {
      {"Show", 0.0f, 0.0f, 0.9f, 300.0f, true},      {"Show", 1.0f, 1.0f, 1.0f, 0.0f, true},
      {"Appear", 0.0f, 0.0f, 0.9f, 300.0f, true},    {"Appear", 1.0f, 1.0f, 1.0f, 0.0f, true},
      {"Hide", 0.0f, 1.0f, 1.0f, 0.0f, false},       {"Hide", 1.0f, 0.0f, 0.9f, 300.0f, false},
      {"Fade Out", 0.5f, 0.125f, 1.0f, 0.0f, false}, {"Fade Out", 1.0f, 0.0f, 1.0f, 0.0f, false},
      {"Pop", 0.5f, 1.0f, 1.2f, 0.0f, true},         {"Pop", 1.0f, 1.0f, 1.0f, 0.0f, true},
      {"Max", 0.5f, 1.0f, 1.35f, 0.0f, true},        {"Max", 1.0f, 1.0f, 1.0f, 0.0f, true},
      {"Stage Clear", 0.0f, 1.0f, 1.0f, 0.0f, true}, {"Stage Clear", 0.5f, 1.0f, 1.15f, 0.0f, true},
      {"Show", 0.5f, 0.875f, 0.9875f, 37.5f, true},
  };
  // Read once, before the first state. The cases run on one panel, so a slide that was added to
  // the last one, and not put in its place, would show as a growing distance from here.
  const glm::vec2 rest = Rect()->anchoredPosition;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    Hold(c.state, c.time);
    EXPECT_NEAR(group_->alpha, c.alpha, 1e-5f);
    // The button has no group of its own here; its alpha comes down from the panel's group.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(button_->gameObject()), c.alpha, 1e-5f);
    EXPECT_NEAR(panel_->transform().LocalScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(Rect()->anchoredPosition.y - rest.y, c.slid, 1e-3f);
    EXPECT_EQ(Tappable(), c.tappable);
    EXPECT_EQ(button_->IsInteractable(), c.tappable);
  }
}

TEST_F(PanelStateLookTest, AHideRunsItsClipAndEndsClearAndClosed) {
  animator_->Play("Hide");
  // The clip is still under way after 0.1 s and over by 0.4 s. The end values are compared
  // exactly, so the fade has to land on 0 and on 1, not merely near them.
  StepSeconds(0.1);
  EXPECT_GT(group_->alpha, 0.0f);
  EXPECT_LT(group_->alpha, 1.0f);
  EXPECT_FALSE(Tappable()) << "a leaving panel lets taps through at once";
  StepSeconds(0.3);
  EXPECT_EQ(group_->alpha, 0.0f);
  EXPECT_FALSE(Tappable());
  animator_->Play("Show");
  StepFrames(1);
  EXPECT_TRUE(Tappable()) << "a panel coming in takes taps";
  StepSeconds(0.4);
  EXPECT_EQ(group_->alpha, 1.0f);
}

TEST_F(PanelStateLookTest, AStateWithoutALookGivesBackThePanelWithWhatWasSetMeanwhile) {
  // A controller with a state the look does not know.
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Hide", 1.0f);
  graph->AddState("Wiggle", 1.0f);
  AnimatorGraph::Register("test_panel_look", graph);
  animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"test_panel_look"});
  // These are the panel's own values, different from the defaults, so that scaling them, replacing
  // them and giving them back can be told apart.
  group_->alpha = 0.5f;
  group_->interactable = false;
  panel_->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  StepFrames(1);
  const glm::vec2 rest = Rect()->anchoredPosition;

  Hold("Hide", 0.5f);
  EXPECT_NEAR(group_->alpha, 0.5f * 0.125f, 1e-5f) << "the panel's own alpha is faded, not replaced";
  EXPECT_NEAR(panel_->transform().LocalScale().x, 2.0f * 0.9125f, 1e-5f);
  // The code moves the panel on while it is away.
  Rect()->anchoredPosition += glm::vec2(10.0f, 20.0f);
  Hold("Wiggle", 0.5f);
  EXPECT_EQ(group_->alpha, 0.5f);
  EXPECT_EQ(panel_->transform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(Rect()->anchoredPosition, rest + glm::vec2(10.0f, 20.0f)) << "the code's move stays, the slide goes";
  EXPECT_FALSE(group_->interactable) << "the panel's own setting comes back";
  EXPECT_TRUE(group_->blocksRaycasts);
  // With no look for the state, the look reported is the neutral one: alpha 1, which leaves the
  // panel's own 0.5 as it is.
  EXPECT_EQ(look_->Current().alpha, 1.0f);
}

// A fade in shows the branch and takes taps as it comes; a reversed show leaves as a hide does.
TEST(PanelStateLookOfTest, AFadeInComesInAndAReversedShowLeavesAsAHide) {
  struct Case {
    const char* state;
    float time;
    float alpha;
    bool tappable;
  } cases[] = {{"Fade In", 0.0f, 0.0f, true},
               {"Fade In", 0.5f, 0.875f, true},
               {"Fade In", 1.0f, 1.0f, true},
               {"Show Reverse", 0.0f, 1.0f, false},
               {"Show Reverse", 1.0f, 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    std::optional<Panel_State_Look::Look> look = Panel_State_Look::LookOf(c.state, c.time);
    ASSERT_TRUE(look.has_value());
    EXPECT_NEAR(look->alpha, c.alpha, 1e-5f);
    EXPECT_EQ(look->tappable, c.tappable);
  }
  // Compared at half time, where a different curve would show even if both ends agreed.
  const auto reversed = Panel_State_Look::LookOf("Show Reverse", 0.5f), hidden = Panel_State_Look::LookOf("Hide", 0.5f);
  ASSERT_TRUE(reversed && hidden);
  EXPECT_EQ(reversed->scale, hidden->scale);
  EXPECT_EQ(reversed->out, hidden->out);
}

}  // namespace
}  // namespace thornveil
