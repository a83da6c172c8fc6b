/*
 * Keeps a worker's hit points in memory and its hurt flag in the save record, and carries the
 * worker from a hit through knock-out to recovery. TakeDamage lowers the hit points and hands over
 * to KnockOut at zero, which sets the flag, clears the orders and leaves the group. StartHealing
 * hides the body; FinishHealing shows it again, refills the hit points and rests the group's
 * stamina. RefreshBodyColor works from the current state, so it has to run after the record has
 * changed. A JSON summary exposes the outcome per worker.
 */
#include "game/units/Worker_Hurt.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/RunSummary.hpp"

#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Color_By_Code.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {

// Without a holder or settings asset, the default written in Game_Settings itself is used, so a
// worker still starts with a defined value.
float NormalWorkerHP() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Game_Settings* settings = holder ? holder->GameSetting.get() : nullptr;
  return settings ? settings->normalWorkerHP : Game_Settings{}.normalWorkerHP;
}

// Enough to bring any fighting unit back to full.
constexpr float FIGHTING_UNIT_FULL_HEAL = 9999.0f;
constexpr float HOME_STOP_DISTANCE = 0.1f;

// Makes a JSON string: quotes and backslashes get a backslash, and control characters, which JSON
// forbids in raw form, are dropped. For example, a"b becomes "a\"b".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
    // negative, fail the test and vanish from the name.
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

void Worker_Hurt::Awake() {
  _hp = _maxHp = NormalWorkerHP();
  HideHPBar();
}

// Prefers the assigned handle and otherwise searches the same object. The found component is not
// stored, so the search repeats on each call until the handle is set.
Worker* Worker_Hurt::TheWorker() const {
  if (worker) return worker.Get();
  return gameObject().GetComponent<Worker>();
}

Worker_HP_HUD* Worker_Hurt::WorkerHPHUD() const {
  if (worker_HP_HUD) return worker_HP_HUD.Get();
  return gameObject().GetComponent<Worker_HP_HUD>();
}

Red_Sprite* Worker_Hurt::RedSprite() const {
  if (red_Sprite) return red_Sprite.Get();
  return gameObject().GetComponent<Red_Sprite>();
}

Take_Damage_Animation* Worker_Hurt::TakeDamageAnimation() const {
  if (take_Damage_Animation) return take_Damage_Animation.Get();
  return gameObject().GetComponent<Take_Damage_Animation>();
}

glm::vec3 Worker_Hurt::TakeDamagePosition() const {
  if (const engine::GameObject* point = takeDamagePosition.Get()) return point->transform().Position();
  return transform().Position();
}

bool Worker_Hurt::IsHurted() const {
  const Worker* w = TheWorker();
  const Save_Workers::Data* record = w ? w->SaveData() : nullptr;
  return record && record->isHurt;
}

// The flag lives only in the save record; without a worker or a record the call changes nothing
// and IsHurted() keeps answering false.
void Worker_Hurt::IsHurted(bool isHurt) {
  if (Worker* w = TheWorker())
    if (Save_Workers::Data* record = w->SaveData()) record->isHurt = isHurt;
}

void Worker_Hurt::Initialize(Worker* w) {
  // A null argument keeps the worker already assigned instead of clearing it.
  if (w) worker = engine::Handle<Worker>(w);
  temporaryHealTimer = 0.0f;
  RefreshBodyColor();
}

void Worker_Hurt::RefreshBodyColor() {
  ++bodyColorRefreshCount;
  Red_Sprite* tint = RedSprite();
  if (!tint) return;
  Worker* w = TheWorker();
  // The worker's own colour is handed to the tint once, before any branch below can fall back to
  // it.
  if (!_isColorInit && w) {
    if (const Save_Workers::Data* record = w->SaveData())
      tint->SetNormalColor(Presentation_Database::ToVec(Color_By_Code::GetColor(record->colorCode)));
    _isColorInit = true;
  }
  // The first match returns, so the order of the tests is the priority: a worker both hurt and
  // tired turns red, not the tired colour.
  if (IsHurted()) return tint->SetToRedColor();
  if (!w) return tint->SetToNormalColor();
  const Object_Movement* movement = w->ObjectMovement();
  if (movement && movement->IsPinkBeanStatueBuffed()) return tint->SetToPinkBeanBuffColor();
  const Object_Buff* buffs = w->ObjectBuff();
  if (w->IsBuffCasterBuffed(WorkerBuffsInventory::BuffType::None) || (buffs && buffs->IsBuff()))
    return tint->SetToBuffCasterBuffColor();
  if (w->IsDebuff() || (buffs && buffs->IsDebuff())) return tint->SetToDebuffColor();
  if (w->IsTired()) return tint->SetToTiredColor();
  tint->SetToNormalColor();
}

void Worker_Hurt::PlayTakeDamageAnimation() {
  if (Take_Damage_Animation* flash = TakeDamageAnimation())
    flash->PlayTakeDamage(false, Take_Damage_Animation::AnimationType::Normal, 0.0f, 0.0f);
}

