/*
 * Turns named sound requests into pooled audio sources. The named methods pick a clip from the
 * catalogue and pass it, mostly through Play or PlayRandom, to PlaySoundEffect, which runs its
 * refusals first and asks the pool for an object only when none applies. A zero position stands
 * for no place in the world and puts the sound at the camera. The volume setting arrives as an
 * event and is written to the effects mixer, where PlaySoundEffect reads it back to skip silent
 * effects.
 */
#include "game/presentation/audio/SFX_Controller.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/panels/Setting_Events.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<SFX_Controller> SFX_Controller::Instance;

namespace {
// A squared length below 1e-10 means within 1e-5 of the origin, which leaves room for float error.
bool IsZero(glm::vec3 p) { return glm::dot(p, p) < 1e-10f; }
}  // namespace

void SFX_Controller::Awake() {
  if (!Instance.ClaimFirst(this)) return;
  subs_ += Setting_Events::onSfxChanged().Subscribe([this](float v) { OnSoundEffectSettingChanged(v); });
}

void SFX_Controller::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
}

Camera* SFX_Controller::Camera() {
  // Looked up again whenever the handle is empty, so a camera that appears late is found.
  if (!_camera) _camera = engine::Camera::Main();
  return _camera.Get();
}

// Maps 0..1 linearly to -80..0 dB: 0 gives -80, 0.5 gives -40, 1 gives 0. Values above 1 are held
// at 0 dB and negatives give -80.
float SFX_Controller::VolumeToDb(float value) {
  if (value < 0.0f) return -80.0f;
  return std::min(value, 1.0f) * 80.0f - 80.0f;
}

void SFX_Controller::OnSoundEffectSettingChanged(float value) {
  if (_audioController && _audioController->SfxMixer()) _audioController->SfxMixer()->SetFloat("Volume", VolumeToDb(value));
}

// Keeps x and z and takes the height from the zoom: each unit added to the orthographic size
// lowers the sound by one. A zero point gives the camera's own position, with no height change.
glm::vec3 SFX_Controller::GetSoundEffectPosition(glm::vec3 p) {
  engine::Camera* cam = Camera();
  if (IsZero(p)) return cam ? cam->transform().Position() : p;
  float h = _baseHeight - (cam ? cam->orthographicSize : 0.0f) - _zoomOutSoundEffectMinus;
  return {p.x, h, p.z};
}

