// The request panel as the HUD builds it answers boss requests with its boss header and asks its
// explorer sub-panel about the ad offer, from the first request on.
#include "game/scenes/Request_Panel_Template.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetFolder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/beasts/BossFightPanel.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class RequestPanelTemplateTest : public testing::EngineTest {
 protected:
  RequestPanelTemplateTest() {
    Request_Panel_Template::RegisterTemplate();
    Request_Panel_Template::Build(*GameObject::Create("Hud"));
    StepFrames(1);
    panel_ = Request_Panel::Instance.Get();
  }
  Request_Panel* panel_ = nullptr;
};

TEST_F(RequestPanelTemplateTest, TheBossHeaderFollowsEachRequestBeforeTheActionSubPanelEverShowed) {
  ASSERT_NE(panel_, nullptr);
  auto* header = panel_->gameObject().GetComponent<BossFightPanel>();
  ASSERT_NE(header, nullptr);
  ASSERT_FALSE(panel_->objActionPanel->ActiveSelf());
  panel_->onBossHeader.Raise(true, nullptr);
  EXPECT_TRUE(header->bossRelatedObjects->ActiveSelf());
  panel_->onBossHeader.Raise(false, nullptr);
  EXPECT_FALSE(header->bossRelatedObjects->ActiveSelf());
}

TEST_F(RequestPanelTemplateTest, TheExplorersAdOfferHidesTheBanner) {
  ASSERT_NE(panel_, nullptr);
  auto* explorer = panel_->gameObject().GetComponent<ExplorerPanel>();
  ASSERT_NE(explorer, nullptr);
  panel_->btnActionRewardedRequest->gameObject().SetActive(false);
  EXPECT_FALSE(panel_->GetIsHideBannerAdWhenActive());
  explorer->isAdAboutToWatch = true;
  EXPECT_TRUE(panel_->GetIsHideBannerAdWhenActive());
}

// The tired header and the healing and resting pictures wait for the first request that shows
// them, and each names a picture the asset folder holds.
TEST_F(RequestPanelTemplateTest, OnDemandPicturesWaitForTheirFirstRequestAndResolve) {
  ASSERT_NE(panel_, nullptr);
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  for (SpriteLoader* loader : {panel_->_tiredHeaderLoader.Get(), panel_->_healIllustrationLoader.Get(),
                               panel_->_restIllustrationLoader.Get()}) {
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->IsLoaded());
    ASSERT_NE(loader->_image.Get(), nullptr);
    EXPECT_TRUE(AssetService::Resolves(loader->spriteAA, AssetService::Kind::Sprite)) << loader->spriteAA.subObjectName;
  }
}

// Each illustration slot, from the builder's to the hero miner's, names a picture the asset
// folder holds, so no request opens on an empty frame.
TEST_F(RequestPanelTemplateTest, EveryIllustrationSlotNamesAPictureTheAssetFolderHolds) {
  ASSERT_NE(panel_, nullptr);
  AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
  ASSERT_EQ(panel_->_actionIllustrationDatas.size(), static_cast<std::size_t>(Request_Panel_Template::ILLUSTRATION_COUNT));
  for (const PanelIllustrationData& d : panel_->_actionIllustrationDatas) {
    ASSERT_NE(d.sprite, nullptr);
    EXPECT_TRUE(AssetService::Resolves({d.sprite->key, d.sprite->name}, AssetService::Kind::Sprite)) << d.sprite->name;
  }
}

}  // namespace
}  // namespace thornveil
