/*
 * Checks how the economy client keeps its cached wallet, consumables and store in step with the
 * backend's replies. Grants and uses go through the queue of pending writes, purchases and
 * placement calls directly. Many tests first refresh from the local backend, then queue a canned
 * answer with AnswerProcedure, so that the difference between the two states shows what a reply
 * changes.
 */
#include "kit/kit_fixture.h"

namespace Vorne::Testing {

namespace {

using namespace Roz;
using testing::ElementsAre;

class EconomyClient : public KitFixture {
 protected:
  int64_t Uses() const { return economy.Consumables().at("spawner_A")->Count(); }
  // As the game sends them: kept until they land.
  std::string Grant(Amounts currencies) {
    // FailureOf gives empty text on success, otherwise text that begins with the exception's name.
    return FailureOf(ann.nakama->Writes().Add(EconomyNakamaSystem::GrantWrite(currencies, "", "economy")));
  }
  std::string Use(Amounts consumables) {
    return FailureOf(ann.nakama->Writes().Add(EconomyNakamaSystem::ConsumeWrite(consumables, "", "economy")));
  }
  size_t StatusCalls() const { return transport.Requests("PlacementStatus").size(); }

  // Must be declared before economy, which refers to an object that ann holds.
  KitPlayer ann = SignIn("Ann");
  EconomyNakamaSystem& economy = *ann.economy;
};

TEST_F(EconomyClient, TheCachesFollowGrantsUsesAndPurchases) {
  Await(economy.RefreshAsync(StoreType::GooglePlay));
  // Held across the use of 7 to show that an update puts a new object in the cache: this one still
  // says 60 while the cache says 53.
  const auto handedOut = economy.Consumables().at("spawner_A");
  EXPECT_EQ(Grant({{"coins", 30}}), "");
  EXPECT_EQ(Use({{"spawner_A", 7}}), "");
  EXPECT_THAT(Use({{"spawner_A", 99}}), testing::StartsWith("ApiResponseException"));
  EXPECT_EQ(Uses(), 53);
  EXPECT_EQ(handedOut->Count(), 60);

  Await(economy.PurchaseStoreItemAsync("refill_ticket", StoreType::GooglePlay));
  EXPECT_EQ(LastPayload("Purchase"), R"({"item_id":"refill_ticket","receipt":"","store_type":2})");
  EXPECT_EQ(economy.Wallet(), (Amounts{{"coins", 80}, {"likes", 0}, {"stars", 0}, {"tickets", 4}}));
}

TEST_F(EconomyClient, OnlyAReceiptsPayloadIsSent) {
  // In turn: not JSON, JSON but no object, and an object without a Payload. Each must fail before
  // a request is made, hence the empty LastPayload.
  for (const char* unusable : {"text", "[]", R"({"Store":"x"})"})
    EXPECT_NE(FailureOf(economy.PurchaseStoreItemAsync("pack", StoreType::GooglePlay, unusable)), "");
  EXPECT_EQ(LastPayload("Purchase"), "");
  AnswerProcedure("Purchase", "{}");
  Await(economy.PurchaseStoreItemAsync("pack", StoreType::AppleAppStore,
                                       R"({"Store":"x","Payload":"signed"})"));
  EXPECT_EQ(LastPayload("Purchase"), R"({"item_id":"pack","receipt":"signed","store_type":1})");
}

TEST_F(EconomyClient, AReplyChangesOnlyWhatItMentions) {
  Await(economy.RefreshStoreAsync(StoreType::GooglePlay));
  // The amounts in a reply are new totals, not additions, and may carry spaces and a plus sign.
  // Tickets and consumables are not mentioned and so keep their values.
  AnswerProcedure("Grant", R"({"wallet":{"coins":" +130 "}})");
  Grant({});
  EXPECT_EQ(economy.Wallet(), (Amounts{{"coins", 130}, {"likes", 0}, {"stars", 0}, {"tickets", 3}}));
  EXPECT_EQ(Uses(), 60);

  // An amount that is no whole number is left out of the wallet.
  AnswerProcedure("Grant", R"({"wallet":{"gems":"1.5"}})");
  Grant({});
  EXPECT_FALSE(economy.Wallet().contains("gems"));
}

TEST_F(EconomyClient, TheStoreIsReplacedSortedAndKeepsTheFirstOfAnId) {
  Await(economy.RefreshStoreAsync(StoreType::GooglePlay));
  AnswerProcedure("GetStore", R"({"consumables":{"odd":{"count":"x"}},"store_items":[{"id":"b"},
      {"id":"a","cost":{"currencies":{"coins":"150"}},"reward":{"currencies":{"tickets":"2"}}},{"id":"a"},{"id":"B"}]})");
  Await(economy.RefreshStoreAsync(StoreType::GooglePlay));

