#pragma once
// The battle's authored layout files (assets/battle/*.json) are read alike: the file's text
// through the layout's own reader, a fault naming the file before the JSON path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {

struct Battle_Layout_File {
  // Where a layout file sits in an asset folder.
  static std::string PathIn(const std::filesystem::path& assetFolder, const std::string& file) {
    return (assetFolder / "battle" / file).string();
  }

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

  // A layout with no rules beyond what its reader refuses.
  struct NoRules {
    template <class Layout>
    std::vector<std::string> operator()(const Layout&) const {
      return {};
    }
  };

  // The data check of one layout file in an asset folder: a file that cannot be read, the fault
  // its reader refuses it with, else every fault of the layout's own rules ("JSON path: problem"
  // each), as failures of the file's kind on the file's path.
  template <class Layout, class Rules = NoRules>
  static std::vector<DataCheck::Failure> Check(const std::string& kind, const std::filesystem::path& assetFolder,
                                               const std::string& file,
                                               bool (*read)(std::string_view, Layout&, std::string&),
                                               Rules rules = {}) {
    const std::string path = PathIn(assetFolder, file);
    std::optional<std::string> text = engine::Storage::Read(path);
    if (!text) return {{kind, path, "cannot be read"}};
    Layout layout;
    std::string error;
    if (!read(*text, layout, error)) return {{kind, path, error}};
    std::vector<DataCheck::Failure> out;
    for (std::string& fault : rules(std::as_const(layout))) out.push_back({kind, path, std::move(fault)});
    return out;
  }
};

}  // namespace thornveil
