/*
 * Runs an invader group's fight bubble: its visibility, the group's random walks and the way from
 * a tap to a fight. ShowBubble(true) starts a pause timer; its end starts a walk, and arrival
 * starts the next pause. A tap writes the match into the static launch state and spawns the setup
 * panel, which FillSetupPanel fills once it is there. That step also records a reduction under the
 * group's id and hides the bubble; the timeout event for that id asks for it to be shown again.
 */
#include "game/beasts/InvaderBubble.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/InvaderSetListData.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderInventory.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/CalculateDistance.hpp"

namespace thornveil {

using engine::Localization;
using hint_tutorial::HintType;
using ReductionType = BubbleReductionInventory::ReductionType;

namespace {

Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

bool IsHintDone() {
  Save* save = SaveStatic::Save();
  // No save counts as done, so the tutorial is not started without one.
  if (!save) return true;
  const auto& done = save->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), HintType::Invader) != done.end();
}

std::string Lower(std::string s) {
  // std::tolower needs a value in unsigned char range; a negative char passed directly is
  // undefined.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void InvaderBubble::Awake() {
  ShowBubble(false);
  _onTap = Touch_Tap::onAutoBattlerBubbleTap.Subscribe([this](engine::GameObject* o) { OnTap(o); });
  _onTimeOut = BubbleReductionInventory::onTimeOutUID.Subscribe(
      [this](std::string uid, ReductionType type) { OnBubbleReductionTimeOutUID(uid, type); });
}

void InvaderBubble::OnDestroy() {
  // Both callbacks capture this, so they must end before the bubble does.
  _onTap.Reset();
  _onTimeOut.Reset();
}

void InvaderBubble::ShowBubble(bool isActive) {
  bool mayShow = true;
  Invader* invader = _invader.Get();
  // A reduction recorded for the group's id keeps a leader's bubble hidden even when it is asked
  // to show; followers are not checked.
  if (invader && invader->IsLeader()) {
    Save::Data* world = World();
    if (world && world->bubbleReductionInventory.GetData(std::to_string(invader->id), ReductionType::Invader))
      mayShow = false;
  }
  _isShown = isActive && mayShow;
  if (engine::GameObject* bubble = _bubbleObject.Get()) bubble->SetActive(_isShown);
  if (isActive) {
    if (!IsHintDone()) {
      // Dropping a pending call first keeps repeated showings from queueing the tutorial twice.
      CancelInvoke(SHOW_TUTORIAL);
      Invoke(SHOW_TUTORIAL, 0.0f, [this] { ShowTutorial(); });
    }
    // Follows the request and not _isShown: a group whose bubble is held back by a reduction still
    // walks about.
    ScheduleRandomMove();
  } else {
    CancelInvoke(ON_RANDOM_MOVE_AGAIN);
  }
}

void InvaderBubble::ScheduleRandomMove() {
  // Keeps one timer at a time; without this, each new call would add another walk.
  CancelInvoke(ON_RANDOM_MOVE_AGAIN);
  // Engine time: the pauses do not shorten at double speed.
  Invoke(ON_RANDOM_MOVE_AGAIN, engine::Random::Range(RANDOM_MOVE_MIN, RANDOM_MOVE_MAX),
         [this] { OnRandomMoveAgain(); });
}

void InvaderBubble::OnBubbleReductionTimeOutUID(const std::string& uid, ReductionType reductionType) {
  Invader* invader = _invader.Get();
  // The event can concern another group, so type and id must both match: group 7 answers only to
  // uid "7" of the Invader type.
  if (invader && reductionType == ReductionType::Invader && std::to_string(invader->id) == uid) ShowBubble(true);
}

void InvaderBubble::ShowTutorial() {
  const glm::vec3 at = transform().Position() + glm::vec3(0.0f, 0.0f, HEIGHT_OFFSET);
  if (HintTutorial* hint = HintTutorial::Instance.Get())
    if (!hint->IsAlreadyHadSameHintType(HintType::Invader)) hint->ShowInWorld(at, HintType::Invader, &gameObject());
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(at, CAMERA_GLIDE_SECONDS, {}, false);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get())
    zoom->Zoom(TUTORIAL_ZOOM, CAMERA_GLIDE_SECONDS, 0.0f, false);
}

void InvaderBubble::OnRandomMoveAgain() {
  Invader* invader = _invader.Get();
  std::optional<glm::vec3> to = CalculateDistance::GetBasicRandomPosition();
  // While this group's fight is the one launched it does not wander off; the id check leaves other
  // groups free to walk.
  const bool isBeingFought = invader && Scene_Modes::isFocusInvader && AutoBattler_Launch::invaderId == invader->id;
  if (!to || !invader || isBeingFought) {
    // Treated as an arrival, so a failed draw or an open fight still leads to a new pause and
    // another try.
    OnRandomMoveMoved(nullptr);
    return;
  }
  // The walk can outlast this bubble, so the callback holds a handle instead of this.
  engine::Handle<InvaderBubble> self(this);
  invader->Move(*to, [self](Worker* w) {
    if (InvaderBubble* b = self.Get()) b->OnRandomMoveMoved(w);
  });
}

