/*
 * Checks what an info button in the shop opens, and which pack uid it picks from the save. The
 * fixture registers templates for four panels, opens the shop through the panel spawner and then
 * taps a button whose type the test has set; the tap is expected to hide the shop and bring up the
 * matching panel with the offer's remaining time. The two pack choices are also tested alone, as
 * functions of a bare save that need no scene. Offers have to be started before the tap, because
 * the button reads their time from the save.
 */
#include "game/shop/ShopInfo.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/AutoBattlerPackManPanel.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"
#include "tests/game/shop/Shop_Offer_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Info = ShopInfo::InfoType;
using Type = PanelSpawner::PanelType;

// Registers a template that adds a panel of type T with one body object to show and hide. The
// extra texts are chosen with if constexpr, since a plain if would need _timerText and _priceText
// to exist in all four panel types.
template <class T>
void RegisterPanel(const std::string& key) {
  TemplateLibrary::Register(key, [](GameObject& root) {
    auto* body = GameObject::Create("Body", &root);
    auto* panel = root.AddComponent<T>();
    panel->objsPanel = {Handle<GameObject>(body)};
    panel->objsPanelToHide = {Handle<GameObject>(body)};
    // A countdown needs its text: without one the panel hides at once.
    if constexpr (std::is_same_v<T, ShopInformationPanel>)
      panel->_timerText = Handle<Text>(GameObject::Create("Timer", body)->AddComponent<Text>());
    if constexpr (std::is_same_v<T, GemTotemUpgradePanel>)
      panel->_priceText = Handle<Text>(GameObject::Create("Price", body)->AddComponent<Text>());
  });
}

