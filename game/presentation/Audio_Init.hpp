#pragma once
// Starts the game's audio. So far only the music start, which the loading controller asks for.
namespace thornveil {

class Audio_Init {
 public:
  static inline int playBackgroundMusicCount = 0;
  static void PlayBackgroundMusic() { ++playBackgroundMusicCount; }
};

}  // namespace thornveil
