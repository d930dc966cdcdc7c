/*
 * Supplies the shared e-Contas generator with the rules of the 2015 layout and runs the budget-law
 * period itself. PerfilGera2015Econtas gathers checks, clearing, header, builders, corrections and
 * writing into one profile, borrowing part of them from the 2018 profile; Gera2015Econtas hands it
 * to the generator. Rows are first staged in REG000, REG010, REG020, REG100 and REG999 and then
 * read back as file lines. The steps share the run context, above all ContadorSequencial, which
 * carries the record number from one record type to the next, and LinhasArquivo, which collects
 * the lines in file order, so the order of the steps matters.
 */
#include "Gera2015Econtas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/LoaEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Text.h"

#include <QSet>

#include <algorithm>

namespace {

using platform::Database;
using namespace campos_econtas;

// Ten positions, the same width the SQL in FiltroFontesDaUnidadeEcontas pads to; organ codes from
// both sides are compared, so the two must agree.
const QString ZerosDez = QStringLiteral("0000000000");

// Record numbers are stored as text, and a fixed width makes text order equal numeric order:
// "0000000009" sorts before "0000000010", while "9" would sort after "10". ORDER BY SEQUENCIAL and
// MAX(SEQUENCIAL) depend on it.
QString zeros10(int numero) { return CompletaComZeros(ZerosDez, QString::number(numero)); }

// Refreshes the screen at once, so the caption is visible while the step that follows is working.
void etapa(ContextoEcontas &ctx, const QString &texto)
{
    ctx.controles.etapa = texto;
    ctx.atualizaTela();
}

// --- The balancing entry -------------------------------------------------------------

Currency diferencaEquilibrio(const ContextoEcontas &ctx)
{
    // The amount without its sign: debits of 1500.00 and credits of 1800.00 give 300.00. The side
    // to be entered is kept apart, in OperacaoEquilibrio.
    const Currency d = ctx.TotalDebitoFinanceiro - ctx.TotalCreditoFinanceiro;
    return d < Currency() ? -d : d;
}

ValorColunaEcontas fixo(const char *texto) { return ValorColunaEcontas::fixo(QString::fromUtf8(texto)); }

// --- The run ---------------------------------------------------------------------------

bool em401(int, const QString &p) { return p == QLatin1String("401"); }
bool sempre(int, const QString &) { return true; }

// The check of the layout from 2018 of that text, over the whole database.
VerificacaoEcontas daTabela2018(const std::vector<VerificacaoEcontas> &tabela, const QString &erro)
{
    // Matched on the exact error text, and the first match wins.
    const auto v = std::find_if(tabela.begin(), tabela.end(), [&](const VerificacaoEcontas &c) { return c.erro == erro; });
    // A text changed in the 2018 table stops the run here; otherwise the check would drop out of
    // this layout unnoticed.
    if (v == tabela.end())
        throw VarneoError(QStringLiteral("Verificação \"%1\" ausente").arg(erro));
    // A copy, so clearing its unit filter leaves the shared 2018 table untouched.
    VerificacaoEcontas semUnidade = *v;
    semUnidade.filtroUnidade.clear();
    return semUnidade;
}

// A locked quadrimester refuses; then the staged headers, persons and
// trailers of every period go, the unit's sources of the period (the annual
// balance writes every unit's), and the unit's entries of the period and of
// every later one (all units' when consolidated): the codes compare as text,
// so 401 takes 402 and 403 along.
void limpaPeriodo(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    // A locked quadrimester refuses before anything is cleared.
    if (periodo.startsWith(QLatin1Char('4')))
        TestaBloqueioGera2015(ctx, db, periodo);
    for (const char *sql : {"DELETE FROM reg999", "DELETE FROM reg010", "DELETE FROM REG000"})
        db.exec(QString::fromLatin1(sql));
    const platform::Params p{{QStringLiteral("PARAM1"), periodo}};
    if (ctx.controles.consolidada) {
        // Sources are cleared for this period alone, while the entries use >=. As text, "901" and
        // "999" also come after "401", so the staged entries of those periods go too.
        db.exec(QStringLiteral("DELETE FROM reg020 where REG000 = :PARAM1"), p);
        db.exec(QStringLiteral("DELETE FROM reg100 where REG000 >= :PARAM1"), p);
    } else {
        // The filter text brings the parameter :UG with it, so UG has to be bound next to PARAM1.
        db.exec(QStringLiteral("DELETE FROM reg020 where REG000 = :PARAM1") + FiltroFontesDaUnidadeEcontas(),
                {{QStringLiteral("PARAM1"), periodo}, {QStringLiteral("UG"), ctx.CodigoUG}});
        db.exec(QStringLiteral("DELETE FROM reg100 where REG000 >= :PARAM1 AND UG =:PARAM2"),
                {{QStringLiteral("PARAM1"), periodo}, {QStringLiteral("PARAM2"), ctx.CodigoUG}});
    }
}

void cabecalho(ContextoEcontas &ctx, Database &db, const QString &tipo, const QString &versao)
{
    // A copy of the shared header fields; only the organ's CNPJ is set for the unit of this run.
    CamposCabecalhoEcontas campos = CabecalhoAntigoEcontas;
    campos.usoOrgao = CnpjOrgaoDaUnidadeEcontas(ctx, db);
    InsereCabecalhoEcontas(ctx, db, tipo, versao, campos);
}

void aposResponsaveis(ContextoEcontas &ctx, Database &db)
{
    const QString periodo = ctx.codigoPeriodo();
    // The 010 lines must be added before the 020 ones, because LinhasArquivo is the order of the
    // file. The last argument below leaves the counter on the number of the last source line.
    LinhasResponsaveisEcontas(ctx, db, periodo);
    FontesRecursoEcontas(ctx, db, periodo, FontesRecursoDe::Unidade, true);
}

// 999: the period's staged rows go and the annual balance writes its file.
void balancoAnual(ContextoEcontas &ctx, Database &db)
{
    const QString periodo = QStringLiteral("999");
    // REG000 holds the period in TIPO_DECLARACAO; the other staging tables hold it in a column
    // called REG000.
    for (const char *sql : {"DELETE FROM reg000 where TIPO_DECLARACAO = :PARAM1", "DELETE FROM reg010 where REG000 = :PARAM1",
                            "DELETE FROM reg020 where REG000 = :PARAM1", "DELETE FROM reg999 where REG000 = :PARAM1",
                            "DELETE FROM reg100 where REG000 = :PARAM1"})
        db.exec(QString::fromLatin1(sql), {{QStringLiteral("PARAM1"), periodo}});
    // Lines and numbering start afresh for the balance, so nothing collected earlier in the run
    // gets into its file.
    ctx.LinhasArquivo.clear();
    ctx.ContadorSequencial = 0;
    // Runs the routine registered under this name, which must have been registered before the
    // period is generated.
    ExecutaRotinaEcontas(QStringLiteral("NBBalanco"), ctx, db);
    ctx.controles.nomeUnidade = QStringLiteral(" Balanço Geral ") + ctx.CidadeEntidade;
    ctx.controles.cronometroAtivo = false;
    ctx.atualizaTela();
    // The success message is also what ends the run, so the timer is stopped and the screen
    // refreshed before it.
    ParaComMensagemEcontas(QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.controles.pasta);
}

// The 100 lines go on from the last header record: the period's last 020
// record of the unit (of any unit when consolidated), else its last 010
// record, else the 000.
int ultimoCabecalho(ContextoEcontas &ctx, Database &db)
{
    const platform::Params periodo{{QStringLiteral("PREG0"), ctx.codigoPeriodo()}};
    // Two parameter lists, because the 010 query has no :UG while the source query has one in a
    // single-unit run.
    platform::Params daUnidade = periodo;
    QString fontes = QStringLiteral("SELECT MAX(SEQUENCIAL) FROM REG020 WHERE REG000 = :PREG0");
    if (!ctx.controles.consolidada) {
        fontes += FiltroFontesDaUnidadeEcontas();
        daUnidade.push_back({QStringLiteral("UG"), ctx.CodigoUG});
    }
    // MAX over no rows is null, so the first query with a number decides. Sources numbered up to
    // 0000000014 give 14; with no sources and persons up to 0000000003 the result is 3.
    for (const QVariant &maior : {db.scalar(fontes, daUnidade),
                                  db.scalar(QStringLiteral("SELECT MAX(SEQUENCIAL) FROM REG010 WHERE REG000 = :PREG0"),
                                            periodo)})
        if (!maior.isNull() && !maior.toString().trimmed().isEmpty())
            return maior.toString().trimmed().toInt();
    // Neither sources nor persons: the header, record 1, is the last one written.
    return 1;
}

GravacaoEcontas gravacao()
{
    GravacaoEcontas g;
    // The entries do not restart the numbering; they continue from what ultimoCabecalho returns.
    g.reiniciaSequencia = false;
    g.exigeCompetenciaEncerrada = false;
    g.sequenciaInicial = ultimoCabecalho;
    RegistroGravacaoEcontas lancamentos;
    lancamentos.consulta = [](const ContextoEcontas &ctx) {
        return ConsultaLancamentosEcontas(ctx, ctx.codigoPeriodo(), QStringLiteral("SEQUENCIAL"));
    };
    // The line gets its number from the running counter, so the stored SEQUENCIAL only sets the
    // order of the entries. The budget law does the opposite and prints the stored number.
    lancamentos.linha = [](const RegistroEcontas &r, const ContextoEcontas &ctx, int) {
        return ComporLinha(PerfilLinha100Antigo(FechamentoLinha100Antigo::ClasseLicitacao, NumeroLinhaEcontas::Corrido,
                                                NumeroLinhaEcontas::Corrido),
                           r, {ctx.ContadorSequencial, 0, ctx.controles.exercicio});
    };
    g.registros = {lancamentos};
    return g;
}

// --- The budget law -------------------------------------------------------------------

class LeiOrcamentariaAntiga {
public:
    // Keeps references to all three arguments, so the profile must outlive the object;
    // LeiOrcamentariaAntigaEcontas uses it for one run only.
    LeiOrcamentariaAntiga(ContextoEcontas &ctx, Database &db, const PerfilLeiOrcamentariaAntiga &perfil)
        : m_ctx(ctx), m_db(db), m_perfil(perfil), m_exercicio(ctx.controles.exercicio)
    {
    }

