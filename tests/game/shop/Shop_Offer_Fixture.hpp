/*
 * Puts up the surroundings that shop code reaches through globals, and clears them again when a
 * test ends. The constructor sets the culture and string table, fills the database, then points
 * DataHolder and SaveStatic at the holder and its save. The shop controller is not built there: a
 * test calls AddShop or AddStartedShop, so a panel can also be tried with no shop present. Prices
 * run from a sku through its number in skuDatas to the pricing row with that number.
 */
#pragma once
// A saved first world with a catalogue of special products and packs, the shop controller over
// it (US prices), the analytics hub, a toast and the tap blocker, for the shop's offer panels.
#include <memory>
#include <string>
#include <vector>

#include "engine/loc/Culture.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/services/Analytics_Hub.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Pack_Data.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class ShopOfferTest : public EngineTest {
 protected:
  ShopOfferTest() {
    engine::Culture::SetCurrent(engine::Culture::FromName("en_US"));
    // The titles of IAP_018, IAP_044 and IAP_FREE have no row here, so a test cannot expect
    // translated text for them.
    engine::Localization::LoadTableText(
        "Key,English\nCode,en\nspecial_offer,Special offer\nnetwork_error_warning,No connection\n"
        "iap_name_double_speed_late,Double speed\niap_name_double_speed_late_desc,Twice as fast\n"
        "iap_name_battle_pack,Battle pack\niap_name_battle_pack_desc,Fighters for the arena\n");
    db_ = std::make_shared<Game_Database>();
    AddOther("IAP_018", "thornveil_double_speed", "iap_name_double_speed", 3600.0f);
    AddOther("IAP_023", "thornveil_double_speed_late", "iap_name_double_speed_late", 0.0f);
    AddOther("IAP_044", "thornveil_double_ads_payout", "iap_name_double_ads_payout", 0.0f);
    // This sku gets no skuDatas row below, so the catalogue holds no price for it.
    AddOther("IAP_FREE", "thornveil_not_for_money", "iap_name_free", 0.0f);
    auto& prices = db_->localizePriceDatabase;
    for (const char* sku : {"thornveil_double_speed", "thornveil_double_speed_late", "thornveil_double_ads_payout"})
      prices.skuDatas.push_back({"ref", sku, 7});
    // The number joins the two lists: thornveil_pack has 8, and the pricing row with 8 says 4.99
    // USD.
    prices.skuDatas.push_back({"pack", "thornveil_pack", 8});
    prices.localizePricingDatas = {{true, 7, "googleplay", "United States", "US", "USD", 2.99f},
                                   {true, 8, "googleplay", "United States", "US", "USD", 4.99f}};
    holder_ = engine::GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db_;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // The holder's object was created inactive and is not switched on here, so the world data is
    // set up by hand.
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
    hub_ = engine::GameObject::Create("Analytics")->AddComponent<Analytics_Hub>();
    hub_->AwakeSetup();
    // Stays inactive until both handles are set, so the toast is never active without its body and
    // text.
    auto* toastRoot = engine::GameObject::Create("Toast", nullptr, false);
    toast_ = toastRoot->AddComponent<ToastMessage>();
    auto* body = engine::GameObject::Create("Body", toastRoot);
    toast_->_objMain = engine::Handle<engine::GameObject>(body);
    toast_->_messageText =
        engine::Handle<engine::Text>(engine::GameObject::Create("Text", body)->AddComponent<engine::Text>());
    toastRoot->SetActive(true);
    engine::GameObject::Create("TapBlocker")->AddComponent<Tap_Blocker>();
  }
  // Runs before the members and the EngineTest base are destroyed, so the globals let go of the
  // holder and its save first.
  ~ShopOfferTest() override {
    engine::SandboxStore::Reset();
    engine::Culture::SetCurrent(std::nullopt);
    engine::Localization::Reset();
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  // The returned reference points into the database's list, so use it before the next AddOther,
  // which may move the entries.
  IAP_Other_Data& AddOther(const std::string& uid, const std::string& sku, const std::string& title, float showTimer) {
    IAP_Other_Data d;
    d.uid = uid;
    d.sku = sku;
    d.title = title;
    d.showTimer = showTimer;
    d.isActive = true;
    db_->iap_Other_Datas.push_back(d);
    return db_->iap_Other_Datas.back();
  }
  const IAP_Other_Data* Other(const std::string& uid) const { return db_->GetIAPOtherData(uid); }
  IAP_Controller* AddShop() {
    shop_ = engine::GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    return shop_;
  }
  // The shop controller over a started store, so a money buy opens the store's confirmation.
  IAP_Controller* AddStartedShop() {
    // The store is emptied before the controller is set up and started, so nothing from an earlier
    // store session reaches this one.
    engine::SandboxStore::Reset();
    AddShop()->StartSetup();
    StepFrames(1);
    return shop_;
  }
  Save& TheSave() { return holder_->Save(); }
  void StartOffer(const std::string& uid, float seconds) {
    TheSave().iap_Inventory.AddTimeOut(uid, seconds, false, false, false);
  }
  std::string ToastText() const { return toast_->_messageText ? toast_->_messageText->text() : std::string(); }

  std::shared_ptr<Game_Database> db_;
  Scriptable_Object_Holder* holder_ = nullptr;
  Analytics_Hub* hub_ = nullptr;
  ToastMessage* toast_ = nullptr;
  // Null until AddShop or AddStartedShop has run.
  IAP_Controller* shop_ = nullptr;
};

}  // namespace thornveil::testing
