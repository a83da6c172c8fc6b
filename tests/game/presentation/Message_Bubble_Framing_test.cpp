/*
 * Checks that speech bubbles stay on screen, off their speaker and, where asked, with the speaker
 * in view. Three tests build a camera, a speaker and a bubble by hand; the last plays the intro
 * and checks its visible bubbles frame by frame. Canvas rectangles and world sprites are both
 * turned into boxes in UI pixels, so the same comparisons serve both. In these boxes y grows
 * downwards, which makes "above" the smaller value. Framing happens during a frame, so a step
 * comes before measuring.
 */
#include "game/presentation/bubbles/Message_Bubble_Framing.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "tests/game/foundation/Startup_Reset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Screen rectangles in UI pixels, as the player sees them.
struct Box {
  float left, top, right, bottom;
  // Edges count as inside, so a bubble pushed right up against the screen border passes.
  bool Inside(const Box& screen) const {
    return left >= screen.left && right <= screen.right && top >= screen.top && bottom <= screen.bottom;
  }
  // The comparisons are strict, so boxes that only touch do not overlap: with one ending at 10 and
  // the next starting at 10, 10 < 10 is false.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  // For failure messages only. Values are rounded to whole pixels, so a miss of less than half a
  // pixel may not show in the printed numbers.
  std::string Text() const {
    char b[96];
    std::snprintf(b, sizeof b, "[%.0f,%.0f - %.0f,%.0f]", left, top, right, bottom);
    return b;
  }
};

Box ScreenBox() { return {0, 0, Canvas::ScreenSize().x, Canvas::ScreenSize().y}; }

