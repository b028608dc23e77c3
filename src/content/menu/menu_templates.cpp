/*
 * Builds the main menu screen, a sideways pager of pages above which lies a footer of tabs, and
 * the wallet bar on a canvas of its own. The table kPages drives both the pages and the tabs, so
 * an index means the same panel in the screen's list, in the footer's list and in PanelType.
 * RegisterMenu makes both builders available by name.
 */
#include "content/menu/menu_templates.h"

#include "content/menu/pages.h"
#include "content/theme/popup_frame.h"
#include "frame/menu/currency_overlay.h"
#include "frame/menu/footer_view.h"
#include "frame/menu/main_menu_screen.h"
#include "frame/menu/scroll_snap_rect.h"
#include "frame/ui/safe_area.h"
#include "platform/scene/resources.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

struct Page {
  const char* name;
  // Must leave a MainMenuScreenBasePanel on the object it is given, since the screen fetches that
  // right afterwards.
  void (*build)(SceneObject&);
  // The tab's name is also its label.
  const char *tab, *icon;
};

// In the order of PanelType.
constexpr Page kPages[] = {
    {"InventoryPanel", BuildInventoryPanel, "Store", "footer/store"},
    {"LeaderboardPanel", BuildLeaderboardPanel, "Leaderboard", "footer/leaderboard"},
    {"MainViewPanel", BuildMainViewPanel, "Home", "footer/home"},
    {"TeamsPanel", BuildTeamsPanel, "Teams", "footer/teams"},
    {"SettingsPanel", BuildSettingsPanel, "Settings", "footer/settings"},
};

// As high as its parent, and placed by its centre.
Placement Column(float width) { return {Anchor::kBottom, Anchor::kTop, Anchor::kCenter, {0, 0}, {width, 0}}; }

SceneObject& AddSafeArea(SceneObject& root) {
  SceneObject& area = AddRect(root, "SafeArea");
  area.Add<SafeArea>();
  return area;
}

// The navy band of the footer and the wallet bar, with a golden trim on its inner edge.
RectTransform& AddBand(SceneObject& bar, Placement (*innerEdge)(float gap, float height, float margin)) {
  // The caller passes the function that places things at the band's inner edge: Place::Top for the
  // footer, Place::Bottom for the wallet bar.
  Image& band = AddImage(bar, "Background", Place::Fill(), {}, Lighter(kNavy, 0.1f));
  band.bottomColor = Darker(kNavy, 0.12f);
  band.raycastTarget = true;
  // A gap of -10 puts the shadow just outside the band, next to the trim inside it. The margin is
  // spelled out because a call through a function pointer has no default arguments.
  AddImage(band.Object(), "Shadow", innerEdge(-10, 10, 0), {}, kInk.WithAlpha(0.18f));
  AddImage(band.Object(), "Trim", innerEdge(0, 10, 0), {}, kGold).bottomColor = kOrange;
  return band.Rectangle();
}

Button& AddFooterTab(SceneObject& tabs, const Page& page) {
  // Invisible, but it takes touches, so the tab's whole column can be pressed and not just the
  // icon.
  Image& area = AddImage(tabs, page.tab, Column(FooterView::kTabWidth), {}, kClear);
  area.raycastTarget = true;
  SceneObject& tab = area.Object();
  tab.Add<LayoutElement>(Vec2(FooterView::kTabWidth, 0));
  AddIcon(tab, "Icon", Place::Center(Vec2(190)), Art(page.icon)).Object().localScale =
      Vec3(FooterView::kRestingIconScale);
  // Starts empty and has the width of a selected tab, not that of a resting one.
  AddText(tab, "Label", Place::At(Anchor::kBottom, {0, 10}, {FooterView::kSelectedTabWidth, 60}), "",
          Outlined(44, kBlue));
  return MakePressable(tab);
}

FooterView& AddFooter(SceneObject& parent) {
  SceneObject& bar = AddRect(parent, "FooterView", Place::Bottom(0, kFooterHeight));
  auto& footer = bar.Add<FooterView>();
  footer.bg = AddBand(bar, Place::Top);

  // Its lower corners lie beyond the screen's edge.
  SceneObject& marker =
      AddRect(bar, "Highlight",
              Place::At(Anchor::kBottom, {0, -50}, {FooterView::kSelectedTabWidth, kFooterHeight + 72}));
  DressAsSlab(marker, {.color = kBlue, .radius = 48, .lip = 0, .glossy = true});
  footer.highlight = marker.Rectangle();

  // Added after the highlight, so that the icons and labels lie over it.
  SceneObject& tabs = AddRect(bar, "Tabs");
  tabs.Add<LayoutGroup>(
      LayoutGroup::Def{.direction = LayoutGroup::Direction::Horizontal, .alignment = Anchor::kCenter});
  for (const Page& page : kPages) footer.footerButtons.push_back(AddFooterTab(tabs, page));
  return footer;
}

