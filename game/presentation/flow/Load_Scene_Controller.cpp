/*
 * Drives the loading screen and picks the scene to load. On a first start, Awake resets the screen
 * and delayed calls lead to the first-run check; the consent answer then either loads from the
 * save or shows the terms, whose okay button loads the opening cutscene. Once isInit is set,
 * OnLoadScene itself queues the load one second later. Both paths end in LoadScene, which keeps
 * the running operation in _asyncOperation so that other steps can hold or allow its activation.
 * Update moves the bar until the world reports its zones spawned.
 */
#include "game/presentation/flow/Load_Scene_Controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/Tall_Screen_Layout.hpp"
#include "game/presentation/audio/Audio_Init.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/panels/LanguageItem.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/TermOfUsePanel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Load_Scene_Controller> Load_Scene_Controller::Instance;

Event<>& Load_Scene_Controller::onLoadScene() {
  static Event<> e;
  return e;
}
Event<>& Load_Scene_Controller::onDestroyLoadingScreen() {
  static Event<> e;
  return e;
}

namespace {
double SinceStart() { return Game_Clock::RealtimeSinceStartup(); }
// Rounds to the nearest whole number, with ties going to the even one in the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
int HalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
const char* const WORD_KEYS[4] = {"loading_screen_loading1", "loading_screen_loading2", "loading_screen_loading3", "dot"};
const char* const WORD_FALLBACKS[4] = {"Loading", "Almost there", "Ready!", "."};
}  // namespace

bool Load_Scene_Controller::MarkerExists(const char* marker) { return Storage::Exists(Save::AppPath().string() + marker); }

void Load_Scene_Controller::WriteMarker(const char* marker) {
  const std::string path = Save::AppPath().string() + marker;
  // Deleting first keeps the file at a single "1" however often the marker is written, since the
  // write is an append.
  Storage::Delete(path);
  Storage::Append(path, "1");
}

// Only the cutscene and the three worlds have a low-spec scene; the museum and the auto-battler
// use one index for both. A value outside the enum falls back to 2, the normal cutscene.
int Load_Scene_Controller::SceneIndexFor(Scenes scene, bool isLowSpec) {
  switch (scene) {
    case Scenes::World1Cutscene: return isLowSpec ? 8 : 2;
    case Scenes::World1: return isLowSpec ? 9 : 4;
    case Scenes::World2: return isLowSpec ? 10 : 5;
    case Scenes::World3: return isLowSpec ? 11 : 6;
    case Scenes::MuseumInside: return 12;
    case Scenes::AutoBattler: return 13;
  }
  return 2;
}

void Load_Scene_Controller::Awake() {
  _timeHitPrivacyButton = 0.0;
  // A duplicate made by reloading the loading scene must not undo the check an account reset
  // has just run: the consent step would then never hand over and the terms never show.
  if (!(Instance && _isResetCheckPending)) isReadyToCheckConsent = false;
  if (Instance && Instance.Get() != this) {
    // The flag outlives this return: Start then queues nothing, and OnDestroy leaves the slot to
    // the controller that holds it.
    _isDuplicate = true;
    Destroy(&gameObject());
    return;
  }
  _isUsingPortal = false;
  Instance.Claim(this);
  if (_versionText) _versionText->SetText("v." + Device::Facts().appVersion);
  ApplyTallLayout();
  // Subscriptions and the keep-alive belong to the first start only; after that the kept object
  // already has them.
  if (!isInit) {
    subscriptions_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnGameReadyToPlay(); });
    subscriptions_ += Scene_Events::onATTPanelNextBtnTap.Subscribe([this] { OnATTNextButtonTap(); });
    subscriptions_ += LanguageItem::onLanguageChanged().Subscribe([this] { CleanUpLocalizeLoading(); });
    DontDestroyOnLoad(&gameObject());
  }
  OnLoadScene();
}

void Load_Scene_Controller::OnDestroy() {
  subscriptions_.Clear();
  if (!_isDuplicate) Instance.Release(this);
}

void Load_Scene_Controller::ApplyTallLayout() {
  Tall_Screen_Layout::Apply(_camera, _canvasScaler, _logo, _logoTallParent, _logoNotTallParent, _bottom,
                            _bottomTallParent, _bottomNotTallParent);
}

void Load_Scene_Controller::Start() {
  if (_isDuplicate) return;
  // The first-run check comes 1.5 seconds after Start: one second to the music, then another half
  // second.
  Invoke("WaitABit", ONE, [this] { WaitABit(); });
}

