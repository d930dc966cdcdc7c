/*
 * Describes the budget and registration kinds of the 2009 layout as data and puts their writers in
 * the registry under their 2009 names. Each description function starts from the shared frame
 * settings, then adds its source query, the elements that map source columns to staged ones, the
 * key rules and the refusal rules. Building a description touches no database: the query text is
 * made when the frame calls the origin with the context, inside ExecutaRegistroSim. The refusal
 * helper turns a database message into a finding, or into none, by the class of the refusal.
 * Staged column names must agree between the elements, the keys and the sums, since they are
 * matched only as text.
 */
#include "Orcamento2009Sim.h"

#include "platform/Database.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/blocks/obras/ObrasSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"
#include "sim/legacy/Sim2009.h"

namespace {

// Binds :MES as a number because the queries compare it with EXTRACT(MONTH ...): a month text "03"
// becomes 3. A text that is not a number becomes 0, which matches no date. Only queries that
// contain :MES use it; the others pass an empty list.
platform::Params mes(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
}

// Reads the literal as Latin-1, so it suits only the plain ASCII names of columns, tables and
// steps. An accented UTF-8 literal would come out wrong, "ç" as two characters, which is why
// accented texts use QStringLiteral or fromUtf8.
QString col(const char *nome)
{
    return QString::fromLatin1(nome);
}

// Quoted texts of the source's fields, staged under prefix + column.
void textos(std::vector<ElementoSim> &elementos, const QString &prefixo,
            std::initializer_list<std::pair<const char *, const char *>> colunas)
{
    // The elements go to the end of the list in the order of the pairs, so a caller places them by
    // when it makes the call. With prefix "DE_", the pair ELEMENTO and NATNOME stages the source's
    // NATNOME as DE_ELEMENTO.
    for (const auto &[coluna, campo] : colunas)
        elementos.push_back(elemento::texto(prefixo + col(coluna), col(campo)));
}

// Builds staged names, not source names: prefix "PA_" with "CODIGO_PA" gives "PA_CODIGO_PA". Each
// result has to be a column that the kind's elements really stage.
QStringList colunas(const QString &prefixo, std::initializer_list<const char *> sufixos)
{
    QStringList r;
    for (const char *s : sufixos)
        r << prefixo + col(s);
    return r;
}

// The returned function outlives this call, so it holds its own QString of the name. It reads the
// source row and not the staged one, so the field must be among the columns the kind's query
// selects.
std::function<QString(const platform::Query &)> chaveDe(const char *campo)
{
    return [c = col(campo)](const platform::Query &o) { return o.text(c); };
}

// Used for foreign key refusals, where it takes the place of the database's own message in the
// finding.
const QString kDetalheSemMestre = QStringLiteral("Registro detalhe não localizado na Tabela Mestre");

// The month's credit details of type "E" or "X" whose appropriation exists
// (DE 202 and EP 204); the month of the decree date against the competence's.
QString creditosDoMes(const QString &colunas, const QString &juncoes = {})
{
    // The extra columns are pasted right after a comma, so the list must not be empty or begin
    // with a comma; extra joins go between the fixed ones and the WHERE. The inner joins drop a
    // credit whose appropriation is not found. The order by CADCOD matters to both callers: the
    // first credit of a key is the one that stages its row.
    return QStringLiteral("SELECT D.CADCOD, D.CADDOTACAO, D.CADTIPO, D.CADVALOR, N.CRADATADECRETO, ") + colunas
           + QStringLiteral(" FROM CREDITOADICIONALDETALHE D "
                            "JOIN CREDITOADICIONAL N ON D.CADCREDITOADICIONAL = N.CRACOD "
                            "JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO ")
           + juncoes
           + QStringLiteral(" WHERE EXTRACT(MONTH FROM N.CRADATADECRETO) = :MES AND D.CADTIPO IN ('E', 'X') "
                            "ORDER BY D.CADCOD");
}

// The kind's frame settings of the 2009 layout.
DescricaoRegistroSim base(const TipoArquivoSim &arquivo, const char *titulo, const char *passo, const char *tabela,
                          const char *competencia)
{
    // The title is decoded as UTF-8 because it may hold accents, as in "Orçamento Receita". Both
    // counters start at 100 here; a kind that counts differently must overwrite them after this
    // call, as CF 802 does.
    DescricaoRegistroSim d;
    d.arquivo = arquivo;
    d.titulo = QString::fromUtf8(titulo);
    d.passo = col(passo);
    d.divisorPasso = PassosSim2009;
    d.tabela = col(tabela);
    d.colunaCompetencia = col(competencia);
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    return d;
}

// Entity type 1 only: the others stage the rows and write nothing.
void soPrefeitura(DescricaoRegistroSim &d)
{
    // Changes two settings of a description already built, so it comes after base(). DE 202 and EP
    // 204 do not call it and keep the frame's defaults for both.
    d.tipoEntidadeMaximo = 1;
    d.aparteAcimaDoLimite = false;
}

} // namespace

