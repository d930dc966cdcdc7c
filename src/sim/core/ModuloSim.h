#pragma once
// Registers the SIM windows' factories with the shell (called by the program's main).
void RegistraModuloSim();
