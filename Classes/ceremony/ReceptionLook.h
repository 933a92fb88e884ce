#pragma once

#include "engine/skeleton/SkeletonNode.h"

/// The couple's skeleton has a slot for every gown, hairstyle and jewel. This leaves only the chosen ones on.
void wearReceptionLook(engine::SkeletonNode* couple);
