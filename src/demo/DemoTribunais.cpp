// What the court returns of the demo's period read beyond the month the
// generator makes: the registry data the bookkeeping keeps for them and the
// rows other programs stage for the SICAP send.
#include "demo/DemoTribunais.h"

#include "demo/GeradorMesSimInterno.h"
#include "demo/GeradorMesSim.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QDate>
#include <QDir>

using gerador_mes::Insercao;
using gerador_mes::proximoCodigo;

namespace {

// The month's last day: the date of its trial balance.
QDate fimDoMes(const GeradorMesSim &g)
{
    return QDate(g.exercicio, g.mes, 1).addMonths(1).addDays(-1);
}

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
    const QDate fim = fimDoMes(g);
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

// The funded debt on the whole entity's trial balance of the month, at its
// groups' level as the ledger procedures total them: the loan of 2019 for
// the paving works (the year's instalment falls short term, paid in
// December) and the social security debts in instalments. No entry of the
// month moves them.
void DividaFundada(platform::Database &db, const GeradorMesSim &g)
{
    const QDate fim = fimDoMes(g);
    Insercao linha(db, QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
                   QStringLiteral("UG, ORGAO, UNIDADE, GOVERNO, DATAFIM, CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, "
                                  "SALDOINICIAL_EXER_TIPO, SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_ATE, "
                                  "DEBITO_NO, CREDITO_ATE, CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL"));
    const QVariant zero = QVariant::fromValue(Currency());
    for (const auto &[codigo, titulo, saldo] :
         {std::tuple{"212000000", "Empréstimos e Financiamentos a Curto Prazo", 4800000},
          std::tuple{"221000000", "Obrigações Trabalhistas, Previdenciárias e Assistenciais a Pagar a Longo Prazo",
                     12654000},
          std::tuple{"222000000", "Empréstimos e Financiamentos a Longo Prazo", 28800000}}) {
        const QVariant valor = gerador_mes::dinheiro(saldo);
        linha.linha({0, QStringLiteral(""), QStringLiteral(""), 1, fim, QString::fromLatin1(codigo), QString::fromUtf8(titulo), 3, valor,
                     QStringLiteral("C"), QStringLiteral("C"), valor, zero, zero, zero, zero, QStringLiteral("C"),
                     valor});
    }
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
             {QStringLiteral("FIM"), fimDoMes(g)}});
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

