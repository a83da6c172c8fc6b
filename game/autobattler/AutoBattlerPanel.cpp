/*
 * Manages the fighter cards of the placement phase, the fight button, the boss's hit-point bar and
 * the countdown that reopens the cards during a boss fight. Equal workers in the save are merged
 * into card data, and the loaded prefab then gives one object per entry, whose handler holds the
 * live count. Placement changes arrive through the amount methods, and the readiness check swaps
 * the cards for the fight button. Tapping that button starts the round and, for a focused boss,
 * the countdown, which takes turns with the reinforcement placement through the open flag.
 */
#include "game/autobattler/AutoBattlerPanel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/autobattler/AutoBattlerReinforcement.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAmountS.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"

namespace thornveil {

using State = AutoBattlerController::State;
using CameraMode = AutoBattlerController::CameraMode;

namespace {

// Names of the delayed hides: cancelling by name lets a new show call off a hide still pending.
constexpr const char* ON_DONE_HIDE_PANEL = "OnDoneHidePanel";
constexpr const char* ON_FIGHT_BUTTON_HIDED = "OnFightButtonHided";
constexpr float FIGHT_TAP_BLOCK = 2.0f;
constexpr float REINFORCEMENT_OPEN_PAUSE = 1.0f;

// Null until both the data holder and its settings exist, so callers have to test the result.
const GameSettingData* Tuning() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

bool IsOneAmountPerUnit() {
  const GameSettingData* tuning = Tuning();
  return tuning && tuning->isOneAmountPerUnit;
}

void Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}

// "3 WORKERS": the count left, then the kind's name with its English plural, upper-cased.
std::string LimitText(int left, const char* key, const std::string& suffix) {
  std::string noun = engine::Localization::GetTranslation(key);
  // A count of 0 or 1 keeps the bare noun; the suffix is added before the upper-casing so that it
  // is raised too.
  if (left >= 2) noun += suffix;
  return std::to_string(left) + " " + engine::TextCase::ToUpper(noun);
}

}  // namespace

void AutoBattlerPanel::Awake() {
  Instance.Claim(this);
  // The link looks the panel up on each call rather than capturing it, so a panel that has given
  // up the slot is not handed out.
  WorkerSense::battlePanel = []() -> WorkerSense::BattlePanelLink* { return Instance.Get(); };
}

void AutoBattlerPanel::Start() {
  if (engine::GameObject* fight = _fightObject.Get()) fight->SetActive(false);
  // The listeners hold a handle rather than this, so a callback that outlives the panel finds
  // nothing and does nothing.
  engine::Handle<AutoBattlerPanel> self(this);
  if (engine::Button* fight = _fightButton.Get())
    _subscriptions += fight->AddListener([self] {
      if (AutoBattlerPanel* panel = self.Get()) panel->OnFightButtonTap();
    });
  // The training ground's cards scroll in a row of their own: that row is the one a drag holds still.
  if (AutoBattlerController::isTrainingGround && !_trainingGroundObjects.empty())
    if (engine::GameObject* row = _trainingGroundObjects.front().Get())
      if (auto* scroll = row->GetComponent<engine::ScrollRect>())
        _unitScrollRect = engine::Handle<engine::ScrollRect>(scroll);
  // The training ground's row has to be chosen before this point, or card sizes would follow the
  // scrolling of the other row.
  if (engine::ScrollRect* scroll = _unitScrollRect.Get())
    _subscriptions += scroll->onValueChanged.Subscribe([self](glm::vec2) {
      if (AutoBattlerPanel* panel = self.Get()) panel->UnitCardSizeUpdate();
    });
  const bool isTraining = AutoBattlerController::isTrainingGround;
  if (engine::GameObject* hint = _placementAmountHintObject.Get()) hint->SetActive(!isTraining);
  for (auto& o : _normalObjects)
    if (o) o->SetActive(!isTraining);
  for (auto& o : _trainingGroundObjects)
    if (o) o->SetActive(isTraining);
}

void AutoBattlerPanel::OnDestroy() {
  // Ends the button and scroll callbacks before the instance slot is given up.
  _subscriptions.Clear();
  Instance.Release(this);
}

