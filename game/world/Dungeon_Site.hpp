#pragma once
// What the request panel reads of a dungeon and asks of it for an explorer trip, so the panel can
// send the explorer in without knowing the museum; the dungeon itself derives from it.
#include "engine/core/Object.hpp"
#include "game/museum/Artifact_Data.hpp"
#include "game/museum/Dungeon_Inventory.hpp"

namespace thornveil {

class Object_Resources;

class Dungeon_Site : public engine::Component {
 public:
  // The dungeon's number, shown in the trip's title.
  virtual int Id() const = 0;
  // The node the dungeon stands on; null when it has none.
  virtual Object_Resources* ObjectResource() const = 0;
  // Whether a tap may open a trip now; a locked museum says so in a toast.
  virtual bool IsTapable() = 0;
  // The dungeon's saved record, or null before it has one. Looked up on each call: the list it
  // lives in may grow.
  virtual Dungeon_Inventory::Data* DungeonSaveData() = 0;
  // The next artifact the current world's museum lacks, or null once every one is held.
  virtual const Artifact_Data* GetUnownedArtifact() const = 0;
  virtual void RefreshSprite() = 0;
  virtual void TurnOffBubbles() = 0;
  virtual void RefreshBubble() = 0;
  // Starts (or resumes) the explorer's take-down of the dungeon.
  virtual void StartTakedown() = 0;
};

}  // namespace thornveil
