#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/errors.h"

namespace Vorne {

// Levels in decibels, exposed by name. -80 and below is silence.
class AudioMixer {
 public:
  void Expose(const std::string& parameter) { levels_[parameter] = 0; }
  // Both throw for a name that is not exposed.
  float GetFloat(const std::string& parameter) const { return levels_.at(parameter); }
  void SetFloat(const std::string& parameter, float decibels) { levels_.at(parameter) = decibels; }

 private:
  std::map<std::string, float> levels_;
};

// The sources whose level one parameter of a mixer sets.
struct AudioMixerGroup {
  std::shared_ptr<AudioMixer> mixer;
  std::string parameter;
};

using AudioMixerGroupRef = std::shared_ptr<const AudioMixerGroup>;

}  // namespace Vorne
