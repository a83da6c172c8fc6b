/*
 * Walks the build order's slots from first to last and returns the first site that fits, once for
 * the builders and once for the stump cutters. The builders' search tests freedom, kind, ground,
 * stock and distance, while the cutters' search tests only kind and whether the site stands, and
 * gives up after a limited look ahead. Stock and explored distance are read from the world record
 * at each call, and thresholds come from the game settings. The built counts are only read here.
 */
#include "game/buildings/Resource_Priority.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/buildings/BuildOrderController.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

using DT = Object_Resources_Data::DecorationType;

// A site without data counts as Wood, the one type that needs neither stock nor the Miner unlock.
DT DecorationTypeOf(const Object_Resources& site) {
  const Object_Resources_Data* data = site.ObjectResourceData();
  return data ? data->decorationType : DT::Wood;
}

// All three flags must match exactly, so three false flags find a house and never a farm.
bool IsKind(const Object_Resources& site, bool isFarm, bool isDecoration, bool isStatue) {
  return site.IsFarm() == isFarm && site.IsDecoration() == isDecoration && site.IsStatue() == isStatue;
}

// The current world's record, looked up afresh: the holder's cached one may be stale while a scene reloads.
const Save::Data* WorldData() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

bool IsGroundReady(const Object_Resources& site) {
  const Object_Resources_Clean_Detector* detector = site.object_Resources_Clean_Detector.Get();
  // A site without a detector has no stumps to wait for.
  return !detector || detector->IsCleaned() || detector->IsReadyToClean();
}

}  // namespace

engine::InstanceSlot<Resource_Priority> Resource_Priority::Instance;

// The counts are filled in by position, so this order must follow the fields of Built_Counts.
Built_Counts Resource_Priority::CurrentBuiltCounts() {
  const Resource_Priority* counts = Instance.Get();
  if (!counts) return {};
  return {counts->_decorationBuiltAmount, counts->_farmBuiltAmount, counts->_houseBuiltAmount,
          counts->_statueBuiltAmount};
}

const std::vector<engine::Handle<Object_Resources>>* Resource_Priority::Datas() {
  return BuildOrderController::BuildOrders();
}

Object_Resources* Resource_Priority::GetNextBuildingToBuild(
    bool isFarm, bool isDecoration, bool isStatue, const std::vector<Object_Resources*>& alreadyTargetList) const {
  const auto* slots = Datas();
  if (!slots) return nullptr;
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const GameSettingData* settings = holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
  const Save::Data* world = WorldData();
  const int stone = world ? world->inventory.GetStorageAmount(CurrencyType::Stone) : 0;
  const int marble = world ? world->inventory.GetStorageAmount(CurrencyType::Marble) : 0;
  // Without settings both flags stay false, which holds back Stone and Copper decorations and
  // statues. Farms and houses never look at them.
  const bool stoneEnough = settings && stone >= settings->minStoneToPopStoneBuildingRequest;
  const bool marbleEnough = settings && marble >= settings->minMarbleToPopMarbleBuildingRequest;
  const bool minerOpen = holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Miner);
  const float chance = settings ? settings->chanceToBuildStoneOrMarbleDecoration : 0.0f;

  for (const auto& h : *slots) {
    Object_Resources* site = h.Get();
    // A dead site is one already built; GetDataForCutter counts it the same way.
    if (!site || site->IsDead() || site->IsMarked()) continue;
    if (std::find(alreadyTargetList.begin(), alreadyTargetList.end(), site) != alreadyTargetList.end()) continue;
    if (!IsKind(*site, isFarm, isDecoration, isStatue) || !IsGroundReady(*site)) continue;
    if (isDecoration || isStatue) {
      const DT type = DecorationTypeOf(*site);
      if (type == DT::Stone && !stoneEnough) continue;
      // Copper buildings are gated by the marble stock.
      if (type == DT::Copper && !marbleEnough) continue;
      if (type != DT::Wood && !minerOpen) continue;
      // The roll is made anew for each site and call, so a site refused now can be offered next
      // time. With a chance of 0.25, a roll of 0.3 skips it and 0.2 lets it pass. Statues are not
      // rolled for.
      if (isDecoration && (type == DT::Stone || type == DT::Copper) && SettingConst::RandomFloat() > chance) continue;
    }
    // A site too far away is passed over without ending the search, as a later slot may lie
    // nearer.
    if (IsTargetLocatedOutsideRevealRange(site->transform().Position())) continue;
    return site;
  }
  return nullptr;
}

bool Resource_Priority::IsTargetLocatedOutsideRevealRange(const glm::vec3& target) {
  const Save::Data* world = WorldData();
  const float explored = world ? world->farestDistance : 0.0f;
  return glm::length(target) > explored + BONUS_RANGE;
}

Object_Resources* Resource_Priority::GetDataForCutter() const {
  const auto* slots = Datas();
  const World_Controller* controller = World_Controller::Instance.Get();
  const New_Building_Order* order = controller ? controller->BuildOrder() : nullptr;
  if (!slots || !order) return nullptr;
  const int r = BuildOrderController::GetCurrentOrderIndex();
  // A slot number past the rows names no row.
  if (r < 0 || static_cast<std::size_t>(r) >= order->datas.size()) return nullptr;
  const New_Building_Order::Data& row = order->datas[static_cast<std::size_t>(r)];
  // The first flag set decides which count is used, in the order farm, decoration, statue; a row
  // with none is a house.
  const int built = row.isFarm         ? _farmBuiltAmount
                    : row.isDecoration ? _decorationBuiltAmount
                    : row.isStatue     ? _statueBuiltAmount
                                       : _houseBuiltAmount;
  int passed = 0;
  for (const auto& h : *slots) {
    Object_Resources* site = h.Get();
    if (!site || !IsKind(*site, row.isFarm, row.isDecoration, row.isStatue)) continue;
    // Marks, ground and stock are not asked about here, unlike in GetNextBuildingToBuild.
    if (!site->IsDead()) return site;
    // Only built sites of the row's kind are counted. With 3 built the limit is 8, so the eighth
    // such site ends the search empty-handed.
    if (++passed >= built + CUTTER_LOOK_AHEAD) return nullptr;
  }
  return nullptr;
}

}  // namespace thornveil
