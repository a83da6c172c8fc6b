/*
 * Runs queued callbacks from the front, one each time the countdown ends. AddWait appends and
 * turns updates on, Update turns them off once the queue is empty, and Clean serves one type out
 * of turn. An entry leaves the queue before its callback runs, so callbacks may call back into
 * this component.
 */
#include "game/king/KingThroneCooldown.hpp"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<KingThroneCooldown> KingThroneCooldown::Instance;

void KingThroneCooldown::Start() {
  Instance.Claim(this);
  if (_datas.empty()) SetWantsUpdate(false);
}

void KingThroneCooldown::AddWait(Type type, std::function<void()> callback, engine::GameObject* requester) {
  _datas.push_back(Data{type, std::move(callback), engine::Handle<engine::GameObject>(requester), _nextSerial++});
  SetWantsUpdate(true);
}

void KingThroneCooldown::Update() {
  if (_datas.empty()) {
    SetWantsUpdate(false);
    return;
  }
  _cooldown = TimerUpdate::Update(_cooldown, 1.0f);
  if (_cooldown > 0.0f) return;
  _cooldown = COOLDOWN;
  // Taken off the queue before it runs: the callback may queue or clean again.
  Data served = std::move(_datas.front());
  _datas.erase(_datas.begin());
  if (served.callback) served.callback();
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayPops(transform().Position());
}

void KingThroneCooldown::Clean(Type type) {
  SetWantsUpdate(false);
  // Marks where this pass ends: with _nextSerial at 5, entries 0 to 4 qualify, while one added by
  // a callback gets 5 and stays queued.
  const long long last = _nextSerial;
  for (;;) {
    // Looked up afresh each time: a callback may have changed the queue under us.
    auto it = _datas.end();
    for (auto i = _datas.begin(); i != _datas.end(); ++i)
      if (i->type == type && i->serial < last) it = i;
    if (it == _datas.end()) break;
    Data served = std::move(*it);
    _datas.erase(it);
    try {
      if (served.callback) served.callback();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Catch Reset Throne Cooldown error:") + e.what());
      // The entry that threw is already gone; older ones of its type stay queued for Update.
      break;
    }
  }
  _cooldown = COOLDOWN;
  SetWantsUpdate(!_datas.empty());
}

}  // namespace thornveil
