#pragma once
// The centre of a group on the map: the average position of the members that exist. A group
// with missing members is not pulled towards the origin, and an empty group gives zero.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Center_Point_Group {
 public:
  static glm::vec3 GetCenterPoint(const std::vector<glm::vec3>* positions);
  static glm::vec3 GetCenterPoint(const std::vector<engine::Handle<engine::GameObject>>* objects);
  // Units, resource nodes or any other component: its object's world position.
  template <class T>
  static glm::vec3 GetCenterPoint(const std::vector<engine::Handle<T>>* members) {
    if (!members) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    int count = 0;
    for (auto& m : *members) {
      if (!m) continue;
      sum += m->transform().Position();
      ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : glm::vec3(0.0f);
  }
};

}  // namespace thornveil
