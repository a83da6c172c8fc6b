#pragma once
// The way to the player's server mail. No mail back-end is configured unless one is set in
// mailBackend; offline, or without a back-end, a request is never answered.
#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/services/MailInfo.hpp"

namespace thornveil {

class Mail_Controller : public engine::Component {
 public:
  using MailListCallback = std::function<void(const std::vector<MailInfo>&)>;
  // Receives the request; calls its answer once the list has arrived.
  using MailBackend = std::function<void(MailListCallback answer)>;

  static engine::InstanceSlot<Mail_Controller> Instance;

  MailBackend mailBackend;

  void GetMailList(MailListCallback callback);
  int requestCount = 0;

  void Awake() override;
  void OnDestroy() override;
  ~Mail_Controller() override { Instance.Release(this); }
};

}  // namespace thornveil