    // Runs period 901 from clearing to the written file. Each step stages its rows and then adds
    // their lines, in the order 000, 010, 020, 100, 999, and the counter passes from one step to
    // the next, so moving a step changes both the numbers and the file.
    void executa()
    {
        // 1. This period's rows; the labels of the other periods' rows stay.
        for (const char *sql : {"DELETE FROM reg999 where REG000 = :PARAM1", "DELETE FROM reg100 where REG000 = :PARAM1",
                                "DELETE FROM reg020 where REG000 = :PARAM1", "DELETE FROM reg010 where REG000 = :PARAM1"})
            m_db.exec(QString::fromLatin1(sql), {{QStringLiteral("PARAM1"), m_periodo}});
        // A rectifying run marks only the header: REG000 gets type 998, while persons, sources,
        // entries and trailer stay under 901. The header is therefore cleared and read back by
        // this type.
        const QString tipo = m_ctx.controles.retificadora ? QStringLiteral("998") : m_periodo;
        m_db.exec(QStringLiteral("DELETE FROM REG000 where TIPO_DECLARACAO = :PARAM1"), {{QStringLiteral("PARAM1"), tipo}});
        LimpaErrosEcontas(m_db);
        m_ctx.TotalRegistros = 1;
        m_ctx.RegistroAtual = 1;
        // The budget law covers the whole year, whatever period dates the context held before.
        m_ctx.DataInicial = QDate(m_exercicio, 1, 1);
        m_ctx.DataFinal = QDate(m_exercicio, 12, 31);
        m_ctx.PastaArquivo = PastaSaidaEcontas(m_ctx.controles.pasta);

        // 2. The header.
        m_ctx.ContadorSequencial = 1;
        m_ctx.controles.unidades = QStringLiteral("1 de 5:");
        etapa(m_ctx, QStringLiteral("Registro Tipo 000:"));
        InsereCabecalhoEcontas(m_ctx, m_db, tipo, VersaoLayoutEcontas(m_exercicio),
                               m_perfil.cabecalho);
        m_ctx.LinhasArquivo.clear();
        {
            // The header is read back instead of being composed from memory, so the line shows the
            // stored columns. The DELETE above has removed earlier rows of the type.
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO= :PARAM1"));
            q.bind(QStringLiteral("PARAM1"), tipo).exec();
            while (q.next())
                acrescenta(ComporLinha(*m_perfil.linha000, RegistroEcontas::daConsulta(q), {}));
        }

        // 3.-6. Every officer and accountant, the error gate, their lines.
        m_ctx.controles.unidades = QStringLiteral("2 de 5:");
        etapa(m_ctx, QStringLiteral("Registro Tipo 010:"));
        ResponsaveisEcontas(m_ctx, m_db, m_perfil.responsaveis);
        LinhasResponsaveisEcontas(m_ctx, m_db, m_periodo);
        passoUnidades();

        // 7. Every unit's sources; the entries take the numbers after them.
        m_ctx.controles.unidades = QStringLiteral("3 de 5:");
        // With the last argument false the counter is left on the next free number: after a last
        // source 14 it stands at 15.
        FontesRecursoEcontas(m_ctx, m_db, m_periodo, FontesRecursoDe::Todas, false);
        passoUnidades();

        // 8.-10.
        m_ctx.controles.unidades = QStringLiteral("4 de 5:");
        m_ctx.UltimoSequencialLancamento = 0;
        m_ctx.ContadorLote = 0;
        // A negative inicioLancamentos keeps the numbering going after the sources; 0 or more
        // makes the entries start from that number.
        if (m_perfil.inicioLancamentos >= 0)
            m_ctx.ContadorSequencial = m_perfil.inicioLancamentos;
        // The builder stages the entries in REG100; the profile's corrections then run on the
        // staged rows, so both must precede the reading below.
        ExecutaConstrutorEcontas(LeiOrcamentariaEcontas(m_perfil.layout), m_ctx, m_db);
        for (const QString &sql : m_perfil.correcoes)
            m_db.exec(sql);

        // 11.-12.
        m_db.exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = :PARAM1 WHERE BRANCO2 IS NULL"),
                  {{QStringLiteral("PARAM1"), QStringLiteral(" ")}});
        // Expenditure appropriation rows with no value are dropped before the lines are read, so
        // they take no place in the file. VELOTESTE holds the amount as a number and can be
        // compared with 0.
        m_db.exec(QStringLiteral("delete from  REG100  WHERE BRANCO2 =:PARAM1 and VELOTESTE=0"),
                  {{QStringLiteral("PARAM1"), QStringLiteral("Orçamento da Despesa")}});
        {
            // Column names cannot be bound as parameters, so the order comes as text from the
            // profile, never from what the user types.
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG100 WHERE REG000= :PARAM1 ORDER BY %1")
                                               .arg(m_perfil.ordemLinhas));
            q.bind(QStringLiteral("PARAM1"), m_periodo).exec();
            const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
            // The entries print their stored numbers, hence the zeros in place of a running
            // number.
            while (q.next())
                acrescenta(ComporLinha(PerfilLinha100Antigo(m_perfil.fechamento, NumeroLinhaEcontas::Armazenado,
                                                            NumeroLinhaEcontas::Armazenado),
                                       RegistroEcontas::daConsulta(q, nomes), {0, 0, m_exercicio}));
        }

