/*
 * Gives each sound test fresh sound objects on top of the test engine, with playback sent to a
 * recorder that can be asked how often a clip was played. Tests play through sfx_ and read the
 * result through Count. The back-end, the preferences and the template library are shared by the
 * whole process, so the destructor restores or closes them.
 */
#pragma once
// The sound rig of a scene over the recording back-end: catalogue, pool, effect player and a
// map camera 80 up at size 17.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/Audio_Init.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/audio/BGM_Controller.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    // These instances are static and outlive a test, so they are cleared before new components are
    // made.
    SFX_Controller::Instance.Reset();
    BGM_Controller::Instance.Reset();
    Audio_Pooling::Instance.Reset();
    Audio_Init::Instance.Reset();
    recorder_ = std::make_shared<engine::RecordingAudioBackend>();
    previous_ = engine::Audio::SetBackend(recorder_);
    engine::Prefs::Open(data_.Path());
    catalogue_ = Audio_Controller::CreatePlaceholder();
    auto* camObject = engine::GameObject::Create("MainCamera");
    camera_ = camObject->AddComponent<engine::Camera>();
    camera_->orthographicSize = 17.0f;
    camObject->transform().SetPosition({0, 80, 0});
    // Both sound objects are created inactive and switched on only when complete, the pool before
    // the effect player. The player thus has its catalogue and camera by the time it becomes
    // active.
    auto* poolObject = engine::GameObject::Create("Audio_Pooling", nullptr, false);
    pool_ = poolObject->AddComponent<Audio_Pooling>();
    poolObject->SetActive(true);
    auto* sfxObject = engine::GameObject::Create("SFX_Controller", nullptr, false);
    sfx_ = sfxObject->AddComponent<SFX_Controller>();
    sfx_->_audioController = catalogue_;
    sfx_->_camera = camera_;
    sfxObject->SetActive(true);
  }
  // Runs before the base destructor, so the old back-end is in place again before the rest of the
  // engine fixture is torn down.
  ~SoundTest() override {
    engine::Audio::SetBackend(previous_);
    engine::Prefs::Close();
    engine::TemplateLibrary::Reset();
  }
  // Occupies pooled sources with long clips, as busy battles do.
  void FillPool(int n) {
    // At 100 seconds the clip outlasts a short test, so the sources it takes stay busy.
    auto longClip = std::make_shared<const engine::AudioClip>("long", 100.0f);
    for (int i = 0; i < n; ++i) sfx_->PlaySoundEffect(longClip, {}, false, true, -1);
  }
  std::size_t Count(const char* clip) const { return recorder_->CountOf(clip); }

  std::shared_ptr<engine::RecordingAudioBackend> recorder_;
  // Held from construction to destruction so that the recorder never stays installed after the
  // test.
  std::shared_ptr<engine::AudioBackend> previous_;
  std::shared_ptr<Audio_Controller> catalogue_;
  engine::Camera* camera_ = nullptr;
  Audio_Pooling* pool_ = nullptr;
  SFX_Controller* sfx_ = nullptr;
};

}  // namespace thornveil::testing
