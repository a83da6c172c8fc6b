#pragma once
// The battlefield of the battle scene as authored (assets/battle/field.json): both halves of
// cells, the boss area's cells, the camera's intro and centre points, the cell colours, the
// ground and its dressings for each kind of match, the boundary, the walkable ground, the
// thrown items' looks and the fighters' pooled bodies. Read and checked before the scene is
// built; a fault names the file and the JSON path.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Color.hpp"
#include "game/autobattler/AbilitySkinData.hpp"

namespace thornveil {

struct Battle_Field {
  // One cell of the grid is this far from its neighbours.
  static constexpr float SLOT_DISTANCE = 3.0f;
  // The ends of the columns: the player attacks toward +z, the opponent toward -z.
  static constexpr float PLAYER_COLUMN_END = 11.0f;
  static constexpr float OPPONENT_COLUMN_END = -10.0f;

  // A flat picture on the ground.
  struct Picture {
    std::string sprite;
    glm::vec3 position{0.0f};
    float width = 1.0f;
    float height = 1.0f;
    engine::Color color = engine::Color::White();
    int sortingOrder = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("sprite", sprite)
          .Field("position", position)
          .Field("width", width)
          .Field("height", height)
          .Field("color", color)
          .Field("sortingOrder", sortingOrder);
    }
  };
  // The pooled bodies the fighters wear: their sense object's tag and layer, which the spreading
  // probe and the decoration units find fighters by, and the radius of its movement probe.
  struct Bodies {
    static constexpr const char* SENSE_TAG = "Worker";
    static constexpr int SENSE_LAYER = 8;
    std::string senseTag = SENSE_TAG;
    int senseLayer = SENSE_LAYER;
    float movementDetectRadius = 0.35f;
    template <class V>
    void Fields(V& v) {
      v.Field("senseTag", senseTag).Field("senseLayer", senseLayer).Field("movementDetectRadius", movementDetectRadius);
    }
  };
  // A rectangle of the ground plane (x and z).
  struct Area {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    template <class V>
    void Fields(V& v) {
      v.Field("min", min).Field("max", max);
    }
  };
  glm::vec3 _startPosition{0.0f};
  glm::vec3 _centerPosition{0.0f};
  std::vector<glm::vec3> playerCells;
  std::vector<glm::vec3> opponentCells;
  std::vector<glm::vec3> bossCells;
  std::string cellSprite;
  float cellSize = 2.6f;
  engine::Color darkColor;
  engine::Color lightColor;
  engine::Color dungeonGroundColor;
  engine::Color dungeonDirtColor;
  Picture ground;
  std::vector<Picture> dirt;
  std::vector<Picture> invaderDecorations;
  std::vector<Picture> dungeonDecorations;
  std::vector<Picture> bossSlotObject;
  std::vector<Picture> mainBattlefieldWavyObject;
  Area boundary;
  Area walkable;
  // The thrown items' looks: a row for each of Carrot and Egg, each with its picture.
  std::vector<AbilitySkinData::Data> skins;
  Bodies bodies;

  // Every cell of the grid, both halves and the boss area: as many fighters as can stand at once.
  std::size_t CellCount() const { return playerCells.size() + opponentCells.size() + bossCells.size(); }

  template <class V>
  void Fields(V& v) {
    v.Field("_startPosition", _startPosition)
        .Field("_centerPosition", _centerPosition)
        .Field("playerCells", playerCells)
        .Field("opponentCells", opponentCells)
        .Field("bossCells", bossCells)
        .Field("cellSprite", cellSprite)
        .Field("cellSize", cellSize)
        .Field("darkColor", darkColor)
        .Field("lightColor", lightColor)
        .Field("dungeonGroundColor", dungeonGroundColor)
        .Field("dungeonDirtColor", dungeonDirtColor)
        .Field("ground", ground)
        .Field("dirt", dirt)
        .Field("invaderDecorations", invaderDecorations)
        .Field("dungeonDecorations", dungeonDecorations)
        .Field("bossSlotObject", bossSlotObject)
        .Field("mainBattlefieldWavyObject", mainBattlefieldWavyObject)
        .Field("boundary", boundary)
        .Field("walkable", walkable)
        .Field("skins", skins)
        .Field("bodies", bodies);
  }

  // Reads and checks a field; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Battle_Field& out, std::string& error);
  // The same for a file; the error starts with the file's name.
  static bool ReadFile(const std::string& path, Battle_Field& out, std::string& error);
  // The game's own field, from the asset folder.
  static std::string DefaultPath();
};

}  // namespace thornveil
