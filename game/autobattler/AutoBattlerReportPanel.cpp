/*
 * Shows what a fight gave and cost, then settles its outcome once when the report closes. Setup
 * clears the last report, fills rows and portraits, opens the gate isSettled_ and notes the result
 * in the newest battle log. The okay button, the no-advert button and a finished advert all end in
 * OnOkayButtonTap, which closes that gate before it changes anything. Settling reads the static
 * state the battle left in AutoBattlerController and BossController, so the pack offer has to be
 * worked out before the boss uid is cleared. The settle event comes last, when the offer and the
 * log are already written.
 */
#include "game/autobattler/AutoBattlerReportPanel.hpp"

#include <array>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/King.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

namespace {

using R = BubbleReductionInventory::ReductionType;

const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

Save::Data* World() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

// Without a holder this answers 0, and settling then takes the branch of a dungeon or boss fight,
// not the invader one.
int OpponentAmount() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GetCurrentAutoBattlerSetupData().opponentAmount : 0;
}

// Either uid makes the reward a chest. Chests are left out of the advert's extra payment and of
// the flying currency effect; closing the report only marks them ready to unlock.
bool IsChest(const AutoBattlerSetupData::RewardData& reward) {
  return !reward.artifactChestUid.empty() || !reward.bossUid.empty();
}

void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

// Ties a pack's uid to its bubble and to the save field that holds its place. The pointer to
// member lets one assignment in CheckAutoBattlerIAP serve all four packs.
struct PackOffer {
  const char* uid;
  R bubble;
  glm::vec3 Save::Data::*position;
};

// Pack n is entry n - 1.
const PackOffer PACKS[] = {
    {SettingConst::AUTO_BATTLER_PACK_1_UID, R::AutoBattlerPackMan1, &Save::Data::abPack1Position},
    {SettingConst::AUTO_BATTLER_PACK_2_UID, R::AutoBattlerPackMan2, &Save::Data::abPack2Position},
    {SettingConst::AUTO_BATTLER_PACK_3_UID, R::AutoBattlerPackMan3, &Save::Data::abPack3Position},
    {SettingConst::AUTO_BATTLER_PACK_4_UID, R::AutoBattlerPackMan4, &Save::Data::abPack4Position}};

// The floor is on the settings' scale, one above AutoBattlerController::dungeonFloor.
struct DungeonPair {
  int id;
  int floor;
};

// The two dungeon floors whose loss offers pack 2, 3 or 4.
std::array<DungeonPair, 2> PackPairs(const GameSettingData& s, int pack) {
  switch (pack) {
    case 4:
      return {{{s.autoBattlerPack4Dungeon1Id, s.autoBattlerPack4Dungeon1Floor},
               {s.autoBattlerPack4Dungeon2Id, s.autoBattlerPack4Dungeon2Floor}}};
    case 3:
      return {{{s.autoBattlerPack3Dungeon1Id, s.autoBattlerPack3Dungeon1Floor},
               {s.autoBattlerPack3Dungeon2Id, s.autoBattlerPack3Dungeon2Floor}}};
    // Pack 2 shares the default, so a number other than 3 or 4 gets its floors too; the callers
    // here pass 2 to 4.
    default:
      return {{{s.autoBattlerPack2Dungeon1Id, s.autoBattlerPack2Dungeon1Floor},
               {s.autoBattlerPack2Dungeon2Id, s.autoBattlerPack2Dungeon2Floor}}};
  }
}

}  // namespace

void AutoBattlerReportPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  if (_okayButton) buttons_ += _okayButton->AddListener([this] { OnOkayButtonTap(); });
}

void AutoBattlerReportPanel::OnDestroy() {
  buttons_.Clear();
  BasePanelStyle2::OnDestroy();
  Instance.Release(this);
}

