/*
 * Sizes and places the children of layout groups, walking down from the root. Within a group the
 * widths are settled first and the heights measured at those widths, because a wrapped text's
 * height depends on its width. Measuring a nested group runs the same cell arithmetic on fresh
 * cells and writes to no rectangle; only LayOut and PlaceChildren do that. A clean object whose
 * size has not changed ends the walk down its branch.
 */
#include "platform/ui/layout.h"

#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace Vorne {

namespace {

using Def = LayoutGroup::Def;

Vec2 PaddingOf(const Def& def) {
  return {def.padding.left + def.padding.right, def.padding.top + def.padding.bottom};
}
bool IsRow(const Def& def) { return def.direction == LayoutGroup::Direction::Horizontal; }

struct Cell {
  SceneObject* object;
  // From the top left of the group's inside, y down.
  Vec2 corner{0}, size{0};
  Vec2 flexible{0};
};

// Sizes are left at zero for the arranging functions to fill in. A child without a LayoutElement
// takes part with no flexible share, so it gets none of the spare room.
std::vector<Cell> CellsOf(const SceneObject& group) {
  std::vector<Cell> cells;
  for (int i = 0; i < group.ChildCount(); ++i) {
    SceneObject& child = group.Child(i);
    if (!child.IsActiveSelf() || !child.TryRectangle()) continue;
    const auto* element = child.Get<LayoutElement>();
    if (!element || !element->ignoreLayout)
      cells.push_back({.object = &child, .flexible = element ? element->Flexible() : Vec2(0)});
  }
  return cells;
}

// Lines the cells up along one axis, sharing out spare room (or a shortfall) among the flexible ones.
// Answers the length taken.
float LineUp(std::vector<Cell>& cells, int axis, float spacing, std::optional<float> room) {
  // Starts one spacing short because the loop adds one per cell: three cells of 100 with spacing
  // 10 give -10 + 330 = 320.
  float length = cells.empty() ? 0 : -spacing, shares = 0;
  for (const Cell& cell : cells) length += cell.size[axis] + spacing, shares += cell.flexible[axis];
  // With room 400, length 320 and shares of 1 and 3, a share is worth 20, so the cells grow by 20
  // and 60. With room 280 it is worth -10 and they shrink by 10 and 30.
  const float perShare = room && shares > 0 ? (*room - length) / shares : 0;
  float position = 0;
  for (Cell& cell : cells) {
    cell.corner[axis] = position;
    // A cell stops shrinking at zero, so the length answered can still exceed the room.
    cell.size[axis] = glm::max(0.f, cell.size[axis] + perShare * cell.flexible[axis]);
    position += cell.size[axis] + spacing;
  }
  return cells.empty() ? 0 : position - spacing;
}

float ArrangeRow(std::vector<Cell>& cells, const Def& def, float width, std::optional<float> height) {
  for (Cell& cell : cells) cell.size.x = PreferredWidth(*cell.object);
  // Flexible cells normally use up the spare width. Without any, the alignment distributes it, and
  // it is negative when the cells overflow.
  const float spare = width - LineUp(cells, 0, def.spacing, width);
  float tallest = 0;
  // Heights have to wait for the final widths that LineUp has just set.
  for (Cell& cell : cells)
    tallest = glm::max(tallest, cell.size.y = PreferredHeight(*cell.object, cell.size.x));
  const float room = height.value_or(tallest);
  // Alignment counts from the bottom but corners count from the top, hence 1 - y. A cell of 40 in
  // a room of 100 starts at 0 for top, 30 for centre and 60 for bottom.
  for (Cell& cell : cells) {
    if (def.stretch) cell.size.y = room;
    cell.corner += Vec2(spare * def.alignment.x, (room - cell.size.y) * (1 - def.alignment.y));
  }
  return tallest;
}

float ArrangeColumns(std::vector<Cell>& cells, const Def& def, float width, std::optional<float> height) {
  const auto columns = size_t(def.columns);
  // Needs at least one column. A width of 320 with spacing 10 and 3 columns gives a pitch of 110
  // and a room of 100 for each cell.
  const float pitch = (width + def.spacing) / float(columns), room = pitch - def.spacing;
  // Rounds up, so 7 cells in 3 columns make 3 rows. These rows have no object; LineUp uses only
  // their sizes and shares.
  std::vector<Cell> rows((cells.size() + columns - 1) / columns);
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell &cell = cells[i], &row = rows[i / columns];
    cell.size.x = def.stretch ? room : glm::min(room, PreferredWidth(*cell.object));
    cell.corner.x = pitch * float(i % columns) + (room - cell.size.x) * def.alignment.x;
    row.size.y = glm::max(row.size.y, PreferredHeight(*cell.object, cell.size.x));
    // With one column this is the cell's own share; in a grid the last cell of a row sets it.
    row.flexible = cell.flexible;
  }
  const float length = LineUp(rows, 1, def.spacing, height);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].corner.y =
        rows[i / columns].corner.y + (height.value_or(length) - length) * (1 - def.alignment.y);
    // A cell is as tall as its row, whether or not the group stretches.
    cells[i].size.y = rows[i / columns].size.y;
  }
  return length;
}

