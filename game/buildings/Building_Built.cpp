/*
 * Takes a building site from its last construction hit to a standing building and keeps the count
 * of buildings by kind. OnFinishBuilding drives it: effects first, then the handler for the site's
 * type, then the count, and only then the hit that makes the site stand built. What runs before
 * that hit still meets an unbuilt site, while the bed refresh, the healing queue and the farm
 * event after it meet a built one. Sites restored from a save skip all this and are only counted.
 * The statue handler starts a routine that outlives the call and focuses the camera once per save.
 */
#include "game/buildings/Building_Built.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Pile.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/buildings/Statue.hpp"
#include "game/data/DataCheck.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CostUtilities.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using BuildingsType = Object_Resources_Data::BuildingsType;

namespace {

// The data check holds every site's hit points to this hit.
static_assert(Building_Built::COMPLETION_DAMAGE == static_cast<float>(DataCheck::MAX_SITE_HIT_POINTS));

constexpr float STATUE_HINT_HEIGHT = 11.0f;
constexpr float STATUE_ZOOM = 21.0f;
constexpr float STATUE_FOCUS_SECONDS = 1.0f;

// Null without a data holder, so callers check the result before they touch the save.
Save::Data* WorldSave() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

}  // namespace

engine::Event<>& Building_Built::onHouseBuilt() {
  // Created on the first call, so a listener that subscribes during static initialisation still
  // finds a constructed event.
  static engine::Event<> e;
  return e;
}

engine::Event<>& Building_Built::onFarmBuilt() {
  static engine::Event<> e;
  return e;
}

Building_Inventory::Data* Building_Built::SaveData() const {
  Save::Data* world = WorldSave();
  const auto* node = gameObject().GetComponent<Object_Resources>();
  return world && node ? world->building_Inventory.GetData(node->UID()) : nullptr;
}

void Building_Built::Awake() {
  // The hook is one shared slot and the lambda captures nothing, so it does not depend on the site
  // that set it. It prices whichever node it is given, and answers nullopt for a null node or one
  // without this part.
  CostUtilities::getConstructionCost = [](const Object_Resources* node) -> std::optional<float> {
    const Building_Built* built = node ? node->building_Built.Get() : nullptr;
    if (!built) return std::nullopt;
    return built->CostData.cost;
  };
}

void Building_Built::ResetBuiltAmounts() { Built_Amounts::Reset(); }

int Building_Built::BuiltAmount(Kind kind) {
  switch (kind) {
    case Kind::Farm:
      return farmBuiltAmount;
    case Kind::Decoration:
      return decorationBuiltAmount;
    case Kind::Statue:
      return statueBuiltAmount;
    // House leaves the switch for the final return, which also gives a value outside the enum the
    // house count.
    case Kind::House:
      break;
  }
  return houseBuiltAmount;
}

Pile* Building_Built::SitePile() const { return pile.Get(); }

Building_Node_Part* Building_Built::SitePilePart() const { return pile.Get(); }

void Building_Built::OnNodeRestored(Object_Resources& node) {
  // Dead means built here, since damage is construction. A site saved halfway is left out and gets
  // counted when it is finished.
  if (node.IsDead()) IncreaseBuiltAmount();
}

bool Building_Built::IsPileUsing() const {
  const PileInventory* inv = pile ? pile->GetPileInventory() : nullptr;
  return inv && inv->isUsing;
}

Building_Built::Kind Building_Built::GetKind() const {
  // The Statue component decides before the node's own flags are asked. House is the fallback,
  // also for an object without a node.
  if (gameObject().GetComponent<Statue>()) return Kind::Statue;
  const auto* node = gameObject().GetComponent<Object_Resources>();
  if (node && node->IsStatue()) return Kind::Statue;
  if (node && node->IsFarm()) return Kind::Farm;
  if (node && node->IsDecoration()) return Kind::Decoration;
  return Kind::House;
}

