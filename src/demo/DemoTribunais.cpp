// What the court returns of the demo's period read beyond the month the
// generator makes: the registry data the bookkeeping keeps for them and the
// rows other programs stage for the SICAP send.
#include "demo/DemoTribunais.h"

#include "demo/GeradorMesSimInterno.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"

#include <QDate>

using gerador_mes::Insercao;

namespace {

// The level of a chart code: the place of its last significant digit, the
// sixth and seventh and the eighth and ninth each one level.
int NivelConta(const QString &codigo)
{
    int ultimo = 0;
    for (int i = 0; i < codigo.size(); ++i)
        if (codigo.at(i) != u'0')
            ultimo = i + 1;
    return ultimo <= 5 ? ultimo : ultimo <= 7 ? 6 : 7;
}

// The managing units' court codes (four digits), written in the SIAI headers.
void CodigosTribunal(platform::Database &db)
{
    db.exec(QStringLiteral("UPDATE UNIDADEGESTORA SET UNICODTCM = LPAD(UNICOD, 4, '0') WHERE UNICODTCM IS NULL"));
}

// The commitment's creditor as the commitment keeps it: the registry's kind
// (1 a company, 2 a natural person), document and name; the payroll's
// commitments are the entity's own (kind 6).
void CredoresDosEmpenhos(platform::Database &db)
{
    db.exec(QStringLiteral(
        "UPDATE EMPENHO E SET "
        "EMPTIPOPESSOA = (SELECT P.PESTIPO FROM PESSOA P WHERE P.PESCOD = E.EMPPESSOA), "
        "EMPDOCPESSOA = (SELECT COALESCE(P.PESCNPJ, P.PESCPF) FROM PESSOA P WHERE P.PESCOD = E.EMPPESSOA), "
        "EMPNOMEPESSOA = (SELECT P.PESNOME FROM PESSOA P WHERE P.PESCOD = E.EMPPESSOA) "
        "WHERE E.EMPTIPOPESSOA IS NULL"));
    db.exec(QStringLiteral("UPDATE EMPENHO SET EMPTIPOPESSOA = '6' WHERE EMPNATUREZA = :FOLHA"),
            {{QStringLiteral("FOLHA"), QString::fromLatin1(gerador_mes::ElementoFolha.codigo)}});
}

// The budget's three laws: the annual budget law the month's budget has, its
// guidelines law and the multi-year plan.
void LeisDoOrcamento(platform::Database &db, int exercicio)
{
    db.exec(QStringLiteral("UPDATE LEIMUNICIPAL SET LEITIPO = '1' WHERE LEICOD = 1"));
    Insercao lei(db, QStringLiteral("LEIMUNICIPAL"), QStringLiteral("LEICOD, LEINUMERO, LEIDATA, LEITIPO"));
    lei.linha({2, QStringLiteral("1198/%1").arg(exercicio - 1), QDate(exercicio - 1, 6, 28), QStringLiteral("8")});
    lei.linha({3, QStringLiteral("1102/%1").arg(exercicio - 2), QDate(exercicio - 2, 12, 17), QStringLiteral("7")});
}

// The court's codes of the fund sources (their group's two digits) and of the
// revenue natures (their own), and the revenue natures' chart account.
void CodigosReceitaFonte(platform::Database &db)
{
    db.exec(QStringLiteral("UPDATE FONTERECURSO SET FONCODIGOTCEPE = SUBSTRING(FONCOD FROM 2 FOR 2) "
                           "WHERE FONCODIGOTCEPE IS NULL"));
    db.exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATCOD_TCEPE = NATCOD WHERE NATCOD_TCEPE IS NULL"));
    db.exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO) "
                           "SELECT DISTINCT N.NATPCASP, 'Impostos', 'C', 'S' FROM NATUREZARECEITA N "
                           "WHERE N.NATPCASP IS NOT NULL AND NOT EXISTS (SELECT 1 FROM NBCASP_PCASP P "
                           "WHERE P.CODIGO = N.NATPCASP)"));
}

// The câmara's own accountant, apart from the prefeitura's.
void ContadorDaCamara(platform::Database &db)
{
    db.exec(QStringLiteral("UPDATE ASSINATURASIM SET ASSCONTADOR = 10, ASSCRC = 'CE054321O2' WHERE ASSGOVERNO = 2"));
}

