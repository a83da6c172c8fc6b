/*
 * Averages positions by summing them and dividing by the number counted. Null or empty input gives
 * the zero vector.
 */
#include "game/foundation/Center_Point_Group.hpp"

namespace thornveil {

glm::vec3 Center_Point_Group::GetCenterPoint(const std::vector<glm::vec3>* positions) {
  if (!positions || positions->empty()) return glm::vec3(0.0f);
  glm::vec3 sum(0.0f);
  for (auto& p : *positions) sum += p;
  return sum / static_cast<float>(positions->size());
}

glm::vec3 Center_Point_Group::GetCenterPoint(const std::vector<engine::Handle<engine::GameObject>>* objects) {
  if (!objects) return glm::vec3(0.0f);
  glm::vec3 sum(0.0f);
  int count = 0;
  for (auto& o : *objects) {
    if (!o) continue;
    sum += o->transform().Position();
    ++count;
  }
  // The divisor is the live handles, not the list size: three handles with one dead divide by two.
  return count > 0 ? sum / static_cast<float>(count) : glm::vec3(0.0f);
}

}  // namespace thornveil
