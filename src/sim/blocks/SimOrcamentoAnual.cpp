/*
 * Generates the yearly SIM budget and can delete it again, with the checks and locks around both.
 * A run goes through executa: it refuses on a locked competence, checks the budget totals with
 * verifica when TipoEntidadeSim is 1, clears an earlier generation if the user agrees, and then
 * runs eight steps in a fixed order. Findings end the run at the error report; without them the
 * user decides whether the result is kept and marked in FERIADO or taken out of the tables again.
 * Stops inside the run go through platform::silentAbort after a message, a report or a declined
 * question, so the code below such a stop relies on control not coming back. The free functions at
 * the end start a run, write the mark, or delete the whole history after checking for locks.
 */
#include "SimOrcamentoAnual.h"

#include "SimOrcamentoAnualInterno.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/history/ApagaHistoricoSim.h"

#include <QDate>
#include <QDir>

using orcamento_anual::apagaTabelas;
using orcamento_anual::Confirmacao;

namespace {

// The budget kinds' tables, the register and the error log, in the order of
// their statements.
const QStringList &TabelasDoOrcamento()
{
    static const QStringList t = {QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("SIM_EP2004"),
                                  QStringLiteral("SIM_DO200"),    QStringLiteral("SIM_PA203"),
                                  QStringLiteral("SIM_PG205"),    QStringLiteral("SIM_DE202"),
                                  QStringLiteral("SIM_RE201"),    QStringLiteral("SIM_UO104"),
                                  QStringLiteral("SIM_OR103"),    QStringLiteral("SIM_ERROS")};
    return t;
}

}

// Formats an amount with a dot and two decimals, without thousand separators. The sign is taken
// off before padding and put back last, so the zeros never land in front of the minus: 5 cents
// becomes "005" and then "0.05", -1234 cents becomes "-12.34".
QString ValorCentavosOrcamentoSim(const Currency &valor)
{
    const std::int64_t centavos = valor.roundedToCents().cents();
    const bool negativo = centavos < 0;
    // Three digits are the minimum, so that one digit is left before the dot for amounts under
    // 1.00; with two, 5 cents would come out as ".05".
    QString t = QString::number(negativo ? -centavos : centavos).rightJustified(3, u'0');
    t.insert(t.size() - 2, u'.');
    return negativo ? u'-' + t : t;
}

// Describes how rows of SIM_DO200 are turned back into record lines. The file identity, table and
// competence column are set first because ReescritaSim receives the description already filled and
// completes it with the line start and the column list. Each column is paired with its own form,
// so a new column needs both, at the right place in the list.
DescricaoRegistroSim HistoricoLeiOrcamentoDO200()
{
    using F = FormaLinhaSim;
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("200"), QStringLiteral("DO"), QStringLiteral("ORC"), QStringLiteral("DADOS DO ORÇAMENTO"),
                 QString(), QString()};
    d.tabela = QStringLiteral("SIM_DO200");
    d.colunaCompetencia = QStringLiteral("DO_COMPETENCIA");
    d.leituraTodas = true;
    return ReescritaSim(d, InicioLinhaSim::Municipio,
                        elemento::lidos({{"DO_EXERCICIO", F::Bruto},
                                         {"DO_NUMERO_LEI", F::Texto},
                                         {"DO_TOTAL_FIXADO", F::Valor},
                                         {"DO_PERCENT_SUPEMENTA", F::Valor},
                                         {"DO_VALOR_TOTAL_SUPLEMENTA", F::Valor},
                                         {"DO_DATA_ENVIO", F::Bruto},
                                         {"DO_DATA_APROVA", F::Bruto},
                                         {"D0_DAT_PUBLICACAO", F::Bruto}}));
}