// Keeps two tallies. Resource_Priority's goes by the data's buildingsType and is skipped without
// an instance or data; the run counts go by GetKind and always rise by one. Each call adds again,
// so it must run once per building.
void Building_Built::IncreaseBuiltAmount() {
  const auto* node = gameObject().GetComponent<Object_Resources>();
  const Object_Resources_Data* data = node ? node->ObjectResourceData() : nullptr;
  if (Resource_Priority* counts = Resource_Priority::Instance.Get(); counts && data) {
    switch (data->buildingsType) {
      case BuildingsType::Decoration:
        ++counts->_decorationBuiltAmount;
        break;
      case BuildingsType::Building:
        ++counts->_houseBuiltAmount;
        break;
      case BuildingsType::Farm:
        ++counts->_farmBuiltAmount;
        break;
      case BuildingsType::Statue:
        ++counts->_statueBuiltAmount;
        break;
      default:
        break;
    }
  }
  switch (GetKind()) {
    case Kind::Farm:
      farmBuiltAmount = farmBuiltAmount + 1;
      break;
    case Kind::Decoration:
      decorationBuiltAmount = decorationBuiltAmount + 1;
      break;
    case Kind::Statue:
      statueBuiltAmount = statueBuiltAmount + 1;
      break;
    case Kind::House:
      houseBuiltAmount = houseBuiltAmount + 1;
      break;
  }
}

void Building_Built::OnFinishBuilding(Worker* worker) {
  auto* node = gameObject().GetComponent<Object_Resources>();
  if (!node) return;
  node->SetupActionTimerBubble(false);
  const glm::vec3 at = transform().Position();
  // The developer's build-all finishes sites without the puff, sound and tick; everything below
  // still runs for it.
  if (!Debugger::isCheatBuildAllInProgress) {
    if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Instance.Get()) puffs->Spawn(at, 1.0f);
    if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayBuildingDone(at);
    if (worker && worker->worker_Tick) worker->worker_Tick->Show(0.0f);
  }
  const Object_Resources_Data* data = node->ObjectResourceData();
  if (data) {
    // These handlers run before the completing hit. A farm has none and falls to the default,
    // because its event has to wait until the farm stands built.
    switch (data->buildingsType) {
      case BuildingsType::Statue:
        OnStatueBuilt();
        break;
      case BuildingsType::Building:
        OnHouseBuilt();
        break;
      case BuildingsType::Decoration:
        OnDecorationsBuilt();
        break;
      default:
        break;
    }
  }
  IncreaseBuiltAmount();
  node->IsMarked(false);
  // A site's damage is its construction: from this hit on it stands built, and is saved so.
  node->Gathering(COMPLETION_DAMAGE, worker, false);
  // OnHouseBuilt already refreshed the beds while the house was unbuilt; this second refresh sees
  // it built.
  if (House_Healing_Upgrade* beds = node->house_Healing_Upgrade.Get()) beds->RefreshBubbleAndListener();
  if (gameObject().GetComponent<House_Queue>()) {
    // Comes after the hit, and after OnHouseBuilt has initialised the queue, so the waiting line
    // is offered a house that is ready.
    if (Healing_No_House_Queue* line = Healing_No_House_Queue::Instance.Get()) line->FillNow();
  }
  // Raised last, so listeners that look at the farm or at the counts find it built and included.
  if (data && data->buildingsType == BuildingsType::Farm) onFarmBuilt().Raise();
}

void Building_Built::OnHouseBuilt() {
  auto* node = gameObject().GetComponent<Object_Resources>();
  if (node)
    if (House_Healing_Upgrade* beds = node->house_Healing_Upgrade.Get()) beds->RefreshBubbleAndListener();
  // The queue is initialised and the first house's uid saved before the event goes out, so its
  // listeners can rely on both.
  if (House_Queue* queue = gameObject().GetComponent<House_Queue>()) queue->Initialize();
  SetupFirstHouseUID();
  onHouseBuilt().Raise();
}

void Building_Built::SetupFirstHouseUID() {
  Save::Data* world = WorldSave();
  const auto* node = gameObject().GetComponent<Object_Resources>();
  const Object_Resources_Data* data = node ? node->ObjectResourceData() : nullptr;
  if (!world || !data || data->buildingsType != BuildingsType::Building) return;
  // The first house to finish keeps this place; later ones find it filled and leave it alone.
  if (world->firstHouseBuiltUID.empty()) world->firstHouseBuiltUID = node->UID();
}

