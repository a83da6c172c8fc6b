#pragma once
// Dresses the battlefield for the kind of match: the world's ground colours and the invaders'
// decorations, a dungeon's own colours and decorations, or the boss area.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Game_Database;

class AutoBattlerVisual : public engine::Component {
 public:
  // Set on the scene; each may be missing.
  engine::Handle<engine::SpriteRenderer> _groundRenderer;
  std::vector<engine::Handle<engine::SpriteRenderer>> _dirtRenderers;
  glm::vec4 _dungeonGroundColor{0.42f, 0.38f, 0.46f, 1.0f};
  glm::vec4 _dungeonDirtColor{0.3f, 0.27f, 0.34f, 1.0f};
  engine::Handle<engine::GameObject> _invaderDecorations;
  engine::Handle<engine::GameObject> _dungeonDecorations;
  engine::Handle<engine::GameObject> _bossSlotObject;
  engine::Handle<engine::GameObject> _mainBattlefieldWavyObject;

  // The data the world colours come from; the holder's when not set.
  const Game_Database* database = nullptr;

  void Refresh(bool isDungeon, bool isBoss);
};

}  // namespace thornveil
