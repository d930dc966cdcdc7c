/*
 * Describes three staged records of public works (the works, their measurements and their status
 * reports) and runs them for the window in use. Each builder returns a description holding a
 * query, ordered columns and a refusal handler, which ExecutaRegistroSim carries out. The
 * porGoverno flag selects between the per-governo form and the older window's, which lacks the
 * unit filter and the GOVERNO column. Variants start from a base description and replace parts of
 * it, some by editing its SQL text, so a change to a base query reaches them too. The Historico
 * functions rebuild lines from columns already stored.
 */
#include "ObrasSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <memory>

namespace {

// Decodes as Latin-1, one character per byte. In a UTF-8 source an accented letter takes two bytes
// and would come out as two wrong characters, so accented texts use QStringLiteral and this helper
// is for plain ASCII names.
QString c(const char *nome) { return QString::fromLatin1(nome); }

// The stored value as it is, the line's without leading and trailing blanks.
std::vector<ElementoSim> aparado(const char *coluna, const char *campo,
                                 FormaLinhaSim forma = FormaLinhaSim::Texto)
{
    const QString nome = c(coluna);
    // Two elements serve one field: the first fills the column, the second writes the line from
    // that column. With " 02 " in the source, the table keeps " 02 " and the line gets "02". The
    // line element reads the stored column by name, so the pair must keep this order.
    return {elemento::gravado(elemento::texto(nome, c(campo))),
            elemento::linha(forma, [nome](ExecucaoRegistroSim &, const RegistroSim &r) {
                return QVariant(r.text(nome).trimmed());
            })};
}

ElementoSim cortado(const char *coluna, const char *campo, int tamanho)
{
    const QString nome = c(campo);
    return elemento::texto(c(coluna), [nome, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) {
        // Cuts by characters and does not pad: with 40, a name of 52 characters loses its last 12
        // and one of 10 stays as it is.
        return QVariant(r.campo(nome).left(tamanho));
    });
}

// The works' number by the rule, from the source row's OBRCOD and OBRNUMEROSIM.
ElementoSim numeroObra(const char *coluna, RegraNumeroObraSim regra)
{
    return elemento::texto(c(coluna), [regra](ExecucaoRegistroSim &, const RegistroSim &r) {
        // Both fields are passed as variants because NumeroObraSim must tell a null OBRNUMEROSIM
        // from a zero one, a difference the text of the field could hide.
        return QVariant(NumeroObraSim(regra, r.valorCampo(c("OBRCOD")), r.valorCampo(c("OBRNUMEROSIM"))));
    });
}

// A refused insert: a row already stored is a warning, any other refusal an
// error with the database's text; both name the works by OBRCOD.
auto recusaObra(QString tabelaPrimaria, QString tabelaOutra)
{
    // The names are captured by value, since the handler lives on in the description after this
    // call returns.
    return [tabelaPrimaria, tabelaOutra](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                         const QString &mensagem, int) -> std::optional<AchadoSim> {
        // A null SIM number with the Codigo rule gives the padded code, so a works with OBRCOD 7
        // is reported as "0007" even when its line carries another number.
        const QString obra = NumeroObraSim(RegraNumeroObraSim::Codigo, origem.value(c("OBRCOD")), QVariant());
        const bool primaria = ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria;
        return AchadoSim{primaria ? OcorrenciaAviso : OcorrenciaErro,
                         primaria ? tabelaPrimaria : tabelaOutra,
                         c("Obras"),
                         QString(),
                         primaria ? QStringLiteral("Registro já Existe no Banco") : mensagem,
                         obra,
                         obra,
                         std::nullopt};
    };
}

platform::Params mesAno(const SimContexto &ctx)
{
    // These two names are the ones noMes writes into the SQL. They are bound as integers because
    // EXTRACT yields numbers.
    return {{c("MES"), ctx.mesCompetencia().toInt()}, {c("ANO"), ctx.anoCompetencia().toInt()}};
}

QString unidadesDoGoverno(const SimContexto &ctx)
{
    // The result is a join, so it must be inserted before WHERE, in a query that gives OBRAS the
    // alias O.
    return JuncaoUnidadeSim(ctx, {c("O.OBRORGAO"), c("O.OBRUNIDADE")});
}

QString noMes(const char *data)
{
    // Both uses of %1 take the same column. The outer brackets let the condition be combined with
    // OR, and a null date matches no month, so such a row is not selected. The text is also
    // searched for by the variants that edit a base query.
    return QStringLiteral("(EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(c(data));
}

// porGoverno false: the older window's form from 2015, with no unit filter,
// no governo and the works' number by its code.
DescricaoRegistroSim descricaoMO902(bool porGoverno)
{
    DescricaoRegistroSim d;
    d.arquivo = {c("902"), c("MO"), c("OSE"), QStringLiteral("Medições de Obras"), c("O"), c("12")};
    d.titulo = QStringLiteral("Medições de Obras e serviços de Engenharia");
    d.passo = c("9/57");
    d.tabela = c("SIM_MO902");
    d.colunaCompetencia = c("MO_COMPETENCIA");
    d.leituraPorGoverno = porGoverno;
    d.destino = DestinoArquivoSim::Saida;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // The measurement and its commitment are inner joins: a measurement without a commitment gives
    // no row. The three people are left joins, so a missing one leaves only blank fields. PESSOA
    // is joined three times, hence the aliases that keep the CPF and name of each role apart.
    d.origem = [porGoverno](const SimContexto &ctx) {
        return ConsultaSim{
            QStringLiteral("SELECT O.*, M.*, E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, "
                           "RE.PESCPF AS RESP_EMPRESA_CPF, RE.PESNOME AS RESP_EMPRESA_NOME, "
                           "EN.PESCPF AS ENGENHEIRO_CPF, EN.PESNOME AS ENGENHEIRO_NOME, RO.PESCPF AS RESP_OBRA_CPF "
                           "FROM OBRAS O JOIN OBRASMEDICAO M ON M.OMEOBRA = O.OBRCOD "
                           "JOIN EMPENHO E ON E.EMPCOD = M.OMEEMPENHO")
                + (porGoverno ? unidadesDoGoverno(ctx) : QString())
                + QStringLiteral(" LEFT JOIN PESSOA RE ON RE.PESCOD = M.OMERESPEMPRESA "
                                 "LEFT JOIN PESSOA EN ON EN.PESCOD = M.OMEENGENHEIRO "
                                 "LEFT JOIN PESSOA RO ON RO.PESCOD = O.OBRRESPONSAVEL WHERE ")
                + noMes("M.OMEDATA") + QStringLiteral(" ORDER BY M.OMECOD"),
            mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(c("MO"), c("902"));
    // This column takes the date on which the responsibility began, despite its name. Its line
    // form is set to Texto, the form HistoricoMedicoesObrasMO902 also uses when it writes the
    // stored column again.
    ElementoSim inicioResponsavel = elemento::data(c("MO_RESP_OBRA"), c("OBRINICIORESPONSAVEL"));
    inicioResponsavel.forma = FormaLinhaSim::Texto;
    elemento::acrescenta(d.elementos, {elemento::exercicio(c("MO_EXERCICIO"))});
    // The unit on the line is the commitment's, while the per-governo filter goes by the unit of
    // the works itself; the two need not be equal.
    elemento::acrescenta(d.elementos, aparado("MO_CODIGO_ORGAO", "EMPORGAO"));
    elemento::acrescenta(d.elementos, {elemento::texto(c("MO_CODIGO_UNIDADE"), c("EMPUNIDADE")),
                                       elemento::data(c("MO_DATA_NE"), c("EMPDATA"))});
    elemento::acrescenta(d.elementos, aparado("MO_EMPENHO", "EMPNUMERO"));
    elemento::acrescenta(
        d.elementos,
        {elemento::data(c("MO_DATA_INICIO"), c("OBRINICIO")), elemento::texto(c("MO_TIPO"), c("OBRTIPO")),
         // The number the works' OS line carries: the checks find the works by it.
         numeroObra("MO_NUMERO", porGoverno ? RegraNumeroObraSim::NumeroSim : RegraNumeroObraSim::Codigo),
         elemento::texto(c("MO_MEDICAO"), c("OMENUMEROMANUAL")), elemento::valor(c("MO_VALOR_MED"), c("OMEVALOR")),
         elemento::data(c("MO_DATA_MED"), c("OMEDATA")), elemento::texto(c("MO_CPF_MED_EMP"), c("RESP_EMPRESA_CPF")),
         cortado("MO_RESP_MED_EMP", "RESP_EMPRESA_NOME", 40),
         elemento::texto(c("MO_CPF_MED_MUN"), c("ENGENHEIRO_CPF")), cortado("MO_RESP_MED_MUN", "ENGENHEIRO_NOME", 40),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(c("E")); }),
         elemento::texto(c("MO_CPF_RESP"), c("RESP_OBRA_CPF")), inicioResponsavel,
         elemento::texto(c("MO_ART"), c("OMEART")), elemento::anoMes(c("MO_DATA_REF")),
         elemento::competencia(c("MO_COMPETENCIA")), elemento::envio()});
    // The governo column goes in only when the rows are staged per governo, in step with
    // leituraPorGoverno above.
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::governo()});
    d.recusaDetalhada = recusaObra(QStringLiteral("902-Medições de Obras"), QStringLiteral("902-Medições de Obras"));
    return d;
}

