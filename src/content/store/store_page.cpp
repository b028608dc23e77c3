/*
 * Builds the store page: a fixed header, awning and ticket row above a scrolling list of shelves.
 * BuildInventoryPanel gives InventoryPanel the builders of the two shelves instead of finished
 * ones, together with the container they belong in, and the offer shelf passes on BuildOffer in
 * the same way. Offer titles, amounts and prices are created empty and are reached through the
 * item components.
 */
#include "content/menu/pages.h"
#include "content/theme/art.h"
#include "content/theme/controls.h"
#include "frame/menu/scroll_rect_nested.h"
#include "services/store/inventory_panel.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr float kMargin = 40;
constexpr float kHeaderHeight = 190, kAwningHeight = 120, kTicketRowHeight = 290;
constexpr float kOfferHeight = 330, kCoinPackHeight = 500;
constexpr int kCoinSlots = 6;

// AddRibbon returns the title text, so the ribbon itself is that text's parent.
void AddShelfTitle(SceneObject& block, std::string title, Color color) {
  SceneObject& ribbon =
      *AddRibbon(block, Place::At(Anchor::kTop, {0, -14}, {660, 130}), std::move(title), color)
           .Object()
           .Parent();
  // The coin shelf has a LayoutGroup on the block itself. Without this flag the ribbon would take
  // the first cell of the grid and push the packs along.
  ribbon.Add<LayoutElement>().ignoreLayout = true;
}

// Serves offers and coin packs alike through their common ProductView. The label starts empty and
// becomes the price field.
void AddBuyButton(SceneObject& parent, ProductView& view, const Placement& place) {
  const LabelledButton buy = AddButton(parent, "Buy", place, {.textSize = 60});
  view.buybutton = buy.button;
  view.price = buy.label;
}

// size picks the drawing by name and is not an amount of coins. Callers pass 0 to 5, and a number
// without a drawing makes Art throw. The negative inset lets the rays reach 16 units beyond the
// picture on each side.
void AddCoinPile(SceneObject& parent, int size, const Placement& place, Color glow) {
  SceneObject& pile = AddRect(parent, "Pile", place);
  AddIcon(pile, "Rays", Place::Fill(Insets::All(-16)), Art("rays")).color = glow;
  AddIcon(pile, "Picture", Place::Fill(), Art("coin_piles/" + std::to_string(size)));
}

void BuildOffer(SceneObject& root) {
  // Offers take turns with their looks, in the order of their rewards.
  const bool grand = root.SiblingIndex() % 2;
  // Index 0 is blue with pile 2, index 1 purple with pile 4, and index 2 blue again. The index is
  // read once, so the offer must already stand in its place among its siblings when this runs;
  // moving it later does not change its look.
  const Color color = grand ? Color::Hex(0x9B6BE0) : kBlue;
  RectTransform::Of(root, Place::Top(0, kOfferHeight));
  auto& offer = root.Add<OfferItem>();
  SceneObject& face = DressAsSlab(AddRect(root, "Card", Place::Fill({0, 0, 10, 10})),
                                  {.color = color, .radius = 52, .lip = 14})
                          .Object();

  AddImage(face, "Pattern", Place::Fill(Insets::All(14)), Art("food_pattern"), kWhite.WithAlpha(0.1f)).tiled =
      true;
  AddCoinPile(face, grand ? 4 : 2, Place::Around(Anchor::kLeft, {180, 0}, {300, 250}),
              kWhite.WithAlpha(0.7f));
  offer.title =
      AddText(face, "Title", Place::Fill({360, 30, 22, 170}), "", Outlined(72, color, Anchor::kLeft));
  AddIcon(face, "Coin", Place::At(Anchor::kBottomLeft, {356, 44}, Vec2(104)), Art("coin"));
  // Outlined builds the style from the card's colour, and then just the text colour is replaced
  // with gold.
  TextStyle amountStyle = Outlined(88, color, Anchor::kLeft);
  amountStyle.color = Lighter(kGold, 0.25f);
  offer.amount =
      AddText(face, "Amount", Place::At(Anchor::kBottomLeft, {474, 36}, {300, 120}), "", amountStyle);
  AddBuyButton(face, offer, Place::At(Anchor::kBottomRight, {-28, 24}, {340, 144}));
}

void BuildOfferPacks(SceneObject& root) {
  RectTransform::Of(root, Place::Top(0, 0));
  // The shelf starts with no height, since no offers exist yet: the builder only hands over the
  // template and the rectangles they go into.
  root.Add<LayoutElement>();
  SceneObject& container = AddRect(root, "Container", Place::Center({0, 0}));
  AddShelfTitle(container, "Special Offers", kPink);

  auto& offers = container.Add<OfferPacks>();
  offers.offerTemplate = BuildOffer;
  offers.container = container.Rectangle();
  // The top inset uses the component's own kHeadingHeight, so the space kept free for the ribbon
  // and the component's idea of it can't drift apart.
  offers.holder =
      AddRect(container, "Offers", Place::Fill({kMargin + 4, kMargin + 4, OfferPacks::kHeadingHeight, 0}));
  offers.holder->Add<LayoutGroup>(LayoutGroup::Def{});
}

