/*
 * Buys coin packs and tickets on the inventory page and follows each payment from the tap to the
 * wallet. A pack is paid in the sandbox app store first, which keeps the purchase as unfinished
 * until the backend has answered for its receipt; a ticket is paid in coins at the backend alone.
 * Faults on the transport, a stalled disk and engine restarts cut that path at different points.
 * The tests then compare the amounts shown, the unfinished purchases, the requests sent and the
 * analytics reports, to show that a payment is neither lost nor counted twice.
 */
#include <gtest/gtest.h>

#include "frame/menu/main_menu_screen.h"
#include "platform/backend/pending_writes.h"
#include "platform/core/json.h"
#include "platform/stalled_disk.h"
#include "services/store/iap_system.h"
#include "services/store/inventory_panel.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client;
using Fault = InProcessTransport::Fault;
using Nakama::PendingWrites;

// Packs and tickets both go through this call, so a fault or a request count under this name
// covers either kind.
constexpr char kPurchase[] = "PurchaseStoreItemAsync";

// What can keep a receipt's upload from an answer.
const std::pair<const char*, Fault> kUnanswered[] = {
    {"no connection", {.refuse = true}},
    {"server error", {.answer = {{500, "{}"}}}},
    {"a firewall's 400", {.answer = {{400, "<html>Bad Request</html>"}}}},
    // These two were paid, so the second delivery is a replayed receipt.
    {"reply lost", {.loseReply = true}},
    {"reply garbled", {.replaceReply = {{200, "<html>"}}}},
};

class StorePage : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(game.log.TakeUnhandled(), std::vector<std::string>{}); }

  void Open() {
    game.LaunchToMenu();
    // A purchase that is paid at start-up arms the review prompt.
    if (game.Find("RateUsPopup")) game.Tap("RateUsPopup/Close");
    game.OpenPage(PanelType::InventoryPanel);
  }
  // Waits for the object to appear, then reads the first text in or under it, so a button's path
  // gives its label.
  std::string TextAt(const std::string& path) {
    return game.WaitFor("InventoryPanel/" + path).GetInChildren<Text>()->GetText();
  }
  void PayForTheSmallestPack() {
    game.Tap("CoinItem0/Buy");
    game.Tap("PurchaseSheet/Buy");
  }
  // The overlay may not be up yet right after a tap. Without the frames stepped first, the wait
  // could end before it had come.
  void WaitForTheOverlayToGo() {
    game.StepFrames(3);
    game.WaitUntil([&] { return !game.Find("LoadingOverlay"); }, "the loading overlay to go");
  }
  size_t Unfinished() const { return game.sandbox->purchasing.Unfinished().size(); }
  auto Reports() const {
    return game.sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, "purchaseCompleted");
  }

  // From now on the backend's catalogue is these items.
  void Stock(const std::vector<Json>& items) {
    // The reply is JSON whose payload is itself JSON text, so it is turned into text twice.
    const std::string reply = ToJsonText({{"payload", ToJsonText({{"store_items", items}})}});
    // The reply is captured by value because the hook runs long after this function has returned.
    // An empty Fault lets the other requests through untouched.
    game.transport->hook = [reply](const Nakama::HttpRequest& request) {
      return request.target.ends_with("GetStoreAsync") ? Fault{.answer = {{200, reply}}} : Fault{};
    };
  }
  static Json Item(const std::string& id, const char* category, const char* sku, int coins) {
    return {{"id", id},
            {"name", id},
            {"category", category},
            {"cost", {{"sku", sku}}},
            {"reward", {{"currencies", {{"coins", std::to_string(coins)}}}}}};
  }

  GameHarness game;
};

