// Every key of the key-value store the game reads or writes. The host layer shares the store;
// keys nothing here reads are written for it.
#pragma once

namespace storekeys {

inline constexpr const char* kIsLocalAppLanguage = "IsLocalAppLanguage";  // bool, host-written
inline constexpr const char* kMyMultiLanguageID = "MyMultiLanguageID";    // int, host-written
inline constexpr const char* kSpineResetData = "SpineResetData";          // int: reset loop bound
inline constexpr int kSpineResetFirstKey = 1000;  // the reset loop reads keys "1000", "1001", ...
inline constexpr const char* kSpineDataFlagPrefix = "SpineDataFlag_";  // + string: bool
inline constexpr const char* kSpineIndex = "SpineIndex";               // int
inline constexpr const char* kIsAppOpenFirstTimeSpine = "IsAppOpenFirsTime_Spine";  // bool
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";                        // float
inline constexpr const char* kScaleRatio = "Scale_Ratio";                           // float
inline constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";                // bool
inline constexpr const char* kIsObbLoaded = "isObbLoaded";  // bool: pack mounted
inline constexpr const char* kIsAdColonyAdAvailable = "isAdColonyAdAvailable";  // bool

}  // namespace storekeys
