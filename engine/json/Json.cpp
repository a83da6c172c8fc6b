/*
 * Carries out the heavier parts of writing and reading JSON: escaping text, printing floats,
 * placing faults, and taking scalars out of simdjson elements. Short tokens wait in the writer's
 * stage, so code here that appends to out_ directly needs that stage flushed first. Writer and
 * ReadContext each keep the first fault with the path where it arose, and later ones do not
 * replace it. Parsers come from a per-thread pool and belong to one Document at a time.
 */
#include "engine/json/Json.hpp"

#include <nlohmann/json.hpp>

namespace thornveil::engine::json {

namespace {
const char kHex[] = "0123456789abcdef";

// Length of a valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n = s.size() - i;
  if (c < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII. In each
  // branch n is tested before the following bytes, so b never reads past the end.
  if (c >= 0xC2 && c <= 0xDF) return n >= 2 && (b(i + 1) & 0xC0) == 0x80 ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (n < 3 || (b(i + 1) & 0xC0) != 0x80 || (b(i + 2) & 0xC0) != 0x80) return 0;
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;  // overlong
    if (c == 0xED && b(i + 1) > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (n < 4 || (b(i + 1) & 0xC0) != 0x80 || (b(i + 2) & 0xC0) != 0x80 || (b(i + 3) & 0xC0) != 0x80) return 0;
    // A second byte below 0x90 would be overlong, and after 0xF4 one above 0x8F would pass
    // U+10FFFF, the last code point.
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;
    if (c == 0xF4 && b(i + 1) > 0x8F) return 0;
    return 4;
  }
  return 0;
}
}  // namespace

void Writer::Quoted(std::string_view s) {
  out_.push_back('"');
  std::size_t i = 0;
  while (i < s.size()) {
    // Copy runs of plain ASCII at once.
    std::size_t start = i;
    i = PlainRun(s, i);
    out_.append(s.data() + start, i - start);
    if (i >= s.size()) break;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t len = Utf8Length(s, i);
      if (len == 0) {
        out_.append("\xEF\xBF\xBD");  // invalid bytes would make the document unreadable
        // Skips one byte only, so a good character right after a stray lead byte survives: C3 41
        // gives the replacement character, then A.
        ++i;
      } else {
        out_.append(s.data() + i, len);
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"': out_.append("\\\""); break;
      case '\\': out_.append("\\\\"); break;
      case '\n': out_.append("\\n"); break;
      case '\r': out_.append("\\r"); break;
      case '\t': out_.append("\\t"); break;
      case '\b': out_.append("\\b"); break;
      case '\f': out_.append("\\f"); break;
      default:
        out_.append("\\u00");
        out_.push_back(kHex[c >> 4]);
        out_.push_back(kHex[c & 15]);
    }
    ++i;
  }
  out_.push_back('"');
}

namespace {
// Whole values below 100000 print the same as their integer, and far faster than the
// shortest-float search (larger ones may print in exponent form).
template <class F>
bool WholeSmall(F v, long& out) {
  // Phrased as a negation so that NaN is refused too; the range also keeps the cast to long
  // defined.
  if (!(v > -100000 && v < 100000)) return false;
  long n = static_cast<long>(v);
  // 2.5 truncates to 2 and is refused; negative zero is refused because an integer would lose its
  // sign.
  if (static_cast<F>(n) != v || (n == 0 && std::signbit(v))) return false;
  out = n;
  return true;
}
}  // namespace

template <class F>
void Writer::Shortest(F v) {
  // JSON has no NaN or infinity: NaN is written as 0, an infinity as the largest finite value of
  // its sign.
  if (!std::isfinite(v))
    v = std::isnan(v) ? F(0) : (v > 0 ? std::numeric_limits<F>::max() : -std::numeric_limits<F>::max());
  // Must return before ValueStarts below, since Num calls it as well and the value would be
  // counted twice.
  if (long n; WholeSmall(v, n)) return Num(n);
  if (checking_) ValueStarts();
  char* p = Lead(Room(40));
  Done(std::to_chars(p, p + 32, v).ptr);
}

