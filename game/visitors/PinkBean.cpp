#include "game/visitors/PinkBean.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {
// Toward zero, and inside 32 bits so a stray far position still names a bean.
std::string Truncated(float v) {
  double t = std::trunc(static_cast<double>(v));
  if (std::isnan(t)) t = 0.0;
  t = std::clamp(t, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                 static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  return std::to_string(static_cast<std::int32_t>(t));
}
}  // namespace

std::string PinkBean::UIDOf(const glm::vec3& position) {
  return std::string(UID_PREFIX) + Truncated(position.x) + "_" + Truncated(position.y) + "_" + Truncated(position.z);
}

const std::string& PinkBean::UID() {
  if (_uid.empty()) _uid = UIDOf(transform().Position());
  return _uid;
}

PinkBeanSpawnInventory::Data& PinkBean::SaveData() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (PinkBeanSpawnInventory::Data* d = world ? world->pinkBeanSpawnInventory.GetData(UID()) : nullptr) return *d;
  _emptyData = {};
  return _emptyData;
}

bool PinkBean::IsBubbleShown() const { return _bubbleObject && _bubbleObject->ActiveSelf(); }

void PinkBean::Start() { Listen(); }

void PinkBean::Listen() {
  if (isListening_) return;
  if (Object_Resources* node = objectResource.Get())
    if (Fog_Of_War_Object_SetActive* fog = node->fog_Of_War_Object_SetActive.Get()) {
      onShow_ = fog->onShow.Subscribe([this] { ShowBubble(); });
      isListening_ = true;
    }
}

void PinkBean::OnDestroy() { onShow_.Reset(); }

void PinkBean::ShowBubble() {
  if (_bubbleObject) _bubbleObject->SetActive(true);
}

void PinkBean::Initialize(PinkBeanSpawnInventory::Data* data) {
  // The record is found again by uid whenever it is needed; the pointer is used only here.
  if (data && _uid.empty()) _uid = data->uid;
  Object_Resources* node = objectResource.Get();
  if (!node) return;
  const Object_Resources_Data* row = node->ObjectResourceData();
  if (data && !data->isWorking) data->dropRemain = row ? row->MaxDrop() : 0;
  Listen();
  node->Spawn(false, 0);
  // A bean comes after the world's fog was read back: one seen before the game was closed finds
  // its reveal on record here, or it would hide again until a worker walked by.
  Fog_Of_War_Object_SetActive* fog = node->fog_Of_War_Object_SetActive.Get();
  if (Fog_Of_War_Revealer* revealer = fog ? fog->fog_Of_War_Revealer.Get() : nullptr) revealer->WorldInit();
  // A world without fog hides nothing.
  const bool revealed = !Fog_Of_War_Object_SetActive::isFogLaidOut || (fog && fog->IsRevealed());
  if (_bubbleObject) _bubbleObject->SetActive(revealed);
}

}  // namespace thornveil
