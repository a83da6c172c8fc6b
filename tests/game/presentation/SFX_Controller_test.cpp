/*
 * Exercises sound playback from the effect calls through the source pool to a recording backend,
 * whose log of played clips the tests count by name. The first tests fill the pool to set a number
 * of sources in use and see which effects still pass; others move the camera limit, the distance
 * or the loading overlay. The last ones cover volume in decibels, the music cross-fade and the
 * volumes applied when audio starts.
 */
#include <gtest/gtest.h>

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
#include "game/presentation/panels/Setting_Events.hpp"
#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::SoundTest;

TEST_F(SoundTest, ThirtySourcesInUseSkipOrdinaryEffectsButNotImportantOnes) {
  FillPool(30);
  EXPECT_TRUE(pool_->IsUsingObjectOverload());
  // With thirty sources in use the item drop is refused while the button tap passes, because a tap
  // counts as important and is held to the hard cap instead.
  sfx_->PlayItemDrop({1, 0, 1});
  sfx_->PlayButtonTap();
  EXPECT_EQ(Count("sfx_item_drop"), 0u);
  EXPECT_EQ(Count("sfx_button_tap"), 1u);
}

TEST_F(SoundTest, ImportantEffectsStopAtTheHardCap) {
  FillPool(SFX_Controller::HARD_MAXIMUM_SFX_AMOUNT);
  EXPECT_EQ(pool_->GetCurrentSfxObjectAmount(), SFX_Controller::HARD_MAXIMUM_SFX_AMOUNT);
  sfx_->PlayButtonTap();
  EXPECT_EQ(Count("sfx_button_tap"), 0u);
}

TEST_F(SoundTest, ImportantEffectsPassTheOrdinaryCapButThePoolNeverGrowsPastTheHardCap) {
  // Asks for ten sources more than the cap. The surplus requests are dropped: neither the pool nor
  // the log of played clips goes beyond the cap.
  FillPool(SFX_Controller::HARD_MAXIMUM_SFX_AMOUNT + 10);
  EXPECT_EQ(pool_->GetCurrentSfxObjectAmount(), SFX_Controller::HARD_MAXIMUM_SFX_AMOUNT);
  EXPECT_EQ(Count("long"), static_cast<std::size_t>(SFX_Controller::HARD_MAXIMUM_SFX_AMOUNT));
}

TEST_F(SoundTest, CallerCapsCountSourcesInUse) {
  FillPool(3);
  auto pre = std::make_shared<const AudioClip>("pre_attack", 0.2f);
  auto launch = std::make_shared<const AudioClip>("launch", 0.2f);
  // The last argument is the caller's own cap. Three sources are in use, so a cap of 3 is already
  // reached and the clip is refused, while a cap of 5 leaves room.
  sfx_->PlaySoundEffect(pre, {1, 0, 1}, false, false, 3);
  sfx_->PlaySoundEffect(launch, {1, 0, 1}, false, false, 5);
  EXPECT_EQ(Count("pre_attack"), 0u);
  EXPECT_EQ(Count("launch"), 1u);
}

TEST_F(SoundTest, CameraSizeGateAtItsLimit) {
  // The limit itself is still allowed: size 41 silences the effect and size 40 plays it.
  camera_->orthographicSize = 41.0f;
  sfx_->PlayItemDrop({1, 0, 1});
  EXPECT_EQ(Count("sfx_item_drop"), 0u);
  camera_->orthographicSize = 40.0f;
  sfx_->PlayItemDrop({1, 0, 1});
  ASSERT_EQ(Count("sfx_item_drop"), 1u);
  // The drop was at height 0, yet the source plays at height 60, so the effect's own y is not used
  // for placing the sound.
  EXPECT_FLOAT_EQ(recorder_->played.back().position.y, 60.0f);
}

TEST_F(SoundTest, DistanceOnTheGroundPlaneOnlyDecides) {
  // The same 25 units silence the effect along x but not along y, as height is left out of the
  // distance.
  sfx_->PlayBubbleShow({25, 0, 0});
  EXPECT_EQ(Count("sfx_bubble_show"), 0u);
  sfx_->PlayBubbleShow({0, 25, 0});
  EXPECT_EQ(Count("sfx_bubble_show"), 1u);
}

TEST_F(SoundTest, NothingPlaysUnderTheLoadingOverlay) {
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = true;
  sfx_->PlayButtonTap();
  EXPECT_EQ(Count("sfx_button_tap"), 0u);
}

