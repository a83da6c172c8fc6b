/*
 * Runs the start-up chain in a test engine and checks which scene a run reaches. Boot opens scene
 * 0, the splash, which leads to scene 1 with the loading screen and the terms gate; from there the
 * save, static flags and start-up time choose the next scene. Tests advance simulated time and
 * read the scene index, marker files, static instances and the device's resolution history. Much
 * of this state outlives an engine, so loops that boot once per case call ResetRun and FreshEngine
 * first and prepare files and flags before Boot.
 */
#include "game/presentation/flow/Load_Scene_Controller.hpp"

#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/Input.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/ExitGameScene.hpp"
#include "game/foundation/FakeScene.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/panels/TermOfUsePanel.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/OneTimeInitialize.hpp"
#include "game/shop/AdsController.hpp"
#include "game/world/PortalWarping.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Startup_Reset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

constexpr const char* CONFIRM = testing::TERMS_CONFIRM;

void ResetRun() { testing::ResetStartupRun(); }

class StartupTest : public testing::EngineTest {
 protected:
  // The extra seconds are added before the first scene opens, so the chain sees a slow device
  // start without any frames being stepped.
  void Boot(double startupSeconds = 0.0) {
    engine_->AddRealtimeSinceStartup(startupSeconds);
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
  }
  // A new run: the old engine goes first, so the current-engine chain never names a dead one.
  void FreshEngine() {
    // Input refers to the engine it is attached to, so it is detached while that engine still
    // exists. Assigning the new engine directly would construct it while the old one lives and
    // destroy the old one afterwards; the explicit reset turns that order round.
    Input::Detach(*engine_);
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    Input::Attach(*engine_);
  }
  bool Marker(const char* m) { return Load_Scene_Controller::MarkerExists(m); }
  // With both markers present, a run passes the gates without asking. The names are joined to the
  // path here and so have no leading slash, unlike those given to Marker.
  void WriteMarkers() {
    Storage::Append(Save::AppPath() / "qen_term_of_use", "1");
    Storage::Append(Save::AppPath() / "qen_att", "1");
  }
  // The world is zero-based: 1 is world 2. A failed ASSERT leaves only this helper, while the
  // calling test runs on and is reported as failed.
  void WriteSave(bool initialised, std::vector<int> watched, int world) {
    Save save;
    save.isInitialize = initialised;
    save.cutSceneWatched = std::move(watched);
    save.currentWorld = world;
    ASSERT_TRUE(Storage::Write(Save::AppPath() / "qen", save.ToJSON()));
  }
  // A missing panel or an empty object list counts as not shown, so this can also be asked in
  // scenes that have no terms panel.
  bool TermsShown() {
    auto* p = TermOfUsePanel::Instance.Get();
    return p && !p->objsPanel.empty() && p->objsPanel[0]->ActiveInHierarchy();
  }
  int Scene() const { return engine_->ActiveSceneIndex(); }
  template <class T>
  std::size_t Count() const {
    return engine_->FindObjectsOfType<T>(true).size();
  }
};

// Follows one first run in order: consent marker, terms, tap, intro. The terms marker must be
// absent until the tap, because its presence is what lets later runs skip the question.
TEST_F(StartupTest, FirstRunReachesTheTermsAndAcceptingLoadsTheIntro) {
  Boot();
  StepSeconds(3);
  EXPECT_EQ(Scene(), 1);
  EXPECT_TRUE(Marker("/qen_att"));
  EXPECT_FALSE(Marker("/qen_term_of_use"));
  EXPECT_TRUE(TermsShown());
  EXPECT_FALSE(Load_Scene_Controller::Instance->_loadingBarObject->ActiveSelf()) << "the bar hides for the gates";
  StepSeconds(5);
  EXPECT_EQ(Scene(), 1) << "nothing loads before the terms are accepted";

  ASSERT_TRUE(engine_->Click(CONFIRM));
  EXPECT_TRUE(Marker("/qen_term_of_use"));
  EXPECT_TRUE(Load_Scene_Controller::Instance->_loadingBarObject->ActiveSelf());
  // The checks at 0.9 s and 1.2 s after the tap enclose the one-second delay from both sides.
  StepSeconds(0.9);
  EXPECT_EQ(Scene(), 1) << "the intro loads one second after the tap";
  StepSeconds(0.3);
  EXPECT_EQ(Scene(), 2);
  StepSeconds(3);
  EXPECT_FALSE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) << "the overlay has blended out";
  // The controller's object is switched off but kept, since later scene switches use the same
  // instance.
  EXPECT_FALSE(Load_Scene_Controller::Instance->gameObject().ActiveSelf());
}

