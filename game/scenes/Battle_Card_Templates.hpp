#pragma once
// The fighter card the battle's placement row and the village's roster both show, built from its
// layout in assets/battle/card.json: frame, rarity bands, the animated portrait, the role icon,
// "x3" and the badge of those unfit to fight, each in canvas units from the card's centre, y down.
// The layout is read and checked before the template is registered; a fault names the file and
// the JSON path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {

struct Battle_Card_Templates {
  static constexpr const char* CARD_TEMPLATE = "template_auto_battler_card";

  // A rectangle by its centre.
  struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("x", x).Field("y", y).Field("width", width).Field("height", height);
    }
  };
  struct Label {
    Box box;
    float fontSize = 0.0f;
    engine::Color color = engine::Color::White();
    template <class V>
    void Fields(V& v) {
      v.Field("box", box).Field("fontSize", fontSize).Field("color", color);
    }
  };
  struct Layout {
    float width = 0.0f;
    float height = 0.0f;
    Box frame;
    // Each band is tinted by the colour of its index, normal or special by the fighter's rarity.
    std::vector<Box> rarityBands;
    std::vector<engine::Color> normalColors;
    std::vector<engine::Color> specialColors;
    engine::Color greyOutColor{0.45f, 0.45f, 0.45f, 1.0f};
    // Where the portrait stands; its size is the card's own (larger for the dinos).
    Box portrait;
    Box roleIcon;
    Label amount;
    Box deadBadge;
    Label deadAmount;
    template <class V>
    void Fields(V& v) {
      v.Field("width", width)
          .Field("height", height)
          .Field("frame", frame)
          .Field("rarityBands", rarityBands)
          .Field("normalColors", normalColors)
          .Field("specialColors", specialColors)
          .Field("greyOutColor", greyOutColor)
          .Field("portrait", portrait)
          .Field("roleIcon", roleIcon)
          .Field("amount", amount)
          .Field("deadBadge", deadBadge)
          .Field("deadAmount", deadAmount);
    }
  };

  // The checks of a part's rectangle (size, centre on its holder of that size) and of a label's
  // (and its font within its height); false with "path: problem".
  static bool CheckBox(const Box& b, float width, float height, const std::string& path, std::string& error);
  static bool CheckLabel(const Label& l, float width, float height, const std::string& path, std::string& error);

  // Reads and checks a layout; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Layout& out, std::string& error);
  // The same for a file; the error starts with the file's name.
  static bool ReadFile(const std::string& path, Layout& out, std::string& error);
  // The game's own layout, from the asset folder.
  static std::string DefaultPath();

  // The data check of the layout file in an asset folder, the run's own unless told another.
  static std::vector<DataCheck::Failure> CheckLayout(
      const std::filesystem::path& assetFolder = engine::AssetFolder::Default());

  // Builds one card on a template's root.
  static void Build(engine::GameObject& root, const Layout& layout);
  // Registers the card template from the game's layout; a faulty layout registers none (and is
  // logged), so no card is made.
  static void RegisterTemplates();
};

}  // namespace thornveil
