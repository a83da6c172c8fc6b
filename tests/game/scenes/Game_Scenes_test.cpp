/*
 * Runs the game's registered scenes from the first one and checks what a player would hear, see
 * and reach. The audio tests record sound requests in place of playing them, and step through the
 * terms scene into the intro. The training-ground tests start from a copied save, which leads to
 * the village without the terms tap, and go on to the battle and the museum. Much of the state
 * read here is static, such as controller instances, counters and flags, so scenes must be
 * registered and opened before it is used.
 */
#include "game/scenes/Game_Scenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerButtonCondition.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/Beast.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Time_Inventory.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/Museum.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/audio/Audio_Follow_Camera.hpp"
#include "game/presentation/audio/Audio_Init.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/audio/BGM_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/RapidTapFix_Clock.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/TermOfUsePanel.hpp"
#include "game/scenes/OneTimeInitialize.hpp"
#include "game/shop/AdsController.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/world/PortalWarping.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Startup_Reset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Clicking this button in scene 1 starts the load of scene 2, the intro.
constexpr const char* CONFIRM = testing::TERMS_CONFIRM;

// Swaps the audio backend for one that records what is played and stopped, and puts the previous
// one back afterwards. The swap happens in the constructor, before Boot, so that the first sound
// of the first scene is recorded as well.
class GameScenesAudioTest : public testing::EngineTest {
 protected:
  GameScenesAudioTest() {
    recorder_ = std::make_shared<RecordingAudioBackend>();
    previous_ = Audio::SetBackend(recorder_);
  }
  ~GameScenesAudioTest() override { Audio::SetBackend(previous_); }
  void Boot() {
    // The engine has to know the scenes before it can open one by its index.
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
  }
  std::shared_ptr<RecordingAudioBackend> recorder_;
  std::shared_ptr<AudioBackend> previous_;
};

TEST_F(GameScenesAudioTest, TheFirstRunPlaysTheVillageMusicOnceThroughTheMusicMixer) {
  Boot();
  StepSeconds(3);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 1);
  // Asserting one play first means that the loop below really checks an entry; with none recorded
  // its expectations would never run.
  ASSERT_EQ(recorder_->CountOf("bgm_village"), 1u);
  for (auto& r : recorder_->played)
    if (r.clip == "bgm_village") {
      EXPECT_EQ(r.mixer, "BGM");
      EXPECT_TRUE(r.loop);
      EXPECT_FLOAT_EQ(r.mixerDb, 0.0f) << "no stored volume means full volume";
    }
  ASSERT_TRUE(Audio_Init::Instance);
  ASSERT_TRUE(SFX_Controller::Instance);
  EXPECT_NE(SFX_Controller::Instance->AudioController(), nullptr);
  EXPECT_TRUE(Audio_Pooling::Instance);
  EXPECT_TRUE(BGM_Controller::Instance);
}

TEST_F(GameScenesAudioTest, TheAudioRigOutlivesTheSceneLoadsAndTheMusicKeepsPlaying) {
  Boot();
  StepSeconds(3);
  // These addresses are taken before the load. Finding the same ones afterwards, with the music
  // played once, shows that the rig was kept and not built again.
  auto* init = Audio_Init::Instance.Get();
  auto* bgm = BGM_Controller::Instance.Get();
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(4);
  EXPECT_EQ(engine_->ActiveSceneIndex(), 2);
  EXPECT_EQ(Audio_Init::Instance.Get(), init);
  EXPECT_EQ(BGM_Controller::Instance.Get(), bgm);
  ASSERT_NE(bgm->_audioSource.Get(), nullptr);
  EXPECT_TRUE(bgm->_audioSource->IsPlaying());
  EXPECT_EQ(recorder_->CountOf("bgm_village"), 1u) << "the music is not restarted by the load";
}

// The intro's cut-scene knows the two spots its script names for the first job seekers.
TEST_F(GameScenesAudioTest, TheIntroCutsceneHoldsTheTwoJobSeekerSpotsOfItsScript) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(4);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  Cutscene* cutscene = Cutscene::Instance.Get();
  ASSERT_NE(cutscene, nullptr);
  std::vector<std::string> names;
  // A destroyed spot is listed as "gone", so the comparison fails with a readable list and the
  // null is never dereferenced.
  for (const auto& spot : cutscene->objWorkers) names.push_back(spot ? spot->Name() : "gone");
  EXPECT_EQ(names, (std::vector<std::string>{"JobSeekerLeft", "JobSeekerRight"}));
}

