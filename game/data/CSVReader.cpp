#include "game/data/CSVReader.hpp"

namespace thornveil {

namespace {

// Cuts one line at its separating commas. A comma separates when the quotes after it are even,
// which is the same as: the quotes seen before it have the parity of the line's total.
void SplitLine(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t quotes = 0;
  for (char c : line)
    if (c == '"') ++quotes;
  std::size_t seen = 0, start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      ++seen;
    } else if (c == ',' && ((quotes - seen) % 2 == 0)) {
      out.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(line.substr(start));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      char other = c == '\r' ? '\n' : '\r';
      i += (i + 1 < text.size() && text[i + 1] == other) ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::string CSVReader::UnquoteString(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return std::string(text.substr(1, text.size() - 2));
  return std::string(text);
}

std::string CSVReader::CleanCell(std::string_view cell) {
  std::string pairsJoined;
  pairsJoined.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    pairsJoined.push_back(cell[i]);
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  std::string unquoted = UnquoteString(pairsJoined);
  std::string out;
  out.reserve(unquoted.size());
  for (char c : unquoted)
    if (c != '\\') out.push_back(c);
  return out;
}

CSVReader::Sheet CSVReader::ReadSheet(std::string_view text) {
  Sheet sheet;
  auto lines = SplitLines(text);
  if (lines.size() < 2) return sheet;
  std::vector<std::string_view> cells;
  SplitLine(lines[0], cells);
  for (auto c : cells) sheet.header.emplace_back(c);
  bool inBlock = false;
  for (std::size_t li = 1; li < lines.size(); ++li) {
    SplitLine(lines[li], cells);
    if (!inBlock && cells[0] != START_READING) continue;
    Row row;
    row.line = static_cast<int>(li + 1);
    row.marker = cells[0] == START_READING || cells[0] == STOP_READING;
    for (std::size_t i = 0; i < sheet.header.size() && i < cells.size(); ++i)
      row.cells.insert_or_assign(sheet.header[i], CleanCell(cells[i]));
    inBlock = cells[0] != STOP_READING;
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) { return ReadSheet(text).rows; }

}  // namespace thornveil
