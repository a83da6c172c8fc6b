/*
 * Tests the JSON writer and reader through small types that list their members in a Fields
 * template or write and read a form of their own. The first half covers plain writing and reading:
 * exact text, round trips, defaults, and faults reported with a path to the member. The second
 * half covers ToJsonChecked, which writes and judges in one go. Its verdict is compared with that
 * of Check run on the text from ToJson, so the two must be kept in step whenever the reader's
 * rules change.
 */
#include "engine/json/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace thornveil::engine::json {

// The values run Stone 0, Wood 1, Gold 2; the numeric cases below rely on that order.
enum class Kind : std::uint8_t { Stone, Wood, Gold };

// Stands outside the unnamed namespace below, because a template can be specialized only in a
// namespace that encloses it. The table supplies the text for members visited with Named.
template <>
struct EnumNames<Kind> {
  static constexpr std::pair<Kind, std::string_view> entries[] = {
      {Kind::Stone, "Stone"}, {Kind::Wood, "Wood"}, {Kind::Gold, "Gold"}};
};

namespace {

struct Inner {
  int n = 3;
  std::string label = "x";
  // One template serves both directions: the visitor decides whether a member is written or read.
  // Each call returns the visitor, so the chain's order is the order of visiting.
  template <class V>
  void Fields(V& v) {
    v.Field("n", n).Field("label", label);
  }
  bool operator==(const Inner&) const = default;
};

// Members deliberately not in alphabetical order: output follows declaration.
struct Record {
  int zeta = 1;
  std::string alpha = "a";
  float ratio = 0.5f;
  double big = 2.0;
  bool on = false;
  std::vector<int> list;
  Inner inner;
  Kind kind = Kind::Stone;
  Kind named = Kind::Wood;
  std::vector<Inner> items;
  std::int8_t small = 0;
  unsigned count = 0;
  // A member left out here would be neither written nor read, and the round-trip test would notice
  // only if it held a non-default value. Kind is visited twice on purpose of contrast: Field
  // writes its number, Named writes its name.
  template <class V>
  void Fields(V& v) {
    v.Field("zeta", zeta)
        .Field("alpha", alpha)
        .Field("ratio", ratio)
        .Field("big", big)
        .Field("on", on)
        .Field("list", list)
        .Field("inner", inner)
        .Field("kind", kind)
        .Named("named", named)
        .Field("items", items)
        .Field("small", small)
        .Field("count", count);
  }
  // Compares member by member, so a Record holding NaN is not equal even to itself.
  bool operator==(const Record&) const = default;
};

TEST(Json, WritesCompactlyInDeclarationOrder) {
  Record r;
  // Whole floating-point values are written without a fraction, so 2.0 appears as 2.
  EXPECT_EQ(ToJson(r), R"({"zeta":1,"alpha":"a","ratio":0.5,"big":2,"on":false,"list":[],"inner":{"n":3,"label":"x"},)"
                       R"("kind":0,"named":"Wood","items":[],"small":0,"count":0})");
}

TEST(Json, RoundTripsEveryFieldKind) {
  Record r;
  r.zeta = -42;
  r.alpha = "Thornveil \xE0\xB8\x81 \xE6\x9D\x91";  // Thai and CJK stay as UTF-8
  r.ratio = 0.1f;
  r.big = 1e300;
  r.on = true;
  r.list = {1, -2, 3};
  r.inner = {9, "nine"};
  r.kind = Kind::Gold;
  r.named = Kind::Stone;
  r.items = {{1, "one"}, {2, "two"}};
  // The lowest value of a signed 8-bit integer; the count below is too large for a signed 32-bit
  // one. Both ends would break if the reader narrowed through the wrong type.
  r.small = -128;
  r.count = 4000000000u;
  Record back;
  ASSERT_TRUE(FromJson(ToJson(r), back));
  EXPECT_EQ(back, r);
  EXPECT_NE(ToJson(r).find("\"named\":\"Stone\""), std::string::npos);
}

TEST(Json, FloatsAreShortestTextThatReadsBackBitForBit) {
  struct FloatCase {
    float v;
    const char* text;
  };
  // The exact text matters as well as the value: a third needs eight digits as a float, and 0.1f
  // must not turn into the long decimal of its double conversion.
  for (auto c : {FloatCase{0.1f, "0.1"}, FloatCase{1.0f / 3.0f, "0.33333334"}, FloatCase{1e-7f, "1e-07"},
                 FloatCase{3.4028235e38f, "3.4028235e+38"}, FloatCase{100.0f, "100"}, FloatCase{-2.5f, "-2.5"}}) {
    EXPECT_EQ(ToJson(c.v), c.text);
    float back = 0;
    ASSERT_TRUE(FromJson(ToJson(c.v), back));
    // Compares the bytes, since == would also accept 0.0 for -0.0.
    EXPECT_EQ(std::memcmp(&back, &c.v, sizeof back), 0) << c.text;
  }
  struct DoubleCase {
    double v;
    const char* text;
  };
  // The list includes 5e-324, the smallest positive double, which is subnormal and must not be
  // read as zero or refused as out of range.
  for (auto c : {DoubleCase{0.1, "0.1"}, DoubleCase{1.0 / 3.0, "0.3333333333333333"}, DoubleCase{1e300, "1e+300"},
                 DoubleCase{5e-324, "5e-324"}, DoubleCase{123456789.125, "123456789.125"}}) {
    EXPECT_EQ(ToJson(c.v), c.text);
    double back = 0;
    ASSERT_TRUE(FromJson(ToJson(c.v), back));
    EXPECT_EQ(back, c.v) << c.text;
  }
}

TEST(Json, NonFiniteNumbersStillWriteAReadableDocument) {
  Record r;
  // JSON has no spelling for NaN or infinity, so the writer has to put something else that the
  // reader accepts.
  r.ratio = std::numeric_limits<float>::quiet_NaN();
  r.big = std::numeric_limits<double>::infinity();
  Record back;
  auto result = FromJson(ToJson(r), back);
  ASSERT_TRUE(result) << result.ToString();
  EXPECT_TRUE(std::isfinite(back.ratio));
  EXPECT_TRUE(std::isfinite(back.big));
  for (float f : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    float out = 0;
    auto fr = FromJson(ToJson(f), out);
    ASSERT_TRUE(fr) << ToJson(f) << " " << fr.ToString();
    // An infinity comes back as the largest finite float; fabs lets one check serve both signs.
    EXPECT_EQ(std::fabs(out), std::numeric_limits<float>::max());
  }
}

TEST(Json, ReadingIgnoresUnknownMembersAndKeepsDefaultsForMissingOnes) {
  Record r;
  // The unknown member holds nested values that must be skipped whole. A null leaves a member as
  // it was, and the inner object is merged: label changes while n keeps its 3.
  auto result =
      FromJson(R"({"extra":{"deep":[1,{"x":null}]},"count":7,"alpha":"b","inner":{"label":"y"},"on":null})", r);
  ASSERT_TRUE(result) << result.ToString();
  EXPECT_EQ(r.alpha, "b");
  EXPECT_EQ(r.count, 7u);
  EXPECT_EQ(r.inner.label, "y");
  EXPECT_EQ(r.inner.n, 3);
  EXPECT_EQ(r.zeta, 1);
  EXPECT_EQ(r.ratio, 0.5f);
  EXPECT_FALSE(r.on);
  EXPECT_EQ(r.named, Kind::Wood);
}

TEST(Json, FaultsGiveAnErrorValueNamingTheJsonPath) {
  struct Case {
    const char* text;
    const char* path;
  };
  // In a path, $ is the whole document, a dot leads to a member and [i] to an array element
  // counted from 0. Null elements are accepted, so in [1,null,2.5] the fault is at index 2. The
  // float limit is tight: 3.4028235e38 is read elsewhere in these tests, while 3.4028236e38 is
  // refused. The largest unsigned 64-bit number must be refused for count rather than cut down to
  // 32 bits.
  const Case cases[] = {
      {R"({"zeta":)", "$"},
      {"", "$"},
      {"not json", "$"},
      {"[1,2]", "$"},
      {R"({"zeta":"one"})", "$.zeta"},
      {R"({"zeta":1.5})", "$.zeta"},
      {R"({"zeta":99999999999})", "$.zeta"},
      {R"({"inner":{"n":true}})", "$.inner.n"},
      {R"({"inner":[]})", "$.inner"},
      {R"({"list":[1,2,"x"]})", "$.list[2]"},
      {R"({"items":[{},{"label":5}]})", "$.items[1].label"},
      {R"({"small":300})", "$.small"},
      {R"({"count":-1})", "$.count"},
      {R"({"ratio":1e300})", "$.ratio"},
      {R"({"ratio":3.4028236e38})", "$.ratio"},
      {R"({"named":"Iron"})", "$.named"},
      {R"({"on":"yes"})", "$.on"},
      {R"({"kind":999})", "$.kind"},
      {R"({"count":18446744073709551615})", "$.count"},
      {R"({"list":[1,2,3,true]})", "$.list[3]"},
      {R"({"list":[1,null,2.5]})", "$.list[2]"},
      {R"({"alpha":"x","zeta":1,"alpha":5})", "$.alpha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Record r;
    auto result = FromJson(c.text, r);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.path, c.path);
    // A failed result carries a message as well as a path, so callers can report it without a
    // fallback text.
    EXPECT_FALSE(result.message.empty());
  }
}

TEST(Json, AnEmptyViewWithNoStorageIsRefusedCleanly) {
  Record r;
  // A default string_view has a null data pointer and size 0, unlike the empty literal in the
  // table above, which points at storage.
  auto result = FromJson(std::string_view{}, r);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.path, "$");
}

