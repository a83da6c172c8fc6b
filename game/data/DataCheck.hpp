#pragma once
// The checks the default data must pass before the game may load it: references that resolve,
// fixed uids the game looks up by name, minimum list lengths and a complete tuning sheet. Each
// failure names its rule and the row that broke it.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/beasts/BossType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class AutoBattlerLineups;
class Game_Database;
class Game_Settings;
struct Map_Generator_Data;

class DataCheck {
 public:
  struct Failure {
    std::string rule;  // e.g. "fixed-uid"
    std::string row;   // where: a record path or a sheet key
    std::string what;
    std::string ToString() const { return rule + ": " + row + ": " + what; }
  };

  static constexpr std::size_t MIN_BEAST_LEVELS = 5;
  static constexpr int WORLD_COUNT = 3;
  // The small shop tiles the shop window scrolls to.
  static constexpr const char* SMALL_GEM_TILES[] = {"IAP_009"};
  static constexpr const char* SMALL_RESOURCE_TILES[] = {"IAP_014", "IAP_019"};
  // The countries the price table prices every money-priced product for.
  static constexpr const char* PRICE_COUNTRIES[] = {"US", "JP", "TH", "FR"};
  static constexpr int MAX_PACK_WORKERS = 100;
  // The classes the village hires: the hiring board sells each, and its ad-paid tile falls back
  // to a builder.
  static constexpr worker_group::Classes HIRED_CLASSES[] = {
      worker_group::Classes::Miner,   worker_group::Classes::Woodcutter, worker_group::Classes::Harvester,
      worker_group::Classes::Builder, worker_group::Classes::Farmer,     worker_group::Classes::Hunter};
  // Looks of a tree, bush, rock or marble pack: three stages and the stump.
  static constexpr std::size_t GATHERING_LOOKS = 4;

  // The bosses the game names by uid, with the type each must carry.
  struct Boss {
    const char* uid;
    BossType type;
  };
  static constexpr Boss BOSSES[] = {{"BEAST_002", BossType::Rexx},
                                    {"BEAST_009", BossType::Henhen},
                                    {"BEAST_010", BossType::Golle},
                                    {"BEAST_011", BossType::Masque},
                                    {"BEAST_012", BossType::Nian}};

  // The texts the request panel shows by name, whatever the records hold.
  static constexpr const char* REQUEST_PANEL_TEXTS[] = {
      "action_panel_miner", "action_panel_woodcutter", "action_panel_harvester", "action_panel_harvester_clean",
      "action_panel_builder_upg_house", "action_panel_builder_upg_farm", "action_panel_builder_build_decor",
      "action_panel_builder_build_house", "action_panel_builder_build_farm", "action_panel_builder_build_statue",
      "action_panel_farmer", "action_panel_hunter", "action_panel_explorer_museum",
      "action_panel_explorer_dungeon_1st_time", "action_panel_explorer_dungeon_2nd_time",
      "action_panel_explorer_dungeon_3rd_time", "action_panel_explorer_dungeon_4th_time",
      "action_panel_buff_caster_speed", "action_panel_buff_caster_damage", "explorer_harvest_bean_desc",
      "boss_fight_description", "rest_panel", "heal_panel", "need_more_farmer", "instant",
      "warning_explorer_not_avaliable", "warning_need_more", "minute", "minutes", "inventory_resource_name_marble",
      // The stamina hint under the worker line, for a group and for a worker alone.
      "stamina_lv0", "stamina_lv1", "stamina_lv2", "stamina_lv3", "stamina_lv4", "stamina_lv0_alone",
      "stamina_lv1_alone", "stamina_lv2_alone", "stamina_lv3_alone", "stamina_lv4_alone"};

  // The texts a construction site shows by name: the action timer's and the builder's bubble.
  static constexpr const char* CONSTRUCTION_TEXTS[] = {"building", "upgrading", "warning_need_more_land"};
  // The damage the completing hit of a construction pile deals: a building site's hit points
  // must not exceed it.
  static constexpr int MAX_SITE_HIT_POINTS = 9999;
  // Node rows only an explorer goes to (a pink bean, the world portal, a dungeon): no group works
  // them.
  static constexpr const char* EXPLORER_NODE_ROWS[] = {"RES_PINK_BEAN", "RES_PORTAL", "RES_DUNGEON"};
  // Battle characters 1 to this each have one fighter record.
  static constexpr int FIGHTER_CHARACTERS = 46;
  // Rules over the imported records.
  static std::vector<Failure> Run(const Game_Database& db, const Game_Settings& settings);
  // The map generator reads a zone row's radius in zone units of ZONE_UNIT world units, and the
  // playable map ends MAP_RADIUS from the centre: rings must grow outwards and end on the map,
  // and each row's per-level counts divide by its level range and its summed ratios.
  static constexpr float ZONE_UNIT = 18.0f;
  static constexpr float MAP_RADIUS = 112.0f;
  static std::vector<Failure> CheckMaps(const Map_Generator_Data& maps);

