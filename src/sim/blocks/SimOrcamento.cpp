/*
 * Describes the five budget records (201 receipts, 202 expense by category, 203 projects, 204
 * elements, 205 programmes) that ExecutaRegistroSim runs, and the layouts that rewrite them from
 * the history tables. A description joins a query on the source data, an ordered list of elements
 * and a few hooks: verifica judges the row with its elements already staged, and recusaDetalhada
 * turns a database refusal into a finding. The window and exercise in PerfilSim choose the query,
 * the layout and the hooks. The per-governo window uses shared descriptions built once; the older
 * window builds one per click, so its exercise can be clamped to an era first.
 */
#include "SimOrcamento.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <memory>

namespace {

const QString Erro = OcorrenciaErro;

// The month goes in as a number because the queries compare it with EXTRACT(MONTH ...): "03"
// becomes 3. A text that is no number becomes 0, which matches no month, so such a query finds
// nothing.
platform::Params mes(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
}

// Staged texts of the source's fields, in order.
std::vector<ElementoSim> textos(const QString &prefixo, std::initializer_list<std::pair<const char *, const char *>> colunas)
{
    // The prefix is added to the target column only. With "DE_", the pair CODIGO_ORGAO and
    // DOTCODORGAO gives a column DE_CODIGO_ORGAO read from the source field DOTCODORGAO. The order
    // of the pairs is kept, and with it the order of the fields in the line.
    std::vector<ElementoSim> r;
    for (const auto &[coluna, campoOrigem] : colunas)
        r.push_back(elemento::texto(prefixo + QString::fromLatin1(coluna), QString::fromLatin1(campoOrigem)));
    return r;
}

// Full column names for keys: "PA_" with CODIGO_ORGAO and NUMERO_PA gives PA_CODIGO_ORGAO and
// PA_NUMERO_PA.
QStringList colunas(const QString &prefixo, std::initializer_list<const char *> sufixos)
{
    QStringList r;
    for (const char *s : sufixos)
        r << prefixo + QString::fromLatin1(s);
    return r;
}

// The month's special and extraordinary credit details (DE202, EP2015).
const QString creditosEspeciaisDoMes = QStringLiteral(
    "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD ");
// Kept apart from the FROM part so that a query can put its own joins between the two. Both rely
// on the aliases D (detail) and N (credit) and on a bound :MES. The text starts without a space,
// so whatever stands before it must end with one, and a further condition must start with " AND".
const QString condicaoCreditosEspeciais =
    QStringLiteral("WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X')");

// --- 202 ------------------------------------------------------------------

// The older window's forms before the 2015 exercise.
bool anterior2015(const PerfilSim &perfil)
{
    // The exercise counts only in the older window: {2014, false} gives true, {2015, false} and
    // {2014, true} give false.
    return !perfil.porGoverno && perfil.exercicio < 2015;
}

// Edit6 ("Processando Dado:") shows a field of the row being staged.
void mostraDado(ExecucaoRegistroSim &e, const RegistroSim &r, const QString &campo)
{
    // The callback is optional and is tested before use; eventos is called with or without it.
    SimContexto &ctx = e.contexto();
    if (ctx.mostraDado)
        ctx.mostraDado(r.campo(campo));
    ctx.eventos();
}

// One source row is one credit detail, but the record wants one row per organ, unit and element.
// The hooks below therefore filter the details by key, and acumula then adds up those that share a
// key.
DescricaoRegistroSim descricaoDE202(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("202"), QStringLiteral("DE"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Despesa por Categoria Econômica");
    d.passo = QStringLiteral("4/57");
    d.divisorPasso = 59;
    d.tabela = QStringLiteral("SIM_DE202");
    d.colunaCompetencia = QStringLiteral("DE_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // The appropriation and its element's name; a detail without both is passed over.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT D.*, T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTELEMENTO, E.NATCOD, "
                                          "E.NATNOME ")
                               + creditosEspeciaisDoMes
                               + QStringLiteral("LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
                                                "LEFT JOIN NATUREZADESPESA E ON T.DOTELEMENTO = E.NATCOD ")
                               + condicaoCreditosEspeciais,
                           mes(ctx)};
    };
    // The elements are listed in the order of the line's fields, with the header first. Moving an
    // entry moves the field in the file.
    d.elementos = elemento::cabecalho(QStringLiteral("DE"), QStringLiteral("202"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("DE_EXERCICIO")));
    elemento::acrescenta(d.elementos, textos(QStringLiteral("DE_"), {{"CODIGO_ORGAO", "DOTCODORGAO"},
                                                           {"CODIGO_UNIDADE", "DOTCODUNIDADE"},
                                                           {"CLASSIFICACAO", "DOTELEMENTO"},
                                                           {"ELEMENTO", "NATNOME"}}));
    elemento::acrescenta(d.elementos, {elemento::valor(QStringLiteral("DE_FIXADO"), QStringLiteral("CADVALOR")),
                             elemento::competencia(QStringLiteral("DE_COMPETENCIA"))});
    // Used three times: for the lookup of keys already sent, for the lookup in the current
    // competence and, with the competence added, as the key of the accumulation. The lambda takes
    // its own copy because it outlives this function.
    const QStringList chave = colunas(QStringLiteral("DE_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CLASSIFICACAO"});
    // Only a key first created in this competence gathers the month's credits;
    // one sent in another competence is not sent again.
    d.verifica = [chave](ExecucaoRegistroSim &e, RegistroSim &r) {
        // One test covers both left joins. A detail without its appropriation has no DOTELEMENTO,
        // so no NATUREZADESPESA row can match and NATCOD is null there too.
        if (r.origem()->isNull(QStringLiteral("NATCOD")))
            return false;
        // The key is taken from the staged columns, not from the source fields, so it compares
        // like with like against the stored rows.
        platform::Params p;
        for (const QString &c : chave)
            p.emplace_back(c, r.value(c));
        // Copied before the competence is added, because the two lookups need it under different
        // names: COMPETENCIA here and the column DE_COMPETENCIA in the second one.
        platform::Params outra = p;
        outra.emplace_back(QStringLiteral("COMPETENCIA"), e.competencia());
        // IS NOT DISTINCT FROM treats two nulls as equal, so a key with a null part is still
        // found; a plain "=" would miss it and send the key again. A row counts as sent elsewhere
        // as soon as its competence differs from the current one.
        const bool enviada =
            !e.procura(QStringLiteral("SELECT FIRST 1 1 FROM SIM_DE202 WHERE DE_CODIGO_ORGAO IS NOT DISTINCT FROM "
                                      ":DE_CODIGO_ORGAO AND DE_CODIGO_UNIDADE IS NOT DISTINCT FROM :DE_CODIGO_UNIDADE "
                                      "AND DE_CLASSIFICACAO IS NOT DISTINCT FROM :DE_CLASSIFICACAO AND "
                                      "DE_COMPETENCIA IS DISTINCT FROM :COMPETENCIA"),
                       outra)
                 .isEmpty();
        if (!enviada)
            return true;
        // Reached only when the key has a row in another competence. It then passes only if the
        // current competence has a row as well. For example, a key stored in January and met again
        // in February, with no February row, is passed over; if February already holds a row for
        // it, the detail is let through to be added to that row.
        p.emplace_back(QStringLiteral("DE_COMPETENCIA"), e.competencia());
        return e.existe(QStringLiteral("SIM_DE202"), p);
    };
    if (!perfil.porGoverno) {
        // The older window reads the history back only after a month with
        // credit details: without one it writes nothing, rows staged or not.
        auto detalhes = std::make_shared<int>(0);
        // Reset at the start of a run, so that the details counted in an earlier run of the same
        // description don't make an empty month look filled.
        d.aoIniciar = [detalhes](ExecucaoRegistroSim &) { *detalhes = 0; };
        // The capture copies the filter set above before the assignment replaces it, so the new
        // hook wraps the old one instead of calling itself. The count goes up before the filter
        // runs: a detail that is then passed over still counts as a detail of the month.
        d.verifica = [detalhes, verifica = d.verifica](ExecucaoRegistroSim &e, RegistroSim &r) {
            ++*detalhes;
            return verifica(e, r);
        };
        // The three hooks hold the same shared counter, since a plain int captured by value would
        // give each its own copy. With no detail counted the file is held back; with one or more
        // it is written, even if the filter let none of them through.
        d.retemArquivo = [detalhes](ExecucaoRegistroSim &) { return *detalhes == 0; };
    }
    // The competence is part of the accumulation key, so amounts add up within one month only. Two
    // details of 100.00 and 50.00 for the same organ, unit and element in one competence give one
    // row with DE_FIXADO 150.00.
    d.acumula = DescricaoRegistroSim::Acumulo{chave + QStringList{QStringLiteral("DE_COMPETENCIA")},
                                              QStringLiteral("DE_FIXADO")};
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // The refused row is identified from the staged columns, not from the source row; the
        // element serves as the finding's reference in both cases below.
        const QString elemento = TextoColunaSim(c, QStringLiteral("DE_CLASSIFICACAO"));
        // A foreign key refusal gets a fixed text and the key as organ-unit-element, so the user
        // can see which parent is absent. Any other refusal, a primary key one included, is
        // reported with the database's own message.
        if (ClassificaRecusaSim(mensagem) == RecusaSim::ChaveEstrangeira)
            return AchadoSim{Erro, QStringLiteral("202-Orçamento Depesa"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"),
                             TextoColunaSim(c, QStringLiteral("DE_CODIGO_ORGAO")) + u'-'
                                 + TextoColunaSim(c, QStringLiteral("DE_CODIGO_UNIDADE")) + u'-' + elemento,
                             elemento, std::nullopt};
        return AchadoSim{Erro, QStringLiteral("202-Orçamento Depesa"), QStringLiteral("Unidades"), QString(),
                         mensagem, elemento, elemento, std::nullopt};
    };
    d.colunasSomatorio = {QStringLiteral("DE_FIXADO")};
    return d;
}