// A start of 40 s leads to scene 8 instead of 2. The last case adds up to 50 s, yet 20 of them
// pass in front of the terms, so only the 30 s of start-up count and the normal intro loads.
TEST_F(StartupTest, LowSpecIsChosenByStartUpTimeButNotByReadingTime) {
  struct Case {
    double startup;
    double reading;
    int scene;
  };
  for (Case c : {Case{0, 0, 2}, Case{40, 0, 8}, Case{30, 20, 2}}) {
    SCOPED_TRACE(c.startup);
    ResetRun();
    FreshEngine();
    // The terms must be open in each case. With the markers of an earlier acceptance still there,
    // the panel would not appear and the click below would fail.
    Storage::Delete(Save::AppPath() / "qen_att");
    Storage::Delete(Save::AppPath() / "qen_term_of_use");
    Boot(c.startup);
    StepSeconds(3 + c.reading);
    ASSERT_TRUE(engine_->Click(CONFIRM));
    StepSeconds(1.5);
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(Load_Scene_Controller::Instance->IsLowSpec(), c.scene == 8);
  }
}

// Covers the choice between world, intro, museum and battle for a run that has both markers, and
// the world number left in the save afterwards.
TEST_F(StartupTest, LaterRunsLoadTheSceneTheSaveChooses) {
  struct Case {
    const char* name;
    bool initialised;
    std::vector<int> watched;
    int world;
    double startup;
    bool museum, battle;
    int scene;
    int correctedWorld;
  };
  // World 1 loads scene 5, or 10 after a slow start. World 7 is corrected to 0, giving scene 4 or
  // 9, and the save is changed as well. A save that is not initialised, or whose watched list
  // lacks 0, goes to the intro with its world untouched. The museum flag beats the world, the
  // battle flag beats both, and the slow start in the last row does not change the battle scene.
  const Case cases[] = {
      {"world 2", true, {0}, 1, 0, false, false, 5, 1},
      {"world 2 slow", true, {0}, 1, 40, false, false, 10, 1},
      {"world 7 corrected", true, {0}, 7, 0, false, false, 4, 0},
      {"world 7 corrected slow", true, {0}, 7, 40, false, false, 9, 0},
      {"intro not seen", true, {1}, 2, 0, false, false, 2, 2},
      {"not initialised", false, {0}, 1, 0, false, false, 2, 1},
      {"museum wins", true, {0}, 1, 0, true, false, 12, 1},
      {"battle wins over museum", true, {0}, 1, 40, true, true, 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRun();
    FreshEngine();
    WriteMarkers();
    WriteSave(c.initialised, c.watched, c.world);
    // Both flags are static. Assigning them in each case keeps one case from inheriting the flags
    // of the one before.
    Museum::isWentToMuseumInside = c.museum;
    AutoBattlerController::isWentToAutoBattler = c.battle;
    Boot(c.startup);
    StepSeconds(4);
    EXPECT_EQ(Scene(), c.scene);
    ASSERT_NE(DataHolder::Data(), nullptr);
    EXPECT_EQ(DataHolder::Data()->Save().currentWorld, c.correctedWorld);
    EXPECT_FALSE(TermsShown());
  }
}

// The missing tracking marker still sends the run through the gate step, which hides the bar, but
// the terms marker keeps the question away and the save's world 0 loads as scene 4.
TEST_F(StartupTest, TermsMarkerWithoutTrackingMarkerLoadsTheSaveDirectly) {
  Storage::Append(Save::AppPath() / "qen_term_of_use", "1");
  WriteSave(true, {0}, 0);
  Boot();
  StepSeconds(1.6);
  EXPECT_FALSE(Load_Scene_Controller::Instance->_loadingBarObject->ActiveSelf());
  StepSeconds(2);
  EXPECT_EQ(Scene(), 4);
  EXPECT_FALSE(TermsShown());
}

TEST_F(StartupTest, ReloadingTheLoadingSceneLeavesOneOfEach) {
  WriteMarkers();
  WriteSave(true, {0}, 0);
  Boot();
  StepSeconds(5);
  ASSERT_EQ(Scene(), 4);
  // Kept to compare later: the instance that survives the reload must be this one and not a copy
  // brought by the reloaded scene.
  auto* controller = Load_Scene_Controller::Instance.Get();
  // A portal switch to world 2: the save says where, the kept controller loads it.
  DataHolder::Data()->Save().currentWorld = 1;
  // Called before scene 1 is loaded, so the overlay already covers the switch while the scenes
  // change.
  controller->OnLoadScene();
  EXPECT_TRUE(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen);
  engine_->LoadSceneAsync(1);
  // Gives duplicates from the reloaded scene time to remove themselves before the counts are
  // taken.
  StepFrames(3);
  EXPECT_EQ(Scene(), 1);
  EXPECT_EQ(Count<Load_Scene_Controller>(), 1u);
  EXPECT_EQ(Count<Loading_Screen_Dont_Destroy>(), 1u);
  EXPECT_EQ(Count<OneTimeInitialize>(), 1u);
  EXPECT_EQ(Count<Scriptable_Object_Holder>(), 1u);
  EXPECT_EQ(Load_Scene_Controller::Instance.Get(), controller);
  EXPECT_FALSE(Scriptable_Object_Holder::isSaveLoading);
  StepSeconds(3);
  EXPECT_EQ(Scene(), 5);
  EXPECT_FALSE(TermsShown());
  // Both entries stem from the first start, one from the splash and one from the first ready
  // scene. A third would mean that the switch had set the resolution again.
  EXPECT_EQ(Device::ResolutionHistory().size(), 2u) << "later switches never set the resolution";
}

// The splash waits while isSaveLoading is true, so a second holder that set the flag and was then
// removed would block the next start. The flag must be down again once the duplicate is gone.
TEST_F(StartupTest, DuplicateHolderNeverLeavesTheLoadingFlagSet) {
  Boot();
  StepFrames(2);
  ASSERT_FALSE(Scriptable_Object_Holder::isSaveLoading);
  auto* second = engine_->CreateObject("Holder2");
  second->AddComponent<Scriptable_Object_Holder>();
  StepFrames(2);
  EXPECT_FALSE(Scriptable_Object_Holder::isSaveLoading);
  EXPECT_EQ(Count<Scriptable_Object_Holder>(), 1u);
}

// Unlike engine_->Click, which goes by path, an injected tap carries only a screen position. It
// has to pass through input and the event system to reach the button, so this also covers the
// button's rectangle.
TEST_F(StartupTest, ATapOnTheTermsButtonAcceptsThemAsAClickDoes) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(TermsShown());
  auto* button = engine_->Find(CONFIRM);
  ASSERT_NE(button, nullptr);
  auto* rect = button->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  Input::InjectTap(rect->ScreenRect().Center());
  StepFrames(3);
  EXPECT_TRUE(Marker("/qen_term_of_use"));
  EXPECT_EQ(Count<EventSystem>(), 1u);
  StepSeconds(2);
  EXPECT_EQ(Scene(), 2);
  EXPECT_EQ(Count<EventSystem>(), 1u) << "the event system is kept across scene loads";
}

