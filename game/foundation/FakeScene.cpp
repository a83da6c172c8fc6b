/*
 * Runs the first scene's start-up. Awake sets orientation, layout and resolution; Start picks the
 * language and then, once the sprite atlases are ready if a waiter is set, begins the Loading
 * routine. That routine opens the next scene in the background but holds its activation, and
 * Update moves the bar and releases the scene when it is nearly loaded.
 */
#include "game/foundation/FakeScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/Tall_Screen_Layout.hpp"
#include "game/foundation/WaitForSpriteAtlas.hpp"

namespace thornveil {

using namespace engine;

namespace {
constexpr const char* INITIAL_DEFAULT_LOCALIZE = "initialDefaultLocalize";
// Rounds to the nearest whole number, with halves going to the even one under the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
int HalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void FakeScene::Awake() {
  Device::SetOrientation(Device::Facts().isDebugBuild ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
  if (_versionText) _versionText->SetText("v." + Device::Facts().appVersion);
  ApplyTallLayout();
  _fakeLoadProgression = 0.0f;
  _isDoneLoading = false;
  _asyncOperation.reset();
  if (_isCalculatePhoneSpecs) {
    SettingConst::SCREEN_WIDTH = Device::Facts().nativeWidth;
    SettingConst::SCREEN_HEIGHT = Device::Facts().nativeHeight;
    // Scaling starts from the native size, so running Awake again does not shrink the picture
    // further. At exactly 2048 MB the lower factor applies: 1080 pixels become 648.
    const double scale = Device::Facts().systemMemoryMB > HIGH_MEMORY_MB ? 0.9 : 0.6;
    if (!Device::Facts().isEditor)
      Device::SetResolution(HalfEven(scale * SettingConst::SCREEN_WIDTH), HalfEven(scale * SettingConst::SCREEN_HEIGHT), true);
  }
}

void FakeScene::ApplyTallLayout() {
  Tall_Screen_Layout::Apply(_camera, _canvasScaler, _logo, _logoTallParent, _logoNotTallParent, _bottom,
                            _bottomTallParent, _bottomNotTallParent);
}

std::string FakeScene::MapDeviceLanguage(const std::string& name) {
  if (name.find("Portuguese") != std::string::npos) return "Portuguese (Brazil)";
  if (name.find("Spanish") != std::string::npos) return "Spanish";
  if (name.find("Finnish") != std::string::npos) return "Philippine";
  return name;
}

bool FakeScene::IsSupportedCode(const std::string& code) {
  return std::any_of(std::begin(SettingConst::LANGUAGE_CODES), std::end(SettingConst::LANGUAGE_CODES),
                     [&](const char* c) { return code == c; });
}

void FakeScene::ChooseLanguage() {
  try {
    const std::string stored = Localization::RememberedLanguage();
    const std::string device = MapDeviceLanguage(Device::Facts().systemLanguage);
    std::string code = Localization::GetLanguageCode(device);
    if (!IsSupportedCode(code)) code = Localization::GetLanguageCode("English");
    // The device language is applied only while this preference is 0. Later runs keep the
    // remembered language and fall back to English only if it is no longer available.
    if (Prefs::GetInt(INITIAL_DEFAULT_LOCALIZE, 0) == 0) {
      const std::string language = Localization::GetLanguageFromCode(code);
      if (!language.empty() && Localization::HasLanguage(language, true)) Localization::SetLanguageAndCode(language, code);
      else Localization::SetLanguageAndCode("English", "en");
      Prefs::SetInt(INITIAL_DEFAULT_LOCALIZE, 1);
    } else if (!Localization::HasLanguage(stored, true)) {
      Localization::SetLanguageAndCode("English", "en");
    }
  } catch (...) {
    // The first language choice never holds up the start.
  }
}

void FakeScene::Start() {
  if (_isCalculatePhoneSpecs) ChooseLanguage();
  if (_waitForSpriteAtlas) {
    // The callback may run after this component is gone, so it holds a handle and checks it.
    Handle<FakeScene> self(this);
    _waitForSpriteAtlas->WaitNow([self] {
      if (self) self->StartRoutine(self->Loading());
    });
  } else {
    StartRoutine(Loading());
  }
}

Routine FakeScene::Loading() {
  co_await WaitFrame{};
  while (Scriptable_Object_Holder::isSaveLoading) co_await WaitFrame{};
  while (AddressableLoading::Instance && !AddressableLoading::Instance->LoadingAssets().empty()) co_await WaitFrame{};
  _asyncOperation = Owner().LoadSceneAsync(_loadSceneIndex);
  // Without this the scene could switch by itself; Update lifts the hold.
  if (_asyncOperation) _asyncOperation->allowSceneActivation = false;
}

void FakeScene::Update() {
  _fakeLoadProgression += Game_Clock::FrameDelta() * SLOW_TIME;
  // The check on _progression prevents a division by zero, and std::clamp needs _minProgression to
  // be no greater than it. With the defaults, 15 seconds give 0.015 / 0.15 = 0.1, and the bar
  // stops at 0.15 after 22.5 seconds.
  if (_loadingFillImage && _progression > 0.0f)
    _loadingFillImage->SetFillAmount(std::clamp(_fakeLoadProgression / _progression, _minProgression, _progression));
  if (_asyncOperation && _asyncOperation->Progress() >= 0.9f && !_isDoneLoading) {
    // Set so that activation is released only once.
    _isDoneLoading = true;
    _asyncOperation->allowSceneActivation = true;
  }
}

}  // namespace thornveil