        // 13. The trailer: the number after the last one used, or one more.
        etapa(m_ctx, QStringLiteral("Registro Tipo 999:"));
        // If the counter stands at 120, the trailer gets 120, or 121 when the profile advances it.
        if (m_perfil.trailerAvanca)
            ++m_ctx.ContadorSequencial;
        for (const QString &linha : TrailerEcontas(m_db, m_periodo, m_ctx.ContadorSequencial))
            acrescenta(linha);

        // 14.
        VerificaCancelamentoEcontas(m_ctx);
        GravaArquivoEcontas(m_ctx, m_perfil.arquivo(m_ctx));
        // Switched off first, because the closing message ends the run and nothing after it is
        // reached.
        m_ctx.controles.cronometroAtivo = false;
        ParaComMensagemEcontas(QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ")
                               + m_ctx.controles.pasta);
    }

private:
    // LinhaAtual repeats the line just added, so the context shows which record the run has
    // reached.
    void acrescenta(const QString &linha)
    {
        m_ctx.LinhaAtual = linha;
        m_ctx.LinhasArquivo << linha;
    }

    void passoUnidades()
    {
        ++m_ctx.ContadorUnidades;
        // Five steps of 20 percent: the first call from zero gives 20, the second 40. The cap
        // holds the bar at 100 if the counter did not start from zero.
        m_ctx.controles.progressoUnidades = std::min(100, m_ctx.ContadorUnidades * 100 / 5);
        m_ctx.atualizaTela();
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const PerfilLeiOrcamentariaAntiga &m_perfil;
    const int m_exercicio;
    // Fixed, because this class handles the budget law alone; REG010, REG020, REG100 and REG999
    // are cleared and read by it.
    const QString m_periodo = QStringLiteral("901");
};

}