void Load_Scene_Controller::WaitABit() {
  Audio_Init::PlayBackgroundMusic();
  Invoke("WaitABit2", HALF_SECOND, [this] { WaitABit2(); });
}

void Load_Scene_Controller::WaitABit2() {
  if (!isInit) {
    isInit = true;
    // Either marker missing means the player still has a step to answer, so a load already under
    // way is kept from activating and the bar makes room for the panels. With isInit already set,
    // only the readiness flag below changes.
    if (!MarkerExists(Save::TERM_OF_USE_PATH) || !MarkerExists(Save::ATT_PATH)) {
      if (_asyncOperation) _asyncOperation->allowSceneActivation = false;
      if (_loadingBarObject) _loadingBarObject->SetActive(false);
    }
  }
  isReadyToCheckConsent = true;
}

// Ends the wait begun by an account reset. Without a terms marker this goes on as if the next
// button had been tapped, which records the consent step and opens the terms.
void Load_Scene_Controller::OnIOSConsentRespond() {
  _isResetCheckPending = false;
  if (MarkerExists(Save::TERM_OF_USE_PATH)) LoadSceneFromSave();
  else OnATTNextButtonTap();
}

void Load_Scene_Controller::OnATTNextButtonTap() {
  WriteMarker(Save::ATT_PATH);
  if (_attPanelObject) _attPanelObject->SetActive(false);
  ShowPrivacyPolicy();
  Ads::StartInitializePlugIn();
}

void Load_Scene_Controller::ShowPrivacyPolicy() {
  if (_termOfUsePanelObject) {
    if (auto* panel = _termOfUsePanelObject->GetComponent<TermOfUsePanel>()) {
      panel->ShowPanel(0, false);
      _termsShownAt = SinceStart();
    }
    return;
  }
  if (!GetAsset::Instance) return;
  // The callback may run after this controller is gone, so it tests a handle instead of relying on
  // a captured this. The reading clock starts in show, when the panel really opens, so the time
  // spent loading it is not counted as reading.
  Handle<Load_Scene_Controller> self(this);
  GetAsset::Instance->Load(
      [self](TemplatePtr t) {
        if (!self || !t) return;
        GameObject* parent = self->_canvasScaler ? &self->_canvasScaler->gameObject() : &self->gameObject();
        GameObject* created = TemplateLibrary::Instantiate(t.get(), parent);
        if (!created) return;
        self->_termOfUsePanelObject = created;
        auto show = [self] {
          if (!self || !self->_termOfUsePanelObject) return;
          if (auto* panel = self->_termOfUsePanelObject->GetComponent<TermOfUsePanel>()) {
            panel->ShowPanel(0, false);
            self->_termsShownAt = SinceStart();
          }
        };
        if (AddressableLoading::Instance) AddressableLoading::Instance->WaitForLoad(show);
        else show();
      },
      &_termOfUsePanelAA);
}

void Load_Scene_Controller::OnTermOfUseOkayButtonTap() {
  _timeHitPrivacyButton = SinceStart();
  // Terms shown at 10 seconds and accepted at 22 add 12 seconds of reading. The -1 set next marks
  // that no panel is being timed, so another tap adds nothing.
  if (_termsShownAt >= 0.0) _termsReadingSeconds += std::max(0.0, _timeHitPrivacyButton - _termsShownAt);
  _termsShownAt = -1.0;
  if (_termOfUsePanelObject)
    if (auto* panel = _termOfUsePanelObject->GetComponent<TermOfUsePanel>()) panel->HidePanel(false, false, 0.5f, false, true);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestPanelOpen();
  if (_loadingBarObject) _loadingBarObject->SetActive(true);
  WriteMarker(Save::TERM_OF_USE_PATH);
  // Repeated taps restart the one-second delay instead of queuing a second load.
  CancelInvoke("OnTermOfUseOkayButtonTap2");
  Invoke("OnTermOfUseOkayButtonTap2", ONE, [this] { OnTermOfUseOkayButtonTap2(); });
}

void Load_Scene_Controller::OnTermOfUseOkayButtonTap2() {
  // LoadScene replaces _asyncOperation, so activation has to be allowed after it, on the new
  // operation.
  LoadScene(Scenes::World1Cutscene);
  if (_asyncOperation) _asyncOperation->allowSceneActivation = true;
}

