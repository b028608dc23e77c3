#pragma once

// Tunes as text, one word to a step: a note ("C4" is middle C), "-" to hold the last note, "." to rest.

#include <string_view>
#include <vector>

namespace Vorne::Client::Sounds {

struct Note {
  int step, steps;
  double hertz;
};

std::vector<Note> ReadNotes(std::string_view tune);

}  // namespace Vorne::Client::Sounds
