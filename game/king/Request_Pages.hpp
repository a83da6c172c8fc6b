#pragma once
// What the request panel shows for the request it holds: the stamina dots and tired headers, the
// reward and time texts, which of Yes, Yes-not-enough and Free shows, the description, the
// picture and the hints. It reads the request state of the panel it belongs to.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Request_Panel;

class Request_Pages {
 public:
  explicit Request_Pages(Request_Panel& panel) : panel_(panel) {}
  Request_Pages(const Request_Pages&) = delete;
  Request_Pages& operator=(const Request_Pages&) = delete;

  void ParseStamina(bool isSimulateWhenDecrease);
  static void SetupStaminaHeader(const std::vector<engine::Handle<engine::GameObject>>& objects, bool isActive,
                                 int index);
  void SetupReward();
  void SetFinishIn(float minutes, bool isInstant);
  void SetTextAmount(int rewardAmount);
  void SetActiveAllRewardedRequest(bool isActive);
  void CostChecking();
  void SetupWorkDescription(bool isExplorer);
  void SetupIllustration();
  // Which entry of the panel's illustrations the request shows, -1 for none.
  int IllustrationIndex() const;
  void NeedMoreFarmerHint();
  std::string GetCurrentWorkerName() const;

  // The texts a summary reads.
  std::string DescriptionText() const;
  std::string EtaText() const;
  // Which answer shows: "yes", "notEnough", "free" or "".
  std::string ShownAnswer() const;
  std::string SubPanel() const;

 private:
  std::string FirstTargetName() const;

  Request_Panel& panel_;
};

}  // namespace thornveil
