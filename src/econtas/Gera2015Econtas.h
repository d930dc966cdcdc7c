#pragma once
// "Gera 2015": the generator of the layout of 2015 to 2017 as a profile of
// the e-Contas generator (GeradorEcontas.h).

// Registers "Gera 2015".
void RegistraGera2015Econtas();
