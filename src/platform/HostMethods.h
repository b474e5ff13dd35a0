// The host's static methods the game calls, each with its native-interface signature, declared
// once: PPlatformAddon calls the host by these entries and the desktop host answers by them.
// The host class is the one Java class that carries all of them.
#pragma once

struct HostMethod {
    const char* name;
    const char* signature;
};

namespace HostMethods {

inline constexpr const char* kHostClass = "com/zorvlib/assist/G";

inline constexpr HostMethod kCallAppInfo{"CallAppInfo", "()V"};
inline constexpr HostMethod kStartPurchase{"StartPurchase", "(I)V"};
inline constexpr HostMethod kVibrate{"Vibrate", "(I)V"};
inline constexpr HostMethod kLoadADFront{"LoadADFront", "()V"};
inline constexpr HostMethod kIsADFront{"isADFront", "()Z"};
inline constexpr HostMethod kShowADFront{"ShowADFront", "()V"};
inline constexpr HostMethod kLoadVideoAD{"LoadVideoAD", "(I)V"};
inline constexpr HostMethod kShowVideoAD{"ShowVideoAD", "(I)V"};
inline constexpr HostMethod kShowBannerAd{"ShowBannerAd", "()V"};
inline constexpr HostMethod kHideBannerAd{"HideBannerAd", "()V"};
inline constexpr HostMethod kSendLeaderBoard{"SendLeaderBoard", "(IJ)V"};
inline constexpr HostMethod kCallLeaderBoard{"CallLeaderBoard", "(I)V"};
inline constexpr HostMethod kCallAppShare{"CallAppShare", "()V"};
inline constexpr HostMethod kCallMarketBrowser{"CallMarketBrowser", "()V"};
inline constexpr HostMethod kCallPrivacy{"CallPrivacy", "()V"};
inline constexpr HostMethod kCallNotice{"CallNotice", "()V"};
inline constexpr HostMethod kGetCrossID{"GetCrossID", "()I"};
inline constexpr HostMethod kCallCrossPop{"CallCrossPop", "()V"};

}  // namespace HostMethods
