/*
 * Compares three sources of the same figures, unit by unit: the court's open data fetched over
 * HTTP, the SIM tables and the accounting tables. A static list of fifteen sections says what to
 * request, which fields to add and which SQL sums to set beside them, and one class runs them in
 * order, writing text rows into SIM_API. Later sections depend on totals, records and tables left
 * by earlier ones. A report then reads SIM_API by order number and text. After the preview,
 * competence 122017 alone has its stored receipts adjusted to the accounting, and the work tables
 * are dropped.
 */
#include "AuditoriaTribunalSim.h"

#include "platform/AnsiText.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Text.h"
#include "sim/tools/AtualizaHistoricoTribunalSim.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using platform::Params;

// Used in two ways: as the message of a section that loses one month and goes on, and as the text
// of the error raised when a section that ends the command receives an answer that is not the
// resource's data.
const QString FalhaMensal = QStringLiteral("Não foi possivel conectar ao servidor do TCM");
const QString FalhaReceitas = QStringLiteral("NãoNão foi possivel conectar ao servidor do TCM");

// --- The sections as data ------------------------------------------------------

enum class Pedido { Unico, PorUnidade, PorUnidadeEMes };
enum class Falha { Encerra, Mensal, Receitas };   // ends the command, M1 and go on, M2 and go on
// How the exercise goes into the request.
enum class Periodo { AnoZeros, Ano, Intervalo, AnoMes };
// How a unit's API amount is taken from its records.
enum class ValorApi {
    Soma,                // the sum of a field
    SomaTresDigitos,     // only records whose C1 has three characters
    SomaComSinal,        // a deduction receipt (classification beginning with "9") subtracted
    NotasEstornadas,     // the court's payment notes that the record reverses
    LiquidacoesEstornadas,   // the court's liquidations that the record reverses
    Detalhes,            // per detail row (sections 2 and 3)
};
// When a unit's row of sections 1 and 5 to 15 is written.
enum class Condicao { ApiMaisSim, Contabil, ContabilMaisSim };
// The shape of the rows a section writes.
enum class Forma { Orcamento, Creditos, Atualizado, Movimento };

// A detail row of sections 2 and 3: its label, the fields summed and, in
// section 2, the credit type of the record (C17).
struct DetalheAuditoria {
    QString rotulo;
    QList<int> campos;
    QString tipo;
};

// One section of the audit, described so that the run needs no code of its own per section. Which
// members are read depends on the form: the updated budget uses nothing but its form, the credits
// use the details instead of campoValor, and the condition matters to the movements alone.
struct SecaoAuditoria {
    int numero = 0;
    Forma forma = Forma::Movimento;
    QString titulo;
    QString nome;            // progress text
    QString arquivo;         // work file; empty: the previous section's records
    QString recurso;
    QString chavePeriodo;
    Periodo periodo = Periodo::AnoZeros;
    Pedido pedido = Pedido::Unico;
    // When false the header stays in the work file and is parsed as a record. Its key is then made
    // of cut column names, so it is not added to a unit unless a unit bears such a code.
    bool semCabecalho = true;   // the answer's first line dropped
    Falha falha = Falha::Encerra;
    // The widths serve twice: each record's fields are cut to them, and their count is the least
    // number of columns the answer's header must have. A width added or removed therefore also
    // changes which answers are accepted.
    QList<int> larguras;
    // Counted from 1, as are campoValor and the fields of the details, while the parsed record
    // counts from 0. With 3, the organ is c[2] and the unit the first two characters of c[3]: "01"
    // and "0200" give the key 01, 02.
    int campoOrgao = 3;         // the organ's field; the unit is the next one's first two characters
    ValorApi valorApi = ValorApi::Soma;
    int campoValor = 0;
    QString somaSim;            // one grouped statement: O, U and the amounts (:C the competence)
    QString somaContabil;       // the same over the accounting (:MM the month)
    Condicao condicao = Condicao::Contabil;
    std::vector<DetalheAuditoria> detalhes;
    QString tabelaApi;          // SIM_NPAPI or SIM_LQAPI: the records counted go in
    bool avancaAposLinha = false;   // the order number moves on after each written row
};

// The aliases O, U and V are what somas reads back, so each statement made here fits it. The last
// argument is everything after FROM, the WHERE included, because GROUP BY is appended directly
// behind it.
QString somaAgrupada(const QString &orgao, const QString &unidade, const QString &valor, const QString &de)
{
    return QStringLiteral("SELECT %1 AS O, %2 AS U, SUM(%3) AS V FROM %4 GROUP BY 1, 2").arg(orgao, unidade, valor, de);
}

// The accounting's month condition.
QString mes(const QString &coluna) { return QStringLiteral("EXTRACT(MONTH FROM %1) <= :MM").arg(coluna); }