TEST(Json, DeeplyNestedTextIsAnErrorNotACrash) {
  // The brackets are balanced, so it is the depth that is tested: a reader recursing without a
  // limit could run out of stack here.
  std::string text(100000, '[');
  text += std::string(100000, ']');
  Record r;
  EXPECT_FALSE(FromJson(text, r));
}

TEST(Json, FailedAtomicReadLeavesTheTargetUntouched) {
  Record r;
  r.alpha = "kept";
  // One member is good and the other bad, so a read that stored values as it went could leave
  // alpha changed.
  auto result = FromJsonAtomic(R"({"alpha":"changed","zeta":"bad"})", r);
  EXPECT_FALSE(result);
  EXPECT_EQ(r.alpha, "kept");
  EXPECT_TRUE(FromJsonAtomic(R"({"alpha":"changed"})", r));
  EXPECT_EQ(r.alpha, "changed");
}

TEST(Json, InvalidUtf8NeverProducesAnUnreadableDocument) {
  Record r;
  // Mixes bytes that cannot occur in UTF-8, a lead byte without its continuation, an encoded
  // surrogate and one valid four-byte character. Writing must repair the first three and keep the
  // last.
  r.alpha = std::string("ok\xFF\xFE mid \xC3") + "\xED\xA0\x80" + "\xF0\x9F\x98\x80";  // last one is valid
  std::string text = ToJson(r);
  Record back;
  auto result = FromJson(text, back);
  ASSERT_TRUE(result) << result.ToString();
  EXPECT_EQ(back.alpha.rfind("ok", 0), 0u);
  // These three bytes are U+FFFD, the replacement character, in UTF-8.
  EXPECT_NE(back.alpha.find("\xEF\xBF\xBD"), std::string::npos);
  EXPECT_NE(back.alpha.find("\xF0\x9F\x98\x80"), std::string::npos);
  EXPECT_EQ(back.alpha.find('\xFF'), std::string::npos);
}

