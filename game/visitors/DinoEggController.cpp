/*
 * Turns a bought dino egg into a saved row and an object in the scene. Awake puts AddDinoEgg
 * behind a hook on NewWorkerPanel, so the panel reaches it without holding the controller.
 * AddDinoEgg then picks a place, numbers the egg, writes the row and builds the sprite object,
 * keeping a handle to it in eggs_.
 */
#include "game/visitors/DinoEggController.hpp"

#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"

namespace thornveil {

void DinoEggController::Awake() {
  Instance.Claim(this);
  NewWorkerPanel::addDinoEgg = [](worker_group::SubClasses sub, glm::vec3 at) {
    DinoEggController* self = Instance.Get();
    return self && self->AddDinoEgg(sub, at);
  };
}

void DinoEggController::OnDestroy() {
  // The hook is cleared only while this controller still holds Instance, which its destructor
  // releases later; a newer owner's hook stays.
  if (Instance.Get() == this) NewWorkerPanel::addDinoEgg = std::function<bool(worker_group::SubClasses, glm::vec3)>{};
}

bool DinoEggController::AddDinoEgg(worker_group::SubClasses subClasses, glm::vec3 fallbackPosition) {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save* save = SaveStatic::Save();
  Save::Data* data = holder ? holder->SaveData() : nullptr;
  // Checked before anything changes, so a false return leaves neither row nor object.
  if (!save || !data) return false;
  glm::vec3 at = fallbackPosition;
  if (King* king = King::Instance.Get())
    if (auto* spots = king->king_Wandering_Worker_Positions.Get())
      if (auto free = spots->GetUnusedPosition()) at = *free;
  int next = 1;
  // One above the highest number in use: EGG_2 and EGG_5 give EGG_6. A tail that is not a number
  // reads as 0 and leaves next at 1 or more.
  for (const auto& egg : data->dinoEggInventory.datas) {
    const auto pos = egg.uid.rfind('_');
    if (pos != std::string::npos) next = std::max(next, std::atoi(egg.uid.c_str() + pos + 1) + 1);
  }
  DinoEggInventory::Data row;
  row.uid = "EGG_" + std::to_string(next);
  row.hatchingPosition = at;
  row.hatchingTimer = holder->GameSetting ? holder->GameSetting->gameSettingData.dinoHatchingTimer : 0.0f;
  row.subClasses = subClasses;
  // The free egg of the merchant's first visit.
  row.isFirstEgg = !save->isFreeSpecialHiringBoard;
  data->dinoEggInventory.datas.push_back(row);

  engine::GameObject* egg = engine::GameObject::Create("DinoEgg_" + row.uid, &gameObject());
  egg->transform().SetPosition(at);
  auto* renderer = egg->AddComponent<engine::SpriteRenderer>();
  if (holder->GameDatabase) AddressableParser::Parse(renderer, holder->GameDatabase->GetDinoEggSprite(subClasses));
  eggs_.emplace_back(egg);
  return true;
}

}  // namespace thornveil
