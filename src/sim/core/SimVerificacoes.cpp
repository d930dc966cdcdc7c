/*
 * Runs the checks that precede or accompany a SIM generation, each one a free function that takes
 * the run's parameters and, where it needs data, the database. Findings that let the run go on are
 * passed to the window through janela.erro, as records put together by achado. Conditions that end
 * the run go through paraESai, SimParaComMensagem or a silent abort, and milder ones only show a
 * message or ask the user. Many checks branch on porGoverno, which separates the per-governo
 * window from the one used before 2023 and decides whether :GOVERNO appears in the SQL. Month,
 * year, governo and entity type come from the shared SimParametrosGeracao, so a usable competence
 * must be set before the checks that query by period.
 */
#include "SimVerificacoes.h"

#include "platform/Text.h"
#include "platform/Dates.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDate>
#include <optional>

namespace {

// Fills the finding by position, so the argument order must stay that of the AchadoSim fields. The
// severity, kErro or kAviso, goes first although it is the third occurrence text; swapping two of
// the QString arguments would still compile.
AchadoSim achado(const QString &ocorrencia3, const QString &tabela, const QString &relacao, const QString &campo,
                 const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2, int linha)
{
    return {ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha};
}

// The exact spelling matters: the shortcut that clears warnings treats an OCORRENCIA3 value other
// than "Erro" as a warning, so changing this text would turn errors into deletable rows.
const QString kErro = QStringLiteral("Erro");
const QString kAviso = QStringLiteral("Aviso");

// Ends the run in a fixed order: the user reads the message first, then the window is told to
// leave, and the abort comes last because nothing after it is executed. Callers rely on
// [[noreturn]] and put no return after the call.
[[noreturn]] void paraESai(const QString &mensagem, const SimLigacoesJanela &janela)
{
    SimInforma(mensagem);
    janela.sair();
    platform::silentAbort();
}

// Gives the date as day/month/year, such as 05/03/2023, and an empty string for a null or
// unreadable value, so a finding never carries a malformed date.
QString dataBr(const QVariant &valor)
{
    const QDate data = valor.toDate();
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Asset and liability totals of the opening balances selected by a condition.
struct Abertura {
    // Both totals are signed so that a normal balance is positive, which lets them be compared
    // directly: a closed opening balance has ativo equal to passivo.
    Currency ativo;
    Currency passivo;
};

// The condition is appended right after WHERE and must name the balance table by its alias S; its
// values belong in params. Accounts starting with '1' add LANCAMENTO 1 and subtract 2, while those
// starting with '2' do the reverse. For example, asset rows of 500 with LANCAMENTO 1 and 120 with
// LANCAMENTO 2 give an ATIVO of 380.
Abertura somaAbertura(platform::Database &db, const QString &condicao, const platform::Params &params)
{
    platform::Query q = db.query(
        QStringLiteral("SELECT "
                       "SUM(CASE WHEN CONTA STARTING WITH '1' AND LANCAMENTO = 1 THEN VALOR "
                       "         WHEN CONTA STARTING WITH '1' AND LANCAMENTO = 2 THEN -VALOR ELSE 0 END) AS ATIVO, "
                       "SUM(CASE WHEN CONTA STARTING WITH '2' AND LANCAMENTO = 2 THEN VALOR "
                       "         WHEN CONTA STARTING WITH '2' AND LANCAMENTO = 1 THEN -VALOR ELSE 0 END) AS PASSIVO "
                       "FROM NBCASP_PCASP_SALDOS S WHERE ")
        + condicao);
    q.bind(params).exec();
    Abertura a;
    // An aggregate without GROUP BY yields one row even when no balance matches, so a unit without
    // opening balances is still compared, through its two sums.
    if (q.next()) {
        a.ativo = q.money(QStringLiteral("ATIVO"));
        a.passivo = q.money(QStringLiteral("PASSIVO"));
    }
    return a;
}

// Reports nothing when the totals agree. Otherwise it gives both totals and their signed
// difference: ativo 1.000,00 against passivo 900,00 shows a difference of 100,00, and a larger
// passivo gives a negative one. The chave, "UO=..." or "UG=...", tells the user which unit to look
// at.
void verificaAbertura(const Abertura &a, const QString &tipoUnidade, const QString &chave,
                      const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    if (a.ativo == a.passivo)
        return;
    janela.erro(achado(kErro, QStringLiteral("Balanço de Abertura"), QStringLiteral("Saldos Iniciais"),
                       QStringLiteral("Saldo"),
                       QStringLiteral("Balanço de Abertura não fechado para a %1 - Ativo: %2 Passivo: %3")
                           .arg(tipoUnidade, a.ativo.formatBr(), a.passivo.formatBr()),
                       QStringLiteral("Diferença: ") + (a.ativo - a.passivo).formatBr(), chave, p.linhaSim));
}

}

// Compares two sums over the credits whose decree falls in the month and year of the competence,
// for the current governo. Governo type 1 is left out. The result is at most one finding for the
// whole month, so it shows the two totals but not which decree causes the gap.
void SimVerificaCreditosAdicionais(platform::Database &db, const SimParametrosGeracao &p,
                                   const SimLigacoesJanela &janela)
{
    if (p.tipoGoverno == 1)
        return;
    // COALESCE puts details with a null CADTIPO in the first sum; without it, NULL <> 'A' would be
    // unknown and those rows would drop out of both sums.
    platform::Query q = db.query(QStringLiteral(
        "SELECT SUM(CASE WHEN COALESCE(D.CADTIPO, '') <> 'A' THEN D.CADANULACAO ELSE 0 END) AS ABERTURA, "
        "       SUM(CASE WHEN D.CADTIPO = 'A' THEN D.CADVALOR ELSE 0 END) AS ANULACAO "
        "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL C ON C.CRACOD = D.CADCREDITOADICIONAL "
        "WHERE C.CRAGOVERNO = :GOVERNO AND EXTRACT(MONTH FROM C.CRADATADECRETO) = :MES "
        "AND EXTRACT(YEAR FROM C.CRADATADECRETO) = :ANO"));
    q.bind(QStringLiteral("GOVERNO"), p.governo)
        .bind(QStringLiteral("MES"), p.mesNumero())
        .bind(QStringLiteral("ANO"), p.anoNumero())
        .exec();
    Currency abertura, anulacao;
    if (q.next()) {
        abertura = q.money(QStringLiteral("ABERTURA"));
        anulacao = q.money(QStringLiteral("ANULACAO"));
    }
    // The amounts are compared as formatted text, so the test agrees with what the finding would
    // print: two values that look the same to the user are never reported as different.
    if (abertura.formatBr() == anulacao.formatBr())
        return;
    janela.erro(achado(kErro, QStringLiteral("Crédito Suplementar"), QStringLiteral("Anulção de Dotação"),
                       QStringLiteral("Valor do crédito"),
                       QStringLiteral("Valor da Abertura de Créditos Adicionais difere do valor da Fonte Anulação "
                                      "de Dotação"),
                       QStringLiteral("A-") + abertura.formatBr(), QStringLiteral("F-") + anulacao.formatBr(),
                       p.linhaSim));
}

// Warns only, and control returns to the caller either way. The lookup uses governoPrefeitura
// instead of the governo being generated, since the question is whether the prefeitura's own
// submission of the same competence was registered under CODARQ '000'.
void SimVerificaEnvioPrefeitura(platform::Database &db, const SimParametrosGeracao &p)
{
    if (p.tipoGoverno <= 2 || p.tipoEntidade == 5)
        return;
    if (db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000' "
                                 "AND GOVERNO = :GOVERNO"),
                  {{QStringLiteral("MESANO"), p.competencia}, {QStringLiteral("GOVERNO"), p.governoPrefeitura}}))
        return;
    SimInforma(QStringLiteral("SIM da Prefeitura não enviado ainda, Ocorrerá alguns erros, por falta dos arquivos "
                              "de envio exclusivo da Prefeitura, o SIM será gerado apenas para testes"));
}