// Gives the function that decides what a refused row reports. A foreign key refusal takes the
// first class of texts and everything else the second, except a primary key refusal, which gives
// no finding unless primariaComoOutra is set. The rules are moved into the returned function,
// because it is called long after this one has ended.
std::function<std::optional<AchadoSim>(ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &,
                                       const QString &, int)>
RecusaDetalhada2009Sim(Recusas2009Sim recusas)
{
    return [r = std::move(recusas)](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                    const QString &mensagem, int) -> std::optional<AchadoSim> {
        // The class is worked out from the text of the database's message alone; the staged
        // columns and the last number play no part.
        const RecusaSim classe = ClassificaRecusaSim(mensagem);
        // A repeated row of RE 201, whose flag is false, ends here with no finding. The same
        // refusal in DE 202, whose flag is true, goes on and is reported with the texts of the
        // other class.
        if (classe == RecusaSim::ChavePrimaria && !r.primariaComoOutra)
            return std::nullopt;
        const RecusaClasse2009Sim &k = classe == RecusaSim::ChaveEstrangeira ? r.estrangeira : r.outra;
        // A class without an occurrence is a way to keep that kind of refusal silent.
        if (k.ocorrencia.isEmpty())
            return std::nullopt;
        // The key function is optional, and calling an empty std::function throws, hence the test;
        // without one the finding has an empty key.
        const QString chave = r.chave ? r.chave(origem) : QString();
        // The class's own text wins over the database's message, which is shown only when that
        // text is empty. The same key fills two fields of the finding.
        return AchadoSim{k.ocorrencia, k.tabela, k.relacao, QString(), k.erro.isEmpty() ? mensagem : k.erro,
                         chave, chave, std::nullopt};
    };
}

// --- 201 RE ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoReceita2009RE201()
{
    DescricaoRegistroSim d = base({col("201"), col("RE"), col("ORC"),
                                   QStringLiteral("ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA"), col("A"), col("2")},
                                  "Orçamento Receita", "3/57", "SIM_RE201", "RE_COMPETENCIA");
    soPrefeitura(d);
    d.forma = FormaEscritorSim::A;
    // The revenue items opened in the month, with the type of their unit.
    d.origem = [](const SimContexto &ctx) {
        // The LEFT JOIN keeps an item whose unit is not found; it then has no unit type and goes
        // out with its own organ and unit codes. The alias gives the joined column a name that the
        // code elements below look up.
        return ConsultaSim{QStringLiteral("SELECT O.*, U.UNDTIPOUNIDADEADM AS TIPO_UNIDADE_ITEM "
                                          "FROM ORCAMENTORECEITA O LEFT JOIN UNIDADEORCAMENTARIA U "
                                          "ON U.UNDCODORGAO = O.ORCORGAO AND U.UNDCODIGO = O.ORCUNIDADE "
                                          "WHERE EXTRACT(MONTH FROM O.ORCDATABERTURA) = :MES ORDER BY O.ORCCOD"),
                           mes(ctx)};
    };
    // A unit of type "00" gives its items the organ and unit "AA".
    const auto codigo = [](const char *campo) {
        // Used for both the organ and the unit, so an item of organ 02 and unit 05 whose unit is
        // of type "00" is staged as AA and AA, while one of another type keeps 02 and 05.
        return [c = col(campo)](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(r.campo(QStringLiteral("TIPO_UNIDADE_ITEM")) == QLatin1String("00") ? QStringLiteral("AA")
                                                                                               : r.campo(c));
        };
    };
    d.elementos = elemento::cabecalho(col("RE"), col("201"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(col("RE_EXERCICIO")), elemento::texto(col("RE_CODIGO_ORGAO"), codigo("ORCORGAO")),
         elemento::texto(col("RE_CODIGO_UNIDADE"), codigo("ORCUNIDADE")),
         elemento::texto(col("RE_CODIGO_RUBRICA"), col("ORCNATUREZARECEITA")),
         elemento::texto(col("RE_DESCRICAO"), col("ORCNOME")),
         // The file's forecast is always 0.00; the history keeps the real one.
         elemento::gravado(elemento::valor(col("RE_PREVISAO"), col("ORCPREVISAO"))),
         elemento::linha(FormaLinhaSim::Valor,
                         [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant::fromValue(Currency()); }),
         elemento::competencia(col("RE_COMPETENCIA")), elemento::envio()});
    // The key is made of the staged values, after the "AA" exchange, so items of different type
    // "00" units with the same revenue code share one key.
    d.chaveIncremental = colunas(col("RE_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_RUBRICA"});
    d.recusaDetalhada = RecusaDetalhada2009Sim(
        {{OcorrenciaErro, QStringLiteral("Receita Orçamentária"), QStringLiteral("Unidades"), kDetalheSemMestre},
         {OcorrenciaAviso, QStringLiteral("Receita Orçamentária"), QStringLiteral("Receita Orçamentária"), {}},
         false,
         chaveDe("ORCNATUREZARECEITA")});
    return d;
}