// A row counts as free while its object is inactive. The caller must therefore have made the row
// active before asking again, or the same row is handed out twice. When none is free a new one is
// made and kept for later reports; null means there is no parent or no factory, or the factory
// made nothing.
InvaderDisplayItem* AutoBattlerReportPanel::NextRow() {
  for (const auto& row : _rewardObjects)
    if (InvaderDisplayItem* item = row.Get(); item && !item->gameObject().ActiveSelf()) return item;
  GameObject* parent = _rewardParent.Get();
  if (!parent || !_invaderReportItemPrefab) return nullptr;
  InvaderDisplayItem* made = _invaderReportItemPrefab(*parent);
  if (made) _rewardObjects.emplace_back(made);
  return made;
}

int AutoBattlerReportPanel::ShowFallen(const UnitList& list, const std::vector<Handle<ShopContentDisplay>>& portraits) {
  const Game_Database* db = Database();
  std::size_t next = 0;
  int total = 0;
  for (const auto& entry : list) {
    if (entry.amount <= 0) continue;
    // Counted before any portrait is looked for, so the total does not depend on the pictures: 5
    // fallen with 3 portraits gives 5, with 3 shown.
    total += entry.amount;
    const AutoBattlerData* fighter = db ? db->GetAutoBattlerData(entry.character) : nullptr;
    for (int i = 0; i < entry.amount && next < portraits.size(); ++i) {
      ShopContentDisplay* portrait = portraits[next++].Get();
      // The index has moved on already, so a portrait that is gone costs one picture and the next
      // fighter takes the next portrait.
      if (!portrait) continue;
      AnimatorControllerPtr controller = fighter ? fighter->GetRuntimeAnimatorController() : nullptr;
      // A fighter without a record is still shown, with a null controller. Only a record whose
      // controller is not at hand goes through SetupAA, which gets the address of the record's own
      // reference.
      if (controller || !fighter)
        portrait->Setup(1, 0, ShopContentDisplay::InformationType::Manual, nullptr, controller, false,
                        ShopContentDisplay::Style::One);
      else
        portrait->SetupAA(1, 0, ShopContentDisplay::InformationType::Manual, nullptr,
                          &fighter->runtimeAnimatorControllerAA, false, ShopContentDisplay::Style::One);
      portrait->gameObject().SetActive(true);
    }
  }
  return total;
}

