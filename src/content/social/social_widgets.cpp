/*
 * Supplies the pieces that the social pages share: tab strips, a search bar, scrolling lists, row
 * plates, placards and the notices of a list. The functions that build objects put them under the
 * parent they are given and return references, which callers pass on to their own panels. The
 * plate and tag sprites are drawn from SVG text and cached by colour, so a new row costs no new
 * sprite. A list's notices combine the placard and the spinner made here.
 */
#include "content/social/social_widgets.h"

#include <fmt/core.h>

#include "frame/menu/scroll_rect_nested.h"
#include "platform/scene/world.h"
#include "social/lists/list_notice.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

class Spin final : public Component {
  void Update() override {
    constexpr double kDegreesPerSecond = 300;
    // The angle comes from the world's time instead of being added up, so the speed does not
    // depend on the frame rate and spinners turn in step. At 2 seconds it is 600, which wraps to
    // 240.
    Object().localRotation = Euler({0, 0, -std::fmod(World::Get().Time() * kDegreesPerSecond, 360)});
  }
};

// Expects channels from 0 to 1 and cuts off fractions: 0.5 gives 127, written 7F. Alpha is
// dropped, so colours that differ only in alpha get the same text and share a cached sprite.
std::string SvgColor(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", int(color.r * 255), int(color.g * 255), int(color.b * 255));
}

void AddCustomers(SceneObject& stage) {
  AddIcon(stage, "Left", Place::At(Anchor::kBottom, {-225, 16}, {300, 330}), Art("customers/1"));
  AddIcon(stage, "Right", Place::At(Anchor::kBottom, {225, 16}, {300, 330}), Art("customers/4"));
  // Added after the other two, so the middle customer stands in front. The counter comes last and
  // hides their lower edges: it reaches up to 42, and they start at 16.
  AddIcon(stage, "Middle", Place::At(Anchor::kBottom, {0, 16}, {370, 407}), Art("customers/0"));
  DressAsSlab(AddRect(stage, "Counter", Place::At(Anchor::kBottom, {0, -14}, {800, 56})),
              {.color = kWood, .radius = 24, .lip = 10});
}

}  // namespace

std::vector<Button*> AddTabs(SceneObject& band, const std::vector<std::string>& labels) {
  // One column for each label, so the tabs divide the strip whatever their number.
  SceneObject& strip = AddStrip(band, "Tabs", Place::Top(6, kSmallestButton, 36), int(labels.size()));
  std::vector<Button*> tabs;
  for (const std::string& label : labels)
    tabs.push_back(&AddTab(strip, label + "Tab", Place::Top(0, kSmallestButton), label).button);
  return tabs;
}

SearchBar AddSearchBar(SceneObject& band, std::string placeholder) {
  SceneObject& bar = AddRect(band, "SearchBar", Place::Top(156, kSmallestButton, 36));
  // Leaves 208 on the right for the button, which is 190 wide, and a gap of 18.
  InputField& field = AddInput(bar, "SearchField", Place::Fill({.right = 208}), std::move(placeholder));
  field.characterLimit = 64;
  return {bar, field,
          AddButton(bar, "SearchButton", Place::At(Anchor::kRight, {0, 0}, {190, kSmallestButton}),
                    {.color = kBlue, .icon = Art("search"), .textSize = 56})
              .button};
}

ScrollRect& AddPageList(SceneObject& parent, std::string name, float top) {
  return AddScrollList<ScrollRectNested>(parent, std::move(name), Place::Fill({.top = top}), 0,
                                         {36, 36, 14, 70});
}

SpriteRef PlateSprite(Color color) {
  // Filled in by fmt, so a literal brace in the SVG would have to be doubled. The large rectangle
  // is the dark rim. The lighter one on top ends at 4 + 103 = 107 of 120, which leaves a lip of 13
  // at the bottom.
  constexpr auto kSvg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 120"><defs>)"
      R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="76">)"
      R"(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="{1}"/></linearGradient></defs>)"
      R"(<rect width="100" height="120" rx="38" fill="{2}"/>)"
      R"(<rect x="4" y="4" width="92" height="103" rx="34" fill='url(#g)'/></svg>)";
  static std::map<std::string, SpriteRef> plates;
  // A colour asked for the first time gets an empty entry here, which is filled below; later calls
  // find the sprite ready. The map is static, so the sprites are kept until the program ends.
  SpriteRef& plate = plates[SvgColor(color)];
  if (!plate)
    plate = SvgSprite(fmt::format(kSvg, SvgColor(Lighter(color, 0.35f)), SvgColor(color),
                                  SvgColor(Lerp(Darker(color, 0.35f), kWood, 0.45f))),
                      {42, 42, 42, 50});
  return plate;
}

