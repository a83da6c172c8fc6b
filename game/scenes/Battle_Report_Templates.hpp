#pragma once
// The battle report the village opens after a fight, laid out by assets/battle/report.json: its
// window, title, reward rows made from one row template, the hurt and lost fighters' prepared
// portraits, and the advert and no-advert buttons. The layout is read and checked before the
// panel is built; a fault names the file and the JSON path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {
namespace engine {
class GameObject;
}

struct Battle_Report_Templates {
  // What the reward area of a fight that paid nothing reads.
  static constexpr const char* NO_REWARD_KEY = "no_reward";

  // A box on its parent by its centre, canvas units, y down.
  struct Box {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("x", x).Field("y", y).Field("width", width).Field("height", height);
    }
  };
  // One list of fallen fighters: its area, the portraits prepared in it and their columns.
  struct Portraits {
    Box area;
    int count = 0;
    int columns = 1;
    float size = 60.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("area", area).Field("count", count).Field("columns", columns).Field("size", size);
    }
  };
  struct Layout {
    Box window;
    Box title;
    float titleFontSize = 60.0f;
    // The rows stand one under the other from the top of the reward area.
    Box rewards;
    float rowHeight = 70.0f;
    int rowIcons = 1;
    std::string rowSprite;
    Portraits dead;
    Portraits permanentDead;
    float textFontSize = 30.0f;
    Box adButton;
    Box noAdButton;
    template <class V>
    void Fields(V& v) {
      v.Field("window", window)
          .Field("title", title)
          .Field("titleFontSize", titleFontSize)
          .Field("rewards", rewards)
          .Field("rowHeight", rowHeight)
          .Field("rowIcons", rowIcons)
          .Field("rowSprite", rowSprite)
          .Field("dead", dead)
          .Field("permanentDead", permanentDead)
          .Field("textFontSize", textFontSize)
          .Field("adButton", adButton)
          .Field("noAdButton", noAdButton);
    }
  };

  // Reads and checks a layout; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Layout& out, std::string& error);
  // The same for a file; the error starts with the file's name.
  static bool ReadFile(const std::string& path, Layout& out, std::string& error);
  static std::string DefaultPath();
  // The data check of the layout file in an asset folder, the run's own unless told another.
  static std::vector<DataCheck::Failure> CheckLayout(
      const std::filesystem::path& assetFolder = engine::AssetFolder::Default());

  // Builds the report panel (type 46) on the template's root from the game's layout.
  static void BuildReportPanel(engine::GameObject& root);
};

}  // namespace thornveil
