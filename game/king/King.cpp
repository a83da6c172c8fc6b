#include "game/king/King.hpp"

#include <cstdio>
#include <iterator>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/OverlayClasses.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<King> King::Instance;

King::King() {
  Instance.Claim(this);
  OverlayClasses::isStillHadFarm = [] {
    const King* king = King::Instance.Get();
    return king && king->IsStillHadFarm();
  };
}

bool King::IsStillHadFarm() const {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world) return false;
  for (const auto& handle : world->Farms()) {
    const Object_Resources* farm = handle.Get();
    if (!farm) continue;
    const Object_Resources_Group* group = farm->_resourceGroup.Get();
    const Object_Resources_Clean_Detector* clean = farm->object_Resources_Clean_Detector.Get();
    if (group && !group->IsWorking() && clean && clean->_isCleaned && farm->IsDead() && !farm->IsMarked()) return true;
  }
  return false;
}

CurrencyType King::GetCurrencyTypeFromResourceWithUID(const std::string& uid) const {
  for (const auto& node : _cutterResources) {
    if (!node || node->UID() != uid) continue;
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    const Object_Resources_Data* data = node->object_Resources_Data;
    const Resources_State_Data* states = data ? data->resources_State_Data.Get() : nullptr;
    if (!holder || !holder->GameDatabase || !states || states->resource_State_Datas.empty()) return CurrencyType::None;
    const Resources_Drop_Data* drop =
        holder->GameDatabase->GetResourcesDrop(states->resource_State_Datas[0].dropResourceUID);
    return drop ? drop->currency_Type : CurrencyType::None;
  }
  return CurrencyType::None;
}

// ---- hiring ----

Worker_Group* King::FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                      worker_group::SubClasses subClasses) const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const int maxWorkerPerGroup =
      holder && holder->GameSetting ? holder->GameSetting->gameSettingData.maxWorkerPerGroup : 1;
  const bool isDino = ClassChecker::IsDinoWorkers(classes);
  for (const auto& h : _workerGroups) {
    Worker_Group* group = h.Get();
    if (!group || group->IsTemporaryGroup()) continue;
    if (group->GetPureClasses() != classes || group->IsHero() != isHero || group->IsDinoWorkers() != isDino) continue;
    if (classes == worker_group::Classes::Pet && group->_subClasses != subClasses) continue;
    // An advanced worker joins a group of its own tier.
    const Worker* first = group->FirstWorker();
    if (first && first->IsAdvanced() != isAdvanced) continue;
    if (!group->IsFull(maxWorkerPerGroup)) return group;
  }
  return nullptr;
}

Worker_Group* King::NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses) {
  engine::GameObject* parent = toParentWorkerGroup.Get();
  engine::GameObject* object = workerGroupPrefab ? engine::TemplateLibrary::Instantiate(workerGroupPrefab.get(), parent)
                                                 : engine::GameObject::Create("Worker Group", parent);
  char name[64];
  std::snprintf(name, sizeof name, "Worker Group %d", ++_workerGroupCount);
  object->SetName(name);
  object->transform().SetPosition(transform().Position());
  auto* group = object->GetComponent<Worker_Group>();
  if (!group) group = object->AddComponent<Worker_Group>();
  if (!group->_work)
    group->_work = object->GetComponent<Work>() ? object->GetComponent<Work>() : object->AddComponent<Work>();
  if (!group->_workerGroupWorkHolder) {
    auto* holder = object->GetComponent<Worker_Group_Work_Holder>();
    group->_workerGroupWorkHolder = holder ? holder : object->AddComponent<Worker_Group_Work_Holder>();
  }
  if (!group->_workerGroupHover) {
    auto* hover = object->GetComponent<Worker_Group_Hover>();
    group->_workerGroupHover = hover ? hover : object->AddComponent<Worker_Group_Hover>();
  }
  group->Initialize(classes, subClasses, isHero, ClassChecker::IsDinoWorkers(classes));
  _workerGroups.emplace_back(group);
  return group;
}

