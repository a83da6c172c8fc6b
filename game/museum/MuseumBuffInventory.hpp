/*
 * Holds one buff and worker class choice per list entry, keyed by boss. The Fields templates name
 * the members for a visitor, the outer one passing the whole list.
 */
#pragma once
// The museum buffs chosen per boss trophy room.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/beasts/BossType.hpp"
#include "game/museum/MuseumBuffType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct MuseumBuffInventory {
  struct Data {
    BossType bossType{};
    MuseumBuffType museumBuffType{};
    worker_group::Classes classes{};
    template <class V>
    void Fields(V& v) {
      v.Field("bossType", bossType).Field("museumBuffType", museumBuffType).Field("classes", classes);
    }
  };
  // Nothing here rejects a second entry for the same boss, so code that adds one has to look for
  // an existing entry first.
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
