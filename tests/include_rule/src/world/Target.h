#pragma once
#include "robocar/Shot.h"