// --- 205 ------------------------------------------------------------------

DescricaoRegistroSim descricaoPG205(const PerfilSim &)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("205"), QStringLiteral("PG"), QStringLiteral("ORC"),
                 QStringLiteral("PROGRAMAS DE GOVERNO"), QStringLiteral("A"), QStringLiteral("2")};
    d.titulo = QStringLiteral("Programas de Governo ");
    d.passo = QStringLiteral("5/57");
    d.tabela = QStringLiteral("SIM_PG205");
    d.colunaCompetencia = QStringLiteral("PG_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    d.forma = FormaEscritorSim::A;
    d.contadorInicial = 100;
    // The whole table is read with no condition on the month, since a programme is sent once and
    // not monthly. What keeps the earlier ones from going out again is the key set in
    // chaveIncremental.
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.elementos = elemento::cabecalho(QStringLiteral("PG"), QStringLiteral("205"));
    elemento::acrescenta(d.elementos, {elemento::exercicio(QStringLiteral("PG_EXERCICIO")),
                             elemento::texto(QStringLiteral("PG_CODIGO"), QStringLiteral("PROCODIGO")),
                             elemento::texto(QStringLiteral("PG_NOME"), QStringLiteral("PRONOME")),
                             elemento::competencia(QStringLiteral("PG_COMPETENCIA"))});
    // The code alone identifies a programme; a changed name under the same code doesn't make it a
    // new one.
    d.chaveIncremental = {QStringLiteral("PG_CODIGO")};
    // A programme that no run or budget submission has sent yet.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        if (e.contexto().GeracaoIniciada == 0
            && !e.existe(QStringLiteral("SIM_PG205"), {{QStringLiteral("PG_CODIGO"), r.value(QStringLiteral("PG_CODIGO"))}}))
            platform::silentAbort();
        return true;
    };
    return d;
}

// --- 203 ------------------------------------------------------------------

DescricaoRegistroSim descricaoPA203(const PerfilSim &perfil)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("203"), QStringLiteral("PA"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Despesa por Projetos e Atividade");
    d.passo = QStringLiteral("6/57");
    d.tabela = QStringLiteral("SIM_PA203");
    d.colunaCompetencia = QStringLiteral("PA_COMPETENCIA");
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
    d.contadorInicial = 100;
    // The older window counts the rows read back from 0.
    d.contadorLeitura = perfil.porGoverno ? 100 : 0;
    // The project's allocations, and the special and extraordinary credits of
    // its budget line for one that has none yet.
    d.origem = [](const SimContexto &ctx) {
        // Both sums are subqueries, so a project gives one row however many allocations or credits
        // it has; a join would repeat it. The allocations are found by PRJNUMIDENT, the credits by
        // organ, unit, type and project code. The credits are not limited to the month: only the
        // project's opening date is.
        return ConsultaSim{
            QStringLiteral("SELECT P.*, "
                           "(SELECT SUM(T.DOTVALOR) FROM DOTACOES T WHERE T.DOTNUMIDENT = P.PRJNUMIDENT) "
                           "AS VALOR_DOTACOES, "
                           "(SELECT SUM(D.CADVALOR) FROM DOTACOES T "
                           "JOIN CREDITOADICIONALDETALHE D ON T.DOTREDUZIDO = D.CADDOTACAO "
                           "WHERE T.DOTCODORGAO = P.PRJORGAO AND T.DOTCODUNIDADE = P.PRJUNIDADE AND "
                           "T.DOTCODTIPO = P.PRJTIPO AND T.DOTCODPROJETO = P.PRJCODIGO AND "
                           "D.CADTIPO IN ('X', 'E')) AS VALOR_CREDITOS "
                           "FROM PROJETOSATIVIDADES P WHERE EXTRACT(MONTH FROM P.PRJDATAABERTURA) = :MES"),
            mes(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("PA"), QStringLiteral("203"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("PA_EXERCICIO")));
    // PA_CODIGO_FUNCAO has to stay in this list ahead of the derived columns, because the budget
    // type below is worked out from its staged value.
    elemento::acrescenta(d.elementos, textos(QStringLiteral("PA_"), {{"CODIGO_ORGAO", "PRJORGAO"},
                                                           {"CODIGO_UNIDADE", "PRJUNIDADE"},
                                                           {"CODIGO_FUNCAO", "PRJFUNCAO"},
                                                           {"CODIGO_SUBFUNCAO", "PRJSUBFUNCAO"},
                                                           {"CODIGO_PROGRAMA", "PRJPROGRAMA"},
                                                           {"CODIGO_PA", "PRJTIPO"},
                                                           {"NUMERO_PA", "PRJCODIGO"},
                                                           {"NUMERO_SUBPA", "PRJSUBCODIGO"}}));
    elemento::acrescenta(d.elementos,
               {elemento::texto(QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    // Takes the function already staged: "10" gives "S" and "04"
                                    // gives "F".
                                    return QVariant(TipoOrcamentoSim(r.text(QStringLiteral("PA_CODIGO_FUNCAO"))));
                                }),
                elemento::texto(QStringLiteral("PA_NOME_PA"), QStringLiteral("PRJNOME")),
                // The object's valid characters; the name when fewer than 20 remain.
                elemento::texto(QStringLiteral("PA_DESCRICAO_PA"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    // The text is cut to 255 characters before it is cleaned, so
                                    // the result can be shorter than 255 even for a long object.
                                    const QString descricao = RemoveCaracteresInvalidos(r.campo(QStringLiteral("PRJOBJETO")).left(255));
                                    // The length is measured after cleaning: 19 valid characters
                                    // are replaced by the name, 20 are kept. PA_NOME_PA is read as
                                    // a staged column and so has to come earlier in the list than
                                    // this one.
                                    return QVariant(descricao.size() < 20 ? r.text(QStringLiteral("PA_NOME_PA"))
                                                                          : descricao);
                                }),
                elemento::valor(QStringLiteral("PA_VALOR"),
                                [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                    // Both sums come ready from the query and are read from the
                                    // source row, so this element makes no lookup of its own.
                                    const Currency dotacoes =
                                        Currency::fromVariant(r.origem()->value(QStringLiteral("VALOR_DOTACOES")));
                                    // The credits count only when the allocations come to exactly
                                    // zero; the two are never added together. Allocations of
                                    // 1000.00 with credits of 300.00 give 1000.00, and allocations
                                    // of 0 with credits of 300.00 give 300.00.
                                    return QVariant::fromValue(
                                        dotacoes != Currency()
                                            ? dotacoes
                                            : Currency::fromVariant(r.origem()->value(QStringLiteral("VALOR_CREDITOS"))));
                                }),
                elemento::competencia(QStringLiteral("PA_COMPETENCIA"))});
    // The key leaves out PA_NUMERO_SUBPA and the competence: two projects that differ only in
    // their subproject share one key, and the month of sending plays no part.
    d.chaveIncremental = colunas(QStringLiteral("PA_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_FUNCAO",
                                                         "CODIGO_SUBFUNCAO", "CODIGO_PROGRAMA", "CODIGO_PA",
                                                         "NUMERO_PA"});
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // A refusal by a primary or foreign key returns no finding of its own here; only the
        // remaining kinds are reported with the database's message.
        if (ClassificaRecusaSim(mensagem) != RecusaSim::Outra)
            return std::nullopt;
        // Type and number are joined without a separator, so type "2" with number "015" is shown
        // as "2015".
        const QString pa = TextoColunaSim(c, QStringLiteral("PA_CODIGO_PA")) + TextoColunaSim(c, QStringLiteral("PA_NUMERO_PA"));
        return AchadoSim{Erro, QStringLiteral("203-P-A"), QStringLiteral("P-A"), QString(), mensagem, pa, pa,
                         std::nullopt};
    };
    d.colunasSomatorio = {QStringLiteral("PA_VALOR")};
    return d;
}