// The order of this list is the order of the run, and it matters. Section 3 reuses the records of
// section 2, section 4 combines the totals of 1 to 3, section 8 looks up the payment notes stored
// by 7, and section 10 the liquidations stored by 9.
const std::vector<SecaoAuditoria> &Secoes()
{
    // Built on the first call and shared from then on; callers get a reference to a constant list
    // that lives as long as the program.
    static const std::vector<SecaoAuditoria> secoes = [] {
        std::vector<SecaoAuditoria> s;
        SecaoAuditoria x;

        x = {};
        x.numero = 1;
        x.forma = Forma::Orcamento;
        x.titulo = QStringLiteral("O R Ç A M E N T O   I N I C I A L");
        x.nome = QStringLiteral("Orçamento Inicial");
        x.arquivo = QStringLiteral("EP.CSV");
        x.recurso = QStringLiteral("despesa_elemento_projeto");
        x.chavePeriodo = QStringLiteral("exercicio_orcamento");
        x.larguras = {3, 3, 6, 2, 2, 2, 3, 4, 1, 3, 4, 8, 17, 20, 1, 2};
        x.campoValor = 13;
        // The competence is text with the month first, so "052022" <= "062022" holds and the sum
        // runs from January to the competence's month. The comparison orders months correctly only
        // among competences of the same year. The accounting's sum below gets the same span from
        // the month number.
        x.somaSim = somaAgrupada(QStringLiteral("EP_CODIGO_ORGAO"), QStringLiteral("EP_CODIGO_UNIDADE"),
                                 QStringLiteral("EP_VALOR"),
                                 QStringLiteral("SIM_EP2004 WHERE EP_COMPETENCIA <= :C"));
        x.somaContabil = somaAgrupada(QStringLiteral("DOTCODORGAO"), QStringLiteral("DOTCODUNIDADE"),
                                      QStringLiteral("DOTVALOR"),
                                      QStringLiteral("DOTACOES WHERE ") + mes(QStringLiteral("DOTDATAABERTURA")));
        // The budget is the one section whose rows depend on the court's amount: a unit known to
        // the court or to SIM gets a row even where the accounting has nothing.
        x.condicao = Condicao::ApiMaisSim;
        s.push_back(x);

        const QList<int> larguraCreditos{3, 6, 20, 4, 2, 4, 2, 3, 4, 1, 3, 4, 8, 6, 10, 10, 1, 1, 20, 20, 20, 20, 1, 2};
        // Shared by sections 2 and 3. The credit detail has neither the unit nor the date: the
        // unit comes from the budget allocation it points to, the date from the decree of its
        // parent credit.
        const QString deCreditos = QStringLiteral(
            "CREDITOADICIONALDETALHE D JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
            "JOIN CREDITOADICIONAL C ON C.CRACOD = D.CADCREDITOADICIONAL WHERE ") + mes(QStringLiteral("C.CRADATADECRETO"));
        // Each column is wrapped on its own because in SQL one null operand makes a whole sum
        // null, which would lose the other three amounts of that credit.
        const QString somaSimCa = QStringLiteral(
            "COALESCE(CA_VALOR_SUPERAVITE, 0) + COALESCE(CA_VALOR_EXCESSO, 0) + COALESCE(CA_VALOR_OPE_FINAN, 0) + "
            "COALESCE(CA_VALOR_ANULACAO, 0)");
        x = {};
        x.numero = 2;
        x.forma = Forma::Creditos;
        x.titulo = QStringLiteral("C R É D I T O S   A D I C I O N A I S");
        x.nome = QStringLiteral("Créditos Adicionais");
        x.arquivo = QStringLiteral("CA.CSV");
        x.recurso = QStringLiteral("creditos_adicionais");
        x.chavePeriodo = QStringLiteral("data_abertura_credito");
        x.periodo = Periodo::Intervalo;
        x.larguras = larguraCreditos;
        // In this resource the organ is the fifth field and the unit starts the sixth, so the
        // default of 3 would file the records under keys that belong to other columns.
        x.campoOrgao = 5;
        x.valorApi = ValorApi::Detalhes;
        // The accounting codes the special and the extraordinary credit the other way round.
        x.detalhes = {{QStringLiteral("   Credito Suplementar"), {19, 20, 21, 22}, QStringLiteral("S")},
                      {QStringLiteral("   Credito Especial"), {19, 20, 21, 22}, QStringLiteral("E")},
                      {QStringLiteral("   Credito Extraordinário"), {19, 20, 21, 22}, QStringLiteral("X")}};
        // The columns V1, V2 and V3 are matched to the details by position, so their order has to
        // follow the list of details above. A CASE without ELSE gives null for the other credit
        // types, and SUM passes over nulls.
        x.somaSim = QStringLiteral(
                        "SELECT CA_CODIGO_ORGAO AS O, CA_CODIGO_UNIDADE AS U, "
                        "SUM(CASE WHEN CA_TIPO_CREDITO = 'S' THEN %1 END) AS V1, "
                        "SUM(CASE WHEN CA_TIPO_CREDITO = 'E' THEN %1 END) AS V2, "
                        "SUM(CASE WHEN CA_TIPO_CREDITO = 'X' THEN %1 END) AS V3 "
                        "FROM SIM_CA701 WHERE CA_COMPETENCIA <= :C GROUP BY 1, 2")
                        .arg(somaSimCa);
        x.somaContabil = QStringLiteral(
                             "SELECT T.DOTCODORGAO AS O, T.DOTCODUNIDADE AS U, "
                             "SUM(CASE WHEN D.CADTIPO = 'S' THEN D.CADVALOR END) AS V1, "
                             "SUM(CASE WHEN D.CADTIPO = 'X' THEN D.CADVALOR END) AS V2, "
                             "SUM(CASE WHEN D.CADTIPO = 'E' THEN D.CADVALOR END) AS V3 FROM %1 GROUP BY 1, 2")
                             .arg(deCreditos);
        s.push_back(x);

        // The section is not reset here: form, field positions, period and the way of taking the
        // amount are carried over from section 2, and only what differs is set. Details without a
        // type accept records of every type.
        x.numero = 3;
        x.titulo = QStringLiteral("F O N T E S  P A R A  C R É D I T O S   A D I C I O N A I S");
        x.nome = QStringLiteral("Fontes para Créditos Adicionais");
        x.arquivo.clear();   // the records of section 2
        x.detalhes = {{QStringLiteral("   Superávit Financeiro"), {19}, {}},
                      {QStringLiteral("   Anulação de Dotação"), {22}, {}},
                      {QStringLiteral("   Operações de Credito"), {21}, {}},
                      {QStringLiteral("   Excesso de Arrecadação"), {20}, {}}};
        // V1 to V4 stand in the order of the details: surplus, annulment, credit operations,
        // excess. Those pair with the court's fields 19, 22, 21 and 20, so reordering one list
        // means reordering all three.
        x.somaSim = QStringLiteral(
            "SELECT CA_CODIGO_ORGAO AS O, CA_CODIGO_UNIDADE AS U, SUM(CA_VALOR_SUPERAVITE) AS V1, "
            "SUM(CA_VALOR_ANULACAO) AS V2, SUM(CA_VALOR_OPE_FINAN) AS V3, SUM(CA_VALOR_EXCESSO) AS V4 "
            "FROM SIM_CA701 WHERE CA_COMPETENCIA <= :C GROUP BY 1, 2");
        x.somaContabil = QStringLiteral(
                             "SELECT T.DOTCODORGAO AS O, T.DOTCODUNIDADE AS U, SUM(D.CADSUPERAVIT) AS V1, "
                             "SUM(D.CADANULACAO) AS V2, SUM(D.CADCREDITO) AS V3, SUM(D.CADEXCESSO) AS V4 "
                             "FROM %1 GROUP BY 1, 2")
                             .arg(deCreditos);
        s.push_back(x);

        // Needs no request and no SQL of its own, hence only the number and the form. It must stay
        // behind sections 2 and 3, whose totals it reads.
        x = {};
        x.numero = 4;
        x.forma = Forma::Atualizado;
        s.push_back(x);

        // Sections 5 to 15: one row per unit under its condition.
        const auto movimento = [&](int numero, const QString &titulo, const QString &nome, const QString &arquivo,
                                   const QString &recurso, Pedido pedido, Periodo periodo, bool semCabecalho,
                                   Falha falha, QList<int> larguras, ValorApi valorApi, int campoValor,
                                   QString somaSim, QString somaContabil, Condicao condicao) {
            SecaoAuditoria m;
            m.numero = numero;
            m.titulo = titulo;
            m.nome = nome;
            m.arquivo = arquivo;
            m.recurso = recurso;
            // The monthly requests filter on the commitment's reference month, all others here on
            // the budget year, so the name of the parameter follows from the period and is not
            // passed in.
            m.chavePeriodo = periodo == Periodo::AnoMes ? QStringLiteral("data_referencia_empenho")
                                                        : QStringLiteral("exercicio_orcamento");
            m.periodo = periodo;
            m.pedido = pedido;
            m.semCabecalho = semCabecalho;
            m.falha = falha;
            m.larguras = std::move(larguras);
            m.valorApi = valorApi;
            m.campoValor = campoValor;
            m.somaSim = std::move(somaSim);
            m.somaContabil = std::move(somaContabil);
            m.condicao = condicao;
            s.push_back(m);
        };
        // A piece of SQL left open after the equals sign: what follows it must begin with the
        // column that holds the commitment's key, such as "L.LIQEMPENHO WHERE ". It brings in the
        // organ and unit, which payments, liquidations and annulments are grouped by.
        const QString empenho = QStringLiteral(" JOIN EMPENHO E ON E.EMPCOD = ");
        // The one section requested per unit and per month. With competence 062022 and 10 units
        // that makes 60 requests, and a month that fails is reported and left out while the others
        // still count.
        movimento(5, QStringLiteral("D E S P E S A   E M P E N H A D A"), QStringLiteral("Notas de Empenho"),
                  QStringLiteral("NE.CSV"), QStringLiteral("notas_empenhos"), Pedido::PorUnidadeEMes, Periodo::AnoMes,
                  false, Falha::Mensal,
                  {3, 6, 2, 2, 20, 8, 6, 2, 3, 4, 1, 3, 4, 8, 1, 510, 20, 20, 20}, ValorApi::SomaTresDigitos, 18,
                  somaAgrupada(QStringLiteral("NE_CODIGO_ORGAO"), QStringLiteral("NE_CODIGO_UNIDADE"),
                               QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("SIM_NE601 WHERE NE_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), QStringLiteral("EMPVALOR"),
                               QStringLiteral("EMPENHO WHERE ") + mes(QStringLiteral("EMPDATA"))),
                  Condicao::Contabil);
        // Each written row then takes two steps of the order number, one before and one after it,
        // so this section's total stands on a number of its own when the last unit was written.
        s.back().avancaAposLinha = true;
        // One request brings the whole municipality, and the records are shared out to the units
        // afterwards. The accounting side takes the unit from the annulled commitment but the
        // month from the annulment itself.
        movimento(6, QStringLiteral("D E S P E S A   C A N C E L A D A"), QStringLiteral("Anulações de Empenho"),
                  QStringLiteral("AE.CSV"), QStringLiteral("anulacoes_empenhos"), Pedido::Unico, Periodo::AnoZeros,
                  true, Falha::Encerra, {3, 6, 2, 2, 20, 8, 8, 6, 20, 1, 255, 20, 20, 20}, ValorApi::Soma, 13,
                  somaAgrupada(QStringLiteral("AE_CODIGO_ORGAO"), QStringLiteral("AE_CODIGO_UNIDADE"),
                               QStringLiteral("AE_VALOR_NOTA_ANULADO"),
                               QStringLiteral("SIM_AE606 WHERE AE_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"), QStringLiteral("A.EMAVALOR"),
                               QStringLiteral("EMPENHOANULACAO A") + empenho + QStringLiteral("A.EMAEMPENHO WHERE ") +
                                   mes(QStringLiteral("A.EMADATA"))),
                  Condicao::ContabilMaisSim);
        movimento(7, QStringLiteral("N O T A S  DE   P A G A M E N T O S"), QStringLiteral("Notas de Pagamento"),
                  QStringLiteral("NP.CSV"), QStringLiteral("notas_pagamentos"), Pedido::PorUnidade, Periodo::AnoZeros,
                  false, Falha::Encerra, {3, 6, 2, 2, 20, 8, 4, 8, 6, 8, 20, 20, 20}, ValorApi::Soma, 12,
                  somaAgrupada(QStringLiteral("NP_CODIGO_ORGAO"), QStringLiteral("NP_CODIGO_UNIDADE"),
                               QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("SIM_NP604 WHERE NP_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"), QStringLiteral("P.PAGVALOR"),
                               QStringLiteral("PAGAMENTO P") + empenho + QStringLiteral("P.PAGEMPENHO WHERE ") +
                                   mes(QStringLiteral("P.PAGDATA"))),
                  Condicao::Contabil);
        // Naming the table makes each counted note also go into it. Section 8 needs those rows,
        // because the reversal records are matched to notes and take their amounts from there.
        s.back().tabelaApi = QStringLiteral("SIM_NPAPI");
        // No value field is given: the amount is that of the reversed note, found by organ, unit,
        // commitment and note number. The SIM statement does the same with a join, limited by the
        // reversal's competence and not by the note's.
        movimento(8, QStringLiteral("E S T O R N O  DE   P A G A M E N T O S"), QStringLiteral("Estornos de Pagamento"),
                  QStringLiteral("EG.CSV"), QStringLiteral("estornos_pagamentos"), Pedido::Unico, Periodo::AnoZeros,
                  true, Falha::Encerra, {3, 6, 2, 2, 20, 8, 4, 8}, ValorApi::NotasEstornadas, 0,
                  somaAgrupada(QStringLiteral("N.NP_CODIGO_ORGAO"), QStringLiteral("N.NP_CODIGO_UNIDADE"),
                               QStringLiteral("N.NP_VALOR_NOTA"),
                               QStringLiteral("SIM_NP604 N JOIN SIM_EG611 G ON G.EG_CODIGO_ORGAO = N.NP_CODIGO_ORGAO "
                                              "AND G.EG_CODIGO_UNIDADE = N.NP_CODIGO_UNIDADE AND G.EG_EMPENHO = "
                                              "N.NP_EMPENHO AND G.EG_NP_ESTORNADA = N.NP_NOTA WHERE "
                                              "G.EG_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"), QStringLiteral("X.PAEVALOR"),
                               QStringLiteral("PAGAMENTOESTORNO X JOIN PAGAMENTO P ON P.PAGCOD = X.PAEPAGAMENTO") +
                                   empenho + QStringLiteral("P.PAGEMPENHO WHERE ") + mes(QStringLiteral("X.PAEDATA"))),
                  Condicao::ContabilMaisSim);
        movimento(9, QStringLiteral("N O T A S  DE  L I Q U I D A Ç Ã O"), QStringLiteral("Notas de Liquidação"),
                  QStringLiteral("LQ.CSV"), QStringLiteral("liquidacoes"), Pedido::PorUnidade, Periodo::AnoZeros, false,
                  Falha::Encerra, {3, 6, 2, 4, 20, 8, 20, 6, 40, 3, 20}, ValorApi::Soma, 11,
                  somaAgrupada(QStringLiteral("LQ_CODIGO_ORGAO"), QStringLiteral("LQ_CODIGO_UNIDADE"),
                               QStringLiteral("LQ_VALOR_LIQUIDADO"),
                               QStringLiteral("SIM_LQ612 WHERE LQ_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"), QStringLiteral("L.LIQVALOR"),
                               QStringLiteral("LIQUIDACAO L") + empenho + QStringLiteral("L.LIQEMPENHO WHERE ") +
                                   mes(QStringLiteral("L.LIQDATA"))),
                  Condicao::Contabil);
        // As with the payment notes, the stored liquidations are what section 10 takes its amounts
        // from.
        s.back().tabelaApi = QStringLiteral("SIM_LQAPI");
        // A reversal names no liquidation number here; it is matched by organ, unit, commitment
        // and liquidation date, on the court's side as in the SIM join. Liquidations of one
        // commitment on the same day are therefore taken together.
        movimento(10, QStringLiteral("E S T O R N O  DE  L I Q U I D A Ç Ã O"), QStringLiteral("Estornos de Liquidação"),
                  QStringLiteral("EL.CSV"), QStringLiteral("estornos_liquidacoes"), Pedido::Unico, Periodo::AnoZeros,
                  true, Falha::Encerra, {3, 6, 2, 4, 20, 8, 20}, ValorApi::LiquidacoesEstornadas, 0,
                  somaAgrupada(QStringLiteral("L.LQ_CODIGO_ORGAO"), QStringLiteral("X.EL_CODIGO_UNIDADE"),
                               QStringLiteral("L.LQ_VALOR_LIQUIDADO"),
                               QStringLiteral("SIM_LQ612 L JOIN SIM_EL610 X ON X.EL_CODIGO_ORGAO = L.LQ_CODIGO_ORGAO "
                                              "AND X.EL_CODIGO_UNIDADE = L.LQ_CODIGO_UNIDADE AND X.EL_EMPENHO = "
                                              "L.LQ_EMPENHO AND X.EL_DATA_LIQUIDACAO = L.LQ_DATA_LIQUIDACAO WHERE "
                                              "X.EL_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"), QStringLiteral("A.LQAVALOR"),
                               QStringLiteral("LIQUIDACAOANULACAO A JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO") +
                                   empenho + QStringLiteral("L.LIQEMPENHO WHERE ") + mes(QStringLiteral("A.LQADATA"))),
                  Condicao::ContabilMaisSim);
        // The court lists deductions as receipts of their own, recognised by the classification,
        // so the sign is decided per record. The accounting gets there by adding negative rows: a
        // receipt of 100.00 with a deduction of 15.00 counts 85.00 on both sides. UNION ALL is
        // needed because UNION would merge equal rows and lose amounts.
        movimento(11, QStringLiteral("T A L Õ E S   D E   R E C E I T A   O R Ç A M E N T Á R I A"),
                  QStringLiteral("Talões de Receita"), QStringLiteral("TL.CSV"), QStringLiteral("taloes_receitas"),
                  Pedido::PorUnidade, Periodo::AnoZeros, false, Falha::Receitas, {3, 6, 2, 4, 15, 1, 2, 8, 20, 6, 20},
                  ValorApi::SomaComSinal, 11,
                  somaAgrupada(QStringLiteral("TR_CODIGO_ORGAO"), QStringLiteral("TR_CODIGO_UNIDADE"),
                               QStringLiteral("TR_VALOR"), QStringLiteral("SIM_TR401 WHERE TR_COMPETENCIA <= :C")),
                  // The receipts less the deductions (bank movements of subtype "X").
                  somaAgrupada(QStringLiteral("O"), QStringLiteral("U"), QStringLiteral("V"),
                               QStringLiteral("(SELECT REOORGAO AS O, REOUNIDADE AS U, REOVALOR AS V FROM RECEITA_ORC "
                                              "WHERE ") + mes(QStringLiteral("REODATARECEITA")) +
                                   QStringLiteral(" UNION ALL SELECT R.REOORGAO, R.REOUNIDADE, -M.MBAVALOR FROM "
                                                  "MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
                                                  "WHERE M.MBASUBTIPOLANC = 'X' AND ") +
                                   mes(QStringLiteral("R.REODATARECEITA")) + QStringLiteral(") RECEITAS")),
                  Condicao::ContabilMaisSim);
        // Amounts are positive annulments, with those of deduction classifications subtracted as
        // in section 11. The month compared in the accounting is the annulment's, while the organ
        // and unit come from the receipt annulled.
        movimento(12, QStringLiteral("A N U L A Ç Ã O  D E   R E C E I T A   O R Ç A M E N T Á R I A"),
                  QStringLiteral("Anulações de Receita"), QStringLiteral("AT.CSV"),
                  QStringLiteral("anulacoes_taloes_receitas"), Pedido::Unico, Periodo::Ano, false, Falha::Receitas,
                  {3, 6, 2, 4, 15, 1, 2, 8, 20, 20, 6, 1, 20}, ValorApi::SomaComSinal, 13,
                  somaAgrupada(QStringLiteral("AT_CODIGO_ORGAO"), QStringLiteral("AT_CODIGO_UNIDADE"),
                               QStringLiteral("AT_VALOR_ANULADO"), QStringLiteral("SIM_AT402 WHERE AT_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("R.REOORGAO"), QStringLiteral("R.REOUNIDADE"), QStringLiteral("A.ROAVALOR"),
                               QStringLiteral("RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = "
                                              "A.ROARECEITAORC WHERE ") + mes(QStringLiteral("A.ROADATA"))),
                  Condicao::ContabilMaisSim);
        // Shared by sections 13 and 15, which append their own " AND ..." to tell income from
        // expense; it has to keep ending in a condition for that to be valid SQL. The join leaves
        // out movements without an extra-budget account.
        const QString extra = QStringLiteral("MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA "
                                             "WHERE ") + mes(QStringLiteral("M.MOEDATA"));
        movimento(13, QStringLiteral("R E C E I T A   E X T R A O R Ç A M E N T Á R I A"),
                  QStringLiteral("Receitas Extra-Orçamentárias"), QStringLiteral("TX.CSV"),
                  QStringLiteral("taloes_extras"), Pedido::Unico, Periodo::Ano, false, Falha::Receitas,
                  {3, 6, 2, 4, 10, 8, 20, 6, 20}, ValorApi::Soma, 9,
                  somaAgrupada(QStringLiteral("TX_CODIGO_ORGAO"), QStringLiteral("TX_CODIGO_UNIDADE"),
                               QStringLiteral("TX_VALOR"), QStringLiteral("SIM_TX403 WHERE TX_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("M.MOEORGAO"), QStringLiteral("M.MOEUNIDADE"), QStringLiteral("M.MOEVALOR"),
                               extra + QStringLiteral(" AND M.MOETALAORECEITA IS NOT NULL")),
                  Condicao::Contabil);
        movimento(14, QStringLiteral("C A N C E L A M E N T O  R E C E I T A   E X T R A"),
                  QStringLiteral("Cancelamentos de Receita Extra"), QStringLiteral("AX.CSV"),
                  QStringLiteral("anulacoes_taloes_extras"), Pedido::Unico, Periodo::Ano, false, Falha::Receitas,
                  {3, 6, 2, 4, 10, 8, 20, 20, 6, 1, 20}, ValorApi::Soma, 11,
                  somaAgrupada(QStringLiteral("AX_CODIGO_ORGAO"), QStringLiteral("AX_CODIGO_UNIDADE"),
                               QStringLiteral("AX_VALOR_ANULADO"), QStringLiteral("SIM_AX404 WHERE AX_COMPETENCIA <= :C")),
                  somaAgrupada(QStringLiteral("M.MOEORGAO"), QStringLiteral("M.MOEUNIDADE"), QStringLiteral("A.MEAVALOR"),
                               QStringLiteral("MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = "
                                              "A.MEAMOVIMENTOEXTRA WHERE ") + mes(QStringLiteral("M.MOEDATA")) +
                                   QStringLiteral(" AND M.MOETALAORECEITA IS NOT NULL")),
                  Condicao::Contabil);
        // Two accounting sources are stacked before grouping, so a unit with both kinds of payment
        // gets a single sum. The inner columns are named by the first SELECT, which is why the
        // second needs no aliases but must keep the same order.
        movimento(15, QStringLiteral("D E S P E S A   E X T R A O R Ç A M E N T Á R I A"),
                  QStringLiteral("Despesas Extra-Orçamentárias"), QStringLiteral("DX.CSV"),
                  QStringLiteral("despesas_extra_orcamentaria"), Pedido::Unico, Periodo::Ano, false, Falha::Receitas,
                  {3, 6, 2, 4, 10, 4, 6, 10, 8, 6, 8, 20, 20}, ValorApi::Soma, 13,
                  somaAgrupada(QStringLiteral("XD_CODIGO_ORGAO"), QStringLiteral("XD_CODIGO_UNIDADE"),
                               QStringLiteral("XD_VALOR_DESPESA"), QStringLiteral("SIM_XD614 WHERE XD_COMPETENCIA <= :C")),
                  // The extra-budget expenses and the payments of unpaid commitments of earlier years.
                  somaAgrupada(QStringLiteral("O"), QStringLiteral("U"), QStringLiteral("V"),
                               QStringLiteral("(SELECT M.MOEORGAO AS O, M.MOEUNIDADE AS U, M.MOEVALOR AS V FROM ") +
                                   extra + QStringLiteral(" AND M.MOEPROCESSODESPESA IS NOT NULL UNION ALL SELECT "
                                                          "R.RPEORGAO, R.RPEUNIDADE, P.RPGVALOR FROM RPPAGAMENTO P JOIN "
                                                          "RPEMPENHO R ON R.RPECOD = P.RPGRPEMPENHO WHERE ") +
                                   mes(QStringLiteral("P.RPGDATA")) + QStringLiteral(") DESPESAS")),
                  Condicao::ContabilMaisSim);
        return s;
    }();
    return secoes;
}

// --- The run -------------------------------------------------------------------

struct Unidade {
    QString orgao, codigo, nome;
};

// A record of a work file: its fields cut to their widths and its line (from 1).
struct Registro {
    QStringList c;
    int linha = 0;
};

using Chave = std::pair<QString, QString>;   // organ, unit

// The three amounts of a row.
struct Valores {
    Currency api, sim, base;
    Valores &operator+=(const Valores &o)
    {
        api += o.api;
        sim += o.sim;
        base += o.base;
        return *this;
    }
};

// A section's work file parsed once into records by organ and unit.
struct Arquivo {
    QString caminho;
    std::map<Chave, std::vector<Registro>> porUnidade;
    // Gives a reference into the map, or to one shared empty list for a unit without records, so
    // callers can loop without a test. The reference holds only while this object lives and its
    // map is unchanged.
    const std::vector<Registro> &da(const Unidade &u) const
    {
        static const std::vector<Registro> nenhum;
        const auto it = porUnidade.find({u.orgao, u.codigo});
        return it == porUnidade.end() ? nenhum : it->second;
    }
};

// Runs the fifteen sections once. The members carry state from one section to the next: the
// running order number, the credit records, three totals and the two lookup maps. The credit flag
// is never set back, so an object serves for a single run.
class Auditoria {
public:
    // The three references must outlive the object. The month is the first two digits of the
    // competence ("062022" gives 6), while the year comes from the separate exercise.
    Auditoria(ContextoAuditoriaTribunalSim &ctx, platform::Database &db, platform::ClienteWeb &cliente)
        : m_ctx(ctx), m_db(db), m_cliente(cliente), m_host(HostDadosAbertosTribunal()),
          m_pasta(platform::mapFixedPath(QStringLiteral("C:\\QUARVO"))), m_ano(QString::number(ctx.exercicio)),
          m_mes(ctx.competencia.left(2).toInt())
    {
    }

    // Prepares the city code, an empty SIM_API and the web client before the first request, then
    // hands each section to the method of its form. SIM_API is filled row by row, so an error in a
    // later section leaves the earlier rows in the table.
    void executa()
    {
        municipio();
        criaTabela(QStringLiteral("CREATE TABLE SIM_API (OCOR VARCHAR(86), OREDEM INTEGER, VLAPI VARCHAR(15), "
                                  "VLSIM VARCHAR(15), VLBASE VARCHAR(15))"));
        // The result of the CREATE is not looked at, so a table left by an interrupted run does
        // not stop this one; emptying it here keeps the old rows out of the report.
        m_db.exec(QStringLiteral("DELETE FROM SIM_API"));
        ConfiguraClienteTribunal(m_cliente);
        m_cliente.cabecalhos = {{"Accept", "text/html, */*"}, {"Cache-Control", "no-cache"}};
        m_cliente.tempoLimiteMs = TempoLimiteTribunalMs();

        // Two orders of the same units. The budget gives all its unit rows the same order number,
        // so the report sorts them by text whatever the order here. The later sections number rows
        // as they go, which makes the sorted list the one that decides their place.
        const std::vector<Unidade> naOrdemDoBanco = unidades(false);
        const std::vector<Unidade> ordenadas = unidades(true);
        const auto &secoes = Secoes();
        for (size_t i = 0; i < secoes.size(); ++i) {
            const SecaoAuditoria &s = secoes[i];
            switch (s.forma) {
            case Forma::Orcamento: orcamento(s, naOrdemDoBanco); break;
            case Forma::Creditos: creditos(s, ordenadas); break;
            case Forma::Atualizado: atualizado(); break;
            case Forma::Movimento: movimento(s, ordenadas, i + 1 == secoes.size()); break;
            }
        }
    }

private:
    void progresso(const QString &texto)
    {
        if (m_ctx.progresso)
            m_ctx.progresso(texto);
        // Lets the window repaint and handle its events between requests, since the whole run
        // happens inside one call.
        QCoreApplication::processEvents();
    }

    void criaTabela(const QString &ddl) { m_db.execSchema(ddl); }

    // The SIM code of the entity's city; the text stays when no city is found.
    void municipio()
    {
        const QString cidade = m_db.scalar(QStringLiteral("SELECT FIRST 1 ENTCIDADE FROM ENTIDADE")).toString().trimmed();
        const QVariant codigo = m_db.scalar(QStringLiteral("SELECT FIRST 1 CODSIM FROM CIDADE WHERE "
                                                           "TRIM(CIDADEDESC) = :C"),
                                            {{QStringLiteral("C"), cidade}});
        if (codigo.isValid())
            m_ctx.municipio = SoNumeros(codigo.toString());
    }

    std::vector<Unidade> unidades(bool ordenadas)
    {
        std::vector<Unidade> lista;
        platform::Query q(m_db, QStringLiteral("SELECT UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME FROM SIM_UO104") +
                                    (ordenadas ? QStringLiteral(" ORDER BY UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE")
                                               : QString()));
        q.exec();
        while (q.next())
            lista.push_back({q.text(QStringLiteral("UO_CODIGO_ORGAO")), q.text(QStringLiteral("UO_CODIGO_UNIDADE")),
                             q.text(QStringLiteral("UO_NOME"))});
        return lista;
    }

    // --- fetching ---

    QString consulta(const SecaoAuditoria &s, const Unidade *u, int mesPedido) const
    {
        // For exercise 2022 the four forms are 202200, 2022, 20220101_20221231 and, for March,
        // 202203. The month is used by the last one alone, so other sections may leave it at 0.
        QString periodo;
        switch (s.periodo) {
        case Periodo::AnoZeros: periodo = m_ano + QStringLiteral("00"); break;
        case Periodo::Ano: periodo = m_ano; break;
        case Periodo::Intervalo: periodo = m_ano + QStringLiteral("0101_") + m_ano + QStringLiteral("1231"); break;
        case Periodo::AnoMes: periodo = m_ano + QStringLiteral("%1").arg(mesPedido, 2, 10, QLatin1Char('0')); break;
        }
        // Encoding the values keeps a space or an ampersand inside a code from breaking the query
        // apart; the parameter names are constants and go in as they are.
        const auto valor = [](const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
        QString texto = QStringLiteral("codigo_municipio=%1&%2=%3").arg(valor(m_ctx.municipio), s.chavePeriodo,
                                                                         valor(periodo));
        // Without a unit the request covers the whole municipality, and the records are separated
        // by their own organ and unit fields later.
        if (u)
            texto += QStringLiteral("&codigo_orgao=%1&codigo_unidade=%2").arg(valor(u->orgao), valor(u->codigo));
        return texto;
    }

    // The resource's data: a header line first (its first field
    // "codigo_municipio") with at least the fields the section reads, and
    // every line of the header's number of fields.
    static bool dadosDoRecurso(const QStringList &linhas, int campos)
    {
        if (linhas.isEmpty())
            return false;
        // An error page usually has text in place of this first column name, so the name and the
        // number of columns tell data from anything else. This needs the header still in place,
        // which is why the check comes before it is dropped.
        const QStringList cabecalho = linhas.first().split(u';');
        if (cabecalho.first().trimmed().compare(QLatin1String("codigo_municipio"), Qt::CaseInsensitive) != 0
            || cabecalho.size() < campos)
            return false;
        // A header with 14 columns has 13 separators, and each line that is not empty must have 13
        // too. One line cut short or carrying an extra semicolon makes the whole answer count as
        // failed, not just that line.
        return std::all_of(linhas.begin(), linhas.end(),
                           [&](const QString &l) { return l.isEmpty() || l.count(u';') + 1 == cabecalho.size(); });
    }

    // The answer's lines, its header dropped where the section says so; none
    // when the request failed and the section goes on.
    std::optional<QStringList> pede(const SecaoAuditoria &s, const Unidade *u, int mesPedido = 0)
    {
        const QUrl url = EnderecoDadosAbertosTribunal(m_host, QStringLiteral("/sim/1_0/%1.csv").arg(s.recurso),
                                                      consulta(s, u, mesPedido));
        const platform::RespostaWeb r = m_cliente.get(url);
        const auto falhou = [&]() -> std::optional<QStringList> {
            platform::prompt().message(QString(), s.falha == Falha::Mensal ? FalhaMensal : FalhaReceitas,
                                       platform::PromptIcon::Information);
            return std::nullopt;
        };
        // A section set to end the command raises the request's own error; the others show a
        // message and return no value, which differs from an empty list: that one means a valid
        // answer without records.
        if (!r.ok()) {
            if (s.falha == Falha::Encerra)
                r.exigeSucesso();
            return falhou();
        }
        // Accepts line ends with or without a carriage return, and the break after the last line
        // would otherwise leave an empty extra line that became a record without fields.
        QStringList linhas = platform::fromAnsi(r.corpo).split(u'\n');
        for (QString &l : linhas)
            if (l.endsWith(u'\r'))
                l.chop(1);
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        // An answer that is not the resource's data (an error page, another
        // layout) fails as a request does.
        if (!dadosDoRecurso(linhas, int(s.larguras.size()))) {
            if (s.falha == Falha::Encerra)
                throw VarneoError(FalhaMensal);
            return falhou();
        }
        // An answer of a header alone leaves an empty list here, which counts as zero for each
        // unit and is not a failure.
        if (s.semCabecalho && !linhas.isEmpty())
            linhas.removeFirst();
        return linhas;
    }

    // Saves the lines as the section's work file and parses its records.
    Arquivo salva(const SecaoAuditoria &s, const QStringList &linhas)
    {
        // Called also with no lines after a failed request, in which case the work file is written
        // empty and no unit has records. Sections requested per unit save under the same name each
        // time, so the records that count are those in the returned object.
        QDir().mkpath(m_pasta);
        Arquivo a;
        a.caminho = QDir(m_pasta).filePath(s.arquivo);
        platform::writeAnsiLines(a.caminho, linhas);
        for (int i = 0; i < linhas.size(); ++i) {
            // The line number refers to the saved work file, counted from 1 after the header was
            // dropped, if it was. Messages about a bad amount use it, so it must match what a user
            // sees on opening that file.
            Registro r{CamposTribunalSim(linhas[i], s.larguras), i + 1};
            // The key is copied out of the record before the record is moved into its list.
            // value() gives an empty text for a missing field, so a short line ends up under an
            // empty key instead of failing.
            Chave chave{r.c.value(s.campoOrgao - 1), r.c.value(s.campoOrgao).left(2)};
            a.porUnidade[chave].push_back(std::move(r));
        }
        return a;
    }

    // One request for the unit given, or for the municipality when it is null. A request that
    // failed without ending the command is treated as no records, so the court's amounts come out
    // as zero and the section goes on.
    Arquivo baixa(const SecaoAuditoria &s, const Unidade *u)
    {
        progresso(QStringLiteral("Importando %1").arg(s.nome) +
                  (u ? QStringLiteral(" Unidade:%1-%2").arg(u->orgao, u->codigo) : QString()));
        const std::optional<QStringList> linhas = pede(s, u);
        return salva(s, linhas.value_or(QStringList()));
    }

    // The commitments of a unit, month by month, in one file.
    Arquivo baixaMensal(const SecaoAuditoria &s, const Unidade &u)
    {
        // The months are joined before saving, so the unit has one file and one set of records.
        // Each month's answer keeps its header, so several header lines can stand between the data
        // lines.
        QStringList todas;
        for (int m = 1; m <= m_mes; ++m) {
            progresso(QStringLiteral("Importando %1 Unidade:%2-%3 - Mês:%4")
                          .arg(s.nome, u.orgao, u.codigo, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))));
            if (const std::optional<QStringList> linhas = pede(s, &u, m))
                todas += *linhas;
        }
        return salva(s, todas);
    }

    // --- amounts ---

    Currency valorCampo(const Arquivo &a, const Registro &r, int campo) const
    {
        // The field number counts from 1. A field that is missing or blank counts as zero; only
        // text that is present and cannot be read as an amount is an error.
        const QString texto = r.c.value(campo - 1).trimmed();
        if (texto.isEmpty())
            return {};
        // The conversion error knows only the text, so it is replaced by one naming the file, line
        // and field. It is not caught within the run, so one unreadable amount of a listed unit
        // ends the audit.
        try {
            return Currency::fromString(texto);
        } catch (const ConversionError &) {
            throw VarneoError(QStringLiteral("Valor inválido no arquivo %1, linha %2, campo C%3: \"%4\"")
                                  .arg(QDir::toNativeSeparators(a.caminho))
                                  .arg(r.linha)
                                  .arg(campo)
                                  .arg(texto));
        }
    }

    // Grouped sums by organ and unit: column V, or V1..Vn.
    std::map<Chave, std::vector<Currency>> somas(const QString &sql, int colunas)
    {
        std::map<Chave, std::vector<Currency>> r;
        if (sql.isEmpty())
            return r;
        platform::Query q(m_db, sql);
        Params p;
        // A parameter is bound only where the statement has its placeholder: the SIM statements
        // take the competence, the accounting ones the month.
        if (sql.contains(QLatin1String(":C")))
            p.push_back({QStringLiteral("C"), m_ctx.competencia});
        if (sql.contains(QLatin1String(":MM")))
            p.push_back({QStringLiteral("MM"), m_mes});
        q.bind(p).exec();
        while (q.next()) {
            // Amounts are added to the entry, not assigned, so two result rows read as the same
            // organ and unit are merged. With one column its name is V, with more they are V1 up
            // to the number asked for, which must match the statement.
            std::vector<Currency> &v = r[{q.text(QStringLiteral("O")), q.text(QStringLiteral("U"))}];
            v.resize(size_t(colunas));
            for (int i = 0; i < colunas; ++i)
                v[size_t(i)] += q.money(colunas == 1 ? QStringLiteral("V") : QStringLiteral("V%1").arg(i + 1));
        }
        return r;
    }

    // A unit absent from the grouped result had no rows and counts as zero. An index beyond the
    // columns asked of somas raises an exception through at(), so it cannot read stray memory.
    static Currency de(const std::map<Chave, std::vector<Currency>> &m, const Unidade &u, size_t i = 0)
    {
        const auto it = m.find({u.orgao, u.codigo});
        return it == m.end() ? Currency() : it->second.at(i);
    }

    // The court's amount of one unit, built from that unit's records by the section's rule. For
    // plain sums it is not a pure calculation: conta may also insert the record into a table, so
    // calling it twice for a unit would store the records twice.
    Currency api(const SecaoAuditoria &s, const Arquivo &a, const Unidade &u)
    {
        Currency total;
        for (const Registro &r : a.da(u)) {
            switch (s.valorApi) {
            case ValorApi::Soma:
                total += conta(s, a, r);
                break;
            case ValorApi::SomaTresDigitos:
                // Header lines and broken records also reach the parsed list; the length test
                // keeps out those whose first field is shorter than three characters before their
                // amount is read.
                if (r.c.value(0).size() == 3)
                    total += valorCampo(a, r, s.campoValor);
                break;
            case ValorApi::SomaComSinal:
                // The fifth field is the revenue classification. Receipts of 100.00 and 40.00 and
                // one of 15.00 whose classification begins with 9 give 125.00.
                if (r.c.value(4).startsWith(u'9'))
                    total -= valorCampo(a, r, s.campoValor);
                else
                    total += valorCampo(a, r, s.campoValor);
                break;
            case ValorApi::NotasEstornadas: {
                // The sixth and eighth fields are the commitment and the note reversed. A reversal
                // whose note is not among those stored by section 7 adds nothing.
                const auto it = m_notasApi.find({u.orgao, u.codigo, r.c.value(5), r.c.value(7)});
                if (it != m_notasApi.end())
                    total += it->second;
                break;
            }
            case ValorApi::LiquidacoesEstornadas: {
                bool ok = false;
                const qint64 data = DataSimTribunal(r.c.value(6)).toLongLong(&ok);
                // A date that does not convert becomes -1. conta stores only liquidations whose
                // date converted, so such a record finds nothing and adds zero.
                const auto it = m_liquidacoesApi.find({u.orgao, u.codigo, r.c.value(5), ok ? data : -1});
                if (it != m_liquidacoesApi.end())
                    total += it->second;
                break;
            }
            case ValorApi::Detalhes:
                break;
            }
        }
        return total;
    }

    // A counted record of sections 7 and 9 also goes into the court's table;
    // a record the table refuses is left out of it.
    Currency conta(const SecaoAuditoria &s, const Arquivo &a, const Registro &r)
    {
        // Read before the insert and returned whatever happens to it: a record refused by the
        // table still counts in its own section, and only the reversal lookup of the following
        // section misses it.
        const Currency v = valorCampo(a, r, s.campoValor);
        if (s.tabelaApi.isEmpty())
            return v;
        try {
            if (s.tabelaApi == QLatin1String("SIM_NPAPI")) {
                m_db.exec(QStringLiteral("INSERT INTO SIM_NPAPI (NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_EMPENHO, "
                                         "NP_NOTA, NP_NUM_DOC_CAIXA, NP_VALOR_NOTA) VALUES (:O, :U, :E, :N, :D, :V)"),
                          {{QStringLiteral("O"), r.c.value(2)},
                           {QStringLiteral("U"), r.c.value(3).left(2)},
                           {QStringLiteral("E"), r.c.value(5)},
                           {QStringLiteral("N"), r.c.value(7)},
                           {QStringLiteral("D"), r.c.value(9)},
                           {QStringLiteral("V"), QVariant::fromValue(v)}});
            } else {
                bool ok = false;
                const qint64 data = DataSimTribunal(r.c.value(6)).toLongLong(&ok);
                // The date is part of the key used by section 10, so a liquidation without a
                // readable one is counted in the total but not stored.
                if (ok)
                    m_db.exec(QStringLiteral("INSERT INTO SIM_LQAPI (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, "
                                             "LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO) VALUES (:O, :U, :E, :D, :V)"),
                              {{QStringLiteral("O"), r.c.value(2)},
                               {QStringLiteral("U"), r.c.value(3).left(2)},
                               {QStringLiteral("E"), r.c.value(5)},
                               {QStringLiteral("D"), data},
                               {QStringLiteral("V"), QVariant::fromValue(v)}});
            }
        } catch (const DatabaseError &) {
        }
        return v;
    }

    // --- rows ---

    void grava(const QString &ocor, int oredem, const QVariant &api = {}, const QVariant &sim = {},
               const QVariant &base = {})
    {
        // An amount not given is passed as a null that still has the text type of the column.
        // Titles and unit headings are written this way, and the report shows them as empty.
        const auto texto = [](const QVariant &v) {
            return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString));
        };
        // The label is cut to the 86 characters of the column, since a long unit name behind its
        // codes could exceed it and make the insert fail.
        m_db.exec(QStringLiteral("INSERT INTO SIM_API (OCOR, OREDEM, VLAPI, VLSIM, VLBASE) VALUES (:O, :N, :A, :S, :B)"),
                  {{QStringLiteral("O"), ocor.left(86)},
                   {QStringLiteral("N"), oredem},
                   {QStringLiteral("A"), texto(api)},
                   {QStringLiteral("S"), texto(sim)},
                   {QStringLiteral("B"), texto(base)}});
    }

    void grava(const QString &ocor, int oredem, const Valores &v)
    {
        grava(ocor, oredem, TextoValorAuditoriaSim(v.api), TextoValorAuditoriaSim(v.sim), TextoValorAuditoriaSim(v.base));
    }

    static QString curta(const Unidade &u) { return u.orgao + QLatin1Char('-') + u.codigo + QLatin1Char(' ') + u.nome; }
    static QString longa(const Unidade &u)
    {
        return u.orgao + QStringLiteral(" - ") + u.codigo + QStringLiteral(" - ") + u.nome;
    }

    // --- the section kinds ---

    void orcamento(const SecaoAuditoria &s, const std::vector<Unidade> &lista)
    {
        // Order number 0 puts the title ahead of everything else, and number 1 is shared by the
        // unit rows and the total. Within it the report sorts by text, so labels beginning with
        // digits come before "Total".
        grava(s.titulo, 0);
        const Arquivo a = baixa(s, nullptr);
        const auto sim = somas(s.somaSim, 1);
        const auto base = somas(s.somaContabil, 1);
        Valores total;
        for (const Unidade &u : lista) {
            progresso(QStringLiteral("Importando %1 Unidade:%2-%3").arg(s.nome, u.orgao, u.codigo));
            const Valores v{api(s, a, u), de(sim, u), de(base, u)};
            if (v.api + v.sim > Currency())
                grava(curta(u), 1, v);
            // The total takes in each unit, also one that got no row because its sum was not above
            // zero. The movement sections differ: they add only the units they write.
            total += v;
        }
        grava(QStringLiteral("Total"), 1, total);
        m_orcamento = total;
        // The numbers 0 and 1 are taken, so the following sections count on from 2.
        m_n = 2;
    }

    void creditos(const SecaoAuditoria &s, const std::vector<Unidade> &lista)
    {
        // An empty file name means that the records in m_creditos are used again, which is how
        // section 3 works without a request. Section 2 must have run in the same object before it.
        if (!s.arquivo.isEmpty()) {
            // The budget's work file goes when the credits' one is written.
            const QString ep = QDir(m_pasta).filePath(QStringLiteral("EP.CSV"));
            QFile::remove(ep);
            m_creditos = baixa(s, nullptr);
        }
        // Title and blank line share a number, and the single space sorts ahead of the title's
        // letters. That is why the text is a space or empty and why the next block starts on a new
        // number.
        grava(QStringLiteral(" "), m_n);
        grava(s.titulo, m_n);
        ++m_n;
        const size_t k = s.detalhes.size();
        const auto sim = somas(s.somaSim, int(k));
        const auto base = somas(s.somaContabil, int(k));
        std::vector<Valores> totais(k);
        for (const Unidade &u : lista) {
            progresso(QStringLiteral("Importando %1 Unidade:%2-%3").arg(s.nome, u.orgao, u.codigo));
            // Entering with 2, the title is on 2, the first unit on 3 and its details on 4. The
            // second unit is on 4 too and its details on 5. The three leading spaces of the detail
            // labels sort them ahead of the next unit's digits, so each detail stays under its own
            // unit.
            grava(curta(u), m_n);
            ++m_n;
            for (size_t i = 0; i < k; ++i) {
                const DetalheAuditoria &d = s.detalhes[i];
                Valores v{{}, de(sim, u, i), de(base, u, i)};
                for (const Registro &r : m_creditos.da(u)) {
                    // In section 2 a record counts for the one detail whose credit type it
                    // carries; a type outside the three adds to none. In section 3 the type is
                    // empty and each record adds one of its fields to each detail.
                    if (!d.tipo.isEmpty() && r.c.value(16) != d.tipo)
                        continue;
                    for (int campo : d.campos)
                        v.api += valorCampo(m_creditos, r, campo);
                }
                // Written also when all three amounts are zero, so each unit shows its full set of
                // details.
                grava(d.rotulo, m_n, v);
                totais[i] += v;
            }
        }
        Valores total;
        for (const Valores &v : totais)
            total += v;
        grava(QStringLiteral("Total"), m_n, total);
        ++m_n;
        (m_creditosSomados ? m_fontes : m_creditosTotal) = total;
        // The first call stored its sum as the credits' total; from now on the sum goes to the
        // sources' total. The two calls are told apart by this flag alone, not by the section's
        // number.
        m_creditosSomados = true;
    }

    // Fetches and sums nothing: it works on the totals that sections 1 to 3 left in the members,
    // which would still be zero if it ran earlier.
    void atualizado()
    {
        const QString traco(15, u'-');
        // The line fills the columns exactly, 86 characters for the label and 15 for each amount.
        // It shares its number with the row below it, and a dash sorts ahead of a letter, so it is
        // printed above.
        grava(QString(86, u'-'), m_n, traco, traco, traco);
        const Valores v{m_orcamento.api + m_creditosTotal.api - m_fontes.api,
                        m_orcamento.sim + m_creditosTotal.sim - m_fontes.sim,
                        m_orcamento.base + m_creditosTotal.base - m_fontes.base};
        grava(QStringLiteral("Orçamento Atualizado"), m_n, v);
        ++m_n;
    }

    void movimento(const SecaoAuditoria &s, const std::vector<Unidade> &lista, bool ultima)
    {
        const QString vazio = QStringLiteral("");
        grava(vazio, m_n, vazio, vazio, vazio);
        grava(s.titulo, m_n, vazio, vazio, vazio);
        if (!s.tabelaApi.isEmpty()) {
            criaTabela(s.tabelaApi == QLatin1String("SIM_NPAPI")
                           ? QStringLiteral("CREATE TABLE SIM_NPAPI (NP_CODIGO_ORGAO VARCHAR(2), NP_CODIGO_UNIDADE "
                                            "VARCHAR(2), NP_EMPENHO VARCHAR(8), NP_NOTA VARCHAR(8), NP_NUM_DOC_CAIXA "
                                            "VARCHAR(8), NP_VALOR_NOTA NUMERIC(15,2))")
                           : QStringLiteral("CREATE TABLE SIM_LQAPI (LQ_CODIGO_ORGAO VARCHAR(2), LQ_CODIGO_UNIDADE "
                                            "VARCHAR(2), LQ_EMPENHO VARCHAR(8), LQ_DATA_LIQUIDACAO INTEGER, "
                                            "LQ_VALOR_LIQUIDADO NUMERIC(15,2))"));
            // The table may remain from a run that stopped before its drop. Old rows would be
            // summed with the new ones by the reversal section, so it is emptied before the first
            // record is counted.
            m_db.exec(QStringLiteral("DELETE FROM ") + s.tabelaApi);
        }
        // The lookup is loaded once, before the units, from the table the preceding section
        // filled. The stored rows are summed per key in SQL, so several notes with the same key
        // give one amount.
        if (s.valorApi == ValorApi::NotasEstornadas)
            leNotasApi();
        if (s.valorApi == ValorApi::LiquidacoesEstornadas)
            leLiquidacoesApi();
        Arquivo unico;
        if (s.pedido == Pedido::Unico)
            unico = baixa(s, nullptr);
        const auto sim = somas(s.somaSim, 1);
        const auto base = somas(s.somaContabil, 1);
        Valores total;
        for (const Unidade &u : lista) {
            // The number moves for each unit, written or not; gaps do no harm because only the
            // order counts. From 20, the title is on 20 and three units on 21, 22 and 23. The
            // total is also on 23 and sorts after the unit's digits.
            ++m_n;
            Arquivo daUnidade;
            if (s.pedido == Pedido::PorUnidade)
                daUnidade = baixa(s, &u);
            else if (s.pedido == Pedido::PorUnidadeEMes)
                daUnidade = baixaMensal(s, u);
            else
                progresso(QStringLiteral("Importando %1 Unidade:%2-%3").arg(s.nome, u.orgao, u.codigo));
            // A single answer for the municipality is searched for this unit, while a separate
            // answer is made anew in each pass. Either way only records bearing the unit's own
            // organ and code are counted, whatever else the answer contains.
            const Valores v{api(s, s.pedido == Pedido::Unico ? unico : daUnidade, u), de(sim, u), de(base, u)};
            // The sums compared are signed, so a unit whose accounting and SIM amounts cancel out
            // gets no row. Under the accounting-only condition a unit with 500.00 at the court and
            // nothing in the accounting is left out, and its 500.00 is not in the total either.
            const bool escreve = s.condicao == Condicao::Contabil ? v.base > Currency()
                                 : s.condicao == Condicao::ContabilMaisSim ? v.base + v.sim > Currency()
                                                                          : v.api + v.sim > Currency();
            if (escreve) {
                grava(longa(u), m_n, v);
                total += v;
                if (s.avancaAposLinha)
                    ++m_n;
            }
        }
        grava(QStringLiteral("Total"), m_n, total);
        // The next section starts on a fresh number so that its blank line and title do not mix
        // with this total. After the last section there is nothing to separate.
        if (!ultima)
            ++m_n;
    }

    void leNotasApi()
    {
        // Keyed by organ, unit, commitment and note number, all as text exactly as stored, so the
        // reversal's fields must be cut to the same form to be found.
        m_notasApi.clear();
        platform::Query q(m_db, QStringLiteral("SELECT NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_EMPENHO, NP_NOTA, "
                                               "SUM(NP_VALOR_NOTA) AS V FROM SIM_NPAPI GROUP BY 1, 2, 3, 4"));
        q.exec();
        while (q.next())
            m_notasApi[{q.text(QStringLiteral("NP_CODIGO_ORGAO")), q.text(QStringLiteral("NP_CODIGO_UNIDADE")),
                        q.text(QStringLiteral("NP_EMPENHO")), q.text(QStringLiteral("NP_NOTA"))}] +=
                q.money(QStringLiteral("V"));
    }

    void leLiquidacoesApi()
    {
        // The date is held as a number in the key, the same form conta stored and api looks up, so
        // differences in how a date is written do not matter after conversion.
        m_liquidacoesApi.clear();
        platform::Query q(m_db, QStringLiteral("SELECT LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, "
                                               "LQ_DATA_LIQUIDACAO, SUM(LQ_VALOR_LIQUIDADO) AS V FROM SIM_LQAPI "
                                               "GROUP BY 1, 2, 3, 4"));
        q.exec();
        while (q.next())
            m_liquidacoesApi[{q.text(QStringLiteral("LQ_CODIGO_ORGAO")), q.text(QStringLiteral("LQ_CODIGO_UNIDADE")),
                              q.text(QStringLiteral("LQ_EMPENHO")), q.integer(QStringLiteral("LQ_DATA_LIQUIDACAO"))}] +=
                q.money(QStringLiteral("V"));
    }

    ContextoAuditoriaTribunalSim &m_ctx;
    platform::Database &m_db;
    platform::ClienteWeb &m_cliente;
    const QString m_host;
    const QString m_pasta;
    const QString m_ano;
    const int m_mes;
    // The order number of the next row to be written. Rows may share it, and then their text
    // decides, so labels and numbers have to be chosen together.
    int m_n = 0;
    Arquivo m_creditos;
    Valores m_orcamento, m_creditosTotal, m_fontes;
    bool m_creditosSomados = false;
    std::map<std::tuple<QString, QString, QString, QString>, Currency> m_notasApi;
    std::map<std::tuple<QString, QString, QString, qint64>, Currency> m_liquidacoesApi;
};

