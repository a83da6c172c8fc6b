#include "game/king/King.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/OverlayClasses.hpp"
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

}  // namespace thornveil
