/*
 * Takes a drop off the map in a cut-scene and turns it into stock when the carrier reaches the
 * unload point. Delivery loads the worker, sends it walking and removes the drop; arrival calls
 * OnReachDeliveryPosition, which shows the amount over the king and books it in the save. The two
 * halves share _lastDropType and the worker's own inventory, so the first must run before the
 * second.
 */
#include "game/king/Cutscene_Delivery.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/presentation/panels/World_Pop_Up_Content.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

using DropType = Resources_Drop_Data::Drop_Type;

namespace {
// Looks up the icon through the drop type's resource row, for the save's current world or for
// world 0 without a save. The result is null when the database or the row is missing.
engine::SpritePtr ResourceIcon(DropType type) {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder || !holder->GameDatabase) return nullptr;
  const Resources_Data* resource = holder->GameDatabase->GetResourcesDataByDropType(type);
  const Save* save = SaveStatic::Save();
  return resource ? resource->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon) : nullptr;
}
}  // namespace

Object_Inventory* Cutscene_Delivery::ObjectInventory() const { return worker ? worker->ObjectInventory() : nullptr; }

void Cutscene_Delivery::Delivery(Resources_Drop* resourceDrop) {
  Worker* carrier = worker.Get();
  if (!resourceDrop || !resourceDrop->resourcesDropData || !carrier) return;
  const Resources_Drop_Data* drop = resourceDrop->resourcesDropData;
  if (Object_Plate* plate = object_Plate.Get()) {
    plate->TurnOn(nullptr, glm::vec3(1.0f) * resourceDrop->PlateScale(), 0.0f, PLATE_HEIGHT_OFFSET);
    plate->Parse(drop);
  }
  carrier->ObjectInventory()->StoreResource(1, drop->currency_Type);
  _lastDropType = drop->drop_Type;
  carrier->StopAllWork();
  // The walk may outlast this component, so the callback holds a handle and does nothing once it
  // is gone; a raw pointer would dangle.
  engine::Handle<Cutscene_Delivery> self(this);
  carrier->ObjectCommand()->Move(
      carrier->GetUnloadPosition(),
      [self](Worker* arrived) {
        if (self) self->OnReachDeliveryPosition(arrived);
      },
      0.1f, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
  // Comes last because the steps above still read the drop.
  resourceDrop->RemoveFromMap();
}

bool Cutscene_Delivery::IsCutsceneDrop(const engine::GameObject& target) const {
  return target.GetComponent<Resources_Drop>() != nullptr;
}

void Cutscene_Delivery::TakeCutsceneDrop(engine::GameObject& target) {
  Delivery(target.GetComponent<Resources_Drop>());
}

void Cutscene_Delivery::OnReachDeliveryPosition(Worker* arrived) {
  Worker* carrier = arrived ? arrived : worker.Get();
  if (!carrier) return;
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayThrowItemToPiles(carrier->transform().Position());
  if (object_Plate) object_Plate->TurnOff();
  Object_Inventory* stock = carrier->ObjectInventory();
  // Read before Delivery() hands over the stock, so the currency does not depend on what that call
  // leaves behind.
  CurrencyType currency = stock->currency_Type;
  int amount = stock->Delivery();
  if (Unload_Pop_Up::Instance && King::Instance) {
    glm::vec3 at = King::Instance->transform().Position() + glm::vec3(0.0f, 0.0f, UNLOAD_POP_UP_HEIGHT);
    Unload_Pop_Up::Instance->ShowWorldPopUp(at, "+" + std::to_string(amount), ResourceIcon(_lastDropType),
                                            UNLOAD_POP_UP_TIMER);
  }
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return;
  world->inventory.FloorStore(amount, currency);
  // Counts deliveries, not units: one arrival adds 1 whatever the amount. A drop type without a
  // counter yields null and is passed over.
  if (int* pile = Resources_Drop::PileCounterOf(world->save_Piles, _lastDropType)) *pile += 1;
}

std::string Cutscene_Delivery::SummaryJson() {
  std::string out = "[";
  Unload_Pop_Up* pop = Unload_Pop_Up::Instance.Get();
  if (!pop) return out + "]";
  for (auto* list : {&pop->UsingPopUps(), &pop->FreePopUps()})
    for (auto& h : *list) {
      if (!h || !h->_amountText) continue;
      glm::vec3 at = h->transform().Position();
      // Without a king the pop-up is measured against itself, giving 0.00 twice. With the king at
      // z 2 and a pop-up at z 5.5, aboveKing is 3.50.
      glm::vec3 king = King::Instance ? King::Instance->transform().Position() : at;
      char tail[96];
      std::snprintf(tail, sizeof tail, ",\"aboveKing\":%.2f,\"besideKing\":%.2f}", at.z - king.z,
                    std::fabs(at.x - king.x));
      // The text starts as a lone bracket, so a length above 1 means an entry precedes this one
      // and a comma is needed.
      if (out.size() > 1) out += ",";
      out += "{\"text\":\"" + h->_amountText->text() + "\"" + tail;
    }
  return out + "]";
}

}  // namespace thornveil
