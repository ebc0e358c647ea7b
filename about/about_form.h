#pragma once

#include "forms/design.h"
#include "forms/form.h"

// The About window: the program's name and version over the gradient, and
// the picture button "Close About".
namespace about {

extern const forms::FormDesign aboutDesign;
extern const forms::FormClass aboutForm;

// The Click of Image2, "Close About": unloads the About window.
void closeCommand(forms::Form& window);

} // namespace about