TEST(Json, InvalidUtf8InTheInputIsAnError) {
  Record r;
  // Reading is stricter than writing: the writer replaces a bad byte, the reader refuses the text.
  EXPECT_FALSE(FromJson("{\"alpha\":\"\xFF\"}", r));
}

TEST(Json, ControlCharactersAndQuotesAreEscapedAndRoundTrip) {
  Record r;
  // The zero is appended as a char because a string built from a literal pointer stops at the
  // first zero byte. The text after it shows that nothing is cut off there.
  r.alpha = std::string("line\nquote\" back\\ tab\t bell\x01 nul") + '\0' + "end";
  std::string text = ToJson(r);
  EXPECT_NE(text.find(R"(\u0001)"), std::string::npos);
  EXPECT_NE(text.find(R"(\u0000)"), std::string::npos);
  Record back;
  ASSERT_TRUE(FromJson(text, back));
  EXPECT_EQ(back.alpha, r.alpha);
}

TEST(Json, NamedEnumWithoutANameKeepsItsNumber) {
  Record r;
  // The name table has no entry for 7, so the number is written instead, and the reader takes a
  // number where it would otherwise expect a name.
  r.named = static_cast<Kind>(7);
  std::string text = ToJson(r);
  EXPECT_NE(text.find("\"named\":7"), std::string::npos);
  Record back;
  ASSERT_TRUE(FromJson(text, back));
  EXPECT_EQ(back.named, static_cast<Kind>(7));
}