void AutoBattlerReportPanel::Setup(const std::vector<RewardData>& rewardDatas, const UnitList& autoBattlerDeadDatas,
                                   const UnitList& autoBattlerPermanentDeadDatas) {
  _isDungeon = _isBoss = _isDouble = false;
  // The flag starts out true, so taps before the first Setup do nothing; from here one close is
  // accepted.
  isSettled_ = false;
  // A copy is kept because the advert payment and the flying effect read the rewards at closing
  // time, long after the caller's list may have changed.
  _rewardDatas = rewardDatas;
  // All rows are hidden before the first NextRow, which picks hidden ones; a row left active would
  // stay in the report with its old reward.
  for (const auto& row : _rewardObjects)
    if (InvaderDisplayItem* item = row.Get()) item->gameObject().SetActive(false);
  // ShowFallen only switches portraits on, so those of the last report are switched off here.
  for (const auto* portraits : {&_deadObjects, &_permanentDeadObjects})
    for (const auto& portrait : *portraits)
      if (ShopContentDisplay* p = portrait.Get()) p->gameObject().SetActive(false);
  SetActive(_okayObject, false);

  const bool hasRewards = !_rewardDatas.empty();
  SetActive(_hadRewardObject, hasRewards);
  SetActive(_notHadRewardObject, !hasRewards);
  if (Button* ad = AdButton()) ad->gameObject().SetActive(hasRewards);

  const Game_Database* db = Database();
  for (const RewardData& reward : _rewardDatas) {
    // The artifact uid is tested first: a reward naming both uids is shown as an artifact chest
    // and sets _isDungeon alone.
    if (!reward.artifactChestUid.empty()) {
      if (InvaderDisplayItem* row = NextRow())
        row->ShowChest(db ? db->GetResourcesDropData(Resources_Drop_Data::DropRarity::purple) : nullptr, reward.amount);
      _isDungeon = true;
    } else if (!reward.bossUid.empty()) {
      if (InvaderDisplayItem* row = NextRow())
        row->ShowChest(db ? db->GetResourcesDropDataByBeastUID(reward.bossUid) : nullptr, reward.amount);
      _isBoss = true;
    } else {
      // A currency takes two rows with the same amount, as the advert pays it once more: 50 wood
      // gives two rows of 50, told apart by the last argument.
      if (InvaderDisplayItem* row = NextRow()) row->ShowResource(reward.currencyType, reward.amount, false);
      if (InvaderDisplayItem* row = NextRow()) row->ShowResource(reward.currencyType, reward.amount, true);
    }
  }

  // A safe battle costs no fighters, whatever the lists say.
  const bool isSafe = AutoBattlerController::isSafeRound;
  // Static, so that the references below can bind to it without copying a list.
  static const UnitList NONE;
  const UnitList& dead = isSafe ? NONE : autoBattlerDeadDatas;
  const UnitList& permanentDead = isSafe ? NONE : autoBattlerPermanentDeadDatas;
  // The counts come from the lists chosen above, so in a safe battle both are 0 and the texts set
  // below for no injured and no lost are the ones on view.
  deadCount_ = ShowFallen(dead, _deadObjects);
  permanentDeadCount_ = ShowFallen(permanentDead, _permanentDeadObjects);
  SetActive(_hadDeadObject, deadCount_ > 0);
  SetActive(_deadEmojiObject, deadCount_ > 0);
  SetActive(_notHadDeadObject, deadCount_ == 0);
  SetActive(_hadPermanentDeadObject, permanentDeadCount_ > 0);
  SetActive(_permanentDeadEmojiObject, permanentDeadCount_ > 0);
  SetActive(_notHadPermanentDeadObject, permanentDeadCount_ == 0);
  SetText(_deadAmountText, "x" + std::to_string(deadCount_));
  SetText(_permanentDeadAmountText, "x" + std::to_string(permanentDeadCount_));

  // The battle has counted itself already.
  const GameSettingData* settings = Settings();
  const Save* save = SaveStatic::Save();
  // A limit of 5 with 2 rounds counted leaves 3. The number is put only into the texts of a safe
  // battle.
  const int safeLeft = (settings ? settings->safeRound : 0) - (save ? save->autoBattlerSafeRound : 0);
  const std::string left = std::to_string(safeLeft);
  SetText(_notHadDeadText, isSafe ? Localization::Format(Localization::GetTranslation("safe_injure"), {left})
                                  : Localization::GetTranslation("no_injure"));
  SetText(_notHadPermanentDeadText, isSafe ? Localization::Format(Localization::GetTranslation("safe_dead"), {left})
                                           : Localization::GetTranslation("no_dead"));

  // This is a reference to AutoBattler_Launch::isReportShowing, so code that reads the flag there
  // sees the change.
  isShowing = true;
  ShowPanel();
  // Comes after the rows and both counts are final, since it copies them from the panel.
  NoteReport();
}

// Runs at showing and again at closing, both times on the newest log entry. Rows are cleared and
// rebuilt from the active ones, so the second run replaces the first instead of doubling it.
void AutoBattlerReportPanel::NoteReport() const {
  auto& logs = AutoBattlerController::battleLogs.Get();
  if (logs.empty()) return;
  AutoBattlerController::BattleLog::Report& report = logs.back().report;
  logs.back().hasReport = true;
  report.title = AutoBattlerController::isPlayerWinAutoBattler ? "victory" : "you_lose";
  report.rows.clear();
  for (const auto& row : _rewardObjects)
    if (const InvaderDisplayItem* item = row.Get(); item && item->gameObject().ActiveSelf())
      report.rows.push_back({item->_amountText ? item->_amountText->text() : std::string(), item->IsAdHint()});
  report.dead = deadCount_;
  report.permanentDead = permanentDeadCount_;
  report.isDouble = _isDouble;
  report.isSettled = isSettled_;
}