// Returns the playing source, or null when the sound is refused or the pool has no object. The
// refusals come before an object is taken, so a refused sound holds none.
AudioSource* SFX_Controller::PlaySoundEffect(const AudioClipRef& clip, glm::vec3 p, bool isFollowCamera,
                                             bool isImportant, int clipMaximum) {
  Audio_Pooling* pool = Audio_Pooling::Instance.Get();
  engine::Camera* cam = Camera();
  if (!clip || !pool || !cam || !_audioController) return nullptr;
  const int inUse = pool->GetCurrentSfxObjectAmount();
  if (!isImportant) {
    if (pool->IsUsingObjectOverload()) return nullptr;
    // Compares with all effects in use, not copies of this clip; -1 turns the limit off.
    if (clipMaximum != -1 && inUse >= clipMaximum) return nullptr;
  } else if (inUse >= HARD_MAXIMUM_SFX_AMOUNT) {
    return nullptr;
  }
  const glm::vec3 placed = GetSoundEffectPosition(p);
  // A placed sound sinks as the camera zooms out, so this drops it once the view is too wide.
  if (placed.y < MINIMUM_SFX_HEIGHT) return nullptr;
  if (!IsZero(p)) {
    glm::vec3 c = cam->transform().Position();
    // Distance is measured on the ground plane: an effect 3 along x and 4 along z from the camera
    // is 5 away whatever their heights.
    if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(c.x, c.z)) > MAXIMUM_SFX_DISTANCE) return nullptr;
  }
  // The forest loop is started once, at world start, while the loading overlay is still up:
  // held back there it would never play, so only one-shot effects wait for the overlay.
  if ((Loading_Screen_Dont_Destroy::isStillOnLoadingScreen && !isFollowCamera) || Debugger::isCheatFastKillingResource)
    return nullptr;
  // Effects switched off take no source; the looping ambience starts anyway so that it is
  // there when they are switched back on.
  float db = 0.0f;
  if (!isFollowCamera && _audioController->SfxMixer() && _audioController->SfxMixer()->GetFloat("Volume", db) &&
      db <= -80.0f)
    return nullptr;

  GameObject* object = pool->GetObjectFromPool();
  if (!object) return nullptr;
  auto* returner = object->GetComponent<Pooling_Returner>();
  // Set to the clip's length plus a second: 1.15 s for a 0.15 s tap.
  if (returner) returner->SetTimer(clip->Length() + 1.0f, false, false);
  auto* source = object->GetComponent<AudioSource>();
  if (!source) source = object->AddComponent<AudioSource>();
  // A pooled source may still carry an earlier clip and loop flag, so both are reset before use.
  source->Stop();
  source->loop = false;
  source->clip = clip;
  object->transform().SetPosition(placed);
  AudioMixer* mixer = _audioController->SfxMixer();
  auto groups = mixer ? mixer->FindMatchingGroups("Master") : std::vector<AudioMixerGroup*>{};
  source->outputAudioMixerGroup = groups.empty() ? nullptr : groups.front();
  if (isFollowCamera) {
    source->loop = true;
    // A loop outlives its clip length, so the timer set above is replaced by a much longer one.
    if (returner) returner->SetTimer(3600.0f, false, false);
    if (GameObject* parent = pool->FollowCameraParent()) object->SetParent(parent, true);
    object->transform().SetPosition(glm::vec3(0.0f));
  } else if (IsZero(p)) {
    // Sounds without a place ride on the camera; placed ones go under the pool object.
    object->SetParent(&cam->gameObject(), true);
  } else {
    object->SetParent(&pool->gameObject(), true);
  }
  source->Play();
  return source;
}

void SFX_Controller::Play(const AudioClipRef& clip, glm::vec3 position, bool isImportant) {
  PlaySoundEffect(clip, position, false, isImportant, -1);
}

void SFX_Controller::PlayRandom(const Audio_Controller::Clips& clips, glm::vec3 position, bool isImportant) {
  // An empty list plays nothing rather than reading past its end.
  if (clips.empty()) return;
  Play(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))], position, isImportant);
}

// Without a catalogue these yield an empty clip or list, which the play methods refuse, so the
// short methods below need no check of their own.
#define THORNVEIL_AC(member) (_audioController ? _audioController->member() : AudioClipRef{})
#define THORNVEIL_ACL(member) (_audioController ? _audioController->member() : Audio_Controller::Clips{})

