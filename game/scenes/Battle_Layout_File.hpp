#pragma once
// The battle's authored layout files (assets/battle/*.json) are read alike: the file's text
// through the layout's own reader, a fault naming the file before the JSON path.
#include <optional>
#include <string>

#include "engine/storage/Storage.hpp"

namespace thornveil {

struct Battle_Layout_File {
  template <class Layout, class ReadText>
  static bool ReadFile(const std::string& path, Layout& out, std::string& error, ReadText readText) {
    std::optional<std::string> text = engine::Storage::Read(path);
    if (!text) {
      error = path + ": cannot be opened";
      return false;
    }
    if (!readText(*text, out, error)) {
      error = path + ": " + error;
      return false;
    }
    return true;
  }
};

}  // namespace thornveil
