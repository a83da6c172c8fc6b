/*
 * Answers questions about the world's building sites and keeps two things current: the upgrade
 * bubbles and the farm offer. The site queries read World_Controller's lists afresh on each call
 * and store nothing, so they give null, zero or false while no world exists. Awake subscribes to
 * storage, building, unlock, order and zone events; these raise onRefreshShowBubble, re-evaluate
 * the offer through FarmerPackManCondition, or do both, with the offer settled before the refresh
 * that follows it.
 */
#include "game/buildings/BuildOrderController.hpp"

#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>

#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Farm_Offer_Seller.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

using Sites = BuildOrderController::Sites;

const World_Controller* World() { return World_Controller::Instance.Get(); }

// A site counts as built once its resource object is dead; an empty handle counts as not built.
bool IsBuilt(const engine::Handle<Object_Resources>& h) { return h && h->IsDead(); }

// A site without data passes as wood, so it can be ordered before the miner is unlocked.
bool IsWood(const Object_Resources& site) {
  const Object_Resources_Data* data = site.ObjectResourceData();
  return !data || data->decorationType == Object_Resources_Data::DecorationType::Wood;
}

}  // namespace

engine::InstanceSlot<BuildOrderController> BuildOrderController::Instance;

void BuildOrderController::Awake() {
  Instance.Claim(this);
  Request_Panel::refreshUpgradeBubble = std::function<void()>([] {
    if (BuildOrderController* c = Instance.Get()) c->RefreshUpgradeBubble();
  });
  // The event callbacks hold a handle rather than a bare pointer and check it before use, so a
  // call after this component is gone does nothing.
  engine::Handle<BuildOrderController> self(this);
  auto refresh = [self] {
    if (self) self->RefreshUpgradeBubble();
  };
  auto offerThenRefresh = [self] {
    if (!self) return;
    FarmerPackManCondition();
    self->RefreshUpgradeBubble();
  };
  _subscriptions += Inventory::onStoreResourceInStorage.Subscribe(refresh);
  _subscriptions += Inventory::onUseResource.Subscribe(refresh);
  _subscriptions += Building_Built::onFarmBuilt().Subscribe(offerThenRefresh);
  _subscriptions += Dailyman_Controller::onUnlockMiner().Subscribe(refresh);
  _subscriptions += Scene_Events::onOrderOnResources.Subscribe(
      [](Worker_Group* group, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
         const std::vector<Object_Resources*>&, float, bool) {
        // The offer depends on how many farmers there are, so orders to other classes are passed
        // over.
        if (group && group->GetClasses() == worker_group::Classes::Farmer) FarmerPackManCondition();
      });
  _subscriptions += World_Controller::onZoneSpawnDone().Subscribe([self] {
    if (!self) return;
    self->RefreshUpgradeBubble();
    FarmerPackManCondition();
    self->RefreshUpgradeBubble();
  });
}

void BuildOrderController::OnDestroy() {
  _subscriptions = engine::Subscriptions();
  // Only the current instance clears the hook, and it is checked before Release, while Instance
  // can still name this one.
  if (Instance.Get() == this) Request_Panel::refreshUpgradeBubble = std::function<void()>();
  Instance.Release(this);
}

void BuildOrderController::RefreshUpgradeBubble() {
  ++refreshUpgradeBubbleCount;
  onRefreshShowBubble.Raise();
}

const Sites* BuildOrderController::Houses() { return World() ? &World()->Houses() : nullptr; }
const Sites* BuildOrderController::Farms() { return World() ? &World()->Farms() : nullptr; }
const Sites* BuildOrderController::Decorations() { return World() ? &World()->Decorations() : nullptr; }
const Sites* BuildOrderController::Statues() { return World() ? &World()->Statues() : nullptr; }
const Sites* BuildOrderController::BuildOrders() { return World() ? &World()->BuildOrders() : nullptr; }