Worker* King::AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                        bool isExtra, Worker* /*workerToReplace*/, bool /*isFocus*/, bool isAdvanced,
                        glm::vec3 spawnPosition, float thumbsUpDelay, float initializeDelay, bool isHero,
                        worker_group::SubClasses subClasses, bool /*isAddToDelayList*/) {
  if (saved && saved->isGone) return nullptr;
  if (saved) {
    isAdvanced = saved->isAdvanced;
    isHero = saved->isHero;
    subClasses = saved->subClasses;
  }
  Worker_Group* group = FindGroupWithRoom(classes, isAdvanced, isHero, subClasses);
  if (!group) group = NewWorkerGroup(classes, isHero, subClasses);

  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Unit_Templates::RegisterTemplates();
  const engine::Template unitTemplate{Unit_Templates::WORKER_TEMPLATE, nullptr};
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(&unitTemplate, &group->gameObject());
  if (!object) return nullptr;
  object->transform().SetPosition(spawnPosition == glm::vec3(0.0f) ? group->transform().Position() : spawnPosition);
  Worker* worker = object->GetComponent<Worker>();
  if (!worker) worker = object->AddComponent<Worker>();

  const Worker_Data* data =
      holder && holder->GameDatabase ? holder->GameDatabase->GetWorkerByType(classes, subClasses) : nullptr;
  const float speed = holder && holder->GameSetting
                          ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                          : Object_Movement::MINIMUM_MOVEMENT_SPEED;
  worker->Initialize(data, classes, speed, group, subClasses, initializeDelay, nullptr);
  worker->isWanderingWorker = false;
  group->AddWorkerToGroup(worker);
  if (saved)
    worker->ObjectBuff()->AddMovementSpeedBuff(Object_Buff::BuffType::System, SAVED_WORKER_MOVE_BONUS,
                                               SAVED_WORKER_MOVE_BONUS_SECONDS, true, false, false);

  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (saved) {
    worker->SaveData(*saved);
  } else if (world) {
    // One above the highest number in use, so no uid repeats one still in the roster.
    const std::string number = std::to_string(world->save_Workers.GetWorkerCountForNewWorkerUID());
    Save_Workers::Data& record = world->save_Workers.AddWorker(classes, number, group->gameObject().Name(), isExtra,
                                                               NextColorCode(), isAdvanced, isHero, subClasses);
    worker->SaveData(record);
  } else {
    Save_Workers::Data record;
    record.uid = "WORKER_" + std::to_string(++_unsavedWorkerCount);
    record.worker_Group_Type = classes;
    record.subClasses = subClasses;
    record.isAdvanced = isAdvanced;
    record.isHero = isHero;
    record.isExtra = isExtra;
    worker->SaveData(record);
  }
  if (Save_Workers::Data* record = worker->SaveData()) {
    record->workerGroupName = group->gameObject().Name();
    if (worker->_overlayClasses) worker->_overlayClasses->RandomOverlayClasses(classes, *record);
  }
  worker->SetupAnimator(nullptr);
  if (const Save_Workers::Data* record = worker->SaveData()) object->SetName(record->uid);
  SetUpAddedWorker(*worker, saved != nullptr, isShowThumbsUpEmoji, thumbsUpDelay);
  group->CheckIsReadyToOrder(false, true, worker);
  return worker;
}

void King::SetUpAddedWorker(Worker& worker, bool isFromSave, bool isShowThumbsUpEmoji, float thumbsUpDelay) {
  // The caster buffs live in the saved record, which moves as the save's list grows: the effects
  // find it again by the worker each time.
  engine::Handle<Worker> self(&worker);
  worker.ObjectBuff()->SetWorkerBuffsInventorySource([self]() -> WorkerBuffsInventory* {
    Save_Workers::Data* record = self ? self->SaveData() : nullptr;
    return record ? &record->workerBuffsInventory : nullptr;
  });
  if (Worker_Hurt* hurt = worker.WorkerHurt()) hurt->Initialize(&worker);
  if (isShowThumbsUpEmoji) {
    Worker_Tick* tick = worker.worker_Tick ? worker.worker_Tick.Get() : worker.gameObject().GetComponent<Worker_Tick>();
    if (tick) tick->Show(thumbsUpDelay);
  }
  // No statue buffs the class yet; the caster's visual shows while a saved caster buff lasts.
  worker.isStatueBuffActive = false;
  worker.isBuffCasterVisualActive = worker.IsBuffCasterBuffed(WorkerBuffsInventory::BuffType::None);
  // The worker reveals the fog once its first walk ends; one from the save reveals it at once.
  if (Object_Movement* movement = worker.ObjectMovement()) {
    movement->SetFogOfWarRevealerWhenDoneMoving(worker.gameObject().GetComponent<Fog_Of_War_Revealer>());
    if (isFromSave) movement->CheckFogOfWarRevealerWhenDoneMoving();
  }
}

std::string King::NextColorCode() {
  // A few skin tones in turn, as html colours without "#".
  static constexpr const char* COLOR_CODES[] = {"F2C9A0", "E0AC7E", "C68E62", "9C6B46", "7A4E31"};
  return COLOR_CODES[_colorIndex++ % std::size(COLOR_CODES)];
}

}  // namespace thornveil