// Compares each receipt with the sum of its source rows and files one finding per differing
// receipt: a receipt of 100 with sources of 60 and 30 is reported, one with 60 and 40 is not. The
// query has no period or governo filter, so receipts of other months are examined too.
void SimVerificaTaloesReceita(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    if (p.tipoGoverno == 2)
        return;
    // REOVALOR is in the GROUP BY so that HAVING may compare it with the sum; as REOCOD comes
    // first in the grouping, the receipts stay apart. COALESCE makes a null amount count as zero
    // on both sides.
    platform::Query q = db.query(QStringLiteral(
        "SELECT R.REOCOD, R.REOTALAO FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD "
        "GROUP BY R.REOCOD, R.REOTALAO, R.REOVALOR "
        "HAVING COALESCE(R.REOVALOR, 0) <> SUM(COALESCE(F.ROFVALOR, 0)) ORDER BY R.REOCOD"));
    q.exec();
    while (q.next()) {
        const QString talao = q.text(QStringLiteral("REOTALAO"));
        janela.erro(achado(kErro, QStringLiteral("Talões de receita"), QStringLiteral("Fontes"), QString(),
                           QStringLiteral("Valor do talão difere do somatório da fontes"), talao, talao,
                           p.linhaSim));
    }
}

// Needs no database. Month "00" is what a competence holds when no month was chosen, so a text
// that isn't blank can still be rejected. Later checks depend on a real month:
// SimVerificaSaldosContasExtra, for one, builds a QDate from it, and month 0 gives an invalid
// date.
void SimVerificaCompetenciaInformada(const SimParametrosGeracao &p)
{
    if (p.competencia.trimmed().isEmpty() || p.mes() == QLatin1String("00"))
        SimParaComMensagem(QStringLiteral("Escolha o Mês de Geração"));
}