// --- The header records ---------------------------------------------------------------

QString CnpjOrgaoDaUnidadeEcontas(const ContextoEcontas &ctx, Database &db)
{
    // A unit may be tied to several organs; the ORDER BY makes the one with the lowest organ code
    // win each time. With none the result is an empty text.
    return db
        .scalar(QStringLiteral("SELECT FIRST 1 O.ORGCNPJ FROM ORGAO O JOIN UND_ORC_UND_GES G ON G.UOGORGAO = O.ORGCODIGO "
                               "WHERE G.UOGUNIDADEGESTORA = :PARAM1 ORDER BY G.UOGORGAO, G.UOGUNIDADE"),
                {{QStringLiteral("PARAM1"), ctx.CodigoUG}})
        .toString();
}

void LinhasResponsaveisEcontas(ContextoEcontas &ctx, Database &db, const QString &periodo)
{
    platform::Query q = db.query(QStringLiteral("SELECT * FROM REG010 WHERE REG000= :PARAM1 ORDER BY SEQUENCIAL"));
    q.bind(QStringLiteral("PARAM1"), periodo).exec();
    // The column names are read once for the query and reused for every row.
    const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
    while (q.next()) {
        // Prints the number stored with each person and leaves ContadorSequencial alone.
        ctx.LinhaAtual = ComporLinha(PerfilLinha010(NumeroLinhaEcontas::Armazenado), RegistroEcontas::daConsulta(q, nomes), {});
        ctx.LinhasArquivo << ctx.LinhaAtual;
    }
}

// A condition to be appended to a query on REG020 that already has a WHERE, with :UG bound by the
// caller. It pads the unit's court codes to ten positions, as they are stored there: 123 is
// compared as 0000000123.
QString FiltroFontesDaUnidadeEcontas()
{
    return QStringLiteral(
        " AND ORGAO_UNIDADE_GESTORA IN (SELECT CASE WHEN COALESCE(TRIM(U.UNDCODORGAOTCMPA), '') = '' THEN '' ELSE "
        "LPAD(TRIM(U.UNDCODORGAOTCMPA), 10, '0') END FROM UND_ORC_UND_GES G JOIN UNIDADEORCAMENTARIA U ON "
        "U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE WHERE G.UOGUNIDADEGESTORA = :UG)");
}