// Returns the first locked competence as "MM/yyyy", or nullopt when neither source holds one.
// FERIADO is asked first and wins; SIM_ARQUIVOS is read only when it gives no row. Callers put the
// text straight into their refusal message, so both branches must return the same format.
std::optional<QString> CompetenciaBloqueadaOrcamentoSim(platform::Database &db, const QString &ano,
                                                        bool qualquerAno)
{
    auto f = db.query(QStringLiteral("SELECT FERDATA FROM FERIADO WHERE FERTIPO = 99 AND FERSITUACAO = '2' "
                                     "AND EXTRACT(YEAR FROM FERDATA) = :ANO ORDER BY FERDATA"));
    f.bind(QStringLiteral("ANO"), ano.toInt()).exec();
    if (f.next())
        return f.value(QStringLiteral("FERDATA")).toDate().toString(QStringLiteral("MM/yyyy"));

    // MESANO holds the month in its first two characters and the year in the next four, which is
    // why the year is cut from position 3. The :ANO parameter exists only when the filter is
    // added, so the bind below has to follow the same condition.
    QString sql = QStringLiteral("SELECT MESANO FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND ORDEM = 'S'");
    if (!qualquerAno)
        sql += QStringLiteral(" AND SUBSTRING(MESANO FROM 3 FOR 4) = :ANO");
    // Sorting by MESANO alone would put "012025" before "122024"; taking the year first gives the
    // oldest competence.
    sql += QStringLiteral(" ORDER BY SUBSTRING(MESANO FROM 3 FOR 4), MESANO");
    auto m = db.query(sql);
    if (!qualquerAno)
        m.bind(QStringLiteral("ANO"), ano);
    m.exec();
    if (m.next()) {
        const QString mesano = m.text(QStringLiteral("MESANO"));
        // "032024" becomes "03/2024", matching the format of the FERIADO branch.
        return mesano.left(2) + u'/' + mesano.mid(2);
    }
    return std::nullopt;
}

GeracaoOrcamentoSim::GeracaoOrcamentoSim(SimContexto &ctx, platform::Database &db, LigacoesOrcamentoSim ligacoes)
    : m_ctx(ctx), m_db(db), m_ligacoes(std::move(ligacoes))
{
}

// Shows the message and ends the run. Callers place no return after it and go on as if the failed
// condition could no longer hold, so it must not return normally.
void GeracaoOrcamentoSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

// Moves the overall progress by one step. The 8 is the number of steps executa runs, so adding or
// removing a step means changing it too. Integer division rounds down: after three steps the value
// is 300 / 8 = 37, and after the eighth it is exactly 100.
void GeracaoOrcamentoSim::fimDeEtapa()
{
    ++m_etapas;
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(m_etapas * 100 / 8);
}

// Writes a finding directly through InsereErroSim with a null first value, while erro goes through
// GravaErroSim with the run's context and the OcorrenciaErro kind. Note that linha comes before
// the text here but last in the call.
void GeracaoOrcamentoSim::achado(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                                 const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2)
{
    InsereErroSim(m_db, QVariant(), tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
}

void GeracaoOrcamentoSim::erro(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                               const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2)
{
    GravaErroSim(m_ctx, m_db, OcorrenciaErro, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
}

// Adds one line to the register of generated files under the current competence. The line count is
// bound as text, and the total is formatted by SomatorioSim rather than by
// ValorCentavosOrcamentoSim.
void GeracaoOrcamentoSim::registra(const QString &arquivo, const QString &nome, int linhas,
                                   const Currency &somatorio)
{
    m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO) "
                             "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO)"),
              {{QStringLiteral("LINHAS"), QString::number(linhas)},
               {QStringLiteral("ARQUIVO"), arquivo},
               {QStringLiteral("NOME"), nome},
               {QStringLiteral("SOMATORIO"), SomatorioSim(somatorio)},
               {QStringLiteral("MESANO"), competencia()}});
}

void GeracaoOrcamentoSim::alteracoesDeEstrutura()
{
    // Each statement may fail because the column or the key is there already
    // (the drop, because the key is missing); any other failure is shown and
    // the run goes on.
    QString erro;
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD RE_CD_RUBRICA_COM VARCHAR(3) NOT NULL"), &erro)
        && !m_db.columnExists(QStringLiteral("SIM_RE201"), QStringLiteral("RE_CD_RUBRICA_COM")))
        MostraAviso(QStringLiteral("Não foi possível incluir a coluna RE_CD_RUBRICA_COM em SIM_RE201: ") + erro);
    // The old key has to go before the new one is added, because both carry the same name. If it
    // stayed, the ADD below would fail, and the lookup by name would find the old key and keep
    // quiet about it. The column is added before both, since the new key includes it.
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 DROP CONSTRAINT PK_SIM_RE201"));
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY "
                                        "(RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
                                        "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)"),
                         &erro)
        && !m_db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                                       "'PK_SIM_RE201'")))
        MostraAviso(QStringLiteral("Não foi possível criar a chave PK_SIM_RE201 de SIM_RE201: ") + erro);
}

void GeracaoOrcamentoSim::apagaOrcamento()
{
    apagaTabelas(m_db, TabelasDoOrcamento());
}