void InvaderBubble::OnRandomMoveMoved(Worker* /*w*/) {
  Invader* invader = _invader.Get();
  if (invader && invader->nonStopMovingCount > 0) {
    // Each skipped pause uses up one count, so a count of 4 gives up to four moves in a row. It is
    // lowered before the call because OnRandomMoveAgain can come straight back here when no
    // position is found.
    --invader->nonStopMovingCount;
    CancelInvoke(ON_RANDOM_MOVE_AGAIN);
    OnRandomMoveAgain();
    return;
  }
  // The aura was scaled to zero for the walk and returns only when a real pause begins.
  if (invader) invader->ScaleBackDebuff();
  ScheduleRandomMove();
}

std::string InvaderBubble::RewardText(const AutoBattlerSetupData::RewardData& reward) {
  // The enum's name is lowered to form the key: a currency named Food looks up
  // inventory_resource_name_food.
  const std::string_view name = engine::json::EnumToName(reward.currencyType);
  return std::to_string(reward.amount) + " " +
         Localization::GetTranslation("inventory_resource_name_" + Lower(std::string(name)));
}

std::string InvaderBubble::Description(const std::vector<AutoBattlerSetupData::RewardData>& rewards) {
  // The text holds at most three rewards; a fourth and later ones are not named.
  if (rewards.size() > 2)
    return Localization::Format(Localization::GetTranslation("ab_invader_desc_3_reward"),
                                {RewardText(rewards[0]), RewardText(rewards[1]), RewardText(rewards[2])});
  if (rewards.size() == 2)
    return Localization::Format(Localization::GetTranslation("ab_invader_desc_2_reward"),
                                {RewardText(rewards[0]), RewardText(rewards[1])});
  // A group without rewards names none rather than reading past the list.
  return Localization::Format(Localization::GetTranslation("ab_invader_desc_1_reward"),
                              {rewards.empty() ? std::string() : RewardText(rewards[0])});
}

std::string InvaderBubble::GroupNameKey(AutoBattlerSetListData::Group group) {
  using G = AutoBattlerSetListData::Group;
  switch (group) {
    case G::Chicken:
      return "beast_name_chicken";
    case G::Boar:
      return "beast_name_boar";
    case G::Zombie:
      return "zombie";
    case G::Villager:
      return "villager";
    // Other groups get no key, and PanelContent then leaves the name in the title empty.
    default:
      return {};
  }
}

InvaderBubble::SetupPanelContent InvaderBubble::PanelContent(
    int lv, AutoBattlerSetListData::Group group, int opponentAmount,
    const std::vector<AutoBattlerSetupData::RewardData>& rewards) {
  SetupPanelContent c;
  c.lv = lv;
  c.group = group;
  const std::string nameKey = GroupNameKey(group);
  c.title = Localization::Format(
      Localization::GetTranslation("ab_invader_title"),
      {std::to_string(lv), nameKey.empty() ? std::string() : Localization::GetTranslation(nameKey)});
  c.description = Description(rewards);
  c.fightText = Localization::GetTranslation("fight");
  c.amountText = Localization::Format(Localization::GetTranslation("invader_amount"), {std::to_string(opponentAmount)});
  // The panel gets exactly REWARD_SLOTS entries: extra rewards are cut, missing ones become Food
  // with amount 0.
  for (int k = 0; k < REWARD_SLOTS; ++k) {
    if (k < static_cast<int>(rewards.size())) {
      c.slots.push_back(rewards[static_cast<std::size_t>(k)]);
    } else {
      AutoBattlerSetupData::RewardData food;
      food.currencyType = CurrencyType::Food;
      food.amount = 0;
      c.slots.push_back(food);
    }
  }
  return c;
}

