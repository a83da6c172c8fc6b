/*
 * Drives the settings panel through its toggles and its social link, and checks the stored
 * preferences, the change events, the recorded taps and the reward. The fixture replaces the
 * outside services with its own: a recording audio backend, a preferences store in the test's data
 * folder, a save it owns and a link opener that logs addresses. Opening the panel reads the stored
 * values into the toggles; a button press then changes a value and raises the matching event,
 * which the fixture collects. The static services are put back or cleared when the fixture goes
 * away.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/Audio_Controller.hpp"
#include "game/presentation/Audio_Pooling.hpp"
#include "game/presentation/SFX_Controller.hpp"
#include "game/presentation/Setting_Panel.hpp"
#include "game/presentation/Setting_Toggle.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class SettingPanelTest : public EngineTest {
 protected:
  SettingPanelTest() {
    SFX_Controller::Instance.Reset();
    Audio_Pooling::Instance.Reset();
    Setting_Panel::Instance.Reset();
    recorder_ = std::make_shared<RecordingAudioBackend>();
    // The backend in use before is kept so that the destructor can put it back for later tests.
    previous_ = Audio::SetBackend(recorder_);
    Prefs::Open(data_.Path());
    // The reward test looks up the inventory in the world data, so the current world has to be set
    // up before the save is published.
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    LinkOpener::SetOpener([this](const std::string& url) {
      links_.push_back(url);
      return true;
    });
    catalogue_ = Audio_Controller::CreatePlaceholder();
    auto* cam = GameObject::Create("MainCamera");
    cam->transform().SetPosition({0, 80, 0});
    auto* camera = cam->AddComponent<Camera>();
    GameObject::Create("Audio_Pooling")->AddComponent<Audio_Pooling>();
    auto* sfxObject = GameObject::Create("SFX", nullptr, false);
    auto* sfx = sfxObject->AddComponent<SFX_Controller>();
    sfx->_audioController = catalogue_;
    sfx->_camera = camera;
    sfxObject->SetActive(true);

    auto* root = GameObject::Create("Setting", nullptr, false);
    auto* body = GameObject::Create("Body", root);
    // Builds one toggle; kind is a pointer to the flag that says which setting it stands for, so a
    // single helper serves all four. The on button sits on the object that is shown while the
    // setting is on.
    auto toggle = [&](const char* name, bool Setting_Toggle::*kind) {
      auto* o = GameObject::Create(name, body);
      auto* on = GameObject::Create("On", o);
      auto* t = o->AddComponent<Setting_Toggle>();
      t->*kind = true;
      t->objsToggleOn = {on};
      t->btnOn = on->AddComponent<Button>();
      t->btnOff = GameObject::Create("Off", o)->AddComponent<Button>();
      return t;
    };
    sfxToggle_ = toggle("Sfx", &Setting_Toggle::isSfx);
    bgmToggle_ = toggle("Bgm", &Setting_Toggle::isBgm);
    shakeToggle_ = toggle("Shake", &Setting_Toggle::isShake);
    notificationToggle_ = toggle("Notification", &Setting_Toggle::isNotification);
    instagram_ = GameObject::Create("Instagram", body)->AddComponent<Button>();
    bubble_ = GameObject::Create("InstagramBubble", body);
    panel_ = root->AddComponent<Setting_Panel>();
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->sfxToggle = sfxToggle_;
    panel_->bgmToggle = bgmToggle_;
    panel_->shakeToggle = shakeToggle_;
    panel_->notificationToggle = notificationToggle_;
    panel_->btnInstagram = instagram_;
    panel_->objInstagramBubbleReward = bubble_;
    // Activated last, once the toggles and buttons are assigned, because the panel wakes here and
    // may use them at once.
    root->SetActive(true);
    subs_ += Setting_Panel::onSfxChanged().Subscribe([this](float v) { sfxEvents_.push_back(v); });
    subs_ += Setting_Panel::onBgmChanged().Subscribe([this](float v) { bgmEvents_.push_back(v); });
  }
  // The save and the opener's lambda both point into this fixture, so the static services must let
  // go of them before its members are destroyed.
  ~SettingPanelTest() override {
    SaveStatic::SetSave(nullptr);
    LinkOpener::SetOpener(nullptr);
    Audio::SetBackend(previous_);
    Prefs::Close();
    TemplateLibrary::Reset();
  }
  std::size_t Taps() const { return recorder_->CountOf("sfx_button_tap"); }
  void Open() {
    panel_->Setting_UI_onWorldButtonTap();
    StepFrames(2);
  }

  Save save_;
  std::shared_ptr<RecordingAudioBackend> recorder_;
  std::shared_ptr<AudioBackend> previous_;
  std::shared_ptr<Audio_Controller> catalogue_;
  Setting_Toggle *sfxToggle_, *bgmToggle_, *shakeToggle_, *notificationToggle_;
  Button* instagram_ = nullptr;
  GameObject* bubble_ = nullptr;
  Setting_Panel* panel_ = nullptr;
  std::vector<std::string> links_;
  std::vector<float> sfxEvents_, bgmEvents_;
  Subscriptions subs_;
};

TEST_F(SettingPanelTest, AFreshInstallStoresTheDefaultsSilently) {
  Open();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sfx"), 1.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("bgm"), 1.0f);
  EXPECT_EQ(Prefs::GetInt("isShake"), 1);
  EXPECT_EQ(Prefs::GetInt("isNotification"), 1);
  EXPECT_TRUE(sfxToggle_->IsOn());
  // Writing defaults must neither click nor raise an event: toggles are set from stored values
  // here, not by a press.
  EXPECT_EQ(Taps(), 0u);
  EXPECT_TRUE(sfxEvents_.empty());
  EXPECT_TRUE(bgmEvents_.empty());
}

TEST_F(SettingPanelTest, OpeningRaisesAChangeOnlyForAValueItChanged) {
  Prefs::SetFloat("sfx", 0.5f);
  Prefs::SetFloat("bgm", 0.0f);
  Open();
  // A stored 0.5 is turned into 0 because the toggle knows just on and off, and that change raises
  // one event. Music was already 0, so it raises none.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sfx"), 0.0f);
  EXPECT_EQ(sfxEvents_, (std::vector<float>{0.0f}));
  EXPECT_TRUE(bgmEvents_.empty());
  float db = 0;
  // The event also reaches the effects mixer: a value of 0 puts it at -80 dB, the bottom of the
  // volume scale.
  catalogue_->SfxMixer()->GetFloat("Volume", db);
  EXPECT_FLOAT_EQ(db, -80.0f);
}

TEST_F(SettingPanelTest, SwitchingEffectsOffRecordsNoTapAfterTheChangeAndMusicOffStillDoes) {
  Open();
  std::size_t atChange = 0;
  // Notes the number of taps at the moment of the change, so a click played before it is tolerated
  // and one played after it makes the test fail.
  auto mark = Setting_Panel::onSfxChanged().Subscribe([&](float) { atChange = Taps(); });
  // The on button is the one seen while effects are on, so pressing it switches them off and the
  // event carries 0.
  sfxToggle_->btnOn->onClick.Raise();
  ASSERT_EQ(sfxEvents_, (std::vector<float>{0.0f}));
  StepFrames(1);
  EXPECT_EQ(Taps(), atChange);
  // Effects are switched on again first, otherwise the tap of the music toggle would be silent and
  // the count could not rise.
  sfxToggle_->btnOff->onClick.Raise();
  std::size_t before = Taps();
  bgmToggle_->btnOn->onClick.Raise();
  EXPECT_EQ(bgmEvents_, (std::vector<float>{0.0f}));
  EXPECT_GT(Taps(), before);
}

TEST_F(SettingPanelTest, FirstFollowOpensTheLinkAndPaysOnceASecondOnlyOpensIt) {
  Open();
  Inventory& inv = save_.GetWorldData(-1)->inventory;
  int gems = inv.GetStorageAmount(CurrencyType::Gem);
  instagram_->onClick.Raise();
  // The reward is checked after a short wait, as it need not arrive within the click itself.
  StepSeconds(0.2);
  EXPECT_EQ(inv.GetStorageAmount(CurrencyType::Gem), gems + 5);
  EXPECT_FALSE(bubble_->ActiveSelf());
  instagram_->onClick.Raise();
  EXPECT_EQ(inv.GetStorageAmount(CurrencyType::Gem), gems + 5);
  EXPECT_EQ(links_, (std::vector<std::string>{Setting_Panel::INSTAGRAM_URL, Setting_Panel::INSTAGRAM_URL}));
  // Two clicks leave a single entry in the save; that entry is what marks the reward as paid.
  EXPECT_EQ(save_.socialMediaFollowed, (std::vector<int>{2}));
}

}  // namespace
}  // namespace thornveil
