/*
 * Turns the command line into a RunnerOptions, or into one error message, and holds the help text.
 * ParseArguments walks the arguments once, and the small number parsers above it accept a value
 * only when the whole text is a number. Paths are stored as given and not looked up here. Options
 * left out stay unset, so the code that uses them picks the default. Rules between options are
 * checked after the walk.
 */
#include "app/RunnerOptions.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/Script.hpp"
#include "engine/core/CommandLine.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
// How far from the centre, and how wide, a framed view may be.
constexpr float MAX_CAMERA_REACH = 1000.0f;

// Succeeds only when the number uses up the whole text: "1.5" passes, while "1.5s", " 1.5" and an
// empty text fail. from_chars also accepts "inf" and "nan", so callers must check the range
// themselves. After a failure out may already hold the part that was read, as with "1.5s".
bool ParseDouble(const std::string& s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Checks the value as a double before narrowing it to float, and leaves out alone on failure. Both
// ends are allowed: "-1000" passes and "1000.5" fails. The isfinite test is needed for NaN, which
// would slip through the comparison with the limit.
bool ParseReach(const std::string& s, float& out) {
  double d;
  if (!ParseDouble(s, d) || !std::isfinite(d) || std::fabs(d) > MAX_CAMERA_REACH) return false;
  out = static_cast<float>(d);
  return true;
}

// Writes the limit into the messages from the same constant the checks compare with, so the two
// can't drift apart.
std::string SecondsLimit() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", MAX_SECONDS);
  return buf;
}
}  // namespace

// The defaults quoted here are set elsewhere, such as the 10 headless seconds in
// RunEnvironment::Start, so a change there needs one here too.
std::string Usage() {
  return "usage: thornveil [--help] [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--script FILE] "
         "[--screenshot FILE] [--overview | --camera-at X,Z] [--camera-zoom S] [--design-data DIR] [--asset-dir DIR] "
         "[--scenario FILE] [--startup-seconds S] [--date YYYY/MM/DD[ HH:MM[:SS]]] [--auto-order] [--autoplay] "
         "[--battle-outcome win|lose|play] [--verbose] [--ads LIST] [--consent accept|decline|error] "
         "[--store-answer confirm|cancel|fail] [--network up|down] [--save-loop]\n"
         "  --help            this text, and nothing is run (also -h)\n"
         "  --headless        no window; fixed 60 Hz step as fast as the machine allows\n"
         "  --seconds S       quit after S seconds of game time (headless default 10)\n"
         "  --seed N          seed of the random source\n"
         "  --data-dir DIR    folder for saves, preferences and logs\n"
         "  --script FILE     timed inputs, one a line: '<seconds> STEP args', STEP one of "
         "click|tap|tapobject|focus|touch|scroll|pan|key|pause|unfocus|scrollto|screenshot|watch|close|ad|store "
         "(docs/scripts.md)\n"
         "  --screenshot FILE write a PNG of the last frame\n"
         "  --overview        frame the last frame on the whole map, past the player's zoom limit\n"
         "  --camera-at X,Z   centre the last frame's view on the ground point (X, Z)\n"
         "  --camera-zoom S   show S world units from the last frame's centre to its top edge\n"
         "  --design-data DIR imported design data to play with (default: the build's)\n"
         "  --asset-dir DIR   the asset folder: texts, worlds, art and sounds (default: the build's)\n"
         "  --scenario FILE   start straight in a scenario's world scene with its save, node rows, units,\n"
         "                    moves and game speed (a fresh data folder unless --data-dir names one\n"
         "                    without a save; format: tests/app/fixtures/scenarios/README.md)\n"
         "  --startup-seconds S  pretend the app spent S seconds starting before its first frame\n"
         "  --date YYYY/MM/DD headless: the run's clock starts at noon of that local day, or at the\n"
         "                    local time given after it (HH:MM or HH:MM:SS, after a space or a T)\n"
         "  --auto-order      tap and answer the workers' requests for the player\n"
         "  --autoplay        headless: the player's side too, once a game second (throne taps, hires,\n"
         "                    windows shut without paying); no purchase is started\n"
         "  --battle-outcome win|lose|play  at every battle placement the fit workers are dragged from\n"
         "                    the cards and Fight is tapped; win and lose make that side's every hit\n"
         "                    fatal, play fights it out (without it every battle waits for the player)\n"
         "  --verbose         every log line on standard error too, not only warnings and errors\n"
         "  --ads LIST        outcomes of the headless adverts in order, comma-separated: rewarded, closed\n"
         "                    (early) or failed (to open) for shows, nofill for loads; beyond them shows pay\n"
         "                    and loads fill\n"
         "  --consent ANSWER  the region requires ad consent; the headless form answers accept or decline,\n"
         "                    or error fails the consent update\n"
         "  --store-answer ANSWER  every store purchase is answered as it opens: confirm, cancel or fail\n"
         "                    (without it the window's dialog or a script's store step answers)\n"
         "  --network up|down whether the internet counts as reachable (default: up in a window, down\n"
         "                    headless); nothing is sent either way\n"
         "  --save-loop       test-only: save every frame and print each save once it is on disk\n";
}

