/*
 * Listens for purchases and shows a confirmation page for gods and for the products in a fixed
 * list. OnBoughtIAP picks the page and records in _latestSku and _isAllGodPowerSku what the okay
 * button must do next. The button then either closes the panel with a burst of rewards or
 * schedules OnDelayToShowAgain, which feeds a sku back into OnBoughtIAP for the next page. Nothing
 * is shown until SetupImportantList has found the database.
 */
#include "game/shop/ImportantRewardedPanel.hpp"

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/Important_Rewarded_List.hpp"

namespace thornveil {

using engine::Localization;

engine::InstanceSlot<ImportantRewardedPanel> ImportantRewardedPanel::Instance;

engine::Event<CurrencyType, int>& ImportantRewardedPanel::onRewardBurst() {
  static engine::Event<CurrencyType, int> e;
  return e;
}

engine::Event<const std::string&>& ImportantRewardedPanel::onGodCutsceneRequested() {
  static engine::Event<const std::string&> e;
  return e;
}

namespace {

const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

}  // namespace

void ImportantRewardedPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  _isGodModeIntroduce = false;
  _isAllGodPowerSku = false;
  _currentAllGodIntroduce = 0;
  _latestSku.clear();
  subs_ += IAP_Controller::onIAPPurchaseSuccess().Subscribe([this](const std::string& sku) { OnBoughtIAP(sku); });
  if (_okayButton) subs_ += _okayButton->AddListener([this] { OnOkayButtonTap(); });
}

void ImportantRewardedPanel::Start() {
  Base_Panel::Start();
  if (!hasImportantList) SetupImportantList();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save* save = holder ? &holder->Save() : nullptr;
  // The god introduction is armed only if no god mode was owned at this point; OnBoughtIAP disarms
  // it after one showing.
  if (save && !save->godModeInventory.IsGodModeBought()) _isGodModeIntroduce = true;
}

void ImportantRewardedPanel::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ImportantRewardedPanel::SetupImportantList() {
  const Game_Database* db = Database();
  // Returns with hasImportantList still false, which keeps IsImportant and OnBoughtIAP inactive
  // instead of working from an empty list.
  if (!db) return;
  _importantOtherDatabases.clear();
  // Entries whose uid has no product record are skipped. The records are kept as pointers into the
  // database, not copied.
  for (const auto& e : Important_Rewarded_List::ENTRIES)
    if (const IAP_Other_Data* data = db->GetIAPOtherData(e.uid))
      _importantOtherDatabases.push_back({data, std::string(e.titleKey)});
  hasImportantList = true;
}

void ImportantRewardedPanel::Setup(const std::string& title, const std::string& description) {
  if (_titleText) _titleText->SetText(title);
  if (_descriptionText) _descriptionText->SetText(description);
}

bool ImportantRewardedPanel::IsImportant(const std::string& uid) const {
  if (!hasImportantList) return false;
  for (const Important& i : _importantOtherDatabases)
    if (i.data && i.data->uid == uid) return true;
  return false;
}

void ImportantRewardedPanel::OnBoughtIAP(const std::string& sku) {
  if (!hasImportantList) return;
  // Latched, not reassigned: the follow-up pages pass single skus, and these must not end the
  // all-gods sequence. The okay button clears it after the last page.
  if (!_isAllGodPowerSku) _isAllGodPowerSku = sku == ALL_GOD_POWER_SKU;
  bool isGod = false;
  if (const Game_Database* db = Database(); db && !db->godModeDatas.empty()) {
    isGod = _isAllGodPowerSku;
    for (const auto& g : db->godModeDatas) {
      const IAP_Other_Data* product =
          g.iapOtherData.Get() ? g.iapOtherData.Get() : db->GetIAPOtherData(g.iapOtherData.Uid());
      if (product && product->sku == sku) isGod = true;
    }
  }
  if (_normalObject) _normalObject->SetActive(!isGod);
  if (_godObject) _godObject->SetActive(isGod);
  std::string title, description;
  // The first god purchase takes two pages. This one introduces god mode and remembers the sku;
  // okay then calls back with the same sku, the flag is now off, and the product's own page
  // follows below.
  if (isGod && _isGodModeIntroduce) {
    _isGodModeIntroduce = false;
    _latestSku = sku;
    title = Localization::GetTranslation("god_mode_unlock_title");
    description = Localization::GetTranslation("god_mode_unlock_confirm");
  } else {
    // Empty marks a final page, which tells the okay button to pay out the burst and close rather
    // than show another page.
    _latestSku.clear();
    const Important* found = nullptr;
    for (const Important& i : _importantOtherDatabases)
      if (i.data && i.data->sku == sku) {
        found = &i;
        break;
      }
    if (!found) return;
    // Kept until okay is tapped, when the burst is played from it.
    rewardBurstDatas = found->data->datas;
    title = Localization::GetTranslation(found->titleKey);
    description = Localization::GetTranslation(found->titleKey + std::string(Important_Rewarded_List::CONFIRM_SUFFIX));
  }
  Setup(title, description);
  ShowPanel(1);
}