// The commitments' histories as the court asks for them, of at least 50
// characters: the short ones say what they are for.
void HistoricosDosEmpenhos(platform::Database &db, int exercicio)
{
    db.exec(QStringLiteral("UPDATE EMPENHO SET EMPHISTORICO = EMPHISTORICO || :COMPLEMENTO "
                           "WHERE CHAR_LENGTH(EMPHISTORICO) < 50"),
            {{QStringLiteral("COMPLEMENTO"),
              QStringLiteral(", despesa do exercício de %1 conforme o processo da unidade").arg(exercicio)}});
}

// The agreements' revenue classification: their budget revenue's nature.
void ClassificacaoConvenios(platform::Database &db)
{
    db.exec(QStringLiteral("UPDATE CONVENIOS C SET CONCLASSIFICACAO = (SELECT O.ORCNATUREZARECEITA FROM "
                           "ORCAMENTORECEITA O WHERE O.ORCCOD = C.CONORCCOD) WHERE C.CONCLASSIFICACAO IS NULL"));
}

// The court's chart of accounts for the SAGRES files: each account of the
// demo's chart under its own code, mapped to it, and the extra-budget
// accounts mapped to their chart account.
void PlanoContasTribunal(platform::Database &db)
{
    Insercao conta(db, QStringLiteral("NBCASP_PCASP_TCEPE"),
                   QStringLiteral("CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO, NIVEL, CODIGOTCEPE"));
    platform::Query q = db.query(QStringLiteral(
        "SELECT CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO FROM NBCASP_PCASP ORDER BY CODIGO"));
    q.exec();
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("CODIGO"));
        conta.linha({codigo, q.value(1), q.value(2), q.value(3), NivelConta(codigo), codigo});
    }
    db.exec(QStringLiteral("UPDATE NBCASP_PCASP SET CODIGOTCEPE = CODIGO WHERE CODIGOTCEPE IS NULL"));
    db.exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEOCODTCEPE = CEOPCASP WHERE CEOCODTCEPE IS NULL"));
}

// The remains to pay's balances at the year's opening: processed when
// liquidated the year before, unprocessed when liquidated in the year.
void SaldosRestos(platform::Database &db, int exercicio)
{
    db.exec(QStringLiteral(
                "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSDATA, RPSVALOR) "
                "SELECT R.RPECOD, CASE WHEN EXISTS (SELECT 1 FROM RPLIQUIDACAO L WHERE L.RPLRPEMPENHO = R.RPECOD) "
                "THEN 2 ELSE 1 END, :DATA, R.RPEVALOR FROM RPEMPENHO R"),
            {{QStringLiteral("DATA"), QDate(exercicio, 1, 1)}});
}

// The month's trial balance of the whole entity (managing unit 0, no organ
// nor unit) beside each
// managing unit's, as the ledger procedures prepare it, and the bank's charge
// on the first account that the month's bookkeeping has not taken yet (the
// bank reconciliation's pending item).
void BalanceteConciliacao(platform::Database &db, const GeradorMesSim &g)
{
    const QDate fim = QDate(g.exercicio, g.mes, 1).addMonths(1).addDays(-1);
    db.exec(QStringLiteral(
                "INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, ORGAO, UNIDADE, GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, TITULO, "
                "SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL) "
                "SELECT 0, '', '', GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, TITULO, NATUREZA, INICIAL, DEBITO, CREDITO, "
                "CASE WHEN FINAL < 0 THEN (CASE NATUREZA WHEN 'D' THEN 'C' ELSE 'D' END) ELSE NATUREZA END, "
                "ABS(FINAL) FROM (SELECT GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, MAX(TITULO) AS TITULO, "
                "SALDOINICIAL_PER_TIPO AS NATUREZA, SUM(SALDOINICIAL_NO) AS INICIAL, SUM(DEBITO_NO) AS DEBITO, "
                "SUM(CREDITO_NO) AS CREDITO, SUM(CASE WHEN SALDOFINAL_TIPO = SALDOINICIAL_PER_TIPO THEN SALDOFINAL "
                "ELSE -SALDOFINAL END) AS FINAL FROM NBCASP_BALANCETE_PREPARADO WHERE UG <> 0 AND DATAFIM = :FIM "
                "GROUP BY GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, SALDOINICIAL_PER_TIPO)"),
            {{QStringLiteral("FIM"), fim}});
    Insercao pendencia(db, QStringLiteral("CONCILIACAO"),
                       QStringLiteral("COLCOD, COLCONTACREDITO, COLDATALANCA, COLHISTORICO, COLNUMDOCUMENTO, COLVALOR, "
                                      "COLTIPDOCUMENTO"));
    pendencia.linha({1, 1, fim, QStringLiteral("Tarifa de manutenção de conta debitada pelo banco"),
                     QStringLiteral("TAR%1%2").arg(g.mes, 2, 10, QChar(u'0')).arg(g.exercicio), QStringLiteral("35.00"),
                     QStringLiteral("99")});
}