// Kept apart from Double because the shortest form depends on the type: 0.1f prints as 0.1, but
// widened to double it would print 0.10000000149011612.
void Writer::Float(float v) { Shortest(v); }
void Writer::Double(double v) { Shortest(v); }

void Writer::Raw(std::string_view json) {
  if (checking_) ValueStarts();
  // Staged text comes earlier in the document, so it has to reach out_ before the direct appends
  // below.
  Flush();
  if (needComma_) out_.push_back(',');
  needComma_ = true;
  if (checking_ && !Failed()) {
    Document doc;
    std::string err;
    if (!doc.Parse(json, err)) Fault("inserted text is not JSON: " + err);
  }
  out_.append(json);
}

void Writer::CheckClose(bool isObject) {
  // Runs before the bracket is written. On a mismatch the open level stays on the stack.
  if (levels_.empty() || levels_.back().isObject != isObject)
    return Fault(isObject ? "closing an object that is not open" : "closing an array that is not open");
  if (levels_.back().keyed) Fault("a member name without its value");
  levels_.pop_back();
}

std::string Writer::Path() {
  // Names are looked up in out_ by position, so a name still in the stage has to be moved there
  // first.
  Flush();
  std::string p = "$";
  for (const Level& l : levels_) {
    if (l.isObject && l.keyAt != 0) {
      p.push_back('.');
      p.append(out_, l.keyAt, l.keyLength);
    } else if (!l.isObject && l.count != 0) {
      p.push_back('[');
      // count already includes the value being written, so the third value of an array shows as
      // [2].
      p.append(std::to_string(l.count - 1));
      p.push_back(']');
    }
  }
  return p;
}

void Writer::Fault(std::string_view message, std::string_view detail) {
  if (Failed()) return;
  result_.ok = false;
  result_.path = Path();
  result_.path.append(detail);
  result_.message = std::string(message);
}

ReadResult Writer::CheckResult() {
  Flush();
  // rootWritten_ is set as soon as the first value begins, so a document cut short passes this
  // test and is caught by the open levels.
  if (!rootWritten_)
    Fault("nothing was written");
  else if (!levels_.empty())
    Fault(levels_.back().isObject ? "the text ends inside an object" : "the text ends inside an array");
  else if (out_.size() > simdjson::SIMDJSON_MAXSIZE_BYTES)
    Fault("too long for a reader");
  return result_;
}

void ReadContext::Fail(std::string message) {
  if (failed_) return;
  failed_ = true;
  result_.ok = false;
  // Taken at once, because callers pop their segments as they return.
  result_.path = Path();
  result_.message = std::move(message);
}

std::string ReadContext::Path() const {
  std::string p = "$";
  // depth_ goes on counting past MAX_DEPTH while path_ stores nothing more, so at depth 70 the
  // first 64 segments are printed.
  for (std::size_t i = 0; i < std::min(depth_, MAX_DEPTH); ++i) {
    const Seg& s = path_[i];
    if (s.isKey) {
      p.push_back('.');
      p.append(s.key);
    } else {
      p.push_back('[');
      p.append(std::to_string(s.index));
      p.push_back(']');
    }
  }
  return p;
}

bool ReadBool(const Element& e, bool& out, ReadContext& ctx) {
  bool b;
  // get returns an error code, so a true condition means failure, and out keeps its old value.
  if (e.get_bool().get(b)) {
    ctx.Fail("expected true or false");
    return false;
  }
  out = b;
  return true;
}

bool ReadInt64(const Element& e, long long& out, ReadContext& ctx) {
  switch (e.type()) {
    case simdjson::dom::element_type::INT64: {
      int64_t v = 0;
      if (e.get_int64().get(v)) break;
      out = v;
      return true;
    }
    // simdjson uses this type only for whole numbers above the signed maximum, so none of them can
    // fit.
    case simdjson::dom::element_type::UINT64:
      ctx.Fail("number out of range");
      return false;
    case simdjson::dom::element_type::DOUBLE: {
      double d = 0;
      if (e.get_double().get(d)) break;
      // Takes whole values in another notation, such as 1e3 as 1000. The limits lie just inside
      // the 64-bit range, which keeps the cast defined.
      if (d != std::floor(d) || d < -9.2e18 || d > 9.2e18) {
        ctx.Fail("expected a whole number");
        return false;
      }
      out = static_cast<long long>(d);
      return true;
    }
    default:
      ctx.Fail("expected a number");
      return false;
  }
  ctx.Fail("unreadable number");
  return false;
}