  // The battle grid's columns end at these z: cells beyond them are out of reach of the other side.
  static constexpr float PLAYER_COLUMN_END = 11.0f;
  static constexpr float OPPONENT_COLUMN_END = -10.0f;
  // Both halves of the battlefield hold cells, each between the columns' ends, no two in one place.
  static std::vector<Failure> CheckBattleCells(const std::vector<glm::vec3>& playerCells,
                                               const std::vector<glm::vec3>& opponentCells, const std::string& file);
  // The cells of a battlefield file ("playerCells", "opponentCells"); a missing or unreadable file
  // fails, named by its path.
  static std::vector<Failure> CheckBattlefield(const std::filesystem::path& file);
  // The battle line-ups: every boss type has an arena whose three stages each hold that boss,
  // every unit of a line-up is a character with a fighter record and stands on its half (below
  // or above centreZ, within the columns' ends), every template a floor names exists, no floor
  // places units for the player (they would come from no card), and every arena's wave set exists
  // and holds a fighter with stars.
  static std::vector<Failure> CheckBattleLineups(const AutoBattlerLineups& lineups, const Game_Database& db,
                                                 float centreZ, const std::string& file);
  // The same for a line-ups file, the centre read from the battlefield file beside it.
  static std::vector<Failure> CheckBattleLineupsFile(const std::filesystem::path& file, const Game_Database& db);

  // Every tuning key has a row in the settings sheet (a missing key would silently stay 0).
  static std::vector<Failure> CheckSettingsSheet(const std::filesystem::path& sheet);
  // Every sheet the imports read exists and has rows in a closed block: a sheet emptied by
  // mistake or missing a marker would otherwise import as nothing.
  static std::vector<Failure> CheckSheets(const std::filesystem::path& folder);

  // What a reference names, told by the record field that holds it.
  enum class AssetKind { Sprite, AnimatorController, Template, Sound };
  static AssetKind KindOfField(std::string_view field);

  // Every asset key the records name resolves, by its kind, through the engine's catalogue
  // refilled from the asset folder (sprites/<key>.png or sprites/<key>/<sub>.png, an
  // animators/<key>.json controller, a sounds/clips.csv row, a registered template builder);
  // every text key the records name has a row in one of localization/*.csv. Refilling forgets
  // what the catalogue held before.
  static std::vector<Failure> CheckAssets(const Game_Database& db, const std::filesystem::path& assetFolder);

  // The picture keys the data names (its sprites, and the frames of the unit controllers: those
  // a state lists, else its one frame "units/<controller>/<State>_0") that no source art under
  // "<assetFolder>/art" draws yet, so they still show a placeholder.
  struct Placeholders {
    std::vector<std::string> keys;  // sorted
    int nodes = 0, units = 0, sites = 0, beasts = 0, icons = 0;
    // "placeholders: 123 (nodes 0, units 4, sites 0, beasts 0, icons 2)"
    std::string Summary() const;
  };
  static Placeholders CountPlaceholders(const Game_Database& db, const std::filesystem::path& assetFolder);

  // Every term of every localization/*.csv table has its text in each language a start may
  // choose: an empty cell or a missing column fails, naming the table, the term and the
  // language. A language's own name ("lang_" and its code) is only ever shown in that language,
  // so only that language's cell is asked of it.
  static std::vector<Failure> CheckTranslations(const std::filesystem::path& localizationFolder);

  static std::string Usage();
  // `thornveil-import check --data DIR [--sheets DIR] [--assets DIR]`: 0 when every rule holds.
  static int Main(const std::vector<std::string>& args);
  // Rules over what later subsystems build in code or read from the asset folder (the battle's
  // pooled templates and layout files), which this one cannot see, given the database and the
  // asset folder checked; the tool that runs the check sets it.
  static inline std::function<std::vector<Failure>(const Game_Database&, const std::filesystem::path& assetFolder)>
      sceneChecks;
};

}  // namespace thornveil