TEST_F(SoundTest, TheForestLoopStartedUnderTheLoadingOverlayStillPlays) {
  // The world starts its ambience before the overlay has faded out.
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = true;
  sfx_->PlayForestAmbience();
  // Tried after the ambience on purpose: the overlay must refuse it, which also leaves the
  // ambience as the last clip played for the loop check below.
  sfx_->PlayItemDrop({1, 0, 1});
  ASSERT_EQ(Count("sfx_forest_ambience"), 1u);
  EXPECT_EQ(Count("sfx_item_drop"), 0u);
  EXPECT_TRUE(recorder_->played.back().loop);
}

TEST_F(SoundTest, SourcesGoBackToThePoolAfterTheirClip) {
  sfx_->PlayButtonTap();
  EXPECT_EQ(pool_->GetCurrentSfxObjectAmount(), 1);
  StepSeconds(1.2);
  EXPECT_EQ(pool_->GetCurrentSfxObjectAmount(), 0);
  EXPECT_EQ(recorder_->played.back().mixer, "SFX");
}

TEST_F(SoundTest, RandomPickFromAnEmptyListPlaysNothing) {
  catalogue_->_pops.clear();
  std::size_t before = recorder_->played.size();
  sfx_->PlayPops();
  EXPECT_EQ(recorder_->played.size(), before);
}

TEST_F(SoundTest, VolumeMapping) {
  struct Case {
    float value, db;
  };
  // Values are clamped to 0..1 and then mapped linearly onto -80..0 dB: 0.25 gives 0.25 * 80 - 80
  // = -60, while -1 counts as 0 and 2 counts as 1.
  for (Case c : {Case{0.25f, -60.0f}, Case{-1.0f, -80.0f}, Case{2.0f, 0.0f}, Case{0.5f, -40.0f}, Case{0.0f, -80.0f}})
    EXPECT_FLOAT_EQ(SFX_Controller::VolumeToDb(c.value), c.db) << c.value;
  Setting_Events::onSfxChanged().Raise(0.25f);
  float db = 0;
  ASSERT_TRUE(catalogue_->SfxMixer()->GetFloat("Volume", db));
  EXPECT_FLOAT_EQ(db, -60.0f);
}

TEST_F(SoundTest, MusicCrossFadeIsSilentAtTwoSecondsAndFullAtFour) {
  // Created inactive so that the catalogue and the source are set before the controller wakes.
  auto* o = GameObject::Create("BGM", nullptr, false);
  auto* source = o->AddComponent<AudioSource>();
  source->clip = catalogue_->Bgm();
  source->loop = true;
  auto* bgm = o->AddComponent<BGM_Controller>();
  bgm->_audioController = catalogue_;
  bgm->_audioSource = source;
  o->SetActive(true);
  bgm->Play(nullptr);
  EXPECT_EQ(Count("bgm_village"), 1u);
  bgm->Play(catalogue_->MuseumMusic());
  // The old clip fades out over two seconds, so one second leaves half the volume and two leave
  // none. The next clip starts on the frame after that and needs two more seconds to reach full
  // volume.
  StepSeconds(1.0);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  StepSeconds(1.0);
  EXPECT_NEAR(source->volume, 0.0f, 0.01f);
  StepFrames(1);
  EXPECT_EQ(Count("bgm_museum"), 1u);
  StepSeconds(2.0);
  EXPECT_NEAR(source->volume, 1.0f, 0.01f);
  StepFrames(1);
  EXPECT_FALSE(bgm->IsFading());
}

TEST_F(SoundTest, StartOfAudioAppliesStoredVolumesOrFullVolume) {
  Prefs::SetFloat("bgm", 0.5f);
  auto* o = GameObject::Create("Audio_Init", nullptr, false);
  auto* init = o->AddComponent<Audio_Init>();
  init->_audioController = catalogue_;
  o->SetActive(true);
  // The effects mixer is muted first, so reading 0 dB later proves that full volume was applied
  // for the setting with nothing stored.
  catalogue_->SfxMixer()->SetFloat("Volume", -80.0f);
  Audio_Init::PlayBackgroundMusic();
  float bgmDb = 1, sfxDb = 1;
  catalogue_->BgmMixer()->GetFloat("Volume", bgmDb);
  catalogue_->SfxMixer()->GetFloat("Volume", sfxDb);
  EXPECT_FLOAT_EQ(bgmDb, -40.0f);
  EXPECT_FLOAT_EQ(sfxDb, 0.0f);
}

}  // namespace
}  // namespace thornveil
