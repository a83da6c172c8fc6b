/*
 * Turns a tap on an info button into the panel for its content type. Nearly every route is a chain
 * of callbacks: spawn the shop window, wait for pending loads, hide it, spawn the target panel,
 * then fill and show it. For builder and gems packs the saved offer records first decide which
 * pack is meant. The callbacks carry copied values rather than the button, and they look panels up
 * again when they run, because each step may finish later.
 */
#include "game/shop/ShopInfo.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/AutoBattlerPackManPanel.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"

namespace thornveil {

namespace {

const Game_Database* Database() {
  auto* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

// Runs next after the pending loads, or at once when there is no loading object, so the chain goes
// on either way.
void AfterPendingLoads(std::function<void()> next) {
  if (AddressableLoading* loading = AddressableLoading::Instance.Get())
    loading->WaitForLoad(std::move(next));
  else
    next();
}

constexpr int OPEN_SOUND = 1;

}  // namespace

void ShopInfo::Awake() {
  if (engine::Button* b = _infoButton.Get()) tap_ = b->AddListener([this] { OnInfoButtonTap(); });
}

void ShopInfo::OnDestroy() { tap_ = {}; }

// Without a spawner the chain ends here and next is never run. When only the shop window is
// missing, the hide is skipped but next still runs.
void ShopInfo::HideShopWindow(std::function<void()> next) {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Shop, [next = std::move(next)]() mutable {
    AfterPendingLoads([next = std::move(next)] {
      if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->HidePanel(false, false, 0.5f, false, false, false);
      if (next) next();
    });
  });
}

void ShopInfo::OnInfoButtonTap() {
  switch (_infoType) {
    case InfoType::StarterPack:
      HideShopWindow([uid = SettingConst::STARTER_PACK_UID()] { PackPanelShowing(uid); });
      break;
    case InfoType::Other: {
      // The product pointer is copied out so that the callbacks below don't reach through this
      // button, which may be gone by then. The record itself has to outlive them.
      const IAP_Other_Data* product = _iapOtherData;
      HideShopWindow([product] {
        PanelSpawner* spawner = PanelSpawner::Instance.Get();
        if (!spawner) return;
        spawner->Spawn(PanelSpawner::PanelType::ShopInformation, [product] {
          AfterPendingLoads([product] {
            ShopInformationPanel* panel = ShopInformationPanel::Instance.Get();
            if (!panel || !product) return;
            // The -1 asks the panel to read the time left from the saved record. The countdown is
            // shown only for a product whose own showTimer is above 0.
            panel->Setup(product, -1.0f, product->showTimer > 0.0f);
            panel->ShowPanel(OPEN_SOUND);
          });
        });
      });
      break;
    }
    case InfoType::BuilderPack:
      // The choice is made at the tap, before the window is hidden; a timer that runs out during
      // the wait does not change the pack.
      if (Save* save = SaveStatic::Save()) PackPanelShowing(ChooseBuilderPackUid(*save));
      break;
    case InfoType::AutoBattlerPack1:
      PackPanelShowing("IAP_038");
      break;
    case InfoType::FarmerPack:
      PackPanelShowing("IAP_039");
      break;
    case InfoType::AutoBattlerPack2:
      PackPanelShowing("IAP_038-2");
      break;
    case InfoType::AutoBattlerPack3:
      PackPanelShowing("IAP_038-3");
      break;
    case InfoType::AutoBattlerPack4:
      PackPanelShowing("IAP_038-4");
      break;
    case InfoType::GemTotemUpgrade:
      HideShopWindow([] {
        PanelSpawner* spawner = PanelSpawner::Instance.Get();
        if (!spawner) return;
        spawner->Spawn(PanelSpawner::PanelType::GemTotemUpgradePanel, [] {
          GemTotemUpgradePanel* panel = GemTotemUpgradePanel::Instance.Get();
          if (!panel) return;
          panel->RefreshPrice();
          AfterPendingLoads([] {
            // Looked up again instead of reusing the pointer above, since the panel may be gone
            // once the loads are done.
            if (GemTotemUpgradePanel* p = GemTotemUpgradePanel::Instance.Get()) p->ShowPanel(OPEN_SOUND);
          });
        });
      });
      break;
    case InfoType::GemsPack:
      if (Save* save = SaveStatic::Save()) PackPanelShowing(ChooseGemsPackUid(*save));
      break;
    // These types open nothing from here; listing them keeps the switch complete without a
    // default.
    case InfoType::None:
    case InfoType::RainfallGod:
    case InfoType::ThunderGod:
    case InfoType::ZombieGod:
    case InfoType::MeteorGod:
      break;
  }
}

// The five packs form two branches from pack 1: bought leads to 2 and then 3, timed out leads to A
// and then B. The latest step is tested first, and pack 1 is the answer when no later offer fits.
std::string ShopInfo::ChooseBuilderPackUid(const Save& save) {
  const IAP_Inventory& inventory = save.iap_Inventory;
  const std::string p1 = SettingConst::BUILDER_PACK_1_UID(), p2 = SettingConst::BUILDER_PACK_2_UID(),
                    p3 = SettingConst::BUILDER_PACK_3_UID(), pA = SettingConst::BUILDER_PACK_A_UID(),
                    pB = SettingConst::BUILDER_PACK_B_UID();
  const auto* r1 = inventory.GetData(p1);
  const auto* r2 = inventory.GetData(p2);
  const auto* r3 = inventory.GetData(p3);
  const auto* rA = inventory.GetData(pA);
  const auto* rB = inventory.GetData(pB);
  // A pack without a record is neither running nor ended, so an offer that never started can't be
  // chosen or open the way to the next one.
  auto running = [](const Base_Timer_Inventory::Data* r) { return r && !r->isTimeOut && !r->isBought; };
  auto ended = [](const Base_Timer_Inventory::Data* r) { return r && (r->isBought || r->isTimeOut); };
  // Example: pack 1 timed out, A bought and B running gives B. With A still running, the first
  // test fails and the second gives A.
  if (running(rB) && ended(rA)) return pB;
  if (running(rA) && r1 && r1->isTimeOut) return pA;
  // Example: pack 1 bought, 2 timed out and 3 running gives 3; pack 3 needs only that 2 has ended,
  // whether bought or not.
  if (running(r3) && ended(r2)) return p3;
  if (running(r2) && r1 && r1->isBought) return p2;
  return p1;
}

std::string ShopInfo::ChooseGemsPackUid(Save& save) {
  std::string uid = SettingConst::GEMS_PACK_UID();
  if (const Base_Timer_Inventory::Data* base = save.iap_Inventory.GetData(uid)) {
    // Bought is tested before timed out, so a base pack with both flags leads to pack B. A base
    // pack with no record, or one still running, stays the choice.
    if (base->isBought)
      uid = SettingConst::GEMS_PACK_B_UID();
    else if (base->isTimeOut)
      uid = SettingConst::GEMS_PACK_A_UID();
  }
  // The panel shows nothing for a pack without a record, so the record is made here before the uid
  // is handed on. Example: the base pack timed out and A has no record, so A's timer starts with
  // its showTimer and A is returned.
  if (!save.iap_Inventory.GetData(uid)) {
    const Game_Database* database = Database();
    const IAP_Pack_Data* pack = database ? database->GetIAPPackData(uid) : nullptr;
    // Without the pack's record no offer can be shown, so no timer is started for it.
    if (pack) save.iap_Inventory.AddTimeOut(uid, pack->showTimer, false, false, false);
  }
  return uid;
}

// The uid is captured by value through all the callbacks, and save, database and panel are fetched
// only at the end, so the panel shows the time left at that moment rather than at the tap.
void ShopInfo::PackPanelShowing(const std::string& uid) {
  HideShopWindow([uid] {
    PanelSpawner* spawner = PanelSpawner::Instance.Get();
    if (!spawner) return;
    spawner->Spawn(PanelSpawner::PanelType::AutoBattlerPackPanel, [uid] {
      AfterPendingLoads([uid] {
        AutoBattlerPackManPanel* panel = AutoBattlerPackManPanel::Instance.Get();
        Save* save = SaveStatic::Save();
        const Game_Database* database = Database();
        if (!panel || !save || !database) return;
        const IAP_Pack_Data* pack = database->GetIAPPackData(uid);
        const Base_Timer_Inventory::Data* record = save->iap_Inventory.GetData(uid);
        // An offer that never started, or a pack the catalogue lacks, shows nothing.
        if (!record || !pack) return;
        // The pack has to be set before Setup and ShowPanel, which present it.
        panel->IAPPackData(pack);
        panel->Pack = 0;
        panel->Setup(record->timeLeft, StarterPackManPanel::UnitWaveType::Merchant, pack->isReverseReward,
                     pack->isSmallSizeReward, false);
        panel->ShowPanel(OPEN_SOUND);
      });
    });
  });
}

}  // namespace thornveil