void SFX_Controller::PlayStateChange(glm::vec3 position) {
  // Counts requests, so it grows even when the sound is then refused.
  ++stateChangeCount;
  Play(THORNVEIL_AC(StateChange), position, false);
}
void SFX_Controller::PlayJogging() { PlayRandom(THORNVEIL_ACL(Joggings), {}, true); }
void SFX_Controller::PlayLevelStart() { Play(THORNVEIL_AC(LevelStart), {}, true); }
void SFX_Controller::PlayBubbleShow(glm::vec3 position) { Play(THORNVEIL_AC(BubbleShow), position, true); }
void SFX_Controller::PlayMuseumTapWorkerWithChest() { PlayRandom(THORNVEIL_ACL(WorkerUh), {}, true); }
void SFX_Controller::PlayRequestPanelOpen() {
  ++requestPanelOpenCount;
  Play(THORNVEIL_AC(RequestPanelOpen), {}, true);
}
void SFX_Controller::PlayTikiEnergy5() { Play(THORNVEIL_AC(TikiEnergy5), {}, true); }
void SFX_Controller::PlayTikiEnergy3() { Play(THORNVEIL_AC(TikiEnergy3), {}, true); }
void SFX_Controller::PlayTikiEnergy1() { Play(THORNVEIL_AC(TikiEnergy1), {}, true); }
void SFX_Controller::PlayBossDefeatThud5() { Play(THORNVEIL_AC(BossDefeatThud5), {}, true); }
void SFX_Controller::PlayBlackBoxMumblings() { PlayRandom(THORNVEIL_ACL(BlackBoxMumblings), {}, true); }
void SFX_Controller::PlayWorkerResponse(glm::vec3 position) { Play(THORNVEIL_AC(WorkerResponse), position, true); }
// No position becomes zero, which places the sound at the camera.
void SFX_Controller::PlayPops(std::optional<glm::vec3> position) {
  PlayRandom(THORNVEIL_ACL(Pops), position.value_or(glm::vec3(0.0f)), true);
}
// Not important, so an overloaded pool drops it, while sounds passed as true may still play.
void SFX_Controller::PlayWink(glm::vec3 position) { Play(THORNVEIL_AC(Wink), position, false); }
void SFX_Controller::PlayRequestAccept() { Play(THORNVEIL_AC(RequestAccept), {}, true); }
void SFX_Controller::PlayRequestDecline() { Play(THORNVEIL_AC(RequestDecline), {}, true); }
void SFX_Controller::PlayNewWorkerAccept() { Play(THORNVEIL_AC(NewWorkerAccept), {}, true); }
void SFX_Controller::PlayNewWorkerDecline() { Play(THORNVEIL_AC(NewWorkerDecline), {}, true); }
void SFX_Controller::PlayNotEnough() { Play(THORNVEIL_AC(NotEnough), {}, true); }
void SFX_Controller::PlayButtonTap() { Play(THORNVEIL_AC(ButtonTap), {}, true); }
void SFX_Controller::PlayItemDrop(glm::vec3 position) { Play(THORNVEIL_AC(ItemDrop), position, false); }
void SFX_Controller::PlayKingTap() { Play(THORNVEIL_AC(KingTap), {}, true); }
// Calls PlaySoundEffect directly because Play fixes isFollowCamera to false.
void SFX_Controller::PlayForestAmbience() { PlaySoundEffect(THORNVEIL_AC(ForestAmbience), {}, true, true, -1); }
void SFX_Controller::PlayThrowItemToPiles(glm::vec3 position) { Play(THORNVEIL_AC(ThrowItemToPiles), position, false); }
void SFX_Controller::PlayBuildingDone(glm::vec3 position) { Play(THORNVEIL_AC(BuildingDone), position, false); }
void SFX_Controller::PlayBeanThrow(glm::vec3 position) { Play(THORNVEIL_AC(BeanThrow), position, true); }
void SFX_Controller::PlayBeanFill(glm::vec3 position) { Play(THORNVEIL_AC(BeanFill), position, true); }
void SFX_Controller::PlayMuseumTapChest() { Play(THORNVEIL_AC(MuseumTapChest), {}, true); }
void SFX_Controller::PlayMuseumChestOpened() { Play(THORNVEIL_AC(MuseumChestOpened), {}, true); }
void SFX_Controller::PlayMuseumRewardPop() { Play(THORNVEIL_AC(MuseumRewardPop), {}, true); }
void SFX_Controller::PlayKarenMumblings(glm::vec3 position) { PlayRandom(THORNVEIL_ACL(KarenMumblings), position, true); }
void SFX_Controller::PlayDragStart(glm::vec3 position) { Play(THORNVEIL_AC(DragStart), position, false); }
void SFX_Controller::PlayGodCast(std::optional<glm::vec3> position) {
  Play(THORNVEIL_AC(GodCast), position.value_or(glm::vec3(0.0f)), true);
}
void SFX_Controller::PlayBossDefeat(std::optional<glm::vec3> position) {
  PlayRandom(THORNVEIL_ACL(BossDefeats), position.value_or(glm::vec3(0.0f)), true);
}

#undef THORNVEIL_AC
#undef THORNVEIL_ACL

}  // namespace thornveil
