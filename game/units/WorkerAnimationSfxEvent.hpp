#pragma once
// A worker's attack sound on the hit frame of its attack animation, for classes whose record
// plays it by animation rather than from the hit routine, and for figures dressed as a worker.
#include "engine/audio/Audio.hpp"
#include "engine/core/Handle.hpp"
#include "game/presentation/audio/AnimationSfxEvent.hpp"

namespace thornveil {

class Worker;
class Worker_Data;

class WorkerAnimationSfxEvent : public AnimationSfxEvent {
 public:
  engine::Handle<Worker> _worker;
  // For a figure that is no worker (the hotspring's builders): the record whose attack sound it
  // plays, at its own position. A worker's own record wins.
  const Worker_Data* _workerData = nullptr;

  void PlayActionSfx() override;

  // One of the record's attack sounds as a clip: the loaded clip of its key, else the
  // catalogue's sound of that name; empty when the record names none or nothing known.
  static engine::AudioClipRef AttackClip(const Worker_Data& data);
};

}  // namespace thornveil
