#pragma once
// The splash scene: sets the rendering resolution from the device memory, makes the first
// language choice, waits until the save is loaded and no asset load is pending, then loads the
// loading scene with a slowly creeping bar meanwhile.
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class WaitForSpriteAtlas;

class FakeScene : public engine::Component {
 public:
  static constexpr float SLOW_TIME = 0.001f;
  static constexpr int HIGH_MEMORY_MB = 2048;

  int _loadSceneIndex = 1;
  bool _isCalculatePhoneSpecs = true;
  float _progression = 0.15f;
  float _minProgression = 0.0f;
  engine::Handle<WaitForSpriteAtlas> _waitForSpriteAtlas;
  engine::Handle<engine::Image> _loadingFillImage;
  engine::Handle<engine::Text> _versionText;
  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::CanvasScaler> _canvasScaler;
  engine::Handle<engine::GameObject> _logo, _logoTallParent, _logoNotTallParent;
  engine::Handle<engine::GameObject> _bottom, _bottomTallParent, _bottomNotTallParent;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The device-language rule of the first language choice: the language name to look up.
  static std::string MapDeviceLanguage(const std::string& deviceName);
  static bool IsSupportedCode(const std::string& code);
  void ChooseLanguage();
  bool IsDoneLoading() const { return _isDoneLoading; }

 private:
  engine::Routine Loading();
  void ApplyTallLayout();

  float _fakeLoadProgression = 0.0f;
  bool _isDoneLoading = false;
  std::shared_ptr<engine::AsyncOperation> _asyncOperation;
};

}  // namespace thornveil
