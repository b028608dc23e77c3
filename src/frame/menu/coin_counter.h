#pragma once

#include <cstdint>

#include "platform/ui/text.h"

namespace Vorne::Client {

// Counts the text on its object toward each new balance in 0.8 s, red while it falls and green while it
// rises.
class CoinCounter final : public Component {
 public:
  // Shows the balance at once.
  void Show(int64_t coins);
  // Starts from the number on display, even in the middle of a count.
  void CountTo(int64_t coins);

 private:
  void Update() override;
  void Emphasize(Color color, float scale);
  void Print();
  Text& Label() const;

  bool _count = false;
  double _startCoins = 0, _currentCoins = 0, _countTarget = 0;
  // The text's own colour.
  std::optional<Color> coinColor;
};

}  // namespace Vorne::Client