// --- 201 ------------------------------------------------------------------

// The revenue code: ORC_DETALHE when it has the 15 characters of a detailed
// item, else the nature code.
QString codigoReceita(const RegistroSim &r)
{
    // The length is the only test: a detail of 14 or 16 characters is ignored just like an empty
    // one, and the nature code is used in its place.
    const QString detalhe = r.campo(QStringLiteral("ORC_DETALHE"));
    return detalhe.size() == 15 ? detalhe : r.campo(QStringLiteral("ORCNATUREZARECEITA"));
}

// The receipt file, its step display and its table, both layouts.
DescricaoRegistroSim arquivoRE201()
{
    // Holds only what both layouts share. The title, step, query, elements and hooks are left for
    // the two callers to fill in, and each caller gets its own copy to change.
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("201"), QStringLiteral("RE"), QStringLiteral("ORC"),
                 QStringLiteral("ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.tabela = QStringLiteral("SIM_RE201");
    d.colunaCompetencia = QStringLiteral("RE_COMPETENCIA");
    d.contadorInicial = 100;
    return d;
}

// The month's forecast splits of the exercise's year, with what the layout reads besides.
ConsultaSim previsoesDoMes(const SimContexto &ctx, const QString &colunas, const QString &juncoes,
                           const QString &condicao)
{
    // The month and the year are both bound, so a split of the same month in another year is left
    // out.
    platform::Params p = mes(ctx);
    p.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
    // The pieces are joined as they are, so the caller must supply the separators: colunas starts
    // with a comma, juncoes ends with a space and condicao starts with a space. Any of them may be
    // empty. The aliases O and P belong to this query, and a caller's join needs another one, such
    // as U or F.
    return ConsultaSim{QStringLiteral("SELECT O.*, P.*") + colunas
                           + QStringLiteral(" FROM ORCAMENTORECEITA O "
                                            "JOIN PREVISAOFONTERECEITA P ON O.ORCCOD = P.PREORCAMENTORECEITA ")
                           + juncoes
                           + QStringLiteral("WHERE EXTRACT(MONTH FROM P.PREDATA) = :MES AND "
                                            "EXTRACT(YEAR FROM P.PREDATA) = :ANO")
                           + condicao,
                       p};
}

// The layout before 2015: eight fields, no source. A classification already
// stored under the organ and unit sent, in any competence, is not sent again;
// a unit of administrative type "00" sends organ and unit "AA".
DescricaoRegistroSim descricaoRE201Anterior()
{
    DescricaoRegistroSim d = arquivoRE201();
    d.titulo = QStringLiteral("Orçamento Receita");
    d.passo = QStringLiteral("3/57");
    d.forma = FormaEscritorSim::A;
    d.totalRegistros = 0;   // no inner progress
    d.origem = [](const SimContexto &ctx) {
        // The unit is brought in by a left join, so a forecast whose unit isn't registered still
        // gives a row. Its administrative type is then null, not "00", and the forecast goes out
        // with its own organ and unit.
        return previsoesDoMes(ctx, QStringLiteral(", U.UNDTIPOUNIDADEADM"),
                              QStringLiteral("LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = O.ORCORGAO "
                                             "AND U.UNDCODIGO = O.ORCUNIDADE "),
                              QString());
    };
    // Makes the reader for either column from the name of its source field. The name is copied
    // into a QString held by the inner lambda, which is called long after this function has
    // returned.
    const auto codigo = [](const char *campo) {
        return [campo = QString::fromLatin1(campo)](ExecucaoRegistroSim &, const RegistroSim &r) {
            // Organ and unit go through the same test, so they become "AA" together or not at all.
            // The staged values, and with them the key below, already hold the replaced codes.
            return QVariant(r.campo(QStringLiteral("UNDTIPOUNIDADEADM")) == QLatin1String("00") ? QStringLiteral("AA")
                                                                                               : r.campo(campo));
        };
    };
    d.elementos = elemento::cabecalho(QStringLiteral("RE"), QStringLiteral("201"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("RE_EXERCICIO")),
         elemento::texto(QStringLiteral("RE_CODIGO_ORGAO"), codigo("ORCORGAO")),
         elemento::texto(QStringLiteral("RE_CODIGO_UNIDADE"), codigo("ORCUNIDADE")),
         elemento::texto(QStringLiteral("RE_CODIGO_RUBRICA"), QStringLiteral("ORCNATUREZARECEITA")),
         elemento::texto(QStringLiteral("RE_DESCRICAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(RemoveCaracteresInvalidos(r.campo(QStringLiteral("ORCNOME"))));
                         }),
         elemento::fixo(QStringLiteral("RE_PREVISAO"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor),
         elemento::competencia(QStringLiteral("RE_COMPETENCIA")),
         // The table's key columns hold no null: no source, the repair's complement.
         elemento::gravado(elemento::fixo(QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral(""))),
         elemento::gravado(elemento::fixo(QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral(""))),
         elemento::gravado(elemento::fixo(QStringLiteral("RE_CD_RUBRICA_COM"), QStringLiteral("000")))});
    // With the replaced codes, two units of type "00" that forecast the same nature share the key
    // AA, AA and that nature, and count as one classification.
    d.chaveIncremental = {QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("RE_CODIGO_UNIDADE"),
                          QStringLiteral("RE_CODIGO_RUBRICA")};
    // The line stays in the file whatever the refusal.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // Taken from the source row, because the refused columns may hold "AA" for organ and unit
        // and don't lead the user back to the forecast as directly.
        const QString natureza = o.text(QStringLiteral("ORCNATUREZARECEITA"));
        // A missing parent gets its own fixed text, a duplicate key passes without a finding, and
        // the rest leaves the switch to be reported with the database's message.
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), natureza, natureza,
                             std::nullopt};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{Erro, QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Receita Orçamentária"),
                         QString(), mensagem, natureza, natureza, std::nullopt};
    };
    return d;
}

