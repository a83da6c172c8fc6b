/*
 * Reads the authored battlefield and refuses one the battle could not be played on. Read parses
 * into a local field and runs the checks in order: cells, distances between cells, halves,
 * walkable ground, thrown items, then bodies. Each check writes its message and returns false, so
 * the first fault ends the reading and the caller's field stays untouched. The helpers above Read
 * share one way of naming a list entry by its JSON path.
 */
#include "game/scenes/Battle_Field.hpp"

#include <cmath>
#include <iterator>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "game/scenes/Battle_Layout_File.hpp"

namespace thornveil {

namespace {

// Index("skins", 2) gives "$.skins[2]".
std::string Index(const char* list, std::size_t i) { return std::string("$.") + list + "[" + std::to_string(i) + "]"; }

// Cells of a half lie on the grid's lines, between the columns' ends.
bool CheckCells(const std::vector<glm::vec3>& cells, const char* list, bool isRequired, std::string& error) {
  // Both halves need at least one cell; the boss list is passed as not required and may be empty.
  if (isRequired && cells.empty()) {
    error = std::string("$.") + list + ": no cells";
    return false;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const glm::vec3& c = cells[i];
    // Both ends are inclusive: z = 11 passes and z = 11.5 is refused. NaN would pass the two
    // comparisons, hence the finite tests.
    if (!std::isfinite(c.x) || !std::isfinite(c.z) || c.z > Battle_Field::PLAYER_COLUMN_END ||
        c.z < Battle_Field::OPPONENT_COLUMN_END) {
      error = Index(list, i) + ": beyond the columns' ends (z from -10 to 11)";
      return false;
    }
  }
  return true;
}

// Compares every pair of cells across the three lists, so a cell may not share its place with one
// of its own list or of another.
bool CheckApart(const Battle_Field& f, std::string& error) {
  struct Named {
    const std::vector<glm::vec3>* cells;
    const char* list;
  };
  const Named lists[] = {
      {&f.playerCells, "playerCells"}, {&f.opponentCells, "opponentCells"}, {&f.bossCells, "bossCells"}};
  // Each pair is met once: b starts at a, and inside one list j starts after i, which also keeps a
  // cell from being compared with itself.
  for (std::size_t a = 0; a < std::size(lists); ++a)
    for (std::size_t i = 0; i < lists[a].cells->size(); ++i)
      for (std::size_t b = a; b < std::size(lists); ++b)
        for (std::size_t j = a == b ? i + 1 : 0; j < lists[b].cells->size(); ++j) {
          const glm::vec3 d = (*lists[a].cells)[i] - (*lists[b].cells)[j];
          // Distance is taken on the ground plane, without y. The limit is half a slot, 3 * 0.5 =
          // 1.5, so cells 1.4 apart are refused and cells exactly 1.5 apart pass.
          if (std::hypot(d.x, d.z) < Battle_Field::SLOT_DISTANCE * 0.5f) {
            // The substr(2) drops the "$." of the second name: "$.opponentCells[0]: on the cell
            // playerCells[3]".
            error = Index(lists[b].list, j) + ": on the cell " + Index(lists[a].list, i).substr(2);
            return false;
          }
        }
  return true;
}

// The carrot and the egg each read their own row; a row with no picture would throw nothing
// visible, and a second row of an ability is never read.
bool CheckSkins(const std::vector<AbilitySkinData::Data>& skins, std::string& error) {
  using autobattler_data::Ability;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const AbilitySkinData::Data& row = skins[i];
    // Any other ability is refused here, which leaves the later tests only two kinds of row to
    // deal with.
    if (row.ability != Ability::Carrot && row.ability != Ability::Egg) {
      error = Index("skins", i) + ".ability: " + std::string(engine::json::EnumToName(row.ability)) + " throws no item";
      return false;
    }
    if (!row.skinSpriteAA.RuntimeKeyIsValid()) {
      error = Index("skins", i) + ".skinSprite: no picture";
      return false;
    }
    // Looks back at the earlier rows only, so the later of two equal rows is the one reported and
    // the message names the earlier.
    for (std::size_t k = 0; k < i; ++k)
      if (skins[k].ability == row.ability) {
        error = Index("skins", i) + ".ability: repeats " + Index("skins", k).substr(2);
        return false;
      }
  }
  // The loop above lets through at most one row for each of the two abilities; this makes sure
  // neither is missing, so an accepted list has exactly two rows, in either order.
  for (Ability ability : {Ability::Carrot, Ability::Egg}) {
    bool found = false;
    for (const AbilitySkinData::Data& row : skins) found = found || row.ability == ability;
    if (!found) {
      error = "$.skins: no row for " + std::string(engine::json::EnumToName(ability));
      return false;
    }
  }
  return true;
}

// The spreading probe looks for fighters on the body layer's mask and the decoration units stop
// only what carries the tag: a body with either changed would walk through both.
bool CheckBodies(const Battle_Field::Bodies& bodies, std::string& error) {
  using Bodies = Battle_Field::Bodies;
  // The tag is a std::string, so this compares the text and not the pointers.
  if (bodies.senseTag != Bodies::SENSE_TAG) {
    error = std::string("$.bodies.senseTag: \"") + bodies.senseTag + "\" is not \"" + Bodies::SENSE_TAG + "\"";
    return false;
  }
  if (bodies.senseLayer != Bodies::SENSE_LAYER) {
    error =
        "$.bodies.senseLayer: " + std::to_string(bodies.senseLayer) + " is not " + std::to_string(Bodies::SENSE_LAYER);
    return false;
  }
  // Zero is refused too: a probe needs a radius to reach anything.
  if (!std::isfinite(bodies.movementDetectRadius) || bodies.movementDetectRadius <= 0.0f) {
    error = "$.bodies.movementDetectRadius: not above 0";
    return false;
  }
  return true;
}

}  // namespace

