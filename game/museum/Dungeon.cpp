/*
 * Answers whether a dungeon can be tapped and which artifact it still has to give, from the save,
 * the fog over its node and its take-down. Awake subscribes to the end of zone spawning, which
 * makes sure the dungeon has a saved entry under its uid. Before that, DungeonSaveData can return
 * null, and IsTapable then treats the dungeon as not resting.
 */
#include "game/museum/Dungeon.hpp"

#include <algorithm>

#include "engine/loc/Localization.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/museum/DungeonTakedown.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

glm::vec3 Dungeon::CooldownBubblePosition() const {
  return cooldownBubble ? cooldownBubble->transform().Position() : transform().Position();
}

Dungeon_Inventory::Data* Dungeon::DungeonSaveData() {
  Save* save = SaveStatic::Save();
  return save ? save->dungeon_Inventory.GetData(uid) : nullptr;
}

void Dungeon::Awake() {
  _onZoneSpawnDone = World_Controller::onZoneSpawnDone().Subscribe([this] { OnGameStart(); });
}
void Dungeon::OnDestroy() { _onZoneSpawnDone.Reset(); }

void Dungeon::OnGameStart() {
  // Passing false creates a missing entry and leaves the count of an existing one as it is.
  if (Save* save = SaveStatic::Save()) save->dungeon_Inventory.UpdateDungeon(uid, false);
}

const Artifact_Data* Dungeon::GetUnownedArtifact() const {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  for (const Artifact_Data* artifact : artifact_Datas) {
    if (!artifact) continue;
    // With no world save nothing can count as held, so the first real floor is returned.
    if (!world) return artifact;
    const auto& held = world->museum_Inventory.artifactUIDs;
    if (std::find(held.begin(), held.end(), artifact->uid) == held.end()) return artifact;
  }
  // Null also results from a list without any real floor, which therefore counts as fully
  // collected.
  return nullptr;
}

bool Dungeon::IsTapable() {
  // The checks that fail quietly come before the museum check, so a finished or fogged dungeon
  // shows no toast.
  if (IsAllArtifactCollected()) return false;
  const Object_Resources* node = object_Resources.Get();
  const Fog_Of_War_Object_SetActive* fog = node ? node->fog_Of_War_Object_SetActive.Get() : nullptr;
  // A node without a fog component counts as uncovered.
  if (fog && !fog->IsActived()) return false;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (!holder || !holder->IsFeatureUnlock(Unlock_List::UnlockType::Museum)) {
    if (auto* toast = ToastMessage::Instance.Get())
      toast->Show(engine::Localization::GetTranslation("musuem_not_available"));
    return false;
  }
  if (const DungeonTakedown* takedown = _dungeonTakedown.Get(); takedown && takedown->IsWorking()) return false;
  const Dungeon_Inventory::Data* saved = DungeonSaveData();
  // Resting alone does not block the tap: resting with ads left gives true, resting at the ad
  // limit gives false, and the limit without resting gives true.
  return !(saved && saved->isCooldown && Ads::IsMaximumAdWatchToday);
}

void Dungeon::StartTakedown() {
  if (DungeonTakedown* takedown = _dungeonTakedown.Get()) takedown->Takedown();
}

}  // namespace thornveil
