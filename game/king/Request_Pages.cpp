/*
 * Turns the request state held by a Request_Panel into what the player sees, and reads some of it
 * back as plain strings for summaries. The methods share no state of their own: they work through
 * panel_ and leave results there, such as _staminaData, _rewardName, _rewardAmount and
 * _isCountEnough. Later steps read those results, so the order of calls matters: SetupReward and
 * SetTextAmount come before SetupWorkDescription, and CostChecking needs the price in _cost and
 * the state of the rewarded button first. ParseStamina can also replace the running request with a
 * rest request.
 */
#include "game/king/Request_Pages.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Request_Panel_Reads.hpp"
#include "game/king/Request_Panel_Stamina_Dot.hpp"
#include "game/king/Request_Target.hpp"
#include "game/king/Stamina.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using namespace request_panel_reads;

namespace {

// The three dino classes share one set of tired headers and take their names from a separate
// lookup, so both places test them together.
bool IsDinoClass(C c) { return c == C::DinoFighter || c == C::DinoGatherer || c == C::DinoHarvester; }

}  // namespace

// A negative index switches the whole list. Any other index touches that one entry and leaves its
// neighbours as they were, so a caller that wants a single picture must first clear the list with
// -1. An index past the end is ignored: with three entries, index 3 changes nothing.
void Request_Pages::SetupStaminaHeader(const Request_Panel::Objects& objects, bool isActive, int index) {
  if (index < 0) {
    for (auto& o : objects) SetActive(o, isActive);
    return;
  }
  if (index < static_cast<int>(objects.size())) SetActive(objects[static_cast<std::size_t>(index)], isActive);
}

