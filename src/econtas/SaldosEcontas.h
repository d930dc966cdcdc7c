#pragma once
// The balance records of the monthly return from 2021 (REG080): the initial
// rows of a period, its final rows, the rebuild of a period for every managing
// unit; the budget balances of the budget-law return and the completion of
// the bank-transfer lots' type-090 rows. Each routine reads its sources with
// grouped selects, computes in Currency and stages its rows in one
// transaction.
#include "econtas/ContextoEcontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// An account's balance: its event (4901/4902 initial, 4911/4912 final) and
// amount.
struct SaldoEcontas {
    QString evento;
    Currency valor;
    friend bool operator==(const SaldoEcontas &, const SaldoEcontas &) = default;
};

// The merge of an initial balance into the row already held for its account
// and organ: the same event adds, the other subtracts, and a negative result
// turns to the other event with its sign dropped.
SaldoEcontas MesclaSaldoEcontas(const SaldoEcontas &atual, const SaldoEcontas &novo);

// The side of an account by its balance nature: "D", "C" and "DC" as they are;
// anything else "D", or "C" when the previous period's initial row was a
// credit or the account starts with 2, 4, 6 or 8.
QString LadoContaEcontas(const QString &natureza, const QString &eventoAnterior, const QString &conta);

// The final balance of an account of side "D" or "C" from its signed initial
// balance and the period's movement; none for side "DC" or a result that is
// zero in cents.
std::optional<SaldoEcontas> SaldoFinalEcontas(const QString &lado, const Currency &inicial, const Currency &debitos,
                                              const Currency &creditos);

// The period's initial rows of the run's managing unit ("SalI21").
void SaldosIniciaisEcontas(ContextoEcontas &ctx, platform::Database &db);
// The period's final rows: per managing unit for the months, consolidated per
// organ for 113 and 999 ("SalF21").
void SaldosFinaisEcontas(ContextoEcontas &ctx, platform::Database &db);
// "Saldos-080": the period's rows rebuilt for every managing unit.
void ApuracaoSaldosEcontas(ContextoEcontas &ctx, platform::Database &db);
// The budget-law return's final rows from its staged entries ("SalOrc").
void SaldosOrcamentoEcontas(ContextoEcontas &ctx, platform::Database &db);
// The bank-transfer lots' type-090 rows of the run's period and unit
// ("AtzRef090"), and of the whole table ("AtzR90Bal").
void AtualizaLotesEcontas(ContextoEcontas &ctx, platform::Database &db);
void AtualizaLotesBalancoEcontas(ContextoEcontas &ctx, platform::Database &db);

// Runs a routine's statements in one transaction (a routine run inside
// another's joins it); what was staged before an error that ends the run
// stays.
void EmTransacaoEcontas(ContextoEcontas &ctx, platform::Database &db, const std::function<void()> &trabalho);

// --- The balance rows of 2020 (REG100) --------------------------------------------

// The document columns of a balance row and their neutral values.
const std::vector<std::pair<QString, QString>> &PreenchimentoNeutroSaldosEcontas();

// A balance row of REG100: an opening ("1_Saldo Inicial") or closing ("2_Saldo
// Final") balance of an account of a managing unit.
struct LinhaSaldoEcontas {
    QString orgao;
    QString evento;
    QString conta;
    Currency valor;
    QString complemento;
    QString rotulo;
    QString periodo;
    int unidade = 0;
    QVariant licitacao;   // COD_LICITACAO; null leaves it unset
};

// The one insert of the balance rows: ContadorSequencial is the staging
// number, the neutral fill in the document columns.
class InsercaoSaldoEcontas {
public:
    explicit InsercaoSaldoEcontas(platform::Database &db);
    void insere(const ContextoEcontas &ctx, const LinhaSaldoEcontas &linha);

private:
    platform::Query m_q;
};

// The competence's opening rows of the run's managing unit ("Saldo2020"):
// January from the plan's balances and the remains to pay, later months from
// the closing rows of the month before.
void SaldosIniciais2020Econtas(ContextoEcontas &ctx, platform::Database &db);
// The closing rows of the month's accounts of the run's unit, or of the year
// of every unit ("SaldoF").
void SaldosFinais2020Econtas(ContextoEcontas &ctx, platform::Database &db);

void RegistraSaldosEcontas();