// Covers three cases. The older window before 2015 goes to a layout of its own; the older window
// from 2015 on writes each line as the row is stored; the per-governo window reads the stored rows
// back. The elements are the same in the last two, which differ in the source columns, the form
// and the treatment of refusals.
DescricaoRegistroSim descricaoRE201(const PerfilSim &perfil)
{
    if (anterior2015(perfil))
        return descricaoRE201Anterior();
    DescricaoRegistroSim d = arquivoRE201();
    d.titulo = QStringLiteral("Orçamento Receita SIM");
    d.passo = QStringLiteral("4/8");
    d.divisorPasso = 0;
    d.contadorLeitura = 100;
    // The older window before 2019 reads the source's group and detail code from its registry row.
    const bool fonteDoCadastro = !perfil.porGoverno && perfil.exercicio < 2019;
    // The flag is captured by value because the description outlives the profile passed in. It
    // must agree with ElementosFonteSim: for these exercises that function reads FONVINCULACAO and
    // FONESPECIFICACAO, which only the joined query provides.
    d.origem = [fonteDoCadastro](const SimContexto &ctx) {
        // Both variants take only the splits with a forecast of zero, which agrees with the fixed
        // zero written to RE_PREVISAO below. If the condition changes, that fixed value has to
        // change with it. The left join keeps a split whose source has no registry row.
        return fonteDoCadastro
            ? previsoesDoMes(ctx, QStringLiteral(", F.FONVINCULACAO, F.FONESPECIFICACAO"),
                             QStringLiteral("LEFT JOIN FONTERECURSO F ON F.FONCOD = P.PREFONTERECURSO "),
                             QStringLiteral(" AND P.PREVALOR = 0"))
            : previsoesDoMes(ctx, QString(), QString(), QStringLiteral(" AND P.PREVALOR = 0"));
    };
    // The code whole in the line, split 12 + 3 in the history; the
    // description cleaned in the line only.
    d.elementos = elemento::cabecalho(QStringLiteral("RE"), QStringLiteral("201"));
    // Three kinds of element are mixed here: a plain one is stored and written, one wrapped in
    // gravado is only stored, and one made by linha is only written. The line elements read the
    // stored ones back from the row, so they have to come after them.
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("RE_EXERCICIO")),
         elemento::texto(QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("ORCORGAO")),
         elemento::texto(QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("ORCUNIDADE")),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CODIGO_RUBRICA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               // A detailed code of 15 characters such as
                                               // "171151110100003" is stored as "171151110100" here
                                               // and "003" in the next column.
                                               return QVariant(codigoReceita(r).left(12));
                                           })),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CD_RUBRICA_COM"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               // A code of 12 characters or fewer leaves this part
                                               // empty, as there is nothing past position 12.
                                               return QVariant(codigoReceita(r).mid(12, 3));
                                           })),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Joining the two stored parts restores the code: "171151110100" and
                             // "003" give "171151110100003". Built from the staged values, it
                             // comes out the same when the row is read back from the history,
                             // where the source fields are not at hand.
                             return QVariant(r.text(QStringLiteral("RE_CODIGO_RUBRICA"))
                                             + r.text(QStringLiteral("RE_CD_RUBRICA_COM")));
                         })});
    // The group and the detail code take their place between the revenue code and the description.
    // How they are found depends on the window and the exercise.
    elemento::acrescenta(d.elementos, ElementosFonteSim(perfil, QStringLiteral("RE"), QStringLiteral("PREFONTERECURSO")));
    elemento::acrescenta(
        d.elementos,
        {elemento::gravado(elemento::texto(QStringLiteral("RE_DESCRICAO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               // The stored text keeps the characters as typed, cut
                                               // to 120. The line removes the invalid ones
                                               // afterwards, so it may be shorter than the stored
                                               // text but never longer than the cut allows.
                                               return QVariant(r.campo(QStringLiteral("ORCNOME")).left(120));
                                           })),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(RemoveCaracteresInvalidos(r.text(QStringLiteral("RE_DESCRICAO"))));
                         }),
         elemento::fixo(QStringLiteral("RE_PREVISAO"), QVariant::fromValue(Currency()), FormaLinhaSim::Valor),
         elemento::competencia(QStringLiteral("RE_COMPETENCIA")), elemento::envio()});
    if (!perfil.porGoverno) {
        // Every split gives its line, built as it is stored; a refusal by a
        // key leaves it in the file without a finding, any other is an error.
        d.forma = FormaEscritorSim::A;
        // This hook rejects nothing; it only shows the progress. No incremental key is set for
        // this layout either, so a repeated row is left for the table's own keys to refuse.
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            mostraDado(e, r, QStringLiteral("ORCCOD"));
            return true;
        };
        d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                               const QString &mensagem, int) -> std::optional<AchadoSim> {
            // Primary and foreign key refusals are treated alike here, unlike in the layout before
            // 2015, which reports a missing parent as an error.
            if (ClassificaRecusaSim(mensagem) != RecusaSim::Outra)
                return std::nullopt;
            const QString natureza = o.text(QStringLiteral("ORCNATUREZARECEITA"));
            return AchadoSim{Erro, QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Receita Orçamentária"),
                             QString(), mensagem, natureza, natureza, std::nullopt};
        };
        // Returns here so that the refusal hook of the per-governo window, set below, doesn't
        // replace this one.
        return d;
    }
    // Read back, so that the file holds the staged rows only. A row refused
    // by a key is missing from the history and the file: a warning with the
    // database's text; any other refusal is an error.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // The same text and nature are used for both severities; only the kind of refusal decides
        // between error and warning.
        const QString natureza = o.text(QStringLiteral("ORCNATUREZARECEITA"));
        return AchadoSim{ClassificaRecusaSim(mensagem) == RecusaSim::Outra ? Erro : OcorrenciaAviso,
                         QStringLiteral("201-Receita Orçamentária"), QStringLiteral("Receita Orçamentária"), QString(),
                         mensagem, natureza, natureza, std::nullopt};
    };
    return d;
}

// --- 204 ------------------------------------------------------------------

// Both selections of the month in one pass: the by-source allocations of the
// month's special and extraordinary credits ('C'), then the month's new
// sources without value ('F').
const QString selecaoEP = QStringLiteral(
    "SELECT CAST('C' AS VARCHAR(1)) AS ORIGEM_EP, D.CADTIPO AS CADTIPO, D.CADDOTACAO AS CADDOTACAO, "
    "T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, "
    "T.DOTCODPROJETO, T.DOTCODSUBPROJETO, T.DOTELEMENTO, P.DPFREDUZIDO, P.DPFCODFONTE, F.FONVINCULACAO, "
    "F.FONESPECIFICACAO "
    "FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
    "JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
    "JOIN DOTACOESPORFONTE P ON T.DOTREDUZIDO = P.DPFREDUZIDO AND P.DPFCODFONTE = D.CADFONTERECURSO "
    "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD JOIN NATUREZADESPESA E ON E.NATCOD = P.DPFELEMENTO "
    "WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X') AND "
    "EXTRACT(MONTH FROM P.DPFDATA) = :MES2 "
    "UNION ALL "
    "SELECT CAST('F' AS VARCHAR(1)), CAST(NULL AS VARCHAR(1)), CAST(NULL AS INTEGER), "
    "T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, "
    "T.DOTCODPROJETO, T.DOTCODSUBPROJETO, T.DOTELEMENTO, P.DPFREDUZIDO, P.DPFCODFONTE, F.FONVINCULACAO, "
    "F.FONESPECIFICACAO "
    "FROM DOTACOES T JOIN DOTACOESPORFONTE P ON T.DOTREDUZIDO = P.DPFREDUZIDO "
    "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD JOIN NATUREZADESPESA E ON E.NATCOD = P.DPFELEMENTO "
    "WHERE P.DPFVALOR = 0 AND EXTRACT(MONTH FROM P.DPFDATA) = :MES3");

