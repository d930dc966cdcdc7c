#pragma once
// The staged return outside a run: "Salvar TXT" writes the annual balance
// file again from the staged rows as they stand, and "Importar" loads balance
// lines of record 080 from the fixed import file into REG080.
#include "econtas/ContextoEcontas.h"

#include <QString>

namespace platform {
class Database;
}

// "Salvar TXT" (Button11).
void SalvaTxtEcontas(ContextoEcontas &ctx, platform::Database &db);
// Its earlier form (Button13, no control reaches it): no header line, the
// balance lines and the entries of declaration 999, its closing entries of a
// positive amount after them, a new trailer, under the same file name.
void SalvaTxtAnteriorEcontas(ContextoEcontas &ctx, platform::Database &db);

// The fixed file "Importar" reads.
QString ArquivoImportacaoSaldosEcontas();
// "Importar" (Button12) of that file: every line checked first, then all
// inserted or none; a line already staged for the competence and unit is
// not inserted again.
void ImportaSaldosEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &arquivo);

void RegistraRegravacaoEcontas();
