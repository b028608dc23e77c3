/*
 * Declares the builder that fills a root with the tutorial overlay.
 */
#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

void BuildFtueOverlay(SceneObject& root);

}  // namespace Vorne::Client