// porGoverno false: the older window's form from 2015, with no unit filter
// and no governo, every report of the competence staged anew.
DescricaoRegistroSim descricaoSO903(bool porGoverno)
{
    DescricaoRegistroSim d;
    d.arquivo = {c("903"), c("SO"), c("OSE"), QStringLiteral("OBRAS E SERVIÇOS DE ENGENHARIA"), c("O"), c("13")};
    d.titulo = QStringLiteral("Status de Obras e serviços de Engenharia");
    d.passo = c("9/57");
    d.tabela = c("SIM_SO903");
    d.colunaCompetencia = c("SO_COMPETENCIA");
    d.leituraPorGoverno = porGoverno;
    d.destino = DestinoArquivoSim::Saida;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // The governo's reports of the competence are staged anew on every run.
    d.aoIniciar = [porGoverno](ExecucaoRegistroSim &e) {
        // Old rows go before new ones are inserted, so a report changed or removed at the source
        // leaves no stale copy. The older form has no governo to go by and clears the whole
        // competence, whichever governo its rows belong to.
        if (!porGoverno) {
            e.altera(QStringLiteral("DELETE FROM SIM_SO903 WHERE SO_COMPETENCIA = :C"),
                     {{c("C"), e.contexto().Competencia}});
            return;
        }
        e.altera(QStringLiteral("DELETE FROM SIM_SO903 WHERE SO_COMPETENCIA = :C AND GOVERNO = :G"),
                 {{c("C"), e.contexto().Competencia}, {c("G"), e.contexto().GovernoAtual}});
    };
    // Each report of the month gives one row, so a works with two reports appears twice. The
    // person is a left join: a report without one is kept, and the phone rule below then falls
    // back on the entity.
    d.origem = [porGoverno](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT O.*, S.*, P.PESCOD AS RESPONSAVEL, P.PESCPF, P.PESNOME, "
                                          "P.PESTELEFONE, P.PESEMAIL "
                                          "FROM OBRAS O JOIN OBRASSTATUS S ON S.OSTOBRA = O.OBRCOD")
                               + (porGoverno ? unidadesDoGoverno(ctx) : QString())
                               + QStringLiteral(" LEFT JOIN PESSOA P ON P.PESCOD = S.OSTRESPONSAVEL WHERE ")
                               + noMes("S.OSTDATA") + QStringLiteral(" ORDER BY S.OSTCOD"),
                           mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(c("SO"), c("903"));
    elemento::acrescenta(d.elementos, {elemento::data(c("SO_DATA_INICIO"), c("OBRINICIO"))});
    elemento::acrescenta(d.elementos, aparado("SO_TIPO", "OBRTIPO"));
    // The two rules differ for a zero SIM number. With OBRCOD 12 and OBRNUMEROSIM 0, the
    // per-governo form sends "0012" and the older one "0000"; with a null SIM number both send
    // "0012".
    elemento::acrescenta(d.elementos, {numeroObra("SO_NUMERO", porGoverno ? RegraNumeroObraSim::NumeroSim
                                                                          : RegraNumeroObraSim::NumeroSimSeHouver),
                                       elemento::data(c("SO_DATA_INFORM"), c("OSTDATA"))});
    // The status is trimmed like the type above but written in the Bruto form, which
    // HistoricoStatusObrasSO903 matches with BrutoAparado.
    elemento::acrescenta(d.elementos, aparado("SO_STATUS", "OSTSTATUS", FormaLinhaSim::Bruto));
    elemento::acrescenta(d.elementos, aparado("SO_CPF_RESP", "PESCPF"));
    elemento::acrescenta(
        d.elementos,
        {cortado("SO_RESPONSA", "PESNOME", 40),
         // A phone without any digit (or no person) takes the entity's.
         elemento::texto(c("SO_FONE"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                             const QString fone = r.campo(c("PESTELEFONE"));
                             // The test looks at digits, not at blankness, so a phone such as "-"
                             // also gives way to the entity's. If the entity's has no digits
                             // either, the field stays blank.
                             if (SoNumeros(fone).isEmpty())
                                 return QVariant(SoNumeros(e.contexto().FoneEntidadeSim).left(11));
                             return QVariant(CompletaComZeros(c("00000000000"), fone.left(11)));
                         }),
         cortado("SO_EMAIL", "PESEMAIL", 30),
         elemento::texto(c("SO_OBS"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             const QString obs = r.campo(c("OSTOBSERVACAO")).left(155);
                             // An empty observation is replaced by the text of the status: "3"
                             // gives "Obra Paralisada". One made only of blanks is not empty and
                             // is kept, and a status outside 1 to 4 leaves the field blank.
                             return QVariant(obs.isEmpty() ? TextoStatusObraSim(r.campo(c("OSTSTATUS"))) : obs);
                         }),
         elemento::data(c("SO_DATA_TERMO"), c("OSTDATACONCLUSAO")),
         elemento::bruto(c("SO_TIPO_CONCLUSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The conclusion date decides: while it is null the type is "0",
                             // whatever OSTTIPOCONCLUSAO holds.
                             return QVariant(r.valorCampo(c("OSTDATACONCLUSAO")).isNull()
                                                 ? c("0")
                                                 : r.campo(c("OSTTIPOCONCLUSAO")));
                         }),
         elemento::texto(c("SO_REG_TOMBO"), c("OBSTOMBO")), elemento::competencia(c("SO_COMPETENCIA")),
         elemento::envio()});
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::governo()});
    d.recusaDetalhada = recusaObra(QStringLiteral("903- Status Obras"), QStringLiteral("903-Status Obras"));
    return d;
}

} // namespace