TEST_F(StorePage, ACoinPackIsPaidReportedAndCountedUp) {
  Open();
  EXPECT_FALSE(game.Find("CurrencyOverlay"));
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "$0.99");
  EXPECT_EQ(TextAt("CoinItem5/Amount"), "20000");

  PayForTheSmallestPack();
  WaitForTheOverlayToGo();
  game.Wait(0.3);
  // The wallet goes from 100 to 350 with the 250 of this pack. A value strictly between them shows
  // that the amount is counted up and does not jump.
  const int counting = std::stoi(TextAt("Coins"));
  EXPECT_TRUE(counting > 100 && counting < 350) << counting;
  game.Wait(1);
  EXPECT_EQ(TextAt("Coins"), "350");
  EXPECT_EQ(Unfinished(), 0u);
  ASSERT_EQ(Reports().size(), 1u);
  // Copied, because Reports() returns a temporary, and the tie below needs values that are still
  // there to refer to.
  auto report = Reports()[0].values;
  EXPECT_EQ(std::tie(report["id"], report["sku"], report["store"], report["source"], report["currency"]),
            std::tuple("coins_1", "plovaster.coins.1", "GooglePlay", "InventoryPanel", "USD"));

  game.OpenPage(PanelType::MainViewPanel);
  EXPECT_TRUE(game.Find("RateUsPopup"));
}