TEST(Json, EveryFormAReaderTakesReadsTheSameWhereverItsMemberStands) {
  struct Case {
    const char* text;
    // Applied to a default Record, it sets just what the text should change; the whole-record
    // comparison then also catches members changed by mistake.
    void (*expect)(Record&);
  };
  const Case cases[] = {
      {R"({"count":7,"small":-3,"inner":{"label":"L","n":4},"zeta":5})",
       [](Record& r) {
         r.count = 7;
         r.small = -3;
         r.inner = {4, "L"};
         r.zeta = 5;
       }},
      {R"({"zeta":9,"x":[{"zeta":1}],"alpha":"q","on":true})",
       [](Record& r) {
         r.zeta = 9;
         r.alpha = "q";
         r.on = true;
       }},
      // A repeated member: the first one, unless the reader already stands past it.
      {R"({"zeta":1,"zeta":2})", [](Record& r) { r.zeta = 1; }},
      {R"({"alpha":"a1","zeta":4,"alpha":"a2"})",
       [](Record& r) {
         // Members are sought in declared order. Zeta comes first and is found second in the text,
         // and the search for alpha goes on from there, so it meets a2 before a1.
         r.zeta = 4;
         r.alpha = "a2";
       }},
      {R"({"zeta":3.0,"count":2.0,"small":-128,"kind":2.0})",
       [](Record& r) {
         // A number with a zero fraction is accepted for an integer, whereas 1.5 is refused in the
         // fault table.
         r.zeta = 3;
         r.count = 2;
         r.small = -128;
         r.kind = Kind::Gold;
       }},
      {R"({"ratio":2,"big":-7,"count":4294967295})",
       [](Record& r) {
         r.ratio = 2.0f;
         r.big = -7.0;
         r.count = 4294967295u;
       }},
      {R"({"ratio":3.4028235e38,"big":1e-300})",
       [](Record& r) {
         r.ratio = std::numeric_limits<float>::max();
         r.big = 1e-300;
       }},
      {R"({"list":[1,null,3],"alpha":null,"ratio":null,"items":[null,{"n":2}]})",
       [](Record& r) {
         // A null element still takes its place in the array, with a default value: 0 for an int,
         // a default Inner for an object. A null member just keeps its default.
         r.list = {1, 0, 3};
         r.items = {Inner{}, Inner{2, "x"}};
       }},
      {R"({"named":2,"kind":1})",
       [](Record& r) {
         r.named = Kind::Gold;
         r.kind = Kind::Wood;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Record expected;
    c.expect(expected);
    Record r;
    auto result = FromJson(c.text, r);
    ASSERT_TRUE(result) << result.ToString();
    EXPECT_EQ(r, expected);
    EXPECT_EQ(ToJson(r), ToJson(expected));
  }
}

// ---------------------------------------------------------------- checking while writing

// A value whose text a test scripts call by call, as a type with a form of its own writes it. It
// declares its text checked as written and reads anything, so only the checking writer's own
// checks of the text stand between it and a parse.
struct Scripted {
  // A plain function pointer, so only lambdas without captures fit. It must be set before the
  // value is written, since WriteJson calls it without a check.
  void (*write)(Writer&) = nullptr;
  static constexpr bool JSON_READS_AS_WRITTEN = true;
  void WriteJson(Writer& w) const { write(w); }
  void ReadJson(const Element&, ReadContext&) {}
};

// The list stands before s, so the writer's path has to leave the array again before a fault in s
// can be named $.s.
struct Holder {
  int a = 1;
  std::vector<Scripted> list;
  Scripted s;
  template <class V>
  void Fields(V& v) {
    v.Field("a", a).Field("list", list).Field("s", s);
  }
};

// A form of its own that its reader refuses: written as text, read as a number.
struct Mismatched {
  int n = 0;
  void WriteJson(Writer& w) const { w.String("seven"); }
  // ReadInt64 reports the wrong kind through ctx and returns false, in which case n keeps its
  // value.
  void ReadJson(const Element& e, ReadContext& ctx) {
    long long v = 0;
    if (ReadInt64(e, v, ctx)) n = static_cast<int>(v);
  }
};

// Huge has its top bit set, which puts it above the largest signed 64-bit number; converted to
// one, it turns negative.
enum class Wide : std::uint64_t { Small = 1, Huge = 0xF000000000000000u };

// Wide starts as Small, which reads back, so m is the only fault in a default Odd.
struct Odd {
  int a = 1;
  Mismatched m;
  Wide wide = Wide::Small;
  template <class V>
  void Fields(V& v) {
    v.Field("a", a).Field("m", m).Field("wide", wide);
  }
};

// Puts Odd inside an array, so that the reported path must include an index.
struct Odds {
  std::vector<Odd> list;
  template <class V>
  void Fields(V& v) {
    v.Field("list", list);
  }
};

// The good value comes first, so the fault must be named at index 1, not at the array.
struct WideOnly {
  std::vector<Wide> wide = {Wide::Small, Wide::Huge};
  template <class V>
  void Fields(V& v) {
    v.Field("wide", wide);
  }
};

TEST(Json, ACheckedWriteWritesTheSameTextAndPassesWhatReadsBack) {
  Record plain;
  Record odd;
  odd.alpha = std::string("bad\xFF utf8, \"quoted\"\n") + '\0';
  odd.ratio = std::numeric_limits<float>::quiet_NaN();
  odd.big = -std::numeric_limits<double>::infinity();
  odd.list = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  odd.items = {{1, "one"}, {}};
  odd.named = static_cast<Kind>(9);
  odd.count = std::numeric_limits<unsigned>::max();
  // A form of its own is parsed back, and passes when its reader takes it.
  struct Fine {
    Mismatched m;
    void WriteJson(Writer& w) const { w.Int(m.n); }
    void ReadJson(const Element& e, ReadContext& ctx) { m.ReadJson(e, ctx); }
  };
  for (const Record* r : {&plain, &odd}) {
    // The old content must be replaced, not appended to, or the comparison with ToJson would fail.
    std::string out = "left over";
    auto check = ToJsonChecked(*r, out);
    EXPECT_TRUE(check) << check.ToString();
    EXPECT_EQ(out, ToJson(*r));
    EXPECT_TRUE(Check<Record>(out));
  }
  std::vector<Fine> fines(3);
  std::string out;
  EXPECT_TRUE(ToJsonChecked(fines, out));
  EXPECT_EQ(out, "[0,0,0]");
}

// Whatever Check refuses of a text, the checking writer refuses as it writes that text, each
// fault at the member where it was made.
TEST(Json, ACheckedWriteRefusesWhatCheckRefusesOfTheSameText) {
  struct Case {
    const char* name;
    void (*write)(Writer&);
    const char* path;
  };
  // Each script breaks one rule of the call order. When a name was already written, the path
  // includes it, as in $.s.k; inside an open array it includes the element.
  const Case cases[] = {
      {"a name inside an array",
       [](Writer& w) {
         w.BeginArray();
         w.Key("k");
         w.Int(1);
         w.EndArray();
       },
       "$.s"},
      {"a value without a name",
       [](Writer& w) {
         w.BeginObject();
         w.Int(1);
         w.EndObject();
       },
       "$.s"},
      {"a name without its value",
       [](Writer& w) {
         w.BeginObject();
         w.Key("k");
         w.EndObject();
       },
       "$.s.k"},
      {"two names in a row",
       [](Writer& w) {
         w.BeginObject();
         w.Key("k");
         w.Key("l");
         w.Int(1);
         w.EndObject();
       },
       "$.s.k"},
      {"an object closed as an array",
       [](Writer& w) {
         w.BeginObject();
         w.EndArray();
       },
       "$.s"},
      {"a close with nothing open",
       [](Writer& w) {
         w.Int(1);
         w.EndArray();
       },
       "$.s"},
      {"no value for the member", [](Writer&) {}, "$.s"},
      {"two values for the member",
       [](Writer& w) {
         w.Int(1);
         w.Int(2);
       },
       "$.s"},
      {"an opening never closed",
       [](Writer& w) {
         w.BeginArray();
         w.Int(1);
       },
       "$.s[0]"},
      {"inserted text that is not JSON", [](Writer& w) { w.Raw("{\"x\":"); }, "$.s"},
      {"a value deeper than a reader takes",
       [](Writer& w) {
         // Far beyond the depth at which reading stops. The real path may repeat [0] many times,
         // so the table gives only its start.
         for (int i = 0; i < 1100; ++i) w.BeginArray();
         w.Int(1);
         for (int i = 0; i < 1100; ++i) w.EndArray();
       },
       "$.s[0]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Holder h;
    h.s.write = c.write;
    // Two valid elements ahead of the faulty member make sure that correct scripted values are not
    // blamed.
    h.list.resize(2, Scripted{[](Writer& w) { w.Int(1); }});
    // Confirms first that the plainly written text is refused; without this the case would not
    // show agreement between the two.
    EXPECT_FALSE(Check<Holder>(ToJson(h)));
    std::string out;
    auto check = ToJsonChecked(h, out);
    EXPECT_FALSE(check);
    // Searching backwards from position 0 can match only there, so this tests that the path begins
    // with the expected one.
    EXPECT_EQ(check.path.rfind(c.path, 0), 0u) << check.ToString();
    EXPECT_FALSE(check.message.empty());
  }
  // At the top: nothing, or more than one value.
  for (auto write : {+[](Writer&) {},
                     +[](Writer& w) {
                       w.BeginObject();
                       w.EndObject();
                       w.Int(2);
                     }}) {
    // The unary plus turned both lambdas into the same function pointer type, which the braced
    // list in the loop needs.
    Scripted s{write};
    EXPECT_FALSE(Check<Scripted>(ToJson(s)));
    std::string out;
    EXPECT_FALSE(ToJsonChecked(s, out));
  }
}

// Nested arrays (empty, or holding 1) or objects, as deep as asked.
struct Nest {
  int depth = 0;
  bool objects = false;
  bool inner = false;
  static constexpr bool JSON_READS_AS_WRITTEN = true;
  void WriteJson(Writer& w) const {
    for (int i = 0; i < depth; ++i) {
      if (objects) {
        w.BeginObject();
        w.Key("k");
      } else {
        w.BeginArray();
      }
    }
    // An object level has already written a name and must get a value, so inner makes a difference
    // only for arrays.
    if (objects || inner) w.Int(1);
    for (int i = 0; i < depth; ++i) objects ? w.EndObject() : w.EndArray();
  }
  void ReadJson(const Element&, ReadContext&) {}
};

// The reader's depth limit, at its edge: the checking writer draws it where the parser does.
TEST(Json, ACheckedWriteTakesTheDepthAReaderTakes) {
  for (int depth : {1022, 1023, 1024, 1025}) {
    for (bool objects : {false, true}) {
      for (bool inner : {false, true}) {
        Nest n{depth, objects, inner};
        SCOPED_TRACE(::testing::Message()
                     << depth << (objects ? " objects" : " arrays") << (inner ? " holding 1" : ""));
        std::string out;
        // States no expected verdict, only that both ways agree, so the test holds the writer to
        // the parser's limit without repeating that limit.
        EXPECT_EQ(static_cast<bool>(ToJsonChecked(n, out)), static_cast<bool>(Check<Nest>(ToJson(n))));
      }
    }
  }
}

// What a reader's type checks refuse: a form of its own that its reader does not take, and an
// enumeration too large for the signed number it is written as. Both are named where they are.
TEST(Json, ACheckedWriteRefusesValuesItsReaderRefuses) {
  Odd odd;
  auto expected = Check<Odd>(ToJson(odd));
  ASSERT_FALSE(expected);
  std::string out;
  auto check = ToJsonChecked(odd, out);
  EXPECT_FALSE(check);
  EXPECT_EQ(check.path, "$.m");
  EXPECT_EQ(check.path, expected.path);
  // The message must match too, so a caller sees the same report whichever way the fault was
  // found.
  EXPECT_EQ(check.message, expected.message);

  Odds odds;
  odds.list.resize(3);
  check = ToJsonChecked(odds, out);
  // All three elements are faulty; the first one is reported.
  EXPECT_EQ(check.path, "$.list[0].m");
  EXPECT_EQ(check.path, Check<Odds>(ToJson(odds)).path);

  WideOnly wide;
  expected = Check<WideOnly>(ToJson(wide));
  ASSERT_FALSE(expected);
  check = ToJsonChecked(wide, out);
  EXPECT_FALSE(check);
  EXPECT_EQ(check.path, "$.wide[1]");
  EXPECT_EQ(check.path, expected.path);
  // Drops Huge and leaves Small, which shows that the enumeration itself is acceptable and only
  // the large value was not.
  wide.wide.pop_back();
  EXPECT_TRUE(ToJsonChecked(wide, out));
  EXPECT_TRUE(Check<WideOnly>(out));
}

}  // namespace
}  // namespace thornveil::engine::json
