#pragma once
// JSON for records. A record declares its fields once, in order, for writing and reading:
//
//   struct Stamp {
//     int day = 0;
//     std::string text;
//     template <class V> void Fields(V& v) { v.Field("day", day).Field("text", text); }
//   };
//
// Output is compact UTF-8 in member order with shortest round-trip floats. Reading ignores
// unknown members, keeps defaults for missing (or null) ones, and reports a malformed document
// or a member of the wrong type as an error value naming the JSON path; it never throws.
// Enumerations are written as integers, or by name through Named() with an EnumNames table.
#include <algorithm>
#include <array>
#include <tuple>
#include <charconv>
#include <cstring>
#include <memory>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <simdjson.h>

namespace thornveil::engine::json {

// Specialise with: static constexpr std::pair<E, std::string_view> entries[] = {...};
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (auto& [v, n] : EnumNames<E>::entries)
    if (v == value) return n;
  return {};
}
template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
  for (auto& [v, n] : EnumNames<E>::entries)
    if (n == name) {
      out = v;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- results

struct ReadResult {
  bool ok = true;
  std::string path;     // JSON path of the fault, as "$.workers[3].level"
  std::string message;
  explicit operator bool() const { return ok; }
  std::string ToString() const { return ok ? std::string("ok") : path + ": " + message; }
};

class ReadContext {
 public:
  bool Failed() const { return failed_; }
  void Fail(std::string message);
  // The path is kept in place and only its depth moves: pushes happen for every member read.
  // Fields are stored one by one: copying a whole segment through a temporary stalls on every
  // member read.
  void PushKey(std::string_view k) {
    if (depth_ < MAX_DEPTH) {
      path_[depth_].key = k;
      path_[depth_].isKey = true;
    }
    ++depth_;
  }
  void PushIndex(std::size_t i) {
    if (depth_ < MAX_DEPTH) {
      path_[depth_].index = i;
      path_[depth_].isKey = false;
    }
    ++depth_;
  }
  void Pop() { --depth_; }
  ReadResult Result() const { return result_; }
  std::string Path() const;

 private:
  struct Seg {
    std::string_view key;
    std::size_t index;
    bool isKey;
  };
  // A fixed array: deeper paths than this only lose their tail in messages.
  static constexpr std::size_t MAX_DEPTH = 64;
  std::array<Seg, MAX_DEPTH> path_;
  std::size_t depth_ = 0;
  bool failed_ = false;
  ReadResult result_;
};

using Element = simdjson::dom::element;

// Appends compact JSON to a string.
//
// A checking writer (Writer(out, CHECKING)) also makes sure, as it writes, that its text reads
// back: one value, every object member a name and a value, every opening closed by its own kind,
// no deeper than a reader takes. Its strings and numbers are readable by construction (invalid
// UTF-8 replaced, non-finite numbers clamped), so these are all the ways its text could fail to
// parse; what could fail a reader's type checks is checked where the value is written
// (WriteValue). The first fault is kept with the path of the member it was found in.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {
    // Appending to a text already begun: a comma is due after a value, not after an opening.
    if (!out_.empty()) {
      char c = out_.back();
      needComma_ = c != '{' && c != '[' && c != ':';
    }
  }
  struct Whole {};
  struct Checking {};
  static constexpr Whole WHOLE{};
  static constexpr Checking CHECKING{};
  // Begins a new document in out (emptied, its room kept). Its text reaches out in pieces: out
  // is whole once the writer is gone, or asked for through Out() or CheckResult().
  Writer(std::string& out, Whole) : out_(out), staged_(true) { out_.clear(); }
  // The same, checked as it is written.
  Writer(std::string& out, Checking) : Writer(out, WHOLE) {
    checking_ = true;
    levels_.reserve(16);
  }
  ~Writer() { Flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void BeginObject() { Open('{', true); }
  void EndObject() { Close('}', true); }
  void BeginArray() { Open('[', false); }
  void EndArray() { Close(']', false); }
  void Key(std::string_view k) {
    if (k.size() <= QUICK && PlainRun(k, 0) == k.size()) {
      // Member names are plain ASCII: the separator, the name and its colon in one piece.
      char* p = Room(k.size() + 4);
      p = Lead(p);
      const std::size_t at = Size() + static_cast<std::size_t>(p - (stage_ + used_)) + 1;
      *p++ = '"';
      p = Copy(p, k.data(), k.size());
      p[0] = '"';
      p[1] = ':';
      Done(p + 2);
      needComma_ = false;
      if (checking_) NoteKey(at, k.size());
      return;
    }
    Flush();
    if (needComma_) out_.push_back(',');
    const std::size_t at = out_.size();
    Quoted(k);
    out_.push_back(':');
    needComma_ = false;
    if (checking_) NoteKey(at + 1, out_.size() - at - 3);
  }
  void Null() { Word(",null", 5); }
  void Bool(bool b) {
    if (b)
      Word(",true", 5);
    else
      Word(",false", 6);
  }
  void Int(long long v) { Num(v); }
  void UInt(unsigned long long v) { Num(v); }
  void Float(float v);
  void Double(double v);
  void String(std::string_view s) {
    if (checking_) ValueStarts();
    if (s.size() <= QUICK && PlainRun(s, 0) == s.size()) {
      char* p = Lead(Room(s.size() + 3));
      *p++ = '"';
      p = Copy(p, s.data(), s.size());
      *p++ = '"';
      return Done(p);
    }
    Flush();
    if (needComma_) out_.push_back(',');
    needComma_ = true;
    Quoted(s);
  }
  // Inserts already-serialised JSON as a value (a checking writer parses it first).
  void Raw(std::string_view json);
  std::string& Out() {
    Flush();
    return out_;
  }

  bool Checking() const { return checking_; }
  bool Failed() const { return !result_.ok; }
  // Records a fault of the value being written (the first one counts); detail continues the
  // path past the member being written, as ".level" or "[2].level".
  void Fault(std::string_view message, std::string_view detail = {});
  // Whether the text written so far is a whole document that reads back (checking writers).
  ReadResult CheckResult();

 private:
  // Text is gathered in a small stage of the writer's own and reaches out in pieces: one append
  // per piece rather than one per token. A writer appending to a text begun elsewhere hands each
  // call's text on at once, as its callers may read out between calls.
  static constexpr std::size_t STAGE = 2048;
  static constexpr std::size_t QUICK = 64;  // the longest name or text that goes through the stage
  char* Room(std::size_t n) {
    if (used_ + n > STAGE) Flush();
    return stage_ + used_;
  }
  void Done(char* end) {
    used_ = static_cast<std::size_t>(end - stage_);
    if (!staged_) Flush();
  }
  void Flush() {
    if (used_ == 0) return;
    out_.append(stage_, used_);
    used_ = 0;
  }
  std::size_t Size() const { return out_.size() + used_; }
  // n bytes from from to to, in overlapping words rather than a call; past them.
  static char* Copy(char* to, const char* from, std::size_t n) {
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n >= 2) {
      std::memcpy(to, from, 2);
      std::memcpy(to + n - 2, from + n - 2, 2);
    } else if (n == 1) {
      *to = *from;
    }
    return to + n;
  }
  // The comma a value or name is due, written at buf; past it.
  char* Lead(char* buf) {
    *buf = ',';
    buf += needComma_ ? 1 : 0;
    needComma_ = true;
    return buf;
  }
  void Open(char bracket, bool isObject) {
    if (checking_) ValueStarts();
    char* p = Lead(Room(2));
    *p++ = bracket;
    Done(p);
    needComma_ = false;
    if (checking_) levels_.push_back(Level{0, 0, 0, isObject, false});
  }
  void Close(char bracket, bool isObject) {
    if (checking_) CheckClose(isObject);
    char* p = Room(1);
    *p++ = bracket;
    Done(p);
    needComma_ = true;
  }
  // A literal value given with its leading comma, which is dropped when no comma is due.
  void Word(const char* withComma, std::size_t length) {
    if (checking_) ValueStarts();
    const std::size_t skip = needComma_ ? 0 : 1;
    char* p = Room(length);
    Done(Copy(p, withComma + skip, length - skip));
    needComma_ = true;
  }
  template <class N>
  void Num(N v) {
    if (checking_) ValueStarts();
    char* p = Lead(Room(40));
    Done(std::to_chars(p, p + 32, v).ptr);
  }
  template <class F>
  void Shortest(F v);
  void ValueStarts() {
    if (levels_.empty()) {
      if (rootWritten_) Fault("a second value after the document");
      rootWritten_ = true;
      return;
    }
    // A reader takes no value inside this many open objects and arrays.
    if (levels_.size() >= simdjson::DEFAULT_MAX_DEPTH) Fault("nested deeper than a reader takes");
    Level& l = levels_.back();
    if (!l.isObject) {
      ++l.count;
    } else if (l.keyed) {
      l.keyed = false;
    } else {
      Fault("a value without a member name");
    }
  }
  void NoteKey(std::size_t at, std::size_t length) {
    if (levels_.empty() || !levels_.back().isObject) return Fault("a member name outside an object");
    Level& l = levels_.back();
    if (l.keyed) Fault("a member name where its value was due");
    // Kept as a place in the text, which outlives whatever the name was passed from.
    l.keyAt = at;
    l.keyLength = length;
    l.keyed = true;
  }
  void CheckClose(bool isObject);
  std::string Path();
  // Where the run of plain ASCII (nothing to escape) that starts at from ends in s; eight bytes
  // at a time, as member names and most texts are plain throughout.
  static std::size_t PlainRun(std::string_view s, std::size_t from) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull, HIGH = 0x8080808080808080ull;
    std::size_t i = from;
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      const std::uint64_t q = w ^ (ONES * '"'), b = w ^ (ONES * '\\');
      // A byte below 0x20, a quote, a backslash, or one at or above 0x80.
      if ((((w - ONES * 0x20) & ~w) | ((q - ONES) & ~q) | ((b - ONES) & ~b) | w) & HIGH) break;
    }
    for (; i < s.size(); ++i) {
      unsigned char u = static_cast<unsigned char>(s[i]);
      if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') break;
    }
    return i;
  }
  // Appends s quoted and escaped to out (the stage is empty).
  void Quoted(std::string_view s);

  // One open object or array of a checking writer.
  struct Level {
    std::size_t keyAt;      // the member being written: its name's place in the text
    std::size_t keyLength;  // (0 before the first name)
    std::size_t count;      // an array's values so far
    bool isObject;
    bool keyed;  // a name was written and its value is due
  };
  std::string& out_;
  bool needComma_ = false;
  bool checking_ = false;
  bool staged_ = false;
  bool rootWritten_ = false;
  std::size_t used_ = 0;
  std::vector<Level> levels_;
  ReadResult result_;
  char stage_[STAGE];
};