// Resetting the save removes both markers, so going through scene 1 again behaves like a first
// run: the consent step writes its marker anew and the run then stops at the terms.
TEST_F(StartupTest, AccountResetAsksTheTermsAgain) {
  Boot();
  StepSeconds(3);
  ASSERT_TRUE(engine_->Click(CONFIRM));
  StepSeconds(3);
  ASSERT_EQ(Scene(), 2);
  DataHolder::Data()->ResetSave();
  EXPECT_FALSE(Marker("/qen_att"));
  EXPECT_FALSE(Marker("/qen_term_of_use"));
  Load_Scene_Controller::Instance->OnLoadScene();
  engine_->LoadSceneAsync(1);
  StepSeconds(3);
  EXPECT_EQ(Scene(), 1);
  EXPECT_TRUE(Marker("/qen_att")) << "the consent step handed over again";
  EXPECT_TRUE(TermsShown());
  EXPECT_EQ(Count<Load_Scene_Controller>(), 1u);
}

// The expected sizes are 0.9, 0.6 and 0.45 of the native size. For 0.45, 1085 gives 488.25 and so
// 488, and 1925 gives 866.25 and so 866. The cases with 2048 and 2049 MB stand on either side of
// the memory limit that decides the splash size.
TEST_F(StartupTest, ResolutionIsSetInTheSplashAndAtTheFirstReadyOnly) {
  struct Case {
    int memory;
    // Added after the tap here, unlike the reading time in the low-spec test, which passes before
    // it. That is why 50 s lower the second resolution.
    double readingSeconds;
    ResolutionChange splash, ready;
  };
  // 1085 × 1925 makes the half-way roundings visible: 976.5 → 976, 1732.5 → 1732.
  for (Case c :
       {Case{4096, 0, {976, 1732, true}, {651, 1155, true}}, Case{2048, 0, {651, 1155, true}, {651, 1155, true}},
        Case{2049, 50, {976, 1732, true}, {488, 866, true}}}) {
    SCOPED_TRACE(c.memory);
    ResetRun();
    FreshEngine();
    // Restores the default facts before the case sets its own, so values changed elsewhere do not
    // carry over.
    Device::ResetFacts();
    Device::Facts().systemMemoryMB = c.memory;
    Device::Facts().nativeWidth = 1085;
    Device::Facts().nativeHeight = 1925;
    Storage::Delete(Save::AppPath() / "qen_att");
    Storage::Delete(Save::AppPath() / "qen_term_of_use");
    Boot();
    StepSeconds(3);
    // The size is asserted before indexing. Exactly one entry also shows that waiting at the terms
    // sets no resolution.
    ASSERT_EQ(Device::ResolutionHistory().size(), 1u);
    EXPECT_EQ(Device::ResolutionHistory()[0].width, c.splash.width);
    EXPECT_EQ(Device::ResolutionHistory()[0].height, c.splash.height);
    // The time after the tap decides: a long wait before it is the player's, not the device's.
    StepSeconds(20);
    ASSERT_TRUE(engine_->Click(CONFIRM));
    engine_->AddRealtimeSinceStartup(c.readingSeconds);
    StepSeconds(4);
    ASSERT_EQ(Device::ResolutionHistory().size(), 2u);
    EXPECT_EQ(Device::ResolutionHistory()[1].width, c.ready.width);
    EXPECT_EQ(Device::ResolutionHistory()[1].height, c.ready.height);
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    EXPECT_EQ(SettingConst::specTier, SettingConst::SpecTier::High);
  }
}