// The month's social security summary as the payroll program leaves it (one
// row of the general regime's normal payroll): the payroll's base, the
// employer's share due (20 %, not committed in the demo month) and the
// employees' share withheld on the payroll's payment (its payment over to
// the institute was reversed the same day).
void ResumoPrevidencia(platform::Database &db, const GeradorMesSim &g)
{
    const QDate inicio(g.exercicio, g.mes, 1);
    db.exec(QStringLiteral(
                "INSERT INTO SGR_PREVIDENCIA (ID, REFERENCIA, REGIME, TPFOLHA, BASECALCULO, VANTAGENS, DEVIDO, "
                "CONTABILIZADO_P, PAGODIRETO, RECOLHIDOPRINCIPAL_P, RECOLHIDOMULTAS_P, RETIDO, CONTABILIZADO_S, "
                "RECOLHIDOPRINCIPAL_S, RECOLHIDOMULTAS_S) "
                "SELECT 1, :REFERENCIA, '1', '1', F.BASE, F.BASE, F.BASE * 0.2, 0, 0, 0, 0, R.RETIDO, R.RETIDO, 0, 0 "
                "FROM (SELECT SUM(L.LIQVALOR) AS BASE FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
                "WHERE E.EMPNATUREZA = :FOLHA AND L.LIQDATA BETWEEN :INICIO AND :FIM) F, "
                "(SELECT COALESCE(SUM(M.MOEVALOR), 0) AS RETIDO FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C "
                "ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA WHERE C.CEOABREVIACAO = 'INSS' AND M.MOETALAORECEITA IS NOT NULL "
                "AND M.MOEDATA BETWEEN :INICIO AND :FIM) R"),
            {{QStringLiteral("REFERENCIA"), QStringLiteral("%1%2").arg(g.mes, 2, 10, QChar(u'0')).arg(g.exercicio)},
             {QStringLiteral("FOLHA"), QString::fromLatin1(gerador_mes::ElementoFolha.codigo)},
             {QStringLiteral("INICIO"), inicio},
             {QStringLiteral("FIM"), inicio.addMonths(1).addDays(-1)}});
}

