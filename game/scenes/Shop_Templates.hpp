#pragma once
// The shop: its window, a tile for every catalogue record, and the HUD button with its badge.
#include "engine/core/Object.hpp"

namespace thornveil {

class PanelSpawner;

class Shop_Templates {
 public:
  static constexpr const char* SHOP_PANEL = "panel_shop";
  // The uid of the ad-paid tile's record in each world's free-shop list.
  static constexpr const char* FREE_WORKER_UID = "FREE_WORKER_SHOP";
  static void RegisterTemplates();
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The shop button under the settings button; hidden until the shop is unlocked.
  static engine::GameObject* BuildHud(engine::GameObject& hudCanvas);
};

}  // namespace thornveil
