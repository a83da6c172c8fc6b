/*
 * Plays an attack sound when an animation event asks for it: PlayActionSfx picks the record and
 * the position, AttackClip turns the record's sound reference into a clip, and the SFX controller
 * plays it. Being muted, or lacking a record, a controller or a clip, ends the call in silence.
 */
#include "game/units/WorkerAnimationSfxEvent.hpp"

#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Data.hpp"

namespace thornveil {

using namespace engine;

AudioClipRef WorkerAnimationSfxEvent::AttackClip(const Worker_Data& data) {
  const AssetReference* ref = data.AttackSfxs();
  if (!ref || !ref->RuntimeKeyIsValid()) return nullptr;
  if (AudioClipRef clip = AudioClipLibrary::Find(ref->runtimeKey)) return clip;
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  return sfx && sfx->AudioController() ? sfx->AudioController()->FindClip(ref->runtimeKey) : nullptr;
}

void WorkerAnimationSfxEvent::PlayActionSfx() {
  if (IsMuted()) return;
  const Worker* worker = _worker.Get();
  // A worker that has no record of its own also falls back to _workerData, but the sound still
  // comes from the worker's position.
  const Worker_Data* data = worker && worker->workerData ? worker->workerData : _workerData;
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  if (!data || !sfx) return;
  AudioClipRef clip = AttackClip(*data);
  if (!clip) return;
  sfx->PlaySoundEffect(clip, (worker ? worker->transform() : transform()).Position(), false, true, -1);
}

}  // namespace thornveil
