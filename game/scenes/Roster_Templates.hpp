#pragma once
// The village's roster: its window (the title, a sideways row of fighter cards, Okay) and its HUD
// button beside the worker count, laid out from assets/battle/roster.json (canvas units, y down,
// from the window's centre; the button from the lower bar's left edge). The layout is read and
// checked before the window is registered; a fault names the file and the JSON path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/core/Object.hpp"
#include "game/data/DataCheck.hpp"
#include "game/scenes/Battle_Card_Templates.hpp"

namespace thornveil {

class PanelSpawner;

struct Roster_Templates {
  static constexpr const char* PANEL_TEMPLATE = "panel_unit";

  struct Layout {
    using Box = Battle_Card_Templates::Box;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    Battle_Card_Templates::Label title;
    // The scrolling row; the cards keep their own size.
    Box cards;
    float cardSpacing = 0.0f;
    Box okayButton;
    Box hudButton;
    template <class V>
    void Fields(V& v) {
      v.Field("windowWidth", windowWidth)
          .Field("windowHeight", windowHeight)
          .Field("title", title)
          .Field("cards", cards)
          .Field("cardSpacing", cardSpacing)
          .Field("okayButton", okayButton)
          .Field("hudButton", hudButton);
    }
  };

  // Reads and checks a layout; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Layout& out, std::string& error);
  static bool ReadFile(const std::string& path, Layout& out, std::string& error);
  static std::string DefaultPath();
  // The data check of the layout file in an asset folder, the run's own unless told another.
  static std::vector<DataCheck::Failure> CheckLayout(
      const std::filesystem::path& assetFolder = engine::AssetFolder::Default());

  // The roster window; a faulty layout registers none (and is logged).
  static void RegisterTemplates();
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The HUD button on the HUD's lower bar.
  static engine::GameObject* BuildHud(engine::GameObject& lowerBar);
};

}  // namespace thornveil
