#include "game/king/King.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

engine::InstanceSlot<King> King::Instance;

CurrencyType King::GetCurrencyTypeFromResourceWithUID(const std::string& uid) const {
  for (const auto& node : _cutterResources) {
    if (!node || node->UID() != uid) continue;
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    const Object_Resources_Data* data = node->object_Resources_Data;
    const Resources_State_Data* states = data ? data->resources_State_Data.Get() : nullptr;
    if (!holder || !holder->GameDatabase || !states || states->resource_State_Datas.empty()) return CurrencyType::None;
    const Resources_Drop_Data* drop = holder->GameDatabase->GetResourcesDrop(states->resource_State_Datas[0].dropResourceUID);
    return drop ? drop->currency_Type : CurrencyType::None;
  }
  return CurrencyType::None;
}

}  // namespace thornveil
