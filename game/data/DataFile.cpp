/*
 * Reads a whole file into a string in binary mode, so line endings arrive unchanged, and formats
 * fault text; when the open fails, text keeps its old content and error is filled instead.
 */
#include "game/data/DataFile.hpp"

#include <fstream>
#include <sstream>

namespace thornveil {

bool DataFile::Read(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = Message(file.string(), "$", "cannot be opened");
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

std::string DataFile::Message(std::string_view file, std::string_view path, std::string_view what) {
  std::string m(file);
  m += ": ";
  // An empty path is reported as the root, "$".
  m += path.empty() ? std::string_view("$") : path;
  m += ": ";
  m += what;
  return m;
}

}  // namespace thornveil
