/*
 * Fills a test database with one of four separate entities, each a run of literal INSERTs passed
 * through insere(). Nothing is returned: the rows in db are the result. They refer to one another
 * by hard-coded codes, so a code changed in one table has to follow in the tables that name it.
 * All four entities insert a managing unit with code 1, so they are alternatives for an empty
 * database, not layers to combine. Some links are repeated or lead nowhere, so a join can double
 * or drop amounts.
 */
#pragma once
// A small entity for the SIGER files: three managing units (1 linked twice to
// budget unit 01/01, 2 linked to 02/01, 3 without links), appropriations,
// credits, commitments with their liquidations and payments, revenue
// forecasts, collections, deductions and remains to pay.
#include "platform/Database.h"

#include <QString>

namespace siger_teste {

// Each string in linhas is the ready-made text between the parentheses of VALUES, so quotes, NULL
// and the decimal point are written there as SQL; nothing is bound or escaped. One INSERT runs per
// string, and an empty list runs none. The three-argument arg() substitutes in one pass, so a
// percent mark with a digit inside a row is not taken for a placeholder. The functions are inline
// so that several test sources can include the header without duplicate definitions.
inline void insere(platform::Database &db, const QString &tabela, const QString &colunas, const QStringList &linhas)
{
    for (const QString &valores : linhas)
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas, valores));
}