// The sandbox store's file takes no write until the disk goes on: the payment goes to the backend only once
// it is on the disk, where a game killed meanwhile would find it at its next start.
TEST_F(StorePage, APaymentIsOnTheDiskBeforeTheBackendHearsOfIt) {
  Open();
  const std::string store = game.profile.PathOf("sandbox_store.json");
  // The stall is on the .new file that the store writes first, and it has to be in place before
  // the purchase that it is to hold up.
  StalledDisk disk(game, {store + ".new"});
  PayForTheSmallestPack();
  game.Wait(3);
  EXPECT_EQ(game.transport->Requests(kPurchase).size(), 0u)
      << "the receipt went out before the payment was kept";
  disk.GoOn();
  EXPECT_FALSE(disk.Stalled());
  EXPECT_NE(disk.Written(0).find("plovaster.coins.1:"), std::string::npos) << disk.Written(0);
  WaitForTheOverlayToGo();
  game.Wait(1.5);
  EXPECT_EQ(TextAt("Coins"), "350");
  EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(StorePage, ACancelledPurchaseEndsQuietlyAndADeclinedOneWithAnError) {
  Open();
  game.Tap("OfferItem/Buy");
  game.Tap("PurchaseSheet/Cancel");
  game.Wait(1);
  EXPECT_FALSE(game.Find("LoadingOverlay") || game.Find("ErrorPopup"));

  game.sandbox->purchasing.purchaseFailure = Sdk::PurchaseFailureReason::PaymentDeclined;
  PayForTheSmallestPack();
  game.Tap("ErrorPopup/Close");
  EXPECT_TRUE(game.transport->Requests(kPurchase).empty());
}

constexpr char kOnItsWay[] =
    "Thank you! Your coins are on their way, and will arrive as soon as the game is back online.";
constexpr char kArrived[] = "Your coins have arrived!";

// Told as on its way, never as failed, and told again as it lands: in the same box while it shows.
TEST_F(StorePage, APaymentThatTheBackendDidNotAnswerForIsOnItsWayAndArrivesOnceItAnswersAgain) {
  game.LaunchToMenu();
  int64_t coins = 100;
  for (const auto& [what, fault] : kUnanswered) {
    SCOPED_TRACE(what);
    game.OpenPage(PanelType::InventoryPanel);
    game.transport->Inject(kPurchase, fault);
    PayForTheSmallestPack();
    game.WaitUntil([&] { return game.Shows(kOnItsWay); }, "the coins on their way");
    EXPECT_FALSE(game.Find("ErrorPopup"));

    // Here the wallet's read that follows a purchase of unknown outcome brings it.
    int notices = 0;
    game.WaitUntil(
        [&] {
          // Both notices are counted together in each check and the highest count is kept, so a
          // second box that showed only for a moment would still make it 2.
          notices = std::max(notices, int(std::ranges::count(game.VisibleTexts(), kArrived) +
                                          std::ranges::count(game.VisibleTexts(), kOnItsWay)));
          return Unfinished() == 0 && game.Shows(kArrived);
        },
        "the purchase to arrive, and be told");
    EXPECT_EQ(notices, 1);
    game.Tap("GeneralPopup/Close");
    game.OpenPage(PanelType::MainViewPanel);
    game.Wait(1.5);
    EXPECT_FALSE(game.Find("GeneralPopup"));
    EXPECT_EQ(game.Find("CurrencyOverlay/Coins/Amount")->Get<Text>()->GetText(),
              std::to_string(coins += 250));
    if (game.Find("RateUsPopup")) game.Tap("RateUsPopup/Close");
  }
  EXPECT_EQ(game.Wallet("coins"), coins);
  // Five faults with two deliveries each: the one that met the fault and the one that landed.
  EXPECT_EQ(game.transport->Requests(kPurchase).size(), 10u);
  EXPECT_EQ(Reports().size(), 5u);
}

TEST_F(StorePage, APurchaseMadeWhileTheBackendIsAwayArrivesWhenTheStoreShowsAgain) {
  Open();
  game.transport->reachable = false;
  PayForTheSmallestPack();
  game.Tap("GeneralPopup/Close");
  game.OpenPage(PanelType::MainViewPanel);
  game.Wait(3);
  // Away from the store page the purchase stays unfinished but is not lost. Showing the page again
  // is what brings the second and last request counted below.
  EXPECT_EQ(Unfinished(), 1u);

  game.transport->reachable = true;
  game.OpenPage(PanelType::InventoryPanel);
  game.WaitUntil([&] { return Unfinished() == 0; }, "the purchase to arrive");
  game.WaitUntil([&] { return game.Shows(kArrived); }, "the arrival to be told");
  game.Tap("GeneralPopup/Close");
  game.Wait(1.5);
  EXPECT_EQ(TextAt("Coins"), "350");
  EXPECT_EQ(game.transport->Requests(kPurchase).size(), 2u);
}

TEST_F(StorePage, APackPaidForWhileTheBackendIsAwayShowsOnThePageOnceItIsBack) {
  Open();
  game.transport->reachable = false;
  PayForTheSmallestPack();
  game.Tap("GeneralPopup/Close");
  game.Wait(112);
  game.transport->reachable = true;
  // The page stays open throughout, so nothing but the repeats can deliver the receipt. After an
  // outage the next one may be a whole longest pause away, and the 5 seconds more leave time for
  // the answer and the count-up.
  game.Wait(PendingWrites::kLongestPauseSeconds + 5);
  EXPECT_EQ(Unfinished(), 0u);
  EXPECT_EQ(TextAt("Coins"), "350");
}

// A game stopped before the backend answers again.
TEST_F(StorePage, APaymentThatTheBackendDidNotAnswerForPaysOnceAfterARestart) {
  Open();
  int64_t coins = 100;
  for (const auto& [what, fault] : kUnanswered) {
    SCOPED_TRACE(what);
    game.transport->Inject(kPurchase, fault);
    PayForTheSmallestPack();
    WaitForTheOverlayToGo();
    // The purchase must still be unfinished when the engine stops, as that is what the next start
    // finds and delivers.
    EXPECT_EQ(Unfinished(), 1u);

    game.StopEngine();
    Open();
    EXPECT_EQ(TextAt("Coins"), std::to_string(coins += 250));
    EXPECT_EQ(Unfinished(), 0u);
  }
  // Of the five payments, two had been applied before their reply was lost or garbled. Their
  // second delivery is a replay, which pays nothing more and is not reported after a restart, so 5
  // - 2 = 3 reports remain. The source is still known after the restart.
  ASSERT_EQ(Reports().size(), 3u);
  EXPECT_EQ(Reports()[0].values.at("source"), "InventoryPanel");
  EXPECT_FALSE(game.log.Contains("sandbox:plovaster"));
}

TEST_F(StorePage, ACatalogueThatCouldNotBeReadAtTheStartIsReadWhenThePageShows) {
  Open();
  game.transport->Inject(kPurchase, {.refuse = true});
  PayForTheSmallestPack();
  WaitForTheOverlayToGo();
  ASSERT_EQ(Unfinished(), 1u);

  game.StopEngine();
  // Set before the launch so that the read at the start is the one that meets it. The page then
  // has to read the catalogue itself before it can show a price or deliver the purchase left over.
  game.transport->Inject("GetStoreAsync", {.refuse = true});
  Open();
  game.WaitUntil([&] { return Unfinished() == 0; }, "the purchase left over");
  game.Wait(1);
  EXPECT_EQ(TextAt("Coins"), "350");
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "$0.99");
  EXPECT_EQ(game.transport->Requests(kPurchase).size(), 2u);
}