void Worker_Hurt::TakeDamage(Fight_Target* attacker, float dmg, float offset) {
  PlayTakeDamageAnimation();
  _attacker = engine::Handle<Fight_Target>(attacker);
  // A beast without a record keeps the given damage rather than reading nothing.
  if (attacker && attacker->BeastData()) dmg = attacker->BeastData()->atkDmg;
  // The inner max stops negative damage from healing, the outer one keeps hit points from going
  // below 0. With 30 left, a hit of 45 gives 0 and a hit of -5 leaves 30.
  _hp = std::max(0.0f, _hp - std::max(0.0f, dmg));
  // Leaves before the bar is touched, since KnockOut hides it.
  if (_hp <= 0.0f) return KnockOut();
  Worker* w = TheWorker();
  if (Worker_HP_HUD* bar = WorkerHPHUD()) {
    bar->Show(HIT_BAR_LAYER);
    bar->SetWorkerHeight(w && w->IsHero(), offset);
    // A hit has no sp or cooldown to show, so those three values are passed as 0.
    bar->UpdateHP(_hp, _maxHp, 0.0f, 0.0f, 0.0f);
  }
}

void Worker_Hurt::KnockOut() {
  Worker* w = TheWorker();
  if (!w) return;
  // Leaving the group below can end this component's life, so a handle is kept and tested before
  // members are used again.
  engine::Handle<Worker_Hurt> self(this);
  // Set first, so that whatever the following calls trigger already sees a hurt worker, and
  // RefreshBodyColor at the end picks red.
  IsHurted(true);
  if (Take_Damage_Animation* flash = TakeDamageAnimation()) flash->ForceStop();
  HideHPBar();
  if (Object_Command* orders = w->ObjectCommand()) {
    // The resource is reached through the order's target, so its bubble has to be switched off
    // before the target is cleared.
    if (Object_Resources* node = orders->TargetResource()) node->SetupActionTimerBubble(false);
    orders->TargetResource(nullptr);
    orders->TargetBeast(nullptr);
  }
  w->StopAllWork();
  w->TransferDelivery(true);
  if (Worker_Group* group = w->DynamicWorkerGroup()) group->SeperateWorker(false, nullptr, nullptr);
  if (!self) return;
  // Healing starts from zero; StartHealing later copies this value into temporaryHealTimer.
  if (Save_Workers::Data* record = w->SaveData()) record->healTimer = 0.0f;
  RefreshBodyColor();
  if (Object_Animation* animation = w->ObjectAnimation()) animation->PlayIdle(false);
}

void Worker_Hurt::StartHealing() {
  Worker* w = TheWorker();
  const Save_Workers::Data* record = w ? w->SaveData() : nullptr;
  temporaryHealTimer = record ? record->healTimer : 0.0f;
  if (w)
    if (Emoji_Bubble* bubble = w->EmojiBubble()) {
      bubble->HideEmoji();
      w->OnEmojiHide();
    }
  // Only the renderer object is switched off here; FinishHealing switches the same one on again.
  if (engine::GameObject* body = _objRenderer.Get()) body->SetActive(false);
}

void Worker_Hurt::FinishHealing(bool isFromWiseman) {
  Worker* w = TheWorker();
  if (!w) return;
  // The event and the stamina calls below may destroy the worker, so this handle is tested after
  // each of them.
  engine::Handle<Worker> self(w);
  // The static hooks may be unset, so each is tested before it is called.
  if (Worker_Group::healFightingUnit.Get())
    if (Hunter* body = w->worker_Hunter.Get()) Worker_Group::healFightingUnit(body, FIGHTING_UNIT_FULL_HEAL);
  // Housing and group are read up front, so that the later steps work from the state before the
  // record and the listeners change anything.
  const bool housed = (Worker_Group::isWorkerAssignedToHouse.Get() && Worker_Group::isWorkerAssignedToHouse(w)) ||
                      (Worker_Group::isWorkerWaitingForHouse.Get() && Worker_Group::isWorkerWaitingForHouse(w));
  Worker_Group* group = w->DynamicWorkerGroup();
  if (Worker_Tick* tick = w->worker_Tick.Get()) tick->Show(0.0f);
  if (engine::GameObject* body = _objRenderer.Get()) body->SetActive(true);
  if (Fade_Animation* fade = w->gameObject().GetComponent<Fade_Animation>(); fade && fade->IsFadeOut())
    fade->PlayFadeIn(0.0f, false);
  if (housed)
    if (Take_Damage_Animation* flash = TakeDamageAnimation()) flash->ResetForceStop();
  _hp = _maxHp;
  Save_Workers::Data* record = w->SaveData();
  if (record) record->FullyHealed();
  temporaryHealTimer = record ? record->healTimer : 0.0f;
  if (!group) onHealedNonGroup.Raise(w);
  if (!self) return;
  // Stamina belongs to the lasting group, so a worker in a temporary group is traced back to its
  // main one. If there is none, home stays temporary and the stamina block is skipped.
  Worker_Group* home = group;
  if (home && home->IsTemporaryGroup())
    if (const Worker_Temporary_Group* split = w->worker_Temporary_Group.Get(); split && split->MainWorkerGroup())
      home = split->MainWorkerGroup();
  if (home && !home->IsTemporaryGroup()) {
    Worker_Group_Stamina* stamina = home->_stamina.Get();
    const bool hasStamina = stamina && stamina->HasSaveData();
    // Rest has to come before the table lookup, because the row is chosen by the fill amount that
    // is left after it.
    if (hasStamina) stamina->Rest(isFromWiseman);
    home->_isHealingStamina = false;
    if (hasStamina && Scriptable_Object_Holder::Instance && Scriptable_Object_Holder::Instance->GameDatabase) {
      const Stamina_List& table = Scriptable_Object_Holder::Instance->GameDatabase->StaminaList();
      const Stamina_List::Data* row = table.GetData(stamina->GetStaminaLeftFillAmount());
      // Current and previous row are set to the same entry, so comparing them shows no change of
      // stamina level from this rest.
      home->_staminaData = row;
      home->_staminaDataPreviously = row;
    }
  }
  if (!self) return;
  // Runs after FullyHealed, because the tint depends on the hurt flag in the record.
  RefreshBodyColor();
  // Uses the group the worker is in now, not home: a worker of a temporary group walks to that
  // group's idle positions.
  if (housed && group)
    if (King_Idle_Positions* spots = group->IdlePositions())
      if (Object_Command* orders = w->ObjectCommand())
        orders->Move(spots, nullptr, HOME_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                     Object_Movement::AgentWarp::Yes);
}

