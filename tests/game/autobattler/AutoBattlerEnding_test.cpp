/*
 * Times and traces the cinematic that plays between the end of a round and its result. Show calls
 * ShowCinematic directly and records the callback, which is enough to measure the phases, the
 * camera's path and the copied sprite. Other tests go through BattleEnded or StopBattle, where the
 * controller decides whether the cinematic plays and whether the screen stays dark, and counts the
 * life or stage when it is over. The engine's time scale is shared state that the cinematic halves
 * for a while, so the last test checks that it is given back however the cinematic ends.
 */
#include "game/autobattler/AutoBattlerEnding.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = AutoBattlerController::State;

// The cinematic over a battle that is never started (its state, stage and lives are set by the
// test), a camera with both movers at (-4, -4) over the ground, a fallen fighter at (6, 6) with a
// worker's sprite, and the stage banner.
class EndingTest : public testing::EngineTest {
 protected:
  EndingTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    holder_->SetupAutoBattler("", "", 3, 1, 1, 3, {}, 3);
    camera_ = CreateMainCamera(17.0f, 1920, 1080);
    GameObject& cam = camera_->gameObject();
    cam.transform().SetPosition({-4.0f, cam.transform().Position().y, -4.0f});
    cam.AddComponent<Camera_Lerp_To_Target>();
    cam.AddComponent<Camera_Lerp_Zoom>()->m_Camera = camera_;
    // Created inactive, so the battle does not run by itself and the tests can write its private
    // state directly.
    battle_ = GameObject::Create("Battle", nullptr, false)->AddComponent<AutoBattlerController>();
    // The camera's last glide ends over this point; its z of 10 is what the dive test looks for at
    // the end.
    battle_->_centerPosition = {0.0f, 0.0f, 10.0f};
    battle_->life = 3;
    GameObject* root = GameObject::Create("Ending");
    ending_ = root->AddComponent<AutoBattlerEnding>();
    GameObject* fade = GameObject::Create("Fade", root, false);
    // The fade object starts switched off. The tests read its active flag to tell when darkening
    // begins and when clearing is done.
    ending_->_screenFadeRenderer = fade->AddComponent<SpriteRenderer>("ui/fade_black");
    ending_->_startFadeColor = {0.0f, 0.0f, 0.0f, 0.0f};
    ending_->_endFadeColor = {0.0f, 0.0f, 0.0f, 0.8f};
    GameObject* copy = GameObject::Create("Unit", root, false);
    ending_->_unitObject = copy;
    ending_->_unitRenderer = copy->AddComponent<SpriteRenderer>();
    banner_ = GameObject::Create("Banner")->AddComponent<AutoBattlerInformationsPanel>();
    banner_->_panelObject = GameObject::Create("BannerPanel", &banner_->gameObject(), false);

    GameObject* fallen = GameObject::Create("Fallen");
    fallen->transform().SetPosition({6.0f, 0.0f, 6.0f});
    Worker* worker = fallen->AddComponent<Worker>();
    auto* sprite = fallen->AddComponent<SpriteRenderer>("units/woodcutter_walk", glm::vec2(2.0f, 3.0f));
    sprite->flipX = true;
    sprite->color = {1.0f, 0.5f, 0.5f, 1.0f};
    worker->spriteRenderer = sprite;
    fallen_ = fallen->AddComponent<WorkerSense>();
    // One frame lets the new components settle before a test starts the cinematic.
    StepFrames(1);
  }
  // A leaving save still being written would finish in the next test.
  ~EndingTest() override { Save_Writer::Instance().WaitForIdle(); }
  // 0.5 and 1.0 are exact in both double and float, so the tests can compare the result with ==.
  float Scale() const { return static_cast<float>(engine_->TimeScale()); }
  bool FadeShown() const { return ending_->_screenFadeRenderer->gameObject().ActiveSelf(); }
  glm::vec2 CameraGround() const {
    const glm::vec3 p = camera_->transform().Position();
    // Ground coordinates: the y of this vector is the world's z.
    return {p.x, p.z};
  }
  // Frames run until the condition holds (at most a limit).
  int FramesUntil(const std::function<bool()>& condition, int limit = 2000) {
    int frames = 0;
    while (!condition() && frames < limit) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }
  void Show(WorkerSense* lastDead, bool isPlayerLose, bool isAlwayBlack) {
    // The callback stands for the controller here: it only stores its three flags, so a test can
    // check that it came once and with which result.
    ending_->ShowCinematic(
        lastDead,
        [this](bool lose, bool forced, bool stopped) {
          calls_.push_back({lose, forced, stopped});
        },
        isPlayerLose, false, false, isAlwayBlack);
  }
  struct Call {
    bool lose, forced, stopped;
  };
  Scriptable_Object_Holder* holder_ = nullptr;
  Camera* camera_ = nullptr;
  AutoBattlerController* battle_ = nullptr;
  AutoBattlerEnding* ending_ = nullptr;
  AutoBattlerInformationsPanel* banner_ = nullptr;
  WorkerSense* fallen_ = nullptr;
  std::vector<Call> calls_;
};

