#pragma once
// What a request is for: the nodes, sites, plots, houses or beasts its group is sent to, and the
// estimate of how long the work on them takes. It fills the request state of the panel it
// belongs to, which the panel's texts and its answers read.
#include <glm/glm.hpp>

namespace thornveil {

class Beast_Data;
class Fight_Target;
class Request_Panel;

class Request_Target {
 public:
  explicit Request_Target(Request_Panel& panel) : panel_(panel) {}
  Request_Target(const Request_Target&) = delete;
  Request_Target& operator=(const Request_Target&) = delete;

  // Picks the targets of the panel's current request.
  void Setup();
  // Estimates the work on the targets picked and writes its time and reward amount; type 2 is
  // an instant trip.
  void SetupETA(int type);

  // The rest of the panel names and places the beasts picked without seeing a beast itself.
  static const Beast_Data* DataOf(const Fight_Target* beast);
  static glm::vec3 BeastPosition(const Fight_Target& beast);

 private:
  Request_Panel& panel_;
};

}  // namespace thornveil
