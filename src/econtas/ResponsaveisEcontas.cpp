/*
 * Stages the type 010 rows of the persons responsible, officers (post 1) and accountants (post 2),
 * in REG010 from their registered terms and signatures. ResponsaveisEcontas builds one
 * Responsaveis for a run, and regras turns the variant into the switches its passes read. executa
 * runs the officers' pass before the accountants', as both draw their numbers from
 * ContadorSequencial in the shared context. Each row read goes through base and pessoa into a
 * RegistroEcontas, gets its dates and ends in grava, which drops duplicates by m_gravadas. Gaps
 * are logged as findings on the way; after both passes these decide whether the run stops before
 * padroes picks the default CPFs.
 */
#include "ResponsaveisEcontas.h"

#include "econtas/ContextoEcontas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/ModeloEcontas.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QSet>

#include <algorithm>

namespace {

using platform::Database;

// The kind passed with every finding that achado writes.
const QString TextoErro = QStringLiteral("Erro");

// Day, month and year without separators: 5 March 2015 gives "05032015". An unset date gives an
// empty text, which the officers' test for a missing issue date relies on.
QString dataTexto(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// A width of 0 means no cut, so pessoa can switch a cut off by passing 0 as the width.
QString corta(const QString &texto, int largura) { return largura > 0 ? texto.left(largura) : texto; }

// Which officers' terms or accountants' signatures a variant reads.
enum class FiltroResponsaveis {
    EmExercicio,    // those that overlap the period (begun by its end, not ended before its start)
    Nenhum,         // every one
};

// A finding's texts.
struct AchadoResponsavel {
    // regras fills this struct by position, so a field added or moved here shifts the texts of
    // every variant that sets one.
    QString tabela;
    QString relacao;
    QString campo;
    QString erro;
    // The situation text goes into the second occurrence column; without it that column stays
    // empty.
    bool comSituacao = false;   // OCORRENCIA2 the text of Edit4
};

// What a refused insert of a kind of person logs (an empty erro: nothing).
struct RecusaResponsavel {
    QString tabela;
    QString relacao;
    // grava tests for a foreign key before a primary key. An empty text here silences that refusal
    // even when registraOutras is set.
    QString erroChaveEstrangeira;
    QString erroChavePrimaria;
    // Any other refusal is logged with the database's own message.
    bool registraOutras = false;
};

// The rules of a variant: which persons, their dates and what is logged.
struct RegrasResponsaveis {
    // These defaults, with the texts set at the head of regras, make up the variant Periodo.
    // Changing one also changes each other variant that does not set it.
    FiltroResponsaveis filtroOrdenadores = FiltroResponsaveis::EmExercicio;
    bool ordenadoresDaUnidade = true;     // unless consolidated
    bool contadoresDaUnidade = true;      // unless consolidated
    FiltroResponsaveis filtroContadores = FiltroResponsaveis::EmExercicio;
    bool inicioOrdenadorNoPeriodo = false;   // an earlier start gives the period's first day
    bool fimOrdenadorDoTermo = true;      // an end within the period kept, else the last day
    // Taken before fimOrdenadorDoTermo: a registered end after the period is kept too.
    bool fimOrdenadorRegistrado = false;  // the officer's end as registered, else the last day
    // Overrides the three switches above for the officer's start and end.
    bool periodoOrdenador = false;        // the officer's dates are the period's
    // Leaves the table aliased G out of the officers' query. The unit filter names G, so a variant
    // that sets this must have ordenadoresDaUnidade false.
    bool ordenadoresSemGestora = false;   // every unit's officers, linked to a managing unit or not
    bool unidadesSemOrdenador = false;    // a budget unit without officer is a finding
    // The numbers of the two kinds then overlap, so a number alone no longer tells one row of the
    // period from another.
    bool contadoresDoZero = false;        // the accountants' numbers start again from 0
    bool ordenadoresPorPessoa = false;    // the officers read by person and start, else by unit and start
    bool legendaUnica = false;            // "Registro Tipo 010:" for both kinds, else one caption each
    bool periodoContador = false;         // the accountant's dates are the period's
    bool fimContadorDoTermo = true;       // the accountant's end when set
    // Cuts the street to 50 characters, the district to 20 and the city to 20; the accountants'
    // switch below does the same.
    bool enderecoOrdenadorCortado = false;
    bool enderecoContadorCortado = true;
    bool bairroOrdenadorCortado = false;    // the district alone cut to 20
    bool paraComAchados = true;           // false: the report is shown and the run goes on
    AchadoResponsavel semOrdenadores;     // erro takes the unit's code in %1
    // An empty erro in either of these two means that finding no person at all is not logged.
    AchadoResponsavel semContadores;
    RecusaResponsavel recusaOrdenador;
    // Empty by default, so an accountant's refused insert leaves no finding unless the variant
    // fills this in.
    RecusaResponsavel recusaContador;
    // Without it, an accountant with the same body, CPF and start as an officer already staged is
    // taken for a duplicate and gets no row.
    bool chaveComCargo = true;            // the duplicate test tells the posts apart
    bool fechaComPadroes = true;          // the error gate and the default CPFs with their ends
};

// Starts from the defaults, adds the usual finding texts, then lets each case change only what
// differs. The two cases that build on LeiOrcamentaria2015 call this function again, one level
// deep.
RegrasResponsaveis regras(VarianteResponsaveisEcontas variante)
{
    using V = VarianteResponsaveisEcontas;
    RegrasResponsaveis r;
    r.semOrdenadores = {QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"),
                        QStringLiteral("Ordenador"),
                        QStringLiteral("Ordenadores de Unidades Orçamentárias Pertecentes a UG: %1 Não Informados"), false};
    r.semContadores = {QStringLiteral("UNIDADES GESTORAS"), QStringLiteral("UNIDADES GESTORAS"),
                       QStringLiteral("Contadores"), QStringLiteral("Informe os Contadores na tabela de Unidades Gestoras"),
                       true};
    r.recusaOrdenador = {QStringLiteral("Ordenadores"), QStringLiteral("Ordenadores"), QString(),
                         QStringLiteral("Registro já Existe no Banco"), true};
    switch (variante) {
    case V::Periodo:
        break;
    case V::Anual:
        r.ordenadoresDaUnidade = false;
        r.contadoresDaUnidade = false;
        // Signatures of every date are read, so an accountant whose signature ended years ago
        // still gets a row.
        r.filtroContadores = FiltroResponsaveis::Nenhum;
        r.inicioOrdenadorNoPeriodo = true;
        r.enderecoOrdenadorCortado = true;
        break;
    case V::LeiOrcamentaria:
        // Only the officers lose the unit filter here; the accountants keep theirs unless the run
        // is consolidated.
        r.ordenadoresDaUnidade = false;
        r.filtroContadores = FiltroResponsaveis::Nenhum;
        r.inicioOrdenadorNoPeriodo = true;
        r.enderecoOrdenadorCortado = true;
        break;
    case V::Quadrimestre2015:
        r.inicioOrdenadorNoPeriodo = true;
        r.periodoContador = true;
        r.enderecoContadorCortado = false;
        r.recusaOrdenador = {QStringLiteral("Oredenador"), QStringLiteral("Oredenador"),
                             QStringLiteral("Código da conta não localizado na tabela de contas extra"), QString(), true};
        break;
    case V::QuadrimestrePlanoAntigo:
        r.periodoOrdenador = true;
        r.periodoContador = true;
        r.enderecoContadorCortado = false;
        r.semContadores.campo = QStringLiteral("Contador");
        // An empty refusal logs nothing: a row the database turns down is passed over in silence.
        r.recusaOrdenador = {};
        r.ordenadoresPorPessoa = true;
        r.legendaUnica = true;
        break;
    case V::LeiOrcamentariaPlanoAntigo:
        // Replaces the whole of r, the texts set above included, so this must come before the
        // case's own changes.
        r = regras(V::LeiOrcamentaria2015);
        // Works because the base variant has already turned the officers' unit filter off.
        r.ordenadoresSemGestora = true;
        r.unidadesSemOrdenador = true;
        r.contadoresDoZero = true;
        r.ordenadoresPorPessoa = true;
        r.legendaUnica = true;
        r.recusaOrdenador = {};
        r.recusaContador = {};
        break;
    case V::QuadrimestrePcasp:
        r.inicioOrdenadorNoPeriodo = true;
        r.periodoContador = true;
        r.enderecoContadorCortado = false;
        // The findings are still shown, but the default CPFs are set afterwards all the same.
        r.paraComAchados = false;
        r.semOrdenadores = {QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"),
                            QStringLiteral("Ordenador"),
                            QStringLiteral("Informe os Ordenadores na tabela de Unidades Orçamentária"), false};
        r.semContadores = {QStringLiteral("Contadores"), QStringLiteral("UNIDADES GESTORAS"), QStringLiteral("Contador"),
                           QStringLiteral("Informe os Contadores na tabela de Unidades Gestoras"), true};
        r.recusaOrdenador = {};
        break;
    case V::LeiOrcamentariaPcasp:
        // As above, the base rules come first; the lines after it would be lost if they stood
        // before.
        r = regras(V::LeiOrcamentaria2015);
        r.bairroOrdenadorCortado = true;
        r.recusaOrdenador = {QStringLiteral("REG010"), QStringLiteral("REG010"), QString(), QString(), true};
        r.recusaContador = {QStringLiteral("B. Receita Extra"), QStringLiteral("B. Receita Extra"), QString(), QString(),
                            true};
        break;
    case V::LeiOrcamentaria2015:
        r.ordenadoresDaUnidade = false;
        r.contadoresDaUnidade = false;
        // With this and the next line every end becomes the last day of the period, while the
        // starts stay as registered.
        r.fimOrdenadorDoTermo = false;
        r.fimContadorDoTermo = false;
        r.enderecoContadorCortado = false;
        r.semOrdenadores = {QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"), QString(),
                            QStringLiteral("Informe os Ordenadores na tabela de Unidades Orçamentária"), true};
        r.semContadores = {QStringLiteral("UNIDADES GESTORAS"), QStringLiteral("UNIDADES GESTORAS"), QString(),
                           QStringLiteral("Informe os Contadores na tabela de Unidades Gestoras"), false};
        r.recusaOrdenador = {QStringLiteral("REG010"), QStringLiteral("Ordenadores"), QString(), QString(), true};
        r.recusaContador = {QStringLiteral("REG010"), QStringLiteral("Contadores"), QString(), QString(), true};
        break;
    case V::BalancoAntigo:
        r.filtroOrdenadores = FiltroResponsaveis::Nenhum;
        r.ordenadoresDaUnidade = false;
        r.contadoresDaUnidade = false;
        r.fimOrdenadorRegistrado = true;
        r.periodoContador = true;
        r.enderecoContadorCortado = false;
        // Having no officers or no accountants is no finding here, though gaps in a single
        // officer's data are still logged.
        r.semOrdenadores = {};
        r.semContadores = {};
        r.recusaOrdenador = {};
        r.chaveComCargo = false;
        // executa returns right after the accountants: no error test, no report and no change to
        // the default CPFs.
        r.fechaComPadroes = false;
        break;
    }
    return r;
}

class Responsaveis {
public:
    // m_periodo is the REG000 of each row this run writes, part of the duplicate key and the
    // filter of padroes, so the three must agree. The insert is prepared once and bound again for
    // each row. The body calls cargoDaChave, which reads m_regras, so the rules must be set by
    // then.
    Responsaveis(ContextoEcontas &ctx, Database &db, VarianteResponsaveisEcontas variante)
        : m_ctx(ctx), m_db(db), m_regras(regras(variante)),
          m_periodo(variante == VarianteResponsaveisEcontas::Anual || variante == VarianteResponsaveisEcontas::BalancoAntigo
                        ? QStringLiteral("999")
                    : variante == VarianteResponsaveisEcontas::LeiOrcamentaria ? ctx.codigoQuadrimestre()
                                                                               : ctx.codigoPeriodo()),
          m_insere(db.query(QStringLiteral(
              "INSERT INTO REG010 (TIPOREGISTRO,SEQUENCIAL,BRANCO1,ESFERA_PODER,ORGAO_UNIDADE_GESTORA,CPF,DATA_INICIAL,"
              "DATA_FINAL,IND_TIPO_CARGO,NOME,CARGO,IDENTIDADE,ORGAO_EMISSOR,DATA_EMISSAO,ENDERECO,BAIRRO,CIDADE,CEP,UF,"
              "FONE_RESIDENCIAL,FONE_COMERCIAL,CELULAR,EMAIL,BRANCO2,FINAL,REG000) VALUES (:TIPOREGISTRO,:SEQUENCIAL,"
              ":BRANCO1,:ESFERA_PODER,:ORGAO_UNIDADE_GESTORA,:CPF,:DATA_INICIAL,:DATA_FINAL,:IND_TIPO_CARGO,:NOME,:CARGO,"
              ":IDENTIDADE,:ORGAO_EMISSOR,:DATA_EMISSAO,:ENDERECO,:BAIRRO,:CIDADE,:CEP,:UF,:FONE_RESIDENCIAL,"
              ":FONE_COMERCIAL,:CELULAR,:EMAIL,:BRANCO2,:FINAL,:REG000)")))
    {
        // Rows already staged count for the duplicate test.
        platform::Query q = db.query(QStringLiteral(
            "SELECT ORGAO_UNIDADE_GESTORA, CPF, DATA_INICIAL, IND_TIPO_CARGO, REG000 FROM REG010"));
        // Rows of all periods are loaded. Those of another period block nothing, as REG000 is part
        // of the key.
        q.exec();
        while (q.next())
            m_gravadas.insert(chave(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")), q.text(QStringLiteral("CPF")),
                                    q.text(QStringLiteral("DATA_INICIAL")), cargoDaChave(q.text(QStringLiteral("IND_TIPO_CARGO"))),
                                    q.text(QStringLiteral("REG000"))));
    }

    // The order matters: the accountants' numbers follow on from the officers', and padroes needs
    // both kinds staged.
    void executa()
    {
        ordenadores();
        contadores();
        if (!m_regras.fechaComPadroes)
            return;
        // 6. Error test.
        if (ExistemErrosEcontas(m_db)) {
            // Findings from single rows count as well: one officer without a telephone is enough
            // to bring up the report.
            ExibeRelatorioErros(m_ctx);
            if (m_regras.paraComAchados)
                platform::silentAbort();
        }
        // Runs after a clean error test, or after the report when the variant does not stop on
        // findings.
        padroes();
    }

private:
    // An empty post on both sides of the comparison makes the posts equal. It must be applied to
    // the loaded rows and to the new ones alike.
    QString cargoDaChave(const QString &cargo) const { return m_regras.chaveComCargo ? cargo : QString(); }

    // Trimmed, so padding in a stored text does not hide a duplicate. The separator keeps
    // neighbouring fields apart: "12" and "3" cannot pass for "1" and "23".
    static QString chave(const QString &orgao, const QString &cpf, const QString &inicio, const QString &cargo,
                         const QString &periodo)
    {
        return QStringList{orgao.trimmed(), cpf.trimmed(), inicio.trimmed(), cargo.trimmed(), periodo.trimmed()}.join(
            QChar(0x1f));
    }

    void achado(const QString &tabela, const QString &relacao, const QString &campo, const QString &erro,
                const QString &o1, const QString &o2, int linha)
    {
        GravaErroSimEcontas(m_db, m_ctx, TextoErro, tabela, relacao, campo, erro, o1, o2, linha);
    }

    // Binds just the names that occur in the finished SQL, since the filters are added by variant.
    // Call it after the last piece has been appended.
    platform::Params parametros(const QString &sql) const
    {
        platform::Params p;
        if (sql.contains(QLatin1String(":DTI")))
            p.push_back({QStringLiteral("DTI"), m_ctx.DataInicial});
        if (sql.contains(QLatin1String(":DTF")))
            p.push_back({QStringLiteral("DTF"), m_ctx.DataFinal});
        if (sql.contains(QLatin1String(":UG")))
            p.push_back({QStringLiteral("UG"), m_ctx.CodigoUG});
        return p;
    }

    // A consolidated run drops the unit filter, whatever the variant says.
    bool ordenadoresPorUnidade() const { return m_regras.ordenadoresDaUnidade && !m_ctx.controles.consolidada; }
    bool contadoresPorUnidade() const { return m_regras.contadoresDaUnidade && !m_ctx.controles.consolidada; }

    void semPessoas(const AchadoResponsavel &a)
    {
        if (a.erro.isEmpty())
            return;
        // arg is called only on a text with a %1 to fill, as some variants' texts have none and Qt
        // warns about a missing place marker.
        achado(a.tabela, a.relacao, a.campo, a.erro.contains(QLatin1String("%1")) ? a.erro.arg(m_ctx.CodigoUG) : a.erro,
               QString(), a.comSituacao ? m_ctx.controles.situacao : QString(), 0);
    }

    // The person's columns of a row (a missing person gives empty texts);
    // the insert cuts every value to its column.
    void pessoa(const platform::Query &q, bool cortado, RegistroEcontas &r, bool bairroCortado = false)
    {
        // Reads one column of the query and cuts it; the names passed below are columns of PESSOA,
        // brought in by P.* in both queries.
        const auto texto = [&](const char *campo, int largura) {
            return corta(q.text(QString::fromLatin1(campo)), largura);
        };
        r.define(QStringLiteral("CPF"), texto("PESCPF", 0));
        r.define(QStringLiteral("NOME"), texto("PESNOME", 40));
        r.define(QStringLiteral("IDENTIDADE"), texto("PESRG", 0));
        r.define(QStringLiteral("ORGAO_EMISSOR"), texto("PESORGAO", 0));
        r.define(QStringLiteral("DATA_EMISSAO"), dataTexto(q.value(QStringLiteral("PESEMISSAORG")).toDate()));
        r.define(QStringLiteral("ENDERECO"), texto("PESENDERECO", cortado ? 50 : 0));
        r.define(QStringLiteral("BAIRRO"), texto("PESBAIRRO", cortado || bairroCortado ? 20 : 0));
        r.define(QStringLiteral("CIDADE"), texto("PESCIDADE", cortado ? 20 : 0));
        r.define(QStringLiteral("CEP"), texto("PESCEP", 0));
        r.define(QStringLiteral("UF"), texto("PESUF", 0));
        // Both telephone columns take the same registered number, cut to 10 characters in every
        // variant, as is the mobile number.
        r.define(QStringLiteral("FONE_RESIDENCIAL"), texto("PESTELEFONE", 10));
        r.define(QStringLiteral("FONE_COMERCIAL"), texto("PESTELEFONE", 10));
        r.define(QStringLiteral("CELULAR"), texto("PESCELULAR", 10));
    }

    // Fills what both kinds share. The number is the counter as it stands and is not moved here,
    // so each row must reach grava before the next base, or two rows carry the same number.
    RegistroEcontas base(const QString &orgao, const QString &cargo)
    {
        RegistroEcontas r;
        r.define(QStringLiteral("TIPOREGISTRO"), QStringLiteral("010"));
        r.define(QStringLiteral("SEQUENCIAL"),
                 CompletaComZeros(QStringLiteral("0000000000"), QString::number(m_ctx.ContadorSequencial)));
        r.define(QStringLiteral("BRANCO1"), QStringLiteral(" "));
        r.define(QStringLiteral("ESFERA_PODER"), m_ctx.EsferaPoder);
        r.define(QStringLiteral("ORGAO_UNIDADE_GESTORA"), CompletaComZeros(QStringLiteral("0000000000"), orgao.trimmed()));
        r.define(QStringLiteral("IND_TIPO_CARGO"), cargo);
        r.define(QStringLiteral("BRANCO2"), QStringLiteral(" "));
        r.define(QStringLiteral("FINAL"), QStringLiteral("*"));
        r.define(QStringLiteral("REG000"), m_periodo);
        return r;
    }

    // The duplicate test, then the insert with the number taken before the
    // counter moves on. False when the database refused it.
    void grava(const RegistroEcontas &r, bool ordenador)
    {
        // The key holds the start date after the variant's changes. Two terms of one person in one
        // body that both began before the period can thus share its first day; the first row read
        // is kept, with its end date, and the second is dropped.
        const QString k = chave(r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")), r.texto(QStringLiteral("CPF")),
                                r.texto(QStringLiteral("DATA_INICIAL")), cargoDaChave(r.texto(QStringLiteral("IND_TIPO_CARGO"))),
                                m_periodo);
        if (m_gravadas.contains(k))
            return;
        const TabelaEcontas &reg010 = TabelaEcontasDe(QStringLiteral("REG010"));
        // Moved after the duplicate test, so a skipped row uses no number, but before the insert,
        // so a refused row leaves a gap: if number 7 is refused, the next row is 8.
        ++m_ctx.ContadorSequencial;
        // Each name must be both a parameter of the insert and a column in the description of
        // REG010, because the result of coluna is used without a test. Every value is cut to its
        // column's width here.
        for (const char *coluna :
             {"TIPOREGISTRO", "SEQUENCIAL", "BRANCO1", "ESFERA_PODER", "ORGAO_UNIDADE_GESTORA", "CPF", "DATA_INICIAL",
              "DATA_FINAL", "IND_TIPO_CARGO", "NOME", "CARGO", "IDENTIDADE", "ORGAO_EMISSOR", "DATA_EMISSAO", "ENDERECO",
              "BAIRRO", "CIDADE", "CEP", "UF", "FONE_RESIDENCIAL", "FONE_COMERCIAL", "CELULAR", "EMAIL", "BRANCO2",
              "FINAL", "REG000"})
            m_insere.bind(QString::fromLatin1(coluna),
                          r.texto(QString::fromLatin1(coluna)).left(reg010.coluna(QString::fromLatin1(coluna))->largura));
        try {
            // The key is remembered only once the insert has gone through, so an equal row after a
            // refusal is tried again.
            m_insere.exec();
            m_gravadas.insert(k);
        } catch (const DatabaseError &erro) {
            const RecusaResponsavel &recusa = ordenador ? m_regras.recusaOrdenador : m_regras.recusaContador;
            // The kind of refusal is read from the words of the database's message. One that names
            // a foreign key is never taken for a primary key.
            const bool estrangeira = erro.message().contains(QLatin1String("FOREIGN KEY"));
            const bool primaria = !estrangeira && erro.message().contains(QLatin1String("PRIMARY"));
            const QString texto = estrangeira ? recusa.erroChaveEstrangeira
                                  : primaria  ? recusa.erroChavePrimaria
                                  : recusa.registraOutras ? erro.message()
                                                          : QString();
            if (texto.isEmpty())
                return;
            const QString cpf = r.texto(QStringLiteral("CPF"));
            // A refusal carries the CPF in both occurrence columns and the current record count;
            // the other findings pass 0 for the count.
            achado(recusa.tabela, recusa.relacao, QString(), texto, cpf, cpf, m_ctx.RegistroAtual);
        }
    }

    // The total is raised to at least 1 to avoid a division by zero, and the result is capped at
    // 100. With 50 records in all, a count of 2 gives 4.
    void progresso()
    {
        ++m_ctx.RegistroAtual;
        const int total = std::max(1, m_ctx.TotalRegistros);
        m_ctx.controles.progressoEtapa = std::min(100, m_ctx.RegistroAtual * 100 / total);
        m_ctx.atualizaTela();
    }

    // Reads the officers by the variant's filters and stages one row for each term not yet staged.
    // Findings are logged before grava, so a term later dropped as a duplicate still reports its
    // gaps.
    void ordenadores()
    {
        m_ctx.controles.etapa =
            m_regras.legendaUnica ? QStringLiteral("Registro Tipo 010:") : QStringLiteral("Registro Tipo 010 Ordenadores");
        m_ctx.atualizaTela();
        if (m_regras.unidadesSemOrdenador) {
            // Looks at every budget unit, whatever the period or the managing unit; an officer of
            // any date is enough to count.
            platform::Query u = m_db.query(QStringLiteral(
                "SELECT U.UNDCODORGAO FROM UNIDADEORCAMENTARIA U WHERE NOT EXISTS (SELECT 1 FROM UND_ORC_ORD O WHERE "
                "O.UOOORGAO = U.UNDCODORGAO AND O.UOOUNIDADE = U.UNDCODIGO) ORDER BY U.UNDCODORGAO, U.UNDCODIGO"));
            u.exec();
            while (u.next())
                achado(QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"), QString(),
                       QStringLiteral("Falta Ordenador para esta Unidade"), u.text(QStringLiteral("UNDCODORGAO")), QString(),
                       0);
        }
        QString sql = QStringLiteral(
            "SELECT O.UOOPESSOA, O.UOOINICIO, O.UOOFINAL, U.UNDCODORGAOTCMPA, U.UNDUNIFICADO, C.CARDESCRICAO, P.* "
            "FROM UND_ORC_ORD O "
            "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = O.UOOORGAO AND U.UNDCODIGO = O.UOOUNIDADE "
            "JOIN CARGO C ON C.CARCODIGO = O.UOOCARGO ");
        // This inner join drops units not linked to a managing unit, and repeats an officer for
        // each link of the unit. The duplicate test removes the repeats.
        if (!m_regras.ordenadoresSemGestora)
            sql += QStringLiteral("JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO ");
        // A left join, so a term whose person is not registered still gives a row, with empty
        // personal data.
        sql += QStringLiteral("LEFT JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA WHERE ");
        switch (m_regras.filtroOrdenadores) {
        case FiltroResponsaveis::EmExercicio:
            // For a period of 1 January to 30 April, a term begun in March counts and so does one
            // ended on 1 January; one ended on 31 December before it does not.
            sql += QStringLiteral("O.UOOINICIO <= :DTF AND (O.UOOFINAL IS NULL OR O.UOOFINAL >= :DTI)");
            break;
        case FiltroResponsaveis::Nenhum:
            // Keeps the WHERE complete, so that the unit filter can follow with its AND.
            sql += QStringLiteral("1 = 1");
            break;
        }
        if (ordenadoresPorUnidade())
            sql += QStringLiteral(" AND G.UOGUNIDADEGESTORA = :UG");
        // The order decides more than the numbers: the last officer staged becomes the default
        // CPF, and the first of two duplicates is the one kept.
        sql += m_regras.ordenadoresPorPessoa ? QStringLiteral(" ORDER BY O.UOOPESSOA, O.UOOINICIO, O.UOOORGAO, O.UOOUNIDADE")
                                             : QStringLiteral(" ORDER BY O.UOOORGAO, O.UOOUNIDADE, O.UOOINICIO, O.UOOPESSOA");
        platform::Query q = m_db.query(sql);
        q.bind(parametros(sql)).exec();
        m_ctx.PastaArquivo = PastaSaidaEcontas(m_ctx.controles.pasta);
        m_ctx.controles.progressoEtapa = 0;
        m_ctx.RegistroAtual = 1;
        // The counter holds the last number used; this moves it to the first free one. From 0, the
        // first officer gets 1, and after three rows it stands at 4, the first accountant's
        // number.
        ++m_ctx.ContadorSequencial;
        bool algum = false;
        while (q.next()) {
            algum = true;
            progresso();
            RegistroEcontas r = base(q.text(QStringLiteral("UNDCODORGAOTCMPA")), QStringLiteral("1"));
            pessoa(q, m_regras.enderecoOrdenadorCortado, r, m_regras.bairroOrdenadorCortado);
            const QDate inicio = q.value(QStringLiteral("UOOINICIO")).toDate();
            const QDate fim = q.value(QStringLiteral("UOOFINAL")).toDate();
            // With inicioOrdenadorNoPeriodo only an earlier start is moved: for a period from 1
            // January, a start in the previous June gives 01 January, one on 10 February stays.
            r.define(QStringLiteral("DATA_INICIAL"),
                     dataTexto(m_regras.periodoOrdenador
                                       || (m_regras.inicioOrdenadorNoPeriodo && inicio < m_ctx.DataInicial)
                                   ? m_ctx.DataInicial
                                   : inicio));
            // For a period ending 30 April, an end of 10 March is kept, while an open term or an
            // end of 31 December gives 30 April. With fimOrdenadorRegistrado the 31 December
            // stays.
            const bool fimDoTermo = !m_regras.periodoOrdenador && fim.isValid()
                                    && (m_regras.fimOrdenadorRegistrado
                                        || (m_regras.fimOrdenadorDoTermo && fim <= m_ctx.DataFinal));
            r.define(QStringLiteral("DATA_FINAL"), dataTexto(fimDoTermo ? fim : m_ctx.DataFinal));
            r.define(QStringLiteral("CARGO"), q.text(QStringLiteral("CARDESCRICAO")));
            r.define(QStringLiteral("EMAIL"), q.text(QStringLiteral("PESEMAIL")));
            const QString pessoaCodigo = q.text(QStringLiteral("UOOPESSOA"));
            if (r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")).isEmpty())
                achado(QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"), QString(),
                       QStringLiteral("Código da Unidade no TCM Inválidos"), q.text(QStringLiteral("UNDCODORGAOTCMPA")),
                       q.text(QStringLiteral("UNDUNIFICADO")), 0);
            // A number made of blanks counts as missing. This and the issue date are tested for
            // officers alone, and the row is staged even so.
            if (r.texto(QStringLiteral("FONE_RESIDENCIAL")).trimmed().isEmpty())
                achado(QStringLiteral("Ordenador"), QStringLiteral("Ordenador"), QStringLiteral("Telefone Fixo"),
                       QStringLiteral("Campo sem dados"), QString(), pessoaCodigo, 0);
            if (r.texto(QStringLiteral("DATA_EMISSAO")).isEmpty())
                achado(QStringLiteral("Ordenador"), QStringLiteral("Ordenador"), QStringLiteral("Data Emissão RG"),
                       QStringLiteral("Campo sem dados"), QString(), pessoaCodigo, 0);
            grava(r, true);
        }
        // Tells of an empty query, not of rows dropped as duplicates or refused.
        if (!algum)
            semPessoas(m_regras.semOrdenadores);
    }

    // The officers' pass in outline, for signatures: the counter goes on from where that pass left
    // it, unless the variant starts again from 0.
    void contadores()
    {
        // With a total of 1 the bar is full from the first row on: a count of 2 gives 200, capped
        // at 100.
        m_ctx.TotalRegistros = 1;
        // The first accountant then gets number 0, as this pass does not move the counter on
        // before its loop as the officers' does.
        if (m_regras.contadoresDoZero)
            m_ctx.ContadorSequencial = 0;
        m_ctx.controles.etapa =
            m_regras.legendaUnica ? QStringLiteral("Registro Tipo 010:") : QStringLiteral("Registro Tipo 010 Contadores");
        m_ctx.atualizaTela();
        // The path from managing unit to budget units gives one row per linked budget unit for
        // each signature. Units with the same body code collapse into one row in grava; a managing
        // unit without a linked unit gives none.
        QString sql = QStringLiteral(
            "SELECT A.UGAUNIDADEGESTORA, A.UGAINICIO, A.UGAFINAL, U.UNDCODORGAOTCMPA, P.* "
            "FROM UNIDADEGESTORAASSINATURA A "
            "JOIN UND_ORC_UND_GES G ON G.UOGUNIDADEGESTORA = A.UGAUNIDADEGESTORA "
            "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
            "LEFT JOIN PESSOA P ON P.PESCOD = A.UGAPESSOA WHERE A.UGATIPO = 1");
        switch (m_regras.filtroContadores) {
        case FiltroResponsaveis::EmExercicio:
            // A signature without a start counts from any day.
            sql += QStringLiteral(" AND (A.UGAINICIO IS NULL OR A.UGAINICIO <= :DTF) AND (A.UGAFINAL IS NULL OR "
                                  "A.UGAFINAL >= :DTI)");
            break;
        // Nothing to add: the WHERE already holds the signature type, so the unit filter can
        // follow directly.
        case FiltroResponsaveis::Nenhum:
            break;
        }
        if (contadoresPorUnidade())
            sql += QStringLiteral(" AND G.UOGUNIDADEGESTORA = :UG");
        sql += QStringLiteral(" ORDER BY A.UGAUNIDADEGESTORA, U.UNDCODORGAO, U.UNDCODIGO, A.UGAINICIO, A.UGACOD");
        platform::Query q = m_db.query(sql);
        q.bind(parametros(sql)).exec();
        m_ctx.controles.progressoEtapa = 0;
        m_ctx.RegistroAtual = 1;
        bool algum = false;
        while (q.next()) {
            algum = true;
            progresso();
            RegistroEcontas r = base(q.text(QStringLiteral("UNDCODORGAOTCMPA")), QStringLiteral("2"));
            pessoa(q, m_regras.enderecoContadorCortado, r);
            const QDate fim = q.value(QStringLiteral("UGAFINAL")).toDate();
            // A signature without a start gives an empty text here, unless the variant uses the
            // period's dates.
            r.define(QStringLiteral("DATA_INICIAL"), dataTexto(m_regras.periodoContador
                                                                   ? m_ctx.DataInicial
                                                                   : q.value(QStringLiteral("UGAINICIO")).toDate()));
            // Unlike the officer's, this end is not compared with the period: 31 December is kept
            // even when the period ends on 30 April.
            r.define(QStringLiteral("DATA_FINAL"),
                     dataTexto(!m_regras.periodoContador && m_regras.fimContadorDoTermo && fim.isValid() ? fim
                                                                                                     : m_ctx.DataFinal));
            r.define(QStringLiteral("CARGO"), QString());
            r.define(QStringLiteral("EMAIL"), q.text(QStringLiteral("PESEMAIL")));
            if (r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")).isEmpty())
                achado(QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE ORCAMENTARIA"), QString(),
                       QStringLiteral("Código da Unidade no TCM Inválidos"), q.text(QStringLiteral("UNDCODORGAOTCMPA")),
                       q.text(QStringLiteral("UGAUNIDADEGESTORA")), 0);
            grava(r, false);
        }
        if (!algum)
            semPessoas(m_regras.semContadores);
    }

    // 7.-8. The default CPFs: the last row of each kind by number.
    void padroes()
    {
        // Reads the staged table instead of this run's rows, so rows of the same period staged
        // earlier count too, even when this run inserted nothing. The numbers are filled with
        // zeros, so their text order follows their value.
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT CPF, IND_TIPO_CARGO FROM REG010 WHERE REG000 = :PERIODO ORDER BY SEQUENCIAL"));
        q.bind(QStringLiteral("PERIODO"), m_periodo).exec();
        bool ordenador = false;
        bool contador = false;
        while (q.next()) {
            const QString cargo = q.text(QStringLiteral("IND_TIPO_CARGO")).trimmed();
            const QString cpf = q.text(QStringLiteral("CPF")).trimmed();
            if (cargo == QLatin1String("1")) {
                // Overwritten on each row of the kind, which leaves the CPF of the highest number.
                m_ctx.CpfOrdenadorPadrao = cpf;
                ordenador = true;
            } else if (cargo == QLatin1String("2")) {
                m_ctx.CpfContadorPadrao = cpf;
                contador = true;
            }
        }
        m_ctx.atualizaTela();
        // Shows the message, then aborts, so with both kinds missing the accountants' message
        // comes first.
        const auto para = [](const QString &texto) {
            platform::prompt().message(QStringLiteral("Informação"), texto, platform::PromptIcon::Information);
            platform::silentAbort();
        };
        // Tested after the loop, so a default CPF found for the other kind is already in the
        // context when the run stops.
        if (!contador)
            para(QStringLiteral("Arquivo Sem Registro de Contadores "));
        if (!ordenador)
            para(QStringLiteral("Arquivo Sem Registro de Ordenadores "));
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    // Must stay declared before m_periodo and m_gravadas: members are set up in this order, and
    // the constructor's body needs the rules for its keys.
    const RegrasResponsaveis m_regras;
    const QString m_periodo;
    platform::Query m_insere;
    // Keys of the rows known to be in REG010: those found at the start and those inserted since.
    QSet<QString> m_gravadas;
};

}

// The object lives for this call alone; what remains afterwards is in the database and in ctx: the
// counter, the default CPFs, the folder and the progress.
void ResponsaveisEcontas(ContextoEcontas &ctx, Database &db, VarianteResponsaveisEcontas variante)
{
    Responsaveis(ctx, db, variante).executa();
}