struct FieldProbe {
  template <class T>
  FieldProbe& Field(std::string_view, T&) { return *this; }
  template <class T>
  FieldProbe& Named(std::string_view, T&) { return *this; }
};

template <class T>
concept Record = requires(T& t, FieldProbe& p) { t.Fields(p); };


template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// ---------------------------------------------------------------- writing

class FieldWriter;

template <class T>
void WriteValue(Writer& w, const T& v);

// A type with a text form of its own, for writing or for reading: nothing but its reader says
// what it takes.
template <class T>
concept OwnJsonForm = requires(const T& t, Writer& w) { t.WriteJson(w); } ||
                      requires(T& t, const Element& e, ReadContext& ctx) { t.ReadJson(e, ctx); } ||
                      requires(const Element& e, ReadContext& ctx) { T::CheckJson(e, ctx); };

// A type of its own form that declares `static constexpr bool JSON_READS_AS_WRITTEN = true;`: its
// text is made by WriteValue of its parts, in the shape its reader takes, so checking the parts as
// they are written checks it.
template <class T>
concept ReadsAsWritten = requires { requires T::JSON_READS_AS_WRITTEN; };

// A checking writer's check of a value of a form of its own: parses the value's text back against
// its reader (defined with the checks below).
template <class T>
void CheckWritten(Writer& w, std::size_t at);

