#include "game/units/Worker_Hurt.hpp"

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

Worker* Worker_Hurt::TheWorker() const {
  if (_worker) return _worker.Get();
  return gameObject().GetComponent<Worker>();
}

void Worker_Hurt::Initialize(Worker* worker) {
  _worker = engine::Handle<Worker>(worker);
  temporaryHealTimer = 0.0f;
  RefreshBodyColor();
}

void Worker_Hurt::TakeDamage(const glm::vec3* /*position*/, float damage, int /*layer*/) {
  Worker* w = TheWorker();
  if (!w) return;
  const Game_Settings* settings = Scriptable_Object_Holder::Instance ? Scriptable_Object_Holder::Instance->GameSetting.get() : nullptr;
  float hp = settings ? settings->normalWorkerHP : 1.0f;
  if (damage < hp) return;
  w->SaveData()->isHurt = true;
  RefreshBodyColor();
}

bool Worker_Hurt::IsHurted() const {
  const Worker* w = TheWorker();
  const Save_Workers::Data* record = w ? w->SaveData() : nullptr;
  return record && record->isHurt;
}

void Worker_Hurt::FinishHealing(bool /*isFromPurchase*/) {
  Worker* w = TheWorker();
  if (!w) return;
  if (Save_Workers::Data* record = w->SaveData()) {
    record->isHurt = false;
    record->healTimer = 0.0f;
  }
  temporaryHealTimer = 0.0f;
  RefreshBodyColor();
}

void Worker_Hurt::RefreshBodyColor() {
  ++bodyColorRefreshCount;
  Worker* w = TheWorker();
  if (!w || !w->spriteRenderer) return;
  const Save_Workers::Data* record = w->SaveData();
  bool tinted = (record && record->isHurt) || w->IsTired();
  float v = tinted ? HURT_TINT : 1.0f;
  auto& color = w->spriteRenderer->color;
  color = glm::vec4(v, v, v, color.w);
}

}  // namespace thornveil
