/*
 * Produces the eight record kinds of the yearly budget. Each step builds a record description with
 * its source query, elements and callbacks, then hands it to the record writer, which stages rows
 * in the history table and writes the file. The order of steps matters: units look up the organs
 * staged before them, and revenue and expense look up the staged units. The expense total must be
 * set before the law step, which stores it, and the category step, which registers it. The finding
 * count is shared: steps 2 and 3 clear it, step 4 onwards raises it, and steps 5 to 8 keep their
 * files back while it is above zero.
 */
#include "SimOrcamentoAnual.h"

#include "platform/Text.h"
#include "platform/Documents.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"

// The record steps of the yearly budget submission, on the record-writer frame.
namespace {

// percentual% of total, rounded half away from zero to 1/10000.
Currency percentualDe(const Currency &percentual, const Currency &total)
{
    // The product of two 64-bit amounts can exceed 64 bits, so it is kept in 128. It carries the
    // unit scale twice; the divisor removes one scale and the hundred of the percentage. For 10%
    // of 1234.5678 the units are 100000 and 12345678, the divisor is 1000000, and the quotient
    // 1234567 leaves a remainder of 800000.
    const __int128 produto = static_cast<__int128>(percentual.units()) * total.units();
    const __int128 divisor = static_cast<__int128>(Currency::fromInteger(1).units()) * 100;
    __int128 q = produto / divisor;
    const __int128 r = produto % divisor;
    // Integer division truncates toward zero and the remainder takes the sign of the product,
    // hence one branch for each sign. In the example above twice 800000 passes the divisor, so
    // 1234567 becomes 1234568, that is 123.4568. An exact half moves away from zero on both sides.
    if (r * 2 >= divisor)
        ++q;
    else if (r * 2 <= -divisor)
        --q;
    // Narrowing back to 64 bits holds for a percentage between -100 and 100, because the result is
    // then no larger than the total itself. A much larger percentage of a very large total would
    // not have that guarantee.
    return Currency::fromUnits(static_cast<std::int64_t>(q));
}

// --- Elements of the submission's kinds --------------------------------------

// A field of the row's source row (staging and shape A lines only).
QString campoOrigem(const RegistroSim &r, const QString &campo)
{
    // Dereferences the source row without a check, so callers may use it just where the row being
    // handled still has its source: while staging, in the checks, and in line elements of the
    // shape A steps.
    return r.origem()->text(campo);
}

// True for the extra "AA" row that the organ and unit queries append. It needs the PSEUDO column,
// which those two queries select and the other steps' queries do not.
bool pseudoRegistro(const RegistroSim &r)
{
    return r.origem()->integer(QStringLiteral("PSEUDO")) != 0;
}

// Line-only elements: a source field as it is, "0" followed by it, a staged
// column cleaned by RemoveCaracteresInvalidos, a staged amount in cents form.
ElementoSim linhaDoCampo(const QString &campo)
{
    return elemento::linha(FormaLinhaSim::Texto,
                 [campo](ExecucaoRegistroSim &, const RegistroSim &r) { return QVariant(campoOrigem(r, campo)); });
}

// The zero is put in front unconditionally: "33334444" becomes "033334444", and an empty phone or
// fax gives a lone "0". It reads the source row, so the full registry text reaches the line even
// where the stored column is cut short.
ElementoSim linhaComZero(const QString &campo)
{
    return elemento::linha(FormaLinhaSim::Texto,
                 [campo](ExecucaoRegistroSim &, const RegistroSim &r) { return QVariant(u'0' + campoOrigem(r, campo)); });
}

// Reads the staged column, not the source row, so it also works outside shape A. It is paired with
// a staged-only element of the same column: the table keeps the registry's text and the file gets
// the cleaned one. Dropping either half of the pair loses the table value or the field of the
// line.
ElementoSim limpo(const QString &coluna)
{
    return elemento::linha(FormaLinhaSim::Texto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(RemoveCaracteresInvalidos(r.text(coluna)));
    });
}

// The line half of a staged amount, again read from the staged column. The column itself is stored
// as an amount by a separate staged-only element, so the text form with the point never reaches
// the table.
ElementoSim centavos(const QString &coluna)
{
    return elemento::linha(FormaLinhaSim::Bruto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(ValorCentavosOrcamentoSim(r.money(coluna)));
    });
}

// The group and detail code of a resource source: from the 2019 exercise on
// the code's first character and the nine after it, before that the source
// registry's FONVINCULACAO and FONESPECIFICACAO.
ElementoSim grupoFonteOrcamento(const QString &coluna, const QString &campoCodigo)
{
    // With exercise 2019 or later, code "1234567890" gives group "1" here and detail "234567890"
    // in the companion element below. Both must switch at the same exercise, or a row would mix
    // the code's group with the registry's detail. The source query has to select FONVINCULACAO
    // and FONESPECIFICACAO for the earlier exercises.
    return elemento::texto(coluna, [campoCodigo](ExecucaoRegistroSim &e, const RegistroSim &r) {
        return QVariant(e.contexto().Exercicio >= 2019 ? campoOrigem(r, campoCodigo).left(1)
                                                       : campoOrigem(r, QStringLiteral("FONVINCULACAO")));
    });
}

ElementoSim especificaFonteOrcamento(const QString &coluna, const QString &campoCodigo)
{
    // Takes at most nine characters from the second one on; whatever follows the tenth is dropped,
    // and a code of one character gives an empty detail.
    return elemento::texto(coluna, [campoCodigo](ExecucaoRegistroSim &e, const RegistroSim &r) {
        return QVariant(e.contexto().Exercicio >= 2019 ? campoOrigem(r, campoCodigo).mid(1, 9)
                                                       : campoOrigem(r, QStringLiteral("FONESPECIFICACAO")));
    });
}

// A kind of the submission: its code and the municipality (staged only), the
// exercise, its own elements, then the competence 00YYYY. A line that takes
// the exercise from the window rather than from the row keeps the stored one
// out of it.
std::vector<ElementoSim> elementosOrcamento(const QString &prefixo, const QString &codigo, bool exercicioDaJanela,
                                            std::initializer_list<ElementoSim> proprios)
{
    std::vector<ElementoSim> r = elemento::cabecalho(prefixo, codigo);
    const QString coluna = prefixo + QStringLiteral("_EXERCICIO");
    // Two elements stand for one field here: the staged one stores the row's exercise, the
    // line-only one writes the window's year followed by "00", so year 2024 gives 202400. The
    // category and project steps ask for this; the other six let one element serve both table and
    // line.
    if (exercicioDaJanela) {
        r.push_back(elemento::gravado(elemento::exercicio(coluna)));
        r.push_back(elemento::linha(FormaLinhaSim::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
            return QVariant(e.contexto().anoCompetencia() + QStringLiteral("00"));
        }));
    } else {
        r.push_back(elemento::exercicio(coluna));
    }
    // The kind's own elements keep the order of the caller's list, and the competence is appended
    // after them. Moving an element in a step's list therefore moves its field in the file.
    r.insert(r.end(), proprios);
    r.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    return r;
}

