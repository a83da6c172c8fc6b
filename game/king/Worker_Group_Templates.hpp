#pragma once
// The ready-made worker group object, built in code under its template key: the group with its
// job, work holder, request bubble, stamina and accept mark, each wired to the group.
namespace thornveil {

namespace engine {
class GameObject;
}

class Worker_Group_Templates {
 public:
  static constexpr const char* WORKER_GROUP_TEMPLATE = "template_worker_group";

  static void RegisterTemplates();
  static void BuildWorkerGroup(engine::GameObject& root);
};

}  // namespace thornveil
