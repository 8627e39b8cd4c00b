#pragma once
#include "world/Target.h"
