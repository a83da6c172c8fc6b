/*
 * Checks audio playback against a recording backend that keeps what it was told to play and stop
 * instead of sounding it, then decibel conversion and the clip library on their own. Sources pass
 * a record of clip, place, volume and mixer level to whichever backend is installed, and the tests
 * read those records. The engine's stepped frames supply the time, so clip lengths are reached
 * without waiting.
 */
#include "engine/audio/Audio.hpp"

#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// The backend is shared by the whole program, so the one found at the start is put back
// afterwards; otherwise later tests would play into this recorder.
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
  // Only a parameter that was exposed can be set; an unknown name is refused, not created.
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
  // A frame is 1/60 s, so the two frames stepped before Play give a time of 2/60.
  EXPECT_NEAR(r.time, 2.0 / 60.0, 1e-9);
}

// A headless session plays sounds for hours: the recorder keeps the latest plays and still counts
// the ones it let go, by clip in the order the clips first played.
TEST_F(AudioTest, TheRecorderKeepsTheLatestPlaysAndCountsThoseItLetGo) {
  // Enough plays to make the recorder let go of old ones more than once, with 3 extra so the total
  // is no round multiple of its limit.
  const std::size_t plays = 5 * RecordingAudioBackend::RECORDS_KEPT + 3;
  for (std::size_t i = 0; i < plays; ++i) {
    PlayRecord r;
    // The clips begin chop, bgm_forest, pop, chop. The forest clip plays once, at 1, so its count
    // survives only if plays that were let go are still counted.
    r.clip = i == 1 ? "bgm_forest" : i % 3 ? "pop" : "chop";
    r.sourceId = i;
    recorder_->Play(r);
    recorder_->Stop(i);
  }
  const auto& played = recorder_->played;
  EXPECT_GE(played.size(), RecordingAudioBackend::RECORDS_KEPT);
  // The list may grow past the limit but must stay under twice its size, so memory is bounded
  // however long the session runs.
  EXPECT_LT(played.size(), 2 * RecordingAudioBackend::RECORDS_KEPT);
  EXPECT_EQ(played.back().sourceId, plays - 1);
  // Ids rise by one per play, so a full run ending at plays - 1 must begin at plays - size.
  EXPECT_EQ(played.front().sourceId, plays - played.size()) << "the latest plays, oldest first";
  EXPECT_LT(recorder_->stopped.size(), 2 * RecordingAudioBackend::RECORDS_KEPT);
  EXPECT_EQ(recorder_->stopped.back(), plays - 1);

  std::size_t chops = 0;
  for (std::size_t i = 0; i < plays; ++i) chops += i != 1 && i % 3 == 0 ? 1 : 0;
  EXPECT_EQ(recorder_->CountOf("chop"), chops);
  EXPECT_EQ(recorder_->CountOf("pop"), plays - chops - 1);
  EXPECT_EQ(recorder_->CountOf("bgm_forest"), 1u);
  const auto& letGo = recorder_->LetGo();
  ASSERT_EQ(letGo.size(), 3u);
  EXPECT_EQ(letGo[0].first, "chop");
  EXPECT_EQ(letGo[1].first, "bgm_forest");
  EXPECT_EQ(letGo[2].first, "pop");
  // Plays let go and plays still held add up to the total, so none is lost or counted twice.
  EXPECT_EQ(letGo[0].second + letGo[1].second + letGo[2].second, plays - played.size());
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
  // 0.4 s is short of the 0.5 s clip; the next step brings the total to about 0.6 s, past its end.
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
  // Disabling reaches the backend as a single stop, so the sound itself ends and not just the
  // source's own state.
  ASSERT_EQ(recorder_->stopped.size(), 1u);
  src->Play();
  // Still the one record from before: Play on a disabled source never gets to the backend.
  EXPECT_EQ(recorder_->played.size(), 1u);
}

// The floor is exact: 10^(-80/20) would be 0.0001, yet -80 dB must give 0. Above it the usual
// formula holds, so -20 dB gives 10^(-1) = 0.1.
TEST(AudioDecibels, SilentAtMinus80AndUnityAtZero) {
  EXPECT_FLOAT_EQ(Audio::DbToLinear(-80.0f), 0.0f);
  EXPECT_FLOAT_EQ(Audio::DbToLinear(0.0f), 1.0f);
  EXPECT_NEAR(Audio::DbToLinear(-20.0f), 0.1f, 1e-6);
}

TEST(AudioClipLibrary, FindsARegisteredClipByKeyAndAnswersEmptyOtherwise) {
  AudioClipLibrary::Reset();
  auto chop = std::make_shared<const AudioClip>("sfx_worker_chop", 0.3f);
  AudioClipLibrary::Register(chop);
  // A null clip is ignored, so a caller may pass on a failed load.
  AudioClipLibrary::Register(nullptr);
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop"), chop);
  // Keys match whole: a numbered variant does not fall back to the clip whose key it begins with.
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop_2"), nullptr);
  EXPECT_EQ(AudioClipLibrary::Find(""), nullptr);
  AudioClipLibrary::Reset();
  EXPECT_EQ(AudioClipLibrary::Find("sfx_worker_chop"), nullptr);
}

}  // namespace
}  // namespace thornveil::engine
