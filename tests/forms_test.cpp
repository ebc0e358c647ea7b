// The forms run time: windows from designs, clicks, Forms, Show and Unload.

#include "support/window_testing.h"

#include <gtest/gtest.h>