void ImportantRewardedPanel::OnOkayButtonTap() {
  // Blocks taps for a while, so that a quick second tap does not schedule the page change twice.
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(TAP_BLOCK_SWITCH_PAGE_TIMER);
  if (_isAllGodPowerSku) {
    // One page per tap: with three skus, taps at index 0, 1 and 2 each schedule a page, and the
    // next tap, at index 3, closes the panel.
    if (_currentAllGodIntroduce < static_cast<int>(_allGodSkus.size())) {
      Invoke("OnDelayToShowAgain", SWITCH_PAGE_TIMER, [this] { OnDelayToShowAgain(); });
    } else {
      _isAllGodPowerSku = false;
      HidePanel(false, false, 0.5f, false, true);
      if (isActiveGod) {
        // Cleared before the cutscene is requested, so one activation gives one request.
        isActiveGod = false;
        const Game_Database* db = Database();
        if (db && !db->godModeDatas.empty()) {
          const auto& god = db->godModeDatas[static_cast<std::size_t>(
              engine::Random::Range(0, static_cast<int>(db->godModeDatas.size())))];
          // Copied into the callback, which may run after this function has returned.
          std::string uid = god.uid;
          auto play = [uid] { onGodCutsceneRequested().Raise(uid); };
          if (PanelSpawner::Instance)
            PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::GodPowersCutscene, play);
          else
            play();
        }
      }
    }
  } else if (_latestSku.empty()) {
    // The burst starts at the okay button, or at the origin if there is none.
    const glm::vec3 from = _okayButton ? _okayButton->transform().Position() : glm::vec3(0.0f);
    for (const auto& reward : rewardBurstDatas.Get()) {
      if (reward.currency == CurrencyType::None) continue;
      if (FlyEffectController* fly = FlyEffectController::Instance.Get())
        fly->FireParticle(from, static_cast<float>(reward.costOrReward), reward.currency);
      // Raised even when no effect controller exists, so listeners do not depend on the flying
      // icons.
      onRewardBurst().Raise(reward.currency, reward.costOrReward);
    }
    // Emptied so that another okay tap cannot play the same burst again.
    rewardBurstDatas = std::vector<IAP_Pack_Data::Data>{};
    HidePanel(false, false, 0.5f, false, true);
  } else {
    Invoke("OnDelayToShowAgain", SWITCH_PAGE_TIMER, [this] { OnDelayToShowAgain(); });
  }
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
}

void ImportantRewardedPanel::OnDelayToShowAgain() {
  if (!_isAllGodPowerSku) {
    const std::string sku = _latestSku;  // the page clears _latestSku while it reads its sku
    OnBoughtIAP(sku);
    return;
  }
  // Needs an index inside _allGodSkus; OnOkayButtonTap checks that before scheduling this call.
  // The index moves on only after its page is shown.
  OnBoughtIAP(_allGodSkus[static_cast<std::size_t>(_currentAllGodIntroduce)]);
  ++_currentAllGodIntroduce;
}

}  // namespace thornveil