// --- Step 9 ----------------------------------------------------------------------

// value * numerator / denominator, rounded to cents.
Currency proporcao(Currency valor, Currency numerador, Currency denominador)
{
    // The product is formed in 128 bits because two amounts in 64-bit units can exceed 64 bits
    // when multiplied. The denominator must not be zero, which the callers test first. 300.00 *
    // 40.00 / 400.00 gives 30.00.
    const __int128 u = __int128(valor.units()) * numerador.units() / denominador.units();
    return Currency::fromUnits(std::int64_t(u)).roundedToCents();
}

// A stored receipt with the key values as read, already in the form of named parameters, so that
// the same list can address it in the UPDATE.
struct Talao {
    Params chave;
    Currency valor;
};

}

QString TextoValorAuditoriaSim(const Currency &valor) { return valor.formatBr(); }

void AuditaTribunalSim(ContextoAuditoriaTribunalSim &ctx, platform::Database &db, platform::ClienteWeb &cliente)
{
    // Fills SIM_API completely before the report is built from it. An error here leaves the
    // command with the work tables still there; the next run empties them before use.
    Auditoria(ctx, db, cliente).executa();
    platform::report::showPreview(
        RelatorioAuditoriaSim(db, ctx.nomeEntidade,
                              db.scalar(QStringLiteral("SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE")).toString())
            .prepare());
    // Runs after the preview, so the figures just shown are those from before the adjustment.
    AjustaReceitasDezembro2017Sim(db, ctx.competencia);
    // The two lookup tables exist because sections 7 and 9 created them. A refused drop raises the
    // database's error and the tables after it in the list are kept.
    for (const char *tabela : {"SIM_LQAPI", "SIM_NPAPI", "SIM_API"}) {
        QString erro;
        if (!db.execSchema(QStringLiteral("DROP TABLE ") + QLatin1String(tabela), &erro))
            throw DatabaseError(erro);
    }
}