// 1 when the unit (organ and unit expressions of the source) is in SIM_UO104
// under the competence :COMPETENCIA, as UNIDADE_NO_HISTORICO.
QString unidadeNoHistoricoSql(const QString &orgao, const QString &unidade)
{
    // The two arguments are pasted into the SQL as text, so they must be column expressions
    // written in the code, not data. The competence stays a parameter, and a query that includes
    // this fragment has to bind COMPETENCIA, as the category, project and element steps do.
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM SIM_UO104 UH WHERE UH.UO_CODIGO_ORGAO = %1 AND "
                          "UH.UO_CODIGO_UNIDADE = %2 AND UH.UO_COMPETENCIA = :COMPETENCIA) THEN 1 ELSE 0 END "
                          "AS UNIDADE_NO_HISTORICO")
        .arg(orgao, unidade);
}

// Works for rows whose query includes the fragment above. The revenue step has no such column and
// tests its unit type for null instead.
bool unidadeNoHistorico(const RegistroSim &r)
{
    return r.origem()->integer(QStringLiteral("UNIDADE_NO_HISTORICO")) != 0;
}

}

// --- The record steps ------------------------------------------------------------

// One step of the submission on the record-writer frame: its own file name
// <KK><YYYY>01.<EXT> in the output folder, saved even without a line and
// registered with the kind's title and line count.
DescricaoRegistroSim GeracaoOrcamentoSim::descricao(const TipoArquivoSim &tipo, const QString &titulo,
                                                    const QString &passo, const QString &tabela)
{
    // Sets the defaults common to the eight steps. A step that needs something else overwrites the
    // member after this call; a replaced callback loses the default one entirely, so anything
    // still needed from it has to be repeated there.
    DescricaoRegistroSim d;
    d.arquivo = tipo;
    d.titulo = titulo;
    d.passo = passo;
    d.tabela = tabela;
    // The history column is derived from the prefix, DO giving DO_COMPETENCIA, so a table's
    // competence column must follow that pattern. The stored value is "00" plus the year, 002024
    // for 2024, while the exercise turns the two parts round: 202400.
    d.colunaCompetencia = tipo.prefixo + QStringLiteral("_COMPETENCIA");
    d.competencia = competencia();
    d.destino = DestinoArquivoSim::Proprio;
    d.registraSemLinhas = true;
    d.nomeArquivo = NomeArquivoOrcamentoSim(tipo.prefixo, ano().toInt(), tipo.extensao);
    // The name is copied into the callback because the type passed in is a temporary at the call
    // sites and is gone by the time the writer registers the file. Capturing the parameter by
    // reference would leave it dangling.
    d.registra = [this, nome = tipo.nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas());
    };
    d.aoIniciar = [this](ExecucaoRegistroSim &) { m_ctx.progressoItens(0, 0); };
    d.fimDoPasso = [this](ExecucaoRegistroSim &) { fimDeEtapa(); };
    return d;
}

// The expense files are held back once the run has counted a finding.
void GeracaoOrcamentoSim::retemComAchados(DescricaoRegistroSim &d)
{
    // The count is read when the writer asks, not when the description is built, so findings made
    // during the step itself hold its file back too. Since nothing clears the count after step 3,
    // a finding in the revenue step withholds the files of steps 5 to 8 as well.
    d.retemArquivo = [this](ExecucaoRegistroSim &) { return m_achados > 0; };
}

// Logs first and counts afterwards, so if the logging throws, the finding is not counted. A caller
// that must count in that case has to do it by itself, as the programme step does.
void GeracaoOrcamentoSim::achadoContado(const QString &tabela, const QString &relacao, const QString &campo,
                                        int linha, const QString &erro, const QString &ocorrencia1,
                                        const QString &ocorrencia2)
{
    achado(tabela, relacao, campo, linha, erro, ocorrencia1, ocorrencia2);
    ++m_achados;
}

// --- Step 1: budget law ---------------------------------------------------------

