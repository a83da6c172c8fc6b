/*
 * Fetches the mail list, counts the unclaimed mails and shows the box. OpenPanel only sends the
 * request; the answer comes later to GetMailListCallback, which announces the load, updates the
 * save and the text, reports the count and shows the panel last.
 */
#include "game/services/MailBoxPanel.hpp"

#include <algorithm>

#include "engine/core/Handle.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/services/Mail_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<MailBoxPanel> MailBoxPanel::Instance;

engine::Event<>& MailBoxPanel::onMailLoaded() {
  // Built on first use, so a subscriber can never reach the event before it exists.
  static engine::Event<> e;
  return e;
}
engine::Event<int>& MailBoxPanel::onMailCountRefresh() {
  static engine::Event<int> e;
  return e;
}

void MailBoxPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void MailBoxPanel::OnDestroy() {
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void MailBoxPanel::OpenPanel() {
  if (!Mail_Controller::Instance) return;
  // The answer may come after this panel is destroyed; the handle then turns false and the list is
  // ignored.
  engine::Handle<MailBoxPanel> self(this);
  Mail_Controller::Instance->GetMailList([self](const std::vector<MailInfo>& list) {
    if (self) self->GetMailListCallback(list);
  });
}

void MailBoxPanel::GetMailListCallback(const std::vector<MailInfo>& list) {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.1f);
  // Raised before the box is shown: the settings panel listens to it to stop its time-out and to
  // close.
  onMailLoaded().Raise();
  int rows = 0;
  Save* save = SaveStatic::Save();
  for (const MailInfo& mail : list) {
    const bool claimed =
        save && std::find(save->mail_Box_Inventory.claimed.begin(), save->mail_Box_Inventory.claimed.end(),
                          mail.MailId) != save->mail_Box_Inventory.claimed.end();
    if (!claimed) ++rows;
  }
  // The save keeps the size of the whole list, the text and the event the unclaimed part: 5 mails
  // with 2 claimed store 5 and show 3/30.
  if (save) save->mail_Box_Inventory.mailCount = static_cast<int>(list.size());
  if (_mailAmountText) _mailAmountText->SetText(std::to_string(rows) + "/30");
  onMailCountRefresh().Raise(rows);
  ShowPanel(1, false, false);
}

}  // namespace thornveil
