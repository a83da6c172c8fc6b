/*
 * Refresh picks a ground and a dirt colour, applies those it found, then switches the scene
 * objects to suit the match. The colours are optional, so missing data leaves a renderer as it was
 * while the objects still switch.
 */
#include "game/autobattler/AutoBattlerVisual.hpp"

#include <optional>
#include <string>

#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

namespace {

// A world without a colour row keeps the colour the ground has, and says so.
std::optional<glm::vec4> WorldColor(const std::vector<engine::Color>& colors, int world, const char* list) {
  // With 3 rows, worlds 0 to 2 pass; world 3 or -1 warns and yields no colour.
  if (world < 0 || world >= static_cast<int>(colors.size())) {
    engine::Log::Warning(std::string("battlefield: no ") + list + " colour for world " + std::to_string(world));
    return std::nullopt;
  }
  const engine::Color& c = colors[static_cast<std::size_t>(world)];
  return glm::vec4(c.r, c.g, c.b, c.a);
}

void Show(const engine::Handle<engine::GameObject>& object, bool isShow) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isShow);
}

}  // namespace

void AutoBattlerVisual::Refresh(bool isDungeon, bool isBoss) {
  const Game_Database* db = database;
  // The holder's database is used for this call only and not stored in the field, so a later
  // Refresh looks it up again.
  if (!db)
    if (Scriptable_Object_Holder* holder = DataHolder::Data()) db = holder->GameDatabase.get();
  const Save* save = SaveStatic::Save();
  // Without a save the first world's colours are used.
  const int world = save ? save->currentWorld : 0;
  std::optional<glm::vec4> ground, dirt;
  if (isDungeon) {
    ground = _dungeonGroundColor;
    dirt = _dungeonDirtColor;
  } else if (db) {
    // The two lists are checked separately, so a world missing from one still gets its colour from
    // the other.
    ground = WorldColor(db->baseMapGroundColors, world, "ground");
    dirt = WorldColor(db->subMapGroundColors, world, "dirt");
  }
  if (engine::SpriteRenderer* renderer = _groundRenderer.Get(); renderer && ground) renderer->color = *ground;
  if (dirt)
    for (const auto& r : _dirtRenderers)
      if (engine::SpriteRenderer* renderer = r.Get()) renderer->color = *dirt;
  // A boss match hides both sets of decorations, even in a dungeon, where the dungeon colours
  // still apply.
  Show(_invaderDecorations, !isDungeon && !isBoss);
  Show(_dungeonDecorations, isDungeon && !isBoss);
  Show(_bossSlotObject, isBoss);
  Show(_mainBattlefieldWavyObject, !isBoss);
}

}  // namespace thornveil