// The change of the health fund's manager and ordering officer in the month:
// the one in office since January leaves on the 14th and a servant, already
// among the fund's public agents, takes both on the 15th. Entry form and
// relation are the court's letters (appointed, commissioned), the acts fit the
// agents' register, and January's staged managers carry the same keys, as
// that month's run sent them.
void TrocaDeGestor(platform::Database &db, const GeradorMesSim &g)
{
    const gerador_mes::Unidade &fundo = gerador_mes::Unidades[4];
    const QString orgao = QString::fromLatin1(fundo.orgao), unidade = QString::fromLatin1(fundo.codigo);
    const QDate saida(g.exercicio, g.mes, 14), entrada(g.exercicio, g.mes, 15);
    const QString ingresso = QStringLiteral("N"), relacao = QStringLiteral("E");
    const int nova = 12;   // a servant of the registry holding no office yet
    const QString expediente = QStringLiteral("031/%1").arg(g.exercicio);

    platform::Query anterior = db.query(QStringLiteral(
        "SELECT GESCOD, GESCPF, GESNOME FROM GESTOR WHERE GESUNIDADEGESTORA = :UG AND GESFINAL IS NULL"));
    anterior.bind({{QStringLiteral("UG"), fundo.gestora}}).exec();
    if (!anterior.next())
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem o gestor do fundo de saúde."));
    const QVariant cpfAnterior = anterior.value(1), nomeAnterior = anterior.value(2);
    const int codigoAnterior = anterior.value(0).toInt();
    const QString expedienteAnterior = QStringLiteral("%1/%2").arg(codigoAnterior, 3, 10, QChar(u'0')).arg(g.exercicio);
    const platform::Params chaves{{QStringLiteral("I"), ingresso},
                                  {QStringLiteral("R"), relacao},
                                  {QStringLiteral("E"), expedienteAnterior},
                                  {QStringLiteral("CPF"), cpfAnterior},
                                  {QStringLiteral("UG"), fundo.gestora}};
    platform::Params comFim = chaves;
    comFim.emplace_back(QStringLiteral("FIM"), saida);
    db.exec(QStringLiteral("UPDATE GESTOR SET GESINGRESSO = :I, GESRELACAO = :R, GESEXPEDIENTE = :E, GESFINAL = :FIM "
                           "WHERE GESCPF = :CPF AND GESUNIDADEGESTORA = :UG"),
            comFim);
    db.exec(QStringLiteral("UPDATE SIM_GE101 SET GE_FORMA_INGRESSO = :I, GE_TIPO_RELACAO = :R, GE_EXP_NOMEACAO = :E "
                           "WHERE GE_CPF = :CPF AND GE_CODIGO_UNI_GESTORA = :UG"),
            chaves);
    db.exec(QStringLiteral("UPDATE UND_ORC_ORD SET UOOFINAL = :FIM WHERE UOOORGAO = :O AND UOOUNIDADE = :U "
                           "AND UOOFINAL IS NULL"),
            {{QStringLiteral("FIM"), saida}, {QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}});

    // The new holder's identity card and e-mail, which the court's agent file carries.
    db.exec(QStringLiteral("UPDATE PESSOA SET PESRG = '2003145678', PESORGAO = 'SSPCE', "
                           "PESEMAIL = 'tereza.melo@serraazul.ce.example' WHERE PESCOD = :P"),
            {{QStringLiteral("P"), nova}});
    platform::Query pessoa = db.query(QStringLiteral("SELECT PESCPF, PESNOME FROM PESSOA WHERE PESCOD = :P"));
    pessoa.bind({{QStringLiteral("P"), nova}}).exec();
    if (!pessoa.next())
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem o servidor que assume o fundo de saúde."));
    const QVariant cpf = pessoa.value(0), nome = pessoa.value(1);
    Insercao gestor(db, QStringLiteral("GESTOR"),
                    QStringLiteral("GESCOD, GESUNIDADEGESTORA, GESNOME, GESCPF, GESCARGO, GESINGRESSO, GESRELACAO, "
                                   "GESEXPEDIENTE, GESINICIO"));
    gestor.linha({db.scalar(QStringLiteral("SELECT MAX(GESCOD) + 1 FROM GESTOR")), fundo.gestora, nome, cpf,
                  QStringLiteral("01"), ingresso, relacao, expediente, entrada});
    Insercao ordenador(db, QStringLiteral("UND_ORC_ORD"),
                       QStringLiteral("UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, UOOINGRESSO, UOORELACAO, "
                                      "UOOEXPEDIENTE, UOOINICIO"));
    ordenador.linha({orgao, unidade, nova, nome, QStringLiteral("01"), ingresso, relacao, expediente, entrada});

    // Both among the fund's public agents, as January's payroll import brought them.
    const QVariant municipio = db.scalar(QStringLiteral("SELECT FIRST 1 AP_CODIGO_MUNICIPIO FROM SIM_AP951"));
    const int referencia = g.exercicio * 100 + 1;
    const QString janeiro = CompetenciaSim(1, g.exercicio);
    Insercao agente(db, QStringLiteral("SIM_AP951"), QString::fromLatin1(gerador_mes::ColunasAgentePublico));
    const auto linhaAgente = [&](const QVariant &cpfAgente, const QString &ato, const QVariant &nomeAgente,
                                 int matricula, const QString &sexo, int nascimento) {
        agente.linha({QStringLiteral("951"), municipio, g.exercicio * 100, orgao, unidade, cpfAgente, ingresso, relacao,
                      ato, QStringLiteral("1"), referencia * 100 + 2, referencia * 100 + 2,
                      gerador_mes::zeros(matricula, 6), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                      QStringLiteral("131205"), QStringLiteral("01"), 40, nomeAgente.toString().toUpper(), sexo,
                      nascimento, referencia, janeiro, fundo.governo, QStringLiteral("I")});
    };
    linhaAgente(cpfAnterior, expedienteAnterior, nomeAnterior, 900 + codigoAnterior, QStringLiteral("M"), 19700512);
    linhaAgente(cpf, expediente, nome, 900 + nova, QStringLiteral("F"), 19820917);
}

