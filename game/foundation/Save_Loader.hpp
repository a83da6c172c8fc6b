#pragma once
// Finds the saved game: every member of both slot pairs that exists is read and parsed, and
// the newest readable one wins: the highest save generation, which every write raises, so a
// clock set back cannot make an older copy look newer. Copies from before generations were
// saved compare by their stamp (a missing or unreadable one counts as the oldest); on a tie main
// beats backup. Without a readable file the older preference keys are tried; a new
// game starts only when nothing is readable. Unreadable files are renamed aside, never deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Save.hpp"

namespace thornveil {

class Save_Loader {
 public:
  struct Result {
    Save save;
    std::string source;  // file name or preference key the save came from; empty for a new game
    std::vector<std::filesystem::path> setAside;  // unreadable files moved aside by this load
    // Slot files this game may not read (permission): left in place, and while no copy could be
    // read at all the game plays nothing and writes nothing over them.
    std::vector<std::filesystem::path> forbidden;
  };

  static Result Load(const std::filesystem::path& folder);
  // Which of two readable copies is newer: positive when a is, negative when b is, 0 for a tie.
  // A copy with a generation is newer than one without: only a game that counts them wrote it,
  // after every copy that does not.
  static int Compare(const Save& a, const Save& b);
  // The files the last load moved aside, for telling the player.
  static const std::vector<std::filesystem::path>& LastSetAside();
  // A slot file the last load was not allowed to read, when no copy could be read in its place;
  // empty otherwise. While set, saves are refused and the game stops (it says which file).
  static const std::filesystem::path& Forbidden();
  // True once after a load that set files aside: the player is told at the start of play.
  static bool TakeSetAsideNotice();
  // Whether the last load found a readable copy; when it set files aside and found none, the
  // game is new and the player must not be told an older copy was loaded.
  static bool LastLoadFoundACopy();

  // Renames an unreadable file to "<name>.unreadable-<UTC stamp>" in its folder (a readable one
  // kept from being replaced takes the mark given), never over an earlier one.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                       const char* mark = SET_ASIDE_MARK);
  static constexpr const char* SET_ASIDE_MARK = ".unreadable-";
  static constexpr const char* KEPT_NEWER_MARK = ".newer-";
  static constexpr const char* TEMPORARY_MARK = ".tmp";
  // Set-aside copies (of either mark) and temporary files left by a cut-off write, of the four
  // slot files.
  static std::vector<std::filesystem::path> LeftoverFiles(const std::filesystem::path& folder, bool setAside,
                                                          bool temporaries);
};

}  // namespace thornveil