TEST_F(StartupTest, LoadingBarNeverBelowThirtyPercentAndThirdWordOnlyAbove99) {
  Boot();
  StepSeconds(1.2);
  auto* c = Load_Scene_Controller::Instance.Get();
  ASSERT_NE(c, nullptr);
  struct Case {
    float f;
    float shown;
    const char* prefix;
  };
  for (Case k : {Case{0.0f, 0.3f, "Loading"}, Case{0.2f, 0.3f, "Loading"}, Case{0.449f, 0.449f, "Loading"},
                 Case{0.45f, 0.45f, "Almost there"}, Case{0.99f, 0.99f, "Almost there"}, Case{0.995f, 0.995f, "Ready!"},
                 Case{1.5f, 1.0f, "Ready!"}}) {
    SCOPED_TRACE(k.f);
    c->RefreshLoading(k.f);
    EXPECT_FLOAT_EQ(c->_loadingFillImage->fillAmount, k.shown);
    // rfind with position 0 can only match at the start, so this is a prefix test; the dots after
    // the first two words are left out of the comparison.
    EXPECT_EQ(c->_loadingText->text().rfind(k.prefix, 0), 0u) << c->_loadingText->text();
  }
  EXPECT_EQ(c->_loadingText->text(), "Ready!") << "the third word stands alone";
  // Frame by frame the bar only ever shows at least 0.3.
  for (int i = 0; i < 200; ++i) {
    // No direct RefreshLoading call here: the controller updates the bar from its own progress.
    StepFrames(1);
    EXPECT_GE(c->_loadingFillImage->fillAmount, 0.3f);
  }
}

// Records each change in the number of dots and the frames since the previous change, then checks
// the cycle 2, 3, 4, 2 and its period.
TEST_F(StartupTest, DotsCycleTwoToFourEveryHalfSecond) {
  Boot();
  StepSeconds(1.0);
  auto* c = Load_Scene_Controller::Instance.Get();
  std::vector<std::size_t> dots;
  std::vector<int> gaps;
  int sinceChange = 0;
  std::size_t last = 0;
  for (int frame = 0; frame < 200; ++frame) {
    StepFrames(1);
    ++sinceChange;
    // Called after the frame with a low progress, so the text holds the first word whatever the
    // real load has reached.
    c->RefreshLoading(0.1f);
    // What follows the word is only dots: "Loading..." has 10 characters, less 7 leaves 3.
    std::size_t n = c->_loadingText->text().size() - std::string("Loading").size();
    if (n != last) {
      // The first change is just the step from the initial 0, and the second ends a period that
      // began before the loop, so measuring starts with the third.
      if (dots.size() >= 2) gaps.push_back(sinceChange);  // whole periods only
      dots.push_back(n);
      last = n;
      sinceChange = 0;
    }
  }
  ASSERT_GE(dots.size(), 5u);
  for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_EQ(dots[i], dots[i - 1] == 4 ? 2 : dots[i - 1] + 1);
  // Half a second is 30 frames at 60 per second; one more is allowed because the period need not
  // end exactly on a frame.
  for (int g : gaps) EXPECT_TRUE(g == 30 || g == 31) << g;
}