TEST_F(StorePage, AnAppStoreThatDidNotConnectAtTheStartIsTriedAgainOnATap) {
  game.sandbox->purchasing.initializationFailure = Sdk::InitializationFailureReason::PurchasingUnavailable;
  Open();
  // The plain word stands in for a price that the app store has not given.
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "Buy");
  game.Tap("CoinItem0/Buy");
  game.Tap("ErrorPopup/Close");

  game.sandbox->purchasing.initializationFailure.reset();
  // One tap on the pack is enough: it connects to the app store and goes on to the purchase sheet,
  // with no second tap in between.
  PayForTheSmallestPack();
  WaitForTheOverlayToGo();
  game.Wait(1);
  EXPECT_EQ(TextAt("Coins"), "350");
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "$0.99");
}

TEST_F(StorePage, TicketsAreSoldUntilTheCoinsRunOut) {
  Open();
  EXPECT_EQ(TextAt("RefillTicketItem/Buy"), "50\n<size=50>each</size>");
  game.transport->Inject(kPurchase, {.answer = {{400, R"({"code":3})"}}});
  game.Tap("RefillTicketItem/Buy");
  game.Tap("ErrorPopup/Close");
  // The refused purchase cost nothing, so the player still has 3 tickets and 100 coins. Two taps
  // at 50 coins make 4 and 5 tickets and leave 0 coins. The third is stopped in the game, so the
  // requests below are 3: one refused and two paid.
  for (const char* tickets : {"X4", "X5", "X5"}) {
    game.Tap("RefillTicketItem/Buy");
    game.Wait(1);
    EXPECT_EQ(TextAt("Tickets"), tickets);
  }
  EXPECT_EQ(TextAt("Coins"), "0");
  EXPECT_TRUE(game.Shows("You don't have enough coins!"));
  EXPECT_EQ(game.transport->Requests(kPurchase).size(), 3u);

  game.Tap("GeneralPopup/Close");
  game.Tap("RefillTicketItem/AskHelp");
  game.Wait(1);
  EXPECT_EQ(game.WaitForView<MainMenuScreen>().currentPanel, PanelType::TeamsPanel);
}

// A ticket that got no answer is on its way, and is sent again under its key until it lands, once. Only a
// refusal is a failure.
TEST_F(StorePage, ATicketWhosePurchaseGotNoAnswerIsOnItsWayAndShowsOnceItLands) {
  Open();
  // Together with the 100 coins of a new player this makes 150, just enough for the three faults
  // below that end in a ticket at 50 each.
  game.Grant({{"coins", 50}});
  int coins = 150, tickets = 3;
  const std::pair<const char*, Fault> faults[] = {{"refused", {.answer = {{400, R"({"code":3})"}}}},
                                                  {"reply lost", {.loseReply = true}},
                                                  {"held past the deadline", {.delaySeconds = 15}},
                                                  {"no connection", {.refuse = true}}};
  for (const auto& [what, fault] : faults) {
    SCOPED_TRACE(what);
    // Only the first fault carries an answer, so this tells the refusal from the three whose
    // outcome the game cannot know.
    const bool refused = fault.answer.has_value();
    game.transport->Inject(kPurchase, fault);
    game.Tap("RefillTicketItem/Buy");
    if (refused) {
      game.Tap("ErrorPopup/Close");
    } else {
      game.WaitUntil([&] { return game.Shows("Your ticket is on its way!"); }, "the ticket on its way");
      EXPECT_FALSE(game.Find("ErrorPopup"));
      // In the same box.
      game.WaitUntil([&] { return game.Shows("Your ticket has arrived!"); }, "the ticket to arrive", 60);
      EXPECT_FALSE(game.Shows("Your ticket is on its way!"));
      game.Tap("GeneralPopup/Close");
    }
    // Longer than the 15 seconds that a request may be held, so a late original has landed too,
    // and a second charge would show in the amounts below.
    game.Wait(20);
    if (!refused) {
      coins -= 50;
      ++tickets;
    }
    EXPECT_EQ(TextAt("Coins"), std::to_string(coins));
    EXPECT_EQ(TextAt("Tickets"), fmt::format("X{}", tickets));

    game.OpenPage(PanelType::MainViewPanel);
    EXPECT_EQ(game.WaitFor("CurrencyOverlay/Coins/Amount").Get<Text>()->GetText(), std::to_string(coins));
    EXPECT_EQ(game.WaitFor("CurrencyOverlay/Tickets/Amount").Get<Text>()->GetText(), std::to_string(tickets));
    game.OpenPage(PanelType::InventoryPanel);
  }
}