void AutoBattlerReportPanel::OnNoAdButtonTap() {
  // Without this test a late tap would clear _isDouble on a report the advert has already closed.
  if (isSettled_) return;
  _isDouble = false;
  OnOkayButtonTap();
}

void AutoBattlerReportPanel::OnAdSuccess(bool isSuccess) {
  BasePanelStyle2::OnAdSuccess(isSuccess);
  // A report already closed pays nothing more.
  if (!isSuccess || isSettled_) return;
  // Adds the plain amount, not twice the amount: a reward of 50 puts another 50 into the storage.
  if (Save::Data* world = World())
    for (const RewardData& reward : _rewardDatas)
      if (!IsChest(reward)) world->inventory.StorageStore(reward.amount, reward.currencyType);
  // Set before the close, which uses it to choose the button the currency flies from and writes it
  // into the log.
  _isDouble = true;
  OnOkayButtonTap();
}

void AutoBattlerReportPanel::OnOkayButtonTap() {
  // Automatic orders tap without the tap blocker, and an advert may end after the close: the
  // fight is settled once.
  if (isSettled_) return;
  // Raised before any other step, so a call that comes back here while the fight is being settled
  // ends at once.
  isSettled_ = true;
  isShowing = false;

  const bool won = AutoBattlerController::isPlayerWinAutoBattler;
  Save::Data* world = World();
  const int invaderId = AutoBattlerController::invaderId;
  // Ids start above 0; the setup panel writes 0 when the player backs out, which stands for no
  // invader group.
  if (won && invaderId > 0 && world) world->invaderInventory.Remove(invaderId);

  // Has to run before the boss uid is cleared below: with an empty uid a lost boss fight would no
  // longer be placed at the boss.
  CheckAutoBattlerIAP();

  const int opponentAmount = OpponentAmount();
  // No opponents marks a dungeon or boss fight, and a boss falls only after a win with its uid
  // still set. Any amount above 0 is an invader fight.
  if (opponentAmount <= 0) {
    if (AutoBattlerController::isFocusBosses) AutoBattlerController::isFocusBosses = false;
    const std::string& bossUid = BossController::currentBossUID.Get();
    if (won && !bossUid.empty())
      if (BossController* bosses = BossController::Instance.Get())
        bosses->OnBeastDead(BossController::GetBossByUID(bossUid));
  } else if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get()) {
    // The spawner is told of a loss as well as a win. A player with at most 2 counted wins gets
    // the next spawn right after winning; from 3 on this place asks for none.
    spawner->Scare(won);
    const Save* save = SaveStatic::Save();
    if (won && save && save->invaderWinCount <= 2) spawner->Spawn(-1, std::nullopt, true, 0);
  }

  // Read before the uid is emptied. The two respawn flags are never both true: with no opponents,
  // a set uid means the boss and an empty one the dungeon. Emptying the uid keeps the next fight
  // from being taken for a boss fight.
  const bool hasBoss = !BossController::currentBossUID.Get().empty();
  King::isRespawnAtDungeon = opponentAmount <= 0 && !hasBoss;
  King::isRespawnAtBoss = hasBoss;
  BossController::currentBossUID = std::string();

  if (Lower_Panel* lower = Lower_Panel::Instance.Get())
    lower->SetActiveMainMenu(true, Lower_Panel::PanelControl::Upper, true);

  if (FlyEffectController* fly = FlyEffectController::Instance.Get()) {
    const Button* from = _isDouble ? AdButton() : NoAdButton();
    const glm::vec3 start = from ? from->transform().Position() : transform().Position();
    for (const RewardData& reward : _rewardDatas)
      if (!IsChest(reward)) fly->FireParticle(start, static_cast<float>(reward.amount), reward.currencyType);
  }

  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  HidePanel();
  if (Hider* hider = Hider::Instance.Get()) hider->ShowBubble();

  // Winning is not tested here, so this relies on Setup being given no rewards for a lost fight.
  if (_isDungeon) Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::DungeonChest);
  if (_isBoss) Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::BossChest);
  // Written again now that _isDouble and isSettled_ have their last values, and before the event,
  // so listeners find the log entry complete.
  NoteReport();
  onSettled.Raise(won);
}