// ORIGEM_EP is a constant that the query puts in each half of its union, so it tells the halves
// apart without looking at the data. It matters because CADTIPO and CADDOTACAO are null in the 'F'
// half.
bool doCredito(const RegistroSim &r)
{
    return r.campo(QStringLiteral("ORIGEM_EP")) == QLatin1String("C");
}

// The month's transfers of an appropriation debited from a source.
Currency somaTransferencias(ExecucaoRegistroSim &e, const QVariant &dotacao, const QString &fonte)
{
    // Only the debit side is summed: transfers that name the source as DFTFONTEDEBITO count,
    // whatever source received the money.
    const QVariantList &soma = e.procura(
        QStringLiteral("SELECT SUM(DFTVALOR) FROM DOTACOESFONTETRANSFERENCIA "
                       "WHERE DFTDOTACAO = :DOT AND EXTRACT(MONTH FROM DFTDATA) = :MES AND DFTFONTEDEBITO = :FONTE"),
        {{QStringLiteral("DOT"), dotacao},
         {QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()},
         {QStringLiteral("FONTE"), fonte}});
    // A SUM without GROUP BY returns one row even when nothing matches, with a null in it, so a
    // month without transfers normally arrives as a null and not as an empty list. The empty list
    // is covered as well.
    return soma.isEmpty() ? Currency() : Currency::fromVariant(soma.first());
}

// A credit's row: the first such credit of its appropriation and source plus
// the month's transfers; a new source's: its transfers, when above 0.
QVariant valorEP(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // Present in both halves of the union, unlike the appropriation, which is taken from a
    // different field in each.
    const QString fonte = r.campo(QStringLiteral("DPFCODFONTE"));
    if (!doCredito(r)) {
        // A new source's row has no CADDOTACAO, so the appropriation comes from DPFREDUZIDO. A sum
        // of zero or below gives zero, and verifica later reports such a row as a source without
        // movement.
        const Currency transferido = somaTransferencias(e, r.origem()->value(QStringLiteral("DPFREDUZIDO")), fonte);
        return QVariant::fromValue(transferido > Currency() ? transferido : Currency());
    }
    const QVariant dotacao = r.origem()->value(QStringLiteral("CADDOTACAO"));
    // Only one credit is taken, the one with the lowest CADCOD, even if the month has several for
    // the same appropriation and source. The FROM and WHERE parts are those of the other credit
    // queries, so the month and the types E and X are chosen in the same way.
    const QVariantList &primeiro = e.procura(QStringLiteral("SELECT FIRST 1 D.CADVALOR ") + creditosEspeciaisDoMes
                                                 + condicaoCreditosEspeciais
                                                 + QStringLiteral(" AND D.CADDOTACAO = :DOT AND D.CADFONTERECURSO = :FONTE "
                                                                  "ORDER BY D.CADCOD"),
                                             {{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()},
                                              {QStringLiteral("DOT"), dotacao},
                                              {QStringLiteral("FONTE"), fonte}});
    // The amount is copied out of the list before the next lookup runs, since primeiro is only a
    // reference.
    const Currency credito = primeiro.isEmpty() ? Currency() : Currency::fromVariant(primeiro.first());
    // With credits of 500.00 (CADCOD 10) and 300.00 (CADCOD 11) and transfers of 200.00 in the
    // month, the value is 700.00: the second credit doesn't enter.
    return QVariant::fromValue(credito + somaTransferencias(e, dotacao, fonte));
}

// The element file, its step display, its table and its refusals, both layouts.
DescricaoRegistroSim arquivoEP204()
{
    // The callers add the query, the elements, the filter and the entity limit, which differs
    // between the two layouts.
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("204"), QStringLiteral("EP"), QStringLiteral("ORC"),
                 QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), QStringLiteral("A"),
                 QStringLiteral("2")};
    d.titulo = QStringLiteral("Elementos por Projetos e Atividade");
    d.passo = QStringLiteral("7/57");
    // The table is SIM_EP2004, although the record is 204. The lookup of rows already sent in
    // descricaoEP204 repeats this name and has to change together with it.
    d.tabela = QStringLiteral("SIM_EP2004");
    d.colunaCompetencia = QStringLiteral("EP_COMPETENCIA");
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // Read from the refused columns, as the element is the reference shown in both findings.
        const QString elemento = TextoColunaSim(c, QStringLiteral("EP_ELEMENTO"));
        switch (ClassificaRecusaSim(mensagem)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("204-Elementos"), QStringLiteral("Unidades"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Mestre"), elemento, elemento,
                             std::nullopt};
        // A row that is already there is no error for the user, so it passes without a finding.
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{Erro, QStringLiteral("204-Elementos"), QStringLiteral("Elementos"), QString(), mensagem,
                         elemento, elemento, std::nullopt};
    };
    d.colunasSomatorio = {QStringLiteral("EP_VALOR")};
    return d;
}

// The nine columns of the appropriation's budget line, organ to element.
std::vector<ElementoSim> dotacaoEP()
{
    // Both layouts start with these nine, and both queries therefore have to select the DOTACOES
    // fields under these names. The source columns, where the layout has them, come after the
    // element.
    return textos(QStringLiteral("EP_"), {{"CODIGO_ORGAO", "DOTCODORGAO"},
                                          {"CODIGO_UNIDADE", "DOTCODUNIDADE"},
                                          {"CODIGO_FUNCAO", "DOTCODFUNCAO"},
                                          {"CODIGO_SUBFUNCAO", "DOTCODSUBFUNCAO"},
                                          {"CODIGO_PROGRAMA", "DOTCODPROGRAMA"},
                                          {"CODIGO_PA", "DOTCODTIPO"},
                                          {"NUMERO_PA", "DOTCODPROJETO"},
                                          {"NUMERO_SUBPA", "DOTCODSUBPROJETO"},
                                          {"ELEMENTO", "DOTELEMENTO"}});
}

