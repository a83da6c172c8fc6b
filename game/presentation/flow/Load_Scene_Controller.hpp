#pragma once
// The loading scene's controller, kept for the whole run: the first-run gates (terms and the
// tracking-consent step, each recorded by a marker file), the choice of the scene from the
// flags and the save, the normal or low-spec version of it, and the loading screen with its bar.
// Every scene switch of the game goes through it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Load_Scene_Flags.hpp"

namespace thornveil {

class Fade_Screen;

class Load_Scene_Controller : public engine::Component {
 public:
  // The consent and terms markers on disk, which tell a first run from a returning one.
  static void RegisterSummary();
  enum class Scenes { World1Cutscene = 0, World1 = 1, World2 = 2, World3 = 3, MuseumInside = 4, AutoBattler = 5 };
  using NoArg = std::function<void()>;

  static constexpr float ONE = 1.0f;
  static constexpr float HALF_SECOND = 0.5f;
  static constexpr float SCENE_LOAD_PROGRESSION = 45.0f;
  static constexpr double LOW_SPEC_START_SECONDS = 35.0;
  static constexpr double SLOW_READY_SECONDS = 45.0;
  static constexpr int LOADING_SCENE_INDEX = 1;

  static engine::InstanceSlot<Load_Scene_Controller> Instance;
  static inline auto& isInit = Load_Scene_Flags::isInit;
  static inline engine::RunValue<bool> isReadyToCheckConsent = false;
  static inline auto& isDeletingAccount = Load_Scene_Flags::isDeletingAccount;
  static engine::Event<>& onLoadScene();
  static engine::Event<>& onDestroyLoadingScreen();

  // Scene-set references; any may be missing.
  engine::Handle<engine::GameObject> _splashScreenObject;
  engine::Handle<engine::GameObject> _loadingBarObject;
  engine::Handle<engine::Image> _loadingFillImage;
  engine::Handle<engine::Image> _fillBoxImage;
  engine::Handle<engine::Text> _loadingText;
  std::vector<engine::Color> fillAmountColors;
  std::vector<engine::Color> fillBoxColors;
  engine::Handle<Fade_Screen> portalFadeBlue;
  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::CanvasScaler> _canvasScaler;
  engine::Handle<engine::Text> _versionText;
  engine::Handle<engine::GameObject> _logo, _logoTallParent, _logoNotTallParent;
  engine::Handle<engine::GameObject> _bottom, _bottomTallParent, _bottomNotTallParent;
  engine::AssetReference _portalLoadingAA;
  engine::AssetReference _termOfUsePanelAA;
  engine::AssetReference _attPanelAA;
  engine::Handle<engine::GameObject> _portalLoadingObject;
  engine::Handle<engine::GameObject> _termOfUsePanelObject;
  engine::Handle<engine::GameObject> _attPanelObject;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnLoadScene();
  void OnGameReadyToPlay();
  void OnIOSConsentRespond();
  void OnATTNextButtonTap();
  void OnTermOfUseOkayButtonTap();
  void LoadSceneFromSave();
  void LoadScene(Scenes scene);
  void RefreshLoading(float fillAmount);
  void CleanUpLocalizeLoading();

  // The first-run check (also run at once after an account reset).
  void WaitABit2();

  // What tests and the run summary read.
  bool IsLowSpec() const { return _isLowSpec; }
  bool IsSpecInit() const { return _isSpecInit; }
  double TimeHitPrivacyButton() const { return _timeHitPrivacyButton; }
  const std::shared_ptr<engine::AsyncOperation>& AsyncOperation() const { return _asyncOperation; }
  static int SceneIndexFor(Scenes scene, bool isLowSpec);
  static bool MarkerExists(const char* marker);

 private:
  void WaitABit();
  void ShowPrivacyPolicy();
  void OnTermOfUseOkayButtonTap2();
  void UsingPortal();
  void ApplyTallLayout();
  void WriteMarker(const char* marker);
  const std::string& Word(int which);

  bool _isUsingPortal = false;
  std::string _loadingWording;
  float _loadingDotTimer = 0.0f;
  int _loadingDotAmount = 0;
  float _worldLoadingProgression = 0.0f;
  float _sceneLoadingProgression = 0.0f;
  std::string _words[4];
  bool _wordsCached[4] = {false, false, false, false};
  std::shared_ptr<engine::AsyncOperation> _asyncOperation;
  double _timeHitPrivacyButton = 0.0;
  // Reading the terms is the player's time, not the device's: the low-spec choice leaves it out.
  double _termsShownAt = -1.0;
  double _termsReadingSeconds = 0.0;
  bool _isLowSpec = false;
  bool _isSpecInit = false;
  // The first-run check that an account reset ran waits for the consent step's answer.
  static inline engine::RunValue<bool> _isResetCheckPending = false;
  bool _isDuplicate = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