bool AutoBattlerPanel::IsShowAmountText() { return !IsOneAmountPerUnit() && !AutoBattlerController::isTrainingGround; }

// Builds the card data at once and the card objects in the loader's callback. Pets get no card,
// and without a save the list holds just the two blanks.
void AutoBattlerPanel::CreateCardFromSave() {
  _cardDatas.clear();
  if (const Save* save = SaveStatic::Save())
    for (const Save::Data& world : save->datas)
      for (const Save_Workers::Data& record : world.save_Workers.datas)
        if (record.worker_Group_Type != worker_group::Classes::Pet) AddCard(record);
  // Sorted while the list holds only real entries, because the comparison reads each fighter's
  // index and AddCard lets in no entry without fighter data. Equal indexes keep their save order.
  std::stable_sort(_cardDatas.begin(), _cardDatas.end(), [](const CardData& a, const CardData& b) {
    return a.autoBattlerData->index < b.autoBattlerData->index;
  });
  // The blanks have to come after the sort, which would read through the fighter pointer they do
  // not set.
  AddBlankCard();
  GetAsset* loader = GetAsset::Instance.Get();
  // Without a loader or a valid prefab key the card data stays filled, but no card objects are
  // made.
  if (!loader || !_cardPrefab.RuntimeKeyIsValid()) return;
  engine::Handle<AutoBattlerPanel> self(this);
  loader->Load(
      [self](GetAsset::TemplatePtr cardTemplate) {
        if (AutoBattlerPanel* panel = self.Get()) panel->CreateCards(cardTemplate.get());
      },
      &_cardPrefab);
}

// Workers alike in class, subclass, advancement and hero flag share one entry, which counts fit
// and unfit ones apart. Without the one-per-unit setting, two fit workers and an unfit one of a
// kind give amount 2 and startDeadAmount 1.
void AutoBattlerPanel::AddCard(const Save_Workers::Data& record) {
  const bool canFight = record.IsAvailableToUseInAutoBattler();
  auto found = std::find_if(_cardDatas.begin(), _cardDatas.end(), [&](const CardData& d) {
    return d.classes == record.worker_Group_Type && d.subClasses == record.subClasses &&
           d.isAdvanced == record.isAdvanced && d.isHero == record.isHero;
  });
  if (found != _cardDatas.end()) {
    if (!canFight)
      ++found->startDeadAmount;
    else if (!IsOneAmountPerUnit())
      ++found->amount;
    return;
  }
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const AutoBattlerData* fighter = holder && holder->GameDatabase ? holder->GameDatabase->GetAutoBattlerData(
                                                                        record.worker_Group_Type, record.subClasses,
                                                                        record.isAdvanced, record.isHero)
                                                                  : nullptr;
  // A worker the database has no fighter for gets no card; the sort and the sums rely on this when
  // they read the fighter data without a null test.
  if (!fighter) return;
  CardData data;
  data.classes = record.worker_Group_Type;
  data.subClasses = record.subClasses;
  data.isAdvanced = record.isAdvanced;
  data.isHero = record.isHero;
  data.amount = canFight ? 1 : 0;
  data.startDeadAmount = canFight ? 0 : 1;
  // The pointer is borrowed, so what it points at has to outlive the card data.
  data.autoBattlerData = fighter;
  _cardDatas.push_back(data);
}

// Puts one blank at each end: A, B becomes blank, A, B, blank. The Null class makes the card's
// press handler ignore them.
void AutoBattlerPanel::AddBlankCard() {
  CardData blank;
  blank.classes = worker_group::Classes::Null;
  blank.amount = 1;
  _cardDatas.insert(_cardDatas.begin(), blank);
  _cardDatas.push_back(blank);
}

