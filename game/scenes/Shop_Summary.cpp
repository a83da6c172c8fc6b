/*
 * Writes the shop's state as one JSON object, reading it from the save, the sandbox store, the
 * purchase controller and the two shop panels. Nothing in the game is changed; each part is read
 * and written straight into the growing text. Members keep a fixed order and are written even when
 * their source is absent, as zero, an empty list or object, or null.
 */
#include "game/scenes/Shop_Summary.hpp"

#include "engine/json/Json.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/IAP_Button_Alert.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/ShopInformationPanel.hpp"

namespace thornveil {

// The writer appends to the local string, so every key must be followed by exactly one value and
// every Begin by its End.
std::string Shop_Summary::ShopJson() {
  std::string out;
  engine::json::Writer w(out);
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Two separate sources: the save exists whenever the holder does, while the current world's data
  // may still be null. Each is tested on its own before use.
  Save* save = holder ? &holder->Save() : nullptr;
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  w.BeginObject();
  w.Key("gems");
  // Zero can mean either no gems or no world loaded.
  w.Int(world ? world->inventory.GetStorageAmount(CurrencyType::Gem) : 0);
  w.Key("bought");
  w.BeginArray();
  if (save)
    for (const auto& d : save->iap_Inventory.datas)
      if (d.isBought) w.String(d.uid);
  w.EndArray();
  w.Key("buyCounts");
  w.BeginObject();
  if (world)
    for (const auto& d : world->iap_Buy_Count_Per_Map_Inventory.datas) {
      w.Key(d.uid);
      w.Int(d.buyCount);
    }
  w.EndObject();
  // Read from the store and not from the save, so entries can appear here even when there is no
  // save.
  w.Key("ledger");
  w.BeginArray();
  // An unreadable ledger reads as none here; the store sets it aside with its own line.
  for (const auto& t : engine::SandboxStore::PendingTransactions()) {
    w.BeginObject();
    w.Key("id");
    w.String(t.id);
    w.Key("sku");
    w.String(t.sku);
    w.EndObject();
  }
  w.EndArray();
  // These ids come from the save, while "granted" below covers only this run. An id from an
  // earlier run can therefore stand here without a matching entry there.
  w.Key("grantedIds");
  w.BeginArray();
  if (save)
    for (const auto& id : save->grantedTransactionIds) w.String(id);
  w.EndArray();
  w.Key("granted");
  w.BeginArray();
  for (const auto& g : IAP_Controller::GrantedThisRun()) {
    w.BeginObject();
    w.Key("id");
    w.String(g.transactionId);
    w.Key("sku");
    w.String(g.sku);
    w.Key("uid");
    w.String(g.uid);
    w.Key("amount");
    w.Int(g.amount);
    w.Key("what");
    w.BeginObject();
    for (const auto& [key, n] : g.what) {
      w.Key(key);
      w.Int(n);
    }
    w.EndObject();
    w.EndObject();
  }
  w.EndArray();
  w.Key("god");
  w.BeginArray();
  if (save)
    for (const auto& d : save->godModeInventory.datas) {
      w.BeginObject();
      w.Key("uid");
      w.String(d.uid);
      w.Key("amount");
      w.Int(d.amount);
      w.Key("amountMax");
      w.Int(d.amountMax);
      w.Key("cooldown");
      w.Double(d.cooldown);
      w.Key("cooldownMax");
      w.Double(d.cooldownMax);
      w.EndObject();
    }
  w.EndArray();
  // The detail panel of a special product: the product last set up in it; null until first opened.
  w.Key("information");
  // Two kinds of null: the whole member is null when no panel instance exists, and only its uid is
  // null when the panel exists but holds no product.
  if (const ShopInformationPanel* info = ShopInformationPanel::Instance.Get()) {
    w.BeginObject();
    w.Key("shown");
    w.Bool(info->IsAnyPanelOpen());
    w.Key("uid");
    if (const IAP_Other_Data* product = info->IapOtherData())
      w.String(product->uid);
    else
      w.Null();
    w.EndObject();
  } else {
    w.Null();
  }
  // The window as the player last saw it; null until it was first opened.
  w.Key("window");
  if (const IAP_Panel* panel = IAP_Panel::Instance.Get()) {
    w.BeginObject();
    w.Key("shown");
    w.Bool(panel->IsAnyPanelOpen());
    w.Key("badge");
    w.Int(IAP_Button_Alert::Count());
    // How often another panel sent the player to the resource offer.
    w.Key("resourceOfferScrolls");
    w.Int(panel->resourceNotEnoughRequests);
    w.Key("tiles");
    w.BeginArray();
    // Small tiles come first and then the large ones, so the order here is not the order on
    // screen.
    for (const auto* list : {&panel->iapSmallItems, &panel->iapLargeItems})
      for (const auto& h : *list) {
        const IAP_Panel_Item* tile = h.Get();
        // Tiles without a record are left out, as are handles whose tile is gone.
        if (!tile || !tile->HasRecord()) continue;
        w.BeginObject();
        w.Key("uid");
        w.String(tile->UID());
        w.Key("shown");
        w.Bool(tile->IsShown());
        w.Key("label");
        // Packs and special products write their price to _packCostText, the others to _costText.
        // A tile lacking the chosen text gives an empty label.
        const engine::Text* label =
            tile->IsPack() || tile->IsOther() ? tile->_packCostText.Get() : tile->_costText.Get();
        w.String(label ? label->text() : std::string());
        w.EndObject();
      }
    w.EndArray();
    w.EndObject();
  } else {
    w.Null();
  }
  w.EndObject();
  return out;
}

}  // namespace thornveil
