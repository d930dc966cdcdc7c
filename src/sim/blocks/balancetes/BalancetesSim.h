#pragma once
// The ledger balances of the per-governo balance block (.BAL): bank accounts
// (BB 306), budget expense (BA 308) and budget revenue (BE 307). Each kind is a
// column table on the record-writer frame with the ledger options: rows found
// and added to (or inserted) while staging, the kind's balance passes, the
// lines of the governo's rows, the consortium's head, block "B" and a sum of 0.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The ledger accounts of the budget-expense control group (BA 308).
namespace contas_ba308 {
inline const QString Orcada = QStringLiteral("522110100000000");
inline const QString Disponivel = QStringLiteral("622110000000000");
inline const QString Empenhada = QStringLiteral("622130100000000");
inline const QString Liquidada = QStringLiteral("622130200000000");
inline const QString PagaDebito = QStringLiteral("622130300000000");
inline const QString Paga = QStringLiteral("622130400000000");
inline const QString Restos = QStringLiteral("622130700000000");
} // namespace contas_ba308

// The ledger accounts of the budget-revenue control group (BE 307).
namespace contas_be307 {
inline const QString Previsao = QStringLiteral("521110000000000");
inline const QString ARealizar = QStringLiteral("621100000000000");
inline const QString Realizada = QStringLiteral("621200000000000");
inline const QString Deducoes = QStringLiteral("621300000000000");
} // namespace contas_be307

// The shared frame of a ledger kind: file <KK><YYYY><MM>.BAL registered with
// block "B", its history table SIM_<KK><code>, the governo's rows read back,
// the consortium's line without the managing unit (and the columns in
// foraNoConsorcio), the exercise as the year alone.
DescricaoRegistroSim DescricaoRazaoSim(const QString &codigo, const QString &prefixo, const QString &nome,
                                       const QString &ordem, const QString &titulo, const QString &passo,
                                       const QStringList &foraNoConsorcio = {});

// Amount of a balance: "D" as given, else the other way round.
Currency SaldoPorNaturezaSim(const QString &natureza, const Currency &inicial, const Currency &debitos,
                             const Currency &creditos);

DescricaoRegistroSim DescricaoBancosBB306(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoDespesaBA308(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoReceitaBE307(const PerfilSim &perfil);
// The earlier form of the window before 2023 (hidden be307, nothing clicks it).
DescricaoRegistroSim DescricaoReceitaBE307Anterior(const PerfilSim &perfil);

void bb306Click(SimContexto &ctx, platform::Database &db);
void ba308Click(SimContexto &ctx, platform::Database &db);
void be2018Click(SimContexto &ctx, platform::Database &db);
void be307Click(SimContexto &ctx, platform::Database &db);
// The window before 2023's hidden "Balancetes": BB, BA and BE of the
// window's registry in that order, then the message "ok".
void SpeedButton1Click(SimContexto &ctx, platform::Database &db);
// The window before 2023's hidden "AJBA" (nothing clicks it): one paid-pass
// row per budget line, no file, register row or step.
void Button2Click(SimContexto &ctx, platform::Database &db);
// The window before 2023's hidden "BA-2018" (nothing clicks it): the budgeted
// and paid passes of every budget line and, in December, the remains to pay
// paid, with the file and register row of BA 308.
DescricaoRegistroSim DescricaoDespesaBA2018(const PerfilSim &perfil);
void ba2018Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalancetes(RegistroEscritoresSim &registro);
