#include "game/services/MailBoxItem.hpp"

#include "game/shop/IAP_Panel_Item.hpp"

namespace thornveil {

// The shop tiles listen to the claim; the event lives with them.
engine::Event<const std::string&, const MailInfo&>& MailBoxItem::onRestoreIAP() {
  return IAP_Panel_Item::onMailProductClaimed();
}

}  // namespace thornveil