// The intro's scene holds the visitors' spawner on the map's instant spots, the wiseman
// controller and the bubble pool; once the story ends the Hunter job seeker waits under a hire
// bubble, and a tap on its body opens the recruit trade.
TEST_F(GameScenesAudioTest, TheIntrosHunterJobSeekerWaitsUnderAHireBubbleThatItsBodyTapAnswers) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(4);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  ASSERT_NE(Wandering_Worker::Instance.Get(), nullptr);
  EXPECT_NE(Wandering_Worker::Instance->wandering_Worker_Instant_Spawn_Point.Get(), nullptr);
  EXPECT_NE(Wiseman_Controller::Instance.Get(), nullptr);
  Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get();
  ASSERT_NE(pool, nullptr);
  // Skipping ends the story early, which is what brings the job seeker out.
  ASSERT_TRUE(engine_->Click("CutsceneCanvas/SkipButton"));
  StepSeconds(3);
  std::vector<Wandering_Worker_Bubble*> bubbles;
  for (const auto& h : pool->UsingObjects())
    if (auto* b = h ? h->GetComponent<Wandering_Worker_Bubble>() : nullptr; b && !b->IsReturned()) bubbles.push_back(b);
  ASSERT_EQ(bubbles.size(), 1u);
  Wandering_Worker_Bubble* bubble = bubbles[0];
  Worker* hunter = bubble->GetWorker();
  ASSERT_NE(hunter, nullptr);
  EXPECT_EQ(hunter->Classes(), worker_group::Classes::Hunter);
  EXPECT_TRUE(bubble->IsShowing());
  EXPECT_TRUE(bubble->objNewWorkerNormalBubble->ActiveSelf());
  auto* tap = hunter->gameObject().GetComponent<Worker_Group_Hover_Tap_From_Worker>();
  ASSERT_NE(tap, nullptr);
  NewWorkerPanel* trade = NewWorkerPanel::Instance.Get();
  ASSERT_NE(trade, nullptr);
  EXPECT_FALSE(trade->IsAnyPanelOpen());
  // The handler is called directly with the worker's own tap object. This covers what a tap leads
  // to, not how a touch finds the body.
  tap->OnWorkersTap(tap->_tapObject.Get());
  StepSeconds(1);
  EXPECT_TRUE(trade->IsAnyPanelOpen());
  // The last tapped bubble must be this hunter's, which ties the opened trade to the right job
  // seeker.
  EXPECT_EQ(Wandering_Worker::latestTapWandererBubble.Get().Get(), &bubble->gameObject());
}

TEST_F(GameScenesAudioTest, TheTermsConfirmTapAsksTheKeptPlayerForThePanelSound) {
  Boot();
  StepSeconds(3);
  // The counter is static and may already hold requests, so the test compares the difference and
  // not the total.
  const int before = SFX_Controller::requestPanelOpenCount;
  ASSERT_TRUE(engine_->Click(CONFIRM));
  // No frame is stepped after the click, so the request has to be made within the tap itself.
  EXPECT_EQ(SFX_Controller::requestPanelOpenCount, before + 1);
}

TEST_F(GameScenesAudioTest, TheIntroHasAMapCameraSoEffectsAreHeardOnceTheOverlayIsGone) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  // Ten seconds leave time for the overlay to go as well as for the scene to load; the assertions
  // below confirm both before any sound is tried.
  StepSeconds(10);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  ASSERT_FALSE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->gameObject().GetComponent<TouchCamera>(), nullptr);
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(sfx->Camera(), cam);
  EXPECT_GE(cam->transform().Position().y, SFX_Controller::MINIMUM_SFX_HEIGHT) << "effects at the camera are heard";

  const glm::vec3 c = cam->transform().Position();
  sfx->PlayButtonTap();
  // The drop is placed 2 and 1 units from the camera's ground position, so the sound stays near
  // the listener wherever the scene puts its camera.
  sfx->PlayItemDrop({c.x + 2, 0, c.z + 1});
  EXPECT_EQ(recorder_->CountOf("sfx_button_tap"), 1u);
  EXPECT_EQ(recorder_->CountOf("sfx_item_drop"), 1u);
}

