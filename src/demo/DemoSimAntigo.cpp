#include "demo/DemoSimAntigo.h"

#include "demo/GeradorMesSim.h"
#include "platform/Database.h"

namespace {

// The exercise whose government accounts the demo offers.
constexpr int ExercicioContasGoverno = 2022;

// The plan accounts the year's entries move, as the bookkeeping keeps them:
// long-term credits and permanent holdings, a long-term liability, the
// revenue and expense variations and the bank account they meet in.
struct ContaPlanoDemo {
    int codigo;
    const char *conta;
    const char *nome;
    const char *natureza;
};
constexpr ContaPlanoDemo PlanoDemo[] = {
    {1, "111110200", "Bancos Conta Movimento", "D"},
    {2, "122110100", "Créditos Tributários a Receber a Longo Prazo", "D"},
    {3, "142110000", "Participações Permanentes em Empresas", "D"},
    {4, "222440000", "Precatórios de Pessoal a Longo Prazo", "C"},
    {5, "611000000", "Impostos, Taxas e Contribuições de Melhoria", "C"},
    {6, "511000000", "Pessoal e Encargos", "D"},
    {7, "621000000", "Transferências Intergovernamentais Recebidas", "C"},
    {8, "521000000", "Transferências Concedidas", "D"},
};

// The year's entries (debit, credit, value) and the balances of the
// patrimonial accounts at its end.
struct LancamentoDemo {
    int debito;
    int credito;
    const char *valor;
};
constexpr LancamentoDemo LancamentosDemo[] = {
    {1, 5, "1825430.17"}, {6, 1, "1304772.90"}, {1, 7, "2650118.44"}, {8, 1, "412300.00"},
    {2, 1, "98450.61"},   {3, 1, "150000.00"},  {1, 4, "73215.88"},
};
struct SaldoDemo {
    int conta;
    const char *tipo;
    const char *valor;
};
constexpr SaldoDemo SaldosDemo[] = {
    {2, "D", "312845.20"}, {2, "C", "41210.07"}, {3, "D", "150000.00"}, {4, "C", "73215.88"}, {4, "D", "12000.00"},
};

// What the bookkeeping leaves for the government accounts: its plan
// accounts, the year's entries and the plan balances.
void PreparaContasGovernoDemo(platform::Database &db)
{
    auto plano = db.query(QStringLiteral(
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (:COD, :CONTA, :NOME, 'P', 'N', 'A', 7, '-', :NATUREZA, 'N')"));
    for (const ContaPlanoDemo &c : PlanoDemo)
        plano.bind(QStringLiteral("COD"), c.codigo)
            .bind(QStringLiteral("CONTA"), c.conta)
            .bind(QStringLiteral("NOME"), c.nome)
            .bind(QStringLiteral("NATUREZA"), c.natureza)
            .exec();
    auto lancamento = db.query(
        QStringLiteral("INSERT INTO TEMPMOVCONTABIL (TMCCOD, DEBITO, CREDITO, VALOR) VALUES (:COD, :D, :C, :V)"));
    int codigo = 0;
    for (const LancamentoDemo &l : LancamentosDemo)
        lancamento.bind(QStringLiteral("COD"), ++codigo)
            .bind(QStringLiteral("D"), l.debito)
            .bind(QStringLiteral("C"), l.credito)
            .bind(QStringLiteral("V"), l.valor)
            .exec();
    auto saldo = db.query(QStringLiteral(
        "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO) VALUES (:COD, :CONTA, :TIPO, :V)"));
    codigo = 0;
    for (const SaldoDemo &s : SaldosDemo)
        saldo.bind(QStringLiteral("COD"), ++codigo)
            .bind(QStringLiteral("CONTA"), s.conta)
            .bind(QStringLiteral("TIPO"), s.tipo)
            .bind(QStringLiteral("V"), s.valor)
            .exec();
}

}

QString ArquivoSimAntigoDemo(int exercicio)
{
    return QStringLiteral("VARNEO%1.FDB").arg(exercicio);
}

void PreencheSimAntigoDemo(platform::Database &db, int exercicio)
{
    GeradorMesSim g;
    g.exercicio = exercicio;
    g.entidadeUnica = true;
    GeraMesSim(db, g);
    if (exercicio == ExercicioContasGoverno)
        platform::inTransaction(db, [&db] { PreparaContasGovernoDemo(db); });
}