void InvaderBubble::OnTap(engine::GameObject* tapObject) {
  Invader* invader = _invader.Get();
  if (!tapObject || !invader) return;
  const Tap_Parent_Object* link = tapObject->GetComponent<Tap_Parent_Object>();
  // Each bubble subscribes to the same tap event; only the one whose own object the tapped
  // listener links to goes on.
  if (!link || !link->objParent || link->objParent.Get() != _bubbleObject.Get()) return;
  // A leader whose record never came (its animator did not load) has no fight to open.
  InvaderInventory::Data* data = invader->Data();
  if (!data) return;
  if (data->isDead) {
    // A dead group gets no panel: its record leaves the save and the spawner is told to scare the
    // unit off. Data must not be used after Remove, which takes the record away.
    const int id = invader->id;
    if (id >= 1)
      if (Save::Data* world = World()) world->invaderInventory.Remove(id);
    if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get()) spawner->ForceScare(invader);
    return;
  }
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestPanelOpen();
  if (Object_Animation* animation = invader->ObjectAnimation()) animation->SetKeyParameter(0, false, false);
  if (Object_Movement* movement = invader->ObjectMovement()) movement->ForceStopMoving();
  // Handled like an arrival: with no unpaused moves left, the aura comes back and the next pause
  // starts.
  OnRandomMoveMoved(nullptr);
  if (HintTutorial* hint = HintTutorial::Instance.Get()) hint->DeleteHint(HintType::Invader);
  if (Save* save = SaveStatic::Save()) {
    auto& done = save->hintTutorialInventory.doneHintTypes;
    // Added once, so later showings skip the tutorial and the list gets no duplicate.
    if (std::find(done.begin(), done.end(), HintType::Invader) == done.end()) done.push_back(HintType::Invader);
  }
  // The list may move while the panel is open: the fight reads a copy of the record.
  data = invader->Data();
  const InvaderInventory::Data record = *data;
  AutoBattler_Launch::invaderId = invader->id;
  AutoBattler_Launch::opponentData = record;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(transform().Position(), CAMERA_GLIDE_SECONDS, {}, false);
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  // Without a database or a matching row the defaults stand: default limits, and group None, which
  // gives a title without a name.
  AutoBattlerSetListData::MaxPlacementData limits;
  AutoBattlerSetListData::Group group = AutoBattlerSetListData::Group::None;
  if (db) {
    const InvaderSetListData& list = db->invaderSetListData;
    if (const AutoBattlerSetListData::MaxPlacementData* row = list.GetMaxPlacementData(record.lv)) limits = *row;
    if (const AutoBattlerSetListData::Data* row = list.GetData(record.setListId)) group = row->group;
  }
  AutoBattler_Launch::dungeonId = 0;
  // The whole kind is written: a flag an earlier match left would make this one a boss fight.
  Scene_Modes::isFocusDungeon = false;
  Scene_Modes::isFocusBosses = false;
  Scene_Modes::isFocusInvader = true;
  if (holder)
    holder->SetupAutoBattler("", "", limits.maxNormalUnit, limits.maxSpcialUnit, 1, INVADER_FIGHT_LIVES,
                             invader->rewardDatas, record.opponentAmount);
  const SetupPanelContent content = PanelContent(record.lv, group, record.opponentAmount, invader->rewardDatas);
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get()) {
    // The panel may arrive after this function ends, so the content is captured by value and the
    // bubble by handle.
    engine::Handle<InvaderBubble> self(this);
    spawner->Spawn(PanelSpawner::PanelType::AutoBattlerSetupPanel, [self, content] {
      if (InvaderBubble* b = self.Get()) b->FillSetupPanel(content);
    });
  }
  // Placed here again when the world loads.
  if (InvaderInventory::Data* now = invader->Data()) now->standPosition = invader->transform().Position();
}

void InvaderBubble::FillSetupPanel(const SetupPanelContent& content) {
  // The unit, spawner and panel are fetched anew, as any of them may be gone by now; the hook
  // below can therefore receive a null invader.
  Invader* invader = _invader.Get();
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  engine::GameObject* object =
      spawner ? spawner->SpawnedPanel(PanelSpawner::PanelType::AutoBattlerSetupPanel) : nullptr;
  BasePanelStyle2* panel = object ? object->GetComponent<BasePanelStyle2>() : nullptr;
  if (panel) {
    if (fillSetupPanel.Get()) fillSetupPanel.Get()(content, invader);
    panel->SetupText(content.title, content.description, content.fightText, content.amountText);
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    const Save* save = SaveStatic::Save();
    std::vector<BasePanelStyle2::Reward> items;
    for (const AutoBattlerSetupData::RewardData& slot : content.slots)
      items.push_back({holder && holder->GameDatabase
                           ? holder->GameDatabase->GetCurrencyIconAA(slot.currencyType, save ? save->currentWorld : 0)
                           : nullptr,
                       slot.amount});
    panel->SetupItem(items);
    // WaitForLoad may call show later, when the panel may be gone; without a loader it is shown at
    // once.
    engine::Handle<BasePanelStyle2> shown(panel);
    auto show = [shown] {
      if (BasePanelStyle2* p = shown.Get()) p->ShowPanel(0, false, false);
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  }
  // Done even when no panel was found. The id and type here are the ones
  // OnBubbleReductionTimeOutUID matches to bring the bubble back.
  if (invader)
    if (Save::Data* world = World())
      world->bubbleReductionInventory.Add(std::to_string(invader->id), ReductionType::Invader, 0.0f);
  // Also cancels the pending walk timer.
  ShowBubble(false);
}

}  // namespace thornveil