TEST_F(GameScenesAudioTest, TheForestLoopHangsUnderTheScenesCameraSoItEndsWithTheScene) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(10);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  AudioSource* loop = SFX_Controller::Instance->PlaySoundEffect(
      SFX_Controller::Instance->AudioController()->ForestAmbience(), {}, true, true, -1);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop);
  GameObject* parent = loop->gameObject().Parent();
  ASSERT_NE(parent, nullptr);
  // One node lies between the loop and the camera, hence the grandparent check. Hanging under the
  // camera is what makes the loop go when the camera does.
  EXPECT_EQ(parent->Parent(), &cam->gameObject());
  // The id is copied first because the source is destroyed along with the camera, and the stop can
  // then be looked up only by this number. The single frame lets the destruction take effect.
  const std::uint64_t id = loop->SourceId();
  Destroy(&cam->gameObject());
  StepFrames(1);
  EXPECT_NE(std::find(recorder_->stopped.begin(), recorder_->stopped.end(), id), recorder_->stopped.end())
      << "the loop stopped with its camera";
}

TEST_F(GameScenesAudioTest, TheIntroCutsPlayTheirSoundsThroughTheEffectsMixer) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(10);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  // At least one play is required, so the mixer check in the loop cannot pass on an empty record.
  ASSERT_GE(recorder_->CountOf("sfx_level_start"), 1u) << "the first cuts' sound";
  for (auto& r : recorder_->played) {
    if (r.clip == "sfx_level_start") {
      EXPECT_EQ(r.mixer, "SFX");
    }
  }
}

TEST_F(GameScenesAudioTest, TheIntroListenerFollowsTapsAtTheZoomHeight) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(10);
  auto listeners = engine_->FindObjectsOfType<Audio_Follow_Camera>();
  ASSERT_EQ(listeners.size(), 1u);
  ASSERT_NE(listeners[0]->gameObject().GetComponent<AudioListener>(), nullptr);
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  // The tap event is raised directly and the position is read without stepping a frame, so the
  // listener has to move inside the event.
  Touch_Tap::onAnyTap.Raise({4, 0, 6});
  const glm::vec3 at = listeners[0]->transform().Position();
  EXPECT_FLOAT_EQ(at.x, 4.0f);
  EXPECT_FLOAT_EQ(at.z, 6.0f);
  // The height comes from the zoom and not from the tap, whose y is 0. With the other values
  // fixed, an orthographic size larger by 1 puts the listener 1 lower.
  EXPECT_FLOAT_EQ(at.y, sfx->_baseHeight - cam->orthographicSize - sfx->_zoomOutSoundEffectMinus +
                            Audio_Follow_Camera::HEIGHT_HELPER);
}

// While the overlay is still up in the new world, no canvas of that world (its HUD, dialogs, top
// layer) is drawn over it: only the loading scene's own bar lies above.
TEST_F(GameScenesAudioTest, NoCanvasOfTheWorldIsDrawnOverTheLoadingScreenWhileItIsUp) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  // Single frames are stepped so that the test stops soon after the switch, while the overlay is
  // still up. A longer step could run past it.
  for (int frame = 0; frame < 600 && engine_->ActiveSceneIndex() != 2; ++frame) StepFrames(1);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 2);
  StepFrames(2);
  ASSERT_TRUE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
  std::vector<std::string> order;
  // The list runs from back to front, so a canvas later in it is drawn over the earlier ones.
  for (const Canvas* c : Canvas::InDrawOrder(*engine_)) order.push_back(c->gameObject().Name());
  const auto overlay = std::find(order.begin(), order.end(), "Loading_Screen");
  ASSERT_NE(overlay, order.end());
  for (const char* world : {"HudCanvas", "TopCanvas", "ImportantRewardedCanvas"})
    EXPECT_LT(std::find(order.begin(), order.end(), world), overlay) << world << " lies under the overlay";
  // The tail from the overlay onwards must be exactly these two, so an unexpected canvas on top is
  // caught even if it is not named above.
  EXPECT_EQ(std::vector<std::string>(overlay, order.end()),
            (std::vector<std::string>{"Loading_Screen", "Load_Scene_Controller"}));
}

using GameScenesRegistrationTest = testing::EngineTest;

