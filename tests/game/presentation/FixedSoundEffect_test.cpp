/*
 * Plays FixedSoundEffect sequences against a recording audio backend and checks which clips were
 * played and when. The fixture swaps in the recorder, then builds the camera, the audio pool and
 * the effect player through which a sequence's sounds reach it. Make turns pairs of delay and type
 * into a sequence, which starts either when its object is switched on or through Play.
 */
#include "game/presentation/audio/FixedSoundEffect.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = FixedSoundEffect::Type;

class FixedSoundEffectTest : public testing::EngineTest {
 protected:
  FixedSoundEffectTest() {
    SFX_Controller::Instance.Reset();
    Audio_Pooling::Instance.Reset();
    recorder_ = std::make_shared<RecordingAudioBackend>();
    previous_ = Audio::SetBackend(recorder_);
    auto* camObject = GameObject::Create("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 17.0f;
    camObject->transform().SetPosition({0, 80, 0});
    GameObject::Create("Audio_Pooling")->AddComponent<Audio_Pooling>();
    auto* sfxObject = GameObject::Create("SFX_Controller", nullptr, false);
    auto* sfx = sfxObject->AddComponent<SFX_Controller>();
    sfx->_audioController = Audio_Controller::CreatePlaceholder();
    sfx->_camera = camera;
    sfxObject->SetActive(true);
  }
  ~FixedSoundEffectTest() override {
    // The backend is shared by the whole program, so the earlier one is put back for the tests
    // that follow.
    Audio::SetBackend(previous_);
    SFX_Controller::Instance.Reset();
    Audio_Pooling::Instance.Reset();
    TemplateLibrary::Reset();
  }
  FixedSoundEffect* Make(std::vector<FixedSoundEffect::Data> datas, bool playOnEnable, bool active = true) {
    auto* o = GameObject::Create("Sequence", nullptr, false);
    auto* f = o->AddComponent<FixedSoundEffect>();
    f->_datas = std::move(datas);
    f->_isPlayOnEnable = playOnEnable;
    // Switching on comes last because a sequence that plays on enable needs its entries and its
    // flag by then.
    if (active) o->SetActive(true);
    return f;
  }
  std::size_t Count(const char* clip) const { return recorder_->CountOf(clip); }
  double TimeOf(const char* clip) const {
    for (auto& r : recorder_->played)
      if (r.clip == clip) return r.time;
    // A clip that never played gives -1, so the tests assert its count before they use its time.
    return -1;
  }
  std::shared_ptr<RecordingAudioBackend> recorder_;
  std::shared_ptr<AudioBackend> previous_;
};

TEST_F(FixedSoundEffectTest, DelaysCountFromTheStartAndEqualDelaysShareAFrame) {
  Make({{0.5f, Type::TikiEnergy5}, {0.5f, Type::TikiEnergy3}, {1.2f, Type::TikiEnergy1}}, true);
  const double start = Time::unscaledTime();
  StepSeconds(0.45);
  EXPECT_EQ(Count("sfx_tiki_energy_5"), 0u);
  StepSeconds(0.1);
  ASSERT_EQ(Count("sfx_tiki_energy_5"), 1u);
  ASSERT_EQ(Count("sfx_tiki_energy_3"), 1u);
  EXPECT_DOUBLE_EQ(TimeOf("sfx_tiki_energy_5"), TimeOf("sfx_tiki_energy_3"));
  // Sounds start on frame steps, so the time may be off by up to a frame and a half at 60 frames a
  // second.
  EXPECT_NEAR(TimeOf("sfx_tiki_energy_5") - start, 0.5, 1.5 / 60);
  // The last delay is 1.2 s from the start, not from the entry before it: at 1.15 s it is still
  // silent and at 1.25 s it has played.
  StepSeconds(0.6);
  EXPECT_EQ(Count("sfx_tiki_energy_1"), 0u);
  StepSeconds(0.1);
  ASSERT_EQ(Count("sfx_tiki_energy_1"), 1u);
  EXPECT_NEAR(TimeOf("sfx_tiki_energy_1") - TimeOf("sfx_tiki_energy_5"), 0.7, 1.5 / 60);
}

TEST_F(FixedSoundEffectTest, ASecondPlayStartsAgainFromTheFirstEntry) {
  auto* f = Make({{0.2f, Type::Wink}, {1.0f, Type::BossDefeatThud5}}, false);
  f->Play();
  StepSeconds(0.8);
  ASSERT_EQ(Count("sfx_wink"), 1u);
  f->Play();
  // This reaches 1.3 s, past the 1.0 s at which the first run's thud was due. The second run began
  // at 0.8 s, so its own thud is due at 1.8 s and is heard by 1.9 s.
  StepSeconds(0.5);
  EXPECT_EQ(Count("sfx_wink"), 2u);
  EXPECT_EQ(Count("sfx_boss_defeat_thud_5"), 0u) << "the first run was stopped";
  StepSeconds(0.6);
  EXPECT_EQ(Count("sfx_boss_defeat_thud_5"), 1u);
}

TEST_F(FixedSoundEffectTest, PlaysOnEnableOnlyWhenAskedAndAZeroDelayAtOnce) {
  auto* quiet = Make({{0.0f, Type::LevelStart}}, false);
  EXPECT_EQ(Count("sfx_level_start"), 0u);
  quiet->gameObject().SetActive(false);
  Make({{0.0f, Type::LevelStart}, {0.0f, Type::None}}, true);
  // No frame is stepped before this check, so a zero delay has to play while the object is being
  // switched on. The count of 1 also shows that the quiet sequence added nothing.
  EXPECT_EQ(Count("sfx_level_start"), 1u);
}

TEST_F(FixedSoundEffectTest, WithoutAnEffectPlayerNothingPlaysAndNothingBreaks) {
  Destroy(&SFX_Controller::Instance->gameObject());
  // The frame lets the removal of the effect player finish before the sequence starts.
  StepFrames(1);
  Make({{0.0f, Type::StateChange}, {0.1f, Type::Pops}}, true);
  StepSeconds(0.5);
  EXPECT_TRUE(recorder_->played.empty());
}

}  // namespace
}  // namespace thornveil