void AutoBattlerPanel::CreateCards(const engine::Template* cardTemplate) {
  if (!cardTemplate) return;
  // Without a parent set in the scene the cards hang under this object.
  engine::GameObject* parent = _parentTo ? _parentTo.Get() : &gameObject();
  for (const CardData& data : _cardDatas) {
    engine::GameObject* o = engine::TemplateLibrary::Instantiate(cardTemplate, parent);
    AutoBattlerCard* card = o ? o->GetComponent<AutoBattlerCard>() : nullptr;
    if (!card) continue;
    _cardObjects.emplace_back(card);
    card->Setup(data);
    card->AmountUpdate(IsShowAmountText(), data.amount, false, false);
    card->UnitClassIcon();
    card->ForceSetDeadAmount(data.startDeadAmount);
  }
  // The log takes its card list once, with the starting counts and without the blanks; the flag
  // keeps a later call from adding them again.
  if (auto* log = AutoBattlerController::PlacementLog(); log && !log->hasCards) {
    log->hasCards = true;
    for (const CardData& data : _cardDatas)
      if (!data.IsBlank()) log->cards.push_back({data.autoBattlerData->character, data.amount, data.startDeadAmount});
  }
  // Gives the new cards their scale now instead of at the first scroll.
  UnitCardAmountChanged();
}

// Cards already in the scene are matched to the database's fighters by position: with 8 cards and
// 6 fighters the last two are hidden, and without a database all of them are.
void AutoBattlerPanel::SetupTrainingGroundCard() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const std::vector<AutoBattlerData>* fighters =
      holder && holder->GameDatabase ? &holder->GameDatabase->autoBattlerDatas : nullptr;
  for (std::size_t i = 0; i < _trainingGroundCardObjects.size(); ++i) {
    AutoBattlerCard* card = _trainingGroundCardObjects[i].Get();
    if (!card) continue;
    const bool isShown = fighters && i < fighters->size();
    card->gameObject().SetActive(isShown);
    if (!isShown) continue;
    CardData data;
    // Each training card starts from the same fixed amount and not from a count in the save.
    data.amount = 99;
    data.autoBattlerData = &(*fighters)[i];
    card->Setup(data);
    card->AmountUpdate(IsShowAmountText(), 99, false, false);
  }
}

// Showing acts at once, while hiding plays its animation and switches the object off only when
// that has run its length. The flag flips immediately either way, so the countdown and the
// reinforcement check see the new state before the animation ends.
void AutoBattlerPanel::SetStatus(bool isOn) {
  _isOn = isOn;
  engine::GameObject* panel = _panelObject.Get();
  if (isOn) {
    // A hide still pending would switch the reopened panel off.
    CancelInvoke(ON_DONE_HIDE_PANEL);
    if (panel) panel->SetActive(true);
    Play(_panelAnimator, "Show");
    UnitCardAmountChanged();
    return;
  }
  Play(_panelAnimator, "Hide");
  // Repeated hides leave one pending call, timed from the latest.
  CancelInvoke(ON_DONE_HIDE_PANEL);
  engine::Handle<engine::GameObject> target(panel);
  Invoke(ON_DONE_HIDE_PANEL, HIDE_PANEL_ANIMATION_LENGTH, [target] {
    if (engine::GameObject* o = target.Get()) o->SetActive(false);
  });
}

// Swaps the cards for the fight button once all units are placed, and back again when that no
// longer holds. During a battle it can hide the cards but does not bring the button up. The
// training ground takes no part.
void AutoBattlerPanel::CheckReadyToFight() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (AutoBattlerController::isTrainingGround || !battle) return;
  const bool isReady = battle->IsAllUnitPlaced();
  const bool isBattle = battle->CurrentState() == State::Battle;
  engine::GameObject* fight = _fightObject.Get();
  if (isReady && !isBattle) {
    // The button may still be waiting for its delayed hide, which would switch it off again.
    CancelInvoke(ON_FIGHT_BUTTON_HIDED);
    if (fight) fight->SetActive(true);
    if (Hider* hider = Hider::Instance.Get()) hider->HideBubble();
  }
  // From the second stage on, a ready line-up switches the cards off outright, with no wait for
  // the hide animation.
  if (isReady && battle->CurrentStage() > 0)
    if (engine::GameObject* panel = _panelObject.Get()) panel->SetActive(false);
  if (!isBattle) {
    Play(_fightPanelAnimator, isReady ? "Show" : "Hide");
    Play(_panelAnimator, isReady ? "Hide" : "Show");
    // Only a button that is still active needs the delayed hide, and it has to stay active while
    // its animation plays.
    if (!isReady && fight && fight->ActiveSelf()) {
      CancelInvoke(ON_FIGHT_BUTTON_HIDED);
      engine::Handle<engine::GameObject> target(fight);
      Invoke(ON_FIGHT_BUTTON_HIDED, HIDE_PANEL_ANIMATION_LENGTH, [target] {
        if (engine::GameObject* o = target.Get()) o->SetActive(false);
      });
    }
  } else if (isReady) {
    Play(_panelAnimator, "Hide");
  }
}