// Answers the height that the cells need, padding included.
float Arrange(std::vector<Cell>& cells, const Def& def, float width, std::optional<float> height) {
  const Vec2 padding = PaddingOf(def);
  // Without a height there is nothing to share out, and the result is the natural height.
  if (height) *height -= padding.y;
  return (IsRow(def) ? ArrangeRow : ArrangeColumns)(cells, def, width - padding.x, height) + padding.y;
}

float ContentWidth(const SceneObject& object, const Def& def) {
  std::vector<Cell> cells = CellsOf(object);
  float widest = 0;
  for (Cell& cell : cells) widest = glm::max(widest, cell.size.x = PreferredWidth(*cell.object));
  // The inverse of the pitch in ArrangeColumns: a widest cell of 100, spacing 10 and 3 columns
  // need 110 * 3 - 10 = 320. A row is lined up without room, so flexible shares add nothing here.
  return PaddingOf(def).x + (IsRow(def) ? LineUp(cells, 0, def.spacing, {})
                                        : (widest + def.spacing) * float(def.columns) - def.spacing);
}

float ContentHeight(const SceneObject& object, const Def& def, float width) {
  std::vector<Cell> cells = CellsOf(object);
  return Arrange(cells, def, width, {});
}

void PlaceChildren(SceneObject& object, const Def& def, Vec2 size) {
  std::vector<Cell> cells = CellsOf(object);
  Arrange(cells, def, size.x, size.y);
  for (const Cell& cell : cells) {
    RectTransform& rect = cell.object->Rectangle();
    const Vec2 pivot = rect.GetPlacement().pivot;
    // Turns y up again. With a top padding of 20, a first cell 50 high has its bottom at -70, and
    // a centred pivot then lies at -45.
    const Vec2 bottomLeft(def.padding.left + cell.corner.x, -def.padding.top - cell.corner.y - cell.size.y);
    // Being moved is no reason to lay the child out again; a new size is noticed by itself.
    const bool wasDirty = cell.object->layoutDirty;
    rect.SetPlacement({Anchor::kTopLeft, Anchor::kTopLeft, pivot, bottomLeft + pivot * cell.size, cell.size});
    cell.object->layoutDirty = wasDirty;
  }
}

void LayOut(SceneObject& object, Vec2 parentSize) {
  if (!object.IsActiveSelf()) return;
  Vec2 size = RectTransform::CanvasSize();
  if (RectTransform* rect = object.TryRectangle()) {
    size = rect->SizeIn(parentSize);
    // Nothing below is visited from here, so a changed descendant is reached only if this object
    // is dirty or resized too.
    if (!object.layoutDirty && size == rect->laidOutSize) return;
    if (const auto* group = object.Get<LayoutGroup>()) {
      const Def& def = group->Definition();
      // Fitting comes before placing, so that the children are arranged in the new size.
      if (def.fitsContent) {
        rect->SetSize(IsRow(def) ? Vec2(ContentWidth(object, def), size.y)
                                 : Vec2(size.x, ContentHeight(object, def, size.x)));
        size = rect->SizeIn(parentSize);
      }
      PlaceChildren(object, def, size);
    }
    rect->laidOutSize = size;
  }
  for (int i = 0; i < object.ChildCount(); ++i) LayOut(object.Child(i), size);
  // Cleared last, because SetSize above can mark this object dirty again.
  object.layoutDirty = false;
}

}  // namespace

void LayoutElement::SetPreferredSize(Vec2 size) {
  preferred_ = size;
  Object().MarkLayoutDirty();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
  def_.alignment = alignment;
  Object().MarkLayoutDirty();
}

float PreferredWidth(const SceneObject& object) {
  const auto* element = object.Get<LayoutElement>();
  // A width set on the element is final; maxWidth caps only a measured one. ArrangeRow passes the
  // capped width on to PreferredHeight, which is where the text wraps.
  if (element && element->PreferredSize().x >= 0) return element->PreferredSize().x;
  const auto* group = object.Get<LayoutGroup>();
  const auto* text = object.Get<Text>();
  const float width = group  ? ContentWidth(object, group->Definition())
                      : text ? text->PreferredWidth()
                             : object.Rectangle().SizeDelta().x;
  return element ? glm::min(width, element->maxWidth) : width;
}

float PreferredHeight(const SceneObject& object, float width) {
  if (const auto* element = object.Get<LayoutElement>(); element && element->PreferredSize().y >= 0)
    return element->PreferredSize().y;
  if (const auto* group = object.Get<LayoutGroup>()) return ContentHeight(object, group->Definition(), width);
  if (const auto* text = object.Get<Text>()) return text->PreferredHeight(width);
  return object.Rectangle().SizeDelta().y;
}

void UpdateLayout() { LayOut(World::Get().Root(), RectTransform::CanvasSize()); }

}  // namespace Vorne