// --- Consistency checks ------------------------------------------------------

Currency GeracaoOrcamentoSim::verifica()
{
    // Runs a query that returns a single sum. The text is read as Latin-1, so statements passed
    // here should stay plain ASCII.
    const auto soma = [this](const char *sql) {
        return Currency::fromVariant(m_db.scalar(QString::fromLatin1(sql)));
    };
    const auto br = [](const Currency &c) { return c.formatBr(); };
    const auto achadoErro = [this](const QString &tabela, const QString &relacao, const QString &campo,
                                   const QString &mensagem, const QString &o1, const QString &o2) {
        erro(tabela, relacao, campo, 0, mensagem, o1, o2);
    };

    const Currency d = soma("SELECT SUM(DOTVALOR) FROM DOTACOES");
    const Currency r = soma("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA");
    // Kept in the member before any comparison, so it holds the total of DOTACOES for the rest of
    // the run; executa does not use the return value.
    m_despesa = d;
    // The totals must match to the cent, and the difference is shown with its sign: expense
    // 1000.00 against revenue 990.00 shows 10.00, the other way round -10.00. A mismatch stops at
    // once, so the user is asked to confirm only totals that agree.
    if (d != r)
        para(QStringLiteral("Diferença! ") + br(d - r) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Receita Prevista (") + br(r) + u')');
    if (!platform::prompt().question(QStringLiteral("Valor do Orçamento"),
                                     QStringLiteral("  Despesa Fixada (") + br(d) +
                                         QStringLiteral(")  Receita Prevista (") + br(r) +
                                         QStringLiteral(") Confirma Valores?"),
                                     true, platform::PromptIcon::Question))
        platform::silentAbort();

    // With expense equal to revenue already settled, this ties the split by source to the same
    // total. Later checks compare revenue by source with r, so in the end all four sums agree.
    const Currency p = soma("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE");
    if (p != d)
        para(QStringLiteral("Diferença! ") + br(d - p) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Despesa p/Fonte (") + br(p) + u')');

    // From here, problems in single rows are recorded and the loop goes on, so that one run can
    // list many of them. Problems of the budget as a whole still stop at once through para.
    const QString tabelaReceita = QStringLiteral("Orçamento Receita");
    {
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA FROM ORCAMENTORECEITA O WHERE NOT "
                                           "EXISTS (SELECT 1 FROM NATUREZARECEITA N WHERE N.NATCOD = "
                                           "O.ORCNATUREZARECEITA)"));
        q.exec();
        while (q.next())
            achadoErro(tabelaReceita, QStringLiteral("Natureza Receita"), QStringLiteral("Classificação"),
                       QStringLiteral("Clasisficação da Receita não localizada na tabela Natureza da Receita"),
                       q.text(QStringLiteral("ORCNATUREZARECEITA")), q.text(QStringLiteral("ORCCOD")));
    }

    // One required funding source: a condition on DOTACOESPORFONTE and the message shown when no
    // row meets it. The condition is joined to the SQL as it stands, so it must remain fixed text
    // from this table and never carry user input.
    struct Fonte {
        const char *condicao;
        // When true, FONTERECURSO must also hold at least one row. It does not ask for this
        // particular source there.
        bool exigeCadastro;
        const char *mensagem;
    };
    static const Fonte fontes[] = {
        {"DPFCODFONTE = '1500100100'", true,
         "Fonte de Recurso  1500100100-Receitas de Impostos e de Transferência de Impostos - Educação 25% Ausente "
         "no Orçamento"},
        {"DPFCODFONTE = '1500100200'", true,
         "Fonte de Recurso  1500100200-Receitas de Impostos e de Transferência de Impostos - Saúde Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '160%' AND DPFCODFONTE <> '1609999999'", false,
         "Fonte de Recurso  160XXXXXXX-Transferência de Recursos do Sistema Único de Saúde - SUS Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '15%'", false,
         "Fonte de Recurso  15XXXXXXX-Transferência de Recursos do Fundo Nacional do Desenvolvimento da Educação - "
         "FNDE Ausente no Orçamento"},
        {"DPFCODFONTE = '1750000000'", true,
         "Fonte de Recurso  1750000000-Contribuição de Intervenção do Domínio Econômico - CIDE Ausente no "
         "Orçamento"},
        {"DPFCODFONTE = '1751000000'", true,
         "Fonte de Recurso  1751000000-Contribuição para o Custeio dos Serviços de Iluminação Pública - COSIP "
         "Ausente no Orçamento"},
        {"DPFCODFONTE = '1540107000'", false,
         "Fonte de Recurso  1540107000-Transferências do FUNDEB - 70 % Ausente no Orçamento"},
        {"DPFCODFONTE = '1540000000'", false,
         "Fonte de Recurso  1540000000-Transferências do FUNDEB - 30 % Ausente no Orçamento"},
    };
    const bool temCadastro = m_db.exists(QStringLiteral("SELECT 1 FROM FONTERECURSO"));
    // The first source that fails ends the run, so the order of the table decides which message
    // the user sees when several are absent. With an empty FONTERECURSO the first entry already
    // stops, even if its source has allocations.
    for (const Fonte &f : fontes) {
        const bool ha = m_db.exists(QStringLiteral("SELECT 1 FROM DOTACOESPORFONTE WHERE ") +
                                    QString::fromLatin1(f.condicao));
        // The messages contain accented letters and are read as UTF-8, unlike the conditions,
        // which are plain ASCII.
        if (!ha || (f.exigeCadastro && !temCadastro))
            para(QString::fromUtf8(f.mensagem));
    }

    {
        // The count is fetched beside the sum because a SUM over no rows is null; the count tells
        // "no sources" apart from "sources that add up to something else".
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCPREVISAO, "
                                           "(SELECT COUNT(*) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS FONTES, "
                                           "(SELECT SUM(P.PREVALOR) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS VALORFONTES "
                                           "FROM ORCAMENTORECEITA O"));
        q.exec();
        while (q.next()) {
            const QString natureza = q.text(QStringLiteral("ORCNATUREZARECEITA"));
            const Currency previsao = q.money(QStringLiteral("ORCPREVISAO"));
            if (previsao.isZero())
                achadoErro(tabelaReceita, QString(), QStringLiteral("Previsão"),
                           QStringLiteral("Registro com previsão ZERO"), natureza, natureza);
            // The two source findings exclude each other, so a row without sources is not also
            // reported for a wrong sum. A forecast of 100.00 with sources of 60.00 and 30.00 gets
            // the second one. The zero check above is independent, so one row can yield two
            // findings.
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem previsão p/ Fonte"), natureza, natureza);
            else if (q.money(QStringLiteral("VALORFONTES")) != previsao)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Previsão difere do Valor das Fontes"), natureza, natureza);
        }
    }

    // Still needed after the row checks: a source row whose PREORCAMENTORECEITA matches no revenue
    // row is invisible to the loop above but counts in this total. The reverse also holds, since
    // two rows that are off by opposite amounts pass here and are caught only by the loop.
    const Currency pf = soma("SELECT SUM(PREVALOR) FROM PREVISAOFONTERECEITA");
    if (pf != r)
        para(QStringLiteral("Diferença! ") + br(r - pf) + QStringLiteral(" Previsão da Receita (") + br(r) +
             QStringLiteral(") difere da Previsão p/Fonte (") + br(pf) + u')');

    {
        const QString tabelaDespesa = QStringLiteral("Orçamento Despesa");
        // Same scheme as for revenue, now per DOTREDUZIDO: a zero value, no sources, or sources
        // that do not add up to DOTVALOR.
        auto q = m_db.query(QStringLiteral("SELECT D.DOTREDUZIDO, D.DOTVALOR, "
                                           "(SELECT COUNT(*) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS FONTES, "
                                           "(SELECT SUM(P.DPFVALOR) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS VALORFONTES FROM DOTACOES D"));
        q.exec();
        while (q.next()) {
            const QString reduzido = q.text(QStringLiteral("DOTREDUZIDO"));
            const Currency valor = q.money(QStringLiteral("DOTVALOR"));
            if (valor.isZero())
                achadoErro(tabelaDespesa, QString(), QStringLiteral("Doatação"),
                           QStringLiteral("Registro com dotação ZERO"), reduzido, reduzido);
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem Doatação p/ Fonte"), reduzido, reduzido);
            else if (q.money(QStringLiteral("VALORFONTES")) != valor)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Dotação difere dd Dotação p/Fontes"), reduzido, reduzido);
        }
    }

    // Collected findings end the run here, before any file is generated. The abort does not depend
    // on the report: without a callback the run stops all the same.
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_ERROS WHERE MODULO IS NULL"))) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        platform::silentAbort();
    }

    if (!m_db.exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Unidade do Tipo 02-Câmara Municipal"));
    if (!m_db.exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Órgão do Tipo 02-Câmara Municipal"));

    // This list only informs the user; it changes nothing in the run.
    QStringList indiretas;
    // The IS NULL test matters: in SQL a null compared with <> '02' is not true, so units without
    // a type would otherwise drop out of the list.
    auto q = m_db.query(QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE UNDTIPOADM = 2 AND "
                                       "(UNDTIPOUNIDADEADM IS NULL OR UNDTIPOUNIDADEADM <> '02')"));
    q.exec();
    while (q.next())
        indiretas << q.text(QStringLiteral("UNDUNIFICADO"));
    if (indiretas.isEmpty())
        MostraAviso(QStringLiteral("Nenhuma Unidade Orçamentária foi indicada que entregaria o SIM separadamente, "
                                   "portanto somente a Câmara Muncipal poderá entregar o SIM seperadamente"));
    else
        MostraAviso(QStringLiteral("As seguintes Unidade Orçamentária estão definidas com Adminstração Indireta, "
                                   "portanto deverão elaborar o SIM separadamente. ") +
                    indiretas.join(u'-'));
    return d;
}