Box BubbleBox(const GameObject& bubble) {
  Rect r = bubble.GetComponent<Canvas>()->ScreenRect();
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// The camera looks down on the ground, so the y of the two bounds is world z. Larger z lies higher
// on screen, hence the top left corner takes min.x with max.y and the bottom right the opposite
// pair. The result is scaled from camera pixels to UI pixels; without that it could not be
// compared with a canvas rectangle when the two sizes differ.
Box SpriteBox(const SpriteRenderer& sprite) {
  Camera* cam = Camera::Main();
  glm::vec2 min, max;
  sprite.GroundBounds(min, max);
  glm::vec3 a = cam->WorldToScreenPoint({min.x, 0, max.y}), b = cam->WorldToScreenPoint({max.x, 0, min.y});
  const float sx = Canvas::ScreenSize().x / static_cast<float>(cam->PixelWidth());
  const float sy = Canvas::ScreenSize().y / static_cast<float>(cam->PixelHeight());
  return {a.x * sx, a.y * sy, b.x * sx, b.y * sy};
}

class BubbleFramingTest : public testing::EngineTest {
 protected:
  BubbleFramingTest() {
    auto* cam = GameObject::Create("Main Camera");
    // SpriteBox asks Camera::Main(), which has to find this camera.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 100, 0});
    camera_ = cam->AddComponent<Camera>();
  }
  // A speaker of the intro's size with a bubble of the intro's size over it.
  GameObject* Speaker(glm::vec3 at, bool keepInView) {
    auto* o = GameObject::Create("Speaker");
    o->transform().SetPosition(at);
    sprite_ = o->AddComponent<SpriteRenderer>("speaker", glm::vec2(2.0f));
    // Inactive until the framing has its speaker and its view setting. sprite_ and bubble_ refer
    // to the speaker made last.
    bubble_ = GameObject::Create("Bubble", o, false);
    bubble_->transform().SetLocalPosition({0, 0, 2.5f});
    bubble_->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform::Of(*bubble_)->sizeDelta = {800, 250};
    auto* framing = bubble_->AddComponent<Message_Bubble_Framing>();
    framing->speaker = sprite_;
    framing->isKeepingSpeakerInView = keepInView;
    bubble_->SetActive(true);
    return o;
  }
  Camera* camera_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  GameObject* bubble_ = nullptr;
};

// The bubble normally sits above its speaker. Only the case at z 15.5 expects it below, since the
// view ends at z 17 and leaves 1.5 units over the speaker's centre. The edge and corner cases
// force a sideways shift instead.
TEST_F(BubbleFramingTest, TheBubbleStaysOnScreenAndOffItsSpeakerWhereverTheSpeakerStands) {
  struct Case {
    const char* where;
    glm::vec3 at;
    bool below;
  };
  // The view is 19.1 wide and 34 high around the origin.
  const Case cases[] = {{"in the middle", {0, 0, 0}, false},
                        {"at the right edge", {8.5f, 0, 0}, false},
                        {"at the left edge", {-8.5f, 0, -3}, false},
                        {"just under the top", {2, 0, 15.5f}, true},
                        {"in the bottom corner", {-8.5f, 0, -15.5f}, false}};
  for (const Case& c : cases) {
    GameObject* speaker = Speaker(c.at, false);
    StepFrames(1);
    Box bubble = BubbleBox(*bubble_), body = SpriteBox(*sprite_);
    EXPECT_TRUE(bubble.Inside(ScreenBox())) << c.where << ": " << bubble.Text();
    EXPECT_FALSE(bubble.Overlaps(body)) << c.where << ": " << bubble.Text() << " over " << body.Text();
    // Compares two truth values: the bubble is below when its top edge lies under the sprite's
    // bottom edge, and that must hold exactly when the case says so.
    EXPECT_EQ(bubble.top > body.bottom, c.below) << c.where;
    EXPECT_EQ(camera_->transform().Position(), glm::vec3(0, 100, 0)) << "placing alone never moves the camera";
    // The extra frame lets the old speaker and its bubble go before the next case creates its own
    // pair.
    Destroy(speaker);
    StepFrames(1);
  }
}

// The neighbour stands at z 3.5, where a bubble above the speaker would cover it, so the lower
// side must be chosen on the first placement.
TEST_F(BubbleFramingTest, TheBubbleTakesTheSideThatLeavesTheOtherActorsSeenAndKeepsIt) {
  auto* neighbour = GameObject::Create("Neighbour");
  neighbour->transform().SetPosition({0, 0, 3.5f});
  auto* other = neighbour->AddComponent<SpriteRenderer>("neighbour", glm::vec2(2.0f));
  Speaker({0, 0, 0}, false);
  // Set before the first frame, because the side is chosen then and kept. The speaker is in the
  // list too, as one of the actors.
  bubble_->GetComponent<Message_Bubble_Framing>()->others = {sprite_, other};
  StepFrames(1);
  Box bubble = BubbleBox(*bubble_);
  EXPECT_FALSE(bubble.Overlaps(SpriteBox(*other))) << bubble.Text();
  EXPECT_FALSE(bubble.Overlaps(SpriteBox(*sprite_)));
  EXPECT_GT(bubble.top, SpriteBox(*sprite_).bottom) << "below: above the speaker stands the neighbour";
  // The neighbour walking away does not make the bubble hop while the line shows.
  neighbour->transform().SetPosition({0, 0, 12});
  StepFrames(1);
  EXPECT_EQ(BubbleBox(*bubble_).top, bubble.top);
}

// At x 30 and z 20 the speaker lies outside the view in both directions, so the camera has to move
// along both axes. The boxes are taken after the frame and so are measured with the moved camera.
TEST_F(BubbleFramingTest, ASpeakerOutOfViewIsBroughtInWithTheLeastCameraMove) {
  Speaker({30, 0, 20}, true);
  StepFrames(1);
  Box bubble = BubbleBox(*bubble_), body = SpriteBox(*sprite_);
  EXPECT_TRUE(body.Inside(ScreenBox())) << body.Text();
  EXPECT_TRUE(bubble.Inside(ScreenBox())) << bubble.Text();
  EXPECT_FALSE(bubble.Overlaps(body));
  EXPECT_LT(bubble.bottom, body.top) << "room is made above the speaker";
  // Only as far as needed: the speaker ends up at the edge, not in the middle.
  EXPECT_GT(body.right, ScreenBox().right - 60.0f);
  glm::vec3 moved = camera_->transform().Position();
  // Further frames must not add to the move: a correction repeated each frame would make the
  // camera creep.
  StepFrames(5);
  EXPECT_EQ(camera_->transform().Position(), moved) << "a speaker in view keeps the camera still";
}

// The intro as a new game plays it, every frame a line shows: the line's bubble inside the
// screen, off its speaker, and the speaker in view. The window showed the faults around 30, 62
// and 80 s of a new game: the king's lines of cuts 13, 34 and 43, each of which must be checked.
class IntroBubblesTest : public testing::EngineTest {
 protected:
  // The recording backend replaces the audio output while the intro plays. The backend and the
  // start-up state are global, so the destructor puts the old backend back and resets the run for
  // the tests that follow.
  IntroBubblesTest() {
    testing::ResetStartupRun();
    previous_ = Audio::SetBackend(std::make_shared<RecordingAudioBackend>());
  }
  ~IntroBubblesTest() override {
    Audio::SetBackend(previous_);
    testing::ResetStartupRun();
  }
  std::shared_ptr<AudioBackend> previous_;
};

TEST_F(IntroBubblesTest, EveryLineOfTheIntroShowsOnScreenBesideItsSpeakerInView) {
  RegisterGameScenes(*engine_);
  engine_->OpenFirstScene(0);
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(testing::TERMS_CONFIRM));
  // Faults are counted rather than asserted one by one, so a bad line does not produce a message
  // per frame; only the first is described.
  int checked = 0, faults = 0;
  bool seen[3] = {false, false, false};
  const int faultCuts[3] = {13, 34, 43};
  std::string first;
  // Starts at 3 because those seconds have already been stepped, so the time in a failure message
  // counts from the start of the run.
  for (double t = 3; t < 160; t += STEP) {
    StepFrames(1);
    if (engine_->ActiveSceneIndex() != 2) continue;
    for (auto* bubble : engine_->FindObjectsOfType<Message_Bubble>()) {
      // A bubble can be active without being in use; only one that is showing a line is measured.
      if (!bubble->gameObject().ActiveInHierarchy() || !bubble->IsUsing()) continue;
      auto* speaker = bubble->gameObject().Parent()->GetComponent<SpriteRenderer>();
      ASSERT_NE(speaker, nullptr);
      ++checked;
      const int cut = Cutscene::Instance ? Cutscene::Instance->CurrentCutIndex() : -1;
      // Once set, a flag stays set for the rest of the run, so a single checked frame in a cut is
      // enough.
      for (int i = 0; i < 3; ++i) seen[i] = seen[i] || cut == faultCuts[i];
      Box b = BubbleBox(bubble->gameObject()), s = SpriteBox(*speaker);
      bool ok = b.Inside(ScreenBox()) && s.Inside(ScreenBox()) && !b.Overlaps(s);
      // The increment sits behind !ok, so it runs for faulty frames only, and the old value 0
      // picks out the first of them.
      if (!ok && faults++ == 0)
        first = std::to_string(t) + " s, " + speaker->gameObject().Name() + ": bubble " + b.Text() + ", speaker " +
                s.Text();
    }
  }
  // Without this and the check on the three cuts, a run that showed no bubbles would pass with
  // zero faults.
  EXPECT_GT(checked, 0);
  EXPECT_EQ(faults, 0) << "first at " << first;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(seen[i]) << "no line checked in cut " << faultCuts[i];
  EXPECT_FALSE(Cutscene::isUsing) << "the intro has ended";
}

}  // namespace
}  // namespace thornveil