// Runs in two modes. The normal one stores the stamina rows on the group and may open a rest
// request; the simulated one refreshes the dots, hint text and headers without doing either. Both
// overwrite panel_._staminaData.
void Request_Pages::ParseStamina(bool isSimulateWhenDecrease) {
  Worker_Group* group = panel_._workerGroup.Get();
  Scriptable_Object_Holder* holder = Holder();
  // Without a group this is false as well, so the locked object shows instead of the hint.
  const bool unlocked = group && holder && holder->IsFeatureUnlock(Unlock_List::UnlockType::Stamina);
  SetActive(panel_.objStaminaLocked, !unlocked);
  SetActive(panel_.objStaminaHint, unlocked);
  // With nobody to measure, the whole builder header list is switched on and the rest is skipped,
  // since the code below needs a group with workers.
  if (!group || group->Workers().empty()) {
    SetupStaminaHeader(panel_.imgsHeaderBuilderTire, true, -1);
    return;
  }
  if (isSimulateWhenDecrease) {
    Save::Data* d = WorldData();
    // While free stamina requests remain, a simulated run stops here and leaves the dots and
    // headers as they are.
    if (d && d->freeStaminaRequest > 0) return;
  }
  if (panel_._workerAmountText)
    panel_._workerAmountText->SetText("<color=#CB7417>" + std::to_string(group->Workers().size()) + "</color> " +
                                      GetCurrentWorkerName());
  // A stamina component of another type casts to null and is then handled like a missing record.
  auto* stamina = dynamic_cast<Stamina*>(group->_stamina.Get());
  const Stamina_Inventory::Data* record = stamina ? stamina->SaveDatabase() : nullptr;
  const Game_Database* db = Database();
  if (!record || !db) return;
  int s = record->stamina;
  // The simulated value may lie outside the range, so it is held between 0 and MAX_STAMINA before
  // the dots are drawn. The normal run passes the saved number on unchanged.
  if (isSimulateWhenDecrease) s = std::clamp(s, 0, Stamina::MAX_STAMINA);
  // The casts avoid integer division: half of MAX_STAMINA gives 0.5 here, not 0. The clamp keeps
  // the table lookup within 0 to 1 in either mode.
  const float fill = std::clamp(static_cast<float>(s) / static_cast<float>(Stamina::MAX_STAMINA), 0.0f, 1.0f);
  const Stamina_List& table = db->StaminaList();
  const Stamina_List::Data* row = table.GetData(fill);
  // The sum is clamped to 1 so that a nearly full group still looks up a valid fill.
  const Stamina_List::Data* previous =
      table.GetData(std::clamp(fill + Worker_Group::PREVIOUS_STAMINA_STEP, 0.0f, 1.0f));
  // The panel keeps a copy, with a default row when the table has none for this fill, so the reads
  // below need no null check.
  panel_._staminaData = row ? *row : Stamina_List::Data{};
  // SetFinishIn later reads _staminaDataPreviously for the slowdown it prints, so a mere
  // simulation must not change these rows.
  if (!isSimulateWhenDecrease) {
    group->_staminaData = row;
    group->_staminaDataPreviously = previous;
  }
  // Turns the id into an index from zero: staminaId 1 gives tier 0, staminaId 3 gives tier 2, and
  // staminaId 0 gives -1, which the code below treats as no tier.
  const int tier = panel_._staminaData.staminaId - 1;
  if (panel_._staminaHintText)
    panel_._staminaHintText->SetText(table.GetStaminaHint(tier, group->Workers().size() < 2));
  if (auto* dots = panel_._requestPanelStaminaDot.Get())
    dots->ShowStaminaDot(s, Stamina::MAX_STAMINA, tier, isSimulateWhenDecrease, true);
  // Without a tier there is nothing to warn about, so the hint switched on near the top goes off
  // again.
  if (tier < 0 && !isSimulateWhenDecrease) SetActive(panel_.objStaminaHint, false);
  if (auto* loader = panel_._tiredHeaderLoader.Get()) loader->LoadNow();
  // The headers are cleared before one is lit, because lighting by index leaves other entries
  // alone. Without this pass the header of the group shown before would stay visible beside the
  // new one.
  for (const Request_Panel::Objects* set :
       {&panel_.imgsHeaderWoodcutterTire, &panel_.imgsHeaderMinerTire, &panel_.imgsHeaderHarvesterTire,
        &panel_.imgsHeaderBuilderTire, &panel_.imgsHeaderFarmerTire, &panel_.imgsHeaderHunterTire,
        &panel_._imgsHeaderDinoWorkerTired, &panel_._imgsHeaderBuffCasterSpeedTired,
        &panel_._imgsHeaderBuffCasterDamageTired})
    SetupStaminaHeader(*set, false, -1);
  // A boss fight shows the whole boss list and no stamina hint, whatever class the group has.
  if (panel_._isBossFight) {
    SetupStaminaHeader(panel_.imgsHeaderBoss, true, -1);
    SetActive(panel_.objStaminaHint, false);
  } else {
    SetupStaminaHeader(panel_.imgsHeaderBoss, false, -1);
    const C pure = group->GetPureClasses();
    const Request_Panel::Objects* header = nullptr;
    switch (pure) {
      case C::Woodcutter:
        header = &panel_.imgsHeaderWoodcutterTire;
        break;
      case C::Miner:
        header = &panel_.imgsHeaderMinerTire;
        break;
      case C::Harvester:
        header = &panel_.imgsHeaderHarvesterTire;
        break;
      case C::Builder:
        header = &panel_.imgsHeaderBuilderTire;
        break;
      case C::Farmer:
        header = &panel_.imgsHeaderFarmerTire;
        break;
      case C::Hunter:
        header = &panel_.imgsHeaderHunterTire;
        break;
      case C::BuffCaster:
        header = group->_subClasses == S::Speed ? &panel_._imgsHeaderBuffCasterSpeedTired
                                                : &panel_._imgsHeaderBuffCasterDamageTired;
        break;
      default:
        // A class that is neither listed above nor a dino keeps header null, and then no tired
        // header shows.
        if (IsDinoClass(pure)) header = &panel_._imgsHeaderDinoWorkerTired;
        break;
    }
    // Tier -1 and tier 0 both show the first picture; tier 2 shows the third if the list holds
    // one.
    if (header) SetupStaminaHeader(*header, true, tier < 0 ? 0 : tier);
  }
  // This stays last because it starts a new healing request through the same panel before it
  // returns. ParseData then sees _isHealing set and stops filling in the old request.
  if (panel_._staminaData.isRequestForceRest && !isSimulateWhenDecrease) panel_.OnSwitchToHealBtnTapInstant();
}

