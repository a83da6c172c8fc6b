#pragma once
// What a card showed when a summary noted it: the fighter kind, how many were left to place and
// how many could not fight. The battle's placement and the village's roster write it alike.
#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattlerData.hpp"

namespace thornveil {

struct Card_Count {
  autobattler_data::Character character = autobattler_data::Character::None;
  int amount = 0, badge = 0;

  void Write(engine::json::Writer& w) const {
    w.BeginObject();
    w.Key("character");
    w.String(engine::json::EnumToName(character));
    w.Key("amount");
    w.Int(amount);
    w.Key("badge");
    w.Int(badge);
    w.EndObject();
  }
};

}  // namespace thornveil