// --- 202 DE ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoDespesa2009DE202()
{
    DescricaoRegistroSim d = base({col("202"), col("DE"), col("ORC"),
                                   QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA"), col("A"), col("2")},
                                  "Despesa por Categoria Econômica", "4/57", "SIM_DE202", "DE_COMPETENCIA");
    d.origem = [](const SimContexto &ctx) {
        // The nature of expense is joined only for its name, NATNOME, but as an inner join it also
        // filters: a credit whose element is not in NATUREZADESPESA gives no row here.
        return ConsultaSim{creditosDoMes(QStringLiteral("T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTELEMENTO, E.NATNOME"),
                                         QStringLiteral("JOIN NATUREZADESPESA E ON T.DOTELEMENTO = E.NATCOD")),
                           mes(ctx)};
    };
    d.elementos = elemento::cabecalho(col("DE"), col("202"));
    d.elementos.push_back(elemento::exercicio(col("DE_EXERCICIO")));
    textos(d.elementos, col("DE_"),
           {{"CODIGO_ORGAO", "DOTCODORGAO"}, {"CODIGO_UNIDADE", "DOTCODUNIDADE"}, {"CLASSIFICACAO", "DOTELEMENTO"},
            {"ELEMENTO", "NATNOME"}});
    elemento::acrescenta(d.elementos, {elemento::valor(col("DE_FIXADO"), col("CADVALOR")),
                                       elemento::competencia(col("DE_COMPETENCIA"))});
    const QStringList chave = colunas(col("DE_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CLASSIFICACAO"});
    // A new key is staged; a known one gathers the credit into its row of this
    // competence, and a key staged only in an earlier competence gets nothing.
    d.verifica = [chave](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The same parameters serve two questions, so the competence may be added only after the
        // first. Say a key gets credits of 100.00 and 50.00 in 032009: the first finds no row and
        // is staged, the second finds the row of 032009 and passes on to be added. Had the key
        // been staged only in 022009, the second question would answer no and the credit would be
        // left out.
        platform::Params p;
        for (const QString &c : chave)
            p.emplace_back(c, r.value(c));
        if (!e.existe(QStringLiteral("SIM_DE202"), p))
            return true;
        p.emplace_back(QStringLiteral("DE_COMPETENCIA"), e.competencia());
        return e.existe(QStringLiteral("SIM_DE202"), p);
    };
    // The competence is part of this key so that the sum reaches only the current month's row:
    // 100.00 and then 50.00 leave DE_FIXADO at 150.00. There is no incremental key in this kind,
    // since skipping known keys would lose the second credit.
    d.acumula = DescricaoRegistroSim::Acumulo{chave + QStringList{col("DE_COMPETENCIA")}, col("DE_FIXADO")};
    // No refusal is silent, not even a duplicate.
    d.recusaDetalhada = RecusaDetalhada2009Sim(
        {{OcorrenciaErro, QStringLiteral("Orçamento Depesa"), QStringLiteral("Unidades"), kDetalheSemMestre},
         {OcorrenciaErro, QStringLiteral("Orçamento Depesa"), QStringLiteral("Unidades"), {}},
         true,
         chaveDe("DOTELEMENTO")});
    d.colunasSomatorio = {col("DE_FIXADO")};
    return d;
}

// --- 205 PG ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoProgramas2009PG205()
{
    DescricaoRegistroSim d = base({col("205"), col("PG"), col("ORC"), QStringLiteral("PROGRAMAS DE GOVERNO"), col("A"),
                                   col("2")},
                                  "Programas de Governo ", "5/57", "SIM_PG205", "PG_COMPETENCIA");
    soPrefeitura(d);
    d.forma = FormaEscritorSim::A;
    // Programmes carry no month condition, so the whole table is read for every competence. The
    // incremental key on PG_CODIGO is what keeps a programme already staged from being added
    // again.
    d.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS ORDER BY PROCODIGO"), {}};
    };
    d.elementos = elemento::cabecalho(col("PG"), col("205"));
    elemento::acrescenta(d.elementos, {elemento::exercicio(col("PG_EXERCICIO")),
                                       elemento::texto(col("PG_CODIGO"), col("PROCODIGO")),
                                       elemento::texto(col("PG_NOME"), col("PRONOME")),
                                       elemento::competencia(col("PG_COMPETENCIA"))});
    d.chaveIncremental = {col("PG_CODIGO")};
    // No refusal rule: a refused programme ends the run with the database's error.
    return d;
}

