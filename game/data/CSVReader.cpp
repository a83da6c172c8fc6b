/*
 * Cuts sheet text into lines, lines into cells, and keeps the rows between the block markers as
 * maps from column name to cleaned cell. ReadSheet does the reading and reports no problems;
 * FindStructureFault walks the text with the same splitters and describes the first fault it
 * meets. Line breaks are cut before quotes are considered, so a cell cannot span lines.
 */
#include "game/data/CSVReader.hpp"

#include <algorithm>

namespace thornveil {

namespace {

// Cuts one line at its separating commas. A comma separates when the quotes after it are even,
// which is the same as: the quotes seen before it have the parity of the line's total.
void SplitLine(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  // In a,"b,c",d the total is 2. The first comma has 2 quotes after it and cuts, the second has 1
  // and stays in its cell, the third has 0 and cuts.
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

// Empty lines are kept so that an index plus one is the line's number in the text. Text ending in
// a line break gives a final empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      // Only two different characters form one break: CR LF counts once, LF LF twice.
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

// The length test keeps a lone quote, which is both first and last character, as text.
std::string CSVReader::UnquoteString(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return std::string(text.substr(1, text.size() - 2));
  return std::string(text);
}

// Doubled quotes are joined before the outer pair is removed: "say ""hi""" becomes say "hi".
// Backslashes are dropped last.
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
    // The start row passes this test and is stored as data. SplitLine gives at least one piece, so
    // cells[0] exists even for an empty line.
    if (!inBlock && cells[0] != START_READING) continue;
    Row row;
    row.line = static_cast<int>(li + 1);
    row.marker = cells[0] == START_READING || cells[0] == STOP_READING;
    // A short row simply lacks its last columns, and cells beyond the header are dropped.
    for (std::size_t i = 0; i < sheet.header.size() && i < cells.size(); ++i)
      row.cells.insert_or_assign(sheet.header[i], CleanCell(cells[i]));
    // Updated after the row is filled, so the stop row is stored too before the block closes.
    inBlock = cells[0] != STOP_READING;
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

std::optional<CSVReader::StructureFault> CSVReader::FindStructureFault(std::string_view text) {
  auto lines = SplitLines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  auto fault = [&](std::size_t index, std::string problem) {
    std::string start = index < lines.size() ? std::string(lines[index].substr(0, 40)) : "";
    return StructureFault{index < lines.size() ? static_cast<int>(index + 1) : 0, std::move(problem), start};
  };
  if (lines.empty()) return StructureFault{0, "the sheet is empty: it needs a header and at least one row", ""};
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::count(lines[i].begin(), lines[i].end(), '"') % 2 != 0)
      return fault(i, "a quote opened on this line is never closed");
  bool anyRow = false, anyStart = false;
  std::size_t openedAt = 0;
  bool inBlock = false;
  std::vector<std::string_view> cells;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    anyRow = true;
    SplitLine(lines[i], cells);
    // A start marker inside an open block is ignored, so openedAt keeps the line that opened it.
    if (cells[0] == START_READING && !inBlock) {
      anyStart = inBlock = true;
      openedAt = i;
    }
    if (cells[0] == STOP_READING && inBlock) inBlock = false;
  }
  if (!anyRow) return StructureFault{0, "the sheet has a header but no rows", ""};
  if (!anyStart) return StructureFault{0, "no row starts with the _start marker, so no row is read", ""};
  if (inBlock) return fault(openedAt, "the block that starts on this line has no _stop marker");
  return std::nullopt;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) { return ReadSheet(text).rows; }

}  // namespace thornveil