// Stages each pair of organ and source once, from the revenue forecasts and then from the
// appropriations, and afterwards writes the lines from REG020 itself. The lines thus include rows
// that were staged before this call, not only the new ones.
void FontesRecursoEcontas(ContextoEcontas &ctx, Database &db, const QString &periodo, FontesRecursoDe de,
                          bool segueSequencia, bool devolveRecusado)
{
    etapa(ctx, QStringLiteral("Registro Tipo 020:"));
    // Three scopes result. A single-unit run joins the unit table and filters by it; a
    // consolidated one joins without filtering, which keeps the budget units tied to some managing
    // unit; Todas does neither and takes every budget unit.
    const bool daUnidade = de == FontesRecursoDe::Unidade;
    const QString ligacao = daUnidade ? QStringLiteral(" JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND "
                                                       "G.UOGUNIDADE = U.UNDCODIGO")
                                      : QString();
    const QString filtro = daUnidade && !ctx.controles.consolidada ? QStringLiteral(" WHERE G.UOGUNIDADEGESTORA = :UG")
                                                                    : QString();
    // The revenue forecasts' sources, then the appropriations'.
    const QStringList origens = {
        QStringLiteral("FROM PREVISAOFONTERECEITA O JOIN FONTERECURSO F ON F.FONCOD = O.PREFONTERECURSO "
                       "JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = O.PREORGAUNIDADE")
            + ligacao + filtro,
        QStringLiteral("FROM DOTACOESPORFONTE O JOIN FONTERECURSO F ON F.FONCOD = O.DPFCODFONTE "
                       "JOIN DOTACOES D ON D.DOTREDUZIDO = O.DPFREDUZIDO "
                       "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE")
            + ligacao + filtro};
    // Without the filter no query here contains :UG, so nothing may be bound for it. Both depend
    // on the same test of filtro.
    const platform::Params unidade = filtro.isEmpty() ? platform::Params{}
                                                      : platform::Params{{QStringLiteral("UG"), ctx.CodigoUG}};

    // The staged rows of the period that are the unit's.
    const QString proprias = filtro.isEmpty() ? QString() : FiltroFontesDaUnidadeEcontas();
    // Keys of organ and source, such as "0000000123|0100". Loading those already staged keeps a
    // source from being inserted twice, and a source found in both origins is stored once.
    QSet<QString> gravadas;
    {
        platform::Query q = db.query(
            QStringLiteral("SELECT ORGAO_UNIDADE_GESTORA, CODIGO_FONTE FROM REG020 WHERE REG000 = :P") + proprias);
        q.bind(QStringLiteral("P"), periodo).bind(unidade).exec();
        while (q.next())
            gravadas.insert(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")).trimmed() + QLatin1Char('|')
                            + q.text(QStringLiteral("CODIGO_FONTE")).trimmed());
    }
    platform::Query insere = db.query(QStringLiteral(
        "INSERT INTO REG020 (TIPOREGISTRO,SEQUENCIAL,BRANCO1,ESFERA_PODER,ORGAO_UNIDADE_GESTORA,CODIGO_FONTE,"
        "DESCRICAO_FONTE,BRANCO2,FINAL  ,REG000) VALUES ('020', :SEQUENCIAL, ' ', :ESFERA, :ORGAO, :CODIGO, :DESCRICAO, "
        "' ', '*', :REG000)"));
    for (const QString &origem : origens) {
        // At least 1, since it divides the progress below. The count takes in repeated pairs that
        // are skipped later, as the progress follows rows read and not rows inserted.
        ctx.TotalRegistros = std::max(1, db.scalar(QStringLiteral("SELECT COUNT(*) ") + origem, unidade).toInt());
        ctx.RegistroAtual = 1;
        ctx.controles.progressoEtapa = 0;
        platform::Query q = db.query(QStringLiteral("SELECT U.UNDCODORGAOTCMPA, F.FONCOD, F.FONNOME ") + origem
                                     + QStringLiteral(" ORDER BY U.UNDCODORGAOTCMPA, F.FONCOD"));
        q.bind(unidade).exec();
        while (q.next()) {
            const QString orgao = CompletaComZeros(ZerosDez, q.text(QStringLiteral("UNDCODORGAOTCMPA")).trimmed());
            const QString codigo = FonteRecursoEcontas(q.text(QStringLiteral("FONCOD")));
            // Whole-number percentage of the rows read: with 200 rows, row 50 shows 25. The row
            // number is advanced in the same expression, before a repeated pair is skipped.
            ctx.controles.progressoEtapa = std::min(100, ctx.RegistroAtual++ * 100 / ctx.TotalRegistros);
            // An optional callback that lets the window react during a long loop.
            if (ctx.processaEventos)
                ctx.processaEventos();
            const QString chave = orgao + QLatin1Char('|') + codigo;
            if (gravadas.contains(chave))
                continue;
            // The number is taken and the counter advanced before the insert is tried, so a
            // refusal has to be dealt with in the catch below.
            const QString numero = zeros10(ctx.ContadorSequencial);
            ++ctx.ContadorSequencial;
            insere.bind(QStringLiteral("SEQUENCIAL"), numero)
                .bind(QStringLiteral("ESFERA"), ctx.EsferaPoder)
                .bind(QStringLiteral("ORGAO"), orgao)
                .bind(QStringLiteral("CODIGO"), codigo)
                .bind(QStringLiteral("DESCRICAO"), CompletaComZeros(ZerosDez, q.text(QStringLiteral("FONNOME"))))
                .bind(QStringLiteral("REG000"), periodo);
            try {
                insere.exec();
                // Remembered only after a successful insert; a refused pair that turns up again is
                // tried again. Errors other than database ones leave the method.
                gravadas.insert(chave);
            } catch (const DatabaseError &) {
                // A refused source is left out of the file.
                if (devolveRecusado)
                    --ctx.ContadorSequencial;
            }
        }
    }

    etapa(ctx, QStringLiteral("Registro Tipo 020:"));
    platform::Query q = db.query(QStringLiteral("SELECT * FROM REG020 WHERE REG000= :PARAM1") + proprias
                                 + QStringLiteral(" ORDER BY SEQUENCIAL"));
    q.bind(QStringLiteral("PARAM1"), periodo).bind(unidade).exec();
    const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
    while (q.next()) {
        const RegistroEcontas r = RegistroEcontas::daConsulta(q, nomes);
        ctx.LinhaAtual = ComporLinha(PerfilLinha020(NumeroLinhaEcontas::Armazenado), r, {});
        ctx.LinhasArquivo << ctx.LinhaAtual;
        // Moves the counter from the next free number back to the number of the last line: after
        // sources up to 14 it is 14, not 15. With no source lines it stays as it was.
        if (segueSequencia)
            ctx.ContadorSequencial = r.texto(QStringLiteral("SEQUENCIAL")).trimmed().toInt();
    }
}

// --- The entries -------------------------------------------------------------------------