// At 60 frames a second: 0.25 s, then 0.5 s at half speed (1 s), 2 s of darkening at half speed
// (4 s), 1 s of clearing at full speed, and the stage-clear banner's 5.3 s after a won stage
// of a longer match that is not a boss fight.
TEST_F(EndingTest, ThePhasesTakeTheirFramesAtTheEnginesTimeScale) {
  // The banner depends on the length of the match and not on the stage reached: stage index 2 of 3
  // still gets its 318 frames (5.3 s at 60 a second), while a match of one stage gets none.
  struct Case {
    int stages, stage;
    bool isLose, isBoss;
    int bannerFrames;
  } cases[] = {
      {1, 0, false, false, 0}, {3, 0, false, false, 318}, {3, 2, false, false, 318},
      {3, 0, true, false, 0},  {3, 0, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stages) + (c.isLose ? " lose" : " win") + (c.isBoss ? " boss" : ""));
    holder_->GetCurrentAutoBattlerSetupData().maximumStage = c.stages;
    battle_->_currentStage = c.stage;
    AutoBattlerController::isFocusBosses = c.isBoss;
    calls_.clear();
    Show(fallen_, c.isLose, false);
    // The measurements follow one another, each starting on the frame where the one before
    // stopped. Without a banner they add up to 15 + 60 + 240 + 60 = 375 frames.
    EXPECT_NEAR(FramesUntil([&] { return Scale() == 0.5f; }), 15, 1);
    EXPECT_NEAR(FramesUntil([&] { return FadeShown(); }), 60, 2);
    EXPECT_NEAR(FramesUntil([&] { return Scale() == 1.0f; }), 240, 2);
    EXPECT_NEAR(FramesUntil([&] { return !FadeShown(); }), 60, 2);
    // Without a banner the callback must come within two frames of the cleared screen.
    EXPECT_NEAR(FramesUntil([&] { return !calls_.empty(); }), c.bannerFrames, 2);
    EXPECT_EQ(banner_->_panelObject->ActiveSelf(), c.bannerFrames > 0) << "the banner is still closing";
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].lose, c.isLose);
    EXPECT_FALSE(calls_[0].forced);
    // Gives the banner time to close, so the next case starts with its panel hidden.
    StepSeconds(2.0);
    EXPECT_FALSE(banner_->_panelObject->ActiveSelf());
  }
}

TEST_F(EndingTest, TheDiveGoesToTheFallenWithABrightCopyOrToTheOriginWithout) {
  for (bool hasFallen : {true, false}) {
    SCOPED_TRACE(hasFallen);
    camera_->transform().SetPosition({-4.0f, camera_->transform().Position().y, -4.0f});
    // The second pass expects an empty key, and the one copied in the first pass would otherwise
    // still be there.
    ending_->_unitRenderer->spriteKey.clear();
    Show(hasFallen ? fallen_ : nullptr, false, false);
    // The fade appears when the dive phase ends, and by then the copy has been filled in and
    // shown.
    FramesUntil([&] { return FadeShown(); });
    EXPECT_EQ(ending_->_unitObject->ActiveSelf(), hasFallen);
    if (hasFallen) {
      const SpriteRenderer& copy = *ending_->_unitRenderer;
      EXPECT_EQ(copy.spriteKey, "units/woodcutter_walk");
      EXPECT_TRUE(copy.flipX);
      EXPECT_EQ(copy.color, glm::vec4(1.0f, 0.5f, 0.5f, 1.0f));
      // The copy stands 1.5 further along z than the fallen fighter at (6, 0, 6).
      EXPECT_EQ(ending_->_unitObject->transform().Position(), glm::vec3(6.0f, 0.0f, 7.5f));
    } else {
      EXPECT_TRUE(ending_->_unitRenderer->spriteKey.empty()) << "nothing to copy";
    }
    StepSeconds(1.5);  // the dive's glide is done, the darkening still runs
    const glm::vec2 ground = CameraGround();
    EXPECT_NEAR(ground.x, hasFallen ? 6.0f : 0.0f, 0.01f);
    EXPECT_NEAR(ground.y, hasFallen ? 6.0f : 0.0f, 0.01f);
    // Full speed returns when the darkening is over, and the camera then glides back; the wait
    // after it covers that glide.
    FramesUntil([&] { return Scale() == 1.0f; });
    StepSeconds(2.5);
    EXPECT_NEAR(CameraGround().y, 10.0f, 0.01f) << "back over the battlefield's centre";
    EXPECT_FALSE(ending_->_unitObject->ActiveSelf());
  }
}