// --- The run -----------------------------------------------------------------------

void GeracaoOrcamentoSim::executa()
{
    // Comes before the lock and input checks, so the table structure is brought up to date even
    // when the run is then refused.
    alteracoesDeEstrutura();
    m_ctx.CodigoEntidadeSim = QStringLiteral("OAAAA");

    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(m_db, ano()))
        para(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);

    if (m_ctx.CodigoMunicipio.size() < 3) {
        MostraAviso(QStringLiteral("Falta Informar o Código do Muicípio"));
        if (m_ligacoes.focaMunicipio)
            m_ligacoes.focaMunicipio();
        platform::silentAbort();
    }

    if (m_ligacoes.habilitaSair)
        m_ligacoes.habilitaSair(false);
    // Gives the exit control back on every way out: the early returns, the normal end and an
    // exception passing through. It is set up after the checks above, which stop before the
    // control is disabled. It keeps a reference, so m_ligacoes must outlive it, as a member does.
    struct Reabilita {
        const LigacoesOrcamentoSim &l;
        ~Reabilita()
        {
            if (l.habilitaSair)
                l.habilitaSair(true);
        }
    } reabilita{m_ligacoes};

    // mkpath also succeeds when the folder is already there, so only a real failure throws. Doing
    // it here avoids finding out after the generation has begun.
    if (!QDir().mkpath(m_ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + m_ctx.PastaSaida);
    m_ctx.progressoItens(0, 0);
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(0);
    // Has to run before verifica, which writes its own findings to the error log and stops if it
    // sees entries without a MODULO.
    ApagaErrosGovernoSim(m_db, m_ctx.governoRegistro());

    // Reset because verifica fills it only for TipoEntidadeSim 1; for other types it stays at zero
    // during the steps.
    m_despesa = Currency();
    if (m_ctx.TipoEntidadeSim == 1)
        verifica();

    m_ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/7"));
    // A row in SIM_OR103 for this competence is the sign of an earlier generation. Declining
    // leaves everything from that generation in place. Accepting removes the history and the
    // budget tables before the steps write again, so old and new rows do not mix.
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_COMPETENCIA = :C"),
                    {{QStringLiteral("C"), competencia()}})) {
        if (!platform::prompt().question(Confirmacao, QStringLiteral("Já Gerado O SIM do Orçamento. Gerar Novamente??"),
                                         true, platform::PromptIcon::Question))
            return;
        if (m_ligacoes.habilitaBotoes)
            m_ligacoes.habilitaBotoes(false, false, false);
        ApagaHistoricoSim(m_ctx, m_db);
        apagaOrcamento();
    }

    // Both counters start here, after the checks, so the result below depends on the eight steps
    // alone.
    m_achados = 0;
    m_etapas = 0;
    passoLei();
    passoOrgaos();
    passoUnidades();
    passoReceita();
    passoDespesaCategoria();
    passoProgramas();
    passoProjetos();
    passoElementos();

    // With findings the run ends without the question about locking and without packing. The
    // generated rows are not removed here, so a next run that finds them in SIM_OR103 asks before
    // generating again.
    if (m_achados > 0) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        return;
    }
    // Declining means the generation was only for analysis: the rows leave the tables, including
    // the SIM_OR103 ones that would mark the competence as generated, and nothing is packed.
    if (!platform::prompt().question(
            Confirmacao, QStringLiteral("Sim Gerado com Sucesso! Bloqueia Banco de dados para alterações orçamentária ?"),
            true, platform::PromptIcon::Question)) {
        apagaOrcamento();
        MostraAviso(QStringLiteral(" Arquivos gerados para mera análise não podem ser enviados para o TCM"));
        return;
    }
    {
        // GravaBloqueioOrcamentoSim deletes the old mark and inserts the new one; the transaction
        // makes the two take effect together, so a failed insert does not cost the old mark.
        platform::Transaction t(m_db);
        // The mark covers one day, 1 January of the budget year: for "2025" both start and end are
        // 2025-01-01.
        const QDate primeiro(ano().toInt(), 1, 1);
        GravaBloqueioOrcamentoSim(m_db, primeiro, primeiro);
        t.commit();
    }
    MostraAviso(QStringLiteral(" Arquivos salvos na Pasta ") + m_ctx.PastaSaida);
    if (m_ligacoes.habilitaBotoes)
        m_ligacoes.habilitaBotoes(true, true, false);
    // Packing comes before the folder is opened, and each callback is optional, so a caller
    // without a screen can leave them empty.
    if (m_ligacoes.empacota)
        m_ligacoes.empacota(m_ctx);
    if (m_ligacoes.abrePasta)
        m_ligacoes.abrePasta(m_ctx.PastaSaida);
}