void AutoBattlerReportPanel::CheckAutoBattlerIAP() {
  if (AutoBattlerController::isPlayerWinAutoBattler || AutoBattlerController::isTrainingGround) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = World();
  if (!save || !world) return;

  // Pack 1 is the fallback: invader and boss losses keep it, and so does a dungeon floor that no
  // pair names.
  int pack = 1;
  // Stands when the fight left no dungeon, no boss uid and no opponent data to take a place from.
  glm::vec3 position = SettingConst::DefaultErrorPosition();
  if (AutoBattlerController::dungeonId > 0) {
    position = AutoBattlerController::dungeonPosition;
    if (const GameSettingData* settings = Settings()) {
      // The controller's floor is one lower than the settings' floor: a loss with dungeonFloor 4
      // matches a pair whose floor is 5.
      const DungeonPair lost{AutoBattlerController::dungeonId, AutoBattlerController::dungeonFloor + 1};
      // Tried from 4 down, so a floor listed for two packs offers the higher one.
      for (int candidate : {4, 3, 2}) {
        bool matches = false;
        for (const DungeonPair& p : PackPairs(*settings, candidate))
          matches = matches || (p.id == lost.id && p.floor == lost.floor);
        if (matches) {
          pack = candidate;
          break;
        }
      }
    }
  } else if (!BossController::currentBossUID.Get().empty()) {
    position = AutoBattlerController::bossPosition;
  } else if (const auto& opponent = AutoBattlerController::opponentData.Get()) {
    position = opponent->standPosition;
  }

  const PackOffer& offer = PACKS[pack - 1];
  // Written on every loss that gets here, even when the offer is already held, so the place
  // follows the latest fight.
  world->*offer.position = position;
  // Asked before AddTimeOut works on the same inventory: only an offer not held before this loss
  // has its bubble entry removed.
  if (!save->iap_Inventory.GetData(offer.uid)) world->bubbleReductionInventory.Remove(offer.bubble, false);
  const Game_Database* db = Database();
  if (const IAP_Pack_Data* record = db ? db->GetIAPPackData(offer.uid) : nullptr) {
    save->accountIAPSeenInventory.AddData(offer.uid);
    // Not renewable: a timer already running is left as it is.
    save->iap_Inventory.AddTimeOut(offer.uid, record->showTimer, false, false, false);
    // The seller is asked for through the settle event, which its spawner follows.
  }
}

// Sets up the dungeon state of a loss and runs the real check. The win and training ground flags
// are not touched, so the check still ends early if either is set.
void AutoBattlerReportPanel::CheatLose(int pack) {
  const GameSettingData* settings = Settings();
  if (!settings) return;
  const DungeonPair first = PackPairs(*settings, pack)[0];
  AutoBattlerController::dungeonId = first.id;
  // Undoes the + 1 of CheckAutoBattlerIAP: a pair with floor 3 is stored as 2 and matches again as
  // 3.
  AutoBattlerController::dungeonFloor = first.floor - 1;
  if (World_Controller* worlds = World_Controller::Instance.Get()) {
    const auto& dungeons = worlds->Dungeons();
    // Dungeon ids count from 1, so id 1 is entry 0. An id outside the list leaves the position as
    // it was.
    const int index = first.id - 1;
    if (index >= 0 && index < static_cast<int>(dungeons.size()))
      if (const Dungeon* dungeon = dungeons[static_cast<std::size_t>(index)].Get())
        AutoBattlerController::dungeonPosition = dungeon->transform().Position();
  }
  CheckAutoBattlerIAP();
}

void AutoBattlerReportPanel::CheatLose2() { CheatLose(2); }
void AutoBattlerReportPanel::CheatLose3() { CheatLose(3); }
void AutoBattlerReportPanel::CheatLose4() { CheatLose(4); }

}  // namespace thornveil
