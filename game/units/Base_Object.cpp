/*
 * Carries effects, damage and skill points between a unit's buff object, its WorkerSense and its
 * sibling components, and writes a fight's outcome into the save. Start hooks three buff events to
 * virtual handlers and OnDestroy unhooks them. A tick runs the buffs or, when none is left,
 * switches the component off. The component accessors share one lookup that fills a handle on
 * first success. The last two methods walk the save's worlds through one helper and, during a
 * battle, also keep its revive list and hurt marks.
 */
#include "game/units/Base_Object.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/render/Camera.hpp"
#include "game/foundation/Battle_Scene_Link.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/effects/ZapFirePooling.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Command.hpp"

namespace thornveil {

Base_Object::Base_Object()
    : _objectInventory(std::make_unique<Object_Inventory>()),
      _objectState(std::make_unique<Object_State>()),
      _objectBuff(std::make_unique<Object_Buff>()) {}

Base_Object::~Base_Object() = default;

void Base_Object::Start() {
  _onDamageOverTime = _objectBuff->onDamageOverTime.Subscribe(
      [this](float d, bool isTimeOut) { OnDamageOverTimeDamaged(d, isTimeOut); });
  _onPush = _objectBuff->onPush.Subscribe([this](bool isFinishPush) { OnPush(isFinishPush); });
  _onBuffDone = _objectBuff->onBuffDone.Subscribe([this] { OnBuffDone(); });
}

// The handlers hold this, and the buff object lives on until the destructor, so they are dropped
// here first.
void Base_Object::OnDestroy() {
  _onDamageOverTime.Reset();
  _onPush.Reset();
  _onBuffDone.Reset();
}

void Base_Object::Update() { OnUpdate(); }

// The test comes before the buff tick, so a list that empties during one tick switches the unit
// off in the next.
void Base_Object::OnUpdate() {
  if (IsEnableAble())
    _objectBuff->OnUpdate();
  else
    // An idle unit without effects costs nothing per frame; whoever adds an effect wakes it.
    SetEnabled(false);
}

bool Base_Object::IsEnableAble() const { return !_objectBuff->Buffs().empty(); }

// senseHp starts at 0, so without the isSenseUsing test a unit driven by its orders would count as
// dead.
bool Base_Object::IsDead() const { return isSenseUsing && senseHp <= 0.0f; }

void Base_Object::OnDamageOverTimeDamaged(float damageOverTime, bool isTimeOut) {
  WorkerSense* sense = _workerSense.Get();
  // The sense and senseHp must both say the unit lives, and only zombies and auto battlers are
  // hurt here.
  if (isSenseUsing && sense && !sense->IsDead(false) && senseHp > 0.0f && (sense->IsZombie() || sense->IsAutoBattler()))
    sense->TakeDamage(damageOverTime, nullptr, false, false);
  // Kept apart from the damage test, so an effect that runs out gives its particle back even on a
  // unit that took no damage.
  if (isTimeOut && ZapFirePooling::Instance && zapFireParticleObject)
    ZapFirePooling::Instance->Return(zapFireParticleObject.Get());
}

// The flag is ignored. The foe is cleared and the timer zeroed before the recheck, so that it does
// not start from the old foe.
void Base_Object::OnPush(bool /*isFinishPush*/) {
  WorkerSense* sense = _workerSense.Get();
  if (!sense || !sense->IsAutoBattler()) return;
  sense->ClearFoe();
  sense->recheckTimer = 0.0f;
  sense->RecheckTargetPosition();
}

void Base_Object::TakeDamage(const glm::vec3*, float, Base_Object*, Worker*, int) {}

glm::vec3 Base_Object::TakeDamagePosition() const { return transform().Position(); }

void Base_Object::IncreaseSp(float value) {
  WorkerSense* sense = _workerSense.Get();
  bool isPlayer = sense && sense->isAutoBattlerPlayer;
  // A unit without a sense counts as not the player's, so the enemy switch applies to it.
  if ((isPlayer && Battle_Scene_Link::isPlayer1HitFullSp) || (!isPlayer && Battle_Scene_Link::isEnemy1HitFullSp))
    value = FULL_SP_VALUE;
  // The sense keeps the charge where its cast check reads it: on a fighting body when the
  // worker has one, else here.
  if (!sense) return SpUpdate(value);
  sense->SpUpdate(value);
  sense->UpdateHUD();
}

// A block drops the whole change, losses included. Otherwise 90 plus 20 with a maximum of 100
// gives 100, and FULL_SP_VALUE gives exactly the maximum. senseMaxSp must not be negative, since
// std::clamp needs ordered bounds.
void Base_Object::SpUpdate(float value) {
  if (_objectBuff->IsSpUpdateBlock()) return;
  senseSp = std::clamp(senseSp + value, 0.0f, senseMaxSp);
}

float Base_Object::GetAttackDamage(float overrideBaseDamage) const {
  return overrideBaseDamage + _objectBuff->GetDamageBuff();
}

// A failed lookup is not remembered: the slot stays empty, the next call searches again, and a
// component added later is still found.
template <class T>
T* Base_Object::Cached(engine::Handle<T>& slot) {
  if (!slot)
    if (T* found = gameObject().GetComponent<T>()) slot = found;
  return slot.Get();
}

Object_Movement* Base_Object::ObjectMovement() { return Cached(_objectMovement); }
Object_Facing* Base_Object::ObjectFacing() { return Cached(_objectFacing); }
Object_Animation* Base_Object::ObjectAnimation() { return Cached(_objectAnimation); }
Object_Plate* Base_Object::ObjectPlate() { return Cached(_objectPlate); }

void Base_Object::UseObjectCommand(Object_Command* command) { _objectCommand = command; }

Object_Command* Base_Object::ObjectCommand() {
  // Also returns what UseObjectCommand stored, which is how a unit's own choice wins over the
  // search below.
  if (_objectCommand) return _objectCommand.Get();
  // A worker's orders are the worker kind, even beside its fighting body's.
  if (dynamic_cast<Worker*>(this)) {
    for (const auto& c : gameObject().Components())
      if (auto* command = dynamic_cast<Object_Command*>(c.get()); command && !command->IsFightingBodyCommand()) {
        _objectCommand = command;
        return command;
      }
    _objectCommand = gameObject().AddComponent<Worker_Command>();
  } else if (Object_Command* command = Cached(_objectCommand)) {
    return command;
  } else
    _objectCommand = gameObject().AddComponent<Object_Command>();
  return _objectCommand.Get();
}

Emoji_Bubble* Base_Object::EmojiBubble() {
  // One bubble serves the unit until OnEmojiHide empties the handle; the next call then takes
  // another from the pool.
  if (_emojiBubble) return _emojiBubble.Get();
  if (!EmojiBubblePooling::Instance) return nullptr;
  engine::GameObject* o = EmojiBubblePooling::Instance->SpawnAndReturnObject(transform().Position(), 1.0f);
  if (!o) return nullptr;
  auto* bubble = o->GetComponent<Emoji_Bubble>();
  if (!bubble) return nullptr;
  auto* follow = o->GetComponent<FollowObject>();
  if (!follow) follow = o->AddComponent<FollowObject>();
  follow->SetUpdate(true);
  follow->SetFollowTarget(&gameObject());
  o->transform().SetLocalScale(glm::vec3(1.0f));
  _emojiBubble = bubble;
  return bubble;
}

void Base_Object::AddDamageOverTimeDebuff(Object_Buff::BuffType buffType, float damageOverTime,
                                          float damageOverTimeFrequency, float timer) {
  _objectBuff->AddDamageOverTimeDebuff(buffType, damageOverTime, damageOverTimeFrequency, timer);
  SetEnabled(true);
}

void Base_Object::RemoveDamageOverTimeDebuff() { _objectBuff->ClearDamageOverTimeDebuff(); }

void Base_Object::FireParticle(int quality, CurrencyType currencyType, engine::SpritePtr sprite) {
  engine::Camera* camera = engine::Camera::Main();
  if (!FlyEffectController::Instance || !camera) return;
  glm::vec3 screen = camera->WorldToScreenPoint(transform().Position());
  // A quality outside 0..5 is pulled to the nearer end, so 8 flies as 5.
  FlyEffectController::Instance->FireSpecificIcon(std::move(sprite), screen,
                                                  static_cast<float>(std::clamp(quality, 0, 5)), currencyType);
}

glm::vec3 Base_Object::GetRandomAttackPosition(float randomRange) const {
  glm::vec3 at = transform().Position();
  auto draw = [&] {
    float x = engine::Random::Range(-randomRange, randomRange);
    // For a range of 2, x falls in -2..2 and z in -3..-2 from the unit, so the place is at least
    // the range away along z.
    float z = engine::Random::Range(-randomRange * RANDOM_ATTACK_HEIGHT_OFFSET_MULTIPLIER, -randomRange);
    return at + glm::vec3(x, 0.0f, z);
  };
  if (engine::nav::NavMesh* mesh = engine::nav::NavMesh::Active()) {
    for (int i = 0; i < BOSS_ATTACK_POSITION_RETRY_AMOUNT; ++i) {
      glm::vec3 candidate = draw();
      glm::vec3 hit;
      // The hit serves only as a yes or no: within a radius of 0.01 the drawn point itself is
      // close enough to return.
      if (mesh->SamplePosition(candidate, 0.01f, engine::nav::AllAreas, hit)) return candidate;
    }
  }
  // A fresh draw that is not checked, so callers must accept a place off the walkable area.
  return draw();
}

namespace {
// The current world first: a fighter's fall must not change a worker of another world that
// happens to share its class.
bool IsSameKind(const Save_Workers::Data& d, worker_group::Classes classes, worker_group::SubClasses subClasses,
                bool isAdvanced, bool isHero) {
  return d.worker_Group_Type == classes && d.subClasses == subClasses && d.isAdvanced == isAdvanced &&
         d.isHero == isHero;
}

// Calls fn world by world until it returns true. With worlds A, B, C and B current the order is B,
// A, C; without a current world it is the save's own. The pointers aim into save.datas, so fn must
// not add or remove worlds.
template <class Fn>
void ForEachWorldWorkers(Save& save, Fn&& fn) {
  std::vector<Save::Data*> order;
  Save::Data* current = save.GetWorldData(-1);
  if (current) order.push_back(current);
  for (auto& d : save.datas)
    if (&d != current) order.push_back(&d);
  for (Save::Data* d : order)
    if (fn(*d)) return;
}
}  // namespace

void Base_Object::DeleteFromSave(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvanced,
                                 bool isHero) {
  Save* save = SaveStatic::Save();
  if (!save) return;
  ForEachWorldWorkers(*save, [&](Save::Data& world) {
    auto& list = world.save_Workers.datas;
    for (auto it = list.begin(); it != list.end(); ++it) {
      // Only a worker that could have been sent to fight can have fallen.
      if (!IsSameKind(*it, classes, subClasses, isAdvanced, isHero) || !it->IsAvailableToUseInAutoBattler()) continue;
      // Done before the erase, which ends the life of the record passed here.
      if (Battle_Scene_Link::Current) Battle_Scene_Link::Current->AddReviveData(world.world, *it);
      list.erase(it);
      // Leaves the loop at once, as the iterator is no longer valid after the erase; one call
      // removes at most one worker.
      return true;
    }
    return false;
  });
}

void Base_Object::AutoBattlerSetHurt(worker_group::Classes classes, worker_group::SubClasses subClasses,
                                     bool isAdvanced, bool isHero, bool isHurt) {
  Save* save = SaveStatic::Save();
  if (!save) return;
  Battle_Scene_Link* battle = Battle_Scene_Link::Current.Get();
  if (!isHurt && battle) {
    // In a battle only a mark it made is taken back, never one a worker brought from the village.
    auto& marks = battle->hurtMarks;
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
      Save::Data* world = save->GetWorldData(mark->world);
      if (!world) continue;
      auto& list = world->save_Workers.datas;
      auto it = std::find_if(list.begin(), list.end(), [&](const Save_Workers::Data& d) { return d.uid == mark->uid; });
      if (it == list.end() || !IsSameKind(*it, classes, subClasses, isAdvanced, isHero)) continue;
      it->isHurt = false;
      marks.erase(mark);
      return;
    }
    // Without a matching mark the clear changes nothing; falling through would take away a hurt
    // flag this battle did not set.
    return;
  }
  ForEachWorldWorkers(*save, [&](Save::Data& world) {
    for (auto& d : world.save_Workers.datas) {
      if (!IsSameKind(d, classes, subClasses, isAdvanced, isHero)) continue;
      // A new mark goes to a worker that could have fought; outside a battle a clear takes the
      // first marked one.
      if (isHurt ? !d.IsAvailableToUseInAutoBattler() : !d.isHurt) continue;
      d.isHurt = isHurt;
      // With a battle this is reached only for a new mark, since a clear has returned above. World
      // and uid are stored instead of a pointer, so the worker is found again even after others
      // have left the list.
      if (battle) battle->hurtMarks.push_back({world.world, d.uid});
      return true;
    }
    return false;
  });
}

}  // namespace thornveil
