#pragma once
// The module windows' factories live in the platform.
#include "platform/WindowFactories.h"

class TPrincipal;