bool Battle_Field::Read(std::string_view text, Battle_Field& out, std::string& error) {
  Battle_Field field;
  engine::json::ReadResult r = engine::json::FromJson(text, field);
  if (!r) {
    error = r.ToString();
    return false;
  }
  // Finite coordinates are proved before the distances, since a NaN distance would never count as
  // too close.
  if (!CheckCells(field.playerCells, "playerCells", true, error) ||
      !CheckCells(field.opponentCells, "opponentCells", true, error) ||
      !CheckCells(field.bossCells, "bossCells", false, error) || !CheckApart(field, error))
    return false;
  // The centre point's z divides the halves, and a cell exactly on it belongs to neither. With the
  // centre at 0.5, a player cell must have z below 0.5 and an opponent cell z above it. Boss cells
  // are not held to a half.
  for (std::size_t i = 0; i < field.playerCells.size(); ++i)
    if (field.playerCells[i].z >= field._centerPosition.z) {
      error = Index("playerCells", i) + ": on the opponent's half";
      return false;
    }
  for (std::size_t i = 0; i < field.opponentCells.size(); ++i)
    if (field.opponentCells[i].z <= field._centerPosition.z) {
      error = Index("opponentCells", i) + ": on the player's half";
      return false;
    }
  // Min must be strictly below max on x and on z; the y values play no part.
  if (field.walkable.min.x >= field.walkable.max.x || field.walkable.min.z >= field.walkable.max.z) {
    error = "$.walkable: an empty rectangle";
    return false;
  }
  if (!CheckSkins(field.skins, error) || !CheckBodies(field.bodies, error)) return false;
  // Reached only when every check has passed, so out is replaced whole or not at all.
  out = std::move(field);
  return true;
}

bool Battle_Field::ReadFile(const std::string& path, Battle_Field& out, std::string& error) {
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Battle_Field::DefaultPath() {
  return Battle_Layout_File::PathIn(engine::AssetFolder::Default(), "field.json");
}

}  // namespace thornveil