void GeracaoOrcamentoSim::passoLei()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("200"), QStringLiteral("DO"), QStringLiteral("ORC"),
                                        QStringLiteral("DADOS DO ORÇAMENTO"), QString(), QString()},
                                       QStringLiteral("Dados do Orçamento"), QStringLiteral("1/8"),
                                       QStringLiteral("SIM_DO200"));
    // The law's file goes unregistered when no line was written, unlike the other steps, which
    // take the default of the common description.
    d.registraSemLinhas = false;
    // Replaces the default start callback, so the progress reset is repeated here. An empty
    // LEIMUNICIPAL ends the whole run through para, which does not return; no later step is
    // reached.
    d.aoIniciar = [this](ExecucaoRegistroSim &) {
        m_ctx.progressoItens(0, 0);
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM LEIMUNICIPAL")))
            para(QStringLiteral("Falta Informar Dados da Lei Orçamentária Anual-LOA. "));
    };
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM LEIMUNICIPAL"), {}}; };
    // A law without a number stays null, for the table's key to refuse it.
    ElementoSim numero = elemento::texto(QStringLiteral("DO_NUMERO_LEI"), QStringLiteral("LEINUMERO"));
    numero.tipo = TipoElementoSim::Original;
    // The total fixed is the expense total held by the object, not a column of the law. It must
    // have been set by the checks or by defineDespesaTotal before this step; otherwise the law is
    // stored with the initial amount and the supplement is computed from it.
    d.elementos = elementosOrcamento(
        QStringLiteral("DO"), QStringLiteral("200"), false,
        {numero,
         elemento::valor(QStringLiteral("DO_TOTAL_FIXADO"),
                         [this](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant::fromValue(m_despesa); }),
         elemento::valor(QStringLiteral("DO_PERCENT_SUPEMENTA"), QStringLiteral("LEIPERCENTUAL")),
         elemento::valor(QStringLiteral("DO_VALOR_TOTAL_SUPLEMENTA"),
                         [this](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Uses the percentage already staged by the element listed just
                             // before, so the two must keep this order. With a total of 200000.00
                             // and a percentage of 25 the authorised supplement is 50000.00.
                             return QVariant::fromValue(
                                 percentualDe(r.money(QStringLiteral("DO_PERCENT_SUPEMENTA")), m_despesa));
                         }),
         elemento::data(QStringLiteral("DO_DATA_ENVIO"), QStringLiteral("LEIDATAENVIOCAM")),
         elemento::data(QStringLiteral("DO_DATA_APROVA"), QStringLiteral("LEIDATAAPROVACAM")),
         elemento::data(QStringLiteral("D0_DAT_PUBLICACAO"), QStringLiteral("LEIDATA"))});
    // A law already in the table is reported as a warning, any other refusal as an error with the
    // database's own text. Neither raises the finding count, so a refused law does not by itself
    // hold the expense files back.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &lei, const ColunasSim &,
                           const QString &textoBanco, int n) -> std::optional<AchadoSim> {
        const QString numero = lei.text(QStringLiteral("LEINUMERO"));
        const QString gestor = QStringLiteral("Gestor");
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return AchadoSim{OcorrenciaAviso, gestor, gestor, QString(), QStringLiteral("Registro já Existe no Banco"),
                             numero, numero, n};
        return AchadoSim{OcorrenciaErro, gestor, gestor, QString(), textoBanco, numero, numero, n};
    };
    // Picks the folder for entity types above 2 and records in the context that the alternate one
    // was used. The flag is raised just when a folder was found, so it stays untouched when the
    // file falls back to the output folder. The other seven steps set no folder callback.
    d.pasta = [this](ExecucaoRegistroSim &) {
        if (m_ctx.TipoEntidadeSim > 2) {
            // Without an alternate folder yet the file stays in the output folder.
            const QString alternativa = PastaAlternativaSimDe(m_ctx);
            if (!alternativa.isEmpty()) {
                m_ctx.GravouPastaAlternativa = true;
                return alternativa;
            }
        }
        return m_ctx.PastaSaida;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 2 and 3: organs and units -----------------------------------------------

void GeracaoOrcamentoSim::passoOrgaos()
{
    // A prefeitura gets the extra "AA" organ and has its organ types counted. The counters below
    // are held by reference in the callbacks, which is sound because the writer runs before this
    // method returns; the description must not outlive it.
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;

    DescricaoRegistroSim d = descricao({QStringLiteral("103"), QStringLiteral("OR"), QStringLiteral("BAS"),
                                        QStringLiteral("ORGAOS"), QString(), QString()},
                                       QStringLiteral("Órgãos Municipais"), QStringLiteral("2/8"),
                                       QStringLiteral("SIM_OR103"));
    // Shape A is set in the four steps whose check looks up the step's own history table: organs,
    // units, programmes and elements. The others keep the default shape.
    d.forma = FormaEscritorSim::A;
    // RDB$DATABASE always has one row, and the left join on a condition that is always true keeps
    // that row even when no organ has type 03. The "AA" organ is therefore always produced for a
    // prefeitura, with null contacts in that case.
    d.origem = [prefeitura](const SimContexto &) {
        QString sql = QStringLiteral("SELECT 0 AS PSEUDO, ORGCODIGO, ORGTIPOUNIDADEADM, ORGNOME, ORGCNPJ, ORGENDERECO, "
                                     "ORGCEP, ORGFONE, ORGFAX, ORGEMAIL FROM ORGAO");
        // A prefeitura's own organ "AA" comes last, with the contacts of its
        // first organ of type 03 (empty without one).
        if (prefeitura)
            sql += QStringLiteral(" UNION ALL SELECT 1, 'AA', '00', 'Prefeitura Municipal', P.ORGCNPJ, P.ORGENDERECO, "
                                  "P.ORGCEP, P.ORGFONE, P.ORGFAX, P.ORGEMAIL FROM RDB$DATABASE LEFT JOIN "
                                  "(SELECT FIRST 1 * FROM ORGAO WHERE ORGTIPOUNIDADEADM = '03') P ON 1 = 1");
        return ConsultaSim{sql, {}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("OR"), QStringLiteral("103"), false,
        {elemento::texto(QStringLiteral("OR_CODIGO_ORGAO"), QStringLiteral("ORGCODIGO")),
         elemento::texto(QStringLiteral("OR_TIPO_UNIDADE"), QStringLiteral("ORGTIPOUNIDADEADM")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_NOME"), QStringLiteral("ORGNOME"))),
         limpo(QStringLiteral("OR_NOME")),
         elemento::texto(QStringLiteral("OR_CNPJ"), QStringLiteral("ORGCNPJ")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_ENDERECO"), QStringLiteral("ORGENDERECO"))),
         limpo(QStringLiteral("OR_ENDERECO")),
         elemento::texto(QStringLiteral("OR_CEP"), QStringLiteral("ORGCEP")),
         // The table keeps 11 characters of the phone, the file all of them.
         elemento::gravado(elemento::texto(QStringLiteral("OR_FONE"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(campoOrigem(r, QStringLiteral("ORGFONE")).left(11));
                                           })),
         linhaComZero(QStringLiteral("ORGFONE")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_FAX"), QStringLiteral("ORGFAX"))),
         linhaComZero(QStringLiteral("ORGFAX")),
         elemento::texto(QStringLiteral("OR_EMAIL"), QStringLiteral("ORGEMAIL"))});
    // Returning false leaves the organ out. An organ already stored under this competence is
    // dropped before the checks and the counters, so a code that appears twice is checked and
    // counted once. Findings on address, postal code or CNPJ do not drop the organ.
    d.verifica = [&, this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString codigo = r.text(QStringLiteral("OR_CODIGO_ORGAO"));
        if (e.existe(QStringLiteral("SIM_OR103"),
                     {{QStringLiteral("OR_CODIGO_ORGAO"), codigo}, {QStringLiteral("OR_COMPETENCIA"), competencia()}}))
            return false;
        if (!pseudoRegistro(r)) {
            const QString endereco = r.text(QStringLiteral("OR_ENDERECO"));
            const QString cep = r.text(QStringLiteral("OR_CEP"));
            const QString cnpj = r.text(QStringLiteral("OR_CNPJ"));
            const QString t = QStringLiteral("103");
            if (endereco.trimmed().size() < 10)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Endereço - Campo com tamanho menor do que o tamanho mínimo"), endereco, codigo);
            if (cep.trimmed().size() < 8)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("CEP - Campo com tamanho menor do que o tamanho mínimo"), cep, codigo);
            if (!cgc(cnpj))
                achado(t, t, QStringLiteral("10"), contagem, QStringLiteral("CNPJ - Campo Inválido"), cnpj, codigo);
            ++contagem;   // the "AA" organ's line is not counted
        }
        // The "AA" row is included in this count although it skipped the checks above. It brings
        // type "00" itself, so a registry organ that also has "00" makes the count 2 and leads to
        // the finding on the number of prefeitura units.
        const QString tipo = r.text(QStringLiteral("OR_TIPO_UNIDADE"));
        if (tipo == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipo == QLatin1String("02"))
            ++tipoCamara;
        return true;
    };
    // The type counts are meaningful just after the last source row, so they are judged here and
    // not row by row. Other entity types have no "AA" organ and skip the test.
    d.aposOrigem = [&, this](ExecucaoRegistroSim &) {
        if (prefeitura)
            verificaUnidadesPorTipo(QStringLiteral("103"), tipoPrefeitura, tipoCamara, contagem);
    };
    // Registers the step's own counter in place of the writer's line count: five registry organs
    // plus "AA" are six lines, registered as 5.
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("ORGAOS"), contagem);
    };
    // Clears the count so that nothing found up to here keeps the expense files back. The unit
    // step does the same, which makes the revenue step the first one whose findings matter to
    // them.
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Exactly one unit of the prefeitura's type and one of the câmara's are allowed.
void GeracaoOrcamentoSim::verificaUnidadesPorTipo(const QString &tabela, int tipoPrefeitura, int tipoCamara,
                                                  int linha)
{
    // Zero is reported as well as two or more. Field "5" marks the prefeitura count and "10" the
    // câmara count, and both findings can come from one call.
    if (tipoPrefeitura != 1)
        achado(tabela, tabela, QStringLiteral("5"), linha,
               QStringLiteral("Número de unidades tipo PREFEITURA difere do permitido"), QString(), QString());
    if (tipoCamara != 1)
        achado(tabela, tabela, QStringLiteral("10"), linha,
               QStringLiteral("Número de unidades tipo CÂMARA difere do permitido"), QString(), QString());
}

// Stages the budget units that revenue, category, project and element rows are checked against. A
// unit left out here is reported by those later steps as not located, so changing what is skipped
// changes their findings too.
void GeracaoOrcamentoSim::passoUnidades()
{
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;

    DescricaoRegistroSim d = descricao({QStringLiteral("104"), QStringLiteral("UO"), QStringLiteral("BAS"),
                                        QStringLiteral("UNIDADES ORCAMENTARIAS"), QString(), QString()},
                                       QStringLiteral("Unidades Orçamentárias"), QStringLiteral("3/8"),
                                       QStringLiteral("SIM_UO104"));
    d.forma = FormaEscritorSim::A;
    d.origem = [prefeitura](const SimContexto &) {
        // The stored type replaces the prefeitura's "00" by "03"; the file
        // keeps the registry's. FIXADO: the unit's appropriations.
        QString sql = QStringLiteral(
            "SELECT 0 AS PSEUDO, U.UNDCODORGAO, U.UNDCODIGO, U.UNDUNIFICADO, U.UNDNOME, U.UNDTIPOUNIDADEADM, "
            "CASE WHEN U.UNDTIPOUNIDADEADM = '00' THEN '03' ELSE U.UNDTIPOUNIDADEADM END AS TIPO_GRAVADO, "
            "U.UNDTIPOADM, CAST(CASE WHEN U.UNDTIPOADM = 2 THEN 'I' ELSE 'D' END AS VARCHAR(1)) AS ADMINISTRACAO, "
            "(SELECT SUM(D.DOTVALOR) FROM DOTACOES D WHERE D.DOTCODORGAO = U.UNDCODORGAO AND "
            "D.DOTCODUNIDADE = U.UNDCODIGO) AS FIXADO FROM UNIDADEORCAMENTARIA U");
        // A prefeitura's own unit "AA"/"AA" comes last, with the UNDTIPOADM of
        // the last unit read.
        if (prefeitura)
            sql += QStringLiteral(
                " UNION ALL SELECT 1, 'AA', 'AA', CAST(NULL AS VARCHAR(4)), 'Prefeitura Municipal', '00', '00', "
                "(SELECT FIRST 1 L.UNDTIPOADM FROM UNIDADEORCAMENTARIA L ORDER BY L.UNDCODORGAO DESC, "
                "L.UNDCODIGO DESC), 'D', CAST(NULL AS NUMERIC(18,4)) FROM RDB$DATABASE");
        // The union is sorted by position: PSEUDO first, which is 0 for registry units and 1 for
        // the extra one, then organ and unit code. That keeps "AA" at the end even if a registry
        // code would sort after it.
        return ConsultaSim{sql + QStringLiteral(" ORDER BY 1, 2, 3"), {}};
    };
    // The type and the kind of administration each appear twice, once for the table and once for
    // the line. A unit with UNDTIPOADM 2 is stored as 2 and written as "I"; other values are
    // written as "D".
    d.elementos = elementosOrcamento(
        QStringLiteral("UO"), QStringLiteral("104"), false,
        {elemento::texto(QStringLiteral("UO_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
         elemento::texto(QStringLiteral("UO_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
         elemento::gravado(elemento::texto(QStringLiteral("UO_TIPO_UNIDADE"), QStringLiteral("TIPO_GRAVADO"))),
         linhaDoCampo(QStringLiteral("UNDTIPOUNIDADEADM")),
         elemento::texto(QStringLiteral("UO_NOME"), QStringLiteral("UNDNOME")),
         elemento::gravado(elemento::texto(QStringLiteral("UO_TIPO_ADM"), QStringLiteral("UNDTIPOADM"))),
         linhaDoCampo(QStringLiteral("ADMINISTRACAO"))});
    // A unit is identified by organ, unit and competence; one already stored is dropped before
    // anything is checked or counted. Short names, a missing organ or a reserved type are reported
    // but leave the unit in.
    d.verifica = [&, this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString orgao = r.text(QStringLiteral("UO_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("UO_CODIGO_UNIDADE"));
        if (e.existe(QStringLiteral("SIM_UO104"), {{QStringLiteral("UO_CODIGO_ORGAO"), orgao},
                                                   {QStringLiteral("UO_CODIGO_UNIDADE"), unidade},
                                                   {QStringLiteral("UO_COMPETENCIA"), competencia()}}))
            return false;
        if (!pseudoRegistro(r)) {
            const QString nome = r.text(QStringLiteral("UO_NOME"));
            const QString unificado = campoOrigem(r, QStringLiteral("UNDUNIFICADO"));
            const QString t = QStringLiteral("104");
            // Looks for the organ among the rows staged by the organ step under the same
            // competence. Run before that step, it would report the organ of each unit as missing.
            if (!e.existe(QStringLiteral("SIM_OR103"),
                          {{QStringLiteral("OR_CODIGO_ORGAO"), orgao}, {QStringLiteral("OR_COMPETENCIA"), competencia()}}))
                achado(t, QStringLiteral("103"), QStringLiteral("4"), contagem,
                       QStringLiteral("Órgao - Não localizado na tabela de Órgãos"), orgao, unificado);
            if (nome.trimmed().size() < 5)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Nome da Unidade - Campo com tamanho menor do que o tamanho mínimo"), nome,
                       unificado);
            // Reads the type from the source row because the staged column has already turned "00"
            // into "03"; tested on the staged value, this condition could not be met by a registry
            // unit.
            if (campoOrigem(r, QStringLiteral("UNDTIPOUNIDADEADM")) == QLatin1String("00"))
                achado(t, t, QStringLiteral("6"), contagem,
                       QStringLiteral("Tipo de unidade Administrativa reservada apenas para prefeitura. "), nome,
                       unificado);
            // FIXADO is the sum of DOTVALOR over the unit's appropriations, so what counts is the
            // total: 500.00 and -500.00 give zero and the unit is left out. Being absent from the
            // history, it then makes revenue assigned to it a counted finding.
            const bool semFixacao = r.origem()->money(QStringLiteral("FIXADO")) <= Currency();
            if (semFixacao)
                erro(QStringLiteral("104-U.O."), QStringLiteral("104-U.O."), QString(), 1,
                     QStringLiteral("Unidade Orçamentária sem valor de fixação para despesa "), QStringLiteral("0,00"),
                     nome + u'-' + unificado);
            // Counted, but left out of the table and the file.
            ++contagem;
            if (semFixacao)
                return false;
        }
        // Tests the stored type, where "00" can come from the "AA" unit alone, since a registry
        // "00" was stored as "03". A câmara unit counts here if it has appropriations; without
        // them it was already left out above.
        const QString tipo = r.text(QStringLiteral("UO_TIPO_UNIDADE"));
        if (tipo == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipo == QLatin1String("02"))
            ++tipoCamara;
        return true;
    };
    d.aposOrigem = [&, this](ExecucaoRegistroSim &) {
        if (prefeitura)
            verificaUnidadesPorTipo(QStringLiteral("104"), tipoPrefeitura, tipoCamara, contagem);
    };
    // The registered number is that of the registry units checked. With 12 of them, 2 without
    // appropriations, the register receives 12 while the file holds the 10 others and the "AA"
    // line.
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("UNIDADES ORCAMENTARIAS"), contagem);
    };
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 4 to 8: revenue and expense ------------------------------------------------

void GeracaoOrcamentoSim::passoReceita()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("201"), QStringLiteral("RE"), QStringLiteral("ORC"), QString(), QString(), QString()},
                                       QStringLiteral("Orçamento Receita"), QStringLiteral("4/8"),
                                       QStringLiteral("SIM_RE201"));
    // The revenue file is saved but not registered.
    d.registra = nullptr;
    // The inner joins drop a prediction whose source or revenue nature is not in its registry;
    // NATUREZARECEITA supplies no column and is there just for that. A budget line with three
    // sources gives three rows. Zero predictions are left out, negative ones are read.
    d.origem = [this](const SimContexto &) {
        // TIPO_UNIDADE_UO: the unit's stored type, "" when it has none, null
        // when the unit is not in the history.
        return ConsultaSim{
            QStringLiteral(
                "SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCORGAO, O.ORCUNIDADE, O.ORCORGAOUNIDADE, O.ORCNOME, "
                "P.PREFONTERECURSO, P.PREVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO, "
                "(SELECT FIRST 1 COALESCE(UH.UO_TIPO_UNIDADE, '') FROM SIM_UO104 UH WHERE UH.UO_CODIGO_ORGAO = "
                "O.ORCORGAO AND UH.UO_CODIGO_UNIDADE = O.ORCUNIDADE AND UH.UO_COMPETENCIA = :COMPETENCIA) "
                "AS TIPO_UNIDADE_UO FROM ORCAMENTORECEITA O "
                "JOIN PREVISAOFONTERECEITA P ON P.PREORCAMENTORECEITA = O.ORCCOD "
                "JOIN FONTERECURSO F ON P.PREFONTERECURSO = F.FONCOD "
                "JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA WHERE P.PREVALOR <> 0"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    // A unit of the prefeitura's type is sent as "AA".
    const auto daPrefeitura = [](const char *campo) {
        // The field name is converted once into a string owned by the inner callback, so it
        // remains valid after the outer lambda has returned.
        return [campo = QString::fromLatin1(campo)](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(campoOrigem(r, QStringLiteral("TIPO_UNIDADE_UO")) == QLatin1String("00")
                                ? QStringLiteral("AA")
                                : campoOrigem(r, campo));
        };
    };
    // Cuts a piece out of the nature code. For "123456789012345" the rubric is "123456789012" and
    // the complement "345"; a code of 12 characters has an empty complement.
    const auto natureza = [](int inicio, int tamanho) {
        return [inicio, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(campoOrigem(r, QStringLiteral("ORCNATUREZARECEITA")).mid(inicio, tamanho));
        };
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("RE"), QStringLiteral("201"), false,
        {elemento::texto(QStringLiteral("RE_CODIGO_ORGAO"), daPrefeitura("ORCORGAO")),
         elemento::texto(QStringLiteral("RE_CODIGO_UNIDADE"), daPrefeitura("ORCUNIDADE")),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CODIGO_RUBRICA"), natureza(0, 12))),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CD_RUBRICA_COM"), natureza(12, 3))),
         // The rubric and its complement, as one field.
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(r.text(QStringLiteral("RE_CODIGO_RUBRICA"))
                                             + r.text(QStringLiteral("RE_CD_RUBRICA_COM")));
                         }),
         grupoFonteOrcamento(QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("PREFONTERECURSO")),
         especificaFonteOrcamento(QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("PREFONTERECURSO")),
         elemento::texto(QStringLiteral("RE_DESCRICAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The length is judged on the trimmed registry name, before cleaning.
                             // "IPTU" has four characters and gets the prefix, while a name of
                             // five or more is used as cleaned. The prefix is part of the staged
                             // column, so table and file agree.
                             const QString nome = campoOrigem(r, QStringLiteral("ORCNOME"));
                             const QString descricao = RemoveCaracteresInvalidos(nome);
                             return QVariant(nome.trimmed().size() < 5 ? QStringLiteral("Receita ") + descricao
                                                                       : descricao);
                         }),
         elemento::valor(QStringLiteral("RE_PREVISAO"), QStringLiteral("PREVALOR"))});
    // A null type means the unit is not in the history, while a unit stored without a type comes
    // back as an empty string and passes. The row is kept after the finding, but the count holds
    // back the files of the steps that follow.
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        if (r.origem()->isNull(QStringLiteral("TIPO_UNIDADE_UO")))
            achadoContado(QStringLiteral("201"), QStringLiteral("104"), QStringLiteral("5"), 0,
                          QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                          campoOrigem(r, QStringLiteral("ORCORGAOUNIDADE")),
                          campoOrigem(r, QStringLiteral("ORCNATUREZARECEITA")));
        return true;
    };
    // Rows equal in these columns add up in one stored amount: two predictions of 100.00 and 50.00
    // for the same unit, rubric and source make 150.00. The competence is among them, so a row
    // left by another competence is not added to and meets the primary key instead.
    d.acumula = DescricaoRegistroSim::Acumulo{
        {QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("RE_CODIGO_RUBRICA"),
         QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("RE_CD_RUBRICA_COM"),
         QStringLiteral("RE_COMPETENCIA")},
        QStringLiteral("RE_PREVISAO")};
    // Turns a database refusal into a finding. The columns that were to be stored supply organ,
    // unit and rubric, after any change to "AA"; the nature and source codes come from the source
    // row.
    d.recusaDetalhada = [this](ExecucaoRegistroSim &, const platform::Query &q, const ColunasSim &c,
                               const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString tabela = QStringLiteral("Orçamento Receita");
        const QString orgao = TextoColunaSim(c, QStringLiteral("RE_CODIGO_ORGAO"));
        const QString unidade = TextoColunaSim(c, QStringLiteral("RE_CODIGO_UNIDADE"));
        const QString rubrica = TextoColunaSim(c, QStringLiteral("RE_CODIGO_RUBRICA"));
        // A missing unit does not raise the count here, because the check before storing has
        // already counted it. The other two refusals are first seen here, so they raise it
        // themselves.
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("U.O."), QString(),
                             QStringLiteral("Unidade Orçamentária Inexistente"), orgao + u'-' + unidade, rubrica, 0};
        case RecusaSim::ChavePrimaria:
            // The key leaves out the competence: a row of another competence
            // refuses this one, whose line would be missing from the file.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), QStringLiteral("Registro já existe no Banco"),
                             QStringList{orgao, unidade, q.text(QStringLiteral("ORCNATUREZARECEITA")),
                                         q.text(QStringLiteral("FONVINCULACAO")),
                                         q.text(QStringLiteral("FONESPECIFICACAO"))}
                                 .join(u'-'),
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        case RecusaSim::Outra:
            // The row is lost to the file: the budget must not be sent so.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), textoBanco, orgao + u'-' + unidade,
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        }
        return std::nullopt;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Totals the appropriations by organ, unit and expense element. Several appropriations of one
// element end up in a single line, whatever their function, programme or project.
void GeracaoOrcamentoSim::passoDespesaCategoria()
{
    const QString nome = QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA");
    DescricaoRegistroSim d = descricao({QStringLiteral("202"), QStringLiteral("DE"), QStringLiteral("ORC"), nome, QString(), QString()},
                                       QStringLiteral("Despesa por Categoria Econômica"), QStringLiteral("5/8"),
                                       QStringLiteral("SIM_DE202"));
    // Has to come after the common description is built, since it adds to it. It affects the file
    // of this step and not the check, which still handles the remaining rows after the first
    // finding.
    retemComAchados(d);
    // Registers the file with the run's expense total beside the line count. That amount is the
    // one set before the steps, not a sum of the rows written here, so the two agree as long as
    // appropriations have not changed in between.
    d.registra = [this, nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas(), m_despesa);
    };
    // Sorting by organ, unit and element brings the rows that accumulate together next to each
    // other. An appropriation whose element is not in NATUREZADESPESA is lost in the join, and
    // those of zero or less are filtered out.
    d.origem = [this](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME, ")
                               + unidadeNoHistoricoSql(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
                               + QStringLiteral(" FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                                "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, "
                                                "D.DOTELEMENTO"),
                           {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("DE"), QStringLiteral("202"), true,
        {elemento::texto(QStringLiteral("DE_CODIGO_ORGAO"), QStringLiteral("DOTCODORGAO")),
         elemento::texto(QStringLiteral("DE_CODIGO_UNIDADE"), QStringLiteral("DOTCODUNIDADE")),
         elemento::texto(QStringLiteral("DE_CLASSIFICACAO"), QStringLiteral("DOTELEMENTO")),
         elemento::texto(QStringLiteral("DE_ELEMENTO"), QStringLiteral("NATNOME")),
         elemento::gravado(elemento::valor(QStringLiteral("DE_FIXADO"), QStringLiteral("DOTVALOR"))),
         elemento::linha(FormaLinhaSim::Bruto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
             // Reads the amount from the staged column rather than from the appropriation, so the
             // line shows what the table holds after accumulation.
             const Currency fixado = r.money(QStringLiteral("DE_FIXADO"));
             return QVariant(fixado > Currency() ? ValorCentavosOrcamentoSim(fixado) : QStringLiteral("0.00"));
         })});
    // Both checks can hit the same row and then count twice, which makes no difference: one
    // finding is enough to hold the file back. The row itself is kept in each case.
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        const int n = r.sequencia();
        const QString orgao = r.text(QStringLiteral("DE_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("DE_CODIGO_UNIDADE"));
        const QString elemento = r.text(QStringLiteral("DE_CLASSIFICACAO"));
        const QString natureza = r.text(QStringLiteral("DE_ELEMENTO"));
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("202"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        if (natureza.trimmed().size() < 5)
            achadoContado(QStringLiteral("202"), QStringLiteral("202"), QStringLiteral("7"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), natureza,
                          elemento);
        return true;
    };
    // Two appropriations of 1000.00 and 250.50 with the same organ, unit and element become one
    // row of 1250.50. Leaving a column out of this list would merge lines that have to stay apart.
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("DE_CODIGO_ORGAO"), QStringLiteral("DE_CODIGO_UNIDADE"),
                                               QStringLiteral("DE_CLASSIFICACAO"), QStringLiteral("DE_COMPETENCIA")},
                                              QStringLiteral("DE_FIXADO")};
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Stages the government programmes, each code once per competence. The name is checked as staged,
// before the cleaning that applies to the line.
void GeracaoOrcamentoSim::passoProgramas()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("205"), QStringLiteral("PG"), QStringLiteral("ORC"),
                                        QStringLiteral("PROGRAMAS DE GOVERNO"), QString(), QString()},
                                       QStringLiteral("Programas de Governo "), QStringLiteral("6/8"),
                                       QStringLiteral("SIM_PG205"));
    retemComAchados(d);
    d.forma = FormaEscritorSim::A;
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.elementos = elementosOrcamento(
        QStringLiteral("PG"), QStringLiteral("205"), false,
        {elemento::texto(QStringLiteral("PG_CODIGO"), QStringLiteral("PROCODIGO")),
         elemento::gravado(elemento::texto(QStringLiteral("PG_NOME"), QStringLiteral("PRONOME"))),
         limpo(QStringLiteral("PG_NOME"))});
    d.verifica = [this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString codigo = r.text(QStringLiteral("PG_CODIGO"));
        const QString nome = r.text(QStringLiteral("PG_NOME"));
        // A repeated code is skipped without a finding: the first programme read keeps its row and
        // the later one is neither checked nor written.
        if (e.existe(QStringLiteral("SIM_PG205"),
                     {{QStringLiteral("PG_CODIGO"), codigo}, {QStringLiteral("PG_COMPETENCIA"), competencia()}}))
            return false;
        if (nome.trimmed().size() < 5) {
            // Logging a finding can itself be refused by the database. A duplicate key there means
            // that the finding is already logged and is passed over; other refusals are logged in
            // turn as errors, with 100 plus the row's sequence as line, so row 7 gives 107.
            try {
                achado(QStringLiteral("205"), QStringLiteral("205"), QStringLiteral("5"), e.linhas(),
                       QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
            } catch (const DatabaseError &erroBanco) {
                if (ClassificaRecusaSim(erroBanco.message()) != RecusaSim::ChavePrimaria)
                    erro(QStringLiteral("Programas"), QStringLiteral("Programas"), QString(), 100 + r.sequencia(),
                         erroBanco.message(), codigo, codigo);
            }
            // Placed after the try block so that a short name counts even when its finding could
            // not be logged. Inside the block, a refused log entry would let the files go out.
            ++m_achados;
        }
        return true;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Writes one line per project or activity with the sum of its appropriations. The amount is
// computed by the query, so nothing accumulates in this step.
void GeracaoOrcamentoSim::passoProjetos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("203"), QStringLiteral("PA"), QStringLiteral("ORC"),
                                        QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Despesa por Projetos e Atividade"), QStringLiteral("7/8"),
                                       QStringLiteral("SIM_PA203"));
    retemComAchados(d);
    // The subquery matches on six columns, all of which must be equal; a project with no matching
    // appropriation gets a null sum. The unit test is part of the same query and takes its
    // competence from the bound parameter.
    d.origem = [this](const SimContexto &) {
        // VALOR_PA: the appropriations of the same function, subfunction,
        // organ, unit, identification and programme.
        return ConsultaSim{
            QStringLiteral("SELECT P.*, (SELECT SUM(D.DOTVALOR) FROM DOTACOES D WHERE D.DOTCODFUNCAO = P.PRJFUNCAO AND "
                           "D.DOTCODSUBFUNCAO = P.PRJSUBFUNCAO AND D.DOTCODORGAO = P.PRJORGAO AND D.DOTCODUNIDADE = "
                           "P.PRJUNIDADE AND D.DOTNUMIDENT = P.PRJNUMIDENT AND D.DOTCODPROGRAMA = P.PRJPROGRAMA) "
                           "AS VALOR_PA, ")
                + unidadeNoHistoricoSql(QStringLiteral("P.PRJORGAO"), QStringLiteral("P.PRJUNIDADE"))
                + QStringLiteral(" FROM PROJETOSATIVIDADES P"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("PA"), QStringLiteral("203"), true,
        {elemento::texto(QStringLiteral("PA_CODIGO_ORGAO"), QStringLiteral("PRJORGAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_UNIDADE"), QStringLiteral("PRJUNIDADE")),
         elemento::texto(QStringLiteral("PA_CODIGO_FUNCAO"), QStringLiteral("PRJFUNCAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_SUBFUNCAO"), QStringLiteral("PRJSUBFUNCAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_PROGRAMA"), QStringLiteral("PRJPROGRAMA")),
         elemento::texto(QStringLiteral("PA_CODIGO_PA"), QStringLiteral("PRJTIPO")),
         elemento::texto(QStringLiteral("PA_NUMERO_PA"), QStringLiteral("PRJCODIGO")),
         elemento::texto(QStringLiteral("PA_NUMERO_SUBPA"), QStringLiteral("PRJSUBCODIGO")),
         elemento::texto(QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Derives the budget type from the function code staged by an earlier
                             // element of this list, so the function must stay ahead of it.
                             return QVariant(TipoOrcamentoSim(r.text(QStringLiteral("PA_CODIGO_FUNCAO"))));
                         }),
         elemento::gravado(elemento::texto(QStringLiteral("PA_NOME_PA"), QStringLiteral("PRJNOME"))),
         limpo(QStringLiteral("PA_NOME_PA")),
         // The object, or the name when the object gives fewer than 20 characters.
         elemento::gravado(elemento::texto(QStringLiteral("PA_DESCRICAO_PA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               // The object is cut to 255 characters before
                                               // cleaning, and the limit of 20 applies to the
                                               // cleaned text. An object with 19 characters left
                                               // gives way to the project's name, one with 20 is
                                               // kept. The name is read from its staged column,
                                               // which is why that element is listed first.
                                               const QString objeto = RemoveCaracteresInvalidos(
                                                   campoOrigem(r, QStringLiteral("PRJOBJETO")).left(255));
                                               return QVariant(objeto.size() < 20 ? r.text(QStringLiteral("PA_NOME_PA"))
                                                                                  : objeto);
                                           })),
         limpo(QStringLiteral("PA_DESCRICAO_PA")),
         elemento::gravado(elemento::valor(QStringLiteral("PA_VALOR"), QStringLiteral("VALOR_PA"))),
         centavos(QStringLiteral("PA_VALOR"))});
    // The checks come before the test on the amount. A project without appropriations is therefore
    // not stored, yet a short name or an unknown unit in it is still logged, counted and enough to
    // hold back this file and the next.
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        const int n = r.sequencia();
        const QString ident = campoOrigem(r, QStringLiteral("PRJNUMIDENT"));
        const QString nome = r.text(QStringLiteral("PA_NOME_PA"));
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("203"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("PA - Não localizado na tabela de Unidades"),
                          r.text(QStringLiteral("PA_CODIGO_ORGAO")) + r.text(QStringLiteral("PA_CODIGO_UNIDADE")), ident);
        if (nome.trimmed().size() < 10)
            achadoContado(QStringLiteral("203"), QStringLiteral("203"), QStringLiteral("13"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, ident);
        // Only a project with appropriations is stored and written.
        return r.money(QStringLiteral("PA_VALOR")) > Currency();
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Breaks the appropriations down by resource source, the finest detail of the budget. Being last,
// its file depends on all that was counted since the revenue step.
void GeracaoOrcamentoSim::passoElementos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("204"), QStringLiteral("EP"), QStringLiteral("ORC"),
                                        QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Elementos por Projetos e Atividade"), QStringLiteral("8/8"),
                                       QStringLiteral("SIM_EP2004"));
    retemComAchados(d);
    d.forma = FormaEscritorSim::A;
    // An appropriation split over two sources yields two rows, each with its own DPFVALOR; one
    // with no row in DOTACOESPORFONTE yields none. NATUREZADESPESA is joined just to require that
    // the element of the split is registered.
    d.origem = [this](const SimContexto &) {
        return ConsultaSim{
            QStringLiteral(
                "SELECT D.DOTREDUZIDO, D.DOTNUMIDENT, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, "
                "D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTCODSUBPROJETO, "
                "D.DOTELEMENTO, P.DPFVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO, ")
                + unidadeNoHistoricoSql(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
                + QStringLiteral(" FROM DOTACOES D "
                                 "JOIN DOTACOESPORFONTE P ON D.DOTREDUZIDO = P.DPFREDUZIDO "
                                 "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD "
                                 "JOIN NATUREZADESPESA N ON N.NATCOD = P.DPFELEMENTO WHERE D.DOTVALOR > 0"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("EP"), QStringLiteral("204"), false,
        {elemento::texto(QStringLiteral("EP_CODIGO_ORGAO"), QStringLiteral("DOTCODORGAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_UNIDADE"), QStringLiteral("DOTCODUNIDADE")),
         elemento::texto(QStringLiteral("EP_CODIGO_FUNCAO"), QStringLiteral("DOTCODFUNCAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_SUBFUNCAO"), QStringLiteral("DOTCODSUBFUNCAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_PROGRAMA"), QStringLiteral("DOTCODPROGRAMA")),
         elemento::texto(QStringLiteral("EP_CODIGO_PA"), QStringLiteral("DOTCODTIPO")),
         elemento::texto(QStringLiteral("EP_NUMERO_PA"), QStringLiteral("DOTCODPROJETO")),
         elemento::texto(QStringLiteral("EP_NUMERO_SUBPA"), QStringLiteral("DOTCODSUBPROJETO")),
         elemento::texto(QStringLiteral("EP_ELEMENTO"), QStringLiteral("DOTELEMENTO")),
         grupoFonteOrcamento(QStringLiteral("EP_GRUPO_FONTE"), QStringLiteral("FONCOD")),
         especificaFonteOrcamento(QStringLiteral("EP_ESPECIFICA_FONTE"), QStringLiteral("FONCOD")),
         elemento::gravado(elemento::valor(QStringLiteral("EP_VALOR"), QStringLiteral("DPFVALOR"))),
         centavos(QStringLiteral("EP_VALOR"))});
    d.verifica = [this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString reduzido = campoOrigem(r, QStringLiteral("DOTREDUZIDO"));
        // The callback is optional, and calling an empty std::function throws, hence the test. The
        // number is shown before the checks, so a row that is then refused has been displayed too.
        if (m_ligacoes.mostraDotacao)
            m_ligacoes.mostraDotacao(reduzido);
        const QString elemento = r.text(QStringLiteral("EP_ELEMENTO"));
        // The key is built from staged values, so the source is compared in the group and detail
        // form of the exercise. Function, subfunction, programme and subproject are not part of
        // it: two rows that differ in those alone are treated as the same element.
        platform::Params chave;
        for (const char *coluna : {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_PA", "EP_NUMERO_PA",
                                   "EP_ELEMENTO", "EP_GRUPO_FONTE", "EP_ESPECIFICA_FONTE", "EP_COMPETENCIA"})
            chave.emplace_back(QString::fromLatin1(coluna), r.value(QString::fromLatin1(coluna)));
        // A repeated element is not added to the stored one. The first row stays, the second is
        // reported and dropped, and the count holds the file back, because the amount left out
        // would make its total fall short.
        if (e.existe(QStringLiteral("SIM_EP2004"), chave)) {
            achadoContado(QStringLiteral("204"), QStringLiteral("204"), QStringLiteral("0"), e.linhas(),
                          QStringLiteral("Elemento - Já gravado para esta unidade"),
                          campoOrigem(r, QStringLiteral("DOTNUMIDENT")) + u'-' + elemento, reduzido);
            return false;
        }
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("204"), QStringLiteral("103"), QStringLiteral("5"), e.linhas(),
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"),
                          r.text(QStringLiteral("EP_CODIGO_ORGAO")) + r.text(QStringLiteral("EP_CODIGO_UNIDADE")),
                          elemento);
        // A zero amount is logged and counted but the row is still stored. It goes through the
        // general error log, so the count has to be raised separately here; the line number is
        // again 100 plus the sequence.
        if (r.money(QStringLiteral("EP_VALOR")).isZero()) {
            erro(QStringLiteral("Despesa"), QStringLiteral("Despesa por Fonte"), QString(), 100 + r.sequencia(),
                 QStringLiteral("Registro com valor ZERO"), QStringLiteral("0,00"), reduzido);
            ++m_achados;
        }
        return true;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}