// The units, beasts and houses stand before the museum: only the registration lets them read its
// buffs, and each answers its neutral value while no museum holds any.
TEST_F(GameScenesRegistrationTest, TheRegistrationPointsTheUnitsBeastsAndHousesAtTheMuseumsBuffs) {
  RegisterGameScenes(*engine_);
  // Get() yields a callable; it must be set before the calls further down are made through it.
  ASSERT_TRUE(WorkerSense::zombieWeakenPercentage.Get());
  ASSERT_TRUE(Beast::chickenWeakenPercentage.Get());
  ASSERT_TRUE(House_Queue::restSpeedMultiplier.Get());
  {
    // The braces limit the museum's life. Inside them the hooks must return its values; after the
    // closing brace the same hooks are called again and must fall back, so they cannot keep a
    // value or a pointer from before.
    MuseumBuffController museum;
    museum.zombieWeakenPercentage = 0.25f;
    museum._chickenWeakenPercentage = 0.5f;
    EXPECT_FLOAT_EQ(WorkerSense::zombieWeakenPercentage.Get()(), 0.25f);
    EXPECT_FLOAT_EQ(Beast::chickenWeakenPercentage.Get()(), 0.5f);
    // This buff is never set on the museum. As a multiplier it is neutral at 1, while the two
    // weakening percentages are neutral at 0.
    EXPECT_FLOAT_EQ(House_Queue::restSpeedMultiplier.Get()(), 1.0f);
  }
  EXPECT_FLOAT_EQ(WorkerSense::zombieWeakenPercentage.Get()(), 0.0f);
  EXPECT_FLOAT_EQ(Beast::chickenWeakenPercentage.Get()(), 0.0f);
  EXPECT_FLOAT_EQ(House_Queue::restSpeedMultiplier.Get()(), 1.0f);
}

// The village's training-ground button: hidden as the scene starts, yet a tap on it (once shown)
// still leaves for a practice match the way every battle is reached, saving as a leave first.
class VillageTrainingGroundTest : public testing::EngineTest {
 protected:
  // The game's own scenes from their first, on the new village's save, 8 s in.
  void OpenNewVillage() {
    const auto fixture = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves/world0_new";
    // The files are copied into the test's own data folder before the first scene opens, so the
    // game finds a save at start and its later writes leave the fixture alone.
    for (const auto& e : std::filesystem::directory_iterator(fixture))
      std::filesystem::copy_file(e.path(), data_.Path() / e.path().filename());
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
    StepSeconds(8);
  }
  // Gives the seconds from a stamp to the engine clock's present. A stamp that cannot be parsed
  // gives 1e9, so it fails the "under 0.5" checks; one left from before the hour's advance would
  // give at least 3600 and fail too.
  static double Age(const std::string& stamp) {
    auto t = Save_Time_Inventory::ParseUtc(stamp);
    return t ? Clock::SecondsBetween(*t, Clock::UtcNow()) : 1e9;
  }
};

TEST_F(VillageTrainingGroundTest, TheHiddenButtonsTapFadesSavesAsALeaveAndLoadsAPracticeMatch) {
  OpenNewVillage();
  ASSERT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::World1));

  // The button is inactive, so the search has to include inactive objects or it would come back
  // empty.
  const auto buttons = engine_->FindObjectsOfType<AutoBattlerButton>(true);
  ASSERT_EQ(buttons.size(), 1u);
  AutoBattlerButton* training = buttons.front();
  GameObject& object = training->gameObject();
  EXPECT_FALSE(object.ActiveSelf()) << "hidden whatever the save holds";
  EXPECT_EQ(object.Parent(), engine_->Find("HudCanvas"));
  const auto conditions = engine_->FindObjectsOfType<AutoBattlerButtonCondition>();
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions.front()->_autoBattlerButtonObject.Get(), &object);
  ASSERT_TRUE(training->_button);

  // An hour in the village before the tap: the leave's stamp must be the tap's moment.
  clock_->Advance(3600);
  object.SetActive(true);
  StepFrames(1);
  // Earlier writes have to finish before the count is taken, or one of them could be mistaken for
  // the save made by the tap. The second wait, after the click, lets that save complete before it
  // is counted.
  Save_Writer::Instance().WaitForIdle();
  const std::int64_t written = Save::CompletedSaveWriteCount();
  training->_button->Click();
  Save_Writer::Instance().WaitForIdle();
  EXPECT_GT(Save::CompletedSaveWriteCount(), written);
  ASSERT_NE(SaveStatic::Save(), nullptr);
  EXPECT_LT(Age(SaveStatic::Save()->GetWorldData(-1)->dtOnUnfocusGame), 0.5);
  EXPECT_LT(Age(SaveStatic::Save()->save_Time_Inventory.dtOnUnfocusGame), 0.5);

  // The village's own overlay goes opaque over 2 s, while the scene still runs.
  StepSeconds(1.8);
  ASSERT_TRUE(Fade_Screen::Instance);
  EXPECT_EQ(Fade_Screen::Instance->gameObject().Parent(), engine_->Find("TopCanvas"));
  ASSERT_TRUE(Fade_Screen::Instance->imgFadeScreen);
  // 1.8 seconds into a 2 second fade is 0.9 opaque. The tolerance of 0.02 equals 0.04 seconds of
  // fading, enough for small stepping differences.
  EXPECT_NEAR(Fade_Screen::Instance->imgFadeScreen->color.a, 0.9f, 0.02f);
  // The leave must not be flagged before the fade is complete. At 1.8 seconds it is still false;
  // 0.4 seconds later, at 2.2, it has to be true.
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::World1));
  StepSeconds(0.4);
  EXPECT_TRUE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_TRUE(AutoBattlerController::isTrainingGround);
  // The match's limits are handed over through DataHolder, which can be read here without any
  // object of the battle scene.
  const AutoBattlerSetupData& setup = DataHolder::Data()->GetCurrentAutoBattlerSetupData();
  EXPECT_EQ(setup.maximumNormalUnit, 99);
  EXPECT_EQ(setup.maximumSpecialUnit, 99);
  EXPECT_EQ(setup.maximumStage, 1);
  EXPECT_EQ(setup.maximumLife, 3);
  StepSeconds(5);
  EXPECT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::AutoBattler)) << "through the loading scene";
}

