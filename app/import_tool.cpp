// thornveil-import: fills the design records from the design sheets (see ImportTool).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "game/data/DataCheck.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/ImportTool.hpp"
#include "game/scenes/Battle_Card_Templates.hpp"
#include "game/scenes/Battle_Placement_Templates.hpp"
#include "game/scenes/Battle_Report_Templates.hpp"
#include "game/scenes/Battle_Strip_Templates.hpp"
#include "game/scenes/Battle_Templates.hpp"
#include "game/scenes/Roster_Templates.hpp"

namespace {

using thornveil::engine::LogEntry;
using thornveil::engine::LogLevel;

// Log lines carry the editor's colour tags: shown as terminal colours on a terminal, removed
// when the output goes to a file or a pipe.
std::string ForTerminal(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 7, "<color=") == 0) {
      auto end = text.find('>', i);
      if (end != std::string::npos) {
        auto colour = text.substr(i + 7, end - i - 7);
        if (colour.size() == 7 && colour[0] == '#') {
          auto hex = [&](int k) { return std::to_string(std::stoi(colour.substr(1 + 2 * k, 2), nullptr, 16)); };
          out += "\x1b[38;2;" + hex(0) + ";" + hex(1) + ";" + hex(2) + "m";
        } else if (colour == "yellow") {
          out += "\x1b[33m";
        } else {
          out += "\x1b[1m";
        }
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      out += "\x1b[0m";
      i += 8;
      continue;
    }
    out.push_back(text[i++]);
  }
  return thornveil::engine::Log::StripRichText(out);
}

// Warnings and errors always; the progress lines only with --verbose, since a passing import
// needs one line (its last).
class ConsoleSink : public thornveil::engine::LogSink {
 public:
  explicit ConsoleSink(bool verbose = true) : verbose_(verbose) {}
  void Write(const LogEntry& entry) override {
    bool toErr = entry.level >= LogLevel::Warning;
    if (!toErr && !verbose_) {
      last_ = entry.text;
      return;
    }
    std::FILE* f = toErr ? stderr : stdout;
    bool terminal = isatty(fileno(f)) != 0;
    auto text = terminal ? ForTerminal(entry.text) : thornveil::engine::Log::StripRichText(entry.text);
    std::fprintf(f, "%s\n", text.c_str());
  }
  // The last progress line held back, printed as the one line of a passing run.
  void PrintLast() {
    if (last_.empty()) return;
    LogEntry entry;
    entry.level = LogLevel::Info;
    entry.text = last_;
    verbose_ = true;
    Write(entry);
  }

 private:
  bool verbose_;
  std::string last_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool verbose = false;
  for (auto it = args.begin(); it != args.end();) {
    if (*it == "--verbose") {
      verbose = true;
      it = args.erase(it);
    } else {
      verbose |= *it == "--only";  // the row echo is what --only is for
      ++it;
    }
  }
  if (!args.empty() && args[0] == "check") {
    thornveil::engine::Log::ClearSinks();
    thornveil::engine::Log::AddSink(std::make_shared<ConsoleSink>());
    thornveil::engine::Log::SetMinLevel(LogLevel::Info);
    thornveil::DataCheck::sceneChecks = [](const thornveil::Game_Database& db, const std::filesystem::path& assets) {
      using namespace thornveil;
      std::vector<DataCheck::Failure> failures = Battle_Templates::CheckPoolReturns(Battle_Templates::PoolReturns());
      // The battle's layout files, from the asset folder the check is told.
      for (const std::vector<DataCheck::Failure>& found :
           {Battle_Report_Templates::CheckLayout(assets),
            Battle_Placement_Templates::CheckLayout(db.autoBattlerDatas.size(), assets),
            Battle_Card_Templates::CheckLayout(assets), Roster_Templates::CheckLayout(assets),
            Battle_Strip_Templates::CheckLayout(assets)})
        failures.insert(failures.end(), found.begin(), found.end());
      return failures;
    };
    return thornveil::DataCheck::Main({args.begin() + 1, args.end()});
  }
  for (auto& a : args)
    if (a == "--help" || a == "-h") {
      std::printf("%s", thornveil::ImportTool::Usage().c_str());
      return 0;
    }
  std::string error;
  auto options = thornveil::ImportTool::ParseArguments(args, error);
  if (!options) {
    std::fprintf(stderr, "thornveil-import: %s\n%s", error.c_str(), thornveil::ImportTool::Usage().c_str());
    return 2;
  }
  thornveil::engine::Log::ClearSinks();
  auto console = std::make_shared<ConsoleSink>(verbose);
  thornveil::engine::Log::AddSink(console);
  thornveil::engine::Log::SetMinLevel(LogLevel::Info);
  int result = thornveil::ImportTool::Run(*options);
  if (result == 0 && !verbose) console->PrintLast();
  return result;
}