template <class T>
void WriteNamed(Writer& w, const T& v) {
  if constexpr (IsVector<T>::value) {
    w.BeginArray();
    for (auto& e : v) WriteNamed(w, e);
    w.EndArray();
  } else {
    static_assert(NamedEnum<T>, "Named() takes an enumeration with EnumNames, or a vector of one");
    auto name = EnumToName(v);
    if (name.empty())
      w.Int(static_cast<long long>(v));  // a value with no name keeps its number
    else
      w.String(name);
  }
}

class FieldWriter {
 public:
  explicit FieldWriter(Writer& w) : w_(w) {}
  template <class T>
  FieldWriter& Field(std::string_view name, const T& v) {
    w_.Key(name);
    WriteValue(w_, v);
    return *this;
  }
  template <class T>
  FieldWriter& Named(std::string_view name, const T& v) {
    w_.Key(name);
    WriteNamed(w_, v);
    return *this;
  }

 private:
  Writer& w_;
};

// A value that is neither a scalar nor a list: its own form, or its fields as an object.
template <class T>
void WriteObject(Writer& w, const T& v) {
  if constexpr (requires(const T& t) { t.WriteJson(w); }) {
    v.WriteJson(w);
  } else {
    static_assert(Record<T>, "no JSON form for this type: give it Fields()");
    w.BeginObject();
    FieldWriter fw(w);
    const_cast<T&>(v).Fields(fw);
    w.EndObject();
  }
}