// Replaces the budget mark in FERIADO. It opens no transaction of its own, so the caller must
// provide one, as executa does.
void GravaBloqueioOrcamentoSim(platform::Database &db, const QDate &inicio, const QDate &fim)
{
    // The delete has no year condition: marks of type 97 for other years go too, and after the
    // insert only the new one is left.
    db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 97"));
    // The code comes from the generator: a fixed one could meet a monthly mark's.
    db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                           "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, :DESCR, 97, '2', "
                           "'1', :FIM, NULL)"),
            {{QStringLiteral("DATA"), inicio},
             {QStringLiteral("DESCR"), QStringLiteral("Sim para esta data já Gerado")},
             {QStringLiteral("FIM"), fim}});
}

void GeraOrcamentoSim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes)
{
    GeracaoOrcamentoSim(ctx, db, ligacoes).executa();
}

// Deletes the history and the budget tables after a lock check and a confirmation. A lock aborts,
// while answering no simply returns, so a caller can go on after the second but not after the
// first.
void ExcluiOrcamentoSim(SimContexto &ctx, platform::Database &db)
{
    // The whole history goes, so a locked competence of any year refuses.
    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(db, ctx.anoCompetencia(), true)) {
        MostraAviso(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);
        platform::silentAbort();
    }
    if (!platform::prompt().question(Confirmacao, QStringLiteral("Remover Histórico do Orçamento SIM?"), false,
                                     platform::PromptIcon::Question))
        return;
    ApagaHistoricoSim(ctx, db);
    apagaTabelas(db, TabelasDoOrcamento());
    MostraAviso(QStringLiteral("Todo Histórico foi excluído"));
}

