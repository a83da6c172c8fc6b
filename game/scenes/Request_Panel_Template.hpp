#pragma once
// The request panel of every world scene's HUD: built from its template under TEMPLATE_KEY with
// the action, healing, explorer and newcomer sub-panels, and what the run summary tells of it.
#include <string>

#include "engine/core/Object.hpp"

namespace thornveil {

struct Request_Panel_Template {
  static constexpr const char* TEMPLATE_KEY = "panel_request";
  // Illustration entries the template holds, one per picture index the panel can ask for.
  static constexpr int ILLUSTRATION_COUNT = 25;
  // Stamina tiers a tired header is drawn for.
  static constexpr int TIRED_TIERS = 4;

  static void RegisterTemplate();
  // Places the panel (hidden) on the HUD canvas.
  static void Build(engine::GameObject& hudCanvas);
  // {shown, subPanel, description, time, price, currency, answer}; null without a panel.
  static std::string SummaryJson();
  // The explorer trips accepted, oldest first: [{type, currency, pricePaid, receiver, received}];
  // null without a panel.
  static std::string ExplorerTripsJson();
};

}  // namespace thornveil