template <class T>
void WriteValue(Writer& w, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    w.Bool(v);
  } else if constexpr (std::is_enum_v<T>) {
    w.Int(static_cast<long long>(v));
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_unsigned_v<U> && sizeof(U) >= sizeof(long long)) {
      // Written as a signed number, which a reader takes back only up to the largest one.
      if (w.Checking() && static_cast<U>(v) > static_cast<U>(std::numeric_limits<long long>::max()))
        w.Fault("number out of range");
    }
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    w.Int(v);
  } else if constexpr (std::is_integral_v<T>) {
    w.UInt(v);
  } else if constexpr (std::is_same_v<T, float>) {
    w.Float(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    w.Double(static_cast<double>(v));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    w.String(std::string_view(v));
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    w.BeginArray();
    for (auto& e : v) WriteValue(w, e);
    w.EndArray();
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    w.BeginObject();
    w.Key("x");
    w.Float(v.x);
    w.Key("y");
    w.Float(v.y);
    w.Key("z");
    w.Float(v.z);
    w.EndObject();
  } else if constexpr (OwnJsonForm<T> && !ReadsAsWritten<T>) {
    const std::size_t at = w.Out().size();
    WriteObject(w, v);
    if (w.Checking()) CheckWritten<T>(w, at);
  } else {
    WriteObject(w, v);
  }
}

template <class T>
std::string ToJson(const T& value) {
  std::string out;
  {
    Writer w(out, Writer::WHOLE);
    WriteValue(w, value);
  }
  return out;
}
template <class T>
void ToJson(const T& value, std::string& out) {
  Writer w(out, Writer::WHOLE);
  WriteValue(w, value);
}
// Writes value into out and answers whether the text reads back as a T: what Check<T> would
// answer of it, found while writing instead of by parsing it again.
template <class T>
ReadResult ToJsonChecked(const T& value, std::string& out) {
  Writer w(out, Writer::CHECKING);
  WriteValue(w, value);
  return w.CheckResult();
}


// ---------------------------------------------------------------- reading

bool ReadBool(const Element& e, bool& out, ReadContext& ctx);
bool ReadInt64(const Element& e, long long& out, ReadContext& ctx);
bool ReadUInt64(const Element& e, unsigned long long& out, ReadContext& ctx);
bool ReadDouble(const Element& e, double& out, ReadContext& ctx);
bool ReadString(const Element& e, std::string& out, ReadContext& ctx);