// The first fault ends the parse and drops what was read so far. An option given twice keeps its
// last value: "--seed 1 --seed 2" leaves 2.
std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The loop steps past the option alone, so stepping past its value is left to TakeOptionValue,
    // which is handed i. The reference a was bound before that and still names the option.
    auto value = [&](std::string& out) { return engine::TakeOptionValue(args, i, out, error); };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      // Written as !(s >= 0) because NaN fails every comparison: s < 0 would let it through. s is
      // read only once ParseDouble has succeeded.
      if (!ParseDouble(v, s) || !(s >= 0) || s > MAX_SECONDS) {
        error = "--seconds takes a number of seconds from 0 to " + SecondsLimit() + ", got '" + v + "'";
        return std::nullopt;
      }
      // Zero is kept as a set value, so "--seconds 0" gives a limit of 0 and not the default.
      o.seconds = s;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The unsigned 32-bit type sets the range: "4294967295" is taken, while "4294967296"
      // overflows and "-1" has no match, and both end in the error below.
      std::uint32_t n;
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        error = "--seed takes a whole number, got '" + v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--startup-seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s) || !(s >= 0) || s > MAX_SECONDS) {
        error = "--startup-seconds takes a number of seconds from 0 to " + SecondsLimit() + ", got '" + v + "'";
        return std::nullopt;
      }
      o.startupSeconds = s;
    } else if (a == "--date") {
      if (!value(v)) return std::nullopt;
      // A day alone starts at noon; a time of day lets the sessions of one day follow each other.
      engine::CivilTime day;
      day.hour = 12;
      char tail = 0;
      // The length picks the form: 10 for the day, 16 with HH:MM, 19 with HH:MM:SS. It also keeps
      // v[10] and the later substr(11) within the text.
      const bool dayOnly = v.size() == 10;
      const bool withTime = (v.size() == 16 || v.size() == 19) && (v[10] == ' ' || v[10] == 'T');
      // The closing %c counts whatever follows the day. "2024/03/09" must give 3 conversions, so
      // nothing is left over; "2024/03/09 14:30" must give 4, the fourth being the separator.
      bool ok = (dayOnly || withTime) &&
                std::sscanf(v.c_str(), "%4d/%2d/%2d%c", &day.year, &day.month, &day.day, &tail) == (dayOnly ? 3 : 4);
      if (ok && withTime) {
        day.second = 0;
        char end = 0;
        const std::string time = v.substr(11);
        // Here end must stay unread: "14:30" gives exactly 2 conversions, and a leftover character
        // would make it 3.
        ok = time.size() == 5
                 ? std::sscanf(time.c_str(), "%2d:%2d%c", &day.hour, &day.minute, &end) == 2
                 : std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &day.hour, &day.minute, &day.second, &end) == 3;
        // sscanf skips blanks and takes a sign, so " 9:30" and "+9:30" get this far and are turned
        // down by the digit test. The size is 5 or 8 by now, so the indexing is in range. Hours
        // end at 23, so "24:00" is refused.
        ok = ok && std::isdigit(static_cast<unsigned char>(time[0])) && time[2] == ':' && day.hour >= 0 &&
             day.hour < 24 && day.minute >= 0 && day.minute < 60 && day.second >= 0 && day.second < 60;
      }
      if (!ok || day.year < 1970 || day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
        error = "--date takes a day YYYY/MM/DD or a day and time YYYY/MM/DD HH:MM[:SS], got '" + v + "'";
        return std::nullopt;
      }
      // Accepted without --headless as well, but RunEnvironment::Start reads it only when the run
      // is headless.
      o.date = day;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--overview") {
      o.overview = true;
    } else if (a == "--camera-at") {
      if (!value(v)) return std::nullopt;
      auto comma = v.find(',');
      GroundPoint p;
      // Splits at the first comma: "12,-7.5" gives x 12 and z -7.5. A second comma stays in the Z
      // text and fails there, as does a blank after the comma. The missing comma is tested first
      // because npos + 1 would wrap to 0.
      if (comma == std::string::npos || !ParseReach(v.substr(0, comma), p.x) || !ParseReach(v.substr(comma + 1), p.z)) {
        error = "--camera-at takes a ground point X,Z (each within " +
                std::to_string(static_cast<int>(MAX_CAMERA_REACH)) + " of the centre), got '" + v + "'";
        return std::nullopt;
      }
      o.cameraAt = p;
    } else if (a == "--camera-zoom") {
      if (!value(v)) return std::nullopt;
      float z;
      // ParseReach lets zero and negative numbers through, which suit a coordinate but not a
      // half-height, hence the extra test.
      if (!ParseReach(v, z) || !(z > 0.0f)) {
        error = "--camera-zoom takes a view half-height above 0 and up to " +
                std::to_string(static_cast<int>(MAX_CAMERA_REACH)) + ", got '" + v + "'";
        return std::nullopt;
      }
      o.cameraZoom = z;
    } else if (a == "--design-data") {
      if (!value(v)) return std::nullopt;
      o.designData = v;
    } else if (a == "--asset-dir") {
      if (!value(v)) return std::nullopt;
      o.assetDir = v;
    } else if (a == "--scenario") {
      if (!value(v)) return std::nullopt;
      o.scenario = v;
    } else if (a == "--auto-order") {
      o.autoOrder = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--battle-outcome") {
      if (!value(v)) return std::nullopt;
      if (v != "win" && v != "lose" && v != "play") {
        error = "--battle-outcome takes win, lose or play, got '" + v + "'";
        return std::nullopt;
      }
      // Only the three accepted words reach this point, so the last branch can stand for "play"
      // alone.
      o.battleOutcome = v == "win"    ? RunnerOptions::BattleOutcome::Win
                        : v == "lose" ? RunnerOptions::BattleOutcome::Lose
                                      : RunnerOptions::BattleOutcome::Play;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      std::vector<AdToken> tokens;
      std::string why;
      if (!AdNetwork::ParseTokenList(v, tokens, why)) {
        error = "--ads: " + why;
        return std::nullopt;
      }
      o.adTokens = tokens;
    } else if (a == "--store-answer") {
      if (!value(v)) return std::nullopt;
      // An empty result means the word was not recognised, so the option itself serves as the
      // test.
      o.storeAnswer = SandboxStore::ParseAnswer(v);
      if (!o.storeAnswer) {
        error = "--store-answer: expected confirm, cancel or fail, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--network") {
      if (!value(v)) return std::nullopt;
      if (v != "up" && v != "down") {
        error = "--network: expected up or down, got '" + v + "'";
        return std::nullopt;
      }
      // "down" is stored as a set false, which differs from leaving the option out: unset, the
      // answer depends on whether the run has a window.
      o.networkUp = v == "up";
    } else if (a == "--consent") {
      if (!value(v)) return std::nullopt;
      if (v == "accept")
        o.consent = ConsentAnswer::Accept;
      else if (v == "decline")
        o.consent = ConsentAnswer::Decline;
      else if (v == "error")
        o.consent = ConsentAnswer::Error;
      else {
        error = "--consent takes accept, decline or error, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--save-loop") {
      o.saveLoop = true;
    } else {
      // A stray value with no option before it ends here too, and so do --help and -h, which have
      // no branch above.
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop so the order of the options does not matter: "--camera-zoom 20
  // --overview" is refused just like the reverse. --camera-at and --camera-zoom may be given
  // together or alone.
  if (o.overview && (o.cameraAt || o.cameraZoom)) {
    error = "--overview frames the whole map; it takes no --camera-at or --camera-zoom";
    return std::nullopt;
  }
  return o;
}

}  // namespace thornveil::app
