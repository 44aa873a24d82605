#include "university/screen.h"

#include "app/screens.h"
