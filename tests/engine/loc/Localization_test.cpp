/*
 * Checks translation lookup, language choice, placeholder filling and the label component against
 * one small table in three languages. Localization holds its terms and current language
 * statically, so the fixture resets it before and after its tests and loads the table anew. The
 * chosen language is also remembered in Prefs, which is how it outlasts a reset.
 */
#include "engine/loc/Localization.hpp"

#include "engine/loc/Localize.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// The first row names the languages and the Code row gives their codes; the other rows are terms.
// The empty cells of only_english force the fallback to English. The last row needs its quotes
// because the text holds a comma, and a doubled quote inside stands for one.
constexpr const char* TERMS =
    "Key,English,Thai,Spanish\n"
    "Code,en,th,es\n"
    "toggle_on,On,เปิด,Activado\n"
    "only_english,Only English,,\n"
    "\"quoted\",\"A, B and \"\"C\"\"\",,\n";

class LocalizationTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadTableText(TERMS));
  }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, LooksUpInTheCurrentOrAGivenLanguageAndFallsBackToEnglish) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("toggle_on"), "On");
  EXPECT_EQ(Localization::GetTranslation("toggle_on", "Thai"), "เปิด");
  EXPECT_EQ(Localization::GetTranslation("only_english", "Spanish"), "Only English");
  EXPECT_EQ(Localization::GetTranslation("quoted"), "A, B and \"C\"");
  // A term nobody wrote never shows its key.
  EXPECT_EQ(Localization::GetTranslation("missing_term"), "");
}

TEST_F(LocalizationTest, SelectsByNameAndCodeAndRemembersAcrossRuns) {
  EXPECT_TRUE(Localization::SetLanguageAndCode("Spanish", "es"));
  EXPECT_EQ(Localization::GetTranslation("toggle_on"), "Activado");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "es");
  // An unknown language is refused and the one chosen before stays current.
  EXPECT_FALSE(Localization::SetLanguageAndCode("Klingon", "tlh"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
  // A new run: the tables are read again and the remembered language comes back.
  Prefs::Close();
  // The same path is opened again, so Spanish can only come back from what was stored, not from
  // the state that Reset clears.
  Prefs::Open(data_.Path());
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText(TERMS));
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
  EXPECT_EQ(Localization::GetLanguageFromCode("th"), "Thai");
}

TEST(LocalizationFormat, FillsNumberedPlaceholdersAndLeavesBadOnesAsWritten) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Two arguments make 0 and 1 the usable numbers, so {2} stays as written.
  const std::vector<std::string> args{"5m", "gold"};
  const Case cases[] = {
      {"Available in {0}", "Available in 5m"},
      {"{1} in {0}, {1}!", "gold in 5m, gold!"},
      {"{2} is missing", "{2} is missing"},
      {"{x} {} {-1} {0", "{x} {} {-1} {0"},
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::Format(c.pattern, args), c.expected) << c.pattern;
}

TEST_F(LocalizationTest, BrokenTableIsRefusedAndChangesNothing) {
  EXPECT_FALSE(Localization::LoadTableText("Key,English\nCode,en\nnew_term,\"unclosed\n"));
  EXPECT_FALSE(Localization::HasTerm("new_term"));
  EXPECT_FALSE(Localization::LoadTableText("Term,English\n"));
  // Still English, Thai and Spanish from SetUp: neither refused table replaced the loaded one.
  EXPECT_EQ(Localization::Languages().size(), 3u);
}

TEST_F(LocalizationTest, LocalizeComponentFollowsTheLanguageAtOnce) {
  auto* o = GameObject::Create("Label", nullptr, false);
  auto* text = o->AddComponent<Text>();
  o->AddComponent<Localize>("toggle_on");
  // The label is activated only once both components are on it, so the first translation finds the
  // Text in place.
  o->SetActive(true);
  EXPECT_EQ(text->text(), "On");
  Localization::SetLanguageAndCode("Thai", "th");
  EXPECT_EQ(text->text(), "เปิด");
  o->SetActive(false);
  Localization::SetLanguageAndCode("Spanish", "es");
  EXPECT_EQ(text->text(), "เปิด");
  o->SetActive(true);  // catches up when shown again
  EXPECT_EQ(text->text(), "Activado");
}

}  // namespace
}  // namespace thornveil::engine