template <class T>
void ReadValue(const Element& e, T& v, ReadContext& ctx);

// Whether two member names are the same. Names are short: compared in overlapping words rather
// than through a call, as every member read starts with one.
[[gnu::always_inline]] inline bool SameName(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  auto same = [](const char* x, const char* y, auto word) {
    decltype(word) u, w;
    std::memcpy(&u, x, sizeof u);
    std::memcpy(&w, y, sizeof w);
    return u == w;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (!same(p + i, q + i, std::uint64_t{})) return false;
    return same(p + n - 8, q + n - 8, std::uint64_t{});
  }
  if (n >= 4) return same(p, q, std::uint32_t{}) && same(p + n - 4, q + n - 4, std::uint32_t{});
  if (n >= 2) return same(p, q, std::uint16_t{}) && same(p + n - 2, q + n - 2, std::uint16_t{});
  return n == 0 || *p == *q;
}

// Whether a whole number fits the member it is read into, and the member set if so: the one range
// check of both reading paths, so the short path can never take what the full one refuses.
template <class T>
[[gnu::always_inline]] inline bool FitWhole(long long n, T& v) {
  using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  if (n < static_cast<long long>(std::numeric_limits<U>::min()) ||
      n > static_cast<long long>(std::numeric_limits<U>::max()))
    return false;
  v = static_cast<T>(n);
  return true;
}

template <class T>
[[gnu::always_inline]] inline bool FitUnsigned(unsigned long long n, T& v) {
  if (n > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
  v = static_cast<T>(n);
  return true;
}

// The shortest text of the largest float reads back a little above it as a double: accept
// everything that rounds to a finite float (below half an ulp past the largest).
template <class T>
[[gnu::always_inline]] inline bool FitFloating(double d, T& v) {
  if constexpr (std::is_same_v<T, float>) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (!(std::fabs(d) < 0x1.ffffffp127)) return false;
    v = static_cast<float>(std::clamp(d, -largest, largest));
  } else {
    v = static_cast<T>(d);
  }
  return true;
}

// The scalars a reader takes without keeping a path: what QuickRead handles.
template <class T>
concept QuickScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// Reads a scalar in the form a document we wrote gives it, exactly as ReadValue would, and says
// whether it did; anything else (null, another form, a fault) is left to ReadValue, which keeps
// the path for its message. Spares the path bookkeeping and the calls for nearly every member.
template <QuickScalar T>
[[gnu::always_inline]] inline bool QuickRead(const Element& e, T& v) {
  using simdjson::dom::element_type;
  const element_type type = e.type();
  if constexpr (std::is_same_v<T, bool>) {
    if (type != element_type::BOOL) return false;
    bool b = false;
    if (e.get_bool().get(b)) return false;
    v = b;
    return true;
  } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && std::is_signed_v<T>)) {
    if (type != element_type::INT64) return false;
    int64_t x = 0;
    if (e.get_int64().get(x)) return false;
    return FitWhole(static_cast<long long>(x), v);
  } else if constexpr (std::is_integral_v<T>) {
    if (type != element_type::INT64) return false;
    int64_t x = 0;
    if (e.get_int64().get(x) || x < 0) return false;
    return FitUnsigned(static_cast<unsigned long long>(x), v);
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (type == element_type::DOUBLE) {
      if (e.get_double().get(d)) return false;
    } else if (type == element_type::INT64) {
      int64_t x = 0;
      if (e.get_int64().get(x)) return false;
      d = static_cast<double>(x);
    } else {
      return false;
    }
    return FitFloating(d, v);
  } else {
    if (type != element_type::STRING) return false;
    std::string_view s;
    if (e.get_string().get(s)) return false;
    v.assign(s.data(), s.size());
    return true;
  }
}

