#pragma once
// What the heal formulas read of the place a worker rests at: a house with its level and bed
// upgrades, or anything without a level (the hotspring). The resource node implements it, so the
// formulas need none of the buildings' headers.
namespace thornveil {

class Healing_Place {
 public:
  virtual ~Healing_Place() = default;
  // False for the hotspring and any place without a building level.
  virtual bool HasHouseLevel() const = 0;
  // 0 wood, 1 stone, 2 marble; read only when HasHouseLevel.
  virtual int HouseLevel() const = 0;
  virtual int HouseBedUpgrades() const = 0;
  virtual bool IsSmallHouse() const = 0;
};

}  // namespace thornveil
