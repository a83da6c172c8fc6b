#pragma once
// The tuning asset: four top-level values and the record of named tuning values.
// thornveil:record
#include <filesystem>
#include <string>

#include "engine/json/Json.hpp"
#include "game/data/GameSettingData.hpp"

namespace thornveil {

class Game_Settings {
 public:
  float dropOffDistance = 0.0f;
  float kingTapHintTimer = 15.0f;
  float hunterHelpRange = 5.0f;
  float normalWorkerHP = 3.0f;
  GameSettingData gameSettingData;

  template <class V>
  void Fields(V& v) {
    v.Field("dropOffDistance", dropOffDistance)
        .Field("kingTapHintTimer", kingTapHintTimer)
        .Field("hunterHelpRange", hunterHelpRange)
        .Field("normalWorkerHP", normalWorkerHP)
        .Field("gameSettingData", gameSettingData);
  }

  // Reads a tuning file; on failure error names the file and the JSON path, and the record is
  // left as it was.
  bool LoadFromFile(const std::filesystem::path& file, std::string& error);
  bool LoadFromText(std::string_view text, std::string_view origin, std::string& error);
};

}  // namespace thornveil
