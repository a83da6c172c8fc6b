// thornveil-mapgen: lays out a world's resource markers from its layout and zone table (see
// Map_Generator_Tool). Edit time only; the game never runs it.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "game/world/Map_Generator_Tool.hpp"

namespace {

using thornveil::engine::LogEntry;
using thornveil::engine::LogLevel;

// Progress lines to standard output, error lines to standard error, as plain text.
class ConsoleSink : public thornveil::engine::LogSink {
 public:
  void Write(const LogEntry& entry) override {
    std::FILE* f = entry.level >= LogLevel::Warning ? stderr : stdout;
    std::fprintf(f, "%s\n", thornveil::engine::Log::StripRichText(entry.text).c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (auto& a : args)
    if (a == "--help" || a == "-h") {
      std::printf("%s", thornveil::Map_Generator_Tool::Usage().c_str());
      return 0;
    }
  std::string error;
  auto options = thornveil::Map_Generator_Tool::ParseArguments(args, error);
  if (!options) {
    std::fprintf(stderr, "thornveil-mapgen: %s\n%s", error.c_str(), thornveil::Map_Generator_Tool::Usage().c_str());
    return 2;
  }
  thornveil::engine::Log::ClearSinks();
  thornveil::engine::Log::AddSink(std::make_shared<ConsoleSink>());
  thornveil::engine::Log::SetMinLevel(LogLevel::Info);
  return thornveil::Map_Generator_Tool::Run(*options);
}