// Only displays the values it is given; _hp and _maxHp stay as they are.
void Worker_Hurt::ShowHPBar(float hp, float maxHp, engine::Color color, int layer, float sp, float maxSp,
                            float cooldownValue, float offset) {
  Worker_HP_HUD* bar = WorkerHPHUD();
  if (!bar) return;
  const Worker* w = TheWorker();
  bar->Show(layer);
  bar->SetFillColor(color);
  bar->SetWorkerHeight(w && w->IsHero(), offset);
  bar->UpdateHP(hp, maxHp, sp, maxSp, cooldownValue);
}

void Worker_Hurt::HideHPBar() {
  if (Worker_HP_HUD* bar = WorkerHPHUD()) bar->Hide();
}

void Worker_Hurt::RegisterSummary(engine::Engine& engine) {
  // The callback holds the engine by reference, so the engine has to outlive the registered
  // contribution.
  engine::RunSummary::Contribute("injury", [&engine] { return SummaryJson(engine); });
}

std::string Worker_Hurt::SummaryJson(engine::Engine& engine) {
  std::vector<Worker_Hurt*> all = engine.FindObjectsOfType<Worker_Hurt>(true);
  // Sorting by object name keeps the output independent of the search order; workers with equal
  // names may still come in either order.
  std::sort(all.begin(), all.end(), [](const Worker_Hurt* a, const Worker_Hurt* b) {
    return a->gameObject().Name() < b->gameObject().Name();
  });
  std::string out = "[";
  for (Worker_Hurt* hurt : all) {
    const Worker* w = hurt->TheWorker();
    const Save_Workers::Data* record = w ? w->SaveData() : nullptr;
    const Red_Sprite* tintOf = hurt->RedSprite();
    const engine::SpriteRenderer* body =
        tintOf && !tintOf->spriteRenderers.empty() ? tintOf->spriteRenderers.front().Get() : nullptr;
    // Stays the bare JSON word null when there is no sprite to read. Otherwise the first
    // renderer's colour is written, such as [1.000,0.500,0.250].
    char tint[64] = "null";
    if (body)
      std::snprintf(tint, sizeof tint, "[%.3f,%.3f,%.3f]", static_cast<double>(body->color.x),
                    static_cast<double>(body->color.y), static_cast<double>(body->color.z));
    // Longer than 1 means an entry already follows the opening bracket, so a comma is due.
    if (out.size() > 1) out += ",";
    out += "{\"name\":" + Quoted(hurt->gameObject().Name()) + ",\"hurt\":" +
           (hurt->IsHurted() ? "true" : "false") + ",\"tint\":" + tint + ",\"casterBuffs\":[";
    if (record) {
      bool first = true;
      for (const auto& d : record->workerBuffsInventory.datas) {
        char entry[64];
        // A buff of type 2 with 7.5 seconds left becomes {"type":2,"timeLeft":7.50}.
        std::snprintf(entry, sizeof entry, "{\"type\":%d,\"timeLeft\":%.2f}", static_cast<int>(d.buffType),
                      static_cast<double>(d.timeLeft));
        if (!first) out += ",";
        out += entry;
        first = false;
      }
    }
    out += "]}";
  }
  return out + "]";
}

}  // namespace thornveil