// The screen stays dark only when the round ends the match: the last stage won, or a loss with
// no life left to lose; the last of three lost rounds still has one.
TEST_F(EndingTest, TheControllerKeepsTheScreenDarkOnlyWhenTheMatchIsOver) {
  struct Case {
    const char* name;
    int stages, stage, life;
    bool isLose, isTraining, isDark;
  } cases[] = {
      {"single stage won", 1, 0, 3, false, false, true},
      {"first of three stages won", 3, 0, 3, false, false, false},
      {"last of three stages won", 3, 2, 3, false, false, true},
      {"third loss of three lives", 1, 0, 1, true, false, false},
      {"a loss with no life left", 1, 0, 0, true, false, true},
      {"the training ground", 1, 0, 3, false, true, false},
  };
  // For a win, stage + 1 is held against the number of stages: 0 + 1 of 1 is over, 0 + 1 of 3 is
  // not, 2 + 1 of 3 is. The training ground stays bright even after winning its single stage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder_->GetCurrentAutoBattlerSetupData().maximumStage = c.stages;
    AutoBattlerController::isTrainingGround = c.isTraining;
    battle_->_currentStage = c.stage;
    battle_->life = c.life;
    battle_->lastDeadUnit = Handle<WorkerSense>(fallen_);
    // Set by hand because the battle never ran; the previous case has moved the state on.
    battle_->_currentState = State::Battle;
    // A dark case leaves the fade shown, which would make a following bright case fail.
    ending_->_screenFadeRenderer->gameObject().SetActive(false);
    // The second argument is the forced flag; false lets the cinematic play and puts off the
    // counting.
    battle_->BattleEnded(c.isLose, false);
    EXPECT_EQ(battle_->CurrentState(), State::Ending);
    EXPECT_TRUE(ending_->IsPlaying());
    EXPECT_EQ(battle_->life, c.life) << "the round waits for the cinematic";
    EXPECT_EQ(battle_->CurrentStage(), c.stage);
    FramesUntil([&] { return !ending_->IsPlaying(); });
    EXPECT_EQ(FadeShown(), c.isDark);
    if (c.isDark) {
      EXPECT_EQ(ending_->_screenFadeRenderer->color, ending_->_endFadeColor);
    }
    EXPECT_FALSE(ending_->_unitObject->ActiveSelf());
    // A loss with no life left goes from 0 to -1, and a loss with one left ends at 0 without
    // darkening the screen for good.
    EXPECT_EQ(battle_->life, c.isLose ? c.life - 1 : c.life) << "counted at the cinematic's end";
    EXPECT_EQ(battle_->CurrentStage(), c.isLose ? c.stage : c.stage + 1);
  }
}

TEST_F(EndingTest, AForcedEndOrAStopIsCountedAtOnce) {
  battle_->_currentState = State::Battle;
  // Even with the loss flag set, a forced end skips the cinematic, goes straight to Placement and
  // takes no life.
  battle_->BattleEnded(true, true);
  EXPECT_FALSE(ending_->IsPlaying());
  EXPECT_EQ(battle_->CurrentState(), State::Placement);
  battle_->_currentState = State::Battle;
  battle_->StopBattle();
  EXPECT_FALSE(ending_->IsPlaying());
  EXPECT_EQ(battle_->CurrentState(), State::Placement);
  EXPECT_EQ(battle_->life, 3) << "no life lost";
}

TEST_F(EndingTest, CutOffMidDiveItLeavesTheEngineAtFullSpeed) {
  struct Case {
    const char* name;
    std::function<void(AutoBattlerEnding&)> cut;
  } cases[] = {
      {"destroyed", [](AutoBattlerEnding& e) { Destroy(&e.gameObject()); }},
      {"switched off", [](AutoBattlerEnding& e) { e.gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(fallen_, false, false);
    // 30 frames lie between the start of half speed at about 15 and the fade at about 75, so the
    // cut falls inside the dive.
    StepFrames(30);
    ASSERT_EQ(Scale(), 0.5f);
    c.cut(*ending_);
    StepFrames(1);
    EXPECT_EQ(Scale(), 1.0f);
    // Ten seconds go well past the 375 frames (6.25 s) to the cleared screen, so a sequence still
    // running would change the scale again.
    StepSeconds(10.0);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(calls_.empty());
    // The destroyed object cannot be used again, so the next case gets a new cinematic. It has no
    // fade renderer, and the cut comes before one would be shown. Going through std::string
    // compares the text and not the pointers.
    if (c.name == std::string("destroyed")) {
      GameObject* root = GameObject::Create("Ending2");
      ending_ = root->AddComponent<AutoBattlerEnding>();
      ending_->_unitObject = GameObject::Create("Unit", root, false);
    }
  }
  // An advert's stop of the engine is not the cinematic's to undo.
  engine_->SetTimeScale(0.0);
  // This cinematic is no longer playing, so destroying it must leave a scale set by someone else
  // at 0.
  Destroy(&ending_->gameObject());
  StepFrames(1);
  EXPECT_EQ(Scale(), 0.0f);
  // The fixture is still to be torn down, so the engine goes back to full speed first.
  engine_->SetTimeScale(1.0);
}

}  // namespace
}  // namespace thornveil