// The layout before 2015: thirteen fields, no source. The month's special and
// extraordinary credits of an appropriation not yet sent under its organ,
// unit, project or activity and element give one row with their sum.
DescricaoRegistroSim descricaoEP204Anterior()
{
    // A detail row of the query serves only to name its appropriation; its amount comes from a
    // separate sum. Several details of one appropriation thus compute the same total, and the
    // incremental key keeps it from being sent more than once.
    DescricaoRegistroSim d = arquivoEP204();
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT D.CADDOTACAO, T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, "
                                          "T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, T.DOTCODPROJETO, "
                                          "T.DOTCODSUBPROJETO, T.DOTELEMENTO, E.NATCOD ")
                               + creditosEspeciaisDoMes
                               + QStringLiteral("LEFT JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO "
                                                "LEFT JOIN NATUREZADESPESA E ON T.DOTELEMENTO = E.NATCOD ")
                               + condicaoCreditosEspeciais,
                           mes(ctx)};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("EP"), QStringLiteral("204"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("EP_EXERCICIO")));
    elemento::acrescenta(d.elementos, dotacaoEP());
    elemento::acrescenta(
        d.elementos,
        {elemento::valor(QStringLiteral("EP_VALOR"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                             // Sums the month's E and X credits of the appropriation over all
                             // their sources, since this layout has no source to divide them by.
                             // Details of 100.00 and 250.00 give 350.00 for whichever of the two
                             // rows comes first.
                             const QVariantList &soma =
                                 e.procura(QStringLiteral("SELECT SUM(D.CADVALOR) ") + creditosEspeciaisDoMes
                                               + condicaoCreditosEspeciais + QStringLiteral(" AND D.CADDOTACAO = :DOT"),
                                           {{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()},
                                            {QStringLiteral("DOT"), r.valorCampo(QStringLiteral("CADDOTACAO"))}});
                             // The list is tested before first() is called, because first() on an
                             // empty list is not allowed.
                             return QVariant::fromValue(soma.isEmpty() ? Currency() : Currency::fromVariant(soma.first()));
                         }),
         elemento::competencia(QStringLiteral("EP_COMPETENCIA"))});
    // A detail whose appropriation or element is missing is passed over.
    d.verifica = [](ExecucaoRegistroSim &, RegistroSim &r) { return !r.origem()->isNull(QStringLiteral("NATCOD")); };
    // Function, subfunction, programme and subproject are not part of the key: rows that differ
    // only in those count as the same one.
    d.chaveIncremental = colunas(QStringLiteral("EP_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_PA", "NUMERO_PA",
                                                         "ELEMENTO"});
    d.tipoEntidadeMaximo = 2;
    return d;
}

// From 2015 on, a row stands for an appropriation and one of its sources. It comes either from a
// credit of the month or from a source newly opened without value, and several steps below treat
// the two apart.
DescricaoRegistroSim descricaoEP204(const PerfilSim &perfil)
{
    if (anterior2015(perfil))
        return descricaoEP204Anterior();
    DescricaoRegistroSim d = arquivoEP204();
    d.tipoEntidadeMaximo = 1;
    d.origem = [](const SimContexto &ctx) {
        // The same month is bound under three names, because the query tests it three times: for
        // the decree, for the credit's by-source allocation and for the new source.
        const int m = ctx.mesCompetencia().toInt();
        return ConsultaSim{selecaoEP,
                           {{QStringLiteral("MES"), m}, {QStringLiteral("MES2"), m}, {QStringLiteral("MES3"), m}}};
    };
    d.elementos = elemento::cabecalho(QStringLiteral("EP"), QStringLiteral("204"));
    d.elementos.push_back(elemento::exercicio(QStringLiteral("EP_EXERCICIO")));
    elemento::acrescenta(d.elementos, dotacaoEP());
    // The older window before 2019 reads FONVINCULACAO and FONESPECIFICACAO here, and both halves
    // of the query select them for that reason.
    elemento::acrescenta(d.elementos, ElementosFonteSim(perfil, QStringLiteral("EP"), QStringLiteral("DPFCODFONTE")));
    elemento::acrescenta(d.elementos,
               {elemento::valor(QStringLiteral("EP_VALOR"), valorEP),
                elemento::competencia(QStringLiteral("EP_COMPETENCIA")),
                elemento::gravado(elemento::texto(QStringLiteral("TPENVIO"),
                                                  [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                                      // Only stored, not written to the line: "M" marks a
                                                      // row that came from a credit, "F" one that came
                                                      // from a new source.
                                                      return QVariant(doCredito(r) ? QStringLiteral("M")
                                                                                   : QStringLiteral("F"));
                                                  }))});
    // Copied into a bool for the lambda, which is kept in the description and runs after the
    // profile passed by reference may be gone.
    const bool porGoverno = perfil.porGoverno;
    // Runs with the elements staged, so the key and the value below are already worked out. Its
    // order matters: the lookup comes first, so a row already sent neither sets the credit mark
    // nor logs a finding.
    d.verifica = [porGoverno](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Sent in any competence: the per-governo window looks a credit's row
        // up by FONVINCULACAO and FONESPECIFICACAO of the source registry.
        const bool credito = doCredito(r);
        if (credito && !porGoverno)
            mostraDado(e, r, QStringLiteral("CADDOTACAO"));
        platform::Params chave;
        // The five columns that name the budget line, followed below by the source's group and
        // detail code. The competence is not among them, which is what makes the lookup reach back
        // over earlier months.
        for (const char *c : {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_PA", "EP_NUMERO_PA", "EP_ELEMENTO"})
            chave.emplace_back(QString::fromLatin1(c), r.value(QString::fromLatin1(c)));
        const bool doCadastro = credito && porGoverno;
        chave.emplace_back(QStringLiteral("EP_GRUPO_FONTE"), doCadastro ? r.campo(QStringLiteral("FONVINCULACAO"))
                                                                        : r.text(QStringLiteral("EP_GRUPO_FONTE")));
        chave.emplace_back(QStringLiteral("EP_ESPECIFICA_FONTE"),
                           doCadastro ? r.campo(QStringLiteral("FONESPECIFICACAO"))
                                      : r.text(QStringLiteral("EP_ESPECIFICA_FONTE")));
        // Two credits of the same appropriation and source give two source rows with the same key.
        // Once the first is stored, the second is found here and passed over.
        if (e.existe(QStringLiteral("SIM_EP2004"), chave))
            return false;
        if (credito) {
            // The mark is the letter used in the file, where E and X are exchanged, so type "E" in
            // the data sets "X". It is set in the context shared by the run, and type "X" leaves
            // it as it is.
            if (r.campo(QStringLiteral("CADTIPO")) == QLatin1String("E"))
                e.contexto().MarcaCreditoEspecial = QStringLiteral("X");
        } else if (r.money(QStringLiteral("EP_VALOR")) == Currency()) {
            // Reached for a new source whose transfers came to zero. The finding names the
            // appropriation and the source, for instance 123-1500000000.
            const QString fonte = r.campo(QStringLiteral("DPFCODFONTE"));
            e.achado({Erro, QStringLiteral("Dotação"), QStringLiteral("Dotação p/ Fonte"), QString(),
                      QStringLiteral("Nova fonte em DOTAÇÃO sem movimentação do recurso"), fonte,
                      r.campo(QStringLiteral("DPFREDUZIDO")) + u'-' + fonte, std::nullopt});
        }
        // The row is sent even when the finding above was logged; the finding informs and doesn't
        // hold anything back.
        return true;
    };
    // A detail code of the wrong length is logged on its file line and sent all the same.
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &) {
        const QString espec = r.text(QStringLiteral("EP_ESPECIFICA_FONTE"));
        // The length is checked from the competence year 2019 on. In the older window, a source
        // code "1500000000" gives the detail code "500000000" with 9 characters and passes, while
        // "1001" gives "001" and is logged. The line number is one above the count because the
        // line being built isn't counted yet.
        if (e.contexto().anoCompetencia().toInt() > 2018 && espec.size() != 9)
            e.achado({Erro, QStringLiteral("204-Orçamento Despesa"), QStringLiteral("Orçamento Despesa"),
                      QStringLiteral("Fonte de Recurso"),
                      QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM"), espec,
                      espec + QStringLiteral(" - ") + r.text(QStringLiteral("EP_ELEMENTO")), e.linhas() + 1});
    };
    return d;
}

}

