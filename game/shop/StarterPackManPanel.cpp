/*
 * Shows one pack offer, counts its time down and starts the purchase. Setup fills the panel
 * through virtual getters for uid, sku, title, style and entries, so a derived panel can change
 * the product by overriding them. A buy tap keeps the sku in _pendingSku and hides the panel;
 * OnBoughtIAP later compares the store's confirmation with it. _isUpdating gates the countdown in
 * Update: Setup sets it, and both taps and the expiry clear it.
 */
#include "game/shop/StarterPackManPanel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/units/Worker_Data.hpp"

namespace thornveil {

namespace {

using Classes = worker_group::Classes;
using SubClasses = worker_group::SubClasses;
using InformationType = ShopContentDisplay::InformationType;

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// Null when the holder or its database is not there; the set-up then goes on without pictures.
const Game_Database* Database() {
  auto* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

// These three styles are pets too, so this test has to come before the plain pet test.
bool IsBabyDino(const IAP_Pack_Data::Data& entry) {
  return entry._class == Classes::Pet &&
         (entry.subClasses == SubClasses::PetDinoStyle1 || entry.subClasses == SubClasses::PetDinoStyle2 ||
          entry.subClasses == SubClasses::PetDinoStyle3);
}

std::string AmountText(int amount) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "x%d", amount);
  return buf;
}

}  // namespace

engine::InstanceSlot<StarterPackManPanel> StarterPackManPanel::Instance;

// The event is created at the first call, so subscribers do not depend on the order in which
// static objects are built.
engine::Event<const std::string&>& StarterPackManPanel::onIAPPanelAccept() {
  static engine::Event<const std::string&> e;
  return e;
}
// Unlike its neighbours this hands out an event owned by Scene_Events, so its subscribers hear
// declines raised there as well.
engine::Event<const std::string&>& StarterPackManPanel::onIAPPanelDeclined() {
  return Scene_Events::onIAPPanelDeclined;
}
engine::Event<const std::string&>& StarterPackManPanel::onIAPPanelSuccess() {
  static engine::Event<const std::string&> e;
  return e;
}
engine::Event<const std::string&, const std::string&>& StarterPackManPanel::onStarterPackPanelShow() {
  static engine::Event<const std::string&, const std::string&> e;
  return e;
}
engine::Event<const std::string&, const std::string&>& StarterPackManPanel::onStarterPackPanelPromptToBuy() {
  static engine::Event<const std::string&, const std::string&> e;
  return e;
}
engine::Event<const std::string&, const std::string&>& StarterPackManPanel::onStarterPackPanelSuccessBought() {
  static engine::Event<const std::string&, const std::string&> e;
  return e;
}

void StarterPackManPanel::Awake() {
  Base_Panel::Awake();
  Initialize();
  // Cleared first, so a second Awake does not leave each button and event with two listeners.
  _subscriptions.Clear();
  if (engine::Button* b = _buyButton.Get()) _subscriptions += b->AddListener([this] { OnBuyButtonTap(); });
  if (engine::Button* b = _closeButton.Get()) _subscriptions += b->AddListener([this] { OnCloseButtonTap(); });
  _subscriptions +=
      IAP_Controller::onIAPPurchaseSuccess().Subscribe([this](const std::string& sku) { OnBoughtIAP(sku); });
  _subscriptions += IAP_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnIAPTimeOut(data); });
}

// Virtual, and called from Awake: a derived panel that overrides it decides whether it takes this
// slot.
void StarterPackManPanel::Initialize() { Instance.Claim(this); }

