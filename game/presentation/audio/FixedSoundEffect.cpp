/*
 * Plays catalogue sounds at set times using a frame-by-frame routine. Play restarts Sequence,
 * which waits out each delay and hands the entry to PlayType, which maps it to an SFX_Controller
 * method. Sounds that take a position get zero, so they play at the camera.
 */
#include "game/presentation/audio/FixedSoundEffect.hpp"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

void FixedSoundEffect::OnEnable() {
  if (_isPlayOnEnable) Play();
}

void FixedSoundEffect::Play() {
  // Stopping the old routine keeps two sequences from overlapping.
  if (IsRunning(_playCoroutine)) StopRoutine(_playCoroutine);
  _playCoroutine = StartRoutine(Sequence());
}

Routine FixedSoundEffect::Sequence() {
  if (_datas.empty() || !SFX_Controller::Instance) co_return;
  // Copied so that an edit of the list mid-sequence cannot pull entries from under the loop.
  const std::vector<Data> datas = _datas;
  // Delays count from the start, so each wait is the difference to the previous entry: delays 0.5
  // and 0.8 wait 0.5 s, then 0.3 s. An entry due no later than the one before plays without a
  // wait.
  float past = 0.0f;
  for (const Data& d : datas) {
    // A small tolerance so a delay that is a whole number of frames does not cost one more.
    float wait = std::max(0.0f, d.delay - past);
    while (wait > 1e-4f) {
      co_await WaitFrame{};
      wait -= Game_Clock::FrameDelta();
    }
    past = d.delay;
    PlayType(d.type);
  }
}

void FixedSoundEffect::PlayType(Type type) {
  SFX_Controller* sfx = SFX_Controller::Instance.Get();
  // Checked again because the controller can go away while a sequence waits.
  if (!sfx) return;
  const glm::vec3 none(0.0f);
  switch (type) {
    case Type::None: break;
    case Type::StateChange: sfx->PlayStateChange(none); break;
    case Type::Joggings: sfx->PlayJogging(); break;
    case Type::LevelStart: sfx->PlayLevelStart(); break;
    case Type::BubbleShow: sfx->PlayBubbleShow(none); break;
    case Type::Uhs: sfx->PlayMuseumTapWorkerWithChest(); break;
    case Type::RequestPanelOpen: sfx->PlayRequestPanelOpen(); break;
    case Type::TikiEnergy5: sfx->PlayTikiEnergy5(); break;
    case Type::TikiEnergy3: sfx->PlayTikiEnergy3(); break;
    case Type::BossDefeatThud5: sfx->PlayBossDefeatThud5(); break;
    case Type::BlackBoxMumblings: sfx->PlayBlackBoxMumblings(); break;
    case Type::TikiEnergy1: sfx->PlayTikiEnergy1(); break;
    case Type::WorkerResponse: sfx->PlayWorkerResponse(none); break;
    case Type::Pops: sfx->PlayPops(none); break;
    case Type::Wink: sfx->PlayWink(none); break;
  }
}

}  // namespace thornveil