bool ReadUInt64(const Element& e, unsigned long long& out, ReadContext& ctx) {
  switch (e.type()) {
    case simdjson::dom::element_type::INT64: {
      int64_t v = 0;
      if (e.get_int64().get(v)) break;
      // Without this test the cast would wrap -1 to 18446744073709551615.
      if (v < 0) {
        ctx.Fail("number out of range");
        return false;
      }
      out = static_cast<unsigned long long>(v);
      return true;
    }
    case simdjson::dom::element_type::UINT64: {
      uint64_t v = 0;
      if (e.get_uint64().get(v)) break;
      out = v;
      return true;
    }
    case simdjson::dom::element_type::DOUBLE: {
      double d = 0;
      if (e.get_double().get(d)) break;
      if (d != std::floor(d) || d < 0 || d > 1.8e19) {
        ctx.Fail("expected a whole number");
        return false;
      }
      out = static_cast<unsigned long long>(d);
      return true;
    }
    default:
      ctx.Fail("expected a number");
      return false;
  }
  ctx.Fail("unreadable number");
  return false;
}

bool ReadDouble(const Element& e, double& out, ReadContext& ctx) {
  switch (e.type()) {
    case simdjson::dom::element_type::INT64: {
      int64_t v = 0;
      if (e.get_int64().get(v)) break;
      // Whole numbers beyond 2^53 may be rounded to the nearest double here; that is not reported
      // as a fault.
      out = static_cast<double>(v);
      return true;
    }
    case simdjson::dom::element_type::UINT64: {
      uint64_t v = 0;
      if (e.get_uint64().get(v)) break;
      out = static_cast<double>(v);
      return true;
    }
    case simdjson::dom::element_type::DOUBLE: {
      double d = 0;
      if (e.get_double().get(d)) break;
      out = d;
      return true;
    }
    default:
      ctx.Fail("expected a number");
      return false;
  }
  ctx.Fail("unreadable number");
  return false;
}

bool ReadString(const Element& e, std::string& out, ReadContext& ctx) {
  std::string_view s;
  if (e.get_string().get(s)) {
    ctx.Fail("expected a string");
    return false;
  }
  // Copies the characters, since the view points into buffers of the parser that its next parse
  // overwrites.
  out.assign(s.data(), s.size());
  return true;
}

namespace {
std::vector<std::unique_ptr<simdjson::dom::parser>>& ParserPool() {
  static thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> pool;
  return pool;
}
}  // namespace

Document::Document() {
  auto& pool = ParserPool();
  if (pool.empty()) {
    parser_ = std::make_unique<simdjson::dom::parser>();
  } else {
    parser_ = std::move(pool.back());
    pool.pop_back();
  }
}

Document::~Document() {
  auto& pool = ParserPool();
  // Keeps at most four idle parsers per thread. Elements and string views taken from this document
  // must not be used afterwards, as the next Document may reuse the parser.
  if (parser_ && pool.size() < 4) pool.push_back(std::move(parser_));
}

bool Document::Parse(std::string_view text, std::string& error) {
  // An empty view may carry a null pointer, which the parser must never be handed.
  static const char kEmpty[1] = {0};
  // The last argument lets simdjson copy the text into a padded buffer, as it reads beyond the
  // end; callers need not pad.
  auto result = parser_->parse(text.empty() ? kEmpty : text.data(), text.size(), true);
  if (result.error()) {
    error = simdjson::error_message(result.error());
    return false;
  }
  root_ = result.value_unsafe();
  return true;
}

std::string Pretty(std::string_view json, bool& ok) {
  // ordered_json keeps members in the order of the text, and the final false turns a syntax error
  // into a discarded value instead of an exception.
  auto doc = nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
  ok = !doc.is_discarded();
  if (!ok) return {};
  return doc.dump(2);
}

}  // namespace thornveil::engine::json