void StarterPackManPanel::OnDestroy() {
  _subscriptions.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void StarterPackManPanel::Start() {
  Base_Panel::Start();
  // A Setup that ran before Start keeps its countdown, because only a timer at 0 or below clears
  // the flag.
  if (_timer <= 0.0f) _isUpdating = false;
}

// ---- product

const IAP_Pack_Data* StarterPackManPanel::CurrentWorldPack() const {
  const int world = SettingConst::CurrentWorld();
  // A world index outside the list means no product. The getters then give empty strings, the
  // default style and no entries, and the callers have to cope with that.
  if (world < 0 || world >= static_cast<int>(_starterPackDatabases.size())) return nullptr;
  return _starterPackDatabases[static_cast<std::size_t>(world)];
}

std::string StarterPackManPanel::GetUid() const {
  const IAP_Pack_Data* pack = CurrentWorldPack();
  return pack ? pack->uid : std::string();
}
std::string StarterPackManPanel::GetSku() const {
  const IAP_Pack_Data* pack = CurrentWorldPack();
  return pack ? pack->sku : std::string();
}
std::string StarterPackManPanel::GetTitle() const {
  const IAP_Pack_Data* pack = CurrentWorldPack();
  return pack ? pack->title : std::string();
}
ShopContentDisplay::Style StarterPackManPanel::GetStyle() const {
  const IAP_Pack_Data* pack = CurrentWorldPack();
  return pack && pack->isLowerContentHeight ? ShopContentDisplay::Style::Two : ShopContentDisplay::Style::One;
}
// Points into the pack record itself, not to a copy, so it is valid only as long as that record.
const std::vector<IAP_Pack_Data::Data>* StarterPackManPanel::GetPackDatas() const {
  const IAP_Pack_Data* pack = CurrentWorldPack();
  return pack ? &pack->datas : nullptr;
}

void StarterPackManPanel::TutorialStarterPackMan() {
  if (Tutorial* tutorial = Tutorial::Instance.Get()) tutorial->OnOpenIAPStarterPanel();
}

void StarterPackManPanel::OnBoughtHideTutorial() {
  Save* save = SaveStatic::Save();
  if (!save) return;
  auto& done = save->hintTutorialInventory.doneHintTypes;
  // The list is saved, so the hint is added once however many times a purchase or a time-out
  // reports it.
  if (std::find(done.begin(), done.end(), hint_tutorial::HintType::StarterPackMan) == done.end())
    done.push_back(hint_tutorial::HintType::StarterPackMan);
}

// ---- set-up

void StarterPackManPanel::Setup(float timer, UnitWaveType /*unitWaveType*/, bool isReverseReward,
                                bool isSmallSizeReward, bool /*isLowerContentHeight*/) {
  // A new opening forgets the purchase started in an earlier one. Its late confirmation still
  // counts while the panel is open, but no longer once it has hidden.
  _pendingSku.clear();
  if (engine::HorizontalLayoutGroup* row = _rewardLayoutGroup.Get()) row->reverseArrangement = isReverseReward;
  if (engine::GameObject* frame = _timerObject.Get()) frame->SetActive(timer > 0.0f);
  // -1 is a marker compared exactly, not a duration. With 90 seconds on the offer's record the
  // timer becomes 90; without a save or a record it stays 0.
  if (timer == -1.0f) {
    timer = 0.0f;
    if (Save* save = SaveStatic::Save())
      if (const Base_Timer_Inventory::Data* record = save->iap_Inventory.GetData(GetUid())) timer = record->timeLeft;
  }
  _timer = timer;
  const std::string title = GetTitle();
  SetText(_typeText, engine::Localization::GetTranslation("special_offer"));
  SetText(_titleText, engine::Localization::GetTranslation(title));
  // The title is a translation key, and the description's key is built from it: "pack" leads to
  // "pack_desc".
  SetText(_descriptionText, engine::Localization::GetTranslation(title + "_desc"));
  TutorialStarterPackMan();
  onStarterPackPanelShow().Raise(GetUid(), GetSku());
  RefreshCost();
  // An offer without time must not count down, or the first Update would find 0 and hide the panel
  // at once.
  _isUpdating = _timer > 0.0f;
  if (engine::Animator* a = animator.Get()) a->SetInteger("key", 0);
  SetupContentDisplay(isSmallSizeReward);
}

std::array<const std::vector<engine::Handle<ShopContentDisplay>>*, StarterPackManPanel::REWARD_SLOT_COUNT>
StarterPackManPanel::SlotDisplays() const {
  // The order must match SlotAmounts and _rewards, since one slot index is used for all three.
  return {&_firstRewards, &_secondRewards, &_thirdRewards, &_fouthRewards};
}

// Looks the handles up once for the caller's pass. An entry is null when its label is not there.
std::array<engine::Text*, StarterPackManPanel::REWARD_SLOT_COUNT> StarterPackManPanel::SlotAmounts() const {
  return {_firstRewardAmount.Get(), _secondRewardAmount.Get(), _thirdRewardAmount.Get(), _fouthRewardAmount.Get()};
}

void StarterPackManPanel::SetupContentDisplay(bool isSmallSizeReward) {
  const auto displays = SlotDisplays();
  const auto amounts = SlotAmounts();
  // Everything is switched off first; otherwise an opening with two rewards would still show the
  // third and fourth of the one before.
  for (const auto* list : displays)
    for (const auto& d : *list)
      if (ShopContentDisplay* display = d.Get()) display->gameObject().SetActive(false);
  // Every slot back at its own place: a rare entry of the last opening moved one.
  for (std::size_t i = 0; i < _rewards.size(); ++i)
    if (engine::GameObject* slot = _rewards[i].Get()) {
      slot->SetActive(false);
      slot->SetSiblingIndex(static_cast<int>(i));
    }
  for (engine::Text* amount : amounts)
    if (amount) amount->gameObject().SetActive(false);

  const std::vector<IAP_Pack_Data::Data>* entries = GetPackDatas();
  if (!entries) return;
  const Game_Database* database = Database();
  const ShopContentDisplay::Style style = GetStyle();
  const engine::AssetReference* animatorController = database ? &database->scaleRuntimeAnimatorController : nullptr;
  // Counts the entries shown, not their places in the pack: amounts 5, 0 and 3 fill slots 0 and 1,
  // with no gap for the empty one.
  std::size_t k = 0;
  for (const IAP_Pack_Data::Data& entry : *entries) {
    if (entry.costOrReward <= 0) continue;
    // Entries beyond the fourth are left out, as the display and amount arrays have no place for
    // them.
    if (k >= static_cast<std::size_t>(REWARD_SLOT_COUNT)) break;
    const std::size_t slotIndex = k++;
    // The slot list can be shorter than the other arrays; the amount and the picture are then
    // still set.
    engine::GameObject* slot = slotIndex < _rewards.size() ? _rewards[slotIndex].Get() : nullptr;
    if (slot) slot->SetActive(true);
    if (engine::Text* amount = amounts[slotIndex]) {
      amount->SetText(AmountText(entry.costOrReward));
      amount->gameObject().SetActive(true);
    }
    const auto& list = *displays[slotIndex];
    ShopContentDisplay* first = list.empty() ? nullptr : list.front().Get();
    // No currency means the entry is a unit; any other value is looked up as a resource.
    if (entry.currency == CurrencyType::None) {
      const Worker_Data* worker = database ? database->GetWorkerByType(entry._class, entry.subClasses) : nullptr;
      InformationType type = InformationType::Worker;
      const engine::AssetReference* picture = nullptr;
      // A subclass without a class stands for an egg, whose picture comes from its own table.
      if (entry._class == Classes::Null && entry.subClasses != SubClasses::None) {
        type = InformationType::DinoEgg;
        picture = database ? database->GetDinoEggSprite(entry.subClasses) : nullptr;
      } else {
        type = IsBabyDino(entry)              ? InformationType::BabyDino
               : entry._class == Classes::Pet ? InformationType::Pet
                                              : InformationType::Worker;
        // Advanced is tested before hero, so an entry with both flags gets the advanced picture.
        if (worker)
          picture = entry.isAdvance ? &worker->illustrationClassAdvancedAA
                    : entry.isHero  ? &worker->illustrationClassHeroAA
                                    : &worker->illustrationClassAA;
      }
      // Without a worker record nothing is displayed, eggs included, so each unit entry needs one
      // under its class and subclass.
      if (!list.empty() && worker) {
        // Captures this entry's locals by reference, so it must not be kept beyond this pass of
        // the loop.
        auto setup = [&](ShopContentDisplay* display) {
          display->SetupAA(0, 0, type, picture, animatorController, entry.isRare, style);
          display->gameObject().SetActive(true);
        };
        // The front display is enough when it exists. If its handle is empty, each remaining
        // display of the slot gets the same content.
        if (first) {
          setup(first);
        } else {
          for (const auto& d : list)
            if (ShopContentDisplay* display = d.Get()) setup(display);
        }
      }
    } else {
      const Resources_Data* resource = database ? database->GetResourcesDataByCurrencyType(entry.currency) : nullptr;
      if (resource && first) {
        const auto weight =
            isSmallSizeReward ? icon_element::IconWeight::icon_20px : icon_element::IconWeight::iconIAPShop;
        // A resource is passed as not rare, yet a rare one still moves its slot below.
        first->SetupAA(0, 0, InformationType::Resource, &resource->GetIconAA(SettingConst::CurrentWorld(), weight),
                       animatorController, false, style);
        first->gameObject().SetActive(true);
      }
    }
    // A rare entry goes to the second place in the row. Only the order on screen changes: a rare
    // third entry keeps the amount and displays of slot 2. With two rare entries, the later one
    // takes the place.
    if (entry.isRare && slot && slot->SiblingIndex() != 1) slot->SetSiblingIndex(1);
  }
}

void StarterPackManPanel::RefreshCost() {
  IAP_Controller* shop = IAP_Controller::Instance.Get();
  engine::Text* price = _priceText.Get();
  engine::Text* high = _priceHighText.Get();
  // The shop's one rule for offer panels: the label only for a priced product, else the text stays.
  std::string cost = price ? price->text() : std::string();
  // Shown as it is when there is no shop to work out the doubled price.
  std::string doubled = "0.00";
  if (shop) {
    const std::string sku = GetSku();
    const std::string uid = GetUid();
    // The shop writes through these pointers; null marks a label this panel does not ask for. The
    // price starts as the current text, so a product without a price leaves it unchanged.
    shop->RefreshPriceLabels({IAP_Controller::PriceSurface::OfferPanelHighPrice, sku, uid},
                             {price ? &cost : nullptr, nullptr, nullptr, &doubled});
  }
  if (price) price->SetText(cost);
  if (high) high->SetText(doubled);
}

void StarterPackManPanel::OnRefreshIAPPrice() {
  Base_Panel::OnRefreshIAPPrice();
  // A closed panel can skip this, since Setup refreshes the price at the next opening.
  if (IsAnyPanelOpen()) RefreshCost();
}

// ---- buttons

void StarterPackManPanel::HideWithMenuBar() { HidePanel(false, false, 0.5f, false, true, false); }

void StarterPackManPanel::OnBuyButtonTap() {
  // Taken before the panel hides, while the button is still in its place on screen.
  if (engine::Button* b = _buyButton.Get()) IAP_Panel::flyEffectPosition = b->gameObject().transform().Position();
  // Stops the countdown, so it cannot run out and hide the panel a second time.
  _isUpdating = false;
  const std::string uid = GetUid();
  const std::string sku = GetSku();
  onIAPPanelAccept().Raise(uid);
  onStarterPackPanelPromptToBuy().Raise(uid, sku);
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  if (IAP_Controller* shop = IAP_Controller::Instance.Get()) {
    // Set before the call, so a confirmation raised inside BuyConsumable already finds it.
    _pendingSku = sku;
    shop->BuyConsumable(sku);
  } else if (ToastMessage* toast = ToastMessage::Instance.Get()) {
    // Without a shop no purchase is pending; the player sees the warning and the panel still
    // hides.
    toast->Show(engine::Localization::GetTranslation("network_error_warning"));
  }
  HideWithMenuBar();
}

void StarterPackManPanel::OnCloseButtonTap() {
  _isUpdating = false;
  HideWithMenuBar();
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  // Drops the position an earlier buy tap may have left, so it is not used after a decline.
  IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
  onIAPPanelDeclined().Raise(GetUid());
  // Comes last, after the hide and the declined event. Only a close tap gets here; a purchase or
  // an expiry does not call it.
  OnClosed();
}

// ---- reactions

void StarterPackManPanel::OnBoughtIAP(const std::string& sku) {
  const std::string own = GetSku();
  // The empty test matters: without a product, an empty sku would otherwise count as a match.
  if (own.empty() || sku != own) return;
  // The store's confirmation comes after the panel hid itself at the buy tap.
  const bool isOwnPurchase = _pendingSku == sku;
  // Cleared only after the comparison above, so one tap accounts for one confirmation.
  _pendingSku.clear();
  // An open panel hides and reports success, wherever the purchase began. One that is hidden or
  // hiding reports it only for its own purchase. Otherwise just the hint is marked done.
  if (IsAnyPanelOpen() && !IsHidePending()) {
    HideWithMenuBar();
    onIAPPanelSuccess().Raise(GetUid());
  } else if (isOwnPurchase) {
    onIAPPanelSuccess().Raise(GetUid());
  }
  OnBoughtHideTutorial();
}

void StarterPackManPanel::OnIAPTimeOut(const Base_Timer_Inventory::Data& data) {
  const std::string uid = GetUid();
  // Time-outs of all products arrive here, so those of other offers are dropped.
  if (uid.empty() || data.uid != uid) return;
  if (IsAnyPanelOpen()) HideWithMenuBar();
  OnBoughtHideTutorial();
}

void StarterPackManPanel::Update() {
  if (!_isUpdating) return;
  // Kept from going below 0: with 0.01 s left, a frame of 0.016 s ends the countdown at exactly 0.
  _timer = std::max(0.0f, TimerUpdate::UpdateWithoutSpeedMultiplier(_timer));
  if (_timer > 0.0f) {
    SetText(_timerText, Get_Timer_By_Second::GetTimerBySecond(_timer, true, false));
    return;
  }
  // Cleared before the hide, so the expiry is handled once and not again in each later frame.
  _isUpdating = false;
  HideWithMenuBar();
}

}  // namespace thornveil
