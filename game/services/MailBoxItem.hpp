#pragma once
// One line of the mail box. So far the event of a claimed mail line that names a product.
#include <string>

#include "engine/core/Event.hpp"
#include "game/services/MailInfo.hpp"

namespace thornveil {

class MailBoxItem {
 public:
  static engine::Event<const std::string&, const MailInfo&>& onRestoreIAP();
};

}  // namespace thornveil
