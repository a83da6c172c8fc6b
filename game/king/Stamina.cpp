/*
 * Spends, refills and reads the stamina number saved for a worker group. The methods reach it
 * through SaveDatabase, which finds the main group and looks up its game object's name, so a
 * split-off group changes its main group's number. The record is fetched anew on each call; while
 * it is null, the fill amount is zero and changes to stamina are skipped. Initialize creates the
 * record, so it has to come before spending or resting can have an effect.
 */
#include "game/king/Stamina.hpp"

#include <algorithm>

#include "game/data/Game_Database.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Temporary_Group.hpp"

namespace thornveil {

namespace {
const Stamina_List* Table() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->StaminaList() : nullptr;
}
}  // namespace

Worker_Group* Stamina::Group() const { return gameObject().GetComponent<Worker_Group>(); }

// The way to the main group leads through the first worker's temporary-group component; if any
// link is missing, the temporary group itself is returned and its own name is used for the record.
Worker_Group* Stamina::MainGroup() const {
  Worker_Group* group = Group();
  if (!group || !group->IsTemporaryGroup()) return group;
  if (const Worker* first = group->FirstWorker())
    if (const Worker_Temporary_Group* split = first->worker_Temporary_Group.Get())
      if (Worker_Group* main = split->MainWorkerGroup()) return main;
  return group;
}

int Stamina::MaxStamina() const {
  // Once worked out, the maximum is kept for the life of the component, so a later change of the
  // group's classes does not alter it.
  if (_maxStamina > 0) return _maxStamina;
  const Worker_Group* group = Group();
  if (group && group->IsHero()) return _maxStamina = HERO_STAMINA;
  const Stamina_List* table = Table();
  if (!table || !group) return LOWEST_STAMINA;
  return _maxStamina = std::clamp(table->GetMaximumStamina(group->GetClasses()), LOWEST_STAMINA, MAX_STAMINA);
}

Stamina_Inventory::Data* Stamina::SaveDatabase() const {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const Worker_Group* main = MainGroup();
  return world && main ? world->stamina_Inventory.GetData(main->gameObject().Name()) : nullptr;
}

void Stamina::CompleteRequest() {
  Save* save = SaveStatic::Save();
  if (!save) return;
  const auto& unlocked = save->unlockedFeatures;
  // Until the stamina feature is unlocked, requests cost nothing and the free requests are not
  // used up either.
  if (std::find(unlocked.begin(), unlocked.end(), Unlock_List::STAMINA) == unlocked.end()) return;
  Save::Data* world = save->GetWorldData(-1);
  // A free request pays for the whole request, so the record stays untouched.
  if (world && world->freeStaminaRequest > 0) {
    --world->freeStaminaRequest;
    return;
  }
  Stamina_Inventory::Data* record = SaveDatabase();
  const Stamina_List* table = Table();
  if (!record || !table) return;
  // With a cost of 1 box, 3 becomes 2 and 0 stays 0, while a new-day 9999 becomes 9998 and is cut
  // to 9.
  record->stamina = std::clamp(record->stamina - table->staminaBoxPerRequest, 0, MAX_STAMINA);
}

void Stamina::Rest(bool isFromWiseman) {
  if (Stamina_Inventory::Data* record = SaveDatabase())
    record->stamina = isFromWiseman ? 1 : std::clamp(MaxStamina(), 0, MAX_STAMINA);
  if (Worker_Group* group = Group()) group->RefreshWorkerColor();
}

float Stamina::GetStaminaLeftFillAmount() const {
  const Stamina_Inventory::Data* record = SaveDatabase();
  if (!record) return 0.0f;
  // The casts keep the fraction: 2 of 5 gives 0.4, where whole numbers would give 0. MaxStamina is
  // at least 3, so the divisor is not zero. The result passes 1 while a new-day refill stands.
  return static_cast<float>(record->stamina) / static_cast<float>(MaxStamina());
}

void Stamina::Initialize(bool isAddNewWorker) {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const Worker_Group* main = MainGroup();
  // A group whose record is made here starts full and gets no extra boxes for the new worker.
  if (world && main && !SaveDatabase())
    world->stamina_Inventory.AddData(main->gameObject().Name(), MaxStamina());
  else if (isAddNewWorker)
    AddingNewWorker();
  const Worker_Group* group = Group();
  // Runs after the boxes are added, because AddingNewWorker limits to 9 and not to the group's
  // maximum: with a maximum of 5, 4 plus 2 gives 6 and ends at 5.
  UnexpectedStaminaOversizeCheck(group && group->IsHero());
}

void Stamina::AddingNewWorker() {
  Stamina_Inventory::Data* record = SaveDatabase();
  const Stamina_List* table = Table();
  if (!record || !table) return;
  record->stamina = std::clamp(record->stamina + table->staminaBoxRecoveryPerWorkerAdded, 0, MAX_STAMINA);
}

void Stamina::UnexpectedStaminaOversizeCheck(bool isHero) {
  if (Stamina_Inventory::Data* record = SaveDatabase())
    record->stamina = std::clamp(record->stamina, 0, isHero ? HERO_STAMINA : MaxStamina());
}

}  // namespace thornveil