inline void entidade(platform::Database &db)
{
    insere(db, QStringLiteral("UNIDADEGESTORA"), QStringLiteral("UNICOD, UNINOME"),
           {QStringLiteral("1, 'Prefeitura'"), QStringLiteral("2, 'Fundo de Saude'"), QStringLiteral("3, 'Camara'")});
    // The doubled link makes a plain join count unit 01/01 twice: its appropriations of 1000.00
    // and 500.00 would total 3000.00 instead of 1500.00. Managing unit 3 gets no row here, so an
    // inner join drops it.
    insere(db, QStringLiteral("UND_ORC_UND_GES"), QStringLiteral("UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE"),
           {QStringLiteral("1, '01', '01'"), QStringLiteral("1, '01', '01'"), QStringLiteral("2, '02', '01'")});
    // UNDUNIFICADO is organ and unit joined, '02' and '01' giving '0201'; the two forms must be
    // kept in step.
    insere(db, QStringLiteral("UNIDADEORCAMENTARIA"),
           QStringLiteral("UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA"),
           {QStringLiteral("'01', '01', '0101', 'Gabinete', '0101001'"),
            QStringLiteral("'02', '01', '0201', 'Saude', '0201002'")});
    insere(db, QStringLiteral("NATUREZADESPESA"), QStringLiteral("NATCOD, NATNOME"),
           {QStringLiteral("'33903900', 'Outros servicos PJ'"), QStringLiteral("'31901100', 'Vencimentos'"),
            QStringLiteral("'44905200', 'Equipamentos'")});
    insere(db, QStringLiteral("PROJETOSATIVIDADES"), QStringLiteral("PRJNUMIDENT, PRJNOME"),
           {QStringLiteral("'2001', 'Manutencao'"), QStringLiteral("'1001', 'Construcao'")});
    const QString dot = QStringLiteral("DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                       "DOTCODPROGRAMA, DOTNUMIDENT, DOTELEMENTO, DOTVALOR");
    // DOTELEMENTO and DOTNUMIDENT repeat codes of the two tables above, so their names can be
    // looked up. The appropriations total 1500.00 for 01/01 and 2000.00 for 02/01.
    insere(db, QStringLiteral("DOTACOES"), dot,
           {QStringLiteral("1, '01', '01', '04', '122', '0001', '2001', '33903900', 1000.00"),
            QStringLiteral("2, '01', '01', '04', '122', '0001', '2001', '31901100', 500.00"),
            QStringLiteral("3, '02', '01', '10', '301', '0002', '1001', '44905200', 2000.00")});
    // Decrees: 1 in March, 2 in February with a long number, 3 in April without one.
    insere(db, QStringLiteral("CREDITOADICIONAL"), QStringLiteral("CRACOD, CRANUMERODECRETO, CRADATADECRETO"),
           {QStringLiteral("1, '123', '2017-03-05'"), QStringLiteral("2, '12345678901', '2017-02-10'"),
            QStringLiteral("3, NULL, '2017-04-01'")});
    // Decree 1 changes appropriation 1 twice under different types, 100.00 as S and 30.00 as A, so
    // grouping without CADTIPO gives 130.00. Appropriation 3 gets 400.00 in February and 50.00 in
    // April from two decrees, which lets a cut-off date tell them apart: up to the end of March it
    // has 400.00.
    insere(db, QStringLiteral("CREDITOADICIONALDETALHE"),
           QStringLiteral("CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR"),
           {QStringLiteral("1, 1, 1, 'S', 100.00"), QStringLiteral("2, 1, 1, 'A', 30.00"),
            QStringLiteral("3, 2, 3, 'E', 400.00"), QStringLiteral("4, 3, 3, 'X', 50.00")});
    // Commitment 1: 500.00 annulled 200.00, liquidated 250.00 annulled 50.00,
    // paid 150.00 reversed 25.00; commitment 2 whole.
    insere(db, QStringLiteral("EMPENHO"),
           QStringLiteral("EMPCOD, EMPORGAO, EMPUNIDADE, EMPDOTACAO, EMPNATUREZA, EMPVALOR"),
           {QStringLiteral("1, '01', '01', 1, '33903900', 500.00"),
            QStringLiteral("2, '01', '01', 2, '31901100', 120.25")});
    // EMAEMPENHO leads to the commitment: commitment 1 is left with 500.00 - 200.00 = 300.00, and
    // the two together with 420.25.
    insere(db, QStringLiteral("EMPENHOANULACAO"), QStringLiteral("EMACOD, EMAEMPENHO, EMAVALOR"),
           {QStringLiteral("1, 1, 200.00")});
    insere(db, QStringLiteral("LIQUIDACAO"), QStringLiteral("LIQCOD, LIQEMPENHO, LIQVALOR"),
           {QStringLiteral("1, 1, 250.00"), QStringLiteral("2, 2, 120.25")});
    // This annulment hangs on the liquidation, not on the commitment, so the path to EMPENHO goes
    // through LQALIQUIDACAO and then LIQEMPENHO. Net liquidated is 250.00 - 50.00 = 200.00 for
    // commitment 1 and 320.25 in all.
    insere(db, QStringLiteral("LIQUIDACAOANULACAO"), QStringLiteral("LQACOD, LQALIQUIDACAO, LQAVALOR"),
           {QStringLiteral("1, 1, 50.00")});
    insere(db, QStringLiteral("PAGAMENTO"), QStringLiteral("PAGCOD, PAGEMPENHO, PAGVALOR"),
           {QStringLiteral("1, 1, 150.00"), QStringLiteral("2, 2, 120.25")});
    // Reached through PAGAMENTO in the same way. Commitment 1 has 150.00 - 25.00 = 125.00 paid,
    // which leaves 75.00 liquidated but unpaid and 100.00 committed but not liquidated.
    insere(db, QStringLiteral("PAGAMENTOESTORNO"), QStringLiteral("PAECOD, PAEPAGAMENTO, PAEVALOR"),
           {QStringLiteral("1, 1, 25.00")});

    // Forecasts: two names under 11125001, two rows of one full classification
    // (1722010100), a deduction code, one without collections and one whose
    // annulments exceed its collections.
    insere(db, QStringLiteral("ORCAMENTORECEITA"),
           QStringLiteral("ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, ORCORGAO, ORCUNIDADE"),
           {QStringLiteral("1, '1112500100', 'IPTU', 1000.00, '01', '01'"),
            QStringLiteral("2, '1112500110', 'IPTU Divida', 500.00, '02', '01'"),
            QStringLiteral("3, '1722010100', 'FPM', 3000.00, '01', '01'"),
            QStringLiteral("4, '9172010100', 'Deducao FPM', -600.00, '01', '01'"),
            QStringLiteral("5, '1113030000', 'IRRF', 0.00, '02', '01'"),
            QStringLiteral("6, '1321000000', 'Rendimentos', 50.00, '01', '01'"),
            QStringLiteral("7, '1722010100', 'FPM Cota', 0.00, '02', '01'")});
    // The last column ties a collection to a forecast by ORCCOD, not by classification. Forecast 3
    // thus gathers 2500.00 + 100.00 = 2600.00, while forecast 7 has the same classification and no
    // collection of its own; a join on the classification would credit both.
    insere(db, QStringLiteral("RECEITA_ORC"),
           QStringLiteral("REOCOD, REOCLASSIFICACAO, REOVALOR, REOORCAMENTORECEITA"),
           {QStringLiteral("1, '1112500100', 800.00, 1"), QStringLiteral("2, '1112500110', 100.50, 2"),
            QStringLiteral("3, '1722010100', 2500.00, 3"), QStringLiteral("4, '1113030000', 10.00, 5"),
            QStringLiteral("5, '1722010100', 100.00, 3")});
    // The second value is a collection code, not a forecast: the row 2, 4, 25.00 hits collection
    // 4, which belongs to forecast 5, and takes it to 10.00 - 25.00 = -15.00. Collection 1 falls
    // to 750.00.
    insere(db, QStringLiteral("RECEITA_ORC_ANULACAO"), QStringLiteral("ROACOD, ROARECEITAORC, ROAVALOR"),
           {QStringLiteral("1, 1, 50.00"), QStringLiteral("2, 4, 25.00")});
    // The FPM forecast has two account rows of the deduction code.
    insere(db, QStringLiteral("ORCAMENTORECEITACONTA"), QStringLiteral("ORCORCAMENTORECEITA, ORCCLASSIFICACAO"),
           {QStringLiteral("3, '9172010100'"), QStringLiteral("3, '9172010111'")});
    // The three movements belong to collection 3, and through it to forecast 3. Because that
    // forecast has two account rows, joining both tables at once would count the 500.00 of subtype
    // X as 1000.00.
    insere(db, QStringLiteral("MOV_BANCO"), QStringLiteral("MBACOD, MBASUBTIPOLANC, MBAVALOR, MBACODRECEITAORC"),
           {QStringLiteral("1, 'X', 500.00, 3"), QStringLiteral("2, 'E', 20.00, 3"),
            QStringLiteral("3, 'N', 1000.00, 3")});

    // Remains to pay of the exercise 2017: 2015 and 2016 unprocessed under
    // 33903900, a 2014 commitment with both balances, a 2016 processed one.
    insere(db, QStringLiteral("RPEMPENHO"),
           QStringLiteral("RPECOD, RPENATUREZA, RPEVALOR, RPEEXERCICIO, RPEORGAOATUAL, RPEUNIDADEATUAL"),
           {QStringLiteral("1, '33903900', 1000.00, 2015, '01', '01'"),
            QStringLiteral("2, '33903900', 200.00, 2016, '01', '01'"),
            QStringLiteral("3, '31901100', 300.00, 2014, '02', '01'"),
            QStringLiteral("4, '44905200', 400.00, 2016, '02', '01'")});
    // The balances of a commitment add up to its RPEVALOR: commitment 3 splits 300.00 into 100.00
    // of type 1 and 200.00 of type 2. Type 2 is the unprocessed part, 1400.00 in total, and type 1
    // the processed one, 500.00. Joining this table to RPEMPENHO repeats commitment 3, so RPEVALOR
    // must not be summed over that join.
    insere(db, QStringLiteral("RPEMPENHOSALDO"), QStringLiteral("RPSRPEMPENHO, RPSTIPO, RPSVALOR"),
           {QStringLiteral("1, 2, 1000.00"), QStringLiteral("2, 2, 200.00"), QStringLiteral("3, 1, 100.00"),
            QStringLiteral("3, 2, 200.00"), QStringLiteral("4, 1, 400.00")});
    // Annulment, liquidation and payment hit different commitments, 1, 2 and 3, with the distinct
    // amounts 10.00, 5.00 and 7.00, so a mix-up of the tables shows in the totals; commitment 4
    // stays untouched.
    insere(db, QStringLiteral("RPEMPENHOANULACAO"), QStringLiteral("RPACOD, RPARPEMPENHO, RPAVALOR"),
           {QStringLiteral("1, 1, 10.00")});
    insere(db, QStringLiteral("RPLIQUIDACAO"), QStringLiteral("RPLCOD, RPLRPEMPENHO, RPLVALOR"),
           {QStringLiteral("1, 2, 5.00")});
    insere(db, QStringLiteral("RPPAGAMENTO"), QStringLiteral("RPGCOD, RPGRPEMPENHO, RPGVALOR"),
           {QStringLiteral("1, 3, 7.00")});
}

// The journal's entity (exercise 2017, one budget unit linked to managing
// unit 1): an appropriation, a forecast, three bank accounts (one of a bank
// that does not exist), two collections, a commitment with its liquidation
// and three payments (two movements short of the value, none, one whole).
inline void diario(platform::Database &db)
{
    insere(db, QStringLiteral("UNIDADEGESTORA"), QStringLiteral("UNICOD, UNINOME"), {QStringLiteral("1, 'Prefeitura'")});
    insere(db, QStringLiteral("UND_ORC_UND_GES"), QStringLiteral("UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE"),
           {QStringLiteral("1, '01', '01'")});
    insere(db, QStringLiteral("UNIDADEORCAMENTARIA"),
           QStringLiteral("UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA"),
           {QStringLiteral("'01', '01', '0101', 'Gabinete', '0101001'")});
    insere(db, QStringLiteral("DOTACOES"),
           QStringLiteral("DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTELEMENTO, DOTVALOR, DOTDATAABERTURA"),
           {QStringLiteral("1, '01', '01', '33903900', 1500.00, '2017-01-02'")});
    insere(db, QStringLiteral("ORCAMENTORECEITA"),
           QStringLiteral("ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCDATABERTURA"),
           {QStringLiteral("1, '11120200', 'IPTU', 300.00, '01', '01', '2017-01-02'")});
    insere(db, QStringLiteral("BANCO"), QStringLiteral("BANCOD, BANNOME"), {QStringLiteral("1, 'Banco'")});
    insere(db, QStringLiteral("AGENCIA"), QStringLiteral("AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO"),
           {QStringLiteral("1, 'Centro', 1234, 'X', 1")});
    // Accounts 2 and 3 share CONPCASP 111110100, but 3 points to bank 9, which BANCO lacks; an
    // inner join on the bank drops its 900.00 and leaves 250.00 under that code.
    insere(db, QStringLiteral("CONTA"),
           QStringLiteral("CONCOD, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP, "
                          "CONSALDOINICIAL, CONDATAABERTURA"),
           {QStringLiteral("1, 1, 1, '01', '01', '4567', '8', '111111900', 0.00, '2015-06-01'"),
            QStringLiteral("2, 1, 1, '01', '01', '77', '1', '111110100', 250.00, '2017-02-15'"),
            QStringLiteral("3, 9, 1, '01', '01', '99', '9', '111110100', 900.00, '2017-01-01'")});
    // PESTIPO tells which document column is filled: type 2 has PESCPF with 11 digits, type 1 has
    // PESCNPJ with 14, and the other column is NULL.
    insere(db, QStringLiteral("PESSOA"), QStringLiteral("PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ"),
           {QStringLiteral("1, 'Pessoa', 2, '12345678901', NULL"),
            QStringLiteral("2, 'Empresa', 1, NULL, '12345678000199'")});
    // A collection without movement (its own account), and one tied to a
    // payment whose movement is missing; the commitment's history has 600 characters.
    insere(db, QStringLiteral("RECEITA_ORC"),
           QStringLiteral("REOCOD, REOCLASSIFICACAO, REOVALOR, REOORGAO, REOUNIDADE, REODATARECEITA, REOPESSOA, "
                          "REOCODCONTA, REOPAGAMENTO, REOHISTORICO"),
           {QStringLiteral("1, '11120200', 80.00, '01', '01', '2017-01-10', 2, 2, NULL, ' Taxa|IPTU '"),
            QStringLiteral("2, '11120200', 20.00, '01', '01', '2017-01-10', 1, NULL, 99, NULL")});
    // Two blanks, eight letters, one bar and 589 times x make the 600 characters; trimmed, the
    // text has 598. It is complete before insere() sees it.
    insere(db, QStringLiteral("EMPENHO"),
           QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPNATUREZA, EMPVALOR, EMPPESSOA, EMPHISTORICO"),
           {QStringLiteral("1, '15', '01', '01', '2017-01-05', '33903900', 100.00, 2, '  Servicos|%1'")
                .arg(QString(589, QLatin1Char('x')))});
    insere(db, QStringLiteral("LIQUIDACAO"), QStringLiteral("LIQCOD, LIQEMPENHO, LIQVALOR, LIQDATA"),
           {QStringLiteral("1, 1, 100.00, '2017-01-06'")});
    insere(db, QStringLiteral("PAGAMENTO"), QStringLiteral("PAGCOD, PAGEMPENHO, PAGVALOR, PAGDATA"),
           {QStringLiteral("1, 1, 100.00, '2017-01-07'"), QStringLiteral("2, 1, 40.00, '2017-01-07'"),
            QStringLiteral("3, 1, 25.00, '2017-01-08'")});
    // Payment 1 has 60.00 + 30.00 = 90.00 in movements of two accounts, 10.00 short of its 100.00;
    // payment 2 has none, so its 40.00 is uncovered; payment 3 is matched by 25.00.
    insere(db, QStringLiteral("MOV_BANCO"), QStringLiteral("MBACOD, MBAPAGAMENTO, MBAVALOR, MBACONTACREDITO"),
           {QStringLiteral("10, 1, 60.00, 2"), QStringLiteral("11, 1, 30.00, 1"), QStringLiteral("12, 3, 25.00, 2")});
}

// The electronic-audit file's entity: three commitments (8000.00 and 8000.01
// without procurement, one with), items on the first only, two liquidations
// of the first paid by four payments (two short, one above the liquidation,
// one of zero), an annulment, an extra-budget expense movement of a unit
// linked twice and a payment of remains to pay.
inline void sae(platform::Database &db)
{
    insere(db, QStringLiteral("UNIDADEGESTORA"), QStringLiteral("UNICOD, UNINOME"), {QStringLiteral("1, 'Prefeitura'")});
    // 01/01 is linked twice and 02/01 not at all, so an inner join repeats the rows of the first
    // and loses commitment 3 of the second.
    insere(db, QStringLiteral("UND_ORC_UND_GES"), QStringLiteral("UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE"),
           {QStringLiteral("1, '01', '01'"), QStringLiteral("1, '01', '01'")});
    insere(db, QStringLiteral("UNIDADEORCAMENTARIA"),
           QStringLiteral("UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA"),
           {QStringLiteral("'01', '01', '0101', 'Gabinete', '0101001'"),
            QStringLiteral("'02', '01', '0201', 'Obras', '0201002'")});
    insere(db, QStringLiteral("NATUREZADESPESA"), QStringLiteral("NATCOD, NATNOME"),
           {QStringLiteral("'33903900', 'Servicos'"), QStringLiteral("'31901100', 'Vencimentos'"),
            QStringLiteral("'44905100', 'Obras'")});
    insere(db, QStringLiteral("DOTACOES"),
           QStringLiteral("DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
                          "DOTNUMIDENT, DOTCODSUBPROJETO, DOTELEMENTO, DOTTIPOCREDITO, DOTVALOR"),
           {QStringLiteral("1, '01', '01', '04', '122', '0001', '2001', '0001', '33903900', 1, 9000.00"),
            QStringLiteral("2, '01', '01', '04', '122', '0001', '2001', '0002', '31901100', 2, 9000.00"),
            QStringLiteral("3, '02', '01', '10', '301', '0002', '1001', NULL, '44905100', NULL, 500.00")});
    insere(db, QStringLiteral("PESSOA"), QStringLiteral("PESCOD, PESNOME, PESTIPO, PESCPF"),
           {QStringLiteral("3, 'Liquidante', 2, '11122233344'"), QStringLiteral("4, 'Ordenador', 2, '55566677788'")});
    // Both start dates lie before the first commitment of 1 March 2017, so a test on the start
    // alone finds persons 3 and 4; the latest start gives 4.
    insere(db, QStringLiteral("UND_ORC_ORD"), QStringLiteral("UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO"),
           {QStringLiteral("'01', '01', 3, '2016-01-01'"), QStringLiteral("'01', '01', 4, '2017-01-01'")});
    insere(db, QStringLiteral("UND_ORC_LIQUIDANTES"), QStringLiteral("UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE"),
           {QStringLiteral("1, 3, '01', '01'")});
    insere(db, QStringLiteral("LICITACAO"), QStringLiteral("LICCOD, LICMODALIDADE"), {QStringLiteral("7, '5'")});
    // EMPLICITACAO has three cases to tell apart: NULL and 0 both stand for no procurement, and 7
    // leads to LICITACAO. Commitments 1 and 2 differ by one cent around 8000.00, so > and >=
    // against that amount give different answers for the first. Commitment 3 leaves history,
    // creditor and modality NULL.
    insere(db, QStringLiteral("EMPENHO"),
           QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPDOTACAO, EMPNATUREZA, EMPVALOR, "
                          "EMPHISTORICO, EMPTIPOPESSOA, EMPDOCPESSOA, EMPMODALIDADE, EMPLICITACAO"),
           {QStringLiteral("1, '15', '01', '01', '2017-03-01', 1, '33903900', 8000.00, 'Servicos|limpeza', '1', "
                           "'12345678000199', 'E', NULL"),
            QStringLiteral("2, '16', '01', '01', '2017-03-02', 2, '31901100', 8000.01, 'Folha', '2', '12345678901', "
                           "'G', 0"),
            QStringLiteral("3, '17', '02', '01', '2017-03-03', 3, '44905100', 100.00, NULL, NULL, NULL, NULL, 7")});
    // The column prefixes differ, ITDCOD but IDTNOME, and the INSERT depends on that spelling.
    insere(db, QStringLiteral("ITENS_DESP"), QStringLiteral("ITDCOD, IDTNOME"),
           {QStringLiteral("1, 'Papel A4'"), QStringLiteral("2, 'Caneta'")});
    // The lines come to 1.5 x 10.00 = 15.00 and 2 x 0.50 = 1.00, so the quantity must keep its
    // fraction; the items do not add up to the commitment's 8000.00.
    insere(db, QStringLiteral("EMPENHOITEM"),
           QStringLiteral("EMICOD, EMIEMPENHO, EMIITEM, EMIQUANTIDADE, EMIVALORUNITARIO"),
           {QStringLiteral("1, 1, 1, 1.5, 10.00"), QStringLiteral("2, 1, 2, 2, 0.50")});
    insere(db, QStringLiteral("LIQUIDACAO"),
           QStringLiteral("LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPONOTA, LIQNUMERONOTA, LIQHISTORICO"),
           {QStringLiteral("1, 1, '2017-03-10', 5000.00, 'N', '999', NULL"),
            QStringLiteral("2, 1, '2017-05-02', 1000.00, 'F', '123', 'Nota fiscal 123'")});
    // Compared one by one, payments 1 and 2 stay below the 5000.00 of liquidation 1, though
    // together they reach 5500.00; payment 3 exceeds its liquidation of 1000.00 by 500.00.
    insere(db, QStringLiteral("PAGAMENTO"),
           QStringLiteral("PAGCOD, PAGEMPENHO, PAGLIQUIDACAO, PAGDATA, PAGVALOR, PAGDOC, PAGHISTORICO"),
           {QStringLiteral("1, 1, 1, '2017-03-15', 3000.00, 'OP-1', NULL"),
            QStringLiteral("2, 1, 1, '2017-03-15', 2500.00, 'OP-2', 'Pagamento parcial'"),
            QStringLiteral("3, 1, 2, '2017-05-03', 1500.00, 'OP-3', NULL"),
            QStringLiteral("4, 1, 2, '2017-05-04', 0.00, 'OP-4', NULL")});
    insere(db, QStringLiteral("EMPENHOANULACAO"), QStringLiteral("EMACOD, EMAEMPENHO, EMADATA, EMAVALOR"),
           {QStringLiteral("1, 1, '2017-04-01', 200.00")});
    insere(db, QStringLiteral("BANCO"), QStringLiteral("BANCOD, BANNOME"), {QStringLiteral("1, 'Banco'")});
    insere(db, QStringLiteral("AGENCIA"), QStringLiteral("AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO"),
           {QStringLiteral("1, 'Centro', 1234, 'X', 1")});
    insere(db, QStringLiteral("CONTA"),
           QStringLiteral("CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV"),
           {QStringLiteral("1, 1, 1, 1, '01', '01', '10', '0'"), QStringLiteral("2, 2, 1, 1, '01', '01', '77', '1'")});
    insere(db, QStringLiteral("MOVIMENTO_EXTRA"),
           QStringLiteral("MOECOD, MOEORGAO, MOEUNIDADE, MOEDATA, MOEVALOR, MOEHISTORICO, MOEPROCESSODESPESA"),
           {QStringLiteral("1, '01', '01', '2017-03-20', 300.00, 'Retencao', '77'"),
            QStringLiteral("2, '01', '01', '2017-03-21', 50.00, 'Sem processo', NULL")});
    insere(db, QStringLiteral("RPEMPENHO"), QStringLiteral("RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEVALOR"),
           {QStringLiteral("1, '0099', '01', '01', 150.00")});
    // Code 5 lies outside the PAGAMENTO codes 1 to 4, so the two kinds of payment stay apart by
    // number.
    insere(db, QStringLiteral("RPPAGAMENTO"),
           QStringLiteral("RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGHISTORICO"),
           {QStringLiteral("5, 1, '2017-02-01', '88', 150.00, 'Resto pago'")});
    // A movement here names either a payment or an extra-budget row and leaves the other column
    // NULL. Payment 4, extra-budget movement 2 and the payment of remains have no movement, so an
    // inner join leaves them out.
    insere(db, QStringLiteral("MOV_BANCO"),
           QStringLiteral("MBACOD, MBAPAGAMENTO, MBACODRECDESEXT, MBAVALOR, MBACONTACREDITO, MBATIPDOCUMENTO, "
                          "MBANUMDOCUMENTO, MBADIGITO"),
           {QStringLiteral("1, 1, NULL, 3000.00, 2, '1', '123', '4'"),
            QStringLiteral("2, 2, NULL, 2500.00, 2, '2', '9', '9'"),
            QStringLiteral("3, 3, NULL, 1500.00, 1, '1', '1', '1'"),
            QStringLiteral("4, NULL, 1, 300.00, 2, '1', '55', '6'")});
}

