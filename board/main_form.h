#pragma once

#include "forms/design.h"
#include "forms/form.h"

// The start-up window `main`: the chart, the digit board and the side panel,
// with the fill, exit and About commands.
namespace board {

extern const forms::FormDesign mainDesign;
extern const forms::FormClass mainForm;

// The Click of Image3, "Give me 3 numbers": a random digit into every cell.
void fillCommand(forms::Form& main);

// The Click of Image4, "Exit Quorlin": unloads every window, then main.
void exitCommand(forms::Form& main);

// The Click of mnuAbout: shows the About window.
void aboutCommand(forms::Form& main);

// A public routine of main: unloads every loaded window whose Name differs
// from the Name of the window AForm refers to. Windows are spared by name,
// not identity. A failure comes back as the run-time error.
void UnloadAllForms(forms::Form& main, forms::FormRef& AForm);

} // namespace board
