#pragma once
// One mail of the player's mail box as the mail back-end lists it.
// thornveil:record
#include <string>

namespace thornveil {

struct MailInfo {
  int MailId = 0;
  int ServerMailId = 0;
  std::string title;
  std::string message;
};

}  // namespace thornveil
