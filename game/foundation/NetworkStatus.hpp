#pragma once
// Whether the platform reports internet as reachable by any means.
namespace thornveil {

class NetworkStatus {
 public:
  static bool IsNetworkOkay();
};

}  // namespace thornveil
