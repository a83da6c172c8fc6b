/*
 * Runs the upgrades of a healing house and answers taps and bubbles for farms, which share the
 * component. The upgrade count gates everything: the bubble and panel are offered only below two
 * upgrades, OrderBedUpgrade sends builders, and FinishUpgradeProcess raises the count and lets
 * waiting workers in. A house keeps its count in the world's save record, or in upgradeCount when
 * there is no record, while a farm reads its level from Building_Upgrade. Refreshing only hides
 * the bubble and prepares its icon; TurnOnBubble is what shows it.
 */
#include "game/buildings/House_Healing_Upgrade.hpp"

#include <algorithm>
#include <string>

#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Healing_Upgrade_Panel.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/Pile.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

namespace {

using Classes = worker_group::Classes;
using ReductionType = BubbleReductionInventory::ReductionType;

// Null until the data holder exists, so callers test the result before use.
Save::Data* WorldSave() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

int StoredGems() {
  const Save::Data* world = WorldSave();
  return world ? world->inventory.GetStorageAmount(CurrencyType::Gem) : 0;
}

bool IsPileInProgress(const Building_Inventory::Data& record) { return record.pileInventory.IsInProgress(); }

// Withdraws a hint of this type that is still present, then records the type as done. The search
// before push_back keeps the saved list free of duplicates, since a house tap calls this each
// time.
void MarkHintDone(hint_tutorial::HintType type) {
  if (HintTutorial* hints = HintTutorial::Instance.Get(); hints && hints->IsAlreadyHadSameHintType(type))
    hints->DeleteHint(type);
  if (Save* s = SaveStatic::Save()) {
    auto& done = s->hintTutorialInventory.doneHintTypes;
    if (std::find(done.begin(), done.end(), type) == done.end()) done.push_back(type);
  }
}

}  // namespace

// Prefers the assigned handle and otherwise looks for the component on the same object. The
// component found is not stored, so the search repeats on each call while the handle is empty.
Object_Resources* House_Healing_Upgrade::Resource() const {
  if (Object_Resources* site = _objectResource.Get()) return site;
  return const_cast<House_Healing_Upgrade*>(this)->gameObject().GetComponent<Object_Resources>();
}

// A building without a site counts as a house here, so callers that need the site test it
// themselves.
bool House_Healing_Upgrade::IsFarm() const {
  const Object_Resources* site = Resource();
  return site && site->object_Resources_Invisible_Built;
}

House_Queue* House_Healing_Upgrade::Queue() const {
  return const_cast<House_Healing_Upgrade*>(this)->gameObject().GetComponent<House_Queue>();
}

// Looks the record up by the site's UID on each call. Null means no world, no site or no record,
// and the count then falls back to the upgradeCount field.
Building_Inventory::Data* House_Healing_Upgrade::SaveData() const {
  Save::Data* world = WorldSave();
  const Object_Resources* site = Resource();
  return world && site ? world->building_Inventory.GetData(site->UID()) : nullptr;
}

bool House_Healing_Upgrade::IsTapable() const {
  const Object_Resources* site = Resource();
  return site && site->IsDead();
}

// For a house, upgradeCountSaveNonReset wins once it passes 1: a record with 2 there and
// upgradeCount 0 gives 2. Otherwise upgradeCount is clamped, so a saved -1 reads as 0.
int House_Healing_Upgrade::GetUpgradeCount() const {
  const Object_Resources* site = Resource();
  if (!site) return 0;
  // A farm has no beds: what its bubble and panel read is the farm's level.
  if (IsFarm()) {
    const Building_Upgrade* level = site->building_Upgrade.Get();
    return level ? level->UpgradeCount() : 0;
  }
  // A saved count out of range (an edited or damaged save) is held to the two bed levels.
  if (const Building_Inventory::Data* record = SaveData())
    return record->upgradeCountSaveNonReset > 1 ? 2 : std::clamp(record->upgradeCount, 0, MAX_UPGRADE);
  return std::clamp(upgradeCount, 0, MAX_UPGRADE);
}

int House_Healing_Upgrade::GetMaxBedCount() const {
  const House_Queue* queue = Queue();
  return queue ? queue->GetMaxBedAmount() : 0;
}

int House_Healing_Upgrade::GetAvailableBed() const {
  const House_Queue* queue = Queue();
  return queue ? queue->GetAvailableBed() : 0;
}

float House_Healing_Upgrade::GetHealTimer() const {
  const House_Queue* queue = Queue();
  return queue ? queue->HealTimer() : 0.0f;
}