DescricaoRegistroSim DescricaoObrasAntiga2015OS901()
{
    // Starts from the per-governo form to get its wider set of columns, then drops the governo
    // itself. The query comes from the other form, further down, because this window has no unit
    // filter.
    DescricaoRegistroSim d = DescricaoObrasSim(true);
    d.leituraPorGoverno = false;
    d.contadorInicial = 100;
    std::erase_if(d.elementos, [](const ElementoSim &e) { return e.coluna == QLatin1String("GOVERNO"); });
    // Three passes: the works begun in the month, those with a commitment of
    // the month and those with a measurement of the month, one row per
    // commitment or measurement.
    auto passo = std::make_shared<int>(1);
    d.grupos = [](const SimContexto &) {
        // RDB$DATABASE is Firebird's system table with a single row, so each SELECT yields one
        // number and the union gives the groups 1, 2 and 3. The ORDER BY makes the passes run in
        // that sequence.
        return ConsultaSim{QStringLiteral("SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE "
                                          "UNION ALL SELECT 3 FROM RDB$DATABASE ORDER BY 1"),
                           {}};
    };
    // Must run before the group's query is built, since origem chooses its SQL by this number.
    d.preparaGrupo = [passo](ExecucaoRegistroSim &e) { *passo = e.grupo().value(0).toInt(); };
    d.origem = [passo, base = DescricaoObrasSim(false).origem](const SimContexto &ctx) {
        ConsultaSim q = base(ctx);
        // This must equal the end of the base query character for character. If
        // DescricaoObrasSim(false) changes its condition or ordering, the replacement finds
        // nothing and passes 2 and 3 would select the works begun in the month again.
        const QString inicio = QStringLiteral(" WHERE ") + noMes("O.OBRINICIO") + QStringLiteral(" ORDER BY O.OBRCOD");
        // The works is reached through its contracts: a works with three commitments in the month
        // gives three rows, whenever it began. The new condition uses the same :MES and :ANO, so
        // the base query's parameters still serve.
        if (*passo == 2)
            q.sql.replace(inicio, QStringLiteral(" JOIN CONTRATOS CT ON CT.CTROBRA = O.OBRCOD "
                                                 "JOIN EMPENHO E ON E.EMPCONTRATO = CT.CTRCOD WHERE ")
                                      + noMes("E.EMPDATA") + QStringLiteral(" ORDER BY O.OBRCOD, E.EMPCOD"));
        else if (*passo == 3)
            q.sql.replace(inicio, QStringLiteral(" JOIN OBRASMEDICAO M ON M.OMEOBRA = O.OBRCOD WHERE ")
                                      + noMes("M.OMEDATA") + QStringLiteral(" ORDER BY O.OBRCOD, M.OMECOD"));
        return q;
    };
    // The SIM number of the first pass only.
    for (ElementoSim &e : d.elementos)
        if (e.coluna == QLatin1String("OS_NUMERO"))
            e.regra = [passo](ExecucaoRegistroSim &, const RegistroSim &r) {
                return QVariant(NumeroObraSim(*passo == 1 ? RegraNumeroObraSim::NumeroSimSeHouver
                                                          : RegraNumeroObraSim::Codigo,
                                              r.valorCampo(c("OBRCOD")), r.valorCampo(c("OBRNUMEROSIM"))));
            };
    // The last pass counts its rows from 0.
    d.recusaDetalhada = [passo, recusa = recusaObra(c("901-Obras"), c("901-Obras"))](
                            ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &colunas,
                            const QString &mensagem, int sequencia) {
        std::optional<AchadoSim> a = recusa(e, origem, colunas, mensagem, sequencia);
        // The row number is set for the third pass only; in the others the finding keeps the unset
        // one recusaObra gives it.
        if (a && *passo == 3)
            a->linha = sequencia;
        return a;
    };
    return d;
}