void BuildMainMenuScreen(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  auto& screen = root.Add<MainMenuScreen>();

  // Shows when the first or last page is pulled past its end.
  SceneObject& viewport = AddRect(root, "Pager");
  viewport.Add<Image>(nullptr, kNavy).raycastTarget = true;
  SceneObject& pages = AddRect(viewport, "Pages", Column(0));
  for (const Page& page : kPages) {
    // One canvas wide, so a single page fills the screen; the mask keeps its content from showing
    // on the neighbouring pages.
    SceneObject& object = AddRect(pages, page.name, Column(RectTransform::CanvasSize().x));
    object.Add<RectMask>();
    page.build(object);
    // Has to follow the build, which is what puts the panel component on the object.
    screen.MainMenuScreenPanels.push_back(object.Get<MainMenuScreenBasePanel>());
  }

  auto& scroll = viewport.Add<ScrollRect>();
  scroll.content = pages.Rectangle();
  scroll.horizontal = true;
  // Without inertia the strip doesn't glide on after a release, which leaves the last stretch to
  // the snapping.
  scroll.vertical = scroll.inertia = false;
  screen.scrollSnapRect = viewport.Add<ScrollSnapRect>();
  // Used as an index into the pages, so the rows of kPages must keep the order of PanelType. Home
  // is index 2.
  screen.scrollSnapRect->startingPanel = int(PanelType::MainViewPanel);
  screen.scrollSnapRect->mainMenuScreen = screen;
  // Only the footer goes into the safe area; the pager stays outside and fills the whole root.
  screen.footer = AddFooter(AddSafeArea(root));
}

void BuildWalletBar(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(SortingOrder::kWalletBar);
  auto& wallet = root.Add<CurrencyOverlay>();
  wallet.sortingOrderInMenu = SortingOrder::kOverlay - 1;

  SceneObject& bar = AddRect(AddSafeArea(root), "Bar", Place::Top(0, kWalletBarHeight));
  wallet.bg = AddBand(bar, Place::Bottom);
  SceneObject& fields = AddRect(bar, "Fields", Place::Fill({20, 20, 14, 24}));
  fields.Add<LayoutGroup>(LayoutGroup::Def{
      .direction = LayoutGroup::Direction::Horizontal, .spacing = 26, .alignment = Anchor::kCenter});

  // The layout group sets the positions, so only the sizes count here. The widths below and three
  // gaps of 26 add up to 384 + 272 + 238 + 230 + 78 = 1202.
  const auto addField = [&](const char* name, float width, const char* icon) -> Text& {
    return AddPillCounter(fields, name, Place::Center({width, kSmallestButton}), Art(icon));
  };
  // Makes the whole pill pressable, which is the parent of the text.
  const auto makeButton = [](Text& amount) -> Button& { return MakePressable(*amount.Object().Parent()); };
  wallet.coinsText = addField("Coins", 384, "coin");
  wallet.likesText = addField("Likes", 272, "like");
  wallet.starsText = addField("Stars", 238, "star");
  wallet.refillTickets = addField("Tickets", 230, "ticket");
  // Coins, likes and stars become buttons; the tickets only show their number.
  wallet.coinsBtn = makeButton(*wallet.coinsText);
  wallet.likesBtn = makeButton(*wallet.likesText);
  wallet.starsBtn = makeButton(*wallet.starsText);
  wallet.coinCounter = wallet.coinsText->Object().Add<CoinCounter>();

  // The plus tells that the coins lead to the store.
  wallet.coinsText->Rectangle().SetPlacement(Place::Fill({104, 86, 0, 4}));
  // The text's right inset of 86 makes room for this badge. It hangs on the coins' button, so that
  // has to be made first.
  SceneObject& plus = AddRect(wallet.coinsBtn->Object(), "Plus", Place::At(Anchor::kRight, {0, 0}, Vec2(88)));
  AddIcon(DressAsSlab(plus, {.color = kGreen, .radius = 44, .lip = 5}).Object(), "Icon",
          Place::Center(Vec2(54)), Art("plus"));
}

}  // namespace

void RegisterMenu() {
  Resources::Get().Register<Template>("Screens/MainMenuScreen", BuildMainMenuScreen);
  Resources::Get().Register<Template>("Overlays/CurrencyOverlay", BuildWalletBar);
}

}  // namespace Vorne::Client
