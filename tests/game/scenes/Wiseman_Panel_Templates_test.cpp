// The resource wiseman's and the healer's offer panels as the spawner builds them: their watch-ad
// and close buttons and their texts are the panel's own, so a tap on the button reaches the offer.
#include "game/scenes/Wiseman_Panel_Templates.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/visitors/Wiseman_Healer_Panel.hpp"
#include "game/visitors/Wiseman_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WisemanPanelTemplatesTest : public testing::EngineTest {
 protected:
  WisemanPanelTemplatesTest() { Wiseman_Panel_Templates::RegisterTemplates(); }
  template <class P>
  P* Build(const char* key) {
    const Template t{key, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&t, nullptr, true);
    return o ? o->GetComponent<P>() : nullptr;
  }
  static void ExpectWired(const char* key, const Handle<Button>& watch, const Handle<Button>& close,
                          const Handle<Text>& description, const Handle<Text>& smallBar) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(watch);
    ASSERT_TRUE(close);
    EXPECT_EQ(watch->gameObject().Name(), "WatchAdsButton");
    EXPECT_EQ(close->gameObject().Name(), "Close");
    EXPECT_TRUE(description);
    EXPECT_TRUE(smallBar);
  }
};

TEST_F(WisemanPanelTemplatesTest, TheResourceAndHealerPanelsOwnTheirButtonsAndTexts) {
  auto* resource = Build<Wiseman_Panel>("panel_wiseman");
  ASSERT_NE(resource, nullptr);
  ExpectWired("panel_wiseman", resource->btnWatchAds, resource->btnClose, resource->_descriptionText,
              resource->_smallBarText);
  EXPECT_EQ(resource->_adType, Save::AdType::Wiseman);
  auto* healer = Build<Wiseman_Healer_Panel>("panel_wiseman_healer");
  ASSERT_NE(healer, nullptr);
  ExpectWired("panel_wiseman_healer", healer->btnWatchAds, healer->btnClose, healer->_descriptionText,
              healer->_smallBarText);
  EXPECT_EQ(healer->_adType, Save::AdType::Wiseman);
}

}  // namespace
}  // namespace thornveil
