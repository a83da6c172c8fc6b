#include "game/scenes/Shop_Templates.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/ShopInfo.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A catalogue of one or two records of each kind, the game's text tables and the window built
// from its template on a screen-sized canvas.
class ShopTemplatesTest : public testing::EngineTest {
 protected:
  ShopTemplatesTest() {
    Localization::Reset();
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization"))
      if (e.path().extension() == ".csv") {
        EXPECT_TRUE(Localization::LoadTable(e.path())) << e.path();
      }
    auto db = std::make_shared<Game_Database>();
    for (const char* uid : {"HB_BUILDER", "HB_FARMER"}) {
      IAP_Hiring_Board_Data r;
      r.uid = uid;
      r.isActive = true;
      r.costOrReward = 20;
      db->iap_Hiring_Board_Datas.push_back(r);
    }
    for (const char* uid : {"IAP_009", "GEM_SMALL"}) {
      IAP_Gem_Data r;
      r.uid = uid;
      r.isActive = true;
      db->iap_Gem_Datas.push_back(r);
    }
    for (const char* uid : {"IAP_018", "IAP_043"}) {
      IAP_Other_Data r;
      r.uid = uid;
      r.isActive = true;
      db->iap_Other_Datas.push_back(r);
    }
    IAP_Pack_Data pack;
    pack.uid = "IAP_002";
    db->iap_Pack_Datas.push_back(pack);
    // Supplies after the scroll targets, so the view can bring them to any height.
    for (const char* uid : {"RES_WOOD", "IAP_019", "IAP_014", "RES_A", "RES_B", "RES_C", "RES_D", "RES_E"}) {
      IAP_Resource_Data r;
      r.uid = uid;
      r.isActive = true;
      db->iap_Resource_Datas.push_back(r);
    }
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->Save().InitializeWorldData(0, 0);
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
    TemplateLibrary::Reset();
    Shop_Templates::RegisterTemplates();
    GameObject* canvas = GameObject::Create("HudCanvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Of(*canvas)->sizeDelta = {1080, 1920};
    const Template t{Shop_Templates::SHOP_PANEL, nullptr};
    panel_ = TemplateLibrary::Instantiate(&t, canvas)->GetComponent<IAP_Panel>();
    StepFrames(1);
  }
  ~ShopTemplatesTest() override {
    TemplateLibrary::Reset();
    Localization::Reset();
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  static std::vector<std::string> Uids(const std::vector<Handle<IAP_Panel_Item>>& tiles) {
    std::vector<std::string> out;
    for (const auto& h : tiles) out.push_back(h->HasRecord() ? h->UID() : "(ad)");
    return out;
  }
  Scriptable_Object_Holder* holder_ = nullptr;
  IAP_Panel* panel_ = nullptr;
};

// Every record has its tile, hidden and retired ones too; the hiring board, the ad-paid tile
// and the three products other panels scroll to sit in the small list.
TEST_F(ShopTemplatesTest, EveryRecordHasATileAndTheScrollTargetsAreSmall) {
  ASSERT_NE(panel_, nullptr);
  EXPECT_EQ(IAP_Panel::Instance.Get(), panel_);
  EXPECT_EQ(Uids(panel_->iapSmallItems),
            (std::vector<std::string>{"HB_BUILDER", "HB_FARMER", "(ad)", "IAP_009", "IAP_019", "IAP_014"}));
  EXPECT_EQ(Uids(panel_->iapLargeItems),
            (std::vector<std::string>{"IAP_018", "IAP_043", "IAP_002", "GEM_SMALL", "RES_WOOD", "RES_A", "RES_B",
                                      "RES_C", "RES_D", "RES_E"}));
  const IAP_Panel_Item* free = panel_->iapSmallItems[2].Get();
  EXPECT_TRUE(free->_isFreeWorker);
  EXPECT_EQ(free->_uid, Shop_Templates::FREE_WORKER_UID);
  EXPECT_EQ(free->_analyticType, BasePanelStyle2::AnalyticType::FreeWorkerInShop);
  EXPECT_TRUE(free->_adObject && free->_cooldownObject && free->_cooldownText);
  ASSERT_EQ(panel_->_specialOfferObjects.size(), 2u);
  EXPECT_NE(panel_->iapLargeItems[0]->gameObject().FindChild("ShopInfo_Other"), nullptr);
  EXPECT_NE(panel_->iapLargeItems[1]->gameObject().FindChild("ShopInfo_GemTotemUpgrade"), nullptr);
  for (auto* l : panel_->gameObject().GetComponentsInChildren<Localize>(true))
    EXPECT_TRUE(Localization::HasTerm(l->Term())) << l->Term();
}

// Each special tile's info button carries its product, the kind of panel it opens and its own
// button, which the component hooks when the window wakes.
TEST_F(ShopTemplatesTest, InfoButtonsCarryTheirProductTypeAndButton) {
  ASSERT_NE(panel_, nullptr);
  struct Case {
    size_t tile;
    const char* button;
    ShopInfo::InfoType type;
  };
  for (const Case& c : {Case{0, "ShopInfo_Other", ShopInfo::InfoType::Other},
                        Case{1, "ShopInfo_GemTotemUpgrade", ShopInfo::InfoType::GemTotemUpgrade}}) {
    const IAP_Panel_Item* tile = panel_->iapLargeItems[c.tile].Get();
    GameObject* button = tile->gameObject().FindChild(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    const auto* info = button->GetComponent<ShopInfo>();
    ASSERT_NE(info, nullptr) << c.button;
    EXPECT_EQ(info->_infoType, c.type) << c.button;
    EXPECT_EQ(info->_iapOtherData, tile->otherData) << c.button;
    EXPECT_EQ(info->_infoButton.Get(), button->GetComponent<Button>()) << c.button;
    EXPECT_TRUE(button->ActiveSelf()) << c.button;
  }
}

// Opened, the window shows its first tile inside the scroll view, and the scroll to the resource
// offer puts that tile 650 below the view's top.
TEST_F(ShopTemplatesTest, TheOpenWindowShowsItsTilesInsideTheView) {
  panel_->OnShopButtonTap();
  StepFrames(2);
  Rect view, tile;
  float scale = 1.0f;
  RectTransform::Of(*panel_->contentPanel->gameObject().Parent())->Resolve(view, scale);
  RectTransform::Of(panel_->iapSmallItems[0]->gameObject())->Resolve(tile, scale);
  EXPECT_GE(tile.Min().y, view.Min().y);
  EXPECT_LE(tile.Min().y + tile.height, view.Min().y + view.height);
  EXPECT_GE(tile.Min().x, view.Min().x);
  EXPECT_LE(tile.Min().x + tile.width, view.Min().x + view.width);

  // "Yes, not enough" in the request panel: the resource offer 650 below the view's top, and it
  // stays there while the scroll view places its content each frame.
  panel_->Request_Panel_onResourceNotEnough();
  StepFrames(2);
  RectTransform::Of(panel_->iapSmallItems[4]->gameObject())->Resolve(tile, scale);
  ASSERT_EQ(panel_->iapSmallItems[4]->UID(), "IAP_019");
  EXPECT_NEAR(tile.Min().y - view.Min().y, 650.0f, 0.5f);
}

// Hidden tiles take no room: the list ends one margin below its last shown tile, and hiding a
// tile shortens it by that tile and one gap.
TEST_F(ShopTemplatesTest, TheListEndsAtItsLastShownTile) {
  panel_->OnShopButtonTap();
  StepFrames(2);
  RectTransform* content = panel_->contentPanel.Get();
  ASSERT_NE(content, nullptr);
  auto lastShownBottom = [&] {
    float bottom = 0.0f;
    for (GameObject* child : content->gameObject().Children())
      if (child->ActiveSelf()) bottom = std::max(bottom, RectTransform::Of(*child)->ScreenRect().Max().y);
    return bottom;
  };
  const float k = content->ScreenRect().height / content->Size().y;
  EXPECT_NEAR(content->ScreenRect().Max().y, lastShownBottom() + 20.0f * k, 0.5f);
  const float before = content->Size().y;
  GameObject* shown = nullptr;
  for (const auto& h : panel_->iapLargeItems)
    if (h->gameObject().ActiveSelf()) shown = &h->gameObject();
  ASSERT_NE(shown, nullptr) << "no large tile shows";
  const float height = RectTransform::Of(*shown)->sizeDelta.y;
  shown->SetActive(false);
  StepFrames(2);
  EXPECT_NEAR(content->Size().y, before - height - 20.0f, 0.5f);
  EXPECT_NEAR(content->ScreenRect().Max().y, lastShownBottom() + 20.0f * k, 0.5f);
}

}  // namespace
}  // namespace thornveil
