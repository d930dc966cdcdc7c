#pragma once
// The annual balance return from 2020 ("Bal2020"): one file of the whole
// entity for the period 999. In 2020 it is assembled from the staged months
// (the January openings summed into the year's, the year's closings, every
// staged entry); from 2021 the year is rebuilt by the entry builders in
// consolidated mode and the balance records of type 080.
#include "econtas/ContextoEcontas.h"

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

struct PerfilLinha;

// The lines of the annual file besides the header, 080 and trailer ones: a
// balance line (the entry number counted apart, the balance date, the head
// of the executive's CPF and 84 characters of BRANCO2 at the end), an entry
// line (the re-save form with its own classification) and a 090 line whose
// entry number is its line number.
const PerfilLinha &PerfilLinhaSaldoBalanco();
const PerfilLinha &PerfilLinhaLancamentoBalanco();
const PerfilLinha &PerfilLinha090Balanco();

// The classification field of an entry line of the annual file.
QString ClassificacaoLancamentoBalanco(const QString &classificacao, const QString &rotulo);

// The steps of each assembly, in the order the run takes them (for the
// builders' order of the rebuild).
const QStringList &ConstrutoresBalancoEcontas();

// The file of the annual return: <edit2>/<Edit3>_<year>_<entity>_<item>_ECONTAS.TXT.
QString ArquivoBalancoEcontas(const ContextoEcontas &ctx);

// The run ("Bal2020"); ends early with a message and a silent abort.
void BalancoEcontas(ContextoEcontas &ctx, platform::Database &db);

void RegistraBalancoEcontas();