platform::report::Report RelatorioAuditoriaSim(platform::Database &db, const QString &entidade,
                                               const QString &exercicio)
{
    using namespace platform::report;
    Report r;
    r.name = QStringLiteral("Comparativo Informações do SIM");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.variables[QStringLiteral("ENTNOME")] = entidade;
    // The key is only a link between this variable and the item that prints it; both must be
    // spelled alike. The caller decides the text, a plain year or month and year.
    r.variables[QStringLiteral("EXERCICIIO")] = exercicio;

    Font titulo;
    titulo.size = 12;
    titulo.bold = true;
    Font negrito;
    negrito.bold = true;
    r.pageHeader.height = 24;
    r.pageHeader.add(Item::label({0, 0, 196, 6}, QStringLiteral("Comparativo Informações do SIM"), Align::Center)
                         .withFont(titulo));
    r.pageHeader.add(Item::variable({0, 8, 130, 5}, QStringLiteral("ENTNOME")));
    r.pageHeader.add(Item::variable({130, 8, 66, 5}, QStringLiteral("EXERCICIIO"), Align::Right));
    r.pageHeader.add(Item::label({0, 16, 118, 5}, QStringLiteral("Unidade Orçamentária")).withFont(negrito));
    r.pageHeader.add(Item::label({118, 16, 26, 5}, QStringLiteral("API TCE"), Align::Right).withFont(negrito));
    r.pageHeader.add(Item::label({144, 16, 26, 5}, QStringLiteral("Varneo SIM"), Align::Right).withFont(negrito));
    r.pageHeader.add(Item::label({170, 16, 26, 5}, QStringLiteral("Varneo Banco"), Align::Right).withFont(negrito));
    r.pageHeader.add(Item::rule({0, 22, 196, 0}));

    // The order number carries the layout and the text settles ties, which the rows were written
    // to rely on: spaces, dashes and digits come ahead of the letters of titles and totals.
    platform::Query q(db, QStringLiteral("SELECT OCOR, OREDEM, VLAPI, VLSIM, VLBASE FROM SIM_API ORDER BY OREDEM, OCOR"));
    q.exec();
    r.master.rows = Rows::fromQuery(q);
    // Red where the court's amount differs from the accounting's; a row
    // without the court's amount (titles, blanks) in bold italic.
    const auto cor = [](const Context &c, Font &, QColor &color) {
        // The stored texts are compared, not amounts, which works because all amounts are
        // formatted by the same function. Title rows have both empty, so they are equal and keep
        // their colour.
        if (c.field(QStringLiteral("VLAPI")).toString() != c.field(QStringLiteral("VLBASE")).toString())
            color = Qt::red;
    };
    const auto estilo = [cor](const Context &c, Font &font, QColor &color) {
        cor(c, font, color);
        if (c.field(QStringLiteral("VLAPI")).toString().isEmpty()) {
            font.bold = true;
            font.italic = true;
        }
    };
    r.master.band.height = 5;
    // Only the label takes the full style; the amount columns take the colour alone. The four
    // widths, 118 and three times 26, fill the 196 of the rules and match the header's positions.
    r.master.band.add(Item::field({0, 0, 118, 5}, QStringLiteral("OCOR")).withStyle(estilo));
    r.master.band.add(Item::field({118, 0, 26, 5}, QStringLiteral("VLAPI"), Align::Right).withStyle(cor));
    r.master.band.add(Item::field({144, 0, 26, 5}, QStringLiteral("VLSIM"), Align::Right).withStyle(cor));
    r.master.band.add(Item::field({170, 0, 26, 5}, QStringLiteral("VLBASE"), Align::Right).withStyle(cor));

    r.pageFooter.height = 6;
    r.pageFooter.add(Item::rule({0, 0, 196, 0}));
    r.pageFooter.add(
        Item::label({0, 1, 150, 5}, QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2022.07.28.1")));
    r.pageFooter.add(Item::pageNumber({150, 1, 46, 5}, Align::Right, QStringLiteral("%1/%2")));
    return r;
}

// Brings the net receipts of SIM, receipts less annulments, to the accounting's figure by changing
// stored December receipts. With receipts of 300.00 and 100.00 and a net 40.00 too high, they
// become 270.00 and 90.00. Other competences return at once with nothing read.
void AjustaReceitasDezembro2017Sim(platform::Database &db, const QString &competencia)
{
    if (competencia != QLatin1String("122017"))
        return;
    platform::inTransaction(db, [&] {
        const QVariant fim = QDate(2017, 12, 31);
        // Binds the closing date only where the statement has it: the SIM sums run over their
        // whole tables, the accounting ones stop at 31 December 2017.
        const auto soma = [&](const QString &sql) {
            platform::Query q(db, sql);
            if (sql.contains(QLatin1String(":FIM")))
                q.bind(QStringLiteral("FIM"), fim);
            q.exec();
            return q.next() ? q.money(0) : Currency();
        };
        // A function and not a value, because it is asked twice: before the adjustment for the
        // difference and after it for what rounding left. The second call has to see the updated
        // rows.
        const auto liquidoSim = [&] {
            return soma(QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401")) -
                   soma(QStringLiteral("SELECT SUM(AT_VALOR_ANULADO) FROM SIM_AT402"));
        };
        const Currency contabil =
            soma(QStringLiteral("SELECT SUM(REOVALOR) FROM RECEITA_ORC WHERE REODATARECEITA <= :FIM")) +
            soma(QStringLiteral("SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'F' AND MBACONTADEBITO "
                                "IS NOT NULL AND MBARECEITAORCANULACAO IS NOT NULL AND MBACONTACREDITO IS NULL "
                                "AND MBADATALANCA <= :FIM")) -
            soma(QStringLiteral("SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X' AND MBADATALANCA <= "
                                ":FIM")) -
            soma(QStringLiteral("SELECT SUM(ROAVALOR) FROM RECEITA_ORC_ANULACAO WHERE ROADATA <= :FIM"));

        // The eight columns that address a receipt (null read as empty or 0).
        const QStringList chaves{QStringLiteral("TR_CODIGO_ORGAO"), QStringLiteral("TR_CODIGO_UNIDADE"),
                                 QStringLiteral("TR_CODIGO_RUBRICA"), QStringLiteral("TR_CD_RUBRICA_COM"),
                                 QStringLiteral("TR_NUMERO_TALAO"), QStringLiteral("TR_DATA_TALAO"),
                                 QStringLiteral("TR_GRUPO_FONTE"), QStringLiteral("TR_ESPECIFICA_FONTE")};
        const auto comoLido = [](const QString &coluna) {
            return QStringLiteral("COALESCE(%1, %2)")
                .arg(coluna, coluna == QLatin1String("TR_DATA_TALAO") ? QStringLiteral("0") : QStringLiteral("''"));
        };
        // Reading and addressing use the same COALESCE expression. In SQL a null never equals a
        // parameter, so comparing the bare columns would make the UPDATE miss each receipt with a
        // null in its key.
        QStringList lidas, onde;
        for (int i = 0; i < chaves.size(); ++i) {
            lidas << comoLido(chaves[i]) + QStringLiteral(" AS K%1").arg(i);
            onde << comoLido(chaves[i]) + QStringLiteral(" = :K%1").arg(i);
        }
        const auto taloes = [&](const QString &condicao, const QString &ordem) {
            std::vector<Talao> lista;
            platform::Query q(db, QStringLiteral("SELECT %1, TR_VALOR FROM SIM_TR401 WHERE TR_COMPETENCIA = '122017'%2%3")
                                      .arg(lidas.join(QStringLiteral(", ")), condicao, ordem));
            q.exec();
            while (q.next()) {
                Talao t;
                for (int i = 0; i < chaves.size(); ++i)
                    t.chave.push_back({QStringLiteral("K%1").arg(i), q.value(i)});
                t.valor = q.money(int(chaves.size()));
                lista.push_back(std::move(t));
            }
            return lista;
        };
        const QString atualiza = QStringLiteral("UPDATE SIM_TR401 SET TR_VALOR = :V WHERE TR_COMPETENCIA = '122017' AND ") +
                                 onde.join(QStringLiteral(" AND "));
        // The new amount is set outright and is computed by the caller from the value read
        // earlier, so it does not depend on updates made in between.
        const auto grava = [&](const Talao &t, Currency novo) {
            Params p = t.chave;
            p.push_back({QStringLiteral("V"), QVariant::fromValue(novo)});
            db.exec(atualiza, p);
        };

        // Read once before any change: the shares are taken from these original amounts and their
        // sum, so they stay in proportion while the rows are being updated.
        const std::vector<Talao> positivos = taloes(QStringLiteral(" AND TR_VALOR > 0"), QString());
        // Without a December receipt there is nothing to carry a difference, so the function
        // leaves before writing. Receipts that are all zero or negative pass this test although
        // the positive list is empty.
        if (taloes(QString(), QString()).empty())
            return;
        Currency t;
        for (const Talao &x : positivos)
            t += x.valor;
        const Currency d = liquidoSim() - contabil;
        if (d.isZero())
            return;
        // SIM is above the accounting, so each positive receipt gives up its share. When there is
        // no positive receipt the sum is zero, the division is skipped and the whole difference
        // goes on the single receipt chosen below.
        if (d > Currency()) {
            if (!t.isZero())
                for (const Talao &x : positivos)
                    grava(x, x.valor - proporcao(x.valor, d, t));
        } else {
            const Currency anulado =
                soma(QStringLiteral("SELECT SUM(AT_VALOR_ANULADO) FROM SIM_AT402 WHERE AT_COMPETENCIA = '122017'"));
            // SIM is below the accounting by exactly December's annulments: with a difference of
            // -50.00 and 50.00 annulled, removing them raises the net by 50.00 and closes the gap
            // without touching a receipt. Any other shortfall is spread over the positive
            // receipts.
            if (anulado == -d)
                db.exec(QStringLiteral("DELETE FROM SIM_AT402 WHERE AT_COMPETENCIA = '122017'"));
            else if (!t.isZero())
                for (const Talao &x : positivos)
                    grava(x, x.valor + proporcao(x.valor, -d, t));
        }
        // What the rounding left goes on the largest receipt.
        const Currency resto = liquidoSim() - contabil;
        // Three receipts of 10.00 sharing a reduction of 10.00 lose 3.33 each, 9.99 together,
        // which leaves 0.01 to take off. The sign carries over: a negative remainder raises the
        // receipt.
        if (!resto.isZero()) {
            const std::vector<Talao> maior = taloes(QString(), QStringLiteral(" ORDER BY TR_VALOR DESC ROWS 1"));
            if (!maior.empty())
                grava(maior.front(), maior.front().valor - resto);
        }
    });
}