// Picks the reward name in a fixed order: marble, then the drop of the first hunting target, then
// the resource tied to the group's class. With no match the name stays empty and the description
// prints "-" for it.
void Request_Pages::SetupReward() {
  panel_._rewardName.clear();
  const Game_Database* db = Database();
  Worker_Group* group = panel_._workerGroup.Get();
  if (panel_._isMarble) {
    panel_._rewardName = Tr("inventory_resource_name_marble");
  } else if (!panel_._huntingTargets.empty() && panel_._huntingTargets.front()) {
    const Fight_Target* b = panel_._huntingTargets.front();
    const Beast_Data* data = Request_Target::DataOf(b);
    const Resources_Drop_Data* drop = db && data ? db->GetResourcesDrop(data->objDrop) : nullptr;
    // A beast with no drop row leaves the name empty; the group's class is not tried after a
    // hunting target was found.
    if (drop) panel_._rewardName = ResourceName(Lower(drop->title));
  } else if (group && db) {
    const C cls = group->GetClasses();
    const std::string title =
        db->GetTargetResourcesDataByWorkerGroupType(cls, group->_subClasses, cls == C::Harvester ? 1 : 0);
    panel_._rewardName = ResourceName(title);
  }
}

// Writes one time text to the panel's ETA texts. A healing group adds its worker count as " x 4";
// a working group adds its stamina slowdown in percent.
void Request_Pages::SetFinishIn(float minutes, bool isInstant) {
  Worker_Group* group = panel_._workerGroup.Get();
  std::string suffix;
  if (panel_._isHealing && group) {
    suffix = "<color=#fb8a22> x " + std::to_string(group->Workers().size()) + "</color>";
  } else if (!panel_._isHealing && group) {
    // The penalties shown are those the group is slowed by: the row a little above its fill.
    const Stamina_List::Data* row = group->_staminaDataPreviously;
    // Penalties are stored as fractions: an attack penalty of 0.25 and a move penalty of 0.5 add
    // up to "+ 75%". With both at zero no suffix is added.
    if (row && (row->attackSpeedPenalty > 0.0f || row->moveSpeedPenalty > 0.0f))
      suffix = "<color=#fb8a22> + " + F0((row->attackSpeedPenalty + row->moveSpeedPenalty) * 100.0) + "%</color>";
  }
  std::string text;
  // Zero or negative minutes use the singular text with a fixed 1, so the panel does not show "0
  // minutes".
  if (minutes > 0.0f)
    text = Localization::Format(Tr("minutes"), {"<color=#fb8a22>" + F0(minutes) + "</color>"});
  else
    text = Localization::Format(Tr("minute"), {"<color=#fb8a22>1</color>"});
  text += suffix;
  const std::string shown = isInstant ? Tr("instant") : (panel_._isBossFight ? std::string("???") : text);
  for (auto& t : panel_._etaTexts)
    if (t) t->SetText(shown);
}

// Keeps the amount as text without showing it. SetupWorkDescription prints it later and, for
// farmers, turns it back into a number.
void Request_Pages::SetTextAmount(int rewardAmount) { panel_._rewardAmount = F0(rewardAmount); }

