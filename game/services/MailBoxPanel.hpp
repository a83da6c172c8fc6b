#pragma once
// The player's mail box. So far its opening from the fetched list and the count it reports;
// the rows and their claims come with the mail service.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/services/MailInfo.hpp"

namespace thornveil {

class MailBoxPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<MailBoxPanel> Instance;
  static engine::Event<>& onMailLoaded();
  static engine::Event<int>& onMailCountRefresh();

  engine::Handle<engine::Text> _mailAmountText;

  // Fetches the list and shows the box when it arrives; offline nothing comes.
  void OpenPanel();
  void GetMailListCallback(const std::vector<MailInfo>& list);

  void Awake() override;
  void OnDestroy() override;
  ~MailBoxPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
