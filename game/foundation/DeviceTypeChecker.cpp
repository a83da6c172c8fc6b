/*
 * Sorts a screen into tablet or phone by its aspect ratio and its diagonal in inches.
 */
#include "game/foundation/DeviceTypeChecker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.hpp"

namespace thornveil {

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
  return GetDeviceType(engine::Device::ScreenWidth(), engine::Device::ScreenHeight(), engine::Device::Facts().dpi);
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches(int width, int height, float dpi) {
  // An unknown dpi gives size 0, which ends up as Phone.
  if (dpi <= 0) return 0;
  const double w = width / dpi, h = height / dpi;
  return static_cast<float>(std::sqrt(w * w + h * h));
}

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType(int width, int height, float dpi) {
  const int shorter = std::min(width, height);
  const double aspect = shorter > 0 ? static_cast<double>(std::max(width, height)) / shorter : 0.0;
  // Both tests must pass: 2048 by 1536 at 264 dpi has aspect 1.33 and about 9.7 inches, so Tablet.
  if (aspect < 2.0 && DeviceDiagonalSizeInInches(width, height, dpi) > 6.5f) return ENUM_Device_Type::Tablet;
  return ENUM_Device_Type::Phone;
}

}  // namespace thornveil