void AutoBattlerPanel::TextUpdate(int normalUnit, int maxNormalUnit, int specialUnit, int maxSpecialUnit,
                                  bool isAnimateNormalUnitLimitation, bool isAnimateSpecialUnitLimitation) {
  _placementBar = {normalUnit,
                   maxNormalUnit,
                   specialUnit,
                   maxSpecialUnit,
                   isAnimateNormalUnitLimitation,
                   isAnimateSpecialUnitLimitation};
  // The texts show what is left and not what is placed: 2 of 5 placed reads as 3.
  const std::string normalText = LimitText(maxNormalUnit - normalUnit, "worker", GetAmountS::GetS());
  const std::string specialText = LimitText(maxSpecialUnit - specialUnit, "hero_worker", GetAmountS::GetES());
  if (engine::Text* text = _normalUnitLimitationText.Get()) text->SetText(normalText);
  if (engine::Text* text = _specialUnitLimitationText.Get()) text->SetText(specialText);
  if (auto* log = AutoBattlerController::PlacementLog()) {
    const std::string shown = normalText + " | " + specialText;
    // A text equal to the last one logged is dropped, so the log lists changes and not calls.
    if (log->limitTexts.empty() || log->limitTexts.back() != shown) log->limitTexts.push_back(shown);
  }
  // Below the limit the counter pops, at the limit it plays its other state: 4 of 5 gives Pop, 5
  // of 5 gives Max.
  if (isAnimateNormalUnitLimitation) Play(_normalUnitLimitationAnimator, normalUnit < maxNormalUnit ? "Pop" : "Max");
  if (isAnimateSpecialUnitLimitation)
    Play(_specialUnitLimitationAnimator, specialUnit < maxSpecialUnit ? "Pop" : "Max");
}

// kind: 0 every fighter card, 1 the normal ones, 2 the special ones. The blanks count nothing:
// counting them would let the countdown reopen a row where nothing can be placed.
int AutoBattlerPanel::SumAmounts(int kind) const {
  // Sums the live amounts held by the card handlers; those in _cardDatas are the counts from when
  // the list was built.
  int sum = 0;
  for (const auto& handle : _cardObjects) {
    const AutoBattlerCard* card = handle.Get();
    const AutoBattlerHandler* handler = card ? card->GetAutoBattlerHandler() : nullptr;
    if (!handler || card->IsBlankCard()) continue;
    // Blank cards have to be skipped before this read, since they are given no fighter data.
    const bool isNormal = handler->CardData.autoBattlerData->isNormal;
    // The comparison pairs kind 1 with normal cards and kind 2 with the others: for kind 2 and a
    // special card it is false == false, so the card counts.
    if (kind == 0 || (kind == 1) == isNormal) sum += handler->amount;
  }
  return sum;
}

int AutoBattlerPanel::GetPlaceableAmount() const { return SumAmounts(0); }
int AutoBattlerPanel::GetNormalUnitLeft() const { return SumAmounts(1); }
int AutoBattlerPanel::GetSpecialUnitLeft() const { return SumAmounts(2); }

// Passes the card no amount, only a direction: the last argument is true here and false in
// DecreaseAmount. Cards are matched by character, and the size pass follows once all of them are
// updated.
void AutoBattlerPanel::IncreaseAmount(autobattler_data::Character character) {
  for (const auto& handle : _cardObjects)
    if (AutoBattlerCard* card = handle.Get(); card && card->GetMyCharacter() == character)
      card->AmountUpdate(IsShowAmountText(), std::nullopt, false, true);
  UnitCardAmountChanged();
}