const DescricaoRegistroSim &RegistroMedicoesObrasAntiga2015MO902()
{
    // Built at the first call and kept for the life of the program, so the reference stays valid
    // and the description must hold nothing of a particular run; month, year and governo are read
    // from the context when the query is made.
    static const DescricaoRegistroSim d = descricaoMO902(false);
    return d;
}

const DescricaoRegistroSim &RegistroStatusObrasAntiga2015SO903()
{
    static const DescricaoRegistroSim d = descricaoSO903(false);
    return d;
}

QString NumeroObraSim(RegraNumeroObraSim regra, const QVariant &codigo, const QVariant &numeroSim)
{
    // Four digits is a minimum: 12 gives "0012", 12345 stays whole, and a null code counts as 0
    // and gives "0000".
    const QString porCodigo = QStringLiteral("%1").arg(codigo.toLongLong(), 4, 10, QLatin1Char('0'));
    // A null SIM number gives the code under every rule, so the rules differ only when a number is
    // stored.
    if (regra == RegraNumeroObraSim::Codigo || numeroSim.isNull())
        return porCodigo;
    const QString numero = AlinhaTexto(4, c("0"), numeroSim.toString(), c("I"));
    // Under NumeroSim a zero counts as no number, and it is tested after alignment so that "0" and
    // "0000" are treated alike. NumeroSimSeHouver lets "0000" through.
    if (regra == RegraNumeroObraSim::NumeroSim && numero == QLatin1String("0000"))
        return porCodigo;
    return numero;
}

