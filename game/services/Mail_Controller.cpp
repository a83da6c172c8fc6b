#include "game/services/Mail_Controller.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/NetworkStatus.hpp"

namespace thornveil {

engine::InstanceSlot<Mail_Controller> Mail_Controller::Instance;

void Mail_Controller::Awake() { Instance.Claim(this); }
void Mail_Controller::OnDestroy() { Instance.Release(this); }

void Mail_Controller::GetMailList(MailListCallback callback) {
  if (!NetworkStatus::IsNetworkOkay()) return;
  ++requestCount;
  if (!mailBackend) return;
  engine::Handle<Mail_Controller> self(this);
  // Each request keeps its own callback; the answer reaches it on the main thread, never
  // inside this call.
  mailBackend([self, callback = std::move(callback)](const std::vector<MailInfo>& list) {
    auto* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    engine->Post([self, callback, list] {
      if (self && callback) callback(list);
    });
  });
}

}  // namespace thornveil