void AutoBattlerPanel::DecreaseAmount(autobattler_data::Character character) {
  for (const auto& handle : _cardObjects)
    if (AutoBattlerCard* card = handle.Get(); card && card->GetMyCharacter() == character)
      card->AmountUpdate(IsShowAmountText(), std::nullopt, false, false);
  UnitCardAmountChanged();
}

void AutoBattlerPanel::DeadAmountUpdate(autobattler_data::Character character, bool isDead) {
  for (const auto& handle : _cardObjects)
    if (AutoBattlerCard* card = handle.Get(); card && card->GetMyCharacter() == character)
      card->DeadAmountUpdate(isDead);
}

// The row's cards are searched before the training ground's and the first match wins. Blanks are
// passed over, so a blank's character value cannot match by chance.
AutoBattlerCard* AutoBattlerPanel::GetMyCard(autobattler_data::Character character) const {
  for (const auto* cards : {&_cardObjects, &_trainingGroundCardObjects})
    for (const auto& handle : *cards)
      if (AutoBattlerCard* card = handle.Get(); card && !card->IsBlankCard() && card->GetMyCharacter() == character)
        return card;
  return nullptr;
}

// Keeps a tally per fighter beside the cards' own display. Rows are matched by the address of the
// fighter data, so the same record has to be passed each time. Two calls with isDead and one
// without leave 1, and another without removes the row. A call without isDead that finds no row
// changes no tally but still reaches the cards.
void AutoBattlerPanel::DeadAmountUpdate(const AutoBattlerData& character, bool isDead) {
  auto row = std::find_if(_deadAmounts.begin(), _deadAmounts.end(),
                          [&](const DeadAmount& d) { return d.character == &character; });
  if (row == _deadAmounts.end() && isDead) {
    _deadAmounts.push_back({&character, 0});
    // Adding the row may have moved the storage, so the iterator is taken afresh.
    row = _deadAmounts.end() - 1;
  }
  if (row != _deadAmounts.end()) {
    row->amount += isDead ? 1 : -1;
    if (row->amount <= 0) _deadAmounts.erase(row);
  }
  DeadAmountUpdate(character.character, isDead);
}

void AutoBattlerPanel::IncreaseAmount(const AutoBattlerData& character) {
  // Each return is noted, repeats included, before the matching cards are raised.
  _returnedCards.push_back(&character);
  IncreaseAmount(character.character);
}

// Without data from the caller, the current boss is looked up by its UID in the save. If that
// finds none, the boss object and its name still appear, but the hit points are left as they were.
void AutoBattlerPanel::ShowBossHpBar(const BossInventory::Data* bossData) {
  if (!bossData) {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    Save::Data* world = holder ? holder->SaveData() : nullptr;
    bossData = world ? world->bossInventory.GetDataByUID(BossController::currentBossUID) : nullptr;
  }
  if (engine::GameObject* boss = _bossObject.Get()) boss->SetActive(true);
  if (engine::Text* name = _bossNameText.Get()) {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    const std::string stage = holder ? holder->GetCurrentAutoBattlerSetupData().stageName : std::string();
    name->SetText(engine::Localization::Format(engine::Localization::GetTranslation("boss_fight_name"),
                                               {engine::TextCase::ToUpper(stage)}));
  }
  if (bossData) BossHpBarUpdate(*bossData);
}

void AutoBattlerPanel::BossHpBarUpdate(const BossInventory::Data& bossData) {
  // The maximum is raised to at least 0 first, because the clamp needs an upper bound no lower
  // than its lower one. Of 100, a value of 120 shows as 100 and -5 as 0.
  const float maxHp = std::max(bossData.maxHp, 0.0f);
  const float hp = std::clamp(bossData.hp, 0.0f, maxHp);
  // A record without a maximum shows an empty bar and "0 / 0".
  _bossHpFillAmount = maxHp > 0.0f ? hp / maxHp : 0.0f;
  // A float printed without decimals has at most 39 digits, so two of them with the separator and
  // the terminator need 82 bytes at most.
  char line[96];
  // Whole numbers with the fraction dropped: a boss at 0.9 is not yet at 1.
  std::snprintf(line, sizeof line, "%.0f / %.0f", static_cast<double>(std::floor(hp)),
                static_cast<double>(std::floor(maxHp)));
  _bossHpLine = line;
  if (engine::Text* text = _bossHpText.Get()) text->SetText(_bossHpLine);
  if (engine::Image* fill = _bossHpFill.Get()) fill->fillAmount = _bossHpFillAmount;
}