DescricaoConstrutorEcontas EquilibrioFinanceiroEcontas(const RegraEquilibrioEcontas &regra)
{
    using V = ValorColunaEcontas;
    // Describes a builder that adds one entry and lets the shared machinery run it. The columns
    // computed by functions are read from the context when the builder runs, so
    // EquilibraPelaRegraEcontas must have set totals, account and operation by then.
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("Equilibrio 2015");
    d.legenda = QStringLiteral("100 Gerando Saldos Iniciais contra partida saldo fianceiro");
    d.rotulo = QStringLiteral("contra partida saldo fianceiro");
    d.passoInicial = false;
    d.numeracao = regra.numeracao;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    // No default CPF is missed: the run's own, without a finding.
    d.achadoAssinatura = false;
    d.achadoContador = false;
    d.colunas100 = ColunasLinha100Econtas();
    // The profile of this layout leaves out the staging changes that mention REG090, so the insert
    // must not name that column.
    d.colunas100.removeAll(QStringLiteral("REG090"));

    PasseConstrutorEcontas p;
    // RDB$DATABASE is Firebird's system table with exactly one row, so the builder sees one
    // document and writes one entry.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE");
    // The organ code of the unit's first entry row, in a consolidated run too.
    p.sqlDocumentos = QStringLiteral("SELECT (SELECT FIRST 1 R.ORGAO_UNIDADE_GESTORA FROM REG100 R WHERE R.UG = :UG "
                                     "ORDER BY R.REG000, R.SEQUENCIAL) AS UNDCODORGAOTCMPA FROM RDB$DATABASE");
    p.lote = PosicaoLoteEcontas::Nenhum;
    // No appropriation: the columns of a bank movement's entry, with the spheres
    // and documents of this entry.
    p.colunas = ColunasBancariasEcontas();
    LinhaFixaEcontas linha;
    // These values go with the bank movement columns. VALOR and VELOTESTE come from the same
    // difference, one as text for the file and one as a number for sums, and must stay equal.
    linha.colunas = {
        {QStringLiteral("ORGAO_UNIDADE_GESTORA"), V::pela([](const FonteLinhaEcontas &f) {
             return CompletaComZeros(ZerosDez, f.documento.texto(QStringLiteral("UNDCODORGAOTCMPA")).trimmed());
         })},
        {QStringLiteral("DATA_LANCAMENTO"), V::pela([inicial = regra.naDataInicial](const FonteLinhaEcontas &f) {
             // The flag was captured by value, because this function runs after the rule passed in
             // may be gone.
             return DataTextoEcontas(inicial ? f.ctx.DataInicial : f.ctx.DataFinal);
         })},
        {QStringLiteral("COD_EVENTO"), V::fixo(regra.evento)},
        {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) { return f.ctx.ContaEquilibrio; })},
        {QStringLiteral("OPERACAO_CONTABIL"), V::pela([](const FonteLinhaEcontas &f) { return f.ctx.OperacaoEquilibrio; })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::fixo(regra.historico)},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Saldos Bancário do Balanço")},
        {QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) { return ValorTextoEcontas(diferencaEquilibrio(f.ctx)); })},
        {QStringLiteral("VELOTESTE"),
         V::pela([](const FonteLinhaEcontas &f) { return diferencaEquilibrio(f.ctx).toDecimalString(); })},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), fixo("10")},
        {QStringLiteral("TIPO_ADMINISTRACAO"), fixo("1")},
        {QStringLiteral("TIPO_DOC_FISCAL"), fixo("00")},
        {QStringLiteral("NUM_DOCUMENTO"), fixo(" ")},
        {QStringLiteral("DOC_CREDOR"), fixo("00000000000000")},
        {QStringLiteral("NOME_CREDOR"), fixo(" ")},
        {QStringLiteral("AGENCIA"), fixo("000000000")},
        {QStringLiteral("CONTA_CORRENTE"), fixo("000000000")}};
    p.linhasFixas = {linha};
    d.passes = {p};
    return d;
}

void EquilibraDebitosCreditosEcontas(ContextoEcontas &ctx, Database &db, const QString &)
{
    // The unnamed argument is there only to fit the profile's hook; the balance does not depend on
    // the period passed.
    EquilibraPelaRegraEcontas(ctx, db, Equilibrio2015Econtas);
}

// Compares the staged debits and credits and, if they differ, has one entry made on the lighter
// side for the difference.
void EquilibraPelaRegraEcontas(ContextoEcontas &ctx, Database &db, const RegraEquilibrioEcontas &regra)
{
    etapa(ctx, QStringLiteral("100 Gerando Saldos Iniciais contra partida saldo fianceiro"));
    const auto soma = [&](const char *operacao) {
        // Adds up VELOTESTE, the numeric amount, over the entries still staged; there is no period
        // condition, only the unit's in a run that is not consolidated.
        QString sql = QStringLiteral("SELECT SUM (VELOTESTE) AS VALOR from REG100 WHERE OPERACAO_CONTABIL= :param1");
        platform::Params p{{QStringLiteral("param1"), QString::fromLatin1(operacao)}};
        if (!ctx.controles.consolidada) {
            sql += QStringLiteral(" and UG = :param3");
            p.push_back({QStringLiteral("param3"), ctx.CodigoUG});
        }
        return Currency::fromVariant(db.scalar(sql, p));
    };
    ctx.TotalDebitoFinanceiro = soma("D");
    ctx.TotalCreditoFinanceiro = soma("C");
    // Debits of 1000.00 and credits of 1300.00 give a debit of 300.00 on the rule's debit account;
    // the opposite gives a credit on its credit account.
    const bool creditoMaior = ctx.TotalCreditoFinanceiro > ctx.TotalDebitoFinanceiro;
    ctx.ContaEquilibrio = creditoMaior ? regra.contaDebito : regra.contaCredito;
    ctx.OperacaoEquilibrio = creditoMaior ? QStringLiteral("D") : QStringLiteral("C");
    const Currency diferenca = diferencaEquilibrio(ctx);
    // Keeps the decimal comma and drops the points that group thousands: 1.234,56 becomes 1234,56.
    ctx.ValorTexto = diferenca.formatBr().remove(QLatin1Char('.'));
    ctx.TotalRegistros = 100;
    // Equal totals need no entry. They would otherwise fall into the credit branch above with an
    // amount of zero.
    if (!diferenca.isZero())
        ExecutaConstrutorEcontas(EquilibrioFinanceiroEcontas(regra), ctx, db);
}

// --- The run ------------------------------------------------------------------------------

const VerificacaoEcontas &VerificacaoLiquidacoesAntigasEcontas()
{
    // Lists liquidations up to the end date that have no sub-element row at all. O1 and O2 are the
    // two result columns the check queries here return; this one has nothing to put in the second.
    static const VerificacaoEcontas v{
        QStringLiteral("SELECT L.LIQCOD AS O1, '' AS O2 FROM LIQUIDACAO L WHERE L.LIQDATA <= :DTF AND NOT EXISTS "
                       "(SELECT 1 FROM LIQUIDACAOSUBELEMENTO S WHERE S.LISLIQUIDACAO = L.LIQCOD) ORDER BY L.LIQCOD"),
        QStringLiteral("Liquidações"), QStringLiteral("Sub-Elementos"), QString(),
        QStringLiteral("Liquidação Sem Sub-Elemento Vinculado"), QString(), false, 0};
    return v;
}

