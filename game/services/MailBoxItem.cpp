#include "game/services/MailBoxItem.hpp"

namespace thornveil {

engine::Event<const std::string&, const MailInfo&>& MailBoxItem::onRestoreIAP() {
  static engine::Event<const std::string&, const MailInfo&> e;
  return e;
}

}  // namespace thornveil