// Gives the two source columns, group first, in the form the window and exercise call for. The
// prefix makes them fit any record: "EP" gives EP_GRUPO_FONTE and EP_ESPECIFICA_FONTE. The
// caller's query must supply campoCodigo or, for the older window before 2019, the two registry
// fields.
std::vector<ElementoSim> ElementosFonteSim(const PerfilSim &perfil, const QString &prefixo, const QString &campoCodigo)
{
    const QString grupo = prefixo + QStringLiteral("_GRUPO_FONTE");
    const QString especifica = prefixo + QStringLiteral("_ESPECIFICA_FONTE");
    // Tested before the exercise, so the year of a per-governo profile has no effect here.
    if (perfil.porGoverno)
        return {elemento::grupoFonte(grupo, campoCodigo), elemento::especificaFonte(especifica, campoCodigo)};
    // In these exercises campoCodigo isn't read at all: the group and the detail code come from
    // the columns of the source's registry row.
    if (perfil.exercicio < 2019)
        return {elemento::texto(grupo, QStringLiteral("FONVINCULACAO")),
                elemento::texto(especifica, QStringLiteral("FONESPECIFICACAO"))};
    // From 2019 on the code itself is divided: "1500000000" gives the group "1" and the detail
    // code "500000000". The field name is captured by value, as the elements outlive the call.
    return {elemento::texto(grupo, [campoCodigo](ExecucaoRegistroSim &, const RegistroSim &r) {
                return QVariant(r.campo(campoCodigo).left(1));
            }),
            elemento::texto(especifica, [campoCodigo](ExecucaoRegistroSim &, const RegistroSim &r) {
                // At most nine characters after the first. A shorter code gives a shorter detail
                // code, and a code of one character gives an empty one.
                return QVariant(r.campo(campoCodigo).mid(1, 9));
            })};
}

QString TipoOrcamentoSim(const QString &funcao)
{
    // The empty code is ruled out first, because contains finds an empty text in every string and
    // would answer "S". The test looks for a piece of the list, so it counts on two-digit codes:
    // "08", "09" and "10" give "S", "12" gives "F".
    return !funcao.isEmpty() && QStringLiteral("08 09 10").contains(funcao) ? QStringLiteral("S")
                                                                           : QStringLiteral("F");
}

// The builders live in the unnamed namespace; these five functions make them reachable from
// outside and are also what executa receives as function pointers.
DescricaoRegistroSim DescricaoDespesaCategoriaDE202(const PerfilSim &perfil) { return descricaoDE202(perfil); }
DescricaoRegistroSim DescricaoProgramasPG205(const PerfilSim &perfil) { return descricaoPG205(perfil); }
DescricaoRegistroSim DescricaoProjetosAtividadesPA203(const PerfilSim &perfil) { return descricaoPA203(perfil); }
DescricaoRegistroSim DescricaoReceitaRE201(const PerfilSim &perfil) { return descricaoRE201(perfil); }
DescricaoRegistroSim DescricaoElementosEP204(const PerfilSim &perfil) { return descricaoEP204(perfil); }

namespace {
// With the second value true, the exercise changes nothing in the descriptions built here:
// anterior2015, the registry condition in descricaoRE201 and ElementosFonteSim test the window
// before or together with the year.
const PerfilSim perfilPorGoverno{2023, true};
}

// The description for the per-governo window, shared by the writer and by the rewriting from the
// history.
const DescricaoRegistroSim &RegistroDespesaCategoriaDE202()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. Sharing it between runs works because this window's variant has no counter of
    // details; that one is added only for the older window.
    static const DescricaoRegistroSim d = descricaoDE202(perfilPorGoverno);
    return d;
}

const DescricaoRegistroSim &RegistroProgramasPG205()
{
    static const DescricaoRegistroSim d = descricaoPG205(perfilPorGoverno);
    return d;
}

const DescricaoRegistroSim &RegistroProjetosAtividadesPA203()
{
    static const DescricaoRegistroSim d = descricaoPA203(perfilPorGoverno);
    return d;
}

const DescricaoRegistroSim &RegistroReceitaRE201()
{
    static const DescricaoRegistroSim d = descricaoRE201(perfilPorGoverno);
    return d;
}

const DescricaoRegistroSim &RegistroElementosEP204()
{
    static const DescricaoRegistroSim d = descricaoEP204(perfilPorGoverno);
    return d;
}

// --- The history's lines ---------------------------------------------------------

DescricaoRegistroSim HistoricoReceitaRE201(const QString &anoCompetencia)
{
    using F = FormaLinhaSim;
    // A comparison of texts, which agrees with the order of the years as long as they have four
    // digits: "2014" is below "2015". An empty year also sorts below and gives the older layout.
    // That layout has neither the source columns nor the complement of the code.
    if (anoCompetencia < QLatin1String("2015"))
        return ReescritaSim(RegistroReceitaRE201(), InicioLinhaSim::Codigo,
                            elemento::lidos({{"RE_CODIGO_MUNICIPIO", F::Texto},
                                             {"RE_EXERCICIO", F::Bruto},
                                             {"RE_CODIGO_ORGAO", F::Texto},
                                             {"RE_CODIGO_UNIDADE", F::Texto},
                                             {"RE_CODIGO_RUBRICA", F::Texto},
                                             {"RE_DESCRICAO", F::Texto},
                                             {"RE_PREVISAO", F::Valor}}));
    // With InicioLinhaSim::Nada the start of the line is not supplied, so the document type and
    // the municipality are listed as columns. RE_CD_RUBRICA_COM has no entry of its own; the
    // revenue code is the one column written in the TextoComplemento form.
    return ReescritaSim(RegistroReceitaRE201(), InicioLinhaSim::Nada,
                        elemento::lidos({{"RE_TIPO_DOCUMENTO", F::Texto},
                                         {"RE_CODIGO_MUNICIPIO", F::Texto},
                                         {"RE_EXERCICIO", F::Bruto},
                                         {"RE_CODIGO_ORGAO", F::Texto},
                                         {"RE_CODIGO_UNIDADE", F::Texto},
                                         {"RE_CODIGO_RUBRICA", F::TextoComplemento},
                                         {"RE_GRUPO_FONTE", F::Texto},
                                         {"RE_ESPECIFICA_FONTE", F::Texto},
                                         {"RE_DESCRICAO", F::Texto},
                                         {"RE_PREVISAO", F::Valor}}));
}

