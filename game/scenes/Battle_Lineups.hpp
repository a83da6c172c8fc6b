#pragma once
// The battle's line-ups as authored (assets/battle/lineups.json, record
// game/autobattler/AutoBattlerLineups.hpp): read once for the battle scene, its templates
// registered as objects the packs' floors name, and the two packs filled. The import check
// validates the file; a file that does not read leaves the packs empty and logs why.
#include <string>

#include "game/autobattler/AutoBattlerLineups.hpp"

namespace thornveil {

class AutoBattlerBossPack;
class AutoBattlerDungeonPack;

struct Battle_Lineups {
  // False with the file's name and the problem when it does not read.
  static bool ReadFile(const std::string& path, AutoBattlerLineups& out, std::string& error);
  static std::string DefaultPath();
  // Each template becomes a template object: a root with its line-up and one child per preset,
  // standing at the preset's point.
  static void RegisterTemplates(const AutoBattlerLineups& lineups);
  // The packs take the file's worlds.
  static void Fill(const AutoBattlerLineups& lineups, AutoBattlerDungeonPack& dungeons, AutoBattlerBossPack& bosses);
};

}  // namespace thornveil
