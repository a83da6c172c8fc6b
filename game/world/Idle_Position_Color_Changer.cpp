/*
 * Picks a colour for a ground or idle-spot sprite from the game database, by the object's type and
 * a world number, and writes it to the sprite. Start subscribes to the world's init event and
 * OnEnable refreshes at once. Both paths end in RefreshColor(-1), which quietly gives up while the
 * data or the save is absent, so the event gives an object enabled too early a second chance.
 */
#include "game/world/Idle_Position_Color_Changer.hpp"

#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Color.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

namespace {
// Indexed by the value of IdlePositionType: "museum" stands at 5 because museum is 5. A new type
// needs its name at the same position here.
const char* const TYPE_NAMES[] = {"workerGroup", "wanderer", "specialWorker", "king",        "building",
                                  "museum",      "portal",   "baseMapGround", "subMapGround"};
}  // namespace

// Matching is exact and case-sensitive; out keeps its old value when the result is false.
bool Idle_Position_Color_Changer::TypeFromName(const std::string& name, IdlePositionType& out) {
  for (int i = 0; i < static_cast<int>(std::size(TYPE_NAMES)); ++i)
    if (name == TYPE_NAMES[i]) {
      out = static_cast<IdlePositionType>(i);
      return true;
    }
  return false;
}

void Idle_Position_Color_Changer::FetchSpriteRenderer() {
  if (!spriteRenderer) spriteRenderer = Handle<SpriteRenderer>(gameObject().GetComponent<SpriteRenderer>());
}

void Idle_Position_Color_Changer::Start() {
  _onInit = World_Controller::onInit().Subscribe([this] { OnGameStart(); });
}
void Idle_Position_Color_Changer::OnEnable() { RefreshColor(-1); }
void Idle_Position_Color_Changer::OnDestroy() { _onInit.Reset(); }

void Idle_Position_Color_Changer::RefreshColor(int world) {
  FetchSpriteRenderer();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  // Only this path checks the world against baseMapGroundColors, and it does so for every type: a
  // current world beyond that list leaves even a wanderer's sprite alone.
  if (world == -1) {
    Save* save = SaveStatic::Save();
    if (!holder || !save || !db) return;
    world = save->currentWorld;
    if (world < 0 || db->baseMapGroundColors.empty() || world >= static_cast<int>(db->baseMapGroundColors.size()))
      return;
  }
  if (!db || !spriteRenderer || world < 0) return;
  // The guard above has ruled out a negative world, so only the upper end is tested here.
  auto pick = [world](const std::vector<Color>& list, Color& out) {
    if (world >= static_cast<int>(list.size())) return false;
    out = list[world];
    return true;
  };
  Color c;
  bool found = false;
  switch (idlePositionType) {
    case IdlePositionType::workerGroup:
    case IdlePositionType::baseMapGround:
      found = pick(db->baseMapGroundColors, c);
      break;
    case IdlePositionType::wanderer:
      c = db->wandererIdlePositionColor;
      found = true;
      break;
    case IdlePositionType::specialWorker:
      c = db->specialWorkerIdlePositionColor;
      found = true;
      break;
    case IdlePositionType::king:
    case IdlePositionType::building:
    case IdlePositionType::portal:
      found = pick(db->kingGroundColors, c);
      break;
    case IdlePositionType::museum:
    case IdlePositionType::subMapGround:
      found = pick(db->subMapGroundColors, c);
      break;
  }
  if (found) spriteRenderer->color = {c.r, c.g, c.b, c.a};
}

}  // namespace thornveil
