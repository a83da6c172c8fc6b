#pragma once
// Tablet or phone, from the screen's size in pixels and its dpi.
namespace thornveil {

class DeviceTypeChecker {
 public:
  enum class ENUM_Device_Type { Tablet = 0, Phone = 1, Unknown = 2 };
  static ENUM_Device_Type GetDeviceType();
  static ENUM_Device_Type GetDeviceType(int width, int height, float dpi);
  static float DeviceDiagonalSizeInInches(int width, int height, float dpi);
};

}  // namespace thornveil
