#include "game/foundation/Save_Backup.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

void Save_Backup::Awake() {
  initSubscription_ = Scene_Events::onWorldInit.Subscribe([this] { OnInit(); });
}

void Save_Backup::OnDestroy() { initSubscription_.Reset(); }

void Save_Backup::OnInit() {
  _isReady = true;
  _timer = STEP_SECONDS;
  _incremental = 1;
  sinceStart_ = 0.0;
  writeTimes_.clear();
}

void Save_Backup::Update() {
  if (!_isReady) return;
  // Frame time, not scaled by the game's speed.
  const double dt = Game_Clock::FrameDeltaPrecise();
  sinceStart_ += dt;
  _timer -= dt;
  // A remainder under a microsecond is rounding of the frame steps, not time left.
  if (_timer > 1e-6) return;
  // The overshoot carries into the next gap, so the schedule does not drift a frame per write.
  _timer += std::min(_incremental * static_cast<double>(STEP_SECONDS), MAX_GAP_SECONDS);
  // Held at the cap, so the count never grows past the gaps it names.
  if (_incremental * static_cast<double>(STEP_SECONDS) < MAX_GAP_SECONDS) ++_incremental;
  if (!_scriptableObjectHolder) _scriptableObjectHolder = Scriptable_Object_Holder::Instance.Get();
  if (!_scriptableObjectHolder) return;
  // The backup holds the explored land of its moment.
  Scene_Events::onStoreFogTextures.Raise();
  std::int64_t before = 0;
  if (_scriptableObjectHolder->Save().SaveNow(before, true, nullptr)) writeTimes_.push_back(sinceStart_);
}

void Save_Backup::RegisterSummary() {
  engine::RunSummary::Contribute("backups", [] {
    std::string out;
    engine::json::Writer w(out);
    w.BeginArray();
    if (auto* engine = engine::Engine::CurrentOrNull())
      for (Save_Backup* b : engine->FindObjectsOfType<Save_Backup>(true))
        for (double t : b->writeTimes_) w.Double(t);
    w.EndArray();
    return std::string("{\"writes\":") + out + "}";
  });
}

}  // namespace thornveil
