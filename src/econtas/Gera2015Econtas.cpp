#include "Gera2015Econtas.h"

void RegistraGera2015Econtas()
{
}