const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2015()
{
    static const std::vector<VerificacaoEcontas> v = [] {
        const std::vector<VerificacaoEcontas> &registro = VerificacoesRegistroGera2018();
        // The cost centre in OCORRENCIA2 alone.
        VerificacaoEcontas centros{
            QStringLiteral("SELECT DISTINCT '' AS O1, C.CENCOD AS O2, C.CENCODHP FROM CENTROCUSTO C JOIN EMPENHO E ON "
                           "E.EMPCENTROCUSTO = C.CENCOD WHERE (C.CENCODHP IS NULL OR C.CENCODHP <= 0)"),
            QStringLiteral("Centro de Custos"), QStringLiteral("Histórico Padrão"), QStringLiteral("Centro de Custos"),
            QStringLiteral("Centro de Custos não vinculado ao Histórico Padrão"), QString(), false, 0};
        // A mixture of borrowed and own checks. The classification check comes from the 2018
        // budget table but runs here among the record checks, so a change of its text there
        // affects this list.
        return std::vector<VerificacaoEcontas>{
            daTabela2018(registro, QStringLiteral("Orgao TCM não informado")),
            VerificacaoLiquidacoesAntigasEcontas(),
            centros,
            daTabela2018(VerificacoesOrcamentoGera2018(), QStringLiteral("Classificação não existe no orçamento")),
            daTabela2018(registro, QStringLiteral("Conta Não Vinculada ao PCASP")),
            daTabela2018(registro, QStringLiteral("Conta Inexistente")),
        };
    }();
    return v;
}

const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2015()
{
    // The LEFT JOIN lets a forecast with an unknown revenue nature count as a finding too, along
    // with natures whose court code is null or empty. The second check has the same text but is
    // borrowed from the 2018 budget table.
    static const std::vector<VerificacaoEcontas> v = {
        {QStringLiteral("SELECT O.ORCNATUREZARECEITA AS O1, '' AS O2 FROM ORCAMENTORECEITA O LEFT JOIN NATUREZARECEITA N "
                        "ON N.NATCOD = O.ORCNATUREZARECEITA WHERE N.NATCOD IS NULL OR N.NATCOD_TCMPA IS NULL OR "
                        "N.NATCOD_TCMPA = '' ORDER BY O.ORCCOD"),
         QStringLiteral("natureza da Receita"), QStringLiteral("PCASP"), QStringLiteral("Conta Plano"),
         QStringLiteral("Conta Não Vinculada ao PCASP"), QString(), false, 1924},
        daTabela2018(VerificacoesOrcamentoGera2018(), QStringLiteral("Conta Não Vinculada ao PCASP")),
    };
    return v;
}

const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2015()
{
    // Each step pairs a condition on the period with the name of a registered builder. In 401 all
    // of them apply; in 402 or 403 the first three are left out and the list begins with rec2015.
    static const std::vector<PassoOrdemEcontas> ordem = {
        {em401, QStringLiteral("odesp2015")}, {em401, QStringLiteral("nboREC")},  {em401, QStringLiteral("NBSaldo")},
        {sempre, QStringLiteral("rec2015")},  {sempre, QStringLiteral("arec2015")}, {sempre, QStringLiteral("NBaREC")},
        {sempre, QStringLiteral("nbac")},     {sempre, QStringLiteral("NBREX")},  {sempre, QStringLiteral("emp2015")},
        {sempre, QStringLiteral("NBCEMP")},   {sempre, QStringLiteral("liq2015")}, {sempre, QStringLiteral("NBaLIQ")},
        {sempre, QStringLiteral("pg2015")},   {sempre, QStringLiteral("NBaPG")},  {sempre, QStringLiteral("NBpEX")},
        {sempre, QStringLiteral("nbrp")},     {sempre, QStringLiteral("nbtb")},
    };
    return ordem;
}

QStringList BotoesGera2015(int exercicio, const QString &periodo)
{
    return BotoesGeradorEcontas(PerfilGera2015Econtas(), exercicio, periodo);
}

// Ends the run with a message when the quadrimester is marked as locked. limpaPeriodo calls it
// before its first DELETE, so a refusal leaves the staged rows intact.
void TestaBloqueioGera2015(ContextoEcontas &ctx, Database &db, const QString &)
{
    const QDate fim = ctx.DataFinal;
    QString sql = QStringLiteral("SELECT FIRST 1 FERSITUACAO FROM FERIADO where FERDATAFINAL = :PARAM1 AND FERTIPO = :PARAM2");
    // Looks for the last day of the month in which the period ends: a final date of 15 April is
    // searched as 30 April.
    platform::Params p{{QStringLiteral("PARAM1"), QDate(fim.year(), fim.month(), fim.daysInMonth())},
                       {QStringLiteral("PARAM2"), 98}};
    // A consolidated run does not ask for a unit; of the rows found, the one with the lowest
    // FERCODIGO decides.
    if (!ctx.controles.consolidada) {
        sql += QStringLiteral("  and FERUNIDADEORC= :param3");
        p.push_back({QStringLiteral("param3"), QString::number(ctx.CodigoUG)});
    }
    sql += QStringLiteral(" ORDER BY FERCODIGO");
    const QVariant situacao = db.scalar(sql, p);
    // No row gives a null, which counts as not locked; situation 2 is the one that refuses.
    if (!situacao.isNull() && situacao.toString().trimmed().toInt() == 2)
        ParaComMensagemEcontas(QStringLiteral("Arquivos Já Gerado para este quadrimestre e o Sistema encontra-se "
                                              "bloqueado para nova geração"));
}