// The panel may open while workers rest inside, which the bubble's test does not allow. A count of
// 0 or 1 passes and 2 does not, as there is nothing left to sell.
bool House_Healing_Upgrade::IsPanelShowable() const {
  const Object_Resources* site = Resource();
  if (!site || !site->IsDead() || site->IsMarked() || GetUpgradeCount() > 1) return false;
  // A house whose paid level upgrade waits for its builders offers no beds on that pile: a bed
  // upgrade would take the pile over and the stone paid for the level would be lost.
  if (!IsFarm())
    if (const Building_Inventory::Data* record = SaveData();
        record && record->pileInventory.IsInProgress() &&
        record->pileInventory.pileType == PileInventory::PileType::BuildingUpgrade)
      return false;
  // A site with no Building_Built passes; one that has it must also have its save data.
  const Building_Built* built = site->building_Built.Get();
  return !built || built->SaveData();
}

// Stricter than IsPanelShowable: any resting worker, any pile in progress or a missing record also
// keeps the bubble away, as does a farm whose plots are being worked.
bool House_Healing_Upgrade::IsBubbleShowable() const {
  const Object_Resources* site = Resource();
  if (!site) return false;
  if (IsFarm())
    if (const Object_Resources_Group* plots = site->_resourceGroup.Get(); plots && plots->IsWorking()) return false;
  if (!site->IsDead() || site->GetIsMarked() || GetUpgradeCount() > 1) return false;
  if (const House_Queue* queue = Queue(); queue && !queue->usingWorkers.empty()) return false;
  const Building_Inventory::Data* record = SaveData();
  return record && !IsPileInProgress(*record);
}

bool House_Healing_Upgrade::IsBubbleShown() const {
  const engine::GameObject* bubble = _bubbleObject.Get();
  return bubble && bubble->ActiveSelf();
}

void House_Healing_Upgrade::OnNodeRestored(Object_Resources& node) {
  (void)node;
  RefreshBubbleAndListener();
}

// Leaves the bubble hidden in every case. When it may be shown, only its icon is made ready, and
// the bubble appears at the next TurnOnBubble that finds enough gems.
void House_Healing_Upgrade::RefreshBubbleAndListener() {
  ++refreshCount;
  if (engine::GameObject* bubble = _bubbleObject.Get()) bubble->SetActive(false);
  if (IsBubbleShowable() && _iconSpriteRenderer) BubbleIconUpdate();
}

void House_Healing_Upgrade::BubbleIconUpdate() {
  engine::SpriteRenderer* icon = _iconSpriteRenderer.Get();
  const Game_Database* db = Database();
  if (!icon || !db) return;
  // Starts as the gem and may be replaced by the builder below. If it is still null at the end,
  // the icon keeps its present picture.
  const engine::AssetReference* picture = nullptr;
  if (const Resources_Data* gem = db->GetResourcesDataByCurrencyType(CurrencyType::Gem))
    picture = &gem->icons.icon25pxAA;
  const Building_Inventory::Data* record = SaveData();
  const Save::Data* world = WorldSave();
  // The first house's upgrade is the builders' gift: its bubble shows the builder.
  if (record && world && !record->uid.empty() && record->uid == world->firstHouseBuiltUID)
    if (const Worker_Data* builder = db->GetWorkerByType(Classes::Builder, worker_group::SubClasses::None))
      picture = &builder->iconClassAA;
  if (picture) AddressableParser::Parse(icon, picture);
}

// Decides the bubble afresh from gems, resting workers and the building on offer, so a call can
// hide it as well as show it.
void House_Healing_Upgrade::TurnOnBubble() {
  BubbleIconUpdate();
  Object_Resources* site = Resource();
  engine::GameObject* bubble = _bubbleObject.Get();
  if (!site || !bubble) return;
  const int gems = StoredGems();
  // Farms fail here, so this method does not show a bubble for them. For a house one gem is the
  // least that counts, and that is enough when no saved building record gives a price.
  bool affordable = !IsFarm() && gems >= 1;
  if (const House_Queue* queue = Queue()) affordable = affordable && queue->usingWorkers.empty();
  const std::string offeredFarm = BuildOrderController::OfferedFarmUID();
  const bool offered = !offeredFarm.empty() && offeredFarm == site->UID();
  bool show = IsBubbleShowable() && !offered && affordable;
  // The price follows upgradeCountSaveNonReset: 0 asks the first-time cost, anything else the
  // second-time cost. Holding exactly the cost is enough.
  if (show && site->building_Built)
    if (const Building_Inventory::Data* record = site->building_Built->SaveData())
      show = gems >= (record->upgradeCountSaveNonReset == 0 ? House_Healing_Upgrade_Panel::UPGRADE_COST_FIRST_TIME
                                                            : House_Healing_Upgrade_Panel::UPGRADE_COST_SECOND_TIME);
  bubble->SetActive(show);
}

