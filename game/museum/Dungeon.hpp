#pragma once
// A dungeon on the map: its uid and number, the node it stands on, its floors' artifacts, its
// bubbles and its take-down. It answers the request panel's trip questions; its pictures and
// bubbles are not drawn yet.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/world/Dungeon_Site.hpp"

namespace thornveil {

class DungeonTakedown;
class Object_Resources;

class Dungeon : public Dungeon_Site {
 public:
  std::string uid;
  int _id = 0;
  engine::Handle<Object_Resources> object_Resources;
  engine::Handle<engine::GameObject> cooldownBubble;
  engine::Handle<engine::GameObject> _objTakedownBubble;
  engine::Handle<DungeonTakedown> _dungeonTakedown;
  // The floors in order; a null entry is no floor.
  std::vector<const Artifact_Data*> artifact_Datas;

  const std::string& UID() const { return uid; }
  int Id() const override { return _id; }
  Object_Resources* ObjectResource() const override { return object_Resources.Get(); }
  DungeonTakedown* GetDungeonTakedown() const { return _dungeonTakedown.Get(); }
  // False once every artifact is held or while the node is under the fog; with the museum
  // locked it toasts so; false too while the explorer is inside, or while resting once no more
  // ads may be watched today (a resting dungeon is otherwise tapable for the skip offer).
  bool IsTapable() override;
  Dungeon_Inventory::Data* DungeonSaveData() override;
  const Artifact_Data* GetUnownedArtifact() const override;
  bool IsAllArtifactCollected() const { return GetUnownedArtifact() == nullptr; }
  void RefreshSprite() override {}
  void TurnOffBubbles() override {}
  void RefreshBubble() override {}
  void StartTakedown() override;

  // The dungeon's own position without a cooldown bubble.
  glm::vec3 CooldownBubblePosition() const;

  // At each world start the saved entry is made on the first one; the looks, the chest repair
  // and the resumed take-down come with the museum.
  void OnGameStart();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _onZoneSpawnDone;
};

}  // namespace thornveil
