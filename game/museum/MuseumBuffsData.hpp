/*
 * Describes the buff table as rows that link an artifact index to a buff kind, a worker class and
 * a strength.
 */
#pragma once
// The museum buff table: which buff each artifact gives.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"
#include "game/museum/MuseumBuffType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct MuseumBuffsData {
  struct Data {
    int artifactIndex = 0;
    MuseumBuffType museumBuffType = MuseumBuffType::None;
    worker_group::Classes classes = worker_group::Classes::Miner;
    float value = 0.0f;

    template <class V>
    void Fields(V& v) {
      v.Field("artifactIndex", artifactIndex);
      // The two enums go through Named and the plain numbers through Field, whereas
      // MuseumBuffInventory passes the same enum types through Field.
      v.Named("museumBuffType", museumBuffType);
      v.Named("classes", classes);
      v.Field("value", value);
    }
  };
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