// The view event is raised only when the offer is switched on for a group; switching it off just
// updates the button.
void Request_Pages::SetActiveAllRewardedRequest(bool isActive) {
  if (isActive && panel_._workerGroup)
    Request_Panel::onRewardedRequestView.Raise(ClassName(panel_._workerGroup->GetClasses()), "rewardedRequest",
                                               RequestOrder(), WorldWorkerCount());
  if (panel_.btnActionRewardedRequest) panel_.btnActionRewardedRequest->gameObject().SetActive(isActive);
}

// Decides between the Yes and not-enough answers. SetupCost must run first, since this reads
// _cost, the hint and whether the rewarded button is on. The objects for free answers are set by
// SetupCost and, apart from the explorer's not-enough one, are not touched here.
void Request_Pages::CostChecking() {
  panel_.RefreshForHiringBoard(false);
  for (auto* o : {&panel_.objActionYesNotEnough, &panel_.objActionYesEnough, &panel_.objNewWorkerYesNotEnough,
                  &panel_.objNewWorkerYesEnough, &panel_.objExplorerYesNotEnough, &panel_.objExplorerYesNotEnoughFree,
                  &panel_.objExplorerYesEnough, &panel_.objHealingYesNotEnough, &panel_.objHealingYesEnough})
    SetActive(*o, false);
  panel_._isCountEnough = true;
  Worker_Group* group = panel_._workerGroup.Get();
  Worker_Group_Hover* hover = group ? group->_workerGroupHover.Get() : nullptr;
  // The bubble's price is reset first, so a request that is free or blocked by a hint does not
  // keep the price of an earlier one.
  if (hover) hover->Cost(Deck_Data::Cost{});
  bool shortOfResources = false;
  if (!panel_._hint.empty()) {
    // A hint means the request cannot be carried out, so the price is not even compared with what
    // the player owns.
    panel_._isCountEnough = false;
  } else if (panel_._cost.costAmount >= 1) {
    if (hover) hover->Cost(panel_._cost);
    if (!panel_.CanPayCost()) {
      panel_._isCountEnough = false;
      // Remembers that the shortage is one of resources and not a hint; the explorer branch at the
      // end needs the difference.
      shortOfResources = true;
    }
  }
  // Healing is tested before the step's action, because a rest request keeps the step of the work
  // request it replaced.
  if (panel_._isHealing) {
    SetActive(panel_._isCountEnough ? panel_.objHealingYesEnough : panel_.objHealingYesNotEnough, true);
  } else if (panel_._step.action == Deck_Data::Action::Action) {
    // While the rewarded button is on, it stands in for both the Yes and the not-enough object.
    if (!(panel_.btnActionRewardedRequest && panel_.btnActionRewardedRequest->gameObject().ActiveSelf()))
      SetActive(panel_._isCountEnough ? panel_.objActionYesEnough : panel_.objActionYesNotEnough, true);
  } else if (panel_._step.action == Deck_Data::Action::NewWorker) {
    SetActive(panel_._isCountEnough ? panel_.objNewWorkerYesEnough : panel_.objNewWorkerYesNotEnough, true);
  } else if (panel_._step.action == Deck_Data::Action::Explore) {
    if (panel_._isCountEnough) {
      SetActive(panel_.objExplorerYesEnough, true);
    } else {
      SetActive(panel_.objExplorerYesNotEnough, true);
      // An explorer trip blocked by a hint shows both not-enough objects; one the player cannot
      // pay for shows just the plain one.
      SetActive(panel_.objExplorerYesNotEnoughFree, !shortOfResources);
    }
  }
}

// A resource target is named before a beast, and "-" stands in when neither has data.
std::string Request_Pages::FirstTargetName() const {
  if (!panel_._targets.empty() && panel_._targets.front() && panel_._targets.front()->ObjectResourceData())
    return Tr("resource_name_" + Lower(panel_._targets.front()->ObjectResourceData()->title));
  if (const Beast_Data* data =
          panel_._huntingTargets.empty() ? nullptr : Request_Target::DataOf(panel_._huntingTargets.front()))
    return Tr("beast_name_" + Lower(data->title));
  return "-";
}