// An entry of the month on the trial balance the bookkeeping prepared: the
// amount on one side of the account's row for the managing unit of the budget
// unit, in the source its suppliers' account moves, the closing balance
// recomputed; a row of its own when the account had none.
void LancaBalancete(platform::Database &db, const GeradorMesSim &g, const QVariant &orgao, const QVariant &unidade,
                    const QString &conta, const QVariant &valor, bool debito)
{
    platform::Query u = db.query(QStringLiteral(
        "SELECT FIRST 1 L.UOGUNIDADEGESTORA, D.UNDGOVERNO FROM UND_ORC_UND_GES L JOIN UNIDADEORCAMENTARIA D "
        "ON D.UNDCODORGAO = L.UOGORGAO AND D.UNDCODIGO = L.UOGUNIDADE WHERE L.UOGORGAO = :O AND L.UOGUNIDADE = :U"));
    u.bind({{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}}).exec();
    if (!u.next())
        throw DatabaseError(
            QStringLiteral("Unidade %1%2 sem unidade gestora.").arg(orgao.toString(), unidade.toString()));
    const QDate fim = fimDoMes(g);
    const platform::Params chave{
        {QStringLiteral("UG"), u.value(0)},
        {QStringLiteral("G"), u.value(1)},
        {QStringLiteral("FIM"), fim},
        {QStringLiteral("C"), conta},
        {QStringLiteral("F"),
         db.scalar(QStringLiteral("SELECT FIRST 1 FONTEDERECURSO FROM NBCASP_BALANCETE_PREPARADO WHERE UG = :UG "
                                  "AND CODIGO = :C AND DATAFIM = :FIM ORDER BY FONTEDERECURSO"),
                   {{QStringLiteral("UG"), u.value(0)},
                    {QStringLiteral("C"), QString::fromLatin1(gerador_mes::ContaFornecedores)},
                    {QStringLiteral("FIM"), fim}})}};
    platform::Query c = db.query(QStringLiteral("SELECT TITULO, NATUREZASALDO FROM NBCASP_PCASP WHERE CODIGO = :C"));
    c.bind({{QStringLiteral("C"), conta}}).exec();
    if (!c.next())
        throw DatabaseError(QStringLiteral("Conta %1 fora do plano.").arg(conta));
    const QString natureza = c.text(QStringLiteral("NATUREZASALDO"));
    const QString outra = natureza == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
    const QString ondeLinha = QStringLiteral("WHERE UG = :UG AND GOVERNO = :G AND DATAFIM = :FIM AND CODIGO = :C "
                                             "AND FONTEDERECURSO IS NOT DISTINCT FROM :F");
    platform::Query atual = db.query(QStringLiteral("SELECT SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_NO, "
                                                    "CREDITO_NO FROM NBCASP_BALANCETE_PREPARADO ")
                                     + ondeLinha);
    atual.bind(chave).exec();
    const bool existe = atual.next();
    const Currency inicial = existe ? Currency::fromVariant(atual.value(1)) : Currency();
    const QString tipoInicial = existe ? atual.text(QStringLiteral("SALDOINICIAL_PER_TIPO")) : natureza;
    Currency debitos = existe ? Currency::fromVariant(atual.value(2)) : Currency();
    Currency creditos = existe ? Currency::fromVariant(atual.value(3)) : Currency();
    (debito ? debitos : creditos) += Currency::fromVariant(valor);
    const Currency saldo = (tipoInicial == natureza ? inicial : -inicial)
                           + (natureza == QLatin1String("D") ? debitos - creditos : creditos - debitos);
    const bool invertido = saldo < Currency();
    platform::Params valores = chave;
    valores.insert(valores.end(), {{QStringLiteral("D"), QVariant::fromValue(debitos)},
                                   {QStringLiteral("K"), QVariant::fromValue(creditos)},
                                   {QStringLiteral("TF"), invertido ? outra : natureza},
                                   {QStringLiteral("SF"), QVariant::fromValue(invertido ? -saldo : saldo)}});
    if (existe) {
        db.exec(QStringLiteral("UPDATE NBCASP_BALANCETE_PREPARADO SET DEBITO_NO = :D, CREDITO_NO = :K, "
                               "SALDOFINAL_TIPO = :TF, SALDOFINAL = :SF ")
                    + ondeLinha,
                valores);
        return;
    }
    valores.insert(valores.end(), {{QStringLiteral("T"), c.value(0)}, {QStringLiteral("N"), natureza}});
    db.exec(QStringLiteral("INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, "
                           "TITULO, SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO, SALDOFINAL_TIPO, "
                           "SALDOFINAL) VALUES (:UG, :G, :FIM, :C, :F, :T, :N, 0, :D, :K, :TF, :SF)"),
            valores);
}