  std::vector<std::string> ids;
  for (const auto& item : economy.StoreItems()) ids.push_back(item->Id);
  // The order is by character code, so the capital B comes first. Of the two items with id a, the
  // first is kept, the one that has a cost.
  ASSERT_THAT(ids, ElementsAre("B", "a", "b"));
  IStoreItem& item = *economy.StoreItems()[1];
  ASSERT_TRUE(item.Cost() && item.Reward() && !economy.StoreItems()[0]->Cost());
  EXPECT_EQ(item.Cost()->GetCurrenciesNumeric().at("coins"), 150);
  EXPECT_EQ(item.Cost()->ToString(), "Currencies: [coins, 150], Sku: ");
  EXPECT_EQ(item.Reward()->ToString(), "Currencies: 2");

  // A count fails when it is asked for, not when it arrives.
  EXPECT_EQ(economy.Consumables().at("odd")->MaxCount(), 0);
  EXPECT_THROW(economy.Consumables().at("odd")->Count(), FormatException);
}

TEST_F(EconomyClient, APollEndsAtTheRewardTheFirstFailureOrAfterItsAttempts) {
  const std::string rewardId = Await(economy.PlacementStartAsync("pv_free_refill")).RewardId;
  const auto poll = [&] {
    transport.ClearRequests();
    return economy.PollPlacementStatusAsync("pv_free_refill", rewardId, 3, 2000);
  };
  const auto expectEnd = [&](const Task<PlacementStatus>& task, const char* failure, size_t calls) {
    // Both failure names are cut to nine characters, and success stays empty. The wait afterwards
    // shows that no further call follows the end.
    EXPECT_EQ(FailureOf(task).substr(0, 9), failure);
    Wait(10);
    EXPECT_EQ(StatusCalls(), calls);
  };
  // With 3 given as the limit, four status calls go out before the poll gives up.
  expectEnd(poll(), "Operation", 4);

  transport.Inject("PlacementStatus", {.refuse = true});
  expectEnd(poll(), "Transport", 1);

  // An answer without success is no failure, so the poll goes on to the second one.
  AnswerProcedure("PlacementStatus", "{}");
  AnswerProcedure("PlacementStatus", R"({"success":true})");
  expectEnd(poll(), "", 2);

  // A slow answer holds up no tick.
  transport.Inject("PlacementStatus", {.delaySeconds = 9});
  AnswerProcedure("PlacementStatus", R"({"success":true})");
  // The second call goes out while the first still waits for its answer. The ten seconds in
  // expectEnd outlast that delay, so the late answer must not disturb the ended poll.
  expectEnd(poll(), "", 2);
}

TEST(DecimalText, TakesSpaceAndOneSignAndNothingElse) {
  // The smallest value has no positive counterpart in int64_t, so it cannot be parsed as a
  // positive number and then negated. One past the largest value must throw, not wrap round.
  EXPECT_EQ(ParseDecimal(" -9223372036854775808\n"), INT64_MIN);
  for (const char* text : {"", "+", "+-1", "1,000", "1e3", "9223372036854775808"})
    EXPECT_THROW(ParseDecimal(text), FormatException) << text;
}

}  // namespace

}  // namespace Vorne::Testing