// Chooses a text by boss fight, then explorer trip, then worker class, and lets rest or healing
// replace it at the end. The reward name and amount must already be set, as they are copied into
// the arguments here.
void Request_Pages::SetupWorkDescription(bool isExplorer) {
  Worker_Group* group = panel_._workerGroup.Get();
  // Builder is the default because a building can be upgraded from the panel with no group and no
  // workers behind it.
  C cls = C::Builder;
  S sub = S::None;
  bool rest = false;
  if (group) {
    cls = group->GetClasses();
    sub = group->_subClasses;
    // A resting group with a hurt worker counts as healing, not as rest, and gets the heal text.
    rest = group->_isHealingStamina && !group->IsAnyWorkerHurt();
  } else if (!panel_._workers.empty() && panel_._workers.front()) {
    cls = panel_._workers.front()->Classes();
    sub = panel_._workers.front()->SubClasses();
  }
  const std::vector<std::string> args = {FirstTargetName(), panel_._rewardAmount.empty() ? "-" : panel_._rewardAmount,
                                         panel_._rewardName.empty() ? "-" : panel_._rewardName};
  auto fmt = [&](std::string_view key) { return Localization::Format(Tr(key), args); };
  std::string text;
  if (panel_._isBossFight) {
    text = Localization::Format(Tr("boss_fight_description"), {});
  } else if (isExplorer) {
    if (panel_._isMuseum) {
      text = fmt("action_panel_explorer_museum");
    } else if (panel_._isDungeon) {
      // The death count picks the text but stops at the fourth, while the number shown keeps
      // rising: 0 deaths use the first text with 1, and 5 deaths use the fourth with 6.
      const int dead = std::max(0, panel_.CurrentDungeonState().deadCount);
      static constexpr const char* keys[] = {
          "action_panel_explorer_dungeon_1st_time", "action_panel_explorer_dungeon_2nd_time",
          "action_panel_explorer_dungeon_3rd_time", "action_panel_explorer_dungeon_4th_time"};
      // The attempt number goes in front, so target, amount and name move one place up compared
      // with the other texts.
      text = Localization::Format(Tr(keys[std::min(dead, 3)]), {F0(dead + 1), args[0], args[1], args[2]});
    } else if (panel_._isPortal) {
      text = Request_Panel::PORTAL_DESCRIPTION;
    } else if (panel_._isPinkBean) {
      text = Tr("explorer_harvest_bean_desc");
    }
  } else {
    switch (cls) {
      case C::Miner:
        text = fmt("action_panel_miner");
        break;
      case C::Woodcutter:
        text = fmt("action_panel_woodcutter");
        break;
      case C::Harvester:
        text = fmt(panel_._isCleaning || panel_._isCleaningOrder ? "action_panel_harvester_clean"
                                                                 : "action_panel_harvester");
        break;
      case C::Builder: {
        using BT = Object_Resources_Data::BuildingsType;
        if (panel_._isUpgrading) {
          // Without a group the building comes from overrideObjectResource. Any type other than
          // Building gets the farm text.
          Object_Resources* up = group ? group->TargetToUpgrade() : panel_.overrideObjectResource.Get();
          if (up && up->ObjectResourceData())
            text = fmt(up->ObjectResourceData()->buildingsType == BT::Building ? "action_panel_builder_upg_house"
                                                                               : "action_panel_builder_upg_farm");
        } else {
          // A new building is known only through the group, so without one the text stays empty.
          Object_Resources* site = group ? group->TargetToBuild() : nullptr;
          if (site && site->ObjectResourceData()) {
            switch (site->ObjectResourceData()->buildingsType) {
              case BT::Decoration:
                text = fmt("action_panel_builder_build_decor");
                break;
              case BT::Building:
                text = fmt("action_panel_builder_build_house");
                break;
              case BT::Farm:
                text = fmt("action_panel_builder_build_farm");
                break;
              case BT::Statue:
                text = fmt("action_panel_builder_build_statue");
                break;
              default:
                break;
            }
          }
        }
        break;
      }
      case C::Farmer: {
        std::vector<std::string> a = args;
        // An empty amount reads as 0 through atoi, and then the first-farm amount is shown; an
        // amount of "12" is kept.
        if (std::atoi(panel_._rewardAmount.c_str()) <= 0)
          a[1] = std::to_string(Request_Panel::FIRST_FARM_REWARD_AMOUNT);
        text = Localization::Format(Tr("action_panel_farmer"), a);
        break;
      }
      case C::Hunter:
        text = fmt("action_panel_hunter");
        break;
      case C::BuffCaster:
        if (sub == S::Speed)
          text = Tr("action_panel_buff_caster_speed");
        else if (sub == S::Damage)
          text = Tr("action_panel_buff_caster_damage");
        break;
      default:
        break;
    }
  }
  // Rest and healing replace whatever was picked above, and rest is tested first because a resting
  // request also has _isHealing set.
  if (rest)
    text = fmt("rest_panel");
  else if (panel_._isHealing)
    text = fmt("heal_panel");
  // The text is written even when empty, so the description of an earlier request does not linger.
  for (auto& t : panel_._descriptionTexts)
    if (t) t->SetText(text);
}

