/*
 * Declares the builder that fills a root with the day-completed popup.
 */
#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

void BuildDayCompletedPopup(SceneObject& root);

}  // namespace Vorne::Client