// What the bookkeeping stages for the SICAP send of the month's bimester of
// the prefeitura's managing unit: the month's trial balance, its entries
// (a debit and a credit per account moved) and the law that widened the
// budget law's share of additional credits.
void EstagiosSicap(platform::Database &db, const GeradorMesSim &g)
{
    const QString bimestre = QString::number((g.mes + 1) / 2), exercicio = QString::number(g.exercicio);
    const platform::Params chaves{{QStringLiteral("BIMESTRE"), bimestre}, {QStringLiteral("EXERCICIO"), exercicio}};
    const QString unidade = QStringLiteral("(SELECT FIRST 1 U.%1 FROM UND_ORC_UND_GES U WHERE U.UOGUNIDADEGESTORA = "
                                           "B.UG ORDER BY U.UOGORGAO, U.UOGUNIDADE)");
    db.exec(QStringLiteral(
                "INSERT INTO SCP_BALANCETEVERIFICACAO (IDUNIDADEGESTORA, BIMESTRE, EXERCICIO, IDORGAO, "
                "IDUNIDADEORCAMENTARIA, CONTACONTABIL, SALDOANTERIORCONTADEVEDORA, SALDOANTERIORCONTACREDORA, "
                "MOVIMENTOCONTADEVEDORA, MOVIMENTOCONTACREDORA, SALDOATUALCONTADEVEDORA, SALDOATUALCONTACREDORA, "
                "DESCRICAO, ESCRITURACAO, INDICADORSUPERAVITFINANCEIRO, NUMERONIVELCONTA, NATUREZAINFORMACAO, "
                "TIPOBALANCETE) "
                "SELECT B.UG, :BIMESTRE, :EXERCICIO, %1, %2, B.CODIGO, "
                "SUM(CASE WHEN B.SALDOINICIAL_PER_TIPO = 'D' THEN B.SALDOINICIAL_NO ELSE 0 END), "
                "SUM(CASE WHEN B.SALDOINICIAL_PER_TIPO = 'C' THEN B.SALDOINICIAL_NO ELSE 0 END), "
                "SUM(B.DEBITO_NO), SUM(B.CREDITO_NO), "
                "SUM(CASE WHEN B.SALDOFINAL_TIPO = 'D' THEN B.SALDOFINAL ELSE 0 END), "
                "SUM(CASE WHEN B.SALDOFINAL_TIPO = 'C' THEN B.SALDOFINAL ELSE 0 END), "
                "MAX(B.TITULO), 'S', 'F', '7', 'P', '1' "
                "FROM NBCASP_BALANCETE_PREPARADO B WHERE B.UG = 1 GROUP BY B.UG, B.CODIGO")
                .arg(unidade.arg(QStringLiteral("UOGORGAO")), unidade.arg(QStringLiteral("UOGUNIDADE"))),
            chaves);

    Insercao lancamento(db, QStringLiteral("SCP_MOVIMENTOCONTABIL"),
                        QStringLiteral("IDUNIDADEGESTORA, BIMESTRE, EXERCICIO, NUMEROREGISTRO, NUMEROLANCAMENTO, "
                                       "CONTACONTABIL, IDENTIFICADOR, DATALANCAMENTO, VALOR, HISTORICO"));
    platform::Query q = db.query(QStringLiteral(
        "SELECT B.CODIGO, B.DATAFIM, SUM(B.DEBITO_NO), SUM(B.CREDITO_NO) FROM NBCASP_BALANCETE_PREPARADO B "
        "WHERE B.UG = 1 GROUP BY B.CODIGO, B.DATAFIM ORDER BY B.CODIGO"));
    q.exec();
    int numero = 0;
    while (q.next()) {
        for (const auto &[coluna, lado] : {std::pair{2, "D"}, std::pair{3, "C"}}) {
            if (q.value(coluna).toDouble() == 0)
                continue;
            ++numero;
            lancamento.linha({QStringLiteral("1"), bimestre, exercicio, QString::number(numero),
                              QString::number(numero), q.value(0), QString::fromLatin1(lado), q.value(1),
                              q.value(coluna),
                              QStringLiteral("Movimento de %1/%2 da conta %3")
                                  .arg(g.mes, 2, 10, QChar(u'0'))
                                  .arg(g.exercicio)
                                  .arg(q.text(QStringLiteral("CODIGO")))});
        }
    }

    Insercao lei(db, QStringLiteral("SCP_ALTERACAOLEI"),
                 QStringLiteral("IDUNIDADEGESTORA, BIMESTRE, EXERCICIO, NUMEROLEIALTERACAO, "
                                "DATAPUBLICACAOLEIALTERACAO, LEI, PERCENTUALCREDITOADICIONAL"));
    lei.linha({QStringLiteral("1"), bimestre, exercicio,
               QStringLiteral("1305/%1").arg(g.exercicio), QDate(g.exercicio, g.mes, 10),
               db.scalar(QStringLiteral("SELECT LEINUMERO FROM LEIMUNICIPAL WHERE LEICOD = 1")),
               QStringLiteral("25")});
}

}

void PreparaTribunaisDemo(platform::Database &db, const GeradorMesSim &g)
{
    platform::inTransaction(db, [&] {
        CodigosTribunal(db);
        CredoresDosEmpenhos(db);
        LeisDoOrcamento(db, g.exercicio);
        CodigosReceitaFonte(db);
        PlanoContasTribunal(db);
        ContadorDaCamara(db);
        HistoricosDosEmpenhos(db, g.exercicio);
        ClassificacaoConvenios(db);
        EstagiosSicap(db, g);
        BalanceteConciliacao(db, g);
        ResumoPrevidencia(db, g);
        SaldosRestos(db, g.exercicio);
        // The demo cheque's movement is a cheque.
        db.exec(QStringLiteral("UPDATE MOV_BANCO SET MBATIPDOCUMENTO = '1' WHERE MBACOD = 1 AND MBANUMDOCUMENTO = '850123'"));
    });
}
