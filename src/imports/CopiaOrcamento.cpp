/*
 * Fills the current budget database from the previous exercise's one, driven by tables of steps
 * and adjustments built once and read by a generic row copier. ImportarOrcamento takes a
 * ContextoCopia through checks, deletions, steps and adjustments in that order, and each stage
 * reads what earlier ones left there, such as the year, the state and the organ list.
 * ConectaBancoAnterior must have opened the source connection before a run. A refusal leaves by an
 * exception, so nothing is committed, while a row the database refuses is skipped and the copy
 * goes on.
 */
#include "imports/CopiaOrcamento.h"
#include "imports/EtapasOrcamento.h"

#include "platform/SenhaAdministradorBanco.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <QSet>
#include <map>

namespace imports {

namespace {

// Each revenue's forecast: the sum of its by-source rows (none: null), from
// their sums read once and one update per revenue by its key.
void AjustaPrevisaoReceitas(ContextoCopia &c)
{
    // The order of the two updates matters: every forecast is cleared first and only the revenues
    // with a sum are written afterwards. With the clearing last, all the sums would be lost.
    // By-source rows of 100 and 50 for one revenue leave it at 150.
    c.barra().rotulo(QStringLiteral("ajustando a tabela mestre-detalhe Receita"));
    // The sums are read to the end before the first update, so no result set is still being walked
    // on this connection while it writes.
    std::vector<std::pair<QVariant, QVariant>> somas;
    platform::Query q = c.atual.query(
        QStringLiteral("SELECT PREORCAMENTORECEITA, SUM(PREVALOR) FROM PREVISAOFONTERECEITA GROUP BY 1"));
    q.exec();
    while (q.next())
        somas.emplace_back(q.value(0), q.value(1));
    c.atual.exec(QStringLiteral("update ORCAMENTORECEITA set ORCPREVISAO = NULL"));
    platform::Query atualiza =
        c.atual.query(QStringLiteral("update ORCAMENTORECEITA set ORCPREVISAO = :V where ORCCOD = :C"));
    // One statement serves all the revenues; both parameters are bound again on each turn.
    for (const auto &[receita, soma] : somas)
        atualiza.bind(QStringLiteral("V"), soma).bind(QStringLiteral("C"), receita).exec();
}

using T = TipoValor;
using F = EtapaCopia::Filtro;

// Stands in for the window when a context has no progress object. Its methods do nothing and it
// keeps no state, so any number of runs can share it. It is not const because barra() hands out a
// reference whose methods are not const.
ProgressoCopia semJanela;

const QString Confirmacao = QStringLiteral("Confirmação");
// An empty text that the database gets as such, not as a null.
const QString Vazio = QStringLiteral("");

// Ends the run after telling the user why. The callers put no return after it: they rely on
// silentAbort leaving by an exception, which the catch block of ImportarOrcamento sees on its way
// out.
void para(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Aviso"), texto, platform::PromptIcon::Information);
    platform::silentAbort();
}

// A question whose Yes stops the run.
void perguntaCancela(const QString &texto)
{
    // The wording is inverted on purpose of the callers' texts, which ask whether to cancel: a No
    // simply returns and the run goes on.
    if (platform::prompt().question(Confirmacao, texto, false))
        platform::silentAbort();
}

// Builds plain columns: no width limit, no omission rule and no value function. The few columns
// that need one of these get it afterwards through coluna().
std::vector<ColunaCopia> colunas(std::initializer_list<std::pair<const char *, TipoValor>> lista)
{
    std::vector<ColunaCopia> r;
    for (const auto &[nome, tipo] : lista)
        r.push_back(ColunaCopia{QString::fromLatin1(nome), tipo, 0, {}, {}});
    return r;
}

// Gives a reference into the list, so the caller changes the step's own column. A name that is not
// in the list throws, which makes a misspelt column fail while the steps are being built instead
// of silently losing its rule.
ColunaCopia &coluna(std::vector<ColunaCopia> &lista, const QString &nome)
{
    for (ColunaCopia &c : lista)
        if (c.nome == nome)
            return c;
    throw VarneoError(QStringLiteral("Coluna %1 fora da etapa").arg(nome));
}

// Looks at the current database's state, not the previous one's. The value is set by
// ImportarOrcamento after it reads the entity, so this is meaningful only from the steps onward.
bool estadoXX(const ContextoCopia &c)
{
    return c.uf.toUpper() == QLatin1String("XX");
}

// The defaults of a simple step: the whole table of the same name, no unit filter, a progress
// total counted from the source, and no error line for a refused row. Whatever differs is set on
// the returned step.
EtapaCopia etapa(int numero, const char *tabela, std::vector<ColunaCopia> cols)
{
    EtapaCopia e;
    e.numero = numero;
    e.tabela = QString::fromLatin1(tabela);
    e.fonte = QStringLiteral("SELECT * FROM %1").arg(e.tabela);
    e.colunas = std::move(cols);
    return e;
}

// The order is part of the data: a table comes before those that carry its codes, as ORGAO before
// UNIDADEORCAMENTARIA. A new step has to respect this, and apagaTabelas has to empty its table in
// the opposite direction.
std::vector<EtapaCopia> montaEtapas()
{
    std::vector<EtapaCopia> r;
    r.push_back(etapa(1, "UNIDADEADMINISTRATIVA", colunas({{"TUDCODIGO", T::Texto}, {"TUDNOME", T::Texto}})));
    // The users as the user-access layer stored them: the password column
    // holds salted hashes, moved unchanged.
    r.push_back(etapa(2, "UCTABUSERS",
                      colunas({{"UCIDUSER", T::Inteiro},    {"UCUSERNAME", T::Texto},    {"UCLOGIN", T::Texto},
                               {"UCPASSWORD", T::Texto},    {"UCEMAIL", T::Texto},       {"UCPRIVILEGED", T::Inteiro},
                               {"UCTYPEREC", T::Texto},     {"UCPROFILE", T::Inteiro},   {"UCKEY", T::Texto},
                               {"UCPASSEXPIRED", T::Texto}, {"UCUSEREXPIRED", T::Inteiro},
                               {"UCUSERDAYSSUN", T::Inteiro}, {"UCINATIVE", T::Inteiro}, {"NOMECOMPLETO", T::Texto},
                               {"FUNCAO", T::Texto},        {"SEXO", T::Texto},          {"TELEFONE1", T::Texto},
                               {"TELEFONE2", T::Texto},     {"ENDERECO", T::Texto},      {"BAIRRO", T::Texto},
                               {"CIDADE", T::Texto},        {"UF", T::Texto},            {"VALIDACAO", T::Texto},
                               {"CPF", T::Texto}})));
    // The user code is passed as stored here, so a null stays null, whereas the integer type used
    // in step 2 would turn it into 0.
    r.push_back(etapa(3, "UCTABRIGHTS",
                      colunas({{"UCIDUSER", T::ComoGuardado}, {"UCMODULE", T::Texto}, {"UCCOMPNAME", T::Texto},
                               {"UCKEY", T::Texto}})));
    r.push_back(etapa(4, "UCTABRIGHTSEX",
                      colunas({{"UCIDUSER", T::ComoGuardado}, {"UCMODULE", T::Texto}, {"UCCOMPNAME", T::Texto},
                               {"UCFORMNAME", T::Texto}, {"UCKEY", T::Texto}})));
    r.push_back(etapa(5, "GOVERNOS",
                      colunas({{"GOVCOD", T::ComoGuardado}, {"GOVNOME", T::Texto}, {"GOVTIPO", T::ComoGuardado}})));
    r.push_back(etapa(6, "GOVERNOSUSUARIOS",
                      colunas({{"GOUCOD", T::ComoGuardado}, {"GOUGOVERNO", T::ComoGuardado},
                               {"GOUUSUARIO", T::ComoGuardado}})));

    EtapaCopia orgaos = etapa(7, "ORGAO",
                              colunas({{"ORGCODIGO", T::Texto}, {"ORGNOME", T::Texto}, {"ORGABREV", T::Texto},
                                       {"ORGTIPOUNIDADEADM", T::Texto}, {"ORGCNPJ", T::Texto},
                                       {"ORGENDERECO", T::Texto}, {"ORGCEP", T::Texto}, {"ORGFONE", T::Texto},
                                       {"ORGFAX", T::Texto}, {"ORGEMAIL", T::Texto},
                                       {"ORGDATAABERTURA", T::InicioExercicio}}));
    // A row passes when its code occurs in the organ list. The filter "0101-0203-" becomes the
    // list "01-02-", which lets organs 01 and 02 through.
    orgaos.fonteFiltrada = QStringLiteral("SELECT * FROM ORGAO where udf_pos(ORGCODIGO,:param1)> 0");
    orgaos.filtro = F::Orgaos;
    // With a fixed total no count query is run. The bar moves ten percent per row: the third row
    // shows 30, and from the tenth on it stays at 100.
    orgaos.totalFixo = 10;
    r.push_back(std::move(orgaos));

    EtapaCopia unidades = etapa(8, "UNIDADEORCAMENTARIA",
                                colunas({{"UNDCODORGAO", T::Texto}, {"UNDCODIGO", T::Texto},
                                         {"UNDTIPOUNIDADEADM", T::Texto}, {"UNDNOME", T::Texto},
                                         {"UNDTIPOADM", T::Texto}, {"UNDUNIFICADO", T::Texto},
                                         {"UNDABREV", T::Texto}, {"UNDDATAABERTURA", T::InicioExercicio}}));
    // Longer abbreviations are cut to 20 characters by valorDe before the insert; shorter ones
    // pass unchanged.
    coluna(unidades.colunas, QStringLiteral("UNDABREV")).largura = 20;
    // Replaces the text type given above, so a null reaches the insert as null and not as an empty
    // text.
    coluna(unidades.colunas, QStringLiteral("UNDTIPOADM")).tipo = T::ComoGuardado;
    // Organ and unit are joined into the same four-character form the filter uses: organ "02" with
    // unit "01" is looked up as "0201".
    unidades.fonteFiltrada = QStringLiteral(
        "select  *  from UNIDADEORCAMENTARIA where udf_pos((UNDCODORGAO || UNDCODIGO),:param1)> 0");
    unidades.filtro = F::Unidades;
    unidades.totalFixo = 10;
    // Having this rule is what makes a refused unit visible: the line starts with the unit's code
    // from the source row, followed by the database's message.
    unidades.linhaDeErro = [](const platform::Query &linha, const QString &erro) {
        return QStringList{linha.text(QStringLiteral("UNDUNIFICADO")) + QStringLiteral(" - ") + erro};
    };
    r.push_back(std::move(unidades));

    r.push_back(etapa(9, "UNIDADEGESTORA",
                      colunas({{"UNICOD", T::Inteiro}, {"UNINOME", T::Texto}, {"UNIDATACRIACAO", T::InicioExercicio},
                               {"UNISIGLA", T::Texto}, {"UNILOCALIZADOR", T::Texto}, {"UNINUMEROLEI", T::Texto},
                               {"UNICODTCM", T::Texto}})));

    EtapaCopia vinculos = etapa(10, "UND_ORC_UND_GES",
                                colunas({{"UOGUNIDADEGESTORA", T::Inteiro}, {"UOGORGAO", T::Texto},
                                         {"UOGUNIDADE", T::Texto}, {"UOGDATA", T::InicioExercicio}}));
    vinculos.fonteFiltrada =
        QStringLiteral("SELECT * FROM UND_ORC_UND_GES where udf_pos((UOGORGAO || UOGUNIDADE),:param1)> 0");
    // This filter kind binds the typed units themselves and not the organ list, as the query
    // compares organ and unit together.
    vinculos.filtro = F::Unidades;
    vinculos.totalFixo = 10;
    r.push_back(std::move(vinculos));

    // The four fund source steps are gathered apart only to receive the same run condition in the
    // loop below.
    std::vector<EtapaCopia> fontes;
    fontes.push_back(etapa(11, "IDUSO", colunas({{"CODIGOIDUSO", T::Inteiro}, {"DESCRICAOIDUSO", T::Texto}})));
    fontes.push_back(
        etapa(12, "GRUPO_FONTE_RECURSO", colunas({{"CODIGOGRUPO", T::Inteiro}, {"DESCRICAOGRUPO", T::Texto}})));
    fontes.push_back(etapa(13, "TIPOFONTERECURSO",
                           colunas({{"TIPCOD", T::Inteiro}, {"TIPNOME", T::Texto}, {"TIPIDUSO", T::Inteiro},
                                    {"TIPGRUPOFONTE", T::Inteiro}, {"TIPCODSEQUENCIAL", T::Texto},
                                    {"TIPCODIGOFINAL", T::Texto}})));
    // The previous year's sources keep the current rows: a source only the
    // previous exercise had arrives with its name marked.
    EtapaCopia recursos = etapa(14, "FONTERECURSO",
                                colunas({{"FONCOD", T::Texto}, {"FONTIPOFONTERECURSO", T::Inteiro},
                                         {"FONDETALHAMENTO", T::Inteiro}, {"FONNOME", T::Texto},
                                         {"FONVINCULO", T::Inteiro}, {"FONOBJETIVO", T::Texto},
                                         {"FONCODIGO", T::Inteiro}, {"FONFUNCAO", T::Texto}}));
    // A value function replaces the type conversion altogether. The step only inserts, so a row
    // refused because its code is already there leaves the current name without the mark.
    coluna(recursos.colunas, QStringLiteral("FONNOME")).valor = [](const platform::Query &linha, const ContextoCopia &) {
        return QVariant(QStringLiteral("***") + linha.text(QStringLiteral("FONNOME")));
    };
    fontes.push_back(std::move(recursos));
    for (EtapaCopia &e : fontes) {
        // For state XX these steps are left out entirely. They never reach ExecutaEtapa, so the
        // step counter does not move for them either.
        e.executa = [](const ContextoCopia &c) { return !estadoXX(c); };
        r.push_back(std::move(e));
    }

    r.push_back(etapa(15, "HISTORICOPADRAO",
                      colunas({{"HISCOD", T::Inteiro}, {"HISNOME", T::Texto}, {"HISINTEGRA", T::Texto},
                               {"HISVINCULA", T::Inteiro}})));

    EtapaCopia pessoas = etapa(
        16, "PESSOA",
        colunas({{"PESCOD", T::Inteiro},           {"PESNOME", T::Texto},          {"PESENDERECO", T::Texto},
                 {"PESBAIRRO", T::Texto},          {"PESCIDADE", T::Texto},        {"PESCPF", T::Texto},
                 {"PESUF", T::Texto},              {"PESCEP", T::Texto},           {"PESCOMPLEMENTO", T::Texto},
                 {"PESRG", T::Texto},              {"PESORGAO", T::Texto},         {"PESPASEP", T::Texto},
                 {"PESTITULO", T::Texto},          {"PESZONA", T::Texto},          {"PESSESSAO", T::Texto},
                 {"PESCBO", T::Texto},             {"PESEMAIL", T::Texto},         {"PESCNPJ", T::Texto},
                 {"PESTELEFONE", T::Texto},        {"PESTIPO", T::Inteiro},        {"PESAPELIDO", T::Texto},
                 {"PESCADASTRO", T::Data},         {"PESFAX", T::Texto},           {"PESCELULAR", T::Texto},
                 {"PESSITE", T::Texto},            {"PESCARTEIRATRABALHO", T::Texto},
                 {"PESINSCMUNICIPAL", T::Texto},   {"PESINSCCREA", T::Texto},      {"PESORGAOCARTTRAB", T::Texto},
                 {"PESUFRG", T::Texto},            {"PESUFCARTTRAB", T::Texto},    {"PESNASCIMENTO", T::Data},
                 {"PESEMISSAORG", T::Data},        {"PESEMISSAOCARTTRAB", T::Data}, {"PESCGF", T::Texto},
                 {"PESREPRESENTANTE", T::Texto},   {"PESCONTATO", T::Texto},       {"PESASSINATURAIMG", T::Binario},
                 {"PESCARGOREPRESENTANTE", T::Texto}, {"PESCPFREPRESENTANTE", T::Texto}}));
    // A null arrives here already turned into an empty text, so this test catches both cases. The
    // row then uses an insert without the column.
    coluna(pessoas.colunas, QStringLiteral("PESCBO")).omite = ValorVazio;
    // When the answer was N the step still advances the counter, but neither its rows nor its
    // closing update run.
    pessoas.copiaLinhas = [](const ContextoCopia &c) { return c.pessoas == QLatin1String("S"); };
    // The text type has turned null cities into empty texts, and this turns them back. It covers
    // the whole table, including persons that were there before the run. The parameter must be an
    // empty text: a comparison with null would match no row.
    pessoas.depois = [](ContextoCopia &c) {
        c.atual.exec(QStringLiteral("UPDATE PESSOA SET PESCIDADE = NULL WHERE PESCIDADE = :param1"),
                     {{QStringLiteral("param1"), Vazio}});
    };
    r.push_back(std::move(pessoas));

    // The remaining steps are appended after these sixteen, so their rows can refer to organs,
    // units and fund sources already copied.
    AcrescentaEtapasOrcamento(r);
    return r;
}

// The order decides the final values: zeroing, then increment and rounding, then the masters
// summed again from their details, and duplicates last. Summing earlier would leave the masters
// with totals from before the other changes.
std::vector<AjusteCopia> montaAjustes()
{
    std::vector<AjusteCopia> r;
    r.push_back({[](const OpcoesCopia &o) { return o.semValoresReceita; },
                 {{QStringLiteral("Zerando valores para a receita mestre"),
                   QStringLiteral("update ORCAMENTORECEITA set ORCPREVISAO = 0")},
                  {QStringLiteral("Zerando valores para a receita Detalhe"),
                   QStringLiteral("update PREVISAOFONTERECEITA set PREVALOR = 0.0")}},
                 {}});
    // Details and masters are both set to 0, so the result is also zero when the user chose not to
    // have the masters summed again.
    r.push_back({[](const OpcoesCopia &o) { return o.semValoresDespesa; },
                 {{QStringLiteral("Zerando valores para a Despesa"),
                   QStringLiteral("update DOTACOESPORFONTE set DPFVALOR = 0")},
                  {QStringLiteral("Zerando valores para a Despesa"), QStringLiteral("update DOTACOES set DOTVALOR = 0")}},
                 {}});
    r.push_back({[](const OpcoesCopia &o) { return o.incremento || o.arredondamento; }, {}, AjustaValores});
    // An appropriation without by-source rows ends with a null value, because SUM over no rows
    // gives null and the update touches every appropriation.
    r.push_back({[](const OpcoesCopia &o) { return !o.naoAjustarFontes; },
                 {{QStringLiteral("ajustando a tabela mestre-detalhe Despesa"),
                   QStringLiteral("update DOTACOES D set D.DOTVALOR = (select sum(F.DPFVALOR) from DOTACOESPORFONTE F "
                                  "where F.DPFREDUZIDO = D.DOTREDUZIDO)")},
},
                 {}});
    r.push_back({[](const OpcoesCopia &o) { return !o.naoAjustarFontes; }, {}, AjustaPrevisaoReceitas});
    // The empty condition means it runs whatever the options. Each removed appropriation becomes
    // an error line, so a run that removed any commits its data but ends with the error panel and
    // not with the success message.
    r.push_back({{}, {}, [](ContextoCopia &c) {
                     for (const qint64 reduzido : ExcluiDotacoesDuplicadas(c.atual, c.progresso))
                         c.registraErro(LinhaDotacaoDuplicadaExcluida(reduzido));
                 }});
    return r;
}

// The value of a column for the insert.
QVariant valorDe(const ColunaCopia &c, const platform::Query &linha, const ContextoCopia &contexto)
{
    // The column's own function comes first and its result is passed on as it is, without the null
    // handling or the cut below.
    if (c.valor)
        return c.valor(linha, contexto);
    // Settled before the source column is looked at, as its content does not count. For exercise
    // 2024 it gives 1 January 2024.
    if (c.tipo == T::InicioExercicio)
        return contexto.inicioExercicio();
    const bool nulo = linha.isNull(c.nome);
    switch (c.tipo) {
    // Qt tells a null text from an empty one, and a null text would be bound as a database null.
    // Both null cases are therefore replaced by Vazio before any cut.
    case T::Texto: {
        const QString texto = nulo ? Vazio : linha.value(c.nome).toString();
        return texto.isNull() ? Vazio : c.largura > 0 ? texto.left(c.largura) : texto;
    }
    case T::Inteiro:
        return nulo ? qint64(0) : linha.value(c.nome).toLongLong();
    case T::Data:
        // The null keeps its date type, so the bound parameter still says what it is. The large
        // object case below does the same with bytes.
        return nulo ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(linha.value(c.nome).toDate());
    case T::Binario:
        return nulo ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(linha.value(c.nome).toByteArray());
    case T::ComoGuardado:
    // Already answered above; it is listed so that the switch names every type.
    case T::InicioExercicio:
        break;
    }
    return linha.value(c.nome);
}

// Each parameter has its column's name, and ExecutaEtapa binds by that name. GOVCOD and GOVNOME
// give "INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (:GOVCOD, :GOVNOME)".
QString textoInsert(const QString &tabela, const std::vector<const ColunaCopia *> &cols)
{
    QStringList nomes, parametros;
    for (const ColunaCopia *c : cols) {
        nomes << c->nome;
        parametros << QLatin1Char(':') + c->nome;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")));
}

struct Entidade {
    QString cidade;
    int exercicio = 0;
    QString uf;
};

// Takes the first row in the query's order and ignores any others. An empty table gives exercise 0
// and blank texts, not an error.
Entidade leEntidade(platform::Database &db, const QString &sql)
{
    platform::Query q = db.query(sql);
    q.exec();
    Entidade e;
    if (q.next()) {
        e.cidade = q.text(QStringLiteral("ENTCIDADE"));
        e.exercicio = int(q.integer(QStringLiteral("ENTEXERCICIO")));
        e.uf = q.text(QStringLiteral("ENTUF"));
    }
    return e;
}

// The first table found with a row ends the run, so the user sees one message even when several
// have postings. Only the existence of a row is asked for, not a count.
void verificaLancamentos(platform::Database &atual)
{
    static const std::pair<const char *, const char *> tabelas[] = {
        {"EMPENHO", "EMPENHOS"},
        {"RECEITA_ORC", "RECEITA ORÇAMENTÁRIA"},
        {"MOVIMENTO_EXTRA", "MOVIMENTAÇÃO EXTRA"},
        {"CREDITOADICIONALDETALHE", "ABERTURA DE CRÉDITOS"},
        {"RPEMPENHO", "RESTOS A PAGAR"},
    };
    // The shown names have accents and are read as UTF-8; the table names are plain ASCII.
    for (const auto &[tabela, nome] : tabelas)
        if (atual.exists(QStringLiteral("SELECT FIRST 1 1 FROM %1").arg(QLatin1String(tabela))))
            para(QStringLiteral("Banco contém lançamentos de %1. Importação Cancelada.").arg(QString::fromUtf8(nome)));
}

// The previous database's budget without by-source rows: one error line each.
void verificaConsistencia(ContextoCopia &c)
{
    // Neither query takes the unit filter: an incomplete row anywhere in the previous budget stops
    // the run, even when one unit is being imported.
    platform::Query dotacoes = c.anterior.query(
        QStringLiteral("SELECT D.DOTREDUZIDO FROM DOTACOES D WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
                       "WHERE F.DPFREDUZIDO = D.DOTREDUZIDO) ORDER BY D.DOTREDUZIDO"));
    dotacoes.exec();
    while (dotacoes.next())
        c.registraErro(dotacoes.text(QStringLiteral("DOTREDUZIDO")) +
                       QStringLiteral(" - Despesa Fixada Sem Fonte de Recurso"));
    // The revenues with by-source rows read once (their column has no index).
    QSet<QString> comFonte;
    platform::Query previstas =
        c.anterior.query(QStringLiteral("SELECT DISTINCT PREORCAMENTORECEITA FROM PREVISAOFONTERECEITA"));
    previstas.exec();
    while (previstas.next())
        comFonte.insert(previstas.text(QStringLiteral("PREORCAMENTORECEITA")));
    platform::Query receitas =
        c.anterior.query(QStringLiteral("SELECT R.ORCCOD FROM ORCAMENTORECEITA R ORDER BY R.ORCCOD"));
    receitas.exec();
    // Codes are compared as text on both sides, so the set and this query must read them the same
    // way.
    while (receitas.next())
        if (!comFonte.contains(receitas.text(QStringLiteral("ORCCOD"))))
            c.registraErro(receitas.text(QStringLiteral("ORCCOD")) +
                           QStringLiteral(" - Receita Prevista Sem Fonte de Recurso"));
    // The abort comes after both checks, so the user gets the full list at once and can correct
    // everything before trying again.
    if (!c.erros.isEmpty())
        platform::silentAbort();   // the run's end shows and writes the lines
}

// Detail tables are emptied before the tables they refer to, roughly the reverse of the steps. The
// fund source tables of steps 11 to 14 are not in the list, so their rows survive every run.
void apagaTabelas(platform::Database &atual)
{
    static const char *const tabelas[] = {
        "DOTACOESPORFONTE", "DOTACOES",         "PROJETOSATIVIDADES",  "PROGRAMAS",       "PREVISAOFONTERECEITA",
        "ORCAMENTORECEITA", "HISTORICOPADRAO",  "PESSOA",              "RPUNIDADE",       "UND_ORC_ORD",
        "UND_ORC_UND_GES",  "UNIDADEGESTORA",   "UNIDADEORCAMENTARIA", "ORGAO",           "GOVERNOSUSUARIOS",
        "GOVERNOS",         "UCTABRIGHTSEX",    "UCTABRIGHTS",         "UCTABUSERS",      "UNIDADEADMINISTRATIVA",
    };
    // When one of these cannot be emptied its rows stay and the run continues. The rows that its
    // step then fails to insert are dropped without an error line.
    static const QStringList toleradas = {QStringLiteral("GOVERNOS"), QStringLiteral("UCTABRIGHTSEX"),
                                          QStringLiteral("UCTABRIGHTS"), QStringLiteral("UCTABUSERS")};
    for (const char *t : tabelas) {
        const QString tabela = QLatin1String(t);
        try {
            atual.exec(QStringLiteral("DELETE FROM %1").arg(tabela));
        } catch (const DatabaseError &) {
            // Any other failure goes up and undoes the whole run, including the tables already
            // emptied.
            if (!toleradas.contains(tabela))
                throw;
        }
    }
}

} // namespace

ProgressoCopia &ContextoCopia::barra() const
{
    return progresso ? *progresso : semJanela;
}

// The list and the panel may receive different texts: the list feeds the error file, and the panel
// falls back to the same line when it has no text of its own.
void ContextoCopia::registraErro(const QString &linha, const QString &painel)
{
    erros << linha;
    barra().erro(painel.isEmpty() ? linha : painel);
}

// Judged by the text form, so a number 0 is not empty.
bool ValorVazio(const QVariant &valor)
{
    return valor.isNull() || valor.toString().isEmpty();
}

// Built on the first call and then shared by every run. The functions inside must therefore keep
// no state of their own; what belongs to a run goes in the context.
const std::vector<EtapaCopia> &EtapasCopia()
{
    static const std::vector<EtapaCopia> etapas = montaEtapas();
    return etapas;
}

const std::vector<AjusteCopia> &AjustesCopia()
{
    static const std::vector<AjusteCopia> ajustes = montaAjustes();
    return ajustes;
}

// For "0101-0203-" the positions are 1 and 6, giving "01-02-"; the next, 11, is past the ten
// characters. The single unit "0201" gives "02-" and an empty filter gives an empty list. Repeated
// organs stay repeated, which does not change the search.
QString ListaOrgaos(const QString &filtro)
{
    QString r;
    for (qsizetype posicao = 1; posicao < filtro.size(); posicao += 5)
        r += filtro.mid(posicao - 1, 2) + QLatin1Char('-');
    return r;
}

bool MesmoBanco(const QString &caminho, const QString &atual)
{
    const QString a = caminho.trimmed(), b = atual.trimmed();
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Filled only to learn whether each path names a remote server; nothing is connected.
    platform::ConnectionSettings sa, sb;
    sa.database = a;
    sb.database = b;
    // A remote file cannot be looked up on this machine, so only the texts are compared, ignoring
    // case. Two different spellings of one remote database count as different.
    if (sa.isRemote() || sb.isRemote())
        return a.compare(b, Qt::CaseInsensitive) == 0;
    const QFileInfo fa(a), fb(b);
    // Canonical paths resolve links and relative parts, but Qt gives an empty one for a missing
    // file. Without the existence test two missing files would look equal, hence the absolute
    // paths as the fallback.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

void ConectaBancoAnterior(platform::Database &anterior, platform::Database &atual, const QString &caminho)
{
    // Closed before the path is judged, so a refused path leaves no earlier source database open
    // for a later import.
    anterior.close();
    if (MesmoBanco(caminho, atual.settings().database))
        para(QStringLiteral("O banco de dados de origem é o banco de dados atual. Informe o banco de dados do "
                            "exercício anterior."));
    const platform::IniFile ini(platform::settingsFilePath());
    platform::ConnectionSettings s =
        atual.settings().otherDatabase(caminho, QStringLiteral("SYSDBA"), SenhaAdministradorBanco(ini));
    s.readOnly = true;
    anterior.configure(s);   // closes it first
    anterior.open();
}

QString ArquivoErros()
{
    return platform::mapFixedPath(QStringLiteral("c:\\quarvo\\ErroNaImportacao.txt"));
}

void GravaArquivoErros(const QStringList &linhas)
{
    platform::writeAnsiLines(ArquivoErros(), linhas);
}

// Moves the rows of one step. A row passes through antesDaLinha, insereSe, the value conversion
// and the insert, and then either inserida or the error lines. It opens no transaction, so it
// counts on the caller's.
void ExecutaEtapa(ContextoCopia &c, const EtapaCopia &e)
{
    ProgressoCopia &barra = c.barra();
    barra.tabela(e.tabela);
    barra.rotulo(QStringLiteral("Inserindo dados na tabela ") + e.tabela);
    if (!e.copiaLinhas || e.copiaLinhas(c)) {
        if (e.antes)
            e.antes(c);
        // Queries chosen by the run's options replace both fixed ones, the filtered one included.
        const auto [semFiltro, comFiltro] = e.fontes ? e.fontes(c) : std::pair{e.fonte, e.fonteFiltrada};
        // The filter applies only when the step has a kind, the user gave units and a filtered
        // query exists. Otherwise the whole source is read and nothing is bound.
        const bool filtrada = e.filtro != F::Nenhum && !c.filtro.isEmpty() && !comFiltro.isEmpty();
        const QString fonte = filtrada ? comFiltro : semFiltro;
        platform::Params parametros;
        if (filtrada)
            parametros.push_back({QStringLiteral("param1"), e.filtro == F::Orgaos ? c.orgaos : c.filtro});

        int total = e.totalFixo;
        if (total <= 0) {
            // Without a count of its own the step wraps its source in a subquery, which needs the
            // same parameter. A count of its own is run without parameters, so it must not contain
            // :param1.
            const QString contagem =
                e.consultaTotal.isEmpty() ? QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(fonte) : e.consultaTotal;
            total = c.anterior.scalar(contagem, e.consultaTotal.isEmpty() ? parametros : platform::Params{}).toInt();
        }

        // One insert text per set of columns left out (at most a few): each
        // is prepared once and kept for the step's rows.
        struct Insert {
            platform::Query query;
            // Points into the step's own columns, which stay in place for as long as this call
            // lasts.
            std::vector<const ColunaCopia *> colunas;
        };
        std::map<QByteArray, Insert> inserts;
        std::vector<QVariant> valores;
        platform::Query linha = c.anterior.query(fonte);
        linha.bind(parametros).exec();
        int feitas = 0;
        while (linha.next()) {
            ++feitas;
            // Counts rows read, not inserted, so skipped and refused rows move the bar too. With a
            // total of 3 it shows 33, 66 and 100; with a total of 0 it shows 100 at once.
            barra.linha(total > 0 ? qMin(100, feitas * 100 / total) : 100);
            // Runs before the row is tested, so it also happens for rows that insereSe then turns
            // away.
            if (e.antesDaLinha)
                e.antesDaLinha(linha, c);
            if (e.insereSe && !e.insereSe(linha, c))
                continue;
            // The columns this row leaves out pick its insert.
            QByteArray omitidas(qsizetype(e.colunas.size()), '0');
            valores.clear();
            for (std::size_t i = 0; i < e.colunas.size(); ++i) {
                const ColunaCopia &col = e.colunas[i];
                QVariant v = valorDe(col, linha, c);
                // The rule sees the converted value, not the source's: a null text is tested as an
                // empty one.
                if (col.omite && col.omite(v)) {
                    omitidas[qsizetype(i)] = '1';
                    continue;
                }
                valores.push_back(std::move(v));
            }
            auto it = inserts.find(omitidas);
            if (it == inserts.end()) {
                std::vector<const ColunaCopia *> usadas;
                // Taken in column order, the same order in which valores was filled; the binding
                // below pairs the two by index.
                for (std::size_t i = 0; i < e.colunas.size(); ++i)
                    if (omitidas[qsizetype(i)] == '0')
                        usadas.push_back(&e.colunas[i]);
                it = inserts.emplace(omitidas, Insert{c.atual.query(textoInsert(e.tabela, usadas)), usadas}).first;
            }
            platform::Query &insert = it->second.query;
            // Every parameter of this insert is bound again for each row, so no value of the
            // previous row can remain.
            for (std::size_t i = 0; i < it->second.colunas.size(); ++i)
                insert.bind(it->second.colunas[i]->nome, valores[i]);
            try {
                insert.exec();
            } catch (const DatabaseError &erro) {
                // Only the insert is inside the try: a database error from the functions called
                // around it ends the run. Here the row is given up, with lines if the step has a
                // rule for them, and inserida is not called.
                if (e.linhaDeErro)
                    for (const QString &l : e.linhaDeErro(linha, erro.message()))
                        c.registraErro(l, e.linhaDoPainel ? e.linhaDoPainel(linha, erro.message()) : QString());
                continue;
            }
            if (e.inserida)
                e.inserida(linha, c);
        }
        if (e.depois)
            e.depois(c);
    }
    // Outside the condition, so a step that copies nothing still counts. The text uses the step's
    // number and the bar uses the counter, and the two differ after skipped steps: with 11 to 14
    // left out, step 15 shows "15/25" and a bar of 11 * 100 / 25 = 44.
    ++c.contadorEtapas;
    barra.etapa(QStringLiteral("%1/25").arg(e.numero), c.contadorEtapas * 100 / 25);
}

void ImportarOrcamento(ContextoCopia &c, const std::vector<EtapaCopia> &etapas, const std::vector<AjusteCopia> &ajustes)
{
    // Every step is checked before any question or change, even one that its condition would skip
    // later, so a run cannot stop halfway for lack of a definition.
    for (const EtapaCopia &e : etapas)
        if (!e.definida())
            para(QStringLiteral("A cópia da tabela %1 ainda não está disponível. Importação Cancelada.").arg(e.tabela));
    // The month and the percentages are checked before anything.
    if (const QString recusa = ConfereOpcoes(c.opcoes); !recusa.isEmpty())
        para(recusa);

    // 1-3: the persons flag, the organ list, a new error list.
    c.pessoas = QStringLiteral("S");
    // The flag is set to S first because the context may come from an earlier run that left an N.
    // Without a typed unit nothing is asked and persons are copied, since their table is emptied
    // too.
    if (c.unidadeDigitada
        && !platform::prompt().question(Confirmacao, QStringLiteral("Importa Cadastro de Pessoas? "), false))
        c.pessoas = QStringLiteral("N");
    c.orgaos = ListaOrgaos(c.filtro);
    c.erros.clear();
    c.contadorEtapas = 0;
    c.somas = SomasCopia();

    // The whole run sees one state of each database; nothing of the current
    // one changes unless it reaches its end.
    platform::Transaction leitura(c.anterior);
    // Not committed until the last adjustment has run. Leaving the function by an exception before
    // that point gives up the deletions and all the inserts.
    platform::Transaction escrita(c.atual);
    try {
        // 4-6: the two entities.
        const Entidade atual = leEntidade(
            c.atual, QStringLiteral("SELECT ENTEXERCICIO, ENTCIDADE, ENTUF FROM ENTIDADE ORDER BY ENTCOD"));
        const Entidade escolhido = leEntidade(
            c.anterior, QStringLiteral("SELECT ENTEXERCICIO,ENTCIDADE,ENTUF,ENTNOME FROM ENTIDADE ORDER BY ENTCOD"));
        // Must be set before the steps: opening dates come from the exercise, and the fund source
        // steps are chosen by the state.
        c.exercicio = atual.exercicio;
        c.uf = atual.uf;
        if (escolhido.uf.toUpper() != atual.uf.toUpper())
            perguntaCancela(QStringLiteral("Uf do banco informado (%1) é diferente da atual (%2). Cancela Importação?")
                                .arg(escolhido.uf, atual.uf));
        // The exercise and the city are compared only when the current state is CE; elsewhere the
        // difference of states above is the only question about the entity.
        if (atual.uf.toUpper() == QLatin1String("CE")) {
            if (escolhido.exercicio >= atual.exercicio)
                para(QStringLiteral("Exercício do banco informado (%1) é igual ou posterior ao atual (%2)")
                         .arg(escolhido.exercicio)
                         .arg(atual.exercicio));
            if (escolhido.cidade != atual.cidade)
                perguntaCancela(
                    QStringLiteral("Município do banco informado (%1) é diferente do atual (%2). Cancela Importação?")
                        .arg(escolhido.cidade, atual.cidade));
            // A difference of one is the normal case: 2023 into 2024 asks nothing, while 2022 into
            // 2024 gives 2 and asks.
            if (atual.exercicio - escolhido.exercicio > 1)
                perguntaCancela(QStringLiteral("Exercício do banco informado (%1) não é imediatamente anterior ao "
                                               "atual (%2). Cancela Importação?")
                                    .arg(escolhido.exercicio)
                                    .arg(atual.exercicio));
        }

        // 8-10: postings, the previous budget's sources, a budget already there.
        verificaLancamentos(c.atual);
        verificaConsistencia(c);
        if (c.atual.exists(QStringLiteral("SELECT FIRST 1 1 FROM ORGAO")))
            perguntaCancela(QStringLiteral("Banco Já contém dados de orçamento. Cancela Importação?"));

        // 11-12: with a typed unit the copy adds to what is there.
        c.barra().rotulo(QStringLiteral("Preparando tabelas para importação"));
        // A typed unit keeps the other units' rows. Rows that already exist are then refused one
        // by one by the inserts.
        if (!c.unidadeDigitada)
            apagaTabelas(c.atual);

        // 13: the steps.
        for (const EtapaCopia &e : etapas)
            if (!e.executa || e.executa(c))
                ExecutaEtapa(c, e);

        // 14: the closing adjustments.
        for (const AjusteCopia &a : ajustes) {
            // Asked with the options alone, so an adjustment cannot depend on what the steps
            // found.
            if (a.quando && !a.quando(c.opcoes))
                continue;
            if (a.executa)
                a.executa(c);
            for (const auto &[texto, comando] : a.comandos) {
                c.barra().rotulo(texto);
                c.atual.exec(comando);
            }
        }
        escrita.commit();
    } catch (...) {
        // Lines gathered before the stop are shown and written even though the data is undone;
        // this is how the result of verificaConsistencia reaches the user.
        if (!c.erros.isEmpty()) {
            c.barra().mostraErros(true);
            GravaArquivoErros(c.erros);
        }
        // Passed on unchanged, so the caller can tell a silent abort from a database error.
        throw;
    }
    // The previous database was only read, so there is nothing to commit there.
    leitura.rollback();

    // 15: the end.
    if (!c.erros.isEmpty()) {
        // The copy is already committed at this point: the lines tell of rows left out or removed,
        // not of a failed run.
        c.barra().mostraErros(true);
        GravaArquivoErros(c.erros);
    } else {
        c.barra().mostraErros(false);
        // Every step is done: the whole bar full (a step with nothing to copy counts as done).
        c.barra().etapa(QStringLiteral("25/25"), 100);
        platform::prompt().message(QStringLiteral("Aviso"), QStringLiteral("Arquivos do Orçamento Importados com Sucesso! "),
                                   platform::PromptIcon::Information);
    }
}

} // namespace imports
