/*
 * Turns tunes written as text into notes with a step, a length and a frequency.
 */
#include "content/sounds/notation.h"

#include <cmath>

namespace Vorne::Client::Sounds {

namespace {

// A letter's place in the string is its semitone above C. A is at 9, so A4 gives 440 Hz, and C5
// gives 440 * 2^(1 - 9/12), about 523.
double HertzOf(char letter, char octave) {
  const int semitone = int(std::string_view("C D EF G A B").find(letter));
  return 440 * std::exp2((octave - '4') + (semitone - 9) / 12.0);
}

}  // namespace

std::vector<Note> ReadNotes(std::string_view tune) {
  std::vector<Note> notes;
  int step = 0;
  for (size_t i = 0; i < tune.size(); ++i) {
    const char sign = tune[i];
    if (sign == ' ') continue;
    if (sign == '-')
      ++notes.back().steps;
    else if (sign != '.')
      notes.push_back({step, 1, HertzOf(sign, tune.at(++i))});
    ++step;
  }
  return notes;
}

}  // namespace Vorne::Client::Sounds