QString TextoStatusObraSim(const QString &status)
{
    if (status == QLatin1String("1"))
        return QStringLiteral("Obra Não Iniciada");
    if (status == QLatin1String("2"))
        return QStringLiteral("Obra Em andamento");
    if (status == QLatin1String("3"))
        return QStringLiteral("Obra Paralisada");
    if (status == QLatin1String("4"))
        return QStringLiteral("Obra Concluída");
    // Any other status has no text, which callers see as an empty string.
    return QString();
}

DescricaoRegistroSim DescricaoObrasSim(bool porGoverno)
{
    DescricaoRegistroSim d;
    d.arquivo = {c("901"), c("OS"), c("OSE"), QStringLiteral("OBRAS E SERVIÇOS DE ENGENHARIA"), c("O"), c("1")};
    // The older window lists the file under another block and position; the rest of the
    // identification is common to both forms.
    if (!porGoverno) {
        d.arquivo.bloco = c("B");
        d.arquivo.ordem = c("23");
    }
    d.titulo = QStringLiteral("Obras e serviços de Engenharia");
    d.passo = c("9/57");
    d.tabela = c("SIM_OS901");
    d.colunaCompetencia = c("OS_COMPETENCIA");
    d.leituraPorGoverno = porGoverno;
    d.destino = DestinoArquivoSim::Saida;
    d.contadorInicial = porGoverno ? 1 : 100;
    d.contadorLeitura = 100;
    // Per governo: the works of the governo's units begun in the month or
    // marked to be sent in it; the older window: those begun in the month.
    d.origem = [porGoverno](const SimContexto &ctx) {
        // The contractor is joined only when OBREMPRESA is above 0, and the city is matched as
        // text, because converting PESCIDADE to a number would fail on a value that is not one.
        // The unit filter is a join, so the two month conditions stand alone in WHERE and need no
        // brackets around their OR; a condition added with AND would bind to the second one only.
        // A works that meets both is still selected once.
        return ConsultaSim{
            QStringLiteral("SELECT O.*, ENG.PESINSCCREA AS ENGENHEIRO_CREA, ENG.PESNOME AS ENGENHEIRO_NOME, "
                           "ENG.PESCPF AS ENGENHEIRO_CPF, EMP.PESCNPJ AS EMPRESA_CNPJ, EMP.PESNOME AS EMPRESA_NOME, "
                           "EMP.PESINSCCREA AS EMPRESA_CREA, EMP.PESTELEFONE AS EMPRESA_FONE, "
                           "EMP.PESENDERECO AS EMPRESA_ENDERECO, EMP.PESCEP AS EMPRESA_CEP, "
                           "CID.CIDADEDESC AS EMPRESA_CIDADE, EMP.PESUF AS EMPRESA_UF FROM OBRAS O "
                           "LEFT JOIN PESSOA ENG ON ENG.PESCOD = O.OBRRESPONSAVEL "
                           "LEFT JOIN PESSOA EMP ON EMP.PESCOD = O.OBREMPRESA AND O.OBREMPRESA > 0 "
                           "LEFT JOIN CIDADE CID ON CAST(CID.CIDADECOD AS VARCHAR(11)) = TRIM(EMP.PESCIDADE)")
                + (porGoverno ? unidadesDoGoverno(ctx) : QString()) + QStringLiteral(" WHERE ")
                + noMes("O.OBRINICIO") + (porGoverno ? QStringLiteral(" OR ") + noMes("O.OBRDATASIM") : QString())
                + QStringLiteral(" ORDER BY O.OBRCOD"),
            mesAno(ctx)};
    };
    d.elementos = elemento::cabecalho(c("OS"), c("901"));
    elemento::acrescenta(d.elementos, {elemento::data(c("OS_DATA_INICIO"), c("OBRINICIO"))});
    elemento::acrescenta(d.elementos, aparado("OS_TIPO", "OBRTIPO"));
    // The older form ignores OBRNUMEROSIM here; DescricaoObrasAntiga2015OS901 replaces this rule
    // with its own.
    elemento::acrescenta(d.elementos, {numeroObra("OS_NUMERO", porGoverno ? RegraNumeroObraSim::NumeroSim
                                                                          : RegraNumeroObraSim::Codigo),
                                       elemento::exercicio(c("OS_EXERCICIO"))});
    elemento::acrescenta(d.elementos, aparado("OS_CODIGO_ORGAO", "OBRORGAO"));
    elemento::acrescenta(d.elementos, aparado("OS_CODIGO_UNIDADE", "OBRUNIDADE"));
    elemento::acrescenta(d.elementos, {elemento::texto(c("OS_DESCRICAO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                           return QVariant(RemoveCaracteresInvalidos(r.campo(c("OBRDESCRICAO"))));
                                       })});
    // This column belongs between the description and the type of execution; HistoricoObrasOS901
    // inserts it at the same point, so the two must move together.
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::texto(c("OS_CLAS_BEM"), c("OBRCLASSIFICACAO"))});
    elemento::acrescenta(
        d.elementos,
        {// A works without contractor is done directly.
         elemento::texto(c("OS_TIPO_EXECUCAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The test is the same as in the contractor's join: with a null or
                             // zero OBREMPRESA the type is "D" and the contractor's fields have no
                             // row to come from.
                             return QVariant(r.valorCampo(c("OBREMPRESA")).toLongLong() > 0 ? r.campo(c("OBREXECUCAO"))
                                                                                            : c("D"));
                         }),
         elemento::data(c("OS_DATA_FIM"), c("OBRFINAL")), elemento::valor(c("OS_VALOR_TOTAL"), c("OBRVALOR")),
         elemento::texto(c("OS_REGISTRO_OBRA"), c("OBRCREA")),
         elemento::texto(c("OS_REGISTRO_ENGENHEIRO"), c("ENGENHEIRO_CREA")),
         cortado("OS_ENGENHEIRO", "ENGENHEIRO_NOME", 40), elemento::texto(c("OS_CPF_ENGENHEIRO"), c("ENGENHEIRO_CPF")),
         elemento::data(c("OS_INICIO_RESPONSABILIDADE"), c("OBRINICIORESPONSAVEL")),
         elemento::texto(c("OS_CNPJ_EMPRESA"), c("EMPRESA_CNPJ")), elemento::texto(c("OS_EMPRESA"), c("EMPRESA_NOME")),
         elemento::texto(c("OS_REGISTRO_EMPRESA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(CompletaComZeros(c("000000000"), r.campo(c("EMPRESA_CREA"))));
                         }),
         cortado("OS_FONE_EMPRESA", "EMPRESA_FONE", 11), elemento::texto(c("OS_ENDERECO_EMPRESA"), c("EMPRESA_ENDERECO")),
         elemento::texto(c("OS_CEP_EMPRESA"), c("EMPRESA_CEP")), cortado("OS_MUNICIPIO_EMPRESA", "EMPRESA_CIDADE", 30),
         elemento::texto(c("OS_UF_EMPRESA"), c("EMPRESA_UF"))});
    // These go before the competence for the same reason of position, and
    // DescricaoObrasAntiga2015OS901 inherits them although it has no governo.
    if (porGoverno)
        elemento::acrescenta(d.elementos,
                             {elemento::texto(c("OS_TOMBO_TERRENO"), c("OBRTOMBOTERRENO")),
                              elemento::texto(c("OS_TOMBO_CONST"), c("OBRTOMBOCONSTRUCAO")),
                              elemento::texto(c("OS_LICENC_AMBIENT"), c("OBRNUMEROLICENCA")),
                              elemento::texto(c("OS_ORG_LICENCA"), c("OBRORGAOLICENCA")),
                              elemento::data(c("OS_DATA_LICENCA"), c("OBRDATALICENCA")),
                              elemento::texto(c("OS_CEI"), c("OBRCEI"))});
    elemento::acrescenta(d.elementos, {elemento::competencia(c("OS_COMPETENCIA"))});
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::governo()});
    d.recusaDetalhada = recusaObra(c("901-Obras"), c("901-Obras"));
    return d;
}