// Asks the stored procedure for the extra accounts' balances on the last day of the competence,
// for instance 28/02/2023 for 022023, and reports those whose final balance type differs from the
// nature registered for the account.
void SimVerificaSaldosContasExtra(platform::Database &db, const SimParametrosGeracao &p,
                                  const SimLigacoesJanela &janela)
{
    platform::Query q = db.query(QStringLiteral(
        "SELECT UNDCODORGAO, UNDCODIGO, CEONOME, CEONATUREZASALDO, TIPO_SALDO_FINAL "
        "FROM SP_REL_SALDO_CONTAEXTRA(:PDATA)"));
    q.bind(QStringLiteral("PDATA"), UltimoDiaDoMes(QDate(p.anoNumero(), p.mesNumero(), 1))).exec();
    while (q.next()) {
        if (q.text(QStringLiteral("TIPO_SALDO_FINAL")) == q.text(QStringLiteral("CEONATUREZASALDO")))
            continue;
        const QString nome = q.text(QStringLiteral("CEONOME"));
        // This finding carries contadorRegistros as its line, where the other checks here pass
        // linhaSim.
        janela.erro(achado(kErro, QStringLiteral("Conta Extra"), QStringLiteral("Contas Extras"),
                           QStringLiteral("Saldo Conta Extra"), QStringLiteral("Conta Extra Com Saldo Negativo"),
                           q.text(QStringLiteral("UNDCODORGAO")),
                           q.text(QStringLiteral("UNDCODIGO")) + QStringLiteral(" - ") + nome
                               + QStringLiteral(" -") + nome,
                           p.contadorRegistros));
    }
}

// Counts what SoNumeros leaves of the code, so separators don't matter but the number of digits
// does. A failure closes the window and aborts the run instead of adding a finding.
void SimVerificaCodigoMunicipio(const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    if (SoNumeros(p.codigoMunicipio).size() != 3)
        paraESai(QStringLiteral("Código do Município Inválido"), janela);
}

// Reports works under way in the competence that have no status row dated in that same month. A
// work from 10/2022 to 02/2024 is under way in 03/2023 because its start year is lower and its end
// year higher; it is reported unless OBRASSTATUS has a row of March 2023.
void SimVerificaStatusObras(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    // Month and year are compared together only within the same year, and the OR branch covers
    // earlier starts or later ends. Without it, a start in 10/2022 would fail against month 3 of
    // 2023. The %1 slot takes either nothing or a condition that already ends in AND, so the rest
    // of the WHERE clause stays valid.
    platform::Query q = db.query(QStringLiteral(
        "SELECT O.OBRCOD FROM OBRAS O WHERE %1"
        "((EXTRACT(MONTH FROM O.OBRINICIO) <= :MES AND EXTRACT(YEAR FROM O.OBRINICIO) <= :ANO) "
        "     OR EXTRACT(YEAR FROM O.OBRINICIO) < :ANO) "
        "AND ((EXTRACT(MONTH FROM O.OBRFINAL) >= :MES AND EXTRACT(YEAR FROM O.OBRFINAL) >= :ANO) "
        "     OR EXTRACT(YEAR FROM O.OBRFINAL) > :ANO) "
        "AND NOT EXISTS (SELECT 1 FROM OBRASSTATUS S WHERE S.OSTOBRA = O.OBRCOD "
        "                AND EXTRACT(MONTH FROM S.OSTDATA) = :MES AND EXTRACT(YEAR FROM S.OSTDATA) = :ANO) "
        "ORDER BY O.OBRCOD")
            .arg(p.porGoverno ? QStringLiteral("EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA U "
                                               "WHERE U.UNDCODORGAO || U.UNDCODIGO = O.OBRORGAO || O.OBRUNIDADE "
                                               "AND U.UNDSIMINDIVIDUAL = :GOVERNO) AND ")
                              : QString()));
    // The placeholder exists only when the governo condition was inserted above, so the binding
    // has to follow the same flag.
    if (p.porGoverno)
        q.bind(QStringLiteral("GOVERNO"), p.governo);
    q.bind(QStringLiteral("MES"), p.mesNumero())
        .bind(QStringLiteral("ANO"), p.anoNumero())
        .exec();
    while (q.next()) {
        const QString obra = q.text(QStringLiteral("OBRCOD"));
        janela.erro(achado(kErro, QStringLiteral("Obras"), QStringLiteral("Status da Obra"), QStringLiteral("Obra"),
                           QStringLiteral("Obra não finalizada Sem Status Informado"), obra, obra, p.linhaSim));
    }
}

bool SimGrupoFonteValido(const QString &grupo)
{
    // This is a substring test: "1", "2" and "12" pass, while "3" and "21" fail. The empty test
    // must stay, because contains() is true for an empty string and a row without a group would
    // otherwise be accepted.
    return !grupo.isEmpty() && QStringLiteral("12").contains(grupo);
}