// The rapid-tap block started in any scene lasts its half second there, counted once a frame by
// the one clock kept for the run: in the village, on the loading screen the battle is reached
// through, in the battle and in the museum's scene.
TEST_F(VillageTrainingGroundTest, ARapidTapBlockLastsItsHalfSecondInEveryScene) {
  OpenNewVillage();
  ASSERT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::World1));
  // Frames at the fixed step from a tap until taps are taken again.
  auto blockedFrames = [this] {
    // The count depends on there being one clock: a second would use up the block about twice as
    // fast, and without one it would not run down.
    EXPECT_EQ(engine_->FindObjectsOfType<RapidTapFix_Clock>().size(), 1u) << engine_->ActiveSceneIndex();
    RapidTapFix::Tap();
    int frames = 0;
    // The limit of 600 frames turns a block that never ends into a failed comparison and not a
    // hang.
    while (RapidTapFix::IsTapBlockingNow() && frames < 600) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  };
  // The leave's save is written on the writer's thread: each frame waits for it, so the switch
  // comes at the same frame however busy the machine is.
  auto stepUntilScene = [this](BuildIndex scene) {
    // Gives up after 1200 frames and reports whether the scene was reached, so that the caller can
    // assert it.
    for (int i = 0; i < 1200 && engine_->ActiveSceneIndex() != static_cast<int>(scene); ++i) {
      Save_Writer::Instance().WaitForIdle();
      StepFrames(1);
    }
    return engine_->ActiveSceneIndex() == static_cast<int>(scene);
  };
  // The block's length in whole frames, rounded up: half a second at a step of 1/60 would be 30.
  // One more frame is allowed, since added float steps can fall just short of the timer.
  const int FULL = static_cast<int>(std::ceil(RapidTapFix::TAP_BLOCK_TIMER / STEP));
  const int village = blockedFrames();
  EXPECT_GE(village, FULL);
  EXPECT_LE(village, FULL + 1);

  auto* training = engine_->FindObjectOfType<AutoBattlerButton>(true);
  ASSERT_TRUE(training && training->_button);
  training->gameObject().SetActive(true);
  StepFrames(1);
  training->_button->Click();
  // The loading scene moves on to the battle by itself, so its block is measured as soon as it
  // becomes active.
  ASSERT_TRUE(stepUntilScene(BuildIndex::Loading));
  const int loading = blockedFrames();
  ASSERT_TRUE(stepUntilScene(BuildIndex::AutoBattler));
  // Past the intro, once the placement panel that opens with its own block stands.
  StepSeconds(6);
  const int battle = blockedFrames();
  // The museum is loaded by its index, without a button, because only the block inside it matters
  // here.
  engine_->LoadSceneAsync(static_cast<int>(BuildIndex::MuseumInside));
  ASSERT_TRUE(stepUntilScene(BuildIndex::MuseumInside));
  const int museum = blockedFrames();
  // Each count is paired with its scene's name, so a failure tells where the block ran short or
  // long.
  for (const auto& [scene, frames] : {std::pair{"loading", loading}, {"battle", battle}, {"museum", museum}}) {
    EXPECT_GE(frames, FULL) << scene;
    EXPECT_LE(frames, FULL + 1) << scene;
  }
}

}  // namespace
}  // namespace thornveil
