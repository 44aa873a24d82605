#include "menu/main_menu.h"

#include "university/degree_screen.h"
