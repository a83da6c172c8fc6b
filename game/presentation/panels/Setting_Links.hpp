#pragma once
// The game's own pages that the settings and what's-new panels open. Build settings: a build may
// define any of these macros to point elsewhere; every value must stay an https address.
#ifndef THORNVEIL_TWITTER_URL
#define THORNVEIL_TWITTER_URL "https://twitter.com/thornveilgame"
#endif
#ifndef THORNVEIL_INSTAGRAM_URL
#define THORNVEIL_INSTAGRAM_URL "https://www.instagram.com/thornveilgame"
#endif
#ifndef THORNVEIL_FACEBOOK_URL
#define THORNVEIL_FACEBOOK_URL "https://www.facebook.com/thornveilgame"
#endif
#ifndef THORNVEIL_POLICY_URL
#define THORNVEIL_POLICY_URL "https://www.thornveilgame.com/terms"
#endif
#ifndef THORNVEIL_RELEASE_NOTES_URL
#define THORNVEIL_RELEASE_NOTES_URL "https://www.thornveilgame.com/news"
#endif
#ifndef THORNVEIL_MAKER_SITE_URL
#define THORNVEIL_MAKER_SITE_URL "https://www.thornveilgame.com"
#endif
// Where the review visitor sends the player: the support mail's address, the store's web host
// (empty: no store page is opened) and the app's identifiers in the two stores.
#ifndef THORNVEIL_SUPPORT_EMAIL
#define THORNVEIL_SUPPORT_EMAIL "support@thornveilgame.com"
#endif
#ifndef THORNVEIL_STORE_LINK_HOST
#define THORNVEIL_STORE_LINK_HOST "play.google.com"
#endif
#ifndef THORNVEIL_APP_STORE_APP_ID
#define THORNVEIL_APP_STORE_APP_ID "6471820394"
#endif
#ifndef THORNVEIL_PLAY_STORE_APP_BUNDLE_ID
#define THORNVEIL_PLAY_STORE_APP_BUNDLE_ID "com.thornveil.game"
#endif

namespace thornveil {

struct Setting_Links {
  static constexpr const char* TWITTER_URL = THORNVEIL_TWITTER_URL;
  static constexpr const char* INSTAGRAM_URL = THORNVEIL_INSTAGRAM_URL;
  static constexpr const char* FACEBOOK_URL = THORNVEIL_FACEBOOK_URL;
  static constexpr const char* POLICY_URL = THORNVEIL_POLICY_URL;
  static constexpr const char* RELEASE_NOTES_URL = THORNVEIL_RELEASE_NOTES_URL;
  static constexpr const char* MAKER_SITE_URL = THORNVEIL_MAKER_SITE_URL;
  static constexpr const char* SUPPORT_EMAIL = THORNVEIL_SUPPORT_EMAIL;
  static constexpr const char* STORE_LINK_HOST = THORNVEIL_STORE_LINK_HOST;
  static constexpr const char* APP_STORE_APP_ID = THORNVEIL_APP_STORE_APP_ID;
  static constexpr const char* PLAY_STORE_APP_BUNDLE_ID = THORNVEIL_PLAY_STORE_APP_BUNDLE_ID;
};

}  // namespace thornveil
