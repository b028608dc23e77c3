/*
 * Builds the local SDKs around a single profile and a shared journal. The initialisers call
 * Profile::Get(), so the profile must be in place before a Sandbox is made, and must outlive it,
 * since the notifications keep a reference to its writer.
 */
#pragma once

#include "platform/device/profile.h"
#include "platform/sdk/local/journal.h"
#include "platform/sdk/local/local_ad_mediation.h"
#include "platform/sdk/local/local_analytics_service.h"
#include "platform/sdk/local/local_apple_sign_in.h"
#include "platform/sdk/local/local_attribution.h"
#include "platform/sdk/local/local_facebook.h"
#include "platform/sdk/local/local_haptics.h"
#include "platform/sdk/local/local_mobile_analytics.h"
#include "platform/sdk/local/local_notifications.h"
#include "platform/sdk/local/local_purchasing.h"
#include "platform/sdk/local/local_push.h"
#include "platform/sdk/local/local_store_review.h"

namespace Vorne::Sdk {

// One stand-in for every outside SDK. None reaches the internet. While this lives, each is its SDK's Get().
struct Sandbox {
  // Must stay the first member: members are built in this order and destroyed in reverse, and
  // those given the journal hold a reference to it.
  Journal journal{Profile::Get().PathOf("journal.jsonl")};

  LocalAnalyticsService analyticsService{journal};
  LocalMobileAnalytics mobileAnalytics{journal};
  LocalAttribution attribution{journal};
  LocalNotifications notifications{Profile::Get().PathOf("notifications.json"), Profile::Get().Writer()};
  LocalPush push{journal};
  LocalStoreReview storeReview{journal};
  // Takes no journal: it finds the profile by itself and keeps its transactions in its own file.
  LocalPurchasing purchasing;
  LocalAdMediation ads{journal};
  LocalFacebook facebook{journal};
  LocalAppleSignIn appleSignIn{journal};
  LocalHaptics haptics{journal};
};

}  // namespace Vorne::Sdk