SpriteRef TagSprite(Color color) {
  constexpr auto kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 68 60">)"
                        R"(<rect width="68" height="60" rx="26" fill="{0}"/></svg>)";
  static std::map<std::string, SpriteRef> tags;
  SpriteRef& tag = tags[SvgColor(color)];
  // The insets of 28 take in the corner radius of 26, and leave 12 by 4 in the middle to stretch.
  if (!tag) tag = SvgSprite(fmt::format(kSvg, SvgColor(color)), Insets::All(28));
  return tag;
}

Image& DressAsPlate(SceneObject& row, float height, SpriteRef plate) {
  // The height includes the 14 left free above the plate, which separates the rows in lists that
  // add no spacing: a row of 180 has a plate of 166.
  RectTransform::Of(row, Place::Top(0, height));
  return AddImage(row, "Plate", Place::Fill({.top = 14}), std::move(plate));
}

Placard AddPlacard(SceneObject& parent, std::string name, const PlacardDef& def) {
  const Placement place = Place::Center({1020, 980});
  SceneObject& card =
      def.onCard ? AddCard(parent, std::move(name), place) : AddRect(parent, std::move(name), place);
  SceneObject& stage = AddRect(card, "Picture", Place::Top(80, 440));
  // Without a picture, the placard shows the customers at their counter.
  if (def.picture.empty())
    AddCustomers(stage);
  else
    AddIcon(stage, "Drawing", Place::Fill(), Art(def.picture));
  if (def.locked) AddIcon(stage, "Lock", Place::Around(Anchor::kBottom, {370, 76}, Vec2(190)), Art("lock"));
  AddText(card, "Title", Place::Top(580, 100, 60), def.title, Line(72));
  // The message is returned along with the card, for callers that change its wording later.
  return {card, AddText(card, "Message", Place::Top(690, 220, 80), def.message,
                        Paragraph(52, Anchor::kTop, kSoftInk))};
}

SceneObject& AddSpinner(SceneObject& parent) {
  SceneObject& ring = AddIcon(parent, "Spinner", Place::Center(Vec2(180)), Art("loading_ring")).Object();
  ring.Add<Spin>();
  return ring;
}

void AddListNotices(ScrollRect& list, const PlacardDef& empty) {
  SceneObject& viewport = list.Object();
  // The component goes on the content, but the spinner and placards go on the list's own object,
  // so they neither scroll nor take up room among the rows.
  ListNotice& notice = list.content->Object().Add<ListNotice>();
  notice.loading = AddSpinner(viewport);
  notice.empty = AddPlacard(viewport, "Empty", empty).object;
  // Takes over the card setting from the empty notice, so both stand on the same kind of
  // background.
  notice.failed = AddPlacard(viewport, "Failed",
                             {.picture = "notices/cloud",
                              .title = "No connection",
                              .message = "This list could not be loaded. Please come back in a moment.",
                              .onCard = empty.onCard})
                      .object;
  // Only the spinner stays active, so a new list looks as if it is loading.
  notice.empty->SetActive(false);
  notice.failed->SetActive(false);
}

SceneObject& AddStrip(SceneObject& parent, std::string name, const Placement& place, int columns,
                      float spacing) {
  SceneObject& strip = AddRect(parent, std::move(name), place);
  strip.Add<LayoutGroup>(LayoutGroup::Def{.spacing = spacing, .columns = columns});
  return strip;
}

SceneObject& AddNameColumn(SceneObject& plate, Insets insets) {
  SceneObject& column = AddRect(plate, "Names", Place::Fill(insets));
  // The negative spacing draws the lines of a name slightly together.
  column.Add<LayoutGroup>(LayoutGroup::Def{.spacing = -4, .alignment = Anchor::kLeft});
  return column;
}

Text& AddScore(SceneObject& plate, std::string caption, float width) {
  // The caption's 50 and the figure's 80 overlap by 6 within the 124, which brings the two closer.
  // The figure starts empty and is returned for the caller to fill.
  SceneObject& score = AddRect(plate, "Score", Place::At(Anchor::kRight, {-20, 5}, {width, 124}));
  AddText(score, "Caption", Place::Top(0, 50), std::move(caption), Line(40, Anchor::kCenter, kSoftInk));
  return AddText(score, "Figure", Place::Bottom(0, 80), "", Line(64, Anchor::kCenter, Darker(kOrange, 0.2f)));
}

}  // namespace Vorne::Client