// --- 203 PA ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoProjetos2009PA203()
{
    DescricaoRegistroSim d = base({col("203"), col("PA"), col("ORC"),
                                   QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), col("A"), col("2")},
                                  "Despesa por Projetos e Atividade", "6/57", "SIM_PA203", "PA_COMPETENCIA");
    soPrefeitura(d);
    // Every project or activity, with the value of its allocations and that
    // of the special credits ("X") of its budget line.
    d.origem = [](const SimContexto &) {
        // The two sums use different links: the allocations by the project's PRJNUMIDENT, the
        // credits by organ, unit, type and project number. Neither is limited to the competence's
        // month, and SUM gives null when no row matches.
        return ConsultaSim{
            QStringLiteral("SELECT P.*, "
                           "(SELECT SUM(T.DOTVALOR) FROM DOTACOES T WHERE T.DOTNUMIDENT = P.PRJNUMIDENT) "
                           "AS VALOR_DOTACOES, "
                           "(SELECT SUM(D.CADVALOR) FROM DOTACOES T "
                           "JOIN CREDITOADICIONALDETALHE D ON T.DOTREDUZIDO = D.CADDOTACAO "
                           "WHERE T.DOTCODORGAO = P.PRJORGAO AND T.DOTCODUNIDADE = P.PRJUNIDADE AND "
                           "T.DOTCODTIPO = P.PRJTIPO AND T.DOTCODPROJETO = P.PRJCODIGO AND D.CADTIPO = 'X') "
                           "AS VALOR_CREDITOS "
                           "FROM PROJETOSATIVIDADES P ORDER BY P.PRJNUMIDENT"),
            {}};
    };
    d.elementos = elemento::cabecalho(col("PA"), col("203"));
    d.elementos.push_back(elemento::exercicio(col("PA_EXERCICIO")));
    textos(d.elementos, col("PA_"),
           {{"CODIGO_ORGAO", "PRJORGAO"},
            {"CODIGO_UNIDADE", "PRJUNIDADE"},
            {"CODIGO_FUNCAO", "PRJFUNCAO"},
            {"CODIGO_SUBFUNCAO", "PRJSUBFUNCAO"},
            {"CODIGO_PROGRAMA", "PRJPROGRAMA"},
            {"CODIGO_PA", "PRJTIPO"},
            {"NUMERO_PA", "PRJCODIGO"},
            {"NUMERO_SUBPA", "PRJSUBCODIGO"}});
    elemento::acrescenta(
        d.elementos,
        {// "S" when the function's text occurs in "08 09 10", else "F".
         elemento::texto(col("PA_CODIGO_TIPO_ORCAMENTO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // This is a search for text within text, not a comparison of codes:
                             // function "10" gives "S" and "12" gives "F". An empty function also
                             // gives "S", because an empty text occurs in any other.
                             return QVariant(QStringLiteral("08 09 10").contains(r.campo(col("PRJFUNCAO")))
                                                 ? QStringLiteral("S")
                                                 : QStringLiteral("F"));
                         }),
         elemento::texto(col("PA_NOME_PA"), col("PRJNOME")),
         // The object's valid characters; the name when fewer than 20 remain.
         elemento::texto(col("PA_DESCRICAO_PA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The cut to 255 characters comes before the cleaning, so a long
                             // object with invalid characters ends up shorter than 255.
                             const QString descricao = RemoveCaracteresInvalidos(r.campo(col("PRJOBJETO")).left(255));
                             // The length is measured after the cleaning: an object of 30
                             // characters that loses 12 has 18 left and gives way to the name,
                             // while one with exactly 20 left stays. The name is used as it is
                             // stored.
                             return QVariant(descricao.size() < 20 ? r.campo(col("PRJNOME")) : descricao);
                         }),
         elemento::valor(col("PA_VALOR"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The credits are a substitute and are never added to the
                             // allocations: 1000.00 and 200.00 give 1000.00, while 0.00 and 200.00
                             // give 200.00.
                             const Currency dotacoes = Currency::fromVariant(r.valorCampo(col("VALOR_DOTACOES")));
                             return QVariant::fromValue(
                                 dotacoes != Currency() ? dotacoes
                                                        : Currency::fromVariant(r.valorCampo(col("VALOR_CREDITOS"))));
                         }),
         elemento::competencia(col("PA_COMPETENCIA"))});
    // The function, programme and subproject number are staged but stay out of the key, so rows
    // that differ only in those count as the same project; the one with the lowest PRJNUMIDENT
    // comes first.
    d.chaveIncremental = colunas(col("PA_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_PA", "NUMERO_PA"});
    // The finding names the project by type and number joined without a separator: type "1" and
    // number "005" show as "1005". A duplicate gives no finding.
    d.recusaDetalhada = RecusaDetalhada2009Sim(
        {{OcorrenciaErro, QStringLiteral("P-A"), QStringLiteral("Unidades"), kDetalheSemMestre},
         {OcorrenciaAviso, QStringLiteral("P-A"), QStringLiteral("P-A"), {}},
         false,
         [](const platform::Query &o) { return o.text(col("PRJTIPO")) + o.text(col("PRJCODIGO")); }});
    d.colunasSomatorio = {col("PA_VALOR")};
    return d;
}