DescricaoRegistroSim DescricaoObras2009OS901()
{
    DescricaoRegistroSim d = DescricaoObrasSim(false);
    // The works begun in the competence's month of any year.
    d.origem = [base = d.origem](const SimContexto &ctx) {
        ConsultaSim q = base(ctx);
        // Relies on noMes producing the same text as in the base query. With a competence of
        // March, a works begun in March two years earlier is selected too.
        q.sql.replace(noMes("O.OBRINICIO"), QStringLiteral("EXTRACT(MONTH FROM O.OBRINICIO) = :MES"));
        // The year is no longer in the SQL, so the parameter list is rebuilt with the month alone
        // to match it.
        q.parametros = {{c("MES"), ctx.mesCompetencia().toInt()}};
        return q;
    };
    // A row already stored is passed over; any other refusal is a warning.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // No finding is returned for a duplicate, so staging the same works again leaves no
        // message.
        if (ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        const QString obra = NumeroObraSim(RegraNumeroObraSim::Codigo, origem.value(c("OBRCOD")), QVariant());
        return AchadoSim{OcorrenciaAviso, c("Obras"), c("Obras"), QString(), mensagem, obra, obra, std::nullopt};
    };
    return d;
}

DescricaoRegistroSim HistoricoObrasOS901(const SimContexto &ctx)
{
    using F = FormaLinhaSim;
    // The year decides which columns are read back, while PorGoverno below decides which
    // description is used. Without governo, 2015 still has the extra columns, because that window
    // stores them too.
    const bool de2015 = ctx.Exercicio >= 2015;
    // The stored columns are read in line order. Those filled through aparado kept their blanks in
    // the table, so they need a trimming form here to give the line its trimmed text again.
    std::vector<ElementoSim> layout = elemento::lidos({{"OS_DATA_INICIO", F::Bruto},
                                                       {"OS_TIPO", F::TextoAparado},
                                                       {"OS_NUMERO", F::Texto},
                                                       {"OS_EXERCICIO", F::BrutoAparado},
                                                       {"OS_CODIGO_ORGAO", F::TextoAparado},
                                                       {"OS_CODIGO_UNIDADE", F::TextoAparado},
                                                       {"OS_DESCRICAO", F::Texto}});
    if (de2015)
        elemento::acrescenta(layout, elemento::lidos({{"OS_CLAS_BEM", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"OS_TIPO_EXECUCAO", F::Texto},
                                                  {"OS_DATA_FIM", F::Bruto},
                                                  {"OS_VALOR_TOTAL", F::Valor},
                                                  {"OS_REGISTRO_OBRA", F::Texto},
                                                  {"OS_REGISTRO_ENGENHEIRO", F::Texto},
                                                  {"OS_ENGENHEIRO", F::Texto},
                                                  {"OS_CPF_ENGENHEIRO", F::Texto},
                                                  {"OS_INICIO_RESPONSABILIDADE", F::Bruto},
                                                  {"OS_CNPJ_EMPRESA", F::Texto},
                                                  {"OS_EMPRESA", F::Texto},
                                                  {"OS_REGISTRO_EMPRESA", F::Texto},
                                                  {"OS_FONE_EMPRESA", F::Texto},
                                                  {"OS_ENDERECO_EMPRESA", F::Texto},
                                                  {"OS_CEP_EMPRESA", F::Texto},
                                                  {"OS_MUNICIPIO_EMPRESA", F::Texto},
                                                  {"OS_UF_EMPRESA", F::Texto}}));
    if (de2015)
        elemento::acrescenta(layout, elemento::lidos({{"OS_TOMBO_TERRENO", F::Texto},
                                                      {"OS_TOMBO_CONST", F::Texto},
                                                      {"OS_LICENC_AMBIENT", F::Texto},
                                                      {"OS_ORG_LICENCA", F::Texto},
                                                      {"OS_DATA_LICENCA", F::Bruto},
                                                      {"OS_CEI", F::Texto}}));
    // The layout replaces only what the line is built from; it is moved because it is not used
    // afterwards.
    return ReescritaSim(DescricaoObrasSim(ctx.PorGoverno), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoMedicoesObrasMO902()
{
    using F = FormaLinhaSim;
    std::vector<ElementoSim> layout = elemento::lidos({{"MO_EXERCICIO", F::Bruto},
                                                       {"MO_CODIGO_ORGAO", F::TextoAparado},
                                                       {"MO_CODIGO_UNIDADE", F::Texto},
                                                       {"MO_DATA_NE", F::BrutoAparado},
                                                       {"MO_EMPENHO", F::TextoAparado},
                                                       {"MO_DATA_INICIO", F::BrutoAparado},
                                                       {"MO_TIPO", F::Texto},
                                                       {"MO_NUMERO", F::Texto},
                                                       {"MO_MEDICAO", F::Texto},
                                                       {"MO_VALOR_MED", F::Valor},
                                                       {"MO_DATA_MED", F::Bruto},
                                                       {"MO_CPF_MED_EMP", F::Texto},
                                                       {"MO_RESP_MED_EMP", F::Texto},
                                                       {"MO_CPF_MED_MUN", F::Texto},
                                                       {"MO_RESP_MED_MUN", F::Texto}});
    // The fixed "E" has no column of its own, so it cannot be read back and has to be supplied at
    // the same position as in descricaoMO902.
    layout.push_back(elemento::linha(F::Texto, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(c("E")); }));
    elemento::acrescenta(layout, elemento::lidos({{"MO_CPF_RESP", F::Texto},
                                                  {"MO_RESP_OBRA", F::Texto},
                                                  {"MO_ART", F::Texto},
                                                  {"MO_DATA_REF", F::Bruto}}));
    return ReescritaSim(RegistroMedicoesObrasMO902(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoStatusObrasSO903()
{
    using F = FormaLinhaSim;
    // As in the other two, SO_TIPO, SO_STATUS and SO_CPF_RESP were stored untrimmed and take
    // trimming forms here. The competence and the governo are left out of the line.
    return ReescritaSim(RegistroStatusObrasSO903(), InicioLinhaSim::Municipio,
                        elemento::lidos({{"SO_DATA_INICIO", F::Bruto},
                                         {"SO_TIPO", F::TextoAparado},
                                         {"SO_NUMERO", F::Texto},
                                         {"SO_DATA_INFORM", F::BrutoAparado},
                                         {"SO_STATUS", F::BrutoAparado},
                                         {"SO_CPF_RESP", F::TextoAparado},
                                         {"SO_RESPONSA", F::Texto},
                                         {"SO_FONE", F::Texto},
                                         {"SO_EMAIL", F::Texto},
                                         {"SO_OBS", F::Texto},
                                         {"SO_DATA_TERMO", F::Bruto},
                                         {"SO_TIPO_CONCLUSAO", F::Bruto},
                                         {"SO_REG_TOMBO", F::Texto}}));
}

const DescricaoRegistroSim &RegistroMedicoesObrasMO902()
{
    static const DescricaoRegistroSim d = descricaoMO902(true);
    return d;
}

const DescricaoRegistroSim &RegistroStatusObrasSO903()
{
    static const DescricaoRegistroSim d = descricaoSO903(true);
    return d;
}

void OS2015Click(SimContexto &ctx, platform::Database &db)
{
    if (!ctx.PorGoverno) {
        // Kept between runs together with its shared pass number, which preparaGrupo sets anew for
        // each group.
        static const DescricaoRegistroSim antiga = DescricaoObrasAntiga2015OS901();
        ExecutaRegistroSim(antiga, ctx, db);
        return;
    }
    static const DescricaoRegistroSim d = DescricaoObrasSim(true);
    ExecutaRegistroSim(d, ctx, db);
}

void OS901Click(SimContexto &ctx, platform::Database &db)
{
    // Uses the form without governo whatever ctx.PorGoverno says, unlike the 2015 clicks.
    static const DescricaoRegistroSim d = DescricaoObrasSim(false);
    ExecutaRegistroSim(d, ctx, db);
}

void MO2015Click(SimContexto &ctx, platform::Database &db)
{
    // Both choices are references to descriptions kept for good, so picking one copies nothing.
    ExecutaRegistroSim(ctx.PorGoverno ? RegistroMedicoesObrasMO902() : RegistroMedicoesObrasAntiga2015MO902(), ctx, db);
}

void SO2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(ctx.PorGoverno ? RegistroStatusObrasSO903() : RegistroStatusObrasAntiga2015SO903(), ctx, db);
}

void RegistraEscritoresObras(RegistroEscritoresSim &registro)
{
    // Each serves the older window from 2015 in its own form.
    registro.registra(QStringLiteral("OS2015"), OS2015Click, JanelasSimTodas);
    registro.registra(QStringLiteral("MO2015"), MO2015Click, JanelasSimTodas);
    registro.registra(QStringLiteral("SO2015"), SO2015Click, JanelasSimTodas);
    registro.registra(QStringLiteral("OS901"), OS901Click);
}
