#pragma once
// Reorders the children of an object nearest first, by distance from the object's own position
// (the generator's zones, so markers spawn and are listed from the centre outwards).
#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/World_File.hpp"

namespace thornveil {

class MapObjectSorter {
 public:
  // Stable, so equal distances keep their order and a sort gives the same file every time.
  template <class T, class Position>
  static void Sort(std::vector<T>& children, const glm::vec3& origin, Position position) {
    std::stable_sort(children.begin(), children.end(), [&](const T& a, const T& b) {
      return DistanceSquared(position(a), origin) < DistanceSquared(position(b), origin);
    });
  }
  // Every zone folder of a world; folders stand at the world origin.
  static void Sort(World_File& world);

 private:
  static float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
  }
};

}  // namespace thornveil