DescricaoRegistroSim HistoricoDespesaCategoriaDE202()
{
    using F = FormaLinhaSim;
    // The exercise is made from the context and not read from the stored column: the year 2024
    // gives 202400. It opens the layout, right after the start supplied by
    // InicioLinhaSim::Municipio.
    std::vector<ElementoSim> layout{elemento::linha(F::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return QVariant(e.contexto().anoCompetencia() + QStringLiteral("00"));
    })};
    elemento::acrescenta(layout, elemento::lidos({{"DE_CODIGO_ORGAO", F::Texto},
                                                  {"DE_CODIGO_UNIDADE", F::Texto},
                                                  {"DE_CLASSIFICACAO", F::Texto},
                                                  {"DE_ELEMENTO", F::Texto},
                                                  {"DE_FIXADO", F::CentavosPositivos}}));
    // The layout is moved because it isn't used again here; the per-governo description supplies
    // the record that is being rewritten.
    return ReescritaSim(RegistroDespesaCategoriaDE202(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim HistoricoProgramasPG205()
{
    using F = FormaLinhaSim;
    // InicioLinhaSim::Codigo leaves the municipality to the layout, so it has to be the first
    // column listed.
    return ReescritaSim(RegistroProgramasPG205(), InicioLinhaSim::Codigo,
                        elemento::lidos({{"PG_CODIGO_MUNICIPIO", F::Texto},
                                         {"PG_EXERCICIO", F::Bruto},
                                         {"PG_CODIGO", F::Texto},
                                         {"PG_NOME", F::Texto}}));
}

DescricaoRegistroSim HistoricoProjetosAtividadesPA203()
{
    using F = FormaLinhaSim;
    // The order repeats the one in which descricaoPA203 lists its elements. The name is written in
    // the Limpo form while the description is plain text, because the latter was already cleaned
    // before it was stored.
    return ReescritaSim(RegistroProjetosAtividadesPA203(), InicioLinhaSim::Codigo,
                        elemento::lidos({{"PA_CODIGO_MUNICIPIO", F::Texto},
                                         {"PA_EXERCICIO", F::Bruto},
                                         {"PA_CODIGO_ORGAO", F::Texto},
                                         {"PA_CODIGO_UNIDADE", F::Texto},
                                         {"PA_CODIGO_FUNCAO", F::Texto},
                                         {"PA_CODIGO_SUBFUNCAO", F::Texto},
                                         {"PA_CODIGO_PROGRAMA", F::Texto},
                                         {"PA_CODIGO_PA", F::Texto},
                                         {"PA_NUMERO_PA", F::Texto},
                                         {"PA_NUMERO_SUBPA", F::Texto},
                                         {"PA_CODIGO_TIPO_ORCAMENTO", F::Texto},
                                         {"PA_NOME_PA", F::Limpo},
                                         {"PA_DESCRICAO_PA", F::Texto},
                                         {"PA_VALOR", F::Centavos}}));
}

DescricaoRegistroSim HistoricoElementosEP204(int exercicio)
{
    using F = FormaLinhaSim;
    // The ten columns from exercise to element are the same in both layouts, so they are set up
    // once. What changes with the era is the start of the line, the source columns and the form of
    // the value.
    const auto projeto = elemento::lidos({{"EP_EXERCICIO", F::Bruto},
                                          {"EP_CODIGO_ORGAO", F::Texto},
                                          {"EP_CODIGO_UNIDADE", F::Texto},
                                          {"EP_CODIGO_FUNCAO", F::Texto},
                                          {"EP_CODIGO_SUBFUNCAO", F::Texto},
                                          {"EP_CODIGO_PROGRAMA", F::Texto},
                                          {"EP_CODIGO_PA", F::Texto},
                                          {"EP_NUMERO_PA", F::Texto},
                                          {"EP_NUMERO_SUBPA", F::Texto},
                                          {"EP_ELEMENTO", F::Texto}});
    std::vector<ElementoSim> layout;
    // The municipality is listed here because InicioLinhaSim::Codigo doesn't bring it. There are
    // no source columns, and the value is written in the Centavos form.
    if (exercicio < 2015) {
        layout = elemento::lidos({{"EP_CODIGO_MUNICIPIO", F::Texto}});
        elemento::acrescenta(layout, projeto);
        elemento::acrescenta(layout, elemento::lidos({{"EP_VALOR", F::Centavos}}));
        return ReescritaSim(RegistroElementosEP204(), InicioLinhaSim::Codigo, std::move(layout));
    }
    // Here the start of the line already includes the municipality, so the layout begins at the
    // exercise; listing the municipality again would write it twice and shift the fields after it.
    layout = projeto;
    elemento::acrescenta(layout, elemento::lidos({{"EP_GRUPO_FONTE", F::Texto},
                                                  {"EP_ESPECIFICA_FONTE", F::Texto},
                                                  {"EP_VALOR", F::Valor}}));
    return ReescritaSim(RegistroElementosEP204(), InicioLinhaSim::Municipio, std::move(layout));
}

namespace {
// The window's writer: the per-governo window's table, or the older window's
// for the competence's era with the layout its button names.
void executa(const DescricaoRegistroSim &porGoverno,
             DescricaoRegistroSim (*descricao)(const PerfilSim &), std::optional<int> ateExercicio,
             std::optional<int> desdeExercicio, SimContexto &ctx, platform::Database &db)
{
    // This window returns before any clamping: its layout doesn't depend on the exercise limits
    // that the button passes.
    if (ctx.PorGoverno) {
        ExecutaRegistroSim(porGoverno, ctx, db);
        return;
    }
    // A local copy, so the clamping changes the layout chosen for this run and leaves the context
    // with its real competence.
    PerfilSim perfil = PerfilSim::de(ctx);
    if (ateExercicio)
        perfil.exercicio = std::min(perfil.exercicio, *ateExercicio);
    // Raises the exercise to the button's first year. With 2015, a competence of 2013 runs with
    // the layout of 2015, and one of 2020 stays at 2020.
    if (desdeExercicio)
        perfil.exercicio = std::max(perfil.exercicio, *desdeExercicio);
    // The description is built anew for each click, so a counter or flag held by its hooks belongs
    // to this run alone.
    ExecutaRegistroSim(descricao(perfil), ctx, db);
}
}

void DE202Click(SimContexto &ctx, platform::Database &db)
{
    executa(RegistroDespesaCategoriaDE202(), DescricaoDespesaCategoriaDE202, {}, {}, ctx, db);
}
void PG205Click(SimContexto &ctx, platform::Database &db)
{
    executa(RegistroProgramasPG205(), DescricaoProgramasPG205, {}, {}, ctx, db);
}
void PA203Click(SimContexto &ctx, platform::Database &db)
{
    executa(RegistroProjetosAtividadesPA203(), DescricaoProjetosAtividadesPA203, {}, {}, ctx, db);
}
void RE2015Click(SimContexto &ctx, platform::Database &db)
{
    // The lower limit keeps this button on the layout with sources. Without it, an exercise before
    // 2015 would make descricaoRE201 turn to the older layout, which has its own button.
    executa(RegistroReceitaRE201(), DescricaoReceitaRE201, {}, 2015, ctx, db);
}
void EP2015Click(SimContexto &ctx, platform::Database &db)
{
    executa(RegistroElementosEP204(), DescricaoElementosEP204, {}, 2015, ctx, db);
}
void RE201Click(SimContexto &ctx, platform::Database &db)
{
    // Doesn't go through executa: the profile is fixed to the older window and to 2014 at the
    // latest, so descricaoRE201 takes the layout without sources. A competence of 2020 becomes
    // 2014, one of 2012 stays 2012.
    ExecutaRegistroSim(DescricaoReceitaRE201({std::min(PerfilSim::de(ctx).exercicio, 2014), false}), ctx, db);
}
void EP204Click(SimContexto &ctx, platform::Database &db)
{
    // The counterpart of EP2015Click: the limit of 2014 together with false for the window is what
    // makes anterior2015 true, whatever the competence.
    ExecutaRegistroSim(DescricaoElementosEP204({std::min(PerfilSim::de(ctx).exercicio, 2014), false}), ctx, db);
}

// Links the names by which the writers are called to their functions. For 201 and 204 there are
// two names each, one per era, since the choice of layout is made by the button and not only by
// the exercise.
void RegistraEscritoresOrcamento(RegistroEscritoresSim &registro)
{
    // Both windows, each with its own forms; the layouts before 2015 only in the older one.
    registro.registra(QStringLiteral("DE202"), DE202Click, JanelasSimTodas);
    registro.registra(QStringLiteral("PG205"), PG205Click, JanelasSimTodas);
    registro.registra(QStringLiteral("PA203"), PA203Click, JanelasSimTodas);
    registro.registra(QStringLiteral("RE2015"), RE2015Click, JanelasSimTodas);
    registro.registra(QStringLiteral("EP2015"), EP2015Click, JanelasSimTodas);
    // Offered in the older window only, because these two functions don't look at ctx.PorGoverno
    // and would run the older window's layout in the other one too.
    registro.registra(QStringLiteral("RE201"), RE201Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("EP204"), EP204Click, JanelaSimAntiga);
}