// The mode flags win over the save, with the auto-battler ahead of the museum. A save counts only
// if it is initialized and cutscene 0 was watched; otherwise the opening cutscene loads. Worlds
// are stored from 0, so currentWorld 1 gives World2, which is index 5, or 10 on low spec.
void Load_Scene_Controller::LoadSceneFromSave() {
  Ads::StartInitializePlugIn();
  Scenes scene = Scenes::World1Cutscene;
  const Save* save = DataHolder::Data() ? &DataHolder::Data()->Save() : SaveStatic::Save();
  if (Scene_Modes::isWentToAutoBattler) {
    scene = Scenes::AutoBattler;
  } else if (Scene_Modes::isWentToMuseumInside) {
    scene = Scenes::MuseumInside;
  } else if (save && save->isInitialize &&
             std::find(save->cutSceneWatched.begin(), save->cutSceneWatched.end(), 0) != save->cutSceneWatched.end()) {
    switch (save->currentWorld) {
      case 0: scene = Scenes::World1; break;
      case 1: scene = Scenes::World2; break;
      case 2: scene = Scenes::World3; break;
      default: scene = Scenes::World1Cutscene; break;
    }
  }
  LoadScene(scene);
}

void Load_Scene_Controller::LoadScene(Scenes scene) {
  if (!_isSpecInit) {
    _isSpecInit = true;
    // Decided at the first load and kept for later ones. A load 40 seconds after startup with 12
    // seconds of reading counts as 28 and stays normal; 36 seconds without reading is over the
    // limit of 35 and picks low spec.
    _isLowSpec = SinceStart() - _termsReadingSeconds > LOW_SPEC_START_SECONDS;
  }
  _asyncOperation = Owner().LoadSceneAsync(SceneIndexFor(scene, _isLowSpec));
}

void Load_Scene_Controller::OnLoadScene() {
  Ads::HideBannerAd();
  gameObject().SetActive(true);
  _worldLoadingProgression = 0.0f;
  _sceneLoadingProgression = 0.0f;
  _loadingDotTimer = 0.0f;
  if (isInit) World_Controller::loadTime = 0.0f;
  RefreshLoading(0.0f);
  if (Scene_Modes::isPortalWarping) {
    // Entry 1 of each colour list is for portal travel and entry 0 for the ordinary screen; a list
    // too short leaves the image's colour as it is.
    if (fillBoxColors.size() >= 2 && _fillBoxImage) _fillBoxImage->color = fillBoxColors[1];
    if (fillAmountColors.size() >= 2 && _loadingFillImage) _loadingFillImage->color = fillAmountColors[1];
    if (_splashScreenObject) _splashScreenObject->SetActive(false);
    if (_portalLoadingObject) {
      _portalLoadingObject->SetActive(true);
    } else if (GetAsset::Instance) {
      Handle<Load_Scene_Controller> self(this);
      GetAsset::Instance->Load(
          [self](TemplatePtr t) {
            if (!self || !t) return;
            GameObject* parent = self->_canvasScaler ? &self->_canvasScaler->gameObject() : &self->gameObject();
            GameObject* created = TemplateLibrary::Instantiate(t.get(), parent, false);
            if (!created) return;
            created->SetSiblingIndex(3);
            self->_portalLoadingObject = created;
            Handle<GameObject> portal(created);
            auto show = [portal] {
              if (portal) portal->SetActive(true);
            };
            if (AddressableLoading::Instance) AddressableLoading::Instance->WaitForLoad(show);
            else show();
          },
          &_portalLoadingAA);
    }
  } else {
    if (!fillBoxColors.empty() && _fillBoxImage) _fillBoxImage->color = fillBoxColors[0];
    if (!fillAmountColors.empty() && _loadingFillImage) _loadingFillImage->color = fillAmountColors[0];
    if (_splashScreenObject) _splashScreenObject->SetActive(true);
    if (_portalLoadingObject) _portalLoadingObject->SetActive(false);
  }
  onLoadScene().Raise();
  // On the first start isInit is still false, so nothing is queued here and the load waits for the
  // consent and terms steps.
  if (isInit) {
    _isUsingPortal = true;
    Invoke("UsingPortal", ONE, [this] { UsingPortal(); });
  }
  if (isDeletingAccount) {
    _worldLoadingProgression = 0.0f;
    _sceneLoadingProgression = 0.0f;
    isDeletingAccount = false;
    World_Controller::loadTime = 0.0f;
    RefreshLoading(0.0f);
    // Raised before the check so that a duplicate's Awake, while the loading scene reloads, leaves
    // isReadyToCheckConsent up until OnIOSConsentRespond clears it.
    _isResetCheckPending = true;
    WaitABit2();
  }
}

void Load_Scene_Controller::UsingPortal() {
  LoadSceneFromSave();
  if (_asyncOperation) _asyncOperation->allowSceneActivation = true;
}

