#pragma once
// Every record writer built so far, by the name of its hidden button: the
// registry the SIM runs call their order against.
#include "sim/core/OrdemEscritoresSim.h"

const RegistroEscritoresSim &EscritoresSim();
