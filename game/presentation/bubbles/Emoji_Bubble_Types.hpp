#pragma once
// The emojis shown over units. They belong to Emoji_Bubble, which includes this header.
// thornveil:record
namespace thornveil::emoji_bubble {

enum class EmojiType : int {
  None = 0,
  Idle = 1,
  Sad = 2,
  PinkBean = 3,
  BossDebuff = 4,
  Dead = 5,
  Shock = 6,
  Happy = 7,
  Zombie = 8,
  Attacked = 9,
  Dead2 = 10,
  Lighting = 11,
  Burning = 12,
  Idea = 13,
  Fighter = 14,
  Archer = 15,
  Tank = 16,
  Buffer = 17,
  Healer = 18,
  Initiator = 19,
  Pierce = 20,
  Summoner = 21,
  Tactical = 22,
  Debuffer = 23,
};

}  // namespace thornveil::emoji_bubble