// The camera glide and the hint come before the panel test, so a house with nothing to offer still
// answers the tap. After that a farm goes to the king's request panel and a house to the bed
// upgrade panel, which may have to be spawned first.
void House_Healing_Upgrade::OnHouseTap() {
  Object_Resources* site = Resource();
  if (!site || !site->IsDead()) return;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(site->transform().Position() + glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, {}, false);
  MarkHintDone(hint_tutorial::HintType::HouseBedFullWhileResting);
  if (!IsPanelShowable()) return;
  if (IsFarm()) {
    Building_Upgrade* level = site->building_Upgrade.Get();
    const int tier = level ? level->UpgradeCount() : 0;
    const bool isMarble = tier >= 1;
    King* king = King::Instance.Get();
    // The group may be null when no idle builders are found. The request panel still opens then,
    // and knows the farm through overrideObjectResource.
    Worker_Group* group = king ? king->GetIdleWorkerGroup(Classes::Builder, true, false) : nullptr;
    Request_Panel* panel = Request_Panel::Instance.Get();
    if (!panel) return;
    Deck_Data::Step step;
    step.action = Deck_Data::Action::Action;
    step.classes = Classes::Builder;
    if (group) {
      group->TargetToUpgrade(site);
      if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) {
        // The hover gets the same step and tier as the request panel and is turned off before that
        // panel opens.
        hover->OnActionOrderRequested(step, tier, false, 0, false, 0, "", true, isMarble);
        hover->IsCostEnough();
        hover->TurnOffHover();
      }
    }
    panel->overrideObjectResource = site;
    panel->OnWorkerGroupBubbleTap(false, false, group, step, tier, false, 0, false, 0, "", isMarble, 0.0f);
    return;
  }
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  // Spawning and loading may end after this house is gone. The callbacks therefore hold a handle
  // and test it again at each stage, rather than keeping a bare pointer.
  engine::Handle<House_Healing_Upgrade> self(this);
  spawner->Spawn(PanelSpawner::PanelType::HouseBedUpgrade, [self] {
    if (!self || !House_Healing_Upgrade_Panel::Instance) return;
    auto show = [self] {
      if (House_Healing_Upgrade_Panel* panel = House_Healing_Upgrade_Panel::Instance.Get(); panel && self)
        panel->ShowPanelWhenHouseTap(self.Get());
    };
    // With a loader the panel waits for it; without one it is shown at once.
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

void House_Healing_Upgrade::ForceHeal() {
  if (House_Queue* queue = Queue()) queue->ForceHeal(true, false, false);
}

// Sends the given builders to the site and refreshes the bubble. Nothing happens without a group,
// a king or a site. A missing Building_Upgrade is accepted: the timer setup is skipped and the
// order goes out with tier 0.
void House_Healing_Upgrade::OrderBedUpgrade(Worker_Group* group, bool isFromLogin) {
  Object_Resources* site = Resource();
  King* king = King::Instance.Get();
  if (!group || !king || !site) return;
  Building_Upgrade* level = site->building_Upgrade.Get();
  if (level) level->SetupUpgradeTimerInSave(true);
  // The order may do away with the group, so it is watched through a handle and tested before its
  // hover and first worker are used.
  const engine::Handle<Worker_Group> keep(group);
  king->OnOrderOnResource(group, {site}, true, false, level ? level->UpgradeCount() : 0, -1, false, false, {}, 0.0f,
                          isFromLogin);
  RefreshBubbleAndListener();
  if (!keep) return;
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) hover->TurnOffHover();
  // An upgrade resumed at login does not pull the camera to the builders.
  if (isFromLogin) return;
  if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get())
    if (Worker* first = group->FirstWorker()) follow->Follow(&first->gameObject(), true, true);
}

// Raises the count by one step, then updates what depends on it. Clamping before adding repairs a
// damaged value on the way: a saved -3 becomes 1, not -2, and a count already at MAX_UPGRADE stays
// there.
void House_Healing_Upgrade::FinishUpgradeProcess() {
  Object_Resources* site = Resource();
  if (!site) return;
  // Both counters rise together because GetUpgradeCount may read either one. The upgradeCount
  // field is touched only when there is no record.
  if (Building_Inventory::Data* record = SaveData()) {
    record->upgradeCount = std::min(std::clamp(record->upgradeCount, 0, MAX_UPGRADE) + 1, MAX_UPGRADE);
    record->upgradeCountSaveNonReset =
        std::min(std::clamp(record->upgradeCountSaveNonReset, 0, MAX_UPGRADE) + 1, MAX_UPGRADE);
  } else {
    upgradeCount = std::min(std::clamp(upgradeCount, 0, MAX_UPGRADE) + 1, MAX_UPGRADE);
  }
  // Must follow the new count: the bubble's test reads it, and a house that has just reached 2
  // gets no further offer.
  RefreshBubbleAndListener();
  if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Instance.Get())
    puffs->Spawn(transform().Position(), 1.0f);
  if (Fog_Of_War_Object_SetActive* fog = site->fog_Of_War_Object_SetActive.Get()) fog->PlayScaleAnimation();
  if (Building_Upgrade* level = site->building_Upgrade.Get()) level->VisualizeUpgrade();
  if (House_Queue* queue = Queue()) queue->UpdateBar();
  // The house was shut to newcomers while the builders worked: workers queuing at a crowded
  // house move in, as do those who found no house at all.
  if (const auto& fill = House_Queue::registry.Get().fillEmptyHouse) fill();
  // Comes second, so workers already queuing at a house are placed before those without one.
  if (Healing_No_House_Queue* waiting = Healing_No_House_Queue::Instance.Get()) waiting->FillNow();
}

