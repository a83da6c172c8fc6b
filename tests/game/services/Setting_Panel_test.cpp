/*
 * Runs the settings panel against a scene built in the fixture: toggles, mail count and mail box,
 * restore of purchases, consent and the doors to other panels. Sounds go to a recording back-end,
 * links into a vector, and the shop answers from a scripted list. A test prepares its data, opens
 * the panel, raises a click and then steps frames or seconds, because the waits, time-outs and
 * hand-overs between panels advance with engine time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/panels/LanguagePanel.hpp"
#include "game/presentation/flow/Loading.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/services/AccountDeletionPanel.hpp"
#include "game/services/EmailUsPanel.hpp"
#include "game/services/FacebookConnectPanel.hpp"
#include "game/services/FacebookController.hpp"
#include "game/services/MailBoxPanel.hpp"
#include "game/services/Mail_Controller.hpp"
#include "game/services/MoreGamesPanel.hpp"
#include "game/services/Setting_Alert.hpp"
#include "game/services/Setting_Panel.hpp"
#include "game/services/Setting_Toggle.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/shop/AdsController.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/Restore_Purchase_Panel.hpp"
#include "game/visitors/ReviewManPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;
using State = IAP_Controller::RestorePurchaseState;

// Builds a panel of the given type with one body child. The root stays inactive until both panel
// lists are filled, so the component wakes up with them in place. The returned pointer belongs to
// the scene object and dies with it.
template <class T>
T* ScenePanel(const char* name) {
  auto* root = GameObject::Create(name, nullptr, false);
  auto* body = GameObject::Create("Body", root);
  auto* panel = root->AddComponent<T>();
  panel->objsPanel = {body};
  panel->objsPanelToHide = {body};
  root->SetActive(true);
  return panel;
}

// Holds the parts nearly all tests share. The mail controller, the mail box, the ads controller
// and the panels behind the doors are left out; a test that needs one creates it, and some tests
// rely on its absence.
class SettingPanelTest : public EngineTest {
 protected:
  SettingPanelTest() {
    // The Instance handles are static, so they are cleared before the objects of this test are
    // created.
    SFX_Controller::Instance.Reset();
    Audio_Pooling::Instance.Reset();
    Setting_Panel::Instance.Reset();
    Tap_Blocker::Instance.Reset();
    ToastMessage::Instance.Reset();
    Loading::Instance.Reset();
    IAP_Controller::Instance.Reset();
    AdsController::Instance.Reset();
    Restore_Purchase_Panel::Instance.Reset();
    MailBoxPanel::Instance.Reset();
    Mail_Controller::Instance.Reset();
    Device::ResetFacts();
    // Online is the normal case here; offline tests switch it off before they open the panel.
    Device::Facts().internetReachable = true;
    Localization::Reset();
    // A tiny table with recognisable texts, so a toast such as "No internet" shows which key was
    // used. "Nothing to restore." is not in it and therefore does not come from this table.
    Localization::LoadTableText(
        "Key,English\nCode,en\nnetwork_error_warning,No internet\nwarning_not_support_device,Not here\n"
        "toggle_on,On\ntoggle_off,Off\n");
    recorder_ = std::make_shared<RecordingAudioBackend>();
    // The former back-end is kept and put back in the destructor, as the setting outlives the
    // test.
    previous_ = Audio::SetBackend(recorder_);
    Prefs::Open(data_.Path());
    // The current world needs its data first: the follow test reads and compares the gems in that
    // world's inventory.
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    // Records the address instead of opening it, and returns true to report success. The function
    // captures this fixture, so the destructor has to remove it.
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

    auto* blockerObject = GameObject::Create("Tap_Blocker", nullptr, false);
    blocker_ = blockerObject->AddComponent<Tap_Blocker>();
    blocker_->objTapBlock = GameObject::Create("Block", blockerObject, false);
    blockerObject->SetActive(true);
    auto* toastObject = GameObject::Create("Toast", nullptr, false);
    auto* toastMain = GameObject::Create("Main", toastObject, false);
    toast_ = toastObject->AddComponent<ToastMessage>();
    toast_->_objMain = toastMain;
    toast_->_messageText = GameObject::Create("Message", toastMain)->AddComponent<Text>();
    toastObject->SetActive(true);
    auto* loadingObject = GameObject::Create("Loading", nullptr, false);
    loading_ = loadingObject->AddComponent<Loading>();
    loading_->objLoading = GameObject::Create("Indicator", loadingObject, false);
    loadingObject->SetActive(true);
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    restorePanel_ = ScenePanel<Restore_Purchase_Panel>("RestorePanel");

    auto* alertObject = GameObject::Create("Alert", nullptr, false);
    alert_ = alertObject->AddComponent<Setting_Alert>();
    alert_->objAlert = GameObject::Create("Badge", alertObject);
    alert_->_alertAmountObject = GameObject::Create("Amount", alertObject);
    alert_->_alertJustOneObject = GameObject::Create("JustOne", alertObject);
    alert_->_alertCountText = alert_->_alertAmountObject->AddComponent<Text>();
    alertObject->SetActive(true);

    auto* root = GameObject::Create("Setting", nullptr, false);
    auto* body = GameObject::Create("Body", root);
    // The pointer to member lets one helper make all four kinds of toggle. btnOn sits on the
    // object shown while the setting is on, so clicking it switches the setting off; btnOff
    // switches it on again.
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
    auto button = [&](const char* name) { return GameObject::Create(name, body)->AddComponent<Button>(); };
    mailBox_ = button("MailBox");
    restore_ = button("Restore");
    consent_ = button("Consent");
    redDot_ = GameObject::Create("RedDot", body);
    mailText_ = GameObject::Create("MailAmount", body)->AddComponent<Text>();
    panel_ = root->AddComponent<Setting_Panel>();
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->sfxToggle = sfxToggle_;
    panel_->bgmToggle = bgmToggle_;
    panel_->shakeToggle = shakeToggle_;
    panel_->notificationToggle = notificationToggle_;
    panel_->btnInstagram = instagram_;
    panel_->objInstagramBubbleReward = bubble_;
    panel_->btnMailBox = mailBox_;
    panel_->btnRestorePurchase = restore_;
    panel_->_revokeConsentButton = consent_;
    panel_->objMailBoxRedDot = redDot_;
    panel_->_mailAmountText = mailText_;
    // Everything is wired by now. Waking up already decides whether the consent button shows, so a
    // button assigned later would miss that.
    root->SetActive(true);
    // Subscribed after activation, so the vectors hold just the changes raised by opening or by
    // taps.
    subs_ += Setting_Panel::onSfxChanged().Subscribe([this](float v) { sfxEvents_.push_back(v); });
    subs_ += Setting_Panel::onBgmChanged().Subscribe([this](float v) { bgmEvents_.push_back(v); });
  }
  ~SettingPanelTest() override {
    // The registered save is a member of this fixture, so the global pointer must be dropped
    // before the member is destroyed.
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
    LinkOpener::SetOpener(nullptr);
    Audio::SetBackend(previous_);
    Prefs::Close();
    TemplateLibrary::Reset();
    Localization::Reset();
    Device::ResetFacts();
  }
  std::size_t Taps() const { return recorder_->CountOf("sfx_button_tap"); }
  // Enters through the handler for the button in the world. The two frames let the panel open and
  // a mail list, which is delivered in a later frame, arrive.
  void Open() {
    panel_->Setting_UI_onWorldButtonTap();
    StepFrames(2);
  }
  // Adds a finished record for tutorial 1. The mail box button and the reward badge stay hidden
  // without it.
  void TutorialDone() { save_.tutorial_Inventory.datas.push_back({1, 5, true}); }
  // An empty result means that no toast is showing, so comparing with an empty string checks that
  // nothing was said.
  std::string Toasted() const { return toast_->IsShown() ? toast_->_messageText->text() : ""; }
  // The game database of the holder, with packs of the given worlds under one product.
  void Packs(const std::string& sku, std::vector<int> worlds) {
    auto db = std::make_shared<Game_Database>();
    // All packs share one product and differ in their world. An empty list gives a database that
    // does not know the product.
    for (int w : worlds) {
      IAP_Pack_Data pack;
      pack.sku = sku;
      pack.worldIndex = w;
      db->iap_Pack_Datas.push_back(pack);
    }
    auto* holderObject = GameObject::Create("Holder", nullptr, false);
    auto* holder = holderObject->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = db;
    DataHolder::SetData(holder);
  }

  Save save_;
  std::shared_ptr<RecordingAudioBackend> recorder_;
  std::shared_ptr<AudioBackend> previous_;
  std::shared_ptr<Audio_Controller> catalogue_;
  Setting_Toggle *sfxToggle_, *bgmToggle_, *shakeToggle_, *notificationToggle_;
  Button* instagram_ = nullptr;
  Button *mailBox_ = nullptr, *restore_ = nullptr, *consent_ = nullptr;
  GameObject* bubble_ = nullptr;
  GameObject* redDot_ = nullptr;
  Text* mailText_ = nullptr;
  Setting_Panel* panel_ = nullptr;
  Tap_Blocker* blocker_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Loading* loading_ = nullptr;
  IAP_Controller* shop_ = nullptr;
  Restore_Purchase_Panel* restorePanel_ = nullptr;
  Setting_Alert* alert_ = nullptr;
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
  // Storing the defaults is not a change made by the player, so it makes no tap sound and raises
  // no event.
  EXPECT_EQ(Taps(), 0u);
  EXPECT_TRUE(sfxEvents_.empty());
  EXPECT_TRUE(bgmEvents_.empty());
}

TEST_F(SettingPanelTest, OpeningRaisesAChangeOnlyForAValueItChanged) {
  Prefs::SetFloat("sfx", 0.5f);
  Prefs::SetFloat("bgm", 0.0f);
  // Opening rounds the effects volume from 0.5 down to 0, which is a change and raises one event
  // with 0. The music is already 0, so nothing is raised for it.
  Open();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sfx"), 0.0f);
  EXPECT_EQ(sfxEvents_, (std::vector<float>{0.0f}));
  EXPECT_TRUE(bgmEvents_.empty());
  float db = 0;
  catalogue_->SfxMixer()->GetFloat("Volume", db);
  // The mixer works in decibels: a stored volume of 0 has to arrive there as -80.
  EXPECT_FLOAT_EQ(db, -80.0f);
}

TEST_F(SettingPanelTest, AHalfVolumeReadsAsOffAndIsStoredAsZeroAtTheNextOpening) {
  Prefs::SetFloat("sfx", 0.5f);
  // The toggle reads 0.5 as off before the panel has opened; the stored number is brought into
  // line only by the opening.
  EXPECT_FALSE(sfxToggle_->IsOn());
  Open();
  EXPECT_FALSE(sfxToggle_->IsOn());
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sfx"), 0.0f);
  EXPECT_FALSE(sfxToggle_->objsToggleOn[0]->ActiveSelf());
}

TEST_F(SettingPanelTest, SwitchingEffectsOffRecordsNoTapAfterTheChangeAndMusicOffStillDoes) {
  Open();
  std::size_t atChange = 0;
  // Notes the number of taps at the moment of the change. A tap recorded before that is allowed,
  // but none may follow once effects are off.
  auto mark = Setting_Panel::onSfxChanged().Subscribe([&](float) { atChange = Taps(); });
  sfxToggle_->btnOn->onClick.Raise();
  ASSERT_EQ(sfxEvents_, (std::vector<float>{0.0f}));
  StepFrames(1);
  EXPECT_EQ(Taps(), atChange);
  // Effects go on again, since the tap of the music toggle could not be recorded while they are
  // off.
  sfxToggle_->btnOff->onClick.Raise();
  // Read after the click above, so the increase checked below comes from the music toggle alone.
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
  StepSeconds(0.2);
  // With g gems at the start, the first tap gives g + 5 and the second leaves g + 5. Both taps add
  // a link, while the followed list keeps a single 2.
  EXPECT_EQ(inv.GetStorageAmount(CurrencyType::Gem), gems + 5);
  EXPECT_FALSE(bubble_->ActiveSelf());
  instagram_->onClick.Raise();
  EXPECT_EQ(inv.GetStorageAmount(CurrencyType::Gem), gems + 5);
  EXPECT_EQ(links_, (std::vector<std::string>{Setting_Panel::INSTAGRAM_URL, Setting_Panel::INSTAGRAM_URL}));
  EXPECT_EQ(save_.socialMediaFollowed, (std::vector<int>{2}));
}

TEST_F(SettingPanelTest, TheFirstFollowCountsTheBadgeDown) {
  TutorialDone();
  // Nothing is followed yet, so the badge starts at 3. From here on the test does not refresh it;
  // the follow event has to bring it to 2.
  alert_->OnRefreshNotification();
  ASSERT_EQ(alert_->_alertCountText->text(), "3");
  Open();
  instagram_->onClick.Raise();
  EXPECT_EQ(alert_->_alertCountText->text(), "2");
  EXPECT_TRUE(alert_->objAlert->ActiveSelf());
  instagram_->onClick.Raise();
  EXPECT_EQ(alert_->_alertCountText->text(), "2");
}

TEST_F(SettingPanelTest, LinksAreHttpsAddressesThatPassTheOpener) {
  for (const char* url : {Setting_Panel::TWITTER_URL, Setting_Panel::INSTAGRAM_URL, Setting_Panel::FACEBOOK_URL,
                          Setting_Panel::POLICY_URL, Setting_Panel::RELEASE_NOTES_URL, Setting_Panel::MAKER_SITE_URL}) {
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(std::string(url).rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(LinkOpener::IsAllowed(url)) << url;
  }
}

// ---- mail count and mail box

TEST_F(SettingPanelTest, AnEmptyMailListShowsZeroWithoutADotOnceTheTutorialIsDone) {
  auto* mail = GameObject::Create("Mail")->AddComponent<Mail_Controller>();
  mail->mailBackend = [](Mail_Controller::MailListCallback answer) { answer({}); };
  // Switched on by hand, so the check below proves that opening with no mail turns it off.
  redDot_->SetActive(true);
  Open();
  EXPECT_FALSE(mailBox_->gameObject().ActiveSelf());  // tutorial 1 not done yet
  EXPECT_EQ(mailText_->text(), "0");
  EXPECT_FALSE(redDot_->ActiveSelf());
  TutorialDone();
  // The list is asked for once per panel, so the count is passed in directly to make the panel
  // look at the tutorial again.
  panel_->MailBoxPanel_onMailCountRefresh(0);
  EXPECT_TRUE(mailBox_->gameObject().ActiveSelf());
  panel_->Setting_UI_onWorldButtonTap();  // asked once per panel object
  StepFrames(2);
  EXPECT_EQ(mail->requestCount, 1);
}

TEST_F(SettingPanelTest, AMailBoxThatNeverAnswersEndsTheWaitWithTheNetworkWarning) {
  GameObject::Create("Mail")->AddComponent<Mail_Controller>();  // no back-end: never answers
  ScenePanel<MailBoxPanel>("MailBox");
  Open();
  mailBox_->onClick.Raise();
  StepFrames(2);
  EXPECT_TRUE(blocker_->IsTapBlocking());
  // Stops about a second short of the limit: the tap blocker must still be on and no warning
  // shown.
  StepSeconds(Setting_Panel::MAIL_BOX_TIME_OUT - 1.0);
  EXPECT_TRUE(blocker_->IsTapBlocking());
  EXPECT_EQ(Toasted(), "");
  // Goes just past the limit, as -1.0 + 1.05 leaves a margin of 0.05 seconds.
  StepSeconds(1.05);
  EXPECT_EQ(Toasted(), "No internet");
  // The blocker is released shortly after the warning, not in the same frame, so it gets a little
  // more time.
  StepSeconds(0.12);
  EXPECT_FALSE(blocker_->IsTapBlocking());
  EXPECT_FALSE(loading_->IsLoadingActive());
}

TEST_F(SettingPanelTest, AMailListClosesTheSettingsOpensTheBoxAndStopsTheTimeOut) {
  TutorialDone();
  auto* mail = GameObject::Create("Mail")->AddComponent<Mail_Controller>();
  mail->mailBackend = [](Mail_Controller::MailListCallback answer) { answer({{1, 11, "a", ""}, {2, 12, "b", ""}}); };
  auto* box = ScenePanel<MailBoxPanel>("MailBox");
  Open();
  EXPECT_EQ(mailText_->text(), "2");
  EXPECT_TRUE(redDot_->ActiveSelf());
  mailBox_->onClick.Raise();
  StepSeconds(1.0);
  EXPECT_TRUE(box->IsAnyPanelOpen());
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  EXPECT_FALSE(blocker_->IsTapBlocking());
  // Waits a whole time-out more. A timer left running after the list arrived would show the
  // network warning in this span.
  StepSeconds(Setting_Panel::MAIL_BOX_TIME_OUT);
  EXPECT_EQ(Toasted(), "");
}

TEST_F(SettingPanelTest, OfflineTheMailBoxOnlyWarns) {
  Device::Facts().internetReachable = false;
  ScenePanel<MailBoxPanel>("MailBox");
  Open();
  mailBox_->onClick.Raise();
  // No frame is stepped after the click: the warning comes at once, and the wait with its blocker
  // does not start.
  EXPECT_EQ(Toasted(), "No internet");
  EXPECT_FALSE(blocker_->IsTapBlocking());
}

// ---- restore of earlier purchases

TEST_F(SettingPanelTest, ARestoreLeftInRestoringSaysNothingToRestoreFourToSevenSecondsLater) {
  // The shop reports that it is restoring and then sends nothing more, so the panel has to end the
  // wait by itself.
  shop_->restoreAnswers = {State::restoring};
  Open();
  restore_->onClick.Raise();
  EXPECT_TRUE(loading_->IsLoadingActive());
  EXPECT_TRUE(blocker_->IsTapBlocking());
  EXPECT_EQ(shop_->restorePurchasesCount, 1);
  double waited = 0;
  // Steps frame by frame to measure when the toast appears. The limit of 20 seconds ends the loop
  // if it does not come.
  while (Toasted().empty() && waited < 20) {
    StepFrames(1);
    waited += STEP;
  }
  EXPECT_GE(waited, 4.0);
  // The extra 0.1 allows for whole frames and for the small error of adding up the steps.
  EXPECT_LE(waited, 7.1);
  EXPECT_EQ(Toasted(), "Nothing to restore.");
  EXPECT_FALSE(loading_->IsLoadingActive());
  EXPECT_FALSE(panel_->isRestoreBtnTap);
  // The toast appears while taps are still blocked; the release follows within the next 0.12
  // seconds.
  EXPECT_TRUE(blocker_->IsTapBlocking());
  StepSeconds(0.12);
  EXPECT_FALSE(blocker_->IsTapBlocking());
}

// One scripted run of the shop: the answers it gives in order, the seconds after which the panel
// must be idle again, and the toast expected by then.
struct RestoreAnswerCase {
  const char* name;
  std::vector<State> answers;
  double within;
  const char* toast;
};

TEST_F(SettingPanelTest, EveryRestoreAnswerOrNoneEndsIdle) {
  const RestoreAnswerCase cases[] = {
      {"not ready", {State::notInit}, 0.1, "No internet"},
      {"not supported", {State::notSupport}, 0.1, "Not here"},
      {"restoring", {State::restoring}, 7.1, "Nothing to restore."},
      {"no answer", {}, Setting_Panel::RESTORE_TIME_OUT + 0.1, "Nothing to restore."},
  };
  // Opened once for all cases. None of these answers closes the settings, so each case must leave
  // the button ready for the next tap.
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shop_->restoreAnswers = c.answers;
    restore_->onClick.Raise();
    ASSERT_TRUE(loading_->IsLoadingActive());
    StepSeconds(c.within);
    EXPECT_EQ(Toasted(), c.toast);
    EXPECT_FALSE(loading_->IsLoadingActive());
    EXPECT_FALSE(panel_->isRestoreBtnTap);
    StepSeconds(0.12);
    EXPECT_FALSE(blocker_->IsTapBlocking());
    StepSeconds(2.0);  // the toast goes
  }
  EXPECT_EQ(restorePanel_->foundToRestoreCount, 0);
}

TEST_F(SettingPanelTest, ARestoredAnswerAfterTheTimeOutStillShowsWhatWasFound) {
  shop_->restoreAnswers = {};
  Open();
  restore_->onClick.Raise();
  StepSeconds(Setting_Panel::RESTORE_TIME_OUT + 0.1);
  ASSERT_EQ(Toasted(), "Nothing to restore.");
  // Raised by hand as the late answer of the shop. The time-out ended the wait but not the
  // interest in a find, so the restore panel still opens.
  IAP_Controller::onRestorePurchase().Raise(State::restored);
  StepFrames(2);
  EXPECT_EQ(restorePanel_->foundToRestoreCount, 1);
  EXPECT_TRUE(restorePanel_->IsAnyPanelOpen());
  EXPECT_FALSE(loading_->IsLoadingActive());
  IAP_Controller::onRestorePurchase().Raise(State::restored);  // only once per restore
  StepFrames(2);
  EXPECT_EQ(restorePanel_->foundToRestoreCount, 1);
}

TEST_F(SettingPanelTest, ARestoredAnswerInTimeClosesTheSettingsAndShowsTheRestorePanel) {
  shop_->restoreAnswers = {State::restoring, State::restored};
  Open();
  restore_->onClick.Raise();
  StepSeconds(1.0);
  EXPECT_EQ(restorePanel_->foundToRestoreCount, 1);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  // That makes 9 seconds since the tap, beyond the 7 in which a restore left hanging would have
  // reported nothing to restore.
  StepSeconds(8.0);
  EXPECT_EQ(Toasted(), "");
}

// The worlds of the packs that share the product, and whether the panel should then restore it
// without asking the shop.
struct LocalRestoreCase {
  const char* name;
  std::vector<int> packWorlds;
  bool foundLocally;
};

TEST_F(SettingPanelTest, OnlyProductsOfThisWorldOrOfNoWorldRestoreLocally) {
  // The current world is 0. A pack for world 1 alone sends the request to the shop; 0 or -1
  // restores locally, one match among several is enough, and so is a product with no pack at all.
  const LocalRestoreCase cases[] = {
      {"pack of another world", {1}, false}, {"pack of this world", {0}, true},        {"pack of no world", {-1}, true},
      {"no pack at all", {}, true},          {"this and another world", {0, 2}, true},
  };
  save_.currentWorld = 0;
  save_.restore_Purchase.readyToRestoreSkus = {"thornveil_pack"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Packs("thornveil_pack", c.packWorlds);
    // If the shop is asked, this answer ends the attempt quickly, so no long wait runs into the
    // next case.
    shop_->restoreAnswers = {State::notInit};
    // The counters run on through all cases, so each case compares against its own starting
    // values.
    const int asked = shop_->restorePurchasesCount;
    const int found = restorePanel_->foundToRestoreCount;
    Open();
    restore_->onClick.Raise();
    StepSeconds(1.0);
    EXPECT_EQ(restorePanel_->foundToRestoreCount - found, c.foundLocally ? 1 : 0);
    EXPECT_EQ(shop_->restorePurchasesCount - asked, c.foundLocally ? 0 : 1);
    restorePanel_->HideNow();
    // Gives the toast of a case that went to the shop time to disappear before the next one.
    StepSeconds(2.0);
  }
}

TEST_F(SettingPanelTest, OfflineARestoreWarnsAndDoesNotAskTheShop) {
  Device::Facts().internetReachable = false;
  Open();
  restore_->onClick.Raise();
  EXPECT_EQ(Toasted(), "No internet");
  // The connection is checked before the shop is asked, so its counter stays at 0 and no loading
  // sign appears.
  EXPECT_EQ(shop_->restorePurchasesCount, 0);
  EXPECT_FALSE(loading_->IsLoadingActive());
}

// ---- consent

TEST_F(SettingPanelTest, TwoConsentTapsResetTwiceAndOpenTheFormOnceASecondAfterTheLast) {
  auto* ads = GameObject::Create("Ads")->AddComponent<AdsController>();
  Open();
  consent_->onClick.Raise();
  StepSeconds(0.5);
  consent_->onClick.Raise();
  EXPECT_EQ(ads->resetConsentCount, 2);
  // Now 1.4 seconds after the first tap but 0.9 after the second. The form is still closed, so the
  // second tap restarted the delay.
  StepSeconds(0.9);
  EXPECT_EQ(ads->openPrivacyOptionsCount, 0);
  StepSeconds(0.15);
  EXPECT_EQ(ads->openPrivacyOptionsCount, 1);
  // A delay left over from the first tap would open the form a second time in this span.
  StepSeconds(3.0);
  EXPECT_EQ(ads->openPrivacyOptionsCount, 1);
}

TEST_F(SettingPanelTest, TheConsentButtonShowsOnlyWhenTheAdNetworkAsks) {
  EXPECT_FALSE(consent_->gameObject().ActiveSelf());
  AdsController::isConsentOrPrivacyOptionsRequired = true;
  // The fixture's panel has already decided to hide its button, so a second one is built that
  // wakes up with the flag set.
  auto* root = GameObject::Create("Second", nullptr, false);
  auto* button = GameObject::Create("Consent", root)->AddComponent<Button>();
  root->AddComponent<Setting_Panel>()->_revokeConsentButton = button;
  root->SetActive(true);
  EXPECT_TRUE(button->gameObject().ActiveSelf());
}

// ---- doors to other panels

struct DoorCase {
  const char* name;
  // Calls the handler behind the door directly, so the case needs no button in the scene.
  std::function<void(Setting_Panel&)> tap;
  std::function<Base_Panel*()> make;
};

TEST_F(SettingPanelTest, EachDoorClosesTheSettingsAndOpensItsPanel) {
  EmailUsPanel::Instance.Reset();
  LanguagePanel::Instance.Reset();
  ReviewManPanel::Instance.Reset();
  WhatNewPanel::Instance.Reset();
  MoreGamesPanel::Instance.Reset();
  AccountDeletionPanel::Instance.Reset();
  const DoorCase cases[] = {
      {"e-mail us", [](Setting_Panel& p) { p.OnEmailTap(); }, [] { return ScenePanel<EmailUsPanel>("EmailUs"); }},
      {"languages", [](Setting_Panel& p) { p.OnLanguagesTap(); }, [] { return ScenePanel<LanguagePanel>("Language"); }},
      {"rate us", [](Setting_Panel& p) { p.OnRateUsTap(); }, [] { return ScenePanel<ReviewManPanel>("Reviewman"); }},
      {"what's new", [](Setting_Panel& p) { p.OnWhatsNewTap(); }, [] { return ScenePanel<WhatNewPanel>("WhatNew"); }},
      {"more games", [](Setting_Panel& p) { p.OnMoreGamesTap(); },
       [] { return ScenePanel<MoreGamesPanel>("MoreGames"); }},
      {"delete account", [](Setting_Panel& p) { p.OnDeleteAccountTap(); },
       [] { return ScenePanel<AccountDeletionPanel>("AccountDeletion"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The target exists before the tap, because the handler looks for its panel at that moment.
    Base_Panel* target = c.make();
    Open();
    ASSERT_TRUE(panel_->IsAnyPanelOpen());
    c.tap(*panel_);
    StepSeconds(1.0);
    EXPECT_TRUE(target->IsAnyPanelOpen());
    EXPECT_FALSE(panel_->IsAnyPanelOpen());
    // Removes the target before the next case; the frame after it lets the destruction finish.
    Destroy(&target->gameObject());
    StepFrames(1);
  }
}

TEST_F(SettingPanelTest, RateUsOpensTheReviewPanelOnItsRateUsPage) {
  ReviewManPanel::Instance.Reset();
  auto* review = ScenePanel<ReviewManPanel>("Reviewman");
  Open();
  panel_->OnRateUsTap();
  StepFrames(2);
  // The door test sees only that this panel opens; this one checks that it opens on the right
  // page.
  EXPECT_TRUE(review->IsOnRateUsPage());
}

TEST_F(SettingPanelTest, SocialLogInWithoutItsControllerIsNotAvailable) {
  FacebookController::Instance.Reset();
  Open();
  panel_->OnFacebookConnectTap();
  // Without a controller the tap ends in this message at once, with no frame stepped.
  EXPECT_EQ(Toasted(), "Not available right now.");
}

TEST_F(SettingPanelTest, SocialLogInPicksTheLogOutViewOrActsDirectlyWithoutAPanel) {
  FacebookController::Instance.Reset();
  FacebookConnectPanel::Instance.Reset();
  auto* controller = GameObject::Create("Facebook")->AddComponent<FacebookController>();
  Open();
  panel_->OnFacebookConnectTap();  // logged out, no panel: the log-in starts directly
  EXPECT_EQ(controller->loginRequestCount, 1);
  save_.facebookInventory.isLogin = true;
  // With a panel in the scene and the record marked as logged in, the second tap opens the panel
  // in its log-out view instead of acting directly.
  auto* login = ScenePanel<FacebookConnectPanel>("FacebookPanel");
  panel_->OnFacebookConnectTap();
  StepSeconds(1.0);
  EXPECT_TRUE(login->IsAnyPanelOpen());
  EXPECT_TRUE(login->IsLogoutView());
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  // Showing the log-out view must not log the player out by itself.
  EXPECT_TRUE(save_.facebookInventory.isLogin);
}

// ---- texts

TEST(SettingTexts, EveryKeyTheSettingsUseResolvesInEnglish) {
  // The tables are static, so they are cleared before and after. This test loads the game's own
  // files, not the small table of the fixture.
  Localization::Reset();
  for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization"))
    if (e.path().extension() == ".csv") {
      // Stops at the first table that fails to load and names it, instead of reporting its keys as
      // missing later.
      ASSERT_TRUE(Localization::LoadTable(e.path())) << e.path();
    }
  for (const char* key : {"setting_panel_sfx", "setting_panel_bgm", "setting_panel_shake", "setting_panel_notification",
                          "toggle_on", "toggle_off", "network_error_warning", "warning_not_support_device"})
    EXPECT_FALSE(Localization::GetTranslation(key, "English").empty()) << key;
  Localization::Reset();
}

}  // namespace
}  // namespace thornveil