namespace {

// One budget history table of the yearly submission: present, and with a
// valid source group on every row.
void verificaOrcamento(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela,
                       const QString &tabela, const QString &competencia, const QString &grupo,
                       const QString &ausente, const QString &semFonte)
{
    // Table and column names can't be bound as parameters, so they are spliced into the text; pass
    // only constants here, as SimVerificaOrcamentoEnviado does. The competence is a value and is
    // bound.
    platform::Query q =
        db.query(QStringLiteral("SELECT %1 AS GRUPO FROM %2 WHERE %3 = :COMPETENCIA").arg(grupo, tabela, competencia));
    // Budget rows are stored under month "00": for 2023 the key is "002023", whatever month is
    // being generated.
    q.bind(QStringLiteral("COMPETENCIA"), QStringLiteral("00") + p.ano()).exec();
    bool algum = false;
    // The source group is demanded only for exercises from 2015 on, and not for entity type 5. In
    // other cases the loop merely establishes that rows exist.
    const bool testaGrupo = p.exercicio > 2014 && p.tipoEntidade != 5;
    while (q.next()) {
        algum = true;
        if (testaGrupo && !SimGrupoFonteValido(q.text(QStringLiteral("GRUPO"))))
            SimParaComMensagem(semFonte);
    }
    // Reached with algum still false only when the table has no row for the year. The budget must
    // have been generated before the monthly run, so this closes the window.
    if (!algum)
        paraESai(ausente, janela);
}

}

// The expense budget is checked for every entity type and comes first, so its message wins when
// both are missing. The revenue budget is checked only for entity type 1.
void SimVerificaOrcamentoEnviado(platform::Database &db, const SimParametrosGeracao &p,
                                 const SimLigacoesJanela &janela)
{
    verificaOrcamento(db, p, janela, QStringLiteral("SIM_EP2004"), QStringLiteral("EP_COMPETENCIA"),
                      QStringLiteral("EP_GRUPO_FONTE"), QStringLiteral("Sim do Orçamento da despesa não presente"),
                      QStringLiteral("Falta Informar Fonte de Recurso no Orçamento da despesa!"));
    if (p.tipoEntidade == 1)
        verificaOrcamento(db, p, janela, QStringLiteral("SIM_RE201"), QStringLiteral("RE_COMPETENCIA"),
                          QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("Sim do Orçamento da receita não presente"),
                          QStringLiteral("Falta Informar Fonte de Recurso no Orçamento da RECEITA!"));
}

// Examines each extra account together with its linked PCASP account. The two tests are
// independent, so one account can produce two findings: one because the PCASP account's
// ESCRITURACAO isn't "S", the other because the balance natures differ. Accounts whose CEOPCASP
// has no match in NBCASP_PCASP are dropped by the join.
void SimVerificaContasExtraPcasp(platform::Database &db, const SimParametrosGeracao &p,
                                 const SimLigacoesJanela &janela)
{
    platform::Query q = db.query(QStringLiteral(
        "SELECT C.CEOCOD, C.CEONOME, C.CEOPCASP, C.CEONATUREZASALDO, C.CEOINATIVA, "
        "       P.ESCRITURACAO, P.NATUREZASALDO, P.TITULO "
        "FROM CONTAS_EXTRAORC C JOIN NBCASP_PCASP P ON P.CODIGO = C.CEOPCASP "
        "WHERE 1 = 1%1 ORDER BY C.CEOCOD, C.CEOCODIGOSEQ").arg(p.filtroGoverno(QStringLiteral("C.CEOGOVERNO"))));
    // The constant condition 1 = 1 in the query lets the optional governo filter be appended as a
    // further condition; :GOVERNO is bound under the same flag that adds it.
    if (p.porGoverno)
        q.bind(QStringLiteral("GOVERNO"), p.governo);
    q.exec();
    const QString tabela = QStringLiteral("Contas Extra");
    while (q.next()) {
        const QString pcasp = q.text(QStringLiteral("CEOPCASP"));
        const QString conta = q.text(QStringLiteral("CEOCOD"));
        if (q.text(QStringLiteral("ESCRITURACAO")) != QLatin1String("S"))
            janela.erro(achado(kErro, tabela, tabela, QStringLiteral("PCASP"),
                               QStringLiteral("Conta não pode receber lançamento"), pcasp, conta, p.linhaSim));
        const QString naturezaPcasp = q.text(QStringLiteral("NATUREZASALDO"));
        const QString naturezaConta = q.text(QStringLiteral("CEONATUREZASALDO"));
        if (naturezaConta != naturezaPcasp) {
            // An inactive account with a diverging nature is only a warning, while an active one
            // is an error. The ESCRITURACAO test above makes no such distinction.
            const bool inativa = q.integer(QStringLiteral("CEOINATIVA")) == 1;
            janela.erro(achado(inativa ? kAviso : kErro, tabela, tabela, QStringLiteral("PCASP"),
                               QStringLiteral("Natureza do Saldo da Conta PCASP Vinculada à Conta Extra Diverge da "
                                              "Natureza do Saldo da Conta Extra"),
                               naturezaPcasp + u'-' + pcasp + u'-' + q.text(QStringLiteral("TITULO")).left(130),
                               naturezaConta + u'-' + conta + u'-' + q.text(QStringLiteral("CEONOME")), p.linhaSim));
        }
    }
}