// The remains to pay's events of the month beside their liquidations and
// payments: an unpaid remains liquidated in the month has a quarter of its
// liquidation reversed and that quarter cancelled; a payment to a company
// for services withholds the municipal tax (its bank movement paying the
// rest), and another is reversed whole, its money back in the account.
void EventosRestos(platform::Database &db, const GeradorMesSim &g)
{
    platform::Query liquidado = db.query(QStringLiteral(
        "SELECT FIRST 1 L.RPLCOD, L.RPLRPEMPENHO, L.RPLVALOR, L.RPLDATA, R.RPENUMERO, R.RPEORGAO, R.RPEUNIDADE, "
        "R.RPEPCASP FROM RPLIQUIDACAO L "
        "JOIN RPEMPENHO R ON R.RPECOD = L.RPLRPEMPENHO "
        "WHERE NOT EXISTS (SELECT 1 FROM RPPAGAMENTO G WHERE G.RPGRPEMPENHO = R.RPECOD) ORDER BY L.RPLCOD"));
    liquidado.exec();
    if (!liquidado.next())
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem resto a pagar liquidado e não pago."));
    const QVariant quarto =
        QVariant::fromValue(Currency::fromUnits(Currency::fromVariant(liquidado.value(2)).units() / 4).roundedToCents());
    const QDate estorno = liquidado.value(3).toDate().addDays(2);
    Insercao anulaLiquidacao(db, QStringLiteral("RPLIQUIDACAOANULACAO"),
                             QStringLiteral("RPACOD, RPARPLIQUIDACAO, RPADATA, RPAVALOR, RPAJUSTIFICATIVA"));
    anulaLiquidacao.linha({1, liquidado.value(0), estorno, quarto,
                           QStringLiteral("Estorno parcial da liquidação do resto a pagar %1 por devolução de itens")
                               .arg(liquidado.text(QStringLiteral("RPENUMERO")))});
    Insercao cancela(db, QStringLiteral("RPEMPENHOANULACAO"), QStringLiteral("RPACOD, RPARPEMPENHO, RPADATA, RPAVALOR"));
    cancela.linha({1, liquidado.value(1), estorno.addDays(1), quarto});
    LancaBalancete(db, g, liquidado.value(5), liquidado.value(6), QString::fromLatin1(gerador_mes::ContaFornecedores),
                   quarto, true);
    LancaBalancete(db, g, liquidado.value(5), liquidado.value(6), liquidado.text(QStringLiteral("RPEPCASP")), quarto,
                   false);

    const QString pagamentos = QStringLiteral(
        "SELECT FIRST 1 G.RPGCOD, G.RPGDATA, G.RPGVALOR, R.RPEORGAO, R.RPEUNIDADE, R.RPEPESSOA, R.RPENUMERO, "
        "M.MBACOD, M.MBACONTACREDITO FROM RPPAGAMENTO G JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO "
        "JOIN PESSOA P ON P.PESCOD = R.RPEPESSOA JOIN MOV_BANCO M ON M.MBARPPAGAMENTO = G.RPGCOD "
        "WHERE %1 ORDER BY G.RPGCOD");
    platform::Query retido = db.query(pagamentos.arg(QStringLiteral("P.PESTIPO = 1 AND R.RPENATUREZA = '33903900'")));
    retido.exec();
    if (!retido.next())
        throw DatabaseError(
            QStringLiteral("O mês de demonstração não tem pagamento de resto a pagar de serviços de empresa."));
    const QVariant iss =
        QVariant::fromValue(Currency::fromUnits(Currency::fromVariant(retido.value(2)).units() / 20).roundedToCents());
    const QVariant movimento = db.scalar(QStringLiteral("SELECT MAX(MOECOD) + 1 FROM MOVIMENTO_EXTRA"));
    const QString numero = retido.text(QStringLiteral("RPENUMERO"));
    Insercao extra(db, QStringLiteral("MOVIMENTO_EXTRA"),
                   QStringLiteral("MOECOD, MOEORGAO, MOEUNIDADE, MOECOMPETENCIA, MOETALAORECEITA, MOEHISTORICO, "
                                  "MOECONTAEXTRA, MOEPESSOA, MOERPPAGAMENTO, MOEDATA, MOEVALOR, MOEVALORPRINCIPAL"));
    extra.linha({movimento, retido.value(3), retido.value(4), CompetenciaSim(g.mes, g.exercicio),
                 gerador_mes::zeros(movimento.toLongLong(), 8),
                 QStringLiteral("ISS retido no pagamento do resto a pagar %1").arg(numero),
                 db.scalar(QStringLiteral("SELECT MIN(CEOCODIGOSEQ) FROM CONTAS_EXTRAORC WHERE CEOABREVIACAO = 'ISS'")),
                 retido.value(5), retido.value(0), retido.value(1), iss, iss});
    Insercao deducao(db, QStringLiteral("RPPAGAMENTOCENTROCUSTO"),
                     QStringLiteral("RPCCOD, RPCRPPAGAMENTO, RPCRETENCAO, RPCRECEITAEXTRA"));
    deducao.linha({db.scalar(QStringLiteral("SELECT COALESCE(MAX(RPCCOD), 0) + 1 FROM RPPAGAMENTOCENTROCUSTO")),
                   retido.value(0), iss, movimento});
    db.exec(QStringLiteral("UPDATE MOV_BANCO SET MBAVALOR = MBAVALOR - :V WHERE MBACOD = :M"),
            {{QStringLiteral("V"), iss}, {QStringLiteral("M"), retido.value(7)}});
    LancaBalancete(db, g, retido.value(3), retido.value(4), QString::fromLatin1(gerador_mes::ContaIss), iss, false);

    platform::Query devolvido = db.query(pagamentos.arg(QStringLiteral("G.RPGCOD <> :RETIDO")));
    devolvido.bind({{QStringLiteral("RETIDO"), retido.value(0)}}).exec();
    if (!devolvido.next())
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem um segundo pagamento de resto a pagar."));
    const QDate volta = devolvido.value(1).toDate().addDays(1);
    const QString devolvidoNumero = devolvido.text(QStringLiteral("RPENUMERO"));
    Insercao estornoPagamento(db, QStringLiteral("RPPAGAMENTOESTORNO"),
                              QStringLiteral("RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR, RPERESPONSAVEL, RPEJUSTIFICATIVA"));
    estornoPagamento.linha({1, devolvido.value(0), volta, devolvido.value(2), QStringLiteral("Tereza Cristina Melo"),
                            QStringLiteral("Estorno do pagamento do resto a pagar %1 devolvido pelo banco")
                                .arg(devolvidoNumero)});
    const QVariant codigoBanco = db.scalar(QStringLiteral("SELECT MAX(MBACOD) + 1 FROM MOV_BANCO"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBARPPAGAMENTOANULACAO, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                  "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    banco.linha({codigoBanco, 1, devolvido.value(8), volta, devolvido.value(2), QStringLiteral("D"), QStringLiteral("01"),
                 gerador_mes::zeros(codigoBanco.toLongLong(), 8),
                 QStringLiteral("Estorno do pagamento do resto a pagar %1").arg(devolvidoNumero)});
    LancaBalancete(db, g, devolvido.value(3), devolvido.value(4), QString::fromLatin1(gerador_mes::ContaFornecedores),
                   devolvido.value(2), false);
}

