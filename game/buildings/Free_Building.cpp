/*
 * Raises its site when the world controller announces its start, using one huge hit in place of
 * builders' work. Stumps around the site are dealt with first, then the site is raised, then the
 * build order and first-house uid are filled in, and the house queue is set up last. A site that
 * is already dead skips all of this.
 */
#include "game/buildings/Free_Building.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

constexpr float RAISE_DAMAGE = 9999999.0f;

enum class Kind { House, Farm, Decoration, Statue };

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char keeps
// isspace defined for bytes above 127.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool RowIs(const New_Building_Order::Data& row, Kind kind) {
  switch (kind) {
    case Kind::Farm:
      return row.isFarm;
    case Kind::Decoration:
      return row.isDecoration;
    case Kind::Statue:
      return row.isStatue;
    case Kind::House:
      break;
  }
  return row.isHouse;
}

}  // namespace

void Free_Building::Awake() {
  engine::Handle<Free_Building> self(this);
  _onInit = World_Controller::onInit().Subscribe([self] {
    if (self) self->OnInit();
  });
}

void Free_Building::OnDestroy() { _onInit = engine::Subscription(); }

void Free_Building::OnInit() {
  Object_Resources* site = objRes.Get();
  if (!site) {
    engine::Log::Info(gameObject().Name() + " >> objRes is null.");
    return;
  }
  if (site->IsDead()) return;
  if (Object_Resources_Clean_Detector* detector = site->object_Resources_Clean_Detector.Get())
    if (detector->GetUncleanStump())
      for (const auto& h : detector->Stumps())
        if (Object_Resources* stump = h.Get()) {
          stump->Gathering(RAISE_DAMAGE, nullptr, false);
          stump->Cleaning(RAISE_DAMAGE, nullptr, false);
        }
  site->Gathering(RAISE_DAMAGE, nullptr, false);
  if (!isNotAffectBuildingOrder) {
    if (Fog_Of_War_Object_SetActive* fog = site->fog_Of_War_Object_SetActive.Get()) fog->SetRendererActive(true, true);
    Kind kind = Kind::House;
    const Object_Resources_Data* data = site->ObjectResourceData();
    using BT = Object_Resources_Data::BuildingsType;
    // The invisible-built part marks a farm whatever the data row says. A missing row or any other
    // building type stays a house.
    if (site->object_Resources_Invisible_Built)
      kind = Kind::Farm;
    else if (data && data->buildingsType == BT::Decoration)
      kind = Kind::Decoration;
    else if (data && data->buildingsType == BT::Statue)
      kind = Kind::Statue;
    Scriptable_Object_Holder* holder = DataHolder::Data();
    Save::Data* world = holder ? holder->SaveData() : nullptr;
    const World_Controller* controller = World_Controller::Instance.Get();
    const New_Building_Order* order = controller ? controller->BuildOrder() : nullptr;
    if (world && order) {
      // The site stands for the first row of its kind that is not built: if the first of two house
      // rows is built, it is recorded for the second. The break keeps one building from answering
      // for several rows, and with no open row nothing is recorded.
      for (std::size_t i = 0; i < order->datas.size(); ++i) {
        if (!RowIs(order->datas[i], kind) || BuildOrderController::IsOrderBuilt(static_cast<int>(i))) continue;
        world->building_Inventory.AddData(site->UID());
        break;
      }
    }
    // Whatever it is, a free building is the world's first: its beds cost nothing.
    if (world && IsBlank(world->firstHouseBuiltUID)) world->firstHouseBuiltUID = site->UID();
  }
  // Outside the block above, so a building left out of the build order still gets its queue set
  // up.
  if (House_Queue* queue = site->gameObject().GetComponent<House_Queue>()) queue->OnInitialize();
}

}  // namespace thornveil