// Looks for management units whose budget units are sent by different governos. It only informs
// and never stops the run; with porGoverno it is skipped after the first generation. A null
// UNDSIMINDIVIDUAL counts as 1.
void SimVerificaUnidadesDaMesmaGestora(platform::Database &db, const SimParametrosGeracao &p)
{
    // The window before 2023 checks on every run.
    if (!p.primeiraGeracao && p.porGoverno)
        return;
    platform::Query q = db.query(QStringLiteral(
        "SELECT G.UOGUNIDADEGESTORA, COALESCE(U.UNDSIMINDIVIDUAL, 1) AS CARREGADOR "
        "FROM UND_ORC_UND_GES G JOIN UNIDADEORCAMENTARIA U ON G.UOGORGAO || G.UOGUNIDADE = U.UNDUNIFICADO "
        "ORDER BY G.UOGUNIDADEGESTORA, G.UOGORGAO, G.UOGUNIDADE"));
    q.exec();
    // Holds the previous row's management unit and sender; it is empty before the first row, which
    // therefore has nothing to be compared with.
    std::optional<std::pair<qint64, qint64>> anterior;
    while (q.next()) {
        const std::pair<qint64, qint64> atual{q.integer(QStringLiteral("UOGUNIDADEGESTORA")),
                                              q.integer(QStringLiteral("CARREGADOR"))};
        // Only neighbouring rows are compared, which works because the query sorts by management
        // unit first. There is one message per change of sender: a unit with senders 1, 2, 1 is
        // announced twice, and one with 1, 1, 2 once.
        if (anterior && anterior->first == atual.first && anterior->second != atual.second)
            SimInforma(QStringLiteral("Unidades Orçamentárias com entrega de SIM Individual pertencente à mesma "
                                      "Unidade Gestora ")
                       + QString::number(atual.first));
        anterior = atual;
    }
}

// Does two jobs in one pass: it returns "S" when some listed unit has type "07", and asks the user
// to confirm units whose names suggest a separate entity. For other entity types, or after the
// first generation with porGoverno, it returns "N" without reading any unit, so the caller gets no
// real answer about type "07" then.
QString SimVerificaUnidadesComPrefeitura(platform::Database &db, const SimParametrosGeracao &p)
{
    QString marcaPrevidencia = QStringLiteral("N");
    if (p.tipoEntidade != 1 || (!p.primeiraGeracao && p.porGoverno))
        return marcaPrevidencia;
    // The words are matched as parts of the upper-cased name, so they must be upper case. Accented
    // and plain spellings are both listed because the comparison doesn't fold accents.
    static const QStringList palavras = {
        QStringLiteral("SAAE"),     QStringLiteral("S.A.A.E"),  QStringLiteral("AUTONOMO"),
        QStringLiteral("AUTÔNOMO"), QStringLiteral("AGUA"),     QStringLiteral("ÁGUA"),
        QStringLiteral("PREV"),     QStringLiteral("INSTITUTO"), QStringLiteral("CAMARA"),
        QStringLiteral("CÂMARA"),   QStringLiteral("FUNDAÇÃO"), QStringLiteral("FUNDACAO")};
    // The governo's units; without a governo, those that do not send their own SIM.
    platform::Query q = db.query(
        QStringLiteral("SELECT UNDNOME, UNDTIPOUNIDADEADM FROM UNIDADEORCAMENTARIA WHERE %1 "
                       "ORDER BY UNDCODORGAO, UNDCODIGO")
            .arg(p.porGoverno ? QStringLiteral("UNDSIMINDIVIDUAL = :GOVERNO")
                              : QStringLiteral("(UNDSIMINDIVIDUAL <> 2 OR UNDSIMINDIVIDUAL IS NULL)")));
    if (p.porGoverno)
        q.bind(QStringLiteral("GOVERNO"), p.governo);
    q.exec();
    QString lista;
    while (q.next()) {
        const QString tipo = q.text(QStringLiteral("UNDTIPOUNIDADEADM")).trimmed();
        if (tipo == QLatin1String("07"))
            marcaPrevidencia = QStringLiteral("S");
        // Converting to a number accepts both "02" and "2"; a blank or non-numeric type becomes 0
        // and isn't treated as a câmara.
        const bool tipoCamara = tipo.toInt() == 2;
        const QString nome = q.text(QStringLiteral("UNDNOME"));
        // The window before 2023 upper-cases a to z only: accented letters stay as they are.
        QString maiusculo = p.porGoverno ? nome.toUpper() : nome;
        if (!p.porGoverno) {
            for (QChar &c : maiusculo) {
                if (c >= u'a' && c <= u'z')
                    c = QChar(c.unicode() - u'a' + u'A');
            }
        }
        for (const QString &palavra : palavras) {
            const bool palavraDeCamara = palavra == QLatin1String("CAMARA") || palavra == QStringLiteral("CÂMARA");
            // A unit typed as câmara isn't questioned for having that word in its name, but the
            // other words still apply to it.
            if (palavraDeCamara && tipoCamara)
                continue;
            // The name is added once per matching word: "INSTITUTO DE PREVIDENCIA" matches both
            // PREV and INSTITUTO and so appears twice in the question.
            if (maiusculo.contains(palavra))
                lista += QStringLiteral("  ") + nome;
        }
    }
    // The question appears only when something matched. A refusal aborts the run without a further
    // message and, unlike paraESai, without calling janela.sair().
    if (!lista.isEmpty()
        && !SimPergunta(lista + QStringLiteral("  Estas Unidades Orçamentárias estão remetendo o SIM junto com a "
                                               "Prefeitura! Confirma o Envio de Todas Elas?"),
                        false))
        platform::silentAbort();
    return marcaPrevidencia;
}