// The education fund's month after the demo's (April, the bimester's second
// month), as the bookkeeping goes on after the month sent: the FUNDEB
// transfer received in the fund's account, under the transfer's nature of the
// education statement budgeted at zero, and a commitment of the FUNDEB share
// for school supplies on the fund's appropriation, liquidated whole and still
// to pay. The payroll's nature is personnel spending of group 1, as the
// budget import brings it.
void EducacaoDoBimestre(platform::Database &db, const GeradorMesSim &g)
{
    db.exec(QStringLiteral("UPDATE NATUREZADESPESA SET NATGP = 1 WHERE NATCOD = :NAT"),
            {{QStringLiteral("NAT"), QString::fromLatin1(gerador_mes::ElementoFolha.codigo)}});

    const gerador_mes::Unidade &fundo = gerador_mes::Unidades[3];
    const QString orgao = QString::fromLatin1(fundo.orgao), unidade = QString::fromLatin1(fundo.codigo);
    const QString fundeb = QStringLiteral("1540107000");
    const QDate recebido = fimDoMes(g).addDays(5), empenhado = fimDoMes(g).addDays(10),
                liquidado = fimDoMes(g).addDays(28);
    const QVariant conta = db.scalar(QStringLiteral("SELECT MIN(CONCOD) FROM CONTA WHERE CONORGAO = :O AND "
                                                    "CONUNIDADEORCAMENTARIA = :U"),
                                     {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}});

    // The transfer's nature, budgeted in the fund at zero, as the budget
    // import brings a nature the year's forecast leaves out.
    const QString natureza = QStringLiteral("172135010000000"), nome = QStringLiteral("Transferências do FUNDEB");
    Insercao naturezaReceita(db, QStringLiteral("NATUREZARECEITA"),
                             QStringLiteral("NATCOD, NATNOME, NATTIPO, NATNIVEL, NATEVENTOPCASP, NATPCASP"));
    naturezaReceita.linha({natureza, nome, 1, 8, QStringLiteral("421110101"), QStringLiteral("41121010000")});
    const qint64 previsao = proximoCodigo(db, "ORCCOD", "ORCAMENTORECEITA");
    const QVariant zero = gerador_mes::dinheiro(0);
    Insercao orcada(db, QStringLiteral("ORCAMENTORECEITA"),
                    QStringLiteral("ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCNOME, "
                                   "ORCPREVISAO, ORCTIPORECEITA, ORCABREVIACAO"));
    orcada.linha({previsao, natureza, orgao, unidade, orgao + unidade, nome, zero, 1, natureza});
    Insercao porFonte(db, QStringLiteral("PREVISAOFONTERECEITA"),
                      QStringLiteral("PRECOD, PREORCAMENTORECEITA, PREORGAO, PREUNIDADE, PREORGAUNIDADE, "
                                     "PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR, PREDATA, PRETIPOORCAMENTO"));
    porFonte.linha({proximoCodigo(db, "PRECOD", "PREVISAOFONTERECEITA"), previsao, orgao, unidade, orgao + unidade,
                    natureza, fundeb, zero, QDate(g.exercicio, 1, 1), 1});

    const qint64 receita = proximoCodigo(db, "REOCOD", "RECEITA_ORC");
    const QString talao = gerador_mes::zeros(receita, 8);
    const QVariant transferencia = gerador_mes::dinheiro(9876543);
    Insercao talaoReceita(db, QStringLiteral("RECEITA_ORC"),
                          QStringLiteral("REOCOD, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOTALAO, REOPCASP, "
                                         "REOHISTORICO, REOORCAMENTORECEITA, REOCODCONTA, REODATARECEITA, REOVALOR"));
    talaoReceita.linha({receita, orgao, unidade, natureza, talao, QStringLiteral("421110101"),
                        QStringLiteral("Transferência do FUNDEB recebida em %1").arg(recebido.toString(u"MM/yyyy")),
                        previsao, conta, recebido, transferencia});
    Insercao fonte(db, QStringLiteral("RECEITA_ORC_FONTE"), QStringLiteral("ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR"));
    fonte.linha({proximoCodigo(db, "ROFCOD", "RECEITA_ORC_FONTE"), receita, fundeb, transferencia});
    Insercao deposito(db, QStringLiteral("MOV_BANCO"),
                      QStringLiteral("MBACOD, MBACODRECEITAORC, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                     "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    const qint64 movimento = proximoCodigo(db, "MBACOD", "MOV_BANCO");
    deposito.linha({movimento, receita, conta, recebido, transferencia, QStringLiteral("D"), QStringLiteral("1"),
                    gerador_mes::zeros(movimento, 8), QStringLiteral("Depósito do talão %1").arg(talao)});

    const gerador_mes::Elemento &material = gerador_mes::Elementos[0];
    const QString elemento = QString::fromLatin1(material.codigo), projeto = gerador_mes::numeroAcao(fundo, 1);
    const QVariant dotacao = db.scalar(QStringLiteral("SELECT D.DOTREDUZIDO FROM DOTACOES D JOIN DOTACOESPORFONTE F "
                                                      "ON F.DPFREDUZIDO = D.DOTREDUZIDO WHERE D.DOTCODORGAO = :O AND "
                                                      "D.DOTCODUNIDADE = :U AND D.DOTELEMENTO = :E AND "
                                                      "D.DOTCODPROJETO = :P AND F.DPFCODFONTE = :F"),
                                       {{QStringLiteral("O"), orgao},
                                        {QStringLiteral("U"), unidade},
                                        {QStringLiteral("E"), elemento},
                                        {QStringLiteral("P"), projeto},
                                        {QStringLiteral("F"), fundeb}});
    if (dotacao.isNull())
        throw DatabaseError(QStringLiteral("O orçamento de demonstração não tem a dotação do FUNDEB."));
    const QVariant fornecedor = db.scalar(QStringLiteral("SELECT FIRST 1 EMPPESSOA FROM EMPENHO WHERE EMPNATUREZA = :E "
                                                         "ORDER BY EMPCOD"),
                                          {{QStringLiteral("E"), elemento}});
    const qint64 empenho = proximoCodigo(db, "EMPCOD", "EMPENHO");
    const QVariant valor = gerador_mes::dinheiro(1234567);
    Insercao compromisso(db, QStringLiteral("EMPENHO"),
                         QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, "
                                        "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, "
                                        "EMPHISTORICO, EMPDOTACAO, EMPFONTERECURSO, EMPPCASP, EMPPESSOA, EMPFUNDEB"));
    compromisso.linha({empenho, gerador_mes::numeroEmpenho(empenho), orgao, unidade, empenhado, valor,
                       QString::fromLatin1(fundo.funcao), QString::fromLatin1(fundo.subfuncao),
                       QString::fromLatin1(fundo.programa), QStringLiteral("2") + projeto, QStringLiteral("0000"),
                       elemento, QStringLiteral("O"),
                       QStringLiteral("Aquisição de material didático para as escolas da rede municipal com "
                                      "recursos do FUNDEB"),
                       dotacao, fundeb, QString::fromLatin1(material.pcasp), fornecedor, 1});
    Insercao liquidacao(db, QStringLiteral("LIQUIDACAO"),
                        QStringLiteral("LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, LIQSUBEMPENHO"));
    liquidacao.linha({proximoCodigo(db, "LIQCOD", "LIQUIDACAO"), empenho, liquidado, valor, QStringLiteral("1"), 1});
}

}

