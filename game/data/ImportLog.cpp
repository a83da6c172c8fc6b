/*
 * Sends import messages to the engine log and keeps warnings for later reading.
 */
#include "game/data/ImportLog.hpp"

#include "engine/log/Log.hpp"
#include "game/data/SheetError.hpp"

namespace thornveil {

void ImportLog::Line(std::string_view text) { engine::Log::Info(text); }

void ImportLog::Warn(const std::string& file, int line, const std::string& column, const std::string& problem,
                     const std::string& cell) {
  // Thrown before anything is logged or stored, so a strict warning never reaches Warnings().
  if (strict_) throw SheetError(file, line, column, problem, cell);
  auto text = SheetError::Format(file, line, column, problem, cell);
  engine::Log::Warning("warning: " + text);
  // Comes last because the move gives the text away.
  warnings_.push_back(std::move(text));
}

}  // namespace thornveil