// Checks that opening assets equal opening liabilities, only in January and outside support mode.
// The setting saldoContaExtraPorUg picks the grouping: "1" adds up by management unit, and any
// other value by budget unit. Each group gets its own query and at most one finding.
void SimVerificaBalancoAbertura(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela)
{
    if (p.mes() != QLatin1String("01") || p.modoSuporte != 0)
        return;
    if (p.saldoContaExtraPorUg != QLatin1String("1")) {
        platform::Query u = db.query(QStringLiteral(
            "SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE UNDSIMINDIVIDUAL < 2 OR UNDSIMINDIVIDUAL IS NULL "
            "ORDER BY UNDCODORGAO, UNDCODIGO"));
        u.exec();
        while (u.next()) {
            const QString unidade = u.text(QStringLiteral("UNDUNIFICADO"));
            verificaAbertura(somaAbertura(db, QStringLiteral("S.ORGAO || S.UNIDADE = :UO"),
                                          {{QStringLiteral("UO"), unidade}}),
                             QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO=") + unidade, p, janela);
        }
        return;
    }
    platform::Query g = db.query(QStringLiteral("SELECT UNICOD FROM UNIDADEGESTORA ORDER BY UNICOD"));
    g.exec();
    while (g.next()) {
        const qint64 gestora = g.integer(QStringLiteral("UNICOD"));
        // A management unit's total covers the balances of the budget units linked to it. EXISTS
        // tests membership without multiplying rows, so a balance is counted once even if a link
        // were repeated; a join could add it twice.
        verificaAbertura(somaAbertura(db,
                                      QStringLiteral("EXISTS (SELECT 1 FROM UND_ORC_UND_GES G "
                                                     "WHERE G.UOGUNIDADEGESTORA = :UG "
                                                     "AND G.UOGORGAO || G.UOGUNIDADE = S.ORGAO || S.UNIDADE)"),
                                      {{QStringLiteral("UG"), gestora}}),
                         QStringLiteral("Unidade Gestora"), QStringLiteral("UG=") + QString::number(gestora), p,
                         janela);
    }
}

// Enforces a two-way rule: management unit 99 goes with budget units of type "02", and type "02"
// goes only with 99. Thus 99-02 and 1-01 pass, while 99-01 and 1-02 are refused. Management units
// without linked budget units aren't returned by the joins.
void SimVerificaUnidadeGestora99(platform::Database &db)
{
    platform::Query q = db.query(QStringLiteral(
        "SELECT G.UNICOD, U.UNDTIPOUNIDADEADM FROM UNIDADEGESTORA G "
        "JOIN UND_ORC_UND_GES O ON O.UOGUNIDADEGESTORA = G.UNICOD "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO || U.UNDCODIGO = O.UOGORGAO || O.UOGUNIDADE "
        "ORDER BY G.UNICOD, O.UOGORGAO, O.UOGUNIDADE"));
    q.exec();
    while (q.next()) {
        const qint64 gestora = q.integer(QStringLiteral("UNICOD"));
        const QString tipo = q.text(QStringLiteral("UNDTIPOUNIDADEADM"));
        const QString prefixo = QString::number(gestora) + u'-' + tipo;
        if (gestora == 99 && tipo != QLatin1String("02"))
            SimParaComMensagem(prefixo + QStringLiteral(" Unidade Gestora Inválida! UG deverá ser<>99 ou Tp ADM =02"));
        if (gestora != 99 && tipo == QLatin1String("02"))
            SimParaComMensagem(prefixo + QStringLiteral(" Unidade Gestora ou Tipo de Unidade Adminstrativa "
                                                        "Inválidos! UG deverá ser=99 ou Tp ADM <>02 "));
    }
}

// Requires at least one signature row. Without a governo any row of ASSINATURASIM will do; with
// one, the row must belong to that governo, since signatures of another entity don't count. Both
// failures close the window.
void SimVerificaAssinaturas(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    if (!p.porGoverno) {
        if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM ASSINATURASIM")))
            paraESai(QStringLiteral("Arquivo de Assinaturas para o SIM sem dados Informados"), janela);
        return;
    }
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM ASSINATURASIM WHERE ASSGOVERNO = :GOVERNO"),
                   {{QStringLiteral("GOVERNO"), p.governo}}))
        paraESai(QStringLiteral("Arquivo de Assinaturas para o SIM sem dados Informados para esta entidade"), janela);
}

// Only tells the user that no payroll row exists for the competence; the run goes on. The SQL
// filter and the parameter list are extended by the matching pair filtroGoverno and comGoverno, so
// change them together.
void SimVerificaFolhaImportada(platform::Database &db, const SimParametrosGeracao &p)
{
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_FP958 WHERE FP_COMPETENCIA = :COMPETENCIA")
                       + p.filtroGoverno(QStringLiteral("GOVERNO")),
                   p.comGoverno({{QStringLiteral("COMPETENCIA"), p.competencia}})))
        SimInforma(QStringLiteral("Arquivos da Folha não Importados ainda!"));
}