// --- 204 EP ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoElementos2009EP204()
{
    // Reads the same credits as DE 202 but keeps one per key instead of adding them up: credits of
    // 100.00 and 50.00 for one allocation leave EP_VALOR at 100.00, where DE_FIXADO would reach
    // 150.00.
    DescricaoRegistroSim d = base({col("204"), col("EP"), col("ORC"),
                                   QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), col("A"), col("2")},
                                  "Elementos por Projetos e Atividade", "7/57", "SIM_EP2004", "EP_COMPETENCIA");
    d.forma = FormaEscritorSim::A;
    d.origem = [](const SimContexto &ctx) {
        // The element code comes from the allocation itself, with no join to NATUREZADESPESA, so a
        // credit whose element has no nature record appears here although DE 202 leaves it out.
        return ConsultaSim{creditosDoMes(QStringLiteral("T.DOTCODORGAO, T.DOTCODUNIDADE, T.DOTCODFUNCAO, "
                                                        "T.DOTCODSUBFUNCAO, T.DOTCODPROGRAMA, T.DOTCODTIPO, "
                                                        "T.DOTCODPROJETO, T.DOTCODSUBPROJETO, T.DOTELEMENTO")),
                           mes(ctx)};
    };
    d.elementos = elemento::cabecalho(col("EP"), col("204"));
    d.elementos.push_back(elemento::exercicio(col("EP_EXERCICIO")));
    textos(d.elementos, col("EP_"),
           {{"CODIGO_ORGAO", "DOTCODORGAO"},
            {"CODIGO_UNIDADE", "DOTCODUNIDADE"},
            {"CODIGO_FUNCAO", "DOTCODFUNCAO"},
            {"CODIGO_SUBFUNCAO", "DOTCODSUBFUNCAO"},
            {"CODIGO_PROGRAMA", "DOTCODPROGRAMA"},
            {"CODIGO_PA", "DOTCODTIPO"},
            {"NUMERO_PA", "DOTCODPROJETO"},
            {"NUMERO_SUBPA", "DOTCODSUBPROJETO"},
            {"ELEMENTO", "DOTELEMENTO"}});
    elemento::acrescenta(d.elementos, {elemento::valor(col("EP_VALOR"), col("CADVALOR")),
                                       elemento::competencia(col("EP_COMPETENCIA")), elemento::envio()});
    // A second credit of the same allocation adds nothing.
    d.chaveIncremental = colunas(col("EP_"), {"CODIGO_ORGAO", "CODIGO_UNIDADE", "CODIGO_PA", "NUMERO_PA", "ELEMENTO"});
    d.recusaDetalhada = RecusaDetalhada2009Sim(
        {{OcorrenciaErro, QStringLiteral("Elementos"), QStringLiteral("Unidades"), kDetalheSemMestre},
         {OcorrenciaAviso, QStringLiteral("Elementos"), QStringLiteral("Elementos"), {}},
         false,
         chaveDe("DOTELEMENTO")});
    d.colunasSomatorio = {col("EP_VALOR")};
    return d;
}