void PreparaTribunaisDemo(platform::Database &db, const GeradorMesSim &g)
{
    platform::inTransaction(db, [&] {
        CodigosTribunal(db);
        EducacaoDoBimestre(db, g);
        CredoresDosEmpenhos(db);
        LeisDoOrcamento(db, g.exercicio);
        CodigosReceitaFonte(db);
        PlanoContasTribunal(db);
        ContadorDaCamara(db);
        HistoricosDosEmpenhos(db, g.exercicio);
        ClassificacaoConvenios(db);
        EstagiosSicap(db, g);
        BalanceteConciliacao(db, g);
        DividaFundada(db, g);
        ResumoPrevidencia(db, g);
        SaldosRestos(db, g.exercicio);
        TrocaDeGestor(db, g);
        EventosRestos(db, g);
        // The demo cheque's movement is a cheque.
        db.exec(QStringLiteral("UPDATE MOV_BANCO SET MBATIPDOCUMENTO = '1' WHERE MBACOD = 1 AND MBANUMDOCUMENTO = '850123'"));
    });
}

QString EscreveBaixaSigerDemo()
{
    // The SIGER tools' import folder as they find it without a setting.
    const QString pasta = platform::mapFixedPath(QStringLiteral("C:\\QUARVO\\SIGER\\"));
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("BAIXA.txt"));
    // The desk incorporated in the month, broken: its register number and the
    // CPF of the servant responsible for the assets.
    platform::writeAnsiLines(caminho, {QStringLiteral("1;2;Mesa de escritório com gavetas, tampo quebrado;")
                                           + gerador_mes::cpfDe(123456701LL)});
    return caminho;
}