void SimVerificaCompetenciaAnterior(platform::Database &db, const SimParametrosGeracao &p,
                                    const SimLigacoesJanela &janela)
{
    if (p.porGoverno)
        janela.etapa(QStringLiteral("Testa se o Sim Competência anterior  ja gerada"));
    // January has no earlier month in the same exercise, and entity type 5 is exempt. The step
    // label above is shown even when the check ends here.
    if (p.mes() == QLatin1String("01") || p.tipoEntidade == 5)
        return;
    // Pads the month to two digits to match the stored MMYYYY key: for competence 032023 it gives
    // "02" + "2023", that is 022023. Subtracting within the year is enough because January has
    // already returned.
    const QString anterior = QStringLiteral("%1").arg(p.mesNumero() - 1, 2, 10, QLatin1Char('0')) + p.ano();
    if (db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO")
                      + p.filtroGoverno(QStringLiteral("GOVERNO")),
                  p.comGoverno({{QStringLiteral("MESANO"), anterior}})))
        return;
    // Entity types 1 and 2 can't go on without the previous competence. Other types may, if the
    // user confirms; a refusal closes the window just as paraESai does, but without another
    // message.
    if (p.tipoEntidade == 1 || p.tipoEntidade == 2)
        paraESai(QStringLiteral("Não Gerado SIM da Competencia Anterior ! "), janela);
    if (!SimPergunta(QStringLiteral("Não Gerado SIM da Competencia Anterior! Continua a Geração?"), false)) {
        janela.sair();
        platform::silentAbort();
    }
}

// Lists budget units that have no link to a management unit, one finding for each. In the variant
// without a governo, COALESCE and the IS NULL branch keep units with empty columns in the list,
// since a plain <> against NULL would leave them out.
void SimVerificaUnidadesSemGestora(platform::Database &db, const SimParametrosGeracao &p,
                                   const SimLigacoesJanela &janela)
{
    if (p.porGoverno)
        janela.etapa(QStringLiteral("Testa se Unidades Orçamentárias estão inseridas na tabela de Unidades gestoras"));
    // Without a governo: neither type "02", nor code "AA", nor units sending their own SIM.
    platform::Query q = db.query(QStringLiteral(
        "SELECT U.UNDCODORGAO, U.UNDCODIGO FROM UNIDADEORCAMENTARIA U "
        "WHERE %1 AND EXTRACT(MONTH FROM U.UNDDATAABERTURA) = :MES "
        "AND NOT EXISTS (SELECT 1 FROM UND_ORC_UND_GES G "
        "                WHERE G.UOGORGAO || G.UOGUNIDADE = U.UNDCODORGAO || U.UNDCODIGO) "
        "ORDER BY U.UNDCODORGAO, U.UNDCODIGO")
                                     .arg(p.porGoverno ? QStringLiteral("U.UNDSIMINDIVIDUAL = :GOVERNO")
                                                       : QStringLiteral(
                                                             "COALESCE(U.UNDTIPOUNIDADEADM, '') <> '02' "
                                                             "AND COALESCE(U.UNDCODIGO, '') <> 'AA' "
                                                             "AND (U.UNDSIMINDIVIDUAL <> 2 OR U.UNDSIMINDIVIDUAL IS NULL)")));
    if (p.porGoverno)
        q.bind(QStringLiteral("GOVERNO"), p.governo);
    q.bind(QStringLiteral("MES"), p.mesNumero()).exec();
    while (q.next())
        janela.erro(achado(kErro, QStringLiteral("204-Unidade Orçamenária"), QStringLiteral("Unidade Gestora"),
                           QStringLiteral("Unidade Orçamenária não vinculada a uma Unidade Gestora"), QString(),
                           q.text(QStringLiteral("UNDCODORGAO")) + u'-' + q.text(QStringLiteral("UNDCODIGO")),
                           QString(), p.linhaSim));
}

