#include "demo/DemoSimAntigo.h"

#include "demo/GeradorMesSim.h"
#include "demo/GeradorMesSimInterno.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QDate>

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

// The FPM's receipt of April, after the month the demo sends, and the share
// that forms the FUNDEB (20 %), which the bank retains from it.
constexpr qint64 FpmAbrilDemo = 6000000;   // cents
constexpr qint64 DeducaoFundebDemo = FpmAbrilDemo / 5;
const QDate DataFpmAbrilDemo(ExercicioContasGoverno, 4, 8);

// The April receipt of the FPM, as March's receipts of the nature are kept
// (unit, account, source, forecast, payer): its slip, its source split, its
// deposit and the FUNDEB deduction taken from the account.
void PreparaDeducaoFundebDemo(platform::Database &db)
{
    using gerador_mes::dinheiro;
    using gerador_mes::Insercao;
    using gerador_mes::proximoCodigo;
    using gerador_mes::zeros;
    const gerador_mes::NaturezaReceita &fpm = gerador_mes::Receitas[2];   // Cota-Parte do FPM - Principal
    auto marco = db.query(QStringLiteral(
        "SELECT FIRST 1 R.REOORGAO, R.REOUNIDADE, R.REOCLASSIFICACAO, R.REOPCASP, R.REOORCAMENTORECEITA, "
        "R.REOPESSOA, R.REOCODCONTA, F.ROFFONTE FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = "
        "R.REOCOD WHERE R.REOCLASSIFICACAO STARTING WITH :NATUREZA ORDER BY R.REOCOD"));
    marco.bind(QStringLiteral("NATUREZA"), QString::fromLatin1(fpm.codigo)).exec();
    if (!marco.next())
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem receita do FPM."));
    const qint64 receita = proximoCodigo(db, "REOCOD", "RECEITA_ORC");
    const QString talao = zeros(receita, 8);
    const QVariant conta = marco.value(6);
    Insercao talaoReceita(db, QStringLiteral("RECEITA_ORC"),
                          QStringLiteral("REOCOD, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOTALAO, REOPCASP, "
                                         "REOHISTORICO, REOORCAMENTORECEITA, REOPESSOA, REOCODCONTA, REODATARECEITA, "
                                         "REOVALOR"));
    talaoReceita.linha({receita, marco.value(0), marco.value(1), marco.value(2), talao, marco.value(3),
                        QStringLiteral("Arrecadação de %1").arg(QString::fromUtf8(fpm.nome)), marco.value(4),
                        marco.value(5), conta, DataFpmAbrilDemo, dinheiro(FpmAbrilDemo)});
    Insercao fonte(db, QStringLiteral("RECEITA_ORC_FONTE"), QStringLiteral("ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR"));
    fonte.linha({proximoCodigo(db, "ROFCOD", "RECEITA_ORC_FONTE"), receita, marco.value(7), dinheiro(FpmAbrilDemo)});
    const qint64 movimento = proximoCodigo(db, "MBACOD", "MOV_BANCO");
    Insercao deposito(db, QStringLiteral("MOV_BANCO"),
                      QStringLiteral("MBACOD, MBACODRECEITAORC, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                     "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    deposito.linha({movimento, receita, conta, DataFpmAbrilDemo, dinheiro(FpmAbrilDemo), QStringLiteral("D"),
                    QStringLiteral("1"), zeros(movimento, 8), QStringLiteral("Depósito do talão %1").arg(talao)});
    Insercao deducao(db, QStringLiteral("MOV_BANCO"),
                     QStringLiteral("MBACOD, MBACODRECEITAORC, MBACONTACREDITO, MBADATALANCA, MBAVALOR, "
                                    "MBATIPOMOVIMENTO, MBASUBTIPOLANC, MBATIPDOCUMENTO, MBANUMDOCUMENTO, "
                                    "MBAHISTORICO"));
    deducao.linha({movimento + 1, receita, conta, DataFpmAbrilDemo, dinheiro(DeducaoFundebDemo), QStringLiteral("C"),
                   QStringLiteral("X"), QStringLiteral("1"), zeros(movimento + 1, 8),
                   QStringLiteral("Dedução para a formação do FUNDEB do talão %1").arg(talao)});
}

// What the bookkeeping leaves for the government accounts: its plan
// accounts, the year's entries, the plan balances and the FUNDEB deduction
// of April's FPM.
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
    PreparaDeducaoFundebDemo(db);
}

// The ledger's entries of the exercise on the bank account, as the bookkeeping
// posts the receipts (debits, by the fund source of each part, net of the
// FUNDEB deductions the bank retained from them) and the
// payments (credits, by the commitment's fund source) of each budget unit, and
// what the ledger procedures compute of them per budget unit for the whole
// exercise: the processed movements, the trial balance (managing unit 0), the
// financial balance sheet (per fund source: budget revenue and expense, the
// bank account's balance) and the cash-flow statement (revenue by
// classification, payments by function).
void PreparaDemonstracoesDemo(platform::Database &db)
{
    const ContaPlanoDemo &banco = PlanoDemo[0];
    const QString conta = QString::fromLatin1(banco.conta);
    const QString nome = QString::fromUtf8(banco.nome);
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_REGISTROS (CONTA, FR, VALOR, DATA, LANCAMENTO, ORGAO, UNIDADE) "
                "SELECT CAST(:CONTA AS VARCHAR(20)), F.ROFFONTE, F.ROFVALOR - COALESCE((SELECT SUM(M.MBAVALOR) "
                "FROM MOV_BANCO M WHERE M.MBACODRECEITAORC = R.REOCOD AND M.MBASUBTIPOLANC = 'X'), 0), "
                "R.REODATARECEITA, 1, R.REOORGAO, R.REOUNIDADE FROM RECEITA_ORC R "
                "JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD"),
            {{QStringLiteral("CONTA"), conta}});
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_REGISTROS (CONTA, FR, VALOR, DATA, LANCAMENTO, ORGAO, UNIDADE) "
                "SELECT CAST(:CONTA AS VARCHAR(20)), E.EMPFONTERECURSO, P.PAGVALOR, P.PAGDATA, 2, E.EMPORGAO, "
                "E.EMPUNIDADE FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO"),
            {{QStringLiteral("CONTA"), conta}});
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_PROCESSADA_PREP (ORGAO, UNIDADE, CONTA, DESCRICAO, LANCAMENTO, VALOR_ATE, "
                "VALOR_NO, FONTEDERECURSO) SELECT ORGAO, UNIDADE, CONTA, CAST(:NOME AS VARCHAR(300)), LANCAMENTO, "
                "SUM(VALOR), SUM(VALOR), FR FROM NBCASP_REGISTROS GROUP BY ORGAO, UNIDADE, CONTA, LANCAMENTO, FR"),
            {{QStringLiteral("NOME"), nome}});
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, DATAFIM, ORGAO, UNIDADE, CODIGO, FONTEDERECURSO, "
                "TITULO, NIVEL, SALDOINICIAL_ATE, SALDOINICIAL_EXER_TIPO, SALDOINICIAL_NO, SALDOINICIAL_PER_TIPO, "
                "DEBITO_ATE, DEBITO_NO, CREDITO_ATE, CREDITO_NO, SALDOFINAL, SALDOFINAL_TIPO) "
                "SELECT 0, DATE '2022-12-31', ORGAO, UNIDADE, CONTA, FR, CAST(:NOME AS VARCHAR(300)), 7, 0, 'D', 0, "
                "'D', DEBITO, DEBITO, CREDITO, CREDITO, ABS(DEBITO - CREDITO), "
                "CASE WHEN DEBITO >= CREDITO THEN 'D' ELSE 'C' END FROM (SELECT ORGAO, UNIDADE, CONTA, FR, "
                "SUM(CASE WHEN LANCAMENTO = 1 THEN VALOR ELSE 0 END) AS DEBITO, "
                "SUM(CASE WHEN LANCAMENTO = 2 THEN VALOR ELSE 0 END) AS CREDITO "
                "FROM NBCASP_REGISTROS GROUP BY ORGAO, UNIDADE, CONTA, FR)"),
            {{QStringLiteral("NOME"), nome}});
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_BALANCO_FINANCEIRO_PREP (ORGAO, UNIDADE, FONNOME, RECEITAORCATUAL, RECEITAORCANT, "
                "DESPESAORCATUAL, DESPESAORCANT, CONNOMECLATURA, SALDODATAINIATUAL, SALDODATAINIANT, "
                "SALDODATAFIMATUAL, SALDODATAFIMANT) "
                "SELECT R.ORGAO, R.UNIDADE, F.FONNOME, SUM(CASE WHEN R.LANCAMENTO = 1 THEN R.VALOR ELSE 0 END), 0, "
                "SUM(CASE WHEN R.LANCAMENTO = 2 THEN R.VALOR ELSE 0 END), 0, CAST(:NOME AS VARCHAR(300)), 0, 0, "
                "SUM(CASE WHEN R.LANCAMENTO = 1 THEN R.VALOR ELSE -R.VALOR END), 0 "
                "FROM NBCASP_REGISTROS R LEFT JOIN FONTERECURSO F ON F.FONCOD = R.FR "
                "GROUP BY R.ORGAO, R.UNIDADE, R.FR, F.FONNOME"),
            {{QStringLiteral("NOME"), nome}});
    db.exec(QStringLiteral(
        "INSERT INTO NBCASP_FLUXO_DE_CAIXA_PREP (ORGAO, UNIDADE, NATCOD, NATNOME, REOORCATU, REOORCANT) "
        "SELECT R.REOORGAO, R.REOUNIDADE, R.REOCLASSIFICACAO, N.NATNOME, SUM(R.REOVALOR), 0 FROM RECEITA_ORC R "
        "LEFT JOIN NATUREZARECEITA N ON N.NATCOD = R.REOCLASSIFICACAO "
        "GROUP BY R.REOORGAO, R.REOUNIDADE, R.REOCLASSIFICACAO, N.NATNOME"));
    db.exec(QStringLiteral(
        "INSERT INTO NBCASP_FLUXO_DE_CAIXA_PREP (ORGAO, UNIDADE, FUNCODIGO, FUNNOME, PAGOATU, PAGOANT) "
        "SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, F.FUNNOME, SUM(P.PAGVALOR), 0 FROM PAGAMENTO P "
        "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO LEFT JOIN FUNCOES F ON F.FUNCODIGO = E.EMPFUNCAO "
        "GROUP BY E.EMPORGAO, E.EMPUNIDADE, E.EMPFUNCAO, F.FUNNOME"));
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
        platform::inTransaction(db, [&db] {
            PreparaContasGovernoDemo(db);
            PreparaDemonstracoesDemo(db);
        });
}

void PreparaEstruturaAnteriorDemo(platform::Database &db, int exercicioAnterior)
{
    platform::inTransaction(db, [&] {
        db.exec(QStringLiteral("INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUUNIFICADO, RPUNOME, RPUEXERCICIO, "
                               "RPUORGAOATUAL, RPUUNIDADEATUAL) SELECT UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                               "CAST(:EXERCICIO AS VARCHAR(4)), UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA"),
                {{QStringLiteral("EXERCICIO"), QString::number(exercicioAnterior)}});
    });
}
