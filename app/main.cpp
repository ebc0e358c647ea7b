#include "about/about_form.h"
#include "board/main_form.h"
#include "forms/application.h"
#include "forms/runtime.h"

int main(int /*argc*/, char** argv) {
    forms::openStandardStreams();
    forms::prepareProcess();
    // The program takes no command line: only its own name reaches Qt.
    int qtArgc = 1;
    const auto application = forms::openApplication(qtArgc, argv);
    forms::Runtime runtime{&board::mainForm, &about::aboutForm};
    return runtime.exec();
}