// Runs three queries over the bank accounts, in a fixed order that the step labels follow: source
// not registered, opening date missing, opening date after the exercise. An account can be
// reported for its source and also for its date, but not by both date tests, because a null date
// never satisfies the year comparison.
void SimVerificaContasBancarias(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela)
{
    const QString tabela = QStringLiteral("Contas Bancárias");
    // Returns the query bound but not executed, so that a caller can still bind its own
    // placeholder, as the year test does with :EXERCICIO. The governo filter is appended after the
    // condition, so a condition containing OR would need its own parentheses.
    auto contas = [&](const QString &condicao) {
        platform::Query q = db.query(QStringLiteral("SELECT C.CONCOD, C.CONNOMECLATURA, C.CONFONTERECURSO, "
                                                    "C.CONDATAABERTURA FROM CONTA C WHERE ")
                                     + condicao + p.filtroGoverno(QStringLiteral("C.CONGOVERNO"))
                                     + QStringLiteral(" ORDER BY C.CONCOD"));
        if (p.porGoverno)
            q.bind(QStringLiteral("GOVERNO"), p.governo);
        return q;
    };
    auto conta = [](const platform::Query &q) {
        return q.text(QStringLiteral("CONCOD")) + u'-' + q.text(QStringLiteral("CONNOMECLATURA"));
    };

    // The window before 2023: no step labels, the 106 finding an error and the
    // empty opening date with the account's source.
    const auto etapa = [&](const QString &t) {
        if (p.porGoverno)
            janela.etapa(t);
    };
    etapa(QStringLiteral("Testa se Contas Bancárias então vinculadas a uma  Fonte de Recursos"));
    {
        // Accounts whose source is null or blank are excluded, so the finding concerns a filled-in
        // code that has no row in FONTERECURSO.
        platform::Query q = contas(QStringLiteral(
            "C.CONFONTERECURSO IS NOT NULL AND C.CONFONTERECURSO <> '' "
            "AND NOT EXISTS (SELECT 1 FROM FONTERECURSO F WHERE F.FONCOD = C.CONFONTERECURSO)"));
        q.exec();
        while (q.next())
            janela.erro(achado(p.porGoverno ? kAviso : kErro, QStringLiteral("106-Contas Bancárias"), QStringLiteral("Fonte de Recursos"),
                               QStringLiteral("Contas Bancárias sem Fonte de Recursos vinculada"), QString(),
                               q.text(QStringLiteral("CONFONTERECURSO")), conta(q), p.linhaSim));
    }
    etapa(QStringLiteral("Testa se Contas Bancárias data de abertura em branco"));
    {
        platform::Query q = contas(QStringLiteral("C.CONDATAABERTURA IS NULL"));
        q.exec();
        while (q.next())
            janela.erro(achado(kErro, tabela, tabela, QStringLiteral("data de Abertura"),
                               QStringLiteral("data de abertura da conta inválida"),
                               p.porGoverno ? QString() : q.text(QStringLiteral("CONFONTERECURSO")), conta(q),
                               p.linhaSim));
    }
    etapa(QStringLiteral("Testa se Contas Bancárias data de abertura superior au exercicio"));
    {
        platform::Query q = contas(QStringLiteral("EXTRACT(YEAR FROM C.CONDATAABERTURA) > :EXERCICIO"));
        q.bind(QStringLiteral("EXERCICIO"), p.exercicio).exec();
        while (q.next())
            janela.erro(achado(kErro, tabela, tabela, QStringLiteral("data de Abertura"),
                               QStringLiteral("data de abertura da conta inválida"),
                               dataBr(q.value(QStringLiteral("CONDATAABERTURA"))), conta(q), p.linhaSim));
    }
}

// Uses the structure of SIM_NE601 as a sign of how current the database is. The column NE_DT_OSC
// is required for every exercise, whereas the length of NE_ESPECIFICA_FONTE matters only from 2019
// on.
void SimVerificaColunasAntigas(platform::Database &db, const SimParametrosGeracao &p)
{
    if (!db.columnExists(QStringLiteral("SIM_NE601"), QStringLiteral("NE_DT_OSC")))
        SimParaComMensagem(QStringLiteral("Banco de dados desatualizado"));
    if (p.exercicio <= 2018)
        return;
    // Reads the declared length from Firebird's system tables, where a column points to the field
    // definition that holds its size. Names are stored there in upper case, so the literals must
    // be too.
    const QVariant tamanho = db.scalar(QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
        "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'SIM_NE601' "
        "AND R.RDB$FIELD_NAME = 'NE_ESPECIFICA_FONTE'"));
    // A null result converts to 0, so a column without a recorded length is refused like one of
    // the wrong length.
    if (tamanho.toInt() != 9)
        SimParaComMensagem(QStringLiteral("Banco de dados desatualizado- Tamanho da Fonte=2"));
}

void SimVerificaUnidadeGestoraAntiga(platform::Database &db, const SimParametrosGeracao &p,
                                     const std::function<void(int)> &progresso)
{
    // The callback is optional, and calling an empty std::function would throw. It is reset to 0
    // before the entity type is looked at, so the progress also restarts for types that have
    // nothing to check.
    if (progresso)
        progresso(0);
    if (p.tipoEntidade != 1 && p.tipoEntidade != 2)
        return;
    platform::Query q = db.query(QStringLiteral("SELECT UNICOD FROM UNIDADEGESTORA ORDER BY UNICOD"));
    q.exec();
    while (q.next()) {
        const qint64 gestora = q.integer(QStringLiteral("UNICOD"));
        // The two entity types are treated differently: code 99 under type 1 only brings up a
        // message and the loop goes on, while any code other than 99 under type 2 goes through
        // SimParaComMensagem.
        if (p.tipoEntidade == 1 && gestora == 99)
            SimInforma(QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 "));
        else if (p.tipoEntidade == 2 && gestora != 99)
            SimParaComMensagem(QStringLiteral("Unidade Gestora Inválida! Código deverá ser igual a  99 "));
    }
}
