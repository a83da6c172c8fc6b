#pragma once
// The social sign-in record. The access token is never stored: it is written empty.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct FacebookInventory {
  bool isLogin = false;
  std::string userId;
  bool isRewardGranted = false;
  template <class V>
  void Fields(V& v) {
    std::string ignoredToken;  // written empty; an older save's value is read and dropped
    v.Field("isLogin", isLogin).Field("userId", userId).Field("token", ignoredToken).Field("isRewardGranted", isRewardGranted);
  }
};

}  // namespace thornveil