// The numbers are positions in panel_._actionIllustrationDatas, so the order of that list and the
// numbers here must change together.
int Request_Pages::IllustrationIndex() const {
  if (panel_._isBossFight) {
    const Fight_Target* boss = panel_._huntingTargets.empty() ? nullptr : panel_._huntingTargets.front();
    const Beast_Data* data = Request_Target::DataOf(boss);
    const std::string uid = data ? data->uid : std::string();
    // Bosses are matched by uid: BEAST_009 gives 7. An unlisted boss gives -1 and does not fall
    // back to the hunter's picture.
    static constexpr std::pair<const char*, int> bosses[] = {
        {"BEAST_002", 6}, {"BEAST_009", 7}, {"BEAST_010", 8}, {"BEAST_011", 9}, {"BEAST_012", 10}};
    for (const auto& [id, index] : bosses)
      if (uid == id) return index;
    return -1;
  }
  const Worker_Group* group = panel_._workerGroup.Get();
  // Without a group the class is Builder and hero is false, which leads to index 0.
  const C pure = group ? group->GetPureClasses() : C::Builder;
  const S sub = group ? group->_subClasses : S::None;
  const C cls = group ? group->GetClasses() : C::Builder;
  const bool hero = group && group->IsHero();
  struct DinoRow {
    C pure;
    S sub;
    int index;
  };
  static constexpr DinoRow dinos[] = {{C::DinoGatherer, S::PetDinoStyle1, 17}, {C::DinoHarvester, S::PetDinoStyle1, 18},
                                      {C::DinoFighter, S::PetDinoStyle2, 19},  {C::DinoHarvester, S::PetDinoStyle2, 20},
                                      {C::DinoFighter, S::PetDinoStyle3, 21},  {C::DinoGatherer, S::PetDinoStyle3, 22}};
  // Class and style must both match: DinoHarvester is 18 in PetDinoStyle1 but 20 in PetDinoStyle2.
  // A pair that is not listed goes on to the switch below.
  for (const auto& d : dinos)
    if (pure == d.pure && sub == d.sub) return d.index;
  switch (cls) {
    case C::Builder:
      return hero ? 23 : 0;
    case C::Farmer:
      return hero ? 16 : 1;
    case C::Harvester:
      return hero ? 14 : 2;
    case C::Hunter:
      return hero ? 13 : 3;
    case C::Miner:
      return hero ? 24 : 4;
    case C::Woodcutter:
      return hero ? 15 : 5;
    case C::BuffCaster:
      return sub == S::Speed ? 11 : 12;
    default:
      return -1;
  }
}