// The loading tools' rows: revenue budget rows of three units (one sent on
// its own, one of type "02") with receipts in two competences and an
// annulment; two assets and one admission.
inline void ferramentas(platform::Database &db)
{
    insere(db, QStringLiteral("UNIDADEGESTORA"), QStringLiteral("UNICOD, UNINOME"), {QStringLiteral("1, 'Prefeitura'")});
    insere(db, QStringLiteral("UNIDADEORCAMENTARIA"),
           QStringLiteral("UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM"),
           {QStringLiteral("'01', '01', '0101', 'Gabinete', NULL, '01'"),
            QStringLiteral("'02', '01', '0201', 'Fundo', 2, '01'"),
            QStringLiteral("'03', '01', '0301', 'Camara', 1, '02'")});
    insere(db, QStringLiteral("UND_ORC_UND_GES"), QStringLiteral("UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE"),
           {QStringLiteral("1, '01', '01'"), QStringLiteral("1, '02', '01'"), QStringLiteral("1, '03', '01'")});
    // Three units share rubric 11120200 with suffix 000, so matching needs organ and unit as well.
    // The competence is month then year, as in 012017, hence text order is not date order across
    // years.
    insere(db, QStringLiteral("SIM_RE201"),
           QStringLiteral("RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_DESCRICAO, "
                          "RE_PREVISAO, RE_COMPETENCIA, GOVERNO"),
           {QStringLiteral("'01', '01', '11120200', '000', 'IPTU', 1000.00, '012017', 1"),
            QStringLiteral("'01', '01', '17220101', '001', 'FPM', 500.00, '012017', 1"),
            QStringLiteral("'02', '01', '11120200', '000', 'IPTU Fundo', 10.00, '012017', 1"),
            QStringLiteral("'03', '01', '11120200', '000', 'IPTU Camara', 20.00, '012017', 1")});
    // Receipts of 01/01 under 11120200 and 000 are 100.00 + 50.50 = 150.50, or 130.50 after the
    // annulment below. The 7.00 carries suffix 001, a pair with no budget row for that unit;
    // matching the rubric alone would add it and give 157.50.
    insere(db, QStringLiteral("SIM_TR401"),
           QStringLiteral("TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_VALOR, TR_COMPETENCIA"),
           {QStringLiteral("'01', '01', '11120200', '000', 100.00, '012017'"),
            QStringLiteral("'01', '01', '11120200', '000', 50.50, '022017'"),
            QStringLiteral("'01', '01', '11120200', '001', 7.00, '022017'")});
    insere(db, QStringLiteral("SIM_AT402"),
           QStringLiteral("AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_VALOR_ANULADO"),
           {QStringLiteral("'01', '01', '11120200', '000', 20.00")});
    // The asset numbers are zero-padded text and must be compared in that form; the string 123
    // would not match the first.
    insere(db, QStringLiteral("SIM_BP980"), QStringLiteral("BP_CODIGO_MUNICIPIO, BP_REG_TOMBO, BP_DESCRICAO"),
           {QStringLiteral("'057', '00000000000000000123', 'Mesa'"),
            QStringLiteral("'057', '00000000000000000456', 'Cadeira'")});
    insere(db, QStringLiteral("SIM_AP951"),
           QStringLiteral("AP_CODIGO_ORGAO, AP_CODIGO_UNIDADE, AP_CPF, AP_FORMA_INGRESSO, AP_TIPO_RELACAO, AP_EXP_NOMEACAO"),
           {QStringLiteral("'01', '01', '11122233344', '1', '2', 'P-10'")});
}

}