void Building_Built::OnDecorationsBuilt() {
  auto* node = gameObject().GetComponent<Object_Resources>();
  const Object_Resources_Data* data = node ? node->ObjectResourceData() : nullptr;
  if (!data) return;
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
  const Decoration_List::Data* row = nullptr;
  if (db)
    for (const auto& d : db->DecorationList().datas)
      if (d.uid == data->uid) {
        row = &d;
        break;
      }
  // Pays only when the database has no row for this decoration: 1 gem for a small one, 2 for any
  // other size. A row overrides the size, so a small decoration with bonusGem 5 pays 5.
  int gems = data->objectSize == Object_Resources_Data::ObjectSize::Small ? 1 : 2;
  if (row) {
    // A row with no bonus ends it here: no gems, no flight, no sound.
    if (row->bonusGem <= 0) return;
    gems = row->bonusGem;
  }
  // Stored before the build-all check, so that tool still earns the gems and skips only the flight
  // and the sound.
  if (Save::Data* world = WorldSave()) world->inventory.StorageStore(gems, CurrencyType::Gem);
  if (Debugger::isCheatBuildAllInProgress) return;
  if (FlyEffectController* fly = FlyEffectController::Instance.Get()) {
    engine::Camera* camera = engine::Camera::Main();
    // The flight starts from a screen point; without a main camera the world position is passed in
    // its place.
    const glm::vec3 from = camera ? camera->WorldToScreenPoint(transform().Position()) : transform().Position();
    fly->FireParticle(from, static_cast<float>(gems), CurrencyType::Gem);
  }
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayKingTap();
}

void Building_Built::OnStatueBuilt() {
  // A statue part keeps at most one focus running: a repeated call stops the earlier routine
  // before starting anew.
  if (_statueRoutine) StopRoutine(_statueRoutine);
  _statueRoutine = StartRoutine(StatueFocus());
}

engine::Routine Building_Built::StatueFocus() {
  // Waiting a frame lets OnFinishBuilding go on to its count and completing hit before the focus
  // begins.
  co_await engine::WaitFrame{};
  Save* save = SaveStatic::Save();
  // Despite its name, the flag is true once the first statue has had its focus, so later statues
  // stop here.
  if (!save || save->isFirstStatue) co_return;
  co_await engine::WaitSeconds{STATUE_FOCUS_SECONDS};
  // The king's announcements come first.
  while ((save = SaveStatic::Save()) && !save->dailyman_Text_Inventory.datas.empty()) co_await engine::WaitSeconds{1.0};
  if (!save) co_return;
  const glm::vec3 at = transform().Position();
  const auto hint = hint_tutorial::HintType::StatueTapAgain;
  // Nothing below waits, so this reference into the save and the hints pointer stay good to the
  // end of the routine.
  const auto& done = save->hintTutorialInventory.doneHintTypes;
  HintTutorial* hints = HintTutorial::Instance.Get();
  // The camera moves only together with the hint: both are skipped when the hint was done before,
  // is already showing or has no HintTutorial to show it.
  if (std::find(done.begin(), done.end(), hint) == done.end() && hints && !hints->IsAlreadyHadSameHintType(hint)) {
    hints->ShowInWorld(at + glm::vec3(0.0f, 0.0f, STATUE_HINT_HEIGHT), hint, nullptr);
    if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
      glide->LerpTo(at + glm::vec3(0.0f, 0.0f, ADDITIONAL_CAMARA_Z_POSITION), STATUE_FOCUS_SECONDS, {}, true);
    if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get())
      zoom->Zoom(STATUE_ZOOM, STATUE_FOCUS_SECONDS, 0.0f, false);
  }
  // Set even when the hint was skipped, so the focus is not tried again for this save.
  save->isFirstStatue = true;
  _statueRoutine = {};
}

}  // namespace thornveil
