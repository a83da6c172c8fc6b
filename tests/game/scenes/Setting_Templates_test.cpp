#include "game/scenes/Setting_Templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/services/Setting_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class SettingTemplatesTest : public testing::EngineTest {
 protected:
  SettingTemplatesTest() {
    Prefs::Open(data_.Path());
    SaveStatic::SetSave(&save_);
    Localization::Reset();
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization"))
      if (e.path().extension() == ".csv") {
        EXPECT_TRUE(Localization::LoadTable(e.path())) << e.path();
      }
    TemplateLibrary::Reset();
    Setting_Templates::RegisterTemplates();
  }
  ~SettingTemplatesTest() override {
    TemplateLibrary::Reset();
    Localization::Reset();
    SaveStatic::SetSave(nullptr);
    Prefs::Close();
  }
  GameObject* Make(const char* key) {
    Template t{key, nullptr};
    GameObject* root = TemplateLibrary::Instantiate(&t);
    StepFrames(1);
    return root;
  }
  // The shown texts that come from keys, as the player reads them.
  static std::set<std::string> Captions(GameObject* root) {
    std::set<std::string> out;
    for (auto* l : root->GetComponentsInChildren<Localize>()) out.insert(l->gameObject().GetComponent<Text>()->text());
    return out;
  }
  Save save_;
};

// The captions are keys: they read in the player's language, and a panel opened after the
// player picked another language reads in that one.
TEST_F(SettingTemplatesTest, TheSettingsPanelReadsInThePlayersLanguageAndFollowsAChange) {
  ASSERT_TRUE(Localization::SetLanguageAndCode("English", "en"));
  GameObject* root = Make("panel_setting");
  ASSERT_NE(root, nullptr);
  auto* panel = root->GetComponent<Setting_Panel>();
  panel->ShowPanel(0, true);
  StepSeconds(1.0);
  auto english = Captions(root);
  for (const char* caption : {"Settings", "Language", "Delete account", "On", "Off", "What's new"})
    EXPECT_TRUE(english.count(caption)) << caption;

  panel->HidePanel(true);
  StepSeconds(1.0);
  ASSERT_TRUE(Localization::SetLanguageAndCode("Japanese", "ja"));
  panel->ShowPanel(0, true);
  StepSeconds(1.0);
  auto japanese = Captions(root);
  for (const char* caption : {"設定", "言語", "アカウント削除", "オン", "オフ", "新着情報"})
    EXPECT_TRUE(japanese.count(caption)) << caption;
  // Brand names may stay as they are; nothing else is left in English.
  for (auto& caption : japanese)
    EXPECT_TRUE(!english.count(caption) || caption == "Twitter" || caption == "Facebook") << caption;
}

// The sign-in caption changes key, not text, so showing the button keeps the signed-in state.
TEST_F(SettingTemplatesTest, TheSignInCaptionKeepsItsStateWhenShownInTheChosenLanguage) {
  ASSERT_TRUE(Localization::SetLanguageAndCode("Japanese", "ja"));
  GameObject* root = Make("panel_setting");
  auto* panel = root->GetComponent<Setting_Panel>();
  panel->ShowPanel(0, true);
  StepSeconds(1.0);
  ASSERT_TRUE(panel->_appleConnectText);
  EXPECT_EQ(panel->_appleConnectText->text(), "Appleでサインイン");
  panel->OnAppleSignIn(false);
  EXPECT_EQ(panel->_appleConnectText->text(), "サインアウト");
  // Where the button is shown, showing it does not bring the signed-out caption back.
  panel->_appleConnectButton->gameObject().SetActive(false);
  panel->_appleConnectButton->gameObject().SetActive(true);
  EXPECT_EQ(panel->_appleConnectText->text(), "サインアウト");
  panel->OnAppleSignOut(false);
  EXPECT_EQ(panel->_appleConnectText->text(), "Appleでサインイン");
}

// A key no table has would leave its caption empty.
TEST_F(SettingTemplatesTest, EveryCaptionOfEveryPanelNamesAKeyTheTablesHave) {
  for (const char* key : {"panel_setting", "panel_do_not_sell", "panel_restore_purchase", "panel_mail_box",
                          "panel_email_us", "panel_what_new", "panel_more_games", "panel_account_deletion",
                          "panel_facebook", "panel_reviewman", "panel_language"}) {
    GameObject* panel = Make(key);
    ASSERT_NE(panel, nullptr) << key;
    for (auto* l : panel->GetComponentsInChildren<Localize>(true)) {
      EXPECT_TRUE(Localization::HasTerm(l->Term())) << key << ": " << l->Term();
      EXPECT_FALSE(l->gameObject().GetComponent<Text>()->text().empty()) << key << ": " << l->Term();
    }
  }
}

}  // namespace
}  // namespace thornveil