template <class T>
void ReadNamed(const Element& e, T& v, ReadContext& ctx) {
  if constexpr (IsVector<T>::value) {
    simdjson::dom::array arr;
    if (e.get_array().get(arr)) return ctx.Fail("expected an array");
    v.clear();
    std::size_t i = 0;
    for (auto item : arr) {
      ctx.PushIndex(i++);
      typename T::value_type x{};
      ReadNamed(item, x, ctx);
      ctx.Pop();
      if (ctx.Failed()) return;
      v.push_back(std::move(x));
    }
  } else {
    static_assert(NamedEnum<T>);
    if (e.is_string()) {
      std::string_view s;
      if (e.get_string().get(s)) return ctx.Fail("expected a name");
      if (!EnumFromName(s, v)) ctx.Fail("unknown name '" + std::string(s) + "'");
      return;
    }
    long long n = 0;
    if (!ReadInt64(e, n, ctx)) return;
    v = static_cast<T>(n);
  }
}

class FieldReader {
 public:
  FieldReader(simdjson::dom::object obj, ReadContext& ctx) : obj_(obj), it_(obj.begin()), end_(obj.end()), ctx_(ctx) {}

  template <class T>
  FieldReader& Field(std::string_view name, T& v) {
    Element e;
    if (ctx_.Failed() || !Find(name, e)) return *this;
    if constexpr (QuickScalar<T>) {
      if (QuickRead(e, v)) return *this;
    }
    if (e.is_null()) return *this;
    ctx_.PushKey(name);
    ReadValue(e, v, ctx_);
    ctx_.Pop();
    return *this;
  }
  template <class T>
  FieldReader& Named(std::string_view name, T& v) {
    Element e;
    if (ctx_.Failed() || !Find(name, e) || e.is_null()) return *this;
    ctx_.PushKey(name);
    ReadNamed(e, v, ctx_);
    ctx_.Pop();
    return *this;
  }

 private:
  // Documents written by us list members in declaration order, so the next member usually
  // matches; otherwise search the object and continue after the match.
  [[gnu::always_inline]] bool Find(std::string_view name, Element& out) {
    if (it_ != end_ && SameName(it_.key(), name)) {
      out = it_.value();
      ++it_;
      return true;
    }
    return Search(name, out);
  }
  [[gnu::noinline]] bool Search(std::string_view name, Element& out) {
    for (auto it = obj_.begin(); it != end_; ++it) {
      if (SameName(it.key(), name)) {
        out = it.value();
        it_ = it;
        ++it_;
        return true;
      }
    }
    return false;
  }
  simdjson::dom::object obj_;
  simdjson::dom::object::iterator it_, end_;
  ReadContext& ctx_;
};

template <class T>
void ReadValue(const Element& e, T& v, ReadContext& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    ReadBool(e, v, ctx);
  } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && std::is_signed_v<T>)) {
    long long n = 0;
    if (!ReadInt64(e, n, ctx)) return;
    if (!FitWhole(n, v)) return ctx.Fail("number out of range");
  } else if constexpr (std::is_integral_v<T>) {
    unsigned long long n = 0;
    if (!ReadUInt64(e, n, ctx)) return;
    if (!FitUnsigned(n, v)) return ctx.Fail("number out of range");
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (!ReadDouble(e, d, ctx)) return;
    if (!FitFloating(d, v)) return ctx.Fail("number out of range");
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadString(e, v, ctx);
  } else if constexpr (IsVector<T>::value) {
    simdjson::dom::array arr;
    if (e.get_array().get(arr)) return ctx.Fail("expected an array");
    v.clear();
    v.reserve(arr.size());
    std::size_t i = 0;
    for (auto item : arr) {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool x = false;
        if (QuickRead(item, x)) {
          ++i;
          v.push_back(x);
          continue;
        }
        ctx.PushIndex(i++);
        if (!item.is_null()) ReadValue(item, x, ctx);
        ctx.Pop();
        if (ctx.Failed()) return;
        v.push_back(x);
      } else {
        // Read in place: a record moved into the vector afterwards would be built twice.
        auto& x = v.emplace_back();
        if constexpr (QuickScalar<typename T::value_type>) {
          if (QuickRead(item, x)) {
            ++i;
            continue;
          }
        }
        ctx.PushIndex(i++);
        if (!item.is_null()) ReadValue(item, x, ctx);
        ctx.Pop();
        if (ctx.Failed()) {
          v.pop_back();
          return;
        }
      }
    }
  } else if constexpr (IsStdArray<T>::value) {
    simdjson::dom::array arr;
    if (e.get_array().get(arr)) return ctx.Fail("expected an array");
    std::size_t i = 0;
    for (auto item : arr) {
      if (i >= v.size()) break;
      ctx.PushIndex(i);
      if (!item.is_null()) ReadValue(item, v[i], ctx);
      ctx.Pop();
      ++i;
      if (ctx.Failed()) return;
    }
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object");
    FieldReader fr(obj, ctx);
    fr.Field("x", v.x).Field("y", v.y).Field("z", v.z);
  } else if constexpr (requires(T & t) { t.ReadJson(e, ctx); }) {
    v.ReadJson(e, ctx);
  } else {
    static_assert(Record<T>, "no JSON form for this type: give it Fields()");
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object");
    FieldReader fr(obj, ctx);
    v.Fields(fr);
  }
}