// Puts builders back on an unfinished upgrade: those passed in, or else an idle group. False means
// no king, builders, site or Building_Upgrade was found. ForceHeal runs ahead of these checks, so
// it takes effect even then.
bool House_Healing_Upgrade::ResumeUpgrade(Worker_Group* builders) {
  ForceHeal();
  King* king = King::Instance.Get();
  if (!king) return false;
  Worker_Group* group = builders ? builders : king->GetIdleWorkerGroup(Classes::Builder, true, false);
  Object_Resources* site = Resource();
  if (!group || !site || !site->building_Upgrade) return false;
  // Marking comes before the order, so the refresh inside OrderBedUpgrade already sees a marked
  // site and offers no bubble.
  site->IsMarked(true);
  group->TargetToUpgrade(site);
  OrderBedUpgrade(group, true);
  return true;
}

void House_Healing_Upgrade::BubbleReduction() {
  ++bubbleReductionCount;
  // Done before the checks below, so the bubble is hidden even when there is no world to record
  // the reduction in.
  RefreshBubbleAndListener();
  Object_Resources* site = Resource();
  Save::Data* world = WorldSave();
  if (!site || !world) return;
  const int count = GetUpgradeCount();
  // The type names the upgrade being offered, so it depends on the current count. A farm at count
  // 0 records Lv1Farm and at 1 Lv2Farm; a house at 0 records WoodHouseUpgrade and at 1
  // StoneHouseUpgrade.
  const ReductionType type = IsFarm()
                                 ? (count == 0 ? ReductionType::Lv1Farm : ReductionType::Lv2Farm)
                                 : (count == 0 ? ReductionType::WoodHouseUpgrade : ReductionType::StoneHouseUpgrade);
  // Stored under the site's UID, so the reduction is tied to this building.
  world->bubbleReductionInventory.Add(site->UID(), type, 0.0f);
}

// Brings the building's level and its bed count to the higher of the two. Level 0 with 2 bed
// upgrades becomes level 2; level 2 with 1 bed upgrade becomes 2 beds. Equal values change
// nothing, and a farm always ends up there because its count is read from the level itself.
void House_Healing_Upgrade::BedUpgradeToHouseUpgrade() {
  Object_Resources* site = Resource();
  Building_Upgrade* level = site ? site->building_Upgrade.Get() : nullptr;
  if (!level) return;
  const int l = level->UpgradeCount();
  const int b = GetUpgradeCount();
  if (l < b) {
    level->UpgradeCount(std::clamp(b, 0, MAX_UPGRADE));
    // The raised level is also written to the world's save, apart from the building record that
    // holds the bed count.
    if (Save::Data* world = WorldSave())
      world->save_Damaged_Resources.StoreDamagedUpgrade(site->UID(), level->UpgradeCount());
    level->VisualizeUpgrade();
  } else if (b < l) {
    // Both counters are set, so they agree with the level whichever of them is read later.
    if (Building_Inventory::Data* record = SaveData()) {
      record->upgradeCount = std::clamp(l, 0, MAX_UPGRADE);
      record->upgradeCountSaveNonReset = std::clamp(l, 0, MAX_UPGRADE);
    } else {
      upgradeCount = std::clamp(l, 0, MAX_UPGRADE);
    }
    level->VisualizeUpgrade();
    // Needed on this side only, because here the count that decides the bubble has changed.
    RefreshBubbleAndListener();
  }
}

void House_Healing_Upgrade::Start() {
  RefreshBubbleAndListener();
  if (BuildOrderController* order = BuildOrderController::Instance.Get()) {
    engine::Handle<House_Healing_Upgrade> self(this);
    // The handle keeps a late event from reaching a destroyed house.
    refreshSubscription_ = order->onRefreshShowBubble.Subscribe([self] {
      if (House_Healing_Upgrade* h = self.Get()) h->OnRefreshShowBubble();
    });
  }
}

// Assigning an empty subscription ends the one made in Start.
void House_Healing_Upgrade::OnDestroy() { refreshSubscription_ = {}; }

}  // namespace thornveil