// Plays the hide animations and no more: the objects stay active and the open flag keeps its
// value, which is why OnFightersEnded also calls SetStatus.
void AutoBattlerPanel::HideAllPanel() {
  Play(_bossPanelAnimator, "Hide");
  Play(_panelAnimator, "Hide");
  Play(_reinforcementTimerAnimator, "Hide");
}

void AutoBattlerPanel::HideBossPanel() { Play(_bossPanelAnimator, "Hide"); }

void AutoBattlerPanel::CancelCoroutine() {
  if (IsRunning(_reinforcementCoroutine)) StopRoutine(_reinforcementCoroutine);
  _reinforcementCoroutine = {};
}

bool AutoBattlerPanel::IsReinforcementRunning() const { return IsRunning(_reinforcementCoroutine); }

void AutoBattlerPanel::OnFightersEnded() {
  CancelCoroutine();
  HideAllPanel();
  // Drops the pending calls by no particular name, so it has to come before SetStatus, whose own
  // delayed switch-off would otherwise be lost.
  CancelInvoke();
  SetStatus(false);
}

// True means the tap was taken and the round was told to start, even when the battle then proves
// not to be playable; false means nothing was changed.
bool AutoBattlerPanel::OnFightButtonTap() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  const AutoBattlerDragger* dragger = AutoBattlerDragger::Instance.Get();
  if ((dragger && dragger->IsDragging()) || !battle || !battle->IsAllUnitPlaced() || RapidTapFix::IsTapBlockingNow())
    return false;
  // Registered after the checks, so a refused tap does not block the one that follows.
  RapidTapFix::Tap(RapidTapFix::TAP_BLOCK_TIMER);
  if (auto* log = AutoBattlerController::PlacementLog()) ++log->fightTaps;
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(FIGHT_TAP_BLOCK);
  if (AutoBattlerButtonsPanel* buttons = AutoBattlerButtonsPanel::Instance.Get()) {
    buttons->OnReadyButtonTap();
  } else {
    // A scene without the button strip still starts its round the strip's way.
    AutoBattlerController::roundDuration = 0.0f;
    battle->BattleStart();
  }
  // When the battle is not playable, the button and the boss panel keep their state and no
  // countdown starts.
  if (!battle->IsPlayable()) return true;
  Play(_fightPanelAnimator, "Hide");
  Play(_bossPanelAnimator, "Show");
  CancelInvoke(ON_FIGHT_BUTTON_HIDED);
  engine::Handle<engine::GameObject> target(_fightObject.Get());
  // The button goes only after its hide animation; CheckReadyToFight cancels this call by the same
  // name when it needs the button back.
  Invoke(ON_FIGHT_BUTTON_HIDED, HIDE_PANEL_ANIMATION_LENGTH, [target] {
    if (engine::GameObject* o = target.Get()) o->SetActive(false);
  });
  if (AutoBattlerController::isFocusBosses) StartReinforcement();
  return true;
}

void AutoBattlerPanel::StartReinforcement() {
  // A countdown already running is stopped first, so a second start does not leave two of them
  // opening the cards.
  CancelCoroutine();
  _reinforcementCoroutine = StartRoutine(ReinforcementCoroutine());
}