// --- 802 CF ----------------------------------------------------------------------

DescricaoRegistroSim DescricaoConvenios2009CF802()
{
    DescricaoRegistroSim d = base({col("802"), col("CF"), col("OUT"), QStringLiteral("CONVENIOS FIRMADOS"), col("B"),
                                   col("23")},
                                  "Convênios Firmados", "8/57", "SIM_CF802", "CF_COMPETENCIA");
    // Replaces the 100 that base() has just set, so these lines must stay after that call.
    d.contadorInicial = 0;
    d.contadorLeitura = 0;
    d.destino = DestinoArquivoSim::Saida;
    // The agreements signed in the month, with their agency and account.
    d.origem = [](const SimContexto &ctx) {
        // Both joins are LEFT so that an agreement without an agency or account still gives a row.
        // The account's number needs its alias because the agreement has a CONNUMERO of its own,
        // which is staged as the original number and names the agreement in a finding.
        return ConsultaSim{QStringLiteral("SELECT C.*, A.AGENUMERO, A.AGEDV, T.CONNUMERO AS NUMERO_CONTA, "
                                          "T.CONDV AS DV_CONTA FROM CONVENIOS C "
                                          "LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                                          "LEFT JOIN CONTA T ON T.CONCOD = C.CONCONTA "
                                          "WHERE EXTRACT(MONTH FROM C.CONDATA) = :MES ORDER BY C.CONCOD"),
                           mes(ctx)};
    };
    // A code with zeros before it up to the template's width; nothing found gives the zeros alone.
    const auto zeros = [](const QString &modelo, const QString &valor) {
        // With the template "0000", "1" becomes "0001" and an empty code becomes "0000". The empty
        // case is answered here, without calling CompletaComZeros.
        return valor.isEmpty() ? modelo : CompletaComZeros(modelo, valor);
    };
    d.elementos = elemento::cabecalho(col("CF"), col("802"));
    // The element is built as an ordinary text and its line form is changed before it is copied
    // into the list; a change to this variable after that would have no effect on the description.
    ElementoSim seq = elemento::texto(col("CF_SEQ_CONVENIO"), col("CONCOD"));
    seq.forma = FormaLinhaSim::BrutoAparado;
    const auto aparado = [](const char *coluna, const char *campo) {
        ElementoSim e = elemento::texto(col(coluna), col(campo));
        e.forma = FormaLinhaSim::TextoAparado;
        return e;
    };
    // The description is only cleaned: unlike the object of PA 203, it is not cut at 255
    // characters and has no other text to fall back on.
    ElementoSim objeto = elemento::texto(col("CF_OBJETO"), [](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(RemoveCaracteresInvalidos(r.campo(col("CONDESCRICAO"))));
    });
    objeto.forma = FormaLinhaSim::TextoAparado;
    elemento::acrescenta(
        d.elementos,
        {elemento::data(col("CF_DATA_CELEBRACAO"), col("CONDATA")), seq, elemento::anoMes(col("CF_DATA_REFERENCIA")),
         aparado("CF_NOME_CEDENTE", "CONORGAO"), aparado("CF_NUMERO_ORIGINAL", "CONNUMERO"), objeto,
         elemento::data(col("CF_DATA_INICIO_VIGENCIA"), col("CONINICIO")),
         elemento::data(col("CF_DATA_FIM_VIGENCIA"), col("CONFINAL")),
         elemento::valor(col("CF_VALOR_CONTRAPARTIDA"), col("CONCONTRAPARTIDA")),
         elemento::texto(col("CF_BANCO"),
                         [zeros](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(zeros(QStringLiteral("0000"), r.campo(col("CONBANCO"))));
                         }),
         elemento::texto(col("CF_AGENCIA"),
                         [zeros](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // The check digit is added after the padding and does not count in
                             // the width: agency "123" with digit "4" gives "001234". Without an
                             // agency only "00000" remains.
                             return QVariant(zeros(QStringLiteral("00000"), r.campo(col("AGENUMERO")))
                                             + r.campo(col("AGEDV")));
                         }),
         elemento::texto(col("CF_CONTA"),
                         [zeros](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Same rule with nine places for the number: account "4567" with
                             // digit "8" gives "0000045678", ten characters in all.
                             return QVariant(zeros(QStringLiteral("000000000"), r.campo(col("NUMERO_CONTA")))
                                             + r.campo(col("DV_CONTA")));
                         }),
         elemento::valor(col("CF_VALOR_CONVENIO"), col("CONREPASSE")), elemento::competencia(col("CF_COMPETENCIA")),
         elemento::envio()});
    // Both classes are warnings and neither has a text of its own, so the finding shows the
    // database's message. A primary key refusal is not reported.
    d.recusaDetalhada = RecusaDetalhada2009Sim(
        {{OcorrenciaAviso, QStringLiteral("Convênios"), QStringLiteral("Convênios"), {}},
         {OcorrenciaAviso, QStringLiteral("Convênios"), QStringLiteral("Convênios"), {}},
         false,
         chaveDe("CONNUMERO")});
    return d;
}