// Having a column in the table is not enough to be chosen: Klingon has one and still yields
// English, while Finnish, which has none, yields Philippine. A regional name such as "Spanish
// (Mexico)" falls back to the plain language.
TEST_F(StartupTest, FirstLanguageChoiceFollowsTheDevice) {
  Localization::LoadTableText(
      "Key,English,Philippine,Spanish,Klingon\nCode,en,en-PH,es,tlh\nhello,Hello,Kumusta,Hola,nuqneH\n");
  struct Case {
    const char* device;
    const char* language;
  };
  for (Case c : {Case{"Finnish", "Philippine"}, Case{"Spanish (Mexico)", "Spanish"}, Case{"Klingon", "English"}}) {
    SCOPED_TRACE(c.device);
    // ChooseLanguage leaves 1 under this key, so it is removed to make each case a first choice.
    Prefs::DeleteKey("initialDefaultLocalize");
    Device::Facts().systemLanguage = c.device;
    // The object stays inactive and ChooseLanguage is called by hand, so only the language step is
    // exercised.
    auto* o = engine_->CreateObject("Splash", nullptr, false);
    auto* fake = o->AddComponent<FakeScene>();
    fake->_isCalculatePhoneSpecs = false;
    fake->ChooseLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), c.language);
    EXPECT_EQ(Prefs::GetInt("initialDefaultLocalize"), 1);
  }
  EXPECT_EQ(FakeScene::MapDeviceLanguage("Portuguese"), "Portuguese (Brazil)");
}

// The checks after 2.9 s and 3.1 s enclose the three-second wait; the two frames spent loading the
// scene are too short to matter.
TEST_F(StartupTest, ExitSceneQuitsAfterThreeSeconds) {
  Boot();
  engine_->LoadSceneAsync(3);
  StepFrames(2);
  ASSERT_EQ(Scene(), 3);
  StepSeconds(2.9);
  EXPECT_FALSE(engine_->QuitRequested());
  StepSeconds(0.2);
  EXPECT_TRUE(engine_->QuitRequested());
}

TEST_F(StartupTest, SplashWaitsForTheSaveAndPendingLoads) {
  Boot();
  StepFrames(1);
  ASSERT_EQ(Scene(), 0);
  // Set by hand to stand for a holder that is still loading. Two seconds would otherwise be enough
  // to leave the splash.
  Scriptable_Object_Holder::isSaveLoading = true;
  StepSeconds(2);
  EXPECT_EQ(Scene(), 0) << "held while the holder still loads";
  AssetReference slow{"NotThere", ""};
  // Started before the flag is released, so the splash passes straight from one reason to wait to
  // the other. The asset does not exist, and its failure must still end the pending load.
  GetAsset::Instance->Load([](TemplatePtr) {}, &slow);
  Scriptable_Object_Holder::isSaveLoading = false;
  StepFrames(3);
  StepSeconds(0.5);
  EXPECT_EQ(Scene(), 1) << "a failed load ends its wait as well";
}

// Index 1 of the colour lists is the portal look and index 0 the normal one. OnLoadScene reads
// isWarping at each call, so the same controller must be able to switch both ways.
TEST_F(StartupTest, PortalSwitchTakesThePortalLook) {
  WriteMarkers();
  WriteSave(true, {0}, 0);
  Boot();
  StepSeconds(5);
  ASSERT_EQ(Scene(), 4);
  auto* c = Load_Scene_Controller::Instance.Get();
  PortalWarping::isWarping = true;
  c->OnLoadScene();
  EXPECT_EQ(c->_fillBoxImage->color, c->fillBoxColors[1]);
  EXPECT_EQ(c->_loadingFillImage->color, c->fillAmountColors[1]);
  EXPECT_FALSE(c->_splashScreenObject->ActiveSelf());
  // Colours and splash change within the call, but the portal object is only expected a few frames
  // later.
  StepFrames(3);
  ASSERT_TRUE(c->_portalLoadingObject);
  EXPECT_TRUE(c->_portalLoadingObject->ActiveSelf());
  EXPECT_EQ(c->_portalLoadingObject->SiblingIndex(), 3);
  PortalWarping::isWarping = false;
  c->OnLoadScene();
  EXPECT_EQ(c->_fillBoxImage->color, c->fillBoxColors[0]);
  // No frames are stepped here: once the object exists, the return to the normal look hides it
  // within the call.
  EXPECT_FALSE(c->_portalLoadingObject->ActiveSelf());
  EXPECT_TRUE(c->_splashScreenObject->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