void Request_Pages::SetupIllustration() {
  const int index = IllustrationIndex();
  // An index the scene's list does not hold leaves the picture as it is.
  if (index < 0 || index >= static_cast<int>(panel_._actionIllustrationDatas.size())) return;
  panel_._actionIllustrationDatas[static_cast<std::size_t>(index)].ParseValue(panel_._objIllustration.Get());
}

// Replaces the stamina hint when the tapped farm has no farmer left for it. It must run after
// ParseStamina, which writes the same text and may hide the same object.
void Request_Pages::NeedMoreFarmerHint() {
  if (!panel_.overrideObjectResource) return;
  Save::Data* d = WorldData();
  const int farmers = d ? d->save_Workers.GetWorkerCountByType(C::Farmer, false, false, false, false) : 0;
  int index = 0;
  if (World_Controller* world = World_Controller::Instance.Get())
    index = world->GetFarmIndex(panel_.overrideObjectResource.Get());
  // Farms are compared by position: with 2 farmers, the farm at index 1 passes and the one at
  // index 2 shows the hint.
  if (index >= farmers) {
    if (panel_._staminaHintText) panel_._staminaHintText->SetText(Tr("need_more_farmer"));
    SetActive(panel_.objStaminaHint, true);
  }
}

std::string Request_Pages::GetCurrentWorkerName() const {
  const Worker_Group* group = panel_._workerGroup.Get();
  const Game_Database* db = Database();
  if (!group || !db) return "";
  const Worker* first = group->FirstWorker();
  // A hero gets the title with a postfix, except for a BuffCaster, which keeps its plain title.
  const std::string postfix =
      first && first->IsHero() && group->GetClasses() != C::BuffCaster ? Request_Panel::HERO_TITLE_POSTFIX : "";
  const C pure = group->GetPureClasses();
  const Worker_Data* data = db->GetWorkerByType(pure, group->_subClasses);
  // The worker row is required even for dinos, whose name then comes from another lookup; without
  // a row the name is empty.
  if (!data) return "";
  if (group->IsDinoWorkers() || IsDinoClass(pure)) return db->GetDinoWorkerName(pure, group->_subClasses);
  return Tr(data->title + postfix);
}

// SetupWorkDescription writes the same string to the description texts, so the first one that
// exists speaks for them.
std::string Request_Pages::DescriptionText() const {
  for (const auto& t : panel_._descriptionTexts)
    if (t) return t->text();
  return "";
}

std::string Request_Pages::EtaText() const {
  for (const auto& t : panel_._etaTexts)
    if (t) return t->text();
  return "";
}

// Free is tested first because a zero price leaves the Yes object on beside the free one. Just the
// healing and action answers are looked at, chosen by _isHealing.
std::string Request_Pages::ShownAnswer() const {
  const bool isHealing = panel_._isHealing;
  const auto& yes = isHealing ? panel_.objHealingYesEnough : panel_.objActionYesEnough;
  const auto& notEnough = isHealing ? panel_.objHealingYesNotEnough : panel_.objActionYesNotEnough;
  const auto& free = isHealing ? panel_.objHealingYesFree : panel_.objActionYesFree;
  if (IsActive(free)) return "free";
  if (IsActive(notEnough)) return "notEnough";
  if (IsActive(yes)) return "yes";
  return "";
}

// CloseAllPanel runs before a sub panel is opened, so the order of these tests does not normally
// matter.
std::string Request_Pages::SubPanel() const {
  if (IsActive(panel_.objActionPanel)) return "action";
  if (IsActive(panel_.objHealingPanel)) return "healing";
  if (IsActive(panel_.objExplorerPanel)) return "explorer";
  if (IsActive(panel_.objNewWorkerPanel)) return "newWorker";
  return "";
}

}  // namespace thornveil
