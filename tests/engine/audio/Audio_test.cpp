#include "engine/audio/Audio.hpp"

#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class AudioTest : public thornveil::testing::EngineTest {
 protected:
  void SetUp() override { previous_ = Audio::SetBackend(recorder_); }
  void TearDown() override { Audio::SetBackend(previous_); }
  std::shared_ptr<RecordingAudioBackend> recorder_ = std::make_shared<RecordingAudioBackend>();
  std::shared_ptr<AudioBackend> previous_;
};

TEST_F(AudioTest, SourceRecordsClipPlaceVolumeAndMixerLevel) {
  AudioMixer sfx("SFX");
  sfx.ExposeParameter("Volume", 0.0f);
  AudioMixerGroup* master = sfx.AddGroup("Master");
  ASSERT_TRUE(sfx.SetFloat("Volume", -40.0f));
  EXPECT_FALSE(sfx.SetFloat("Pitch", 1.0f));

  auto* o = engine_->CreateObject("Source");
  o->transform().SetPosition({3, 0, 4});
  auto* src = o->AddComponent<AudioSource>();
  src->clip = std::make_shared<AudioClip>("itemDrop", 0.5f);
  src->volume = 0.8f;
  src->outputAudioMixerGroup = sfx.FindMatchingGroups("Master").at(0);
  EXPECT_EQ(src->outputAudioMixerGroup, master);
  StepFrames(2);
  src->Play();

  ASSERT_EQ(recorder_->played.size(), 1u);
  const PlayRecord& r = recorder_->played[0];
  EXPECT_EQ(r.clip, "itemDrop");
  EXPECT_EQ(r.position, glm::vec3(3, 0, 4));
  EXPECT_FLOAT_EQ(r.volume, 0.8f);
  EXPECT_EQ(r.mixer, "SFX");
  EXPECT_FLOAT_EQ(r.mixerDb, -40.0f);
  EXPECT_NEAR(r.time, 2.0 / 60.0, 1e-9);
}

TEST_F(AudioTest, OneShotEndsAfterItsLengthInRealTimeAndLoopsKeepPlaying) {
  engine_->SetTimeScale(0.0);  // real time still runs
  auto* o = engine_->CreateObject("Source");
  auto* once = o->AddComponent<AudioSource>();
  once->clip = std::make_shared<AudioClip>("pop", 0.5f);
  auto* looping = o->AddComponent<AudioSource>();
  looping->clip = std::make_shared<AudioClip>("forest", 0.5f);
  looping->loop = true;
  StepFrames(1);
  once->Play();
  looping->Play();
  StepSeconds(0.4);
  EXPECT_TRUE(once->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioTest, DisablingASourceStopsItAndAnInactiveSourceDoesNotPlay) {
  auto* o = engine_->CreateObject("Source");
  auto* src = o->AddComponent<AudioSource>();
  src->clip = std::make_shared<AudioClip>("tap", 1.0f);
  src->Play();
  src->SetEnabled(false);
  EXPECT_FALSE(src->IsPlaying());
  ASSERT_EQ(recorder_->stopped.size(), 1u);
  src->Play();
  EXPECT_EQ(recorder_->played.size(), 1u);
}

TEST(AudioDecibels, SilentAtMinus80AndUnityAtZero) {
  EXPECT_FLOAT_EQ(Audio::DbToLinear(-80.0f), 0.0f);
  EXPECT_FLOAT_EQ(Audio::DbToLinear(0.0f), 1.0f);
  EXPECT_NEAR(Audio::DbToLinear(-20.0f), 0.1f, 1e-6);
}

TEST(AudioClipLibrary, FindsARegisteredClipByKeyAndAnswersEmptyOtherwise) {
  AudioClipLibrary::Reset();
  auto chop = std::make_shared<const AudioClip>("sfx_worker_chop", 0.3f);
  AudioClipLibrary::Register(chop);
  AudioClipLibrary::Register(nullptr);
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop"), chop);
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop_2"), nullptr);
  EXPECT_EQ(AudioClipLibrary::Find(""), nullptr);
  AudioClipLibrary::Reset();
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop"), nullptr);
}

}  // namespace
}  // namespace thornveil::engine