void Load_Scene_Controller::Update() {
  if (Scene_Modes::isWentToMuseumInside || Scene_Modes::isWentToAutoBattler) return;
  if (World_Controller::loadTime > 0.0f) _worldLoadingProgression = World_Controller::loadTime;
  const float dt = Game_Clock::FrameDelta();
  _loadingDotTimer += dt;
  _sceneLoadingProgression = std::min(180.0f, _sceneLoadingProgression + dt * SCENE_LOAD_PROGRESSION);
  if (_loadingDotTimer > HALF_SECOND) {
    _loadingDotTimer = 0.0f;
    _loadingDotAmount = (_loadingDotAmount + 1) % 3;
    _loadingWording.clear();
    // The amount cycles through 0, 1 and 2, which gives two, three or four dots.
    for (int i = 0; i < 2 + _loadingDotAmount; ++i) _loadingWording += Word(3);
  }
  const int p = static_cast<int>(std::ceil(std::clamp(_sceneLoadingProgression, 0.0f, 90.0f)));
  // Scene progress fills the first half of the bar and world progress is added on top. At 45 units
  // a second, 90 is reached after two seconds: p = 30 gives about 17 percent, 60 gives 33 and 90
  // gives 50. The bar is redrawn only at multiples of 30; once p rests at 90 that is every frame,
  // so world progress shows smoothly.
  if (p % 30 == 0) RefreshLoading((static_cast<float>(p) / 90.0f * 50.0f + _worldLoadingProgression) / 100.0f);
}

const std::string& Load_Scene_Controller::Word(int which) {
  if (!_wordsCached[which]) {
    _words[which] = Localization::GetTranslation(WORD_KEYS[which]);
    // Without a term table the screen still says what it does.
    if (_words[which].empty()) _words[which] = WORD_FALLBACKS[which];
    _wordsCached[which] = true;
  }
  return _words[which];
}

void Load_Scene_Controller::RefreshLoading(float fillAmount) {
  // Only the bar is held at 0.3 or more; the wording uses the raw amount. An amount of 0.1
  // therefore draws 30 percent with the first word, 0.45 switches to the second, and above 0.99
  // the third appears without dots.
  if (_loadingFillImage) _loadingFillImage->SetFillAmount(std::clamp(fillAmount, 0.3f, 1.0f));
  if (!_loadingText) return;
  const float percent = fillAmount * 100.0f;
  if (percent < 45.0f) _loadingText->SetText(Word(0) + _loadingWording);
  else if (percent > 99.0f) _loadingText->SetText(Word(2));
  else _loadingText->SetText(Word(1) + _loadingWording);
}

void Load_Scene_Controller::CleanUpLocalizeLoading() {
  // Stops before index 3, so the dot stays cached when the language changes.
  for (int i = 0; i < 3; ++i) _wordsCached[i] = false;
}

void Load_Scene_Controller::OnGameReadyToPlay() {
  Ads::ShowBannerAd();
  if (_isUsingPortal && portalFadeBlue) portalFadeBlue->Fade(true, 1.0f);
  RefreshLoading(1.0f);
  onDestroyLoadingScreen().Raise();
  if (portalFadeBlue) portalFadeBlue->Fade(false, 0.0f);
  // Runs once, as the tier is no longer None afterwards.
  if (SettingConst::specTier == SettingConst::SpecTier::None) {
    SettingConst::specTier = SettingConst::SpecTier::High;
    Device::SetTargetFrameRate(60);
    // Counts from the tap on the terms button, or from startup if there was none, since the tap
    // time is then 0. Up to 45 seconds gives a scale of 0.6; 50 seconds gives 0.45.
    const double t = std::max(0.0, SinceStart() - _timeHitPrivacyButton);
    const double scale = t <= SLOW_READY_SECONDS ? 0.6 : 0.45;
    if (!Device::Facts().isEditor)
      Device::SetResolution(HalfEven(scale * SettingConst::SCREEN_WIDTH), HalfEven(scale * SettingConst::SCREEN_HEIGHT), true);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", SinceStart());
    Log::Info(std::string("Load time: <color=yellow>") + buf + "</color>");
    Log::Info("Spec:High");
  }
}

namespace {
std::string Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

void Load_Scene_Controller::RegisterSummary() {
  // The markers are looked up when the callback runs, not at registration.
  RunSummary::Contribute("markers", [] {
    return std::string("{\"qen_att\":") + Bool(Load_Scene_Controller::MarkerExists("/qen_att")) +
           ",\"qen_term_of_use\":" + Bool(Load_Scene_Controller::MarkerExists("/qen_term_of_use")) + "}";
  });
}

}  // namespace thornveil
