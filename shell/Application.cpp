/*
 * Builds the forms over the services; start-up shows the main form, then draws its brand label,
 * returning true.
 */
#include "Application.h"

#include "WindowServices.h"
#include "frmMain.h"

namespace zuduze {

Application::Application(WindowServices& services) : services_(services), forms_(services) {}

bool Application::StartApplication() {
    frmMain& main = forms_.Main();
    main.show();
    main.BrandLabelDraw();
    return true;
}

} // namespace zuduze
