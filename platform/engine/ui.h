#pragma once
// The user-interface toolkit, as gameplay code sees it. Namespace cb::ui keeps its Image
// apart from the engine's pixel image cb::Image: write ui::Image, or `using ui::Image;`
// next to `using namespace cb::ui;`.
//   Canvas, RectTransform         screen-space layout that scales with the screen
//   Image, Text                   what is drawn (sliced and filled images, embedded fonts)
//   Button, Toggle, Slider        controls with their events (Event<...>) for scene data
//   CanvasGroup                   alpha, interactable and ray-cast blocking of a subtree
//   RectMask, ScrollView          clipping to a rectangle; drag-to-scroll with glide and spring
//   GridLayout                    cells in rows, the element as tall as its rows
//   EventSystem                   ray casts of all hits at a screen point, the selection
//   Animator                      animation controllers: states, bool parameters, events
//   UiFactory                     ready-made controls for scene builders
#include "platform/engine/ui/AnimationClip.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/AnimatorController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayout.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiFactory.h"
