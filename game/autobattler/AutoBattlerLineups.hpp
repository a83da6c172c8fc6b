#pragma once
// The battle line-ups as authored (assets/battle/lineups.json): the dungeons' floors of each
// world, the boss arenas (one dungeon per boss type, by the type's value, in the first world) and
// the line-up templates the floors name, each a list of characters with the point they stand
// near. The battle scene reads it into its two packs; the import check validates it.
// thornveil:record
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"

namespace thornveil {

class AutoBattlerLineups {
 public:
  // Line-up templates are registered as templates under this prefix and their name.
  static constexpr const char* TEMPLATE_KEY_PREFIX = "battle_lineup/";

  struct FloorData {
    // Template names of the opponents for stages 1, 2 and 3 (and later), and of the units placed
    // for the player; empty for none.
    std::string stage1;
    std::string stage2;
    std::string stage3;
    std::string player;
    int normalUnit = 0;
    int specialUnit = 0;
    int normalUnitRefill = 0;
    int specialUnitRefill = 0;
    int opponentReinforcementStars = 0;
    int bossSetList = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("stage1", stage1)
          .Field("stage2", stage2)
          .Field("stage3", stage3)
          .Field("player", player)
          .Field("normalUnit", normalUnit)
          .Field("specialUnit", specialUnit)
          .Field("normalUnitRefill", normalUnitRefill)
          .Field("specialUnitRefill", specialUnitRefill)
          .Field("opponentReinforcementStars", opponentReinforcementStars)
          .Field("bossSetList", bossSetList);
    }
  };
  struct DungeonData {
    int dungeonId = 0;
    std::vector<FloorData> floorDatas;
    template <class V>
    void Fields(V& v) {
      v.Field("dungeonId", dungeonId).Field("floorDatas", floorDatas);
    }
  };
  struct WorldData {
    int world = 0;
    std::vector<DungeonData> dungeons;
    template <class V>
    void Fields(V& v) {
      v.Field("world", world).Field("dungeons", dungeons);
    }
  };
  struct PresetData {
    autobattler_data::Character character = autobattler_data::Character::None;
    glm::vec3 position{0.0f};
    template <class V>
    void Fields(V& v) {
      v.Named("character", character).Field("position", position);
    }
  };
  struct TemplateData {
    std::string name;
    std::vector<PresetData> presets;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("presets", presets);
    }
  };

  std::vector<WorldData> dungeonPack;
  std::vector<WorldData> bossPack;
  std::vector<TemplateData> templates;

  // The template of that name; null for an empty name or one the file does not hold.
  const TemplateData* GetTemplate(const std::string& templateName) const {
    if (templateName.empty()) return nullptr;
    for (const TemplateData& t : templates)
      if (t.name == templateName) return &t;
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v.Field("dungeonPack", dungeonPack).Field("bossPack", bossPack).Field("templates", templates);
  }
};

}  // namespace thornveil
