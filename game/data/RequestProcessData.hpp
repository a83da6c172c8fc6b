/*
 * Keeps a flat list in which each row ties a site to an amount and an action. GetData searches it
 * by site, and the Fields templates with the name tables below let a visitor handle the rows with
 * enums as texts.
 */
#pragma once
// How many accepted requests or hires complete each feature site.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

class RequestProcessData {
 public:
  enum class Type : int { Museum = 0, Dungeon = 1, PortalEntrance = 2, DinoEgg = 3 };
  enum class ActionType : int { AcceptRequest = 0 };
  struct Data {
    Type type = Type::Museum;
    int amount = 0;
    ActionType actionType = ActionType::AcceptRequest;

    template <class V>
    void Fields(V& v) {
      v.Named("type", type);
      v.Field("amount", amount);
      v.Named("actionType", actionType);
    }
  };
  // The pointer leads into datas, so it stops being valid when the list is refilled or grows.
  const Data* GetData(Type type) const;

  // Nothing here keeps a type from appearing twice; GetData then returns the earlier row.
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil

// The texts are tied to the values by entry, not by position, so the order here is free.
template <>
struct thornveil::engine::json::EnumNames<thornveil::RequestProcessData::Type> {
  using E = thornveil::RequestProcessData::Type;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Museum, "Museum"},
      {E::Dungeon, "Dungeon"},
      {E::PortalEntrance, "PortalEntrance"},
      {E::DinoEgg, "DinoEgg"},
  };
};

// Named needs a table even for an enum with a single value.
template <>
struct thornveil::engine::json::EnumNames<thornveil::RequestProcessData::ActionType> {
  using E = thornveil::RequestProcessData::ActionType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::AcceptRequest, "AcceptRequest"},
  };
};