// Counts down while the cards are closed and opens a reinforcement placement at zero if a fighter
// is left to place. It repeats until the battle state ends or the controller is gone.
engine::Routine AutoBattlerPanel::ReinforcementCoroutine() {
  _reinforcementTimer = REINFORCEMENT_TIMER;
  if (engine::GameObject* timer = _reinforcementTimerObject.Get()) timer->SetActive(true);
  Play(_reinforcementTimerAnimator, "Show");
  if (!AutoBattlerController::Instance || !_panelObject) co_return;
  for (;;) {
    // Looked up on each pass, as the controller may be destroyed while the coroutine waits.
    const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
    if (!battle || battle->CurrentState() != State::Battle) co_return;
    if (engine::Image* fill = _reinforcementTimerImage.Get())
      fill->fillAmount = _reinforcementTimer / REINFORCEMENT_TIMER;
    if (engine::Text* text = _reinforcementTimerText.Get())
      text->SetText(Get_Timer_By_Second::GetTimerText(_reinforcementTimer, false));
    // The countdown waits while the cards are open.
    if (!_isOn) _reinforcementTimer = TimerUpdate::Update(_reinforcementTimer, 1.0f);
    if (_reinforcementTimer <= 0.0f) {
      // The timer refills whether or not the cards open, so with nothing left to place another
      // full countdown simply begins.
      _reinforcementTimer = REINFORCEMENT_TIMER;
      if (!_isOn && GetPlaceableAmount() > 0) {
        OnReinforcement();
        // OnReinforcement has set the open flag, so after this pause the timer stands at its full
        // value until the cards close.
        co_await engine::WaitSeconds{REINFORCEMENT_OPEN_PAUSE};
        continue;
      }
    }
    co_await engine::WaitFrame{};
  }
}

void AutoBattlerPanel::OnReinforcement() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle) return;
  const AutoBattlerBossPack* pack = AutoBattlerBossPack::Instance.Get();
  const auto* boss = pack ? pack->GetBossData(BossController::currentBossType) : nullptr;
  // The refill amounts come from the first floor of the boss's entry; without one, the amounts set
  // earlier stay in force.
  if (boss && !boss->floorDatas.empty()) {
    AutoBattlerController::normalUnitRefillAmount = boss->floorDatas[0].normalUnitRefill;
    AutoBattlerController::specialUnitRefillAmount = boss->floorDatas[0].specialUnitRefill;
  }
  battle->PlacementBarUpdate(false, false);
  // CheckToShowReinforcementPanel sets the same camera and grids back for battle, so a change here
  // needs its counterpart there.
  battle->SetupCamera(CameraMode::Reinforcement);
  battle->SetEnemyGridColor(true, false, true);
  battle->SetPlayerGridColor(true, false);
  battle->SetBossGridColor(true, false);
  Play(_reinforcementTimerAnimator, "Hide");
  SetStatus(true);
  if (AutoBattlerReinforcement* reinforcement = AutoBattlerReinforcement::Instance.Get()) reinforcement->Spawn();
}

void AutoBattlerPanel::CheckToShowReinforcementPanel() {
  // Goes up before the tests below, so it counts the calls and not the closings.
  ++reinforcementChecks;
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  // Only an open reinforcement placement has anything to close.
  if (!_isOn || !battle || !battle->IsAllUnitPlaced()) return;
  battle->SetupCamera(CameraMode::Battle);
  // Clears the open flag, which lets the countdown move again.
  SetStatus(false);
  Play(_reinforcementTimerAnimator, "Show");
  battle->SetEnemyGridColor(true, true, true);
  battle->SetPlayerGridColor(true, true);
  battle->SetBossGridColor(true, true);
}

// Scales down the cards near the left and right edges of the screen, judging each by its centre as
// a share of the width. On a screen 1080 wide a centre at 540 gives 0.5; if the edge were 0.1, a
// centre at 100 (about 0.09) would shrink.
void AutoBattlerPanel::UnitCardSizeUpdate() {
  const float width = engine::Canvas::ScreenSize().x;
  // Without a width there is no share to work out, and the division below would be by zero.
  if (width <= 0.0f) return;
  for (const auto& handle : _cardObjects) {
    AutoBattlerCard* card = handle.Get();
    const engine::RectTransform* rect = card ? engine::RectTransform::Of(card->gameObject()) : nullptr;
    if (!rect) continue;
    const float viewport = rect->ScreenRect().Center().x / width;
    card->PlayScaleDown(viewport <= SCALE_DOWN_EDGE || viewport >= 1.0f - SCALE_DOWN_EDGE);
  }
}

void AutoBattlerPanel::UnitCardAmountChanged() { UnitCardSizeUpdate(); }

}  // namespace thornveil
