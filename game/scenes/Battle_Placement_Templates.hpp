#pragma once
// The battle's placement panel as authored (assets/battle/placement.json): the scrolling card
// row, the two limit texts, Fight, the boss bar, the reinforcement countdown, the training
// ground's cards and the drag picture. Every part of the card panel is on the one layer the drag
// looks for when a finger lets go over the cards. Read and checked before the scene is built; a
// fault names the file and the JSON path.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/core/Object.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {

class AutoBattlerPanel;

struct Battle_Placement_Templates {
  static constexpr int CARD_PANEL_LAYER = 15;

  // A rectangle placed by its centre on the panel (canvas units, y down from the panel's centre).
  struct Box {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("x", x).Field("y", y).Field("width", width).Field("height", height);
    }
  };
  struct Layout {
    std::string cardTemplate;
    int layer = CARD_PANEL_LAYER;
    float cardWidth = 0.0f, cardHeight = 0.0f, cardSpacing = 0.0f;
    Box row, normalLimitText, specialLimitText, fight, bossBar, countdown, trainingCards, dragPicture;
    float limitTextSize = 0.0f;
    int trainingCardCount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("cardTemplate", cardTemplate)
          .Field("layer", layer)
          .Field("cardWidth", cardWidth)
          .Field("cardHeight", cardHeight)
          .Field("cardSpacing", cardSpacing)
          .Field("row", row)
          .Field("normalLimitText", normalLimitText)
          .Field("specialLimitText", specialLimitText)
          .Field("limitTextSize", limitTextSize)
          .Field("fight", fight)
          .Field("bossBar", bossBar)
          .Field("countdown", countdown)
          .Field("trainingCards", trainingCards)
          .Field("trainingCardCount", trainingCardCount)
          .Field("dragPicture", dragPicture);
    }
  };

  // Reads and checks a layout; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Layout& out, std::string& error);
  // The same for a file; the error starts with the file's name.
  static bool ReadFile(const std::string& path, Layout& out, std::string& error);
  static std::string DefaultPath();
  // The training ground shows one card per fighter record: "JSON path: problem" when the layout
  // holds fewer cards than there are records, empty when it holds enough.
  static std::string TrainingCardsFault(const Layout& layout, std::size_t fighterRecords);
  // The data check of the layout file in an asset folder, the run's own unless told another, with
  // the training cards' rule for that many fighter records.
  static std::vector<DataCheck::Failure> CheckLayout(
      std::size_t fighterRecords, const std::filesystem::path& assetFolder = engine::AssetFolder::Default());

  // The card panel under the shown part of the battle panel, and the drag picture over it.
  static void Build(engine::GameObject& root, engine::GameObject& shown, AutoBattlerPanel& panel, const Layout& layout);
};

}  // namespace thornveil