// Info buttons over a panel spawner that knows the shop window, the detail panel, the pack offer
// panel and the gem-totem upgrade panel, with the shop window open.
class ShopInfoTest : public testing::ShopOfferTest {
 protected:
  ShopInfoTest() {
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    spawner_ = GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
    const std::pair<Type, const char*> types[] = {{Type::Shop, "t_shop"},
                                                  {Type::ShopInformation, "t_info"},
                                                  {Type::AutoBattlerPackPanel, "t_pack"},
                                                  {Type::GemTotemUpgradePanel, "t_totem"}};
    // The key in the asset reference has to equal the one given to RegisterPanel below, or the
    // spawner finds no template for that type.
    for (const auto& [type, key] : types) spawner_->_editorDatas.push_back({type, AssetReference{key, ""}});
    RegisterPanel<IAP_Panel>("t_shop");
    RegisterPanel<ShopInformationPanel>("t_info");
    RegisterPanel<AutoBattlerPackManPanel>("t_pack");
    RegisterPanel<GemTotemUpgradePanel>("t_totem");
    for (const std::string& uid :
         {SettingConst::BUILDER_PACK_1_UID(), SettingConst::BUILDER_PACK_2_UID(), SettingConst::GEMS_PACK_UID(),
          SettingConst::GEMS_PACK_A_UID(), SettingConst::GEMS_PACK_B_UID(), std::string("IAP_038-3")}) {
      IAP_Pack_Data pack;
      pack.uid = uid;
      pack.sku = "sku_" + uid;
      // The packs' own duration of 600 differs from the 100 seconds the tests give to a started
      // offer, so a result shows which of the two was used.
      pack.showTimer = 600.0f;
      pack.isReverseReward = uid == "IAP_038-3";
      db_->iap_Pack_Datas.push_back(pack);
    }
    // Kept inactive until its Button handle is set, so ShopInfo starts with a button to listen to.
    auto* button = GameObject::Create("Info", nullptr, false);
    info_ = button->AddComponent<ShopInfo>();
    info_->_infoButton = Handle<Button>(button->AddComponent<Button>());
    button->SetActive(true);
    // The panel is shown from the callback because IAP_Panel::Instance is there to use once the
    // spawn has finished.
    spawner_->Spawn(Type::Shop, [] { IAP_Panel::Instance->ShowPanel(); });
    StepFrames(3);
    // A check inside the fixture: the tests read a closed shop as the result of a tap, which means
    // nothing unless it was open before.
    EXPECT_TRUE(ShopOpen());
  }
  ~ShopInfoTest() override {
    // These singletons and registries outlive the scene, so they are cleared by hand for the next
    // test.
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  bool ShopOpen() const {
    // A panel that is about to hide counts as closed here, even while IsAnyPanelOpen still reports
    // it as open.
    return IAP_Panel::Instance && IAP_Panel::Instance->IsAnyPanelOpen() && !IAP_Panel::Instance->IsHidePending();
  }
  void Tap(Info type) {
    info_->_infoType = type;
    info_->_infoButton->onClick.Raise();
    // Gives the shop time to hide and the new panel time to spawn and show. Panels that count down
    // lose this second too, so an offer of 90 is later expected at 89 and one of 100 at 99.
    StepSeconds(1.0);
  }
  AutoBattlerPackManPanel* PackPanel() const { return AutoBattlerPackManPanel::Instance.Get(); }
  // Empty if the panel was never spawned, is closed or holds no pack, so a comparison with ""
  // covers all three.
  std::string ShownPack() const {
    AutoBattlerPackManPanel* p = PackPanel();
    return p && p->IsAnyPanelOpen() && p->IAPPackData() ? p->IAPPackData()->uid : std::string();
  }

  PanelSpawner* spawner_ = nullptr;
  ShopInfo* info_ = nullptr;
};

TEST_F(ShopInfoTest, AnOtherButtonHidesTheShopAndOpensTheDetailPanelWithTheOffersTime) {
  StartOffer("IAP_018", 90.0f);
  info_->_iapOtherData = Other("IAP_018");
  Tap(Info::Other);
  EXPECT_FALSE(ShopOpen());
  ShopInformationPanel* panel = ShopInformationPanel::Instance.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_EQ(panel->IapOtherData()->uid, "IAP_018");
  EXPECT_NEAR(panel->Timer(), 89.0f, 0.1f);
  EXPECT_TRUE(panel->IsCountingDown());
}

TEST_F(ShopInfoTest, ThePackButtonsOpenTheirPackWithItsTimeLeft) {
  StartOffer("IAP_038-3", 100.0f);
  Tap(Info::AutoBattlerPack3);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(ShownPack(), "IAP_038-3");
  EXPECT_EQ(PackPanel()->Pack, 0);
  EXPECT_NEAR(PackPanel()->Timer(), 99.0f, 0.1f);
}

TEST_F(ShopInfoTest, APackWithoutAnOfferTimerOnlyHidesTheShop) {
  // No offer was started, so the save gives this pack no time left to show.
  Tap(Info::AutoBattlerPack1);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(ShownPack(), "");
}

TEST_F(ShopInfoTest, TheGodPowerAndNoneTypesDoNothing) {
  for (Info type : {Info::None, Info::RainfallGod, Info::ThunderGod, Info::ZombieGod, Info::MeteorGod}) {
    Tap(type);
    EXPECT_TRUE(ShopOpen()) << static_cast<int>(type);
  }
  // Asks whether the panels were ever spawned, which is stricter than finding them closed.
  EXPECT_FALSE(spawner_->IsAlreadySpawned(Type::ShopInformation));
  EXPECT_FALSE(spawner_->IsAlreadySpawned(Type::AutoBattlerPackPanel));
}

TEST_F(ShopInfoTest, TheGemTotemButtonOpensTheUpgradePanelWithItsPrice) {
  AddOther(SettingConst::GEM_TOTEM_UPGRADE_UID(), SettingConst::GEM_TOTEM_UPGRADE_SKU(), "t", 0.0f);
  // The price entry is tied to the product by its sku, not by its uid or name.
  db_->localizePriceDatabase.skuDatas.push_back({"totem", SettingConst::GEM_TOTEM_UPGRADE_SKU(), 8});
  AddShop();
  Tap(Info::GemTotemUpgrade);
  EXPECT_FALSE(ShopOpen());
  ASSERT_TRUE(GemTotemUpgradePanel::Instance);
  EXPECT_TRUE(GemTotemUpgradePanel::Instance->IsAnyPanelOpen());
  // The shop controller's label reaches the panel of the earlier subsystem.
  EXPECT_EQ(GemTotemUpgradePanel::Instance->_priceText->text(), "$4.99");
}

TEST_F(ShopInfoTest, ABoughtGemsPackOpensPackBAndStartsItsTimer) {
  StartOffer(SettingConst::GEMS_PACK_UID(), 100.0f);
  // Marking the base pack as bought makes the button choose pack B instead of the base pack.
  TheSave().iap_Inventory.MarkAsBought(SettingConst::GEMS_PACK_UID());
  // Makes sure pack B has no record yet, so the one found after the tap was created by the tap.
  ASSERT_EQ(TheSave().iap_Inventory.GetData(SettingConst::GEMS_PACK_B_UID()), nullptr);
  Tap(Info::GemsPack);
  const auto* record = TheSave().iap_Inventory.GetData(SettingConst::GEMS_PACK_B_UID());
  ASSERT_NE(record, nullptr);
  // The full showTimer of pack B. The test never calls OnTimePass, so the saved time is still 600
  // although Tap has stepped a second.
  EXPECT_FLOAT_EQ(record->timeLeft, 600.0f);
  EXPECT_EQ(ShownPack(), SettingConst::GEMS_PACK_B_UID());
}

TEST(ShopInfoChoiceTest, TheGemsPackFollowsTheBasePacksRecord) {
  struct Case {
    const char* name;
    bool hasBase, bought, timedOut;
    std::string expected;
  } cases[] = {
      {"no record", false, false, false, SettingConst::GEMS_PACK_UID()},
      {"running", true, false, false, SettingConst::GEMS_PACK_UID()},
      {"bought", true, true, false, SettingConst::GEMS_PACK_B_UID()},
      {"timed out", true, false, true, SettingConst::GEMS_PACK_A_UID()},
  };
  for (const Case& c : cases) {
    Save save;
    if (c.hasBase) {
      // Creates the record the flags are then written to. The "no record" case skips this and has
      // to give the same pack as a running offer.
      save.iap_Inventory.AddTimeOut(SettingConst::GEMS_PACK_UID(), 60.0f, false, false, false);
      auto* r = save.iap_Inventory.GetData(SettingConst::GEMS_PACK_UID());
      r->isBought = c.bought;
      r->isTimeOut = c.timedOut;
    }
    EXPECT_EQ(ShopInfo::ChooseGemsPackUid(save), c.expected) << c.name;
  }
}

// What the rows show: B is chosen if it runs and A was bought or timed out; A if it runs and pack
// 1 timed out; 3 if it runs and 2 was bought or timed out; 2 if it runs and 1 was bought. In the
// remaining rows the answer is pack 1, so a running pack alone is not enough: its predecessor must
// have ended in the right way.
TEST(ShopInfoChoiceTest, TheBuilderPackIsTheFirstRuleThatHolds) {
  // Missing means no record in the save at all, while Running is a record with neither flag set.
  enum State { Missing, Running, Bought, TimedOut };
  struct Case {
    const char* name;
    State p1, p2, p3, pA, pB;
    std::string expected;
  } cases[] = {
      {"nothing saved", Missing, Missing, Missing, Missing, Missing, SettingConst::BUILDER_PACK_1_UID()},
      {"B running after A bought", Missing, Missing, Missing, Bought, Running, SettingConst::BUILDER_PACK_B_UID()},
      {"B running after A timed out", Missing, Missing, Missing, TimedOut, Running, SettingConst::BUILDER_PACK_B_UID()},
      {"B running, A still running", TimedOut, Missing, Missing, Running, Running, SettingConst::BUILDER_PACK_A_UID()},
      {"A running after 1 timed out", TimedOut, Missing, Missing, Running, Missing, SettingConst::BUILDER_PACK_A_UID()},
      {"A running after 1 bought", Bought, Missing, Missing, Running, Missing, SettingConst::BUILDER_PACK_1_UID()},
      {"1 timed out, no A", TimedOut, Missing, Missing, Missing, Missing, SettingConst::BUILDER_PACK_1_UID()},
      {"3 running after 2 bought", Bought, Bought, Running, Missing, Missing, SettingConst::BUILDER_PACK_3_UID()},
      {"3 running after 2 timed out", Bought, TimedOut, Running, Missing, Missing, SettingConst::BUILDER_PACK_3_UID()},
      {"2 running after 1 bought", Bought, Running, Missing, Missing, Missing, SettingConst::BUILDER_PACK_2_UID()},
      {"2 running after 1 timed out", TimedOut, Running, Missing, Missing, Missing, SettingConst::BUILDER_PACK_1_UID()},
  };
  const std::string uids[] = {SettingConst::BUILDER_PACK_1_UID(), SettingConst::BUILDER_PACK_2_UID(),
                              SettingConst::BUILDER_PACK_3_UID(), SettingConst::BUILDER_PACK_A_UID(),
                              SettingConst::BUILDER_PACK_B_UID()};
  for (const Case& c : cases) {
    Save save;
    // Same order as uids above, since both arrays are read with one index; a change to one has to
    // be made in the other.
    const State states[] = {c.p1, c.p2, c.p3, c.pA, c.pB};
    for (int i = 0; i < 5; ++i) {
      if (states[i] == Missing) continue;
      save.iap_Inventory.AddTimeOut(uids[i], 60.0f, false, false, false);
      auto* r = save.iap_Inventory.GetData(uids[i]);
      // Both flags are written for each record, so Running ends up with both false.
      r->isBought = states[i] == Bought;
      r->isTimeOut = states[i] == TimedOut;
    }
    EXPECT_EQ(ShopInfo::ChooseBuilderPackUid(save), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace thornveil