// Like ExcluiOrcamentoSim, but its lock check takes no year at all, and the refusal does not name
// the competence.
void ExcluiOrcamentoAntigoSim(SimContexto &ctx, platform::Database &db)
{
    // RDB$DATABASE is Firebird's one-row system table, so the query gives a row exactly when at
    // least one of the two EXISTS holds.
    if (db.exists(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM FERIADO WHERE FERTIPO = 99 "
                                 "AND FERSITUACAO = '2') OR EXISTS (SELECT 1 FROM SIM_ARQUIVOS WHERE CODARQ = '000' "
                                 "AND ORDEM = 'S')"))) {
        MostraAviso(MensagemOrcamentoBloqueado);
        platform::silentAbort();
    }
    if (!platform::prompt().question(Confirmacao, QStringLiteral("Remover Histórico do Orçamento SIM?"), false,
                                     platform::PromptIcon::Question))
        return;
    // History and tables are deleted in one transaction, so a failure halfway does not leave one
    // without the other. The question is asked beforehand, which keeps the transaction from
    // staying open while the user decides.
    platform::inTransaction(db, [&] {
        ApagaHistoricoSim(ctx, db);
        apagaTabelas(db, TabelasDoOrcamento());
    });
    MostraAviso(QStringLiteral("Todo Histórico foi excluído"));
}