// Values not set here keep the defaults of the profile type. The pointer to the 000 line profile
// needs an object that lives as long as this static one, so no temporary may be put there.
const PerfilLeiOrcamentariaAntiga &PerfilLeiOrcamentaria2015()
{
    static const PerfilLeiOrcamentariaAntiga p = [] {
        PerfilLeiOrcamentariaAntiga l;
        l.cabecalho = {};
        l.linha000 = &PerfilLinha000();
        l.responsaveis = VarianteResponsaveisEcontas::LeiOrcamentaria2015;
        l.layout = LayoutLeiOrcamentaria::Layout2015;
        l.ordemLinhas = QStringLiteral("SEQUENCIAL");
        l.fechamento = FechamentoLinha100Antigo::Classe132;
        // Called when the file is written, so the name follows the controls of that run and not
        // those at the time the profile was built.
        l.arquivo = [](const ContextoEcontas &ctx) {
            return ArquivoLeiOrcamentariaEcontas(ctx, ctx.controles.periodoQuadrimestre);
        };
        return l;
    }();
    return p;
}

// Entry point for the older budget laws: another layout passes its own profile and gets the same
// sequence of steps.
void LeiOrcamentariaAntigaEcontas(ContextoEcontas &ctx, Database &db, const PerfilLeiOrcamentariaAntiga &perfil)
{
    LeiOrcamentariaAntiga(ctx, db, perfil).executa();
}

void LeiOrcamentariaGera2015(ContextoEcontas &ctx, Database &db)
{
    LeiOrcamentariaAntigaEcontas(ctx, db, PerfilLeiOrcamentaria2015());
}

const PerfilGeradorEcontas &PerfilGera2015Econtas()
{
    // Built once and then shared by the button list, the registration and every run, so it must
    // hold nothing that belongs to a single run. Whatever varies is read from the context by the
    // functions stored in it.
    static const PerfilGeradorEcontas perfil = [] {
        const PerfilGeradorEcontas &p2018 = PerfilGera2018Econtas();
        PerfilGeradorEcontas p;
        p.nome = QStringLiteral("Gera 2015");
        // Goes with exigeCompetenciaEncerrada in gravacao: this layout neither closes the month
        // nor demands that it be closed before writing.
        p.encerraCompetencia = false;
        p.verificacoesRegistro = VerificacoesRegistroGera2015();
        p.corrigeDocumentosCredores = true;
        p.verificacoesCredores = {VerificacaoCredoresGera2018()};
        // The staging columns as in the layout from 2018, without its entry key.
        for (const AlteracaoEcontas &a : p2018.alteracoes)
            if (!a.comandos.join(QLatin1Char(' ')).contains(QLatin1String("REG090")))
                p.alteracoes.push_back(a);
        // After the lock test: the staged records of every period but the
        // other units' sources, and the period's entries.
        p.limpezaPeriodo = limpaPeriodo;
        p.verificacoesOrcamento = VerificacoesOrcamentoGera2015();
        p.balancoAnual = balancoAnual;
        p.leiOrcamentaria = LeiOrcamentariaGera2015;
        // A rectifying run is declared as type 998, any other under its own period code. The same
        // choice is made for the budget law in executa.
        p.cabecalho = {[](const ContextoEcontas &ctx) {
                           return ctx.controles.retificadora ? QStringLiteral("998") : ctx.codigoPeriodo();
                       },
                       VersaoLayoutEcontas, &PerfilLinha000Antigo(),
                       cabecalho};
        p.responsaveis = VarianteResponsaveisEcontas::Quadrimestre2015;
        p.aposResponsaveis = aposResponsaveis;
        p.construtores = OrdemConstrutoresGera2015();
        // Errors found by the builders do not stop this layout before the file is written.
        p.paraComErrosDosConstrutores = false;
        p.debitosCreditos = EquilibraDebitosCreditosEcontas;
        // Run before the balances are made. Expenditure rows without value go first; null
        // classification and bidding codes become empty text; and the bank data of account
        // 11111010000, and of rows with bank 999, are replaced by zeros.
        p.correcoesAntesSaldos = {
            QStringLiteral("delete from  REG100  WHERE BRANCO2 ='Orçamento da Despesa' and VELOTESTE=0"),
            QStringLiteral("UPDATE  REG100 SET CLASS_REC_DESP = '' WHERE CLASS_REC_DESP IS NULL"),
            QStringLiteral("UPDATE  REG100 SET BANCO = '000',AGENCIA='0000000000',CONTA_CORRENTE= '0000000000' "
                           "WHERE COD_CONTA='11111010000'"),
            QStringLiteral("UPDATE REG100 SET BANCO = '000',AGENCIA='0000000000',CONTA_CORRENTE= '0000000000' "
                           "WHERE BANCO = '999'"),
            QStringLiteral("UPDATE  REG100 SET COD_LICITACAO = '' WHERE COD_LICITACAO IS NULL")};
        // Rows without a label get a blank only now, so that the rows added by the balances are
        // included.
        p.correcoesAposSaldos = {QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL")};
        p.gravacao = gravacao();
        return p;
    }();
    return perfil;
}

void Gera2015Econtas(ContextoEcontas &ctx, Database &db)
{
    ExecutaGeradorEcontas(PerfilGera2015Econtas(), ctx, db);
}

void RegistraGera2015Econtas()
{
    // Makes the profile known to the generator's registry; the object is static and outlives the
    // registration.
    RegistraGeradorEcontas(PerfilGera2015Econtas());
}