// The first slot that is neither built nor marked, passing over non-wood sites until the miner is
// unlocked. For a built site, an open non-wood one and an open wood one it gives 2 without the
// miner and 1 with it. When nothing qualifies it gives the last slot, so the result alone doesn't
// prove that the slot is open.
int BuildOrderController::GetCurrentOrderIndex() {
  const Sites* slots = BuildOrders();
  // An empty order has no last slot: 0 keeps every reader inside its bounds checks.
  if (!slots || slots->empty()) return 0;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const bool miner = holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Miner);
  for (std::size_t i = 0; i < slots->size(); ++i) {
    const Object_Resources* site = (*slots)[i].Get();
    if (!site || site->IsDead() || site->IsMarked()) continue;
    if (miner || IsWood(*site)) return static_cast<int>(i);
  }
  return static_cast<int>(slots->size()) - 1;
}

bool BuildOrderController::IsOrderBuilt(int index) {
  const Sites* slots = BuildOrders();
  if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->size()) return false;
  return IsBuilt((*slots)[static_cast<std::size_t>(index)]);
}

// Holds without any check in world 0 or when no world number is available; later worlds need two
// built houses.
bool BuildOrderController::IsSecondHouseBuilt() {
  const std::function<int()>& world = SettingConst::currentWorld;
  if (!world || world() <= 0) return true;
  const Sites* houses = Houses();
  return houses && std::count_if(houses->begin(), houses->end(), IsBuilt) >= 2;
}

int BuildOrderController::GetFarmAmount() {
  const Sites* farms = Farms();
  return farms ? static_cast<int>(std::count_if(farms->begin(), farms->end(), IsBuilt)) : 0;
}

// Takes list order as the order of distance. If the last site is built it is the answer, whatever
// gaps lie before it; otherwise it is the site just before the first unbuilt one. Built, built,
// unbuilt, built, unbuilt gives the second site, not the fourth, and an unbuilt first site gives
// null.
Object_Resources* BuildOrderController::GetFarest(const Sites* list) {
  if (!list || list->empty()) return nullptr;
  if (IsBuilt(list->back())) return list->back().Get();
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!IsBuilt((*list)[i])) return i == 0 ? nullptr : (*list)[i - 1].Get();
  return nullptr;
}

Object_Resources* BuildOrderController::GetFarestBuildings() {
  Object_Resources* best = nullptr;
  float bestDistance = 0.0f;
  for (Object_Resources* site : {GetFarestFarm(), GetFarestHouse(), GetFarestDecoration(), GetFarestStatue()}) {
    if (!site) continue;
    // Measured from the world's origin, not from any building.
    const float d = glm::length(site->transform().Position());
    // Ties go to the later kind, as a stable sort by distance would leave it last.
    if (!best || d >= bestDistance) {
      best = site;
      bestDistance = d;
    }
  }
  return best;
}

std::string BuildOrderController::OfferedFarmUID() { return Farm_Offer_Seller::currentFarmUID.Get(); }

void BuildOrderController::FarmerPackManCondition() {
  Farm_Offer_Seller* spawner = Farm_Offer_Seller::Current.Get();
  if (!spawner) return;
  // Cleared ahead of the checks, so a return before the assignment below leaves no farm named as
  // on offer.
  Farm_Offer_Seller::currentFarmUID->clear();
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // Without a save or world data there are zero farmers, and every built farm counts towards the
  // difference.
  const int farmers =
      world ? world->save_Workers.GetWorkerCountByType(worker_group::Classes::Farmer, false, false, false, false) : 0;
  const int farms = GetFarmAmount();
  // The offer is withdrawn once the purchase is made or when built farms don't outnumber farmers
  // by at least DIFFERENCE_VALUE.
  if ((save && save->iap_Inventory.IsBought("IAP_039")) || farms - farmers < DIFFERENCE_VALUE) {
    spawner->LeaveVillage();
    return;
  }
  const Sites* list = Farms();
  // The farm offered moves along the list as farmers are added: with one farmer it is index 3, the
  // fourth farm. It must exist, be built and be unmarked, or nothing is offered.
  const std::size_t index = static_cast<std::size_t>(farmers + 2);
  if (!list || index >= list->size()) return;
  Object_Resources* farm = (*list)[index].Get();
  if (!farm || !farm->IsDead() || farm->IsMarked()) return;
  Farm_Offer_Seller::currentFarmUID = farm->UID();
  spawner->Spawn(farm->transform().Position());
}

}  // namespace thornveil