TEST_F(StorePage, AMissingPriceFetchesTheCatalogueAgainAndThePageFollowsIt) {
  // The app store knows no such product, so this pack never gets a price. It stays in each
  // catalogue here, which makes a new visit to the page fetch the catalogue again.
  const Json unknownPack = Item("unknown", "coins", "not.in.the.app.store", 7);
  const Json costless = {{"id", "costless"}, {"category", "other"}};
  const auto offer = [](const char* id, int coins) {
    return Item(id, "offers", "plovaster.offer.chef", coins);
  };
  const auto offers = [&] {
    std::string titles;
    for (const OfferItem* item : game.WaitFor("InventoryPanel").GetAllInChildren<OfferItem>())
      titles += item->title->GetText();
    return titles;
  };
  Stock({unknownPack, costless, offer("a", 30), offer("b", 20), offer("c", 20)});
  Open();
  // The rewards are 20, 20 and 30: the smaller come first, and b stays before c as in the
  // catalogue. The item without a cost gets no place on the page.
  EXPECT_EQ(offers(), "bca");
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "Buy");
  EXPECT_FALSE(game.Find("CoinItem1"));
  EXPECT_FALSE(game.CanTap(game.WaitFor("RefillTicketItem/Buy")));

  const auto revisit = [&] {
    game.OpenPage(PanelType::MainViewPanel);
    game.OpenPage(PanelType::InventoryPanel);
  };
  Stock({unknownPack, offer("a", 30), offer("c", 20), offer("d", 1)});
  revisit();
  // The offers that remain keep their places, b is gone, and the new d goes last although its
  // reward is the smallest.
  EXPECT_EQ(offers(), "cad");
  game.Tap("OfferItem/Buy");
  game.Tap("PurchaseSheet/Cancel");
  game.Wait(1);
  EXPECT_FALSE(game.Find("ErrorPopup")) << "one tap started two purchases";

  Stock({unknownPack});
  revisit();
  EXPECT_FALSE(game.Find("OfferPacks"));
  // A pack without a price can be tapped, but the tap must open no sheet and leave no overlay
  // behind.
  game.Tap("CoinItem0/Buy");
  game.Wait(1);
  EXPECT_FALSE(game.Find("PurchaseSheet") || game.Find("LoadingOverlay"));
}

TEST_F(StorePage, TheGameStartsWithoutTheAppStore) {
  game.sandbox->purchasing.initializationFailure = Sdk::InitializationFailureReason::AppNotKnown;
  Open();
  EXPECT_TRUE(game.log.Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
  EXPECT_EQ(TextAt("CoinItem0/Buy"), "Buy");

  game.StopEngine();
  // With an empty catalogue there are no products to ask the app store for, so it is not
  // initialized, and the page shows a note in place of items.
  Stock({});
  Open();
  EXPECT_TRUE(game.log.Contains("The SKUs array cannot be empty!"));
  EXPECT_FALSE(game.Coordinator().IAPSystem->IsInitialized());
  EXPECT_TRUE(game.Find("InventoryPanel/EmptyNote"));
}

}  // namespace

}  // namespace Vorne::Testing