// ---------------------------------------------------------------- checking

// Walks a document against a type without building the value: the same checks as reading
// (a text that Check accepts is one that FromJson reads), at a fraction of the cost.
template <class T>
void CheckValue(const Element& e, ReadContext& ctx);

// A value to take a record's member list from; never read.
template <class T>
T& CheckProbe() {
  static thread_local T probe{};
  return probe;
}

// True when a scalar surely passes its check; false leaves the decision to CheckValue (which
// records the fault with its path). Spares the path bookkeeping for the common case.
template <class T>
bool SurelyPasses(const Element& e) {
  using simdjson::dom::element_type;
  if constexpr (std::is_same_v<T, bool>) {
    return e.type() == element_type::BOOL;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return e.type() == element_type::STRING;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    using N = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (e.type() != element_type::INT64) return false;
    int64_t v = 0;
    if (e.get_int64().get(v)) return false;
    if constexpr (std::is_signed_v<N>)
      return v >= static_cast<int64_t>(std::numeric_limits<N>::min()) &&
             v <= static_cast<int64_t>(std::numeric_limits<N>::max());
    else
      return v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<N>::max());
  } else if constexpr (std::is_floating_point_v<T>) {
    auto t = e.type();
    if (t == element_type::INT64 || t == element_type::UINT64) return true;
    if (t != element_type::DOUBLE) return false;
    if constexpr (std::is_same_v<T, float>) {
      double d = 0;
      if (e.get_double().get(d)) return false;
      return std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
    }
    return true;
  } else {
    return false;
  }
}

class FieldChecker {
 public:
  FieldChecker(simdjson::dom::object obj, ReadContext& ctx) : obj_(obj), it_(obj.begin()), end_(obj.end()), ctx_(ctx) {}

  template <class T>
  FieldChecker& Field(std::string_view name, T&) {
    Element e;
    if (ctx_.Failed() || !Find(name, e) || e.is_null()) return *this;
    if (SurelyPasses<T>(e)) return *this;
    ctx_.PushKey(name);
    CheckValue<T>(e, ctx_);
    ctx_.Pop();
    return *this;
  }
  // The member a reader's Field would take (not null), found the same way.
  bool Take(std::string_view name, Element& out) { return !ctx_.Failed() && Find(name, out) && !out.is_null(); }
  template <class T>
  FieldChecker& Named(std::string_view name, T&) {
    Element e;
    if (ctx_.Failed() || !Find(name, e) || e.is_null()) return *this;
    ctx_.PushKey(name);
    T scratch{};
    ReadNamed(e, scratch, ctx_);
    ctx_.Pop();
    return *this;
  }

