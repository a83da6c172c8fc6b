#pragma once
// Lets a worker actor of a cut-scene pick up a drop and carry it to the throne.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/presentation/cutscenes/Cutscene_Drop_Taker.hpp"

namespace thornveil {

class Worker;
class Object_Plate;
class Object_Inventory;
class Resources_Drop;

class Cutscene_Delivery : public engine::Component, public Cutscene_Drop_Taker {
 public:
  static constexpr float PLATE_HEIGHT_OFFSET = -0.25f;
  static constexpr float UNLOAD_POP_UP_HEIGHT = 3.5f;
  static constexpr float UNLOAD_POP_UP_TIMER = 1.0f;

  engine::Handle<Worker> worker;
  engine::Handle<Object_Plate> object_Plate;
  Resources_Drop_Data::Drop_Type _lastDropType = Resources_Drop_Data::Drop_Type::tomato;

  // Picks up one of the drop's currency and walks to the unload point; the drop leaves the map.
  // A drop without a drop record, or a delivery without a worker, changes nothing.
  void Delivery(Resources_Drop* resourceDrop);
  // A target carrying a drop, which Delivery takes.
  bool IsCutsceneDrop(const engine::GameObject& target) const override;
  void TakeCutsceneDrop(engine::GameObject& target) override;
  void OnReachDeliveryPosition(Worker* arrived);
  // Null without a worker.
  Object_Inventory* ObjectInventory() const;
  // The run summary's "deliveries": each amount the unload pop-up has shown, with how far above
  // and beside the king it stood.
  static std::string SummaryJson();
};

}  // namespace thornveil
