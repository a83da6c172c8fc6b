/*
 * Restarts a farm site's plots the first time the site shows a new sprite while built. The sprite
 * event of the site drives it, and the list of built uids in the world save makes it happen once
 * per save. Each plot is written to the damage list and then initialised from that row.
 */
#include "game/world/Object_Resources_Invisible_Built.hpp"

#include <algorithm>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

using namespace engine;

namespace {

void StoreAndReinitialise(Object_Resources* node) {
  auto* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  // Without a loaded world there is no row to store or read, so the plot is left untouched.
  if (!node || !world) return;
  world->save_Damaged_Resources.StoreDamagedResources(node->UID(), node->Damage(), node->CleaningDamage(),
                                                      node->State(), false);
  // Looked up after the store: the list may have moved.
  node->Initialize(0.0f, world->save_Damaged_Resources.GetData(node->UID()), false, false, 0.0f);
}

}  // namespace

bool Object_Resources_Invisible_Built::IsAlreadyBuild() const { return self && self->IsDead(); }

void Object_Resources_Invisible_Built::Awake() {
  if (Object_Resources* site = self.Get())
    _subscription = site->onSpriteChange.Subscribe([this](SpritePtr, int) { OnSpriteChange(); });
}

void Object_Resources_Invisible_Built::OnDestroy() { _subscription.Reset(); }

void Object_Resources_Invisible_Built::OnSpriteChange() {
  Object_Resources* site = self.Get();
  auto* holder = DataHolder::Data();
  // While a save is loading the world is treated as absent, so sprite changes raised then neither
  // list the site nor restart its plots.
  Save::Data* world = holder && !Scriptable_Object_Holder::isSaveLoading ? holder->SaveData() : nullptr;
  if (!site || !site->IsDead() || !world) return;
  auto& built = world->invisible_Built_Inventory.builtObjects;
  if (std::find(built.begin(), built.end(), site->UID()) != built.end()) return;
  // Listed before the plots are touched, so another sprite change of the site during the restart
  // stops at the search above.
  built.push_back(site->UID());
  // A group takes precedence; the single target is used only when no group is linked.
  if (Object_Resources_Group* group = targetGroup.Get()) {
    std::vector<Handle<Object_Resources>> plots = group->Resources();
    for (const auto& h : plots) {
      StoreAndReinitialise(h.Get());
      group->IsWorking(false);
    }
  } else if (Object_Resources* plot = target.Get()) {
    StoreAndReinitialise(plot);
  }
}

}  // namespace thornveil