 private:
  bool Find(std::string_view name, Element& out) {
    if (it_ != end_ && SameName(it_.key(), name)) {
      out = it_.value();
      ++it_;
      return true;
    }
    for (auto it = obj_.begin(); it != end_; ++it) {
      if (SameName(it.key(), name)) {
        out = it.value();
        it_ = it;
        ++it_;
        return true;
      }
    }
    return false;
  }
  simdjson::dom::object obj_;
  simdjson::dom::object::iterator it_, end_;
  ReadContext& ctx_;
};

template <class T>
void CheckValue(const Element& e, ReadContext& ctx) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    T scratch{};
    ReadValue(e, scratch, ctx);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!e.is_string()) ctx.Fail("expected a string");
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    simdjson::dom::array arr;
    if (e.get_array().get(arr)) return ctx.Fail("expected an array");
    std::size_t i = 0;
    for (auto item : arr) {
      if constexpr (IsStdArray<T>::value) {
        if (i >= std::tuple_size_v<T>) break;
      }
      if (item.is_null() || SurelyPasses<typename T::value_type>(item)) {
        ++i;
        continue;
      }
      ctx.PushIndex(i++);
      CheckValue<typename T::value_type>(item, ctx);
      ctx.Pop();
      if (ctx.Failed()) return;
    }
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object");
    float x = 0;
    FieldChecker fc(obj, ctx);
    fc.Field("x", x).Field("y", x).Field("z", x);
  } else if constexpr (requires { T::CheckJson(e, ctx); }) {
    T::CheckJson(e, ctx);
  } else if constexpr (requires(T& t) { t.ReadJson(e, ctx); }) {
    T scratch{};
    scratch.ReadJson(e, ctx);
  } else {
    static_assert(Record<T>, "no JSON form for this type: give it Fields()");
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object");
    FieldChecker fc(obj, ctx);
    CheckProbe<T>().Fields(fc);
  }
}

// Parses text into a simdjson document. Parsers are reused per thread (their buffers are the
// expensive part); a document holds its parser until it is destroyed, so documents may nest.
class Document {
 public:
  Document();
  ~Document();
  // False when the text is not JSON (error holds the parser's message).
  bool Parse(std::string_view text, std::string& error);
  Element Root() const { return root_; }

 private:
  std::unique_ptr<simdjson::dom::parser> parser_;
  Element root_;
};

template <class T>
ReadResult FromJson(std::string_view text, T& out) {
  Document doc;
  std::string err;
  if (!doc.Parse(text, err)) return ReadResult{false, "$", "not valid JSON: " + err};
  ReadContext ctx;
  ReadValue(doc.Root(), out, ctx);
  return ctx.Result();
}

// Whether a text reads as a T, without building one.
template <class T>
ReadResult Check(std::string_view text) {
  Document doc;
  std::string err;
  if (!doc.Parse(text, err)) return ReadResult{false, "$", "not valid JSON: " + err};
  ReadContext ctx;
  CheckValue<T>(doc.Root(), ctx);
  return ctx.Result();
}

template <class T>
void CheckWritten(Writer& w, std::size_t at) {
  // A fault in the writing already stands; the text is not worth a parse.
  if (w.Failed()) return;
  std::string_view text(w.Out());
  text.remove_prefix(at);
  if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  Document doc;
  std::string err;
  if (!doc.Parse(text, err)) return w.Fault("its own form is not one JSON value: " + err);
  ReadContext ctx;
  CheckValue<T>(doc.Root(), ctx);
  if (ctx.Failed()) {
    ReadResult r = ctx.Result();
    w.Fault(r.message, std::string_view(r.path).substr(1));
  }
}

// Reads into a copy and only then replaces out, so a failed read leaves out untouched.
template <class T>
ReadResult FromJsonAtomic(std::string_view text, T& out) {
  T tmp = out;
  auto r = FromJson(text, tmp);
  if (r) out = std::move(tmp);
  return r;
}

// Pretty-prints a JSON text (tools and support).
std::string Pretty(std::string_view json, bool& ok);

}  // namespace thornveil::engine::json