// Adds the 2009 writers to the registry; nothing runs until one of them is called. The names go
// through EscritorSim2009, so a caller must build the name in the same way to find its writer.
void RegistraEscritoresOrcamento2009(RegistroEscritoresSim &registro)
{
    // The registry keeps the inner function after this call, so it copies the pointer to the
    // description function instead of referring to a local. The description is built anew at each
    // run, so no change made to it in one run reaches the next.
    const auto registra = [&](const QString &nome, DescricaoRegistroSim (*descricao)()) {
        registro.registra(
            nome,
            [descricao](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(descricao(), ctx, db); },
            JanelaSimAntiga);
    };
    // The shared descriptions take a profile, but registra accepts only a plain function without
    // arguments. A lambda that captures nothing converts to one, so the profile has to be written
    // inside it.
    registra(EscritorSim2009(QStringLiteral("OR103")), [] { return DescricaoOrgaosOR103(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("UO104")), [] { return DescricaoUnidadesUO104(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("RE201")), DescricaoReceita2009RE201);
    registra(EscritorSim2009(QStringLiteral("OS901")), DescricaoObras2009OS901);
    registra(EscritorSim2009(QStringLiteral("TR401")), DescricaoTaloesReceita2009TR401);
    registra(EscritorSim2009(QStringLiteral("AT402")), DescricaoAnulacoesReceita2009AT402);
    registra(EscritorSim2009(QStringLiteral("TX403")), DescricaoReceitaExtra2009TX403);
    registra(EscritorSim2009(QStringLiteral("CB106")), [] { return DescricaoContasBancariasCB106(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("GE101")), [] { return DescricaoGestoresGE101(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("UG108")),
             [] { return DescricaoUnidadesGestorasUG108(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("XC107")), [] { return DescricaoContasExtrasXC107(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("OD109")), [] { return DescricaoOrdenadoresOD109(PerfilSim{2009, false}); });
    registra(EscritorSim2009(QStringLiteral("DE202")), DescricaoDespesa2009DE202);
    registra(EscritorSim2009(QStringLiteral("PG205")), DescricaoProgramas2009PG205);
    registra(EscritorSim2009(QStringLiteral("PA203")), DescricaoProjetos2009PA203);
    registra(EscritorSim2009(QStringLiteral("EP204")), DescricaoElementos2009EP204);
    // Registered directly because the entity type must be tested before the description runs.
    registro.registra(
        EscritorSim2009(QStringLiteral("CF802")),
        [](SimContexto &ctx, platform::Database &db) {
            // For any other entity type the writer returns at once: no query, no staged rows and
            // no file. This differs from soPrefeitura, under which the rows are still staged.
            if (ctx.TipoEntidadeSim == 1)
                ExecutaRegistroSim(DescricaoConvenios2009CF802(), ctx, db);
        },
        JanelaSimAntiga);
}
