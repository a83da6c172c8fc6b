/*
 * Brings the authored line-ups into the battle. ReadFile parses them, RegisterTemplates turns each
 * line-up into a template builder under a prefixed key, and Fill copies the worlds into the two
 * packs. The last two take the same parsed record and leave it unchanged, and neither keeps a
 * reference to it.
 */
#include "game/scenes/Battle_Lineups.hpp"

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/storage/Storage.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerDungeon.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/autobattler/AutoBattlerPreset.hpp"

namespace thornveil {

bool Battle_Lineups::ReadFile(const std::string& path, AutoBattlerLineups& out, std::string& error) {
  auto text = engine::Storage::Read(path);
  if (!text) {
    error = path + ": cannot be read";
    return false;
  }
  // Parsed into a local first, so a file that fails halfway leaves the caller's line-ups as they
  // were.
  AutoBattlerLineups lineups;
  if (auto r = engine::json::FromJson(*text, lineups); !r) {
    error = path + ": " + r.ToString();
    return false;
  }
  out = std::move(lineups);
  return true;
}

std::string Battle_Lineups::DefaultPath() {
  return (engine::AssetFolder::Default() / "battle" / "lineups.json").string();
}

// The builder captures its own copy of the presets, so it stays valid after the line-ups passed in
// are gone.
void Battle_Lineups::RegisterTemplates(const AutoBattlerLineups& lineups) {
  for (const AutoBattlerLineups::TemplateData& lineup : lineups.templates)
    engine::TemplateLibrary::Register(
        AutoBattlerLineups::TEMPLATE_KEY_PREFIX + lineup.name, [presets = lineup.presets](engine::GameObject& root) {
          for (const AutoBattlerLineups::PresetData& p : presets) {
            // The child is named after its character's enum name and parented to the template's
            // root at once.
            engine::GameObject* child =
                engine::GameObject::Create(std::string(engine::json::EnumToName(p.character)), &root);
            child->transform().SetPosition(p.position);
            child->AddComponent<AutoBattlerPreset>()->_character = p.character;
          }
          // Comes after the loop so that every preset child is already under the root when Fetch
          // runs.
          root.AddComponent<AutoBattlerDungeon>()->Fetch();
        });
}

void Battle_Lineups::Fill(const AutoBattlerLineups& lineups, AutoBattlerDungeonPack& dungeons,
                          AutoBattlerBossPack& bosses) {
  // Assignment replaces whatever worlds the pack held before; it does not add to them.
  dungeons.worldDatas = lineups.dungeonPack;
  bosses.worldDatas = lineups.bossPack;
}

}  // namespace thornveil