// slot names the card and picks its pile. The grid in BuildCoinPacks decides where the card goes.
CoinItem& AddCoinItem(SceneObject& block, int slot) {
  SceneObject& card = AddRect(block, "CoinItem" + std::to_string(slot), Place::Top(0, kCoinPackHeight));
  SceneObject& face = DressAsSlab(card, {.radius = 48}).Object();
  auto& item = card.Add<CoinItem>();
  AddCoinPile(face, slot, Place::At(Anchor::kTop, {0, -20}, {290, 230}), Lighter(kGold, 0.2f));
  item.amount = AddText(face, "Amount", Place::Top(236, 90, 16), "", Line(76));
  AddBuyButton(face, item, Place::Bottom(18, kSmallestButton, 20));
  return item;
}

void BuildCoinPacks(SceneObject& root) {
  RectTransform::Of(root, Place::Top(0, 0));
  // The top padding of 176 clears the ribbon, which ends at 14 + 130 = 144. Six cards in three
  // columns make two rows, so the content is 176 + 500 + 24 + 500 + 80 = 1280 high.
  root.Add<LayoutGroup>(
      LayoutGroup::Def{.spacing = 24, .padding = {kMargin, kMargin, 176, 80}, .columns = 3});
  AddShelfTitle(root, "Coin Packs", kOrange);
  auto& packs = root.Add<CoinPacks>();
  // The index in coinItems equals the slot, so entry 3 shows "coin_piles/3". Keep the order when
  // adding cards.
  for (int slot = 0; slot < kCoinSlots; ++slot) packs.coinItems.push_back(AddCoinItem(root, slot));
}

RefillTicketItem& AddTicketRow(SceneObject& page, float top) {
  SceneObject& card = AddCard(page, "RefillTicketItem", Place::Top(top, kTicketRowHeight, kMargin));
  auto& row = card.Add<RefillTicketItem>();
  AddIcon(card, "Picture", Place::Around(Anchor::kLeft, {170, 6}, {270, 220}), Art("ticket"));
  AddText(card, "Title", Place::At(Anchor::kTopLeft, {326, -28}, {420, 84}), "Refill Ticket",
          Line(64, Anchor::kLeft));
  row.ticketHelpButton =
      AddButton(card, "AskHelp", Place::At(Anchor::kBottomLeft, {322, 42}, {400, kSmallestButton}),
                {.label = "Ask team", .color = kBlue, .textSize = 54})
          .button;

  // The label is empty at this point, so AddButton puts no spacing between the coin and the price.
  const LabelledButton buy = AddButton(card, "Buy", Place::At(Anchor::kRight, {-38, 4}, {370, 212}),
                                       {.icon = Art("coin"), .textSize = 72});
  // Edits a copy of the style AddButton chose, which keeps its size and outline and just switches
  // markup on for the price.
  TextStyle priceStyle = buy.label.Style();
  priceStyle.markup = true;
  buy.label.SetStyle(priceStyle);
  row.ticketBuyButton = buy.button;
  row.ticketPrice = buy.label;
  return row;
}

void AddHeader(SceneObject& page, Panels::InventoryPanel& panel) {
  // The awning starts 6 units above the bar's lower edge, and the bar, added after it, covers the
  // overlap so that no gap shows.
  AddImage(page, "Awning", Place::Top(kHeaderHeight - 6, kAwningHeight), Art("store/awning"));
  Image& bar = AddImage(page, "Header", Place::Top(0, kHeaderHeight), {}, Lighter(kNavy, 0.12f));
  bar.bottomColor = kNavy;
  AddText(bar.Object(), "Title", Place::Center({380, 130}), "Store", Outlined(92, kNavy));
  panel.coins =
      AddPillCounter(bar.Object(), "Coins", Place::At(Anchor::kLeft, {kMargin, 0}, {350, 130}), Art("coin"))
          .Object()
          .Add<CoinCounter>();
  panel.refillTickets = AddPillCounter(bar.Object(), "Tickets",
                                       Place::At(Anchor::kRight, {-kMargin, 0}, {350, 130}), Art("ticket"));
}

}  // namespace

void BuildInventoryPanel(SceneObject& page) {
  // Comes to 190 + 120 + 10 = 320, just below the awning's full height.
  constexpr float kTicketRowTop = kHeaderHeight + kAwningHeight + 10;
  AddBackdrop(page);
  auto& panel = page.Add<Panels::InventoryPanel>();
  panel.offerHolder = BuildOfferPacks;
  panel.coinsHolder = BuildCoinPacks;

  // The shelves slide away beneath the ticket row.
  const float shelvesTop = kTicketRowTop + kTicketRowHeight - 30;
  // shelvesTop is 320 + 290 - 30 = 580, while the ticket row reaches down to 610, so the list
  // begins 30 units behind it. This works because the row is added after the list.
  auto& shelves =
      AddScrollList<ScrollRectNested>(page, "Shelves", Place::Fill({0, 0, shelvesTop, kFooterHeight}), 0, {});
  panel.storeContainer = shelves.content;
  // Hangs on the scroll object and not on its content, so the note neither scrolls nor takes a
  // place among the shelves.
  panel.emptyNote = AddText(shelves.Object(), "EmptyNote", Place::Fill({140, 140, 0, 0}),
                            "The shelves are still being stocked.\nCheck your connection.", Paragraph(56))
                        .Object();

  panel.refillTicketItem = AddTicketRow(page, kTicketRowTop);
  AddHeader(page, panel);
}

}  // namespace Vorne::Client
