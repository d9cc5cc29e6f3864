#include "app/MainFrame.h"

int ShowFirstScreen() { return 0; }
void ShowAboutBox() {}
