#pragma once
// The scene objects of the resource nodes, built in code under the template keys the database
// names for trees, bushes, rocks and marble: the node with its look, sprite changer, hit
// animation, pop-in, fog object, a collider on the "Detect" layer, its obstacle and the work
// positions around it.
#include <string>

#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

namespace engine {
class GameObject;
}

class Object_Resources_Templates {
 public:
  // The layer markers, nodes and sites are found on by overlap queries.
  static constexpr int DETECT_LAYER = 9;

  // Registers the four node builders under the keys of the database's treeTemplate,
  // bushTemplate, rockTemplate and copperTemplate (the default keys when no database is loaded).
  static void RegisterTemplates();
  // Builds a node of the class on root, dressed in pack 0 of its kind ("nodes/<kind>_p0_sN",
  // lookCount looks).
  static void BuildNode(engine::GameObject& root, worker_group::Classes classes, const std::string& kind,
                        int lookCount = 4);
};

}  // namespace thornveil
